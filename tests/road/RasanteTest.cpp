// Vertical alignment: curves derived from one value, elevations against the
// textbook curves computed by tests/scripts/curvas_verticales.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/FicheroRasante.h"
#include "platform/testing/TestEnvironment.h"
#include "road/Rasante.h"
#include "tests/TestFolders.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

// One block of the reference file. The mode flag belongs to the block because the same vertices
// give different curves as parabolas and as circles.
struct Alineacion {
    std::string nombre;
    bool parabolica = true;
    std::vector<Ras_t> vertices;
    std::vector<std::pair<double, double>> consultas;  // chainage, expected elevation
};

// The first word of each line decides its meaning, and lines with another word are skipped. V and
// Q lines are added to the latest alignment, so an "alineacion" line must come before them: back()
// on an empty vector is undefined.
std::vector<Alineacion> LeerReferencias()
{
    std::ifstream fichero(ostrel::testing::SourceFolder() + "/tests/fixtures/road/curvas_verticales.txt");
    std::vector<Alineacion> alineaciones;
    std::string linea;
    while (std::getline(fichero, linea)) {
        std::istringstream campos(linea);
        std::string clave;
        campos >> clave;
        if (clave == "alineacion") {
            Alineacion a;
            std::string modo;
            campos >> a.nombre >> modo;
            a.parabolica = modo == "P";
            alineaciones.push_back(a);
        } else if (clave == "V") {
            // Tangent and fifth value stay at zero. The file gives only the parameter, and the
            // test has to derive the rest before asking for elevations.
            Ras_t v{};
            campos >> v.pk >> v.cota >> v.parametro;
            alineaciones.back().vertices.push_back(v);
        } else if (clave == "Q") {
            double pk, cota;
            campos >> pk >> cota;
            alineaciones.back().consultas.emplace_back(pk, cota);
        }
    }
    return alineaciones;
}

// Leaving out the last three values gives a vertex without a curve, as used for the first and last
// vertices of the tables below.
Ras_t Vertice(double pk, double cota, double parametro = 0, double tangente = 0, double flecha = 0)
{
    return Ras_t{pk, cota, parametro, tangente, flecha};
}

// Taking the vertices by value lets tests pass temporaries to a function that needs addresses.
double Pendiente(Ras_t a, Ras_t b) { return PendienteEntreVertices(&a, &b); }

// Each test starts in parabolic mode (1), and 0 selects circular curves. The mode outlives a test,
// so tests that switch or remove the configuration rely on this reset for the next one.
class Rasante : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogos();
        prueba::UsarConfiguracion(1);
    }
};

TEST_F(Rasante, ElevationsAgreeWithTextbookCurves)
{
    const auto alineaciones = LeerReferencias();
    // An unreadable file gives an empty list, which would pass the loop without a single check.
    // The exact count prevents that.
    ASSERT_EQ(alineaciones.size(), 6u);
    for (const Alineacion& a : alineaciones) {
        SCOPED_TRACE(a.nombre);
        // The mode has to be set before the curves are derived, because both the derivation and
        // the elevation depend on it.
        prueba::UsarConfiguracion(a.parabolica ? 1 : 0);
        std::vector<Ras_t> v = a.vertices;
        const int n = static_cast<int>(v.size());
        // The end vertices are left out: with a grade on one side only, there is no curve to
        // derive and the call would return 0.
        for (int i = 1; i < n - 1; ++i)
            ASSERT_EQ(CalcularCurvaDesdeParametro(v.data(), n, i), 1) << "vertex " << i;
        for (const auto& [pk, esperada] : a.consultas) {
            double cota = 0;
            ASSERT_EQ(CalcularCotaRasante(n, v.data(), pk, &cota), 1) << "chainage " << pk;
            EXPECT_NEAR(cota, esperada, 1e-9) << "chainage " << pk;
        }
    }
}

TEST_F(Rasante, ParabolicExampleCurve)
{
    std::vector<Ras_t> v = {Vertice(0, 100), Vertice(100, 102, 2000), Vertice(200, 101)};
    // The grades are +0.02 and -0.01, and the difference is outgoing minus incoming, so a crest is
    // negative. From it T = 2000 * 0.03 / 2 = 30 and the mid-ordinate is T² / (2 * 2000) = 0.225.
    EXPECT_NEAR(DiferenciaPendientes(v.data(), 1), -0.03, 1e-15);
    EXPECT_EQ(SentidoCurvaVertical(v.data(), 1), -1);
    ASSERT_EQ(CalcularCurvaDesdeParametro(v.data(), 3, 1), 1);
    EXPECT_NEAR(v[1].tangente, 30, 1e-12);
    EXPECT_NEAR(v[1].flecha, 0.225, 1e-12);

    struct Caso { double pk; int resultado; double cota; const char* porque; };
    const Caso casos[] = {
        {100, 1, 101.775, "vertex: the mid-ordinate below it"},
        {70, 1, 101.4, "curve start itself is on the grade line"},
        {70.00005, 1, 101.400001, "within the margin of the start: grade line"},
        {130, 1, 101.7, "curve end on the outgoing grade"},
        {200, 1, 101, "last vertex"},
        {200.001, 0, COTA_FUERA_RASANTE, "beyond the last vertex"},
        {-0.5, 0, COTA_FUERA_RASANTE, "before the first vertex"},
    };
    for (const Caso& c : casos) {
        double cota = 0;
        // Outside the table the call returns 0 and still writes COTA_FUERA_RASANTE, so the
        // elevation is checked in the failing cases too.
        EXPECT_EQ(CalcularCotaRasante(3, v.data(), c.pk, &cota), c.resultado) << c.porque;
        EXPECT_NEAR(cota, c.cota, 1e-6) << c.porque;
    }
    // The ordinate is measured from the grade line, negative on a crest, and is zero at 69 because
    // the curve only starts at 100 - 30 = 70.
    EXPECT_NEAR(OrdenadaParabola(3, v.data(), 100), -0.225, 1e-12);
    EXPECT_EQ(OrdenadaParabola(3, v.data(), 69), 0);
}

TEST_F(Rasante, DerivationsAgreeInBothModes)
{
    for (int tipo : {1, 0}) {
        SCOPED_TRACE(tipo ? "parabolic" : "circular");
        prueba::UsarConfiguracion(tipo);
        std::vector<Ras_t> base = {Vertice(0, 100), Vertice(100, 102, 2000), Vertice(200, 101)};
        ASSERT_EQ(CalcularCurvaDesdeParametro(base.data(), 3, 1), 1);

        std::vector<Ras_t> desdeTangente = base;
        // The two values to be derived are wiped first, so that a derivation which writes nothing
        // cannot pass on what was copied from the base.
        desdeTangente[1].parametro = desdeTangente[1].flecha = 0;
        ASSERT_EQ(CalcularCurvaDesdeTangente(desdeTangente.data(), 3, 1), 1);
        EXPECT_NEAR(desdeTangente[1].parametro, 2000, 1e-8);
        EXPECT_NEAR(desdeTangente[1].flecha, base[1].flecha, 1e-12);

        std::vector<Ras_t> desdeFlecha = base;
        desdeFlecha[1].parametro = desdeFlecha[1].tangente = 0;
        ASSERT_EQ(CalcularCurvaDesdeFlecha(desdeFlecha.data(), 3, 1), 1);
        // For the parabola the parameter comes back as 8f / 0.03² = 1.8 / 0.0009 = 2000. In
        // circular mode the same field holds the arc length, so the radius is that length divided
        // by the turning angle.
        EXPECT_NEAR(desdeFlecha[1].parametro, 2000, 1e-8);
        EXPECT_NEAR(desdeFlecha[1].tangente, base[1].tangente, 1e-12);
    }
}

TEST_F(Rasante, CircularFifthValueIsTheArcLength)
{
    prueba::UsarConfiguracion(0);
    std::vector<Ras_t> v = {Vertice(0, 100), Vertice(100, 102, 2000), Vertice(200, 101)};
    ASSERT_EQ(CalcularCurvaDesdeParametro(v.data(), 3, 1), 1);
    // The circle turns through the difference of the grade angles, not of the grades: about
    // 0.029997 rad, for an arc of 59.994 and a tangent of 29.99925.
    const double desvio = std::atan(0.02) - std::atan(-0.01);
    EXPECT_NEAR(v[1].flecha, 2000 * desvio, 1e-9);
    EXPECT_NEAR(v[1].tangente, 2000 * std::tan(desvio / 2), 1e-9);
    // At the vertex the circle lies R*(1/cos(Delta/2) - 1) below it along the
    // bisector; at the vertex chainage that is a little more.
    double cota;
    ASSERT_EQ(CalcularCotaRasante(3, v.data(), 100, &cota), 1);
    EXPECT_LT(cota, 102 - 2000 * (1 / std::cos(desvio / 2) - 1) + 1e-9);
    // The bisector distance is about 0.22498, so the two bounds leave the elevation a band of some
    // 5 mm, from 101.77 to just over 101.775.
    EXPECT_GT(cota, 101.77);

    // The curve is the circle touching both grades T from the vertex, whatever
    // a file put in the fifth value (another program's bisector distance).
    for (double flecha : {0.0, 2000 * (1 / std::cos(desvio / 2) - 1), 1234.5}) {
        std::vector<Ras_t> otra = v;
        otra[1].flecha = flecha;
        double otraCota;
        ASSERT_EQ(CalcularCotaRasante(3, otra.data(), 100, &otraCota), 1);
        EXPECT_NEAR(otraCota, cota, 1e-12) << flecha;
    }
}

TEST_F(Rasante, OverlapUsesHalfTheTangentLength)
{
    struct Caso { int tipo; double kv; int esperado; const char* porque; };
    // The parabolic tangent is 0.015 times the parameter: 10000 gives 150 and 14000 gives 210. The
    // vertices are 100 apart, and half the tangent is what must fit.
    const Caso casos[] = {
        {1, 10000, 1, "T = 150 runs past both vertices, T/2 = 75 does not"},
        {1, 14000, -2, "T/2 = 105 passes the previous vertex"},
        {0, 14000, 0, "circular mode answers 0 on overlap"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        prueba::UsarConfiguracion(c.tipo);
        // The 7 and 8 are markers: a refused curve must leave the vertex's tangent and fifth value
        // as they were.
        std::vector<Ras_t> v = {Vertice(0, 100), Vertice(100, 102, c.kv, 7, 8), Vertice(200, 101)};
        EXPECT_EQ(CalcularCurvaDesdeParametro(v.data(), 3, 1), c.esperado);
        if (c.esperado != 1) {
            EXPECT_EQ(v[1].tangente, 7);
            EXPECT_EQ(v[1].flecha, 8);
        }
    }
    for (int tipo : {1, 0}) {
        prueba::UsarConfiguracion(tipo);
        // Half of 201 is 100.5, just over the 100 available. Starting from the tangent the answer
        // is -2 in both modes, unlike the derivation from the parameter, which gives 0 for
        // circles.
        std::vector<Ras_t> v = {Vertice(0, 100), Vertice(100, 102, 5, 201, 8), Vertice(200, 101)};
        EXPECT_EQ(CalcularCurvaDesdeTangente(v.data(), 3, 1), -2);
        EXPECT_EQ(v[1].parametro, 5);
    }
}

TEST_F(Rasante, AChainageThatIsNoNumberHasNoElevation)
{
    const Ras_t v[] = {Vertice(0, 100), Vertice(100, 102, 5000, 40, 0.16), Vertice(200, 101)};
    double cota = -1;
    // Infinity is refused like nan. Only the return values are checked here, not what is left in
    // the outputs.
    EXPECT_EQ(CalcularCotaRasante(3, v, std::nan(""), &cota), 0);
    EXPECT_EQ(CalcularCotaRasante(3, v, INFINITY, &cota), 0);
    double pendiente = -1;
    EXPECT_EQ(PendienteRasanteEnPk(pendiente, v, 3, std::nan("")), 0);
}

TEST_F(Rasante, EndVerticesAndDegenerateGrades)
{
    std::vector<Ras_t> v = {Vertice(0, 100), Vertice(100, 102, 2000), Vertice(200, 101)};
    EXPECT_EQ(CalcularCurvaDesdeParametro(v.data(), 3, 0), 0);
    EXPECT_EQ(CalcularCurvaDesdeTangente(v.data(), 3, 2), 0);
    EXPECT_EQ(SolapanCurvasVerticales(3, v.data(), 0), 0);
    EXPECT_EQ(SolapanCurvasVerticales(3, v.data(), 2), 0);
    // Two vertices at one chainage would divide by zero. The grade is capped at 1e8 instead, with
    // the sign of the height difference.
    EXPECT_EQ(Pendiente(Vertice(50, 100), Vertice(50, 101)), 1e8);
    EXPECT_EQ(Pendiente(Vertice(50, 101), Vertice(50, 100)), -1e8);
    // Swapping the vertices changes the sign of both differences, so the grade stays the same: -2
    // / -100 = 0.02.
    EXPECT_NEAR(Pendiente(Vertice(100, 102), Vertice(0, 100)), 0.02, 1e-15);

    // A straight grade through the vertex has no curve to derive from T or f.
    std::vector<Ras_t> recta = {Vertice(0, 100), Vertice(100, 101, 0, 10, 0.1), Vertice(200, 102)};
    // Both derivations would divide by the change of grade, which is zero here, so they return 0
    // and leave the parameter alone.
    EXPECT_EQ(CalcularCurvaDesdeTangente(recta.data(), 3, 1), 0);
    EXPECT_EQ(CalcularCurvaDesdeFlecha(recta.data(), 3, 1), 0);
    EXPECT_EQ(recta[1].parametro, 0);
}

TEST_F(Rasante, NeighbouringCurvesOverlap)
{
    struct Caso { int tipo; double tangenteAnterior; int esperado; };
    const Caso casos[] = {{1, 40, 0}, {1, 60, 1}, {0, 40, 0}, {0, 60, 1}};
    for (const Caso& c : casos) {
        prueba::UsarConfiguracion(c.tipo);
        // The curves at 100 and 200 have 100 between them: 40 + 50 fits and 60 + 50 does not. Full
        // tangents count here, since halves would give 55 and no overlap.
        std::vector<Ras_t> v = {Vertice(0, 100), Vertice(100, 102, 1, c.tangenteAnterior),
                                Vertice(200, 101, 1, 50), Vertice(300, 103)};
        EXPECT_EQ(SolapanCurvasVerticales(4, v.data(), 2), c.esperado) << c.tipo << " " << c.tangenteAnterior;
    }
}

TEST_F(Rasante, SuperelevationTiltsTheElevationOnEachSide)
{
    std::vector<Ras_t> v = {Vertice(0, 100), Vertice(200, 104)};
    // The slopes are percentages held as text, the first for negative offsets and the second for
    // positive ones. Each multiplies the distance from the axis: 3 * -2% = -0.06 and 2 * 3% =
    // +0.06.
    Per_t peraltes[2] = {{0, "-2", "3"}, {200, "-2", "3"}};
    double cota;
    ASSERT_EQ(CalcularCotaRasantePeralte(&cota, 100, -3, 2, v.data(), 2, peraltes), 1);
    EXPECT_NEAR(cota, 102 - 0.06, 1e-12);
    ASSERT_EQ(CalcularCotaRasantePeralte(&cota, 100, 2, 2, v.data(), 2, peraltes), 1);
    EXPECT_NEAR(cota, 102 + 0.06, 1e-12);
    ASSERT_EQ(CalcularCotaRasantePeralte(&cota, 100, 0, 2, v.data(), 2, peraltes), 1);
    EXPECT_NEAR(cota, 102, 1e-12);
    // Only the row at chainage 200 is passed, yet chainage 100 gets an elevation.
    EXPECT_EQ(CalcularCotaRasantePeralte(&cota, 100, -3, 2, v.data(), 1, peraltes + 1), 1)
        << "the first row's slopes hold from chainage 0";
    EXPECT_EQ(CalcularCotaRasantePeralte(&cota, 250, -3, 2, v.data(), 2, peraltes), 0);
}

TEST_F(Rasante, PlaneConstructionsOfTheCircularCurve)
{
    double x1, x2;
    // The larger root comes first, and callers that pick one of the two depend on that order.
    ASSERT_EQ(ResolverSegundoGrado(1, -3, 2, &x1, &x2), 1);
    EXPECT_EQ(x1, 2);
    EXPECT_EQ(x2, 1);
    EXPECT_EQ(ResolverSegundoGrado(1, 0, 1, &x1, &x2), 0) << "no real root";

    auto punto = [](double x, double y) {
        Punto3D p;
        p.x = x;
        p.y = y;
        return p;
    };
    // The three points lie on a circle of radius 10 around the origin. The azimuths run from the
    // centre to the first point (north, 0) and the second (east, 100); the third, at 300, is not
    // returned.
    const Punto3D a = punto(0, 10), b = punto(10, 0), c = punto(-10, 0);
    Punto3D centro;
    double radio, azimut1, azimut2;
    ASSERT_EQ(CircunferenciaTresPuntos(&a, &b, &c, &centro, &radio, &azimut1, &azimut2), 1);
    EXPECT_NEAR(centro.x, 0, 1e-12);
    EXPECT_NEAR(centro.y, 0, 1e-12);
    EXPECT_NEAR(radio, 10, 1e-12);
    EXPECT_NEAR(azimut1, 0, 1e-12);
    EXPECT_NEAR(azimut2, 100, 1e-12);
    const Punto3D enLinea = punto(20, -10);
    EXPECT_EQ(CircunferenciaTresPuntos(&a, &b, &enLinea, &centro, &radio, &azimut1, &azimut2), 0) << "collinear";

    // A short curve far along the chainage and high up keeps its centre.
    const double pk = 4500000.0, cota = 500000.0;
    const Punto3D la = punto(pk - 0.3, cota + 0.4), lb = punto(pk + 0.5, cota), lc = punto(pk, cota - 0.5);
    ASSERT_EQ(CircunferenciaTresPuntos(&la, &lb, &lc, &centro, &radio, &azimut1, &azimut2), 1);
    EXPECT_NEAR(centro.x, pk, 1e-6);
    EXPECT_NEAR(centro.y, cota, 1e-6);
    EXPECT_NEAR(radio, 0.5, 1e-6);

    // Crest: the middle point lies below the vertex, on the bisector.
    const Punto3D t1 = punto(-30, -0.6), v = punto(0, 0), t2 = punto(30, -0.3);
    Punto3D medio;
    // The last argument picks the side of the vertex with the sign used for the curve's sense, -1
    // for a crest. The bisector is almost vertical here, so nearly the whole 0.2 shows up in y.
    PuntoBisectriz(&t1, &v, &t2, 0.2, &medio, -1);
    EXPECT_NEAR(std::hypot(medio.x, medio.y), 0.2, 1e-12);
    EXPECT_LT(medio.y, -0.19);
    PuntoBisectriz(&t1, &v, &t2, 0.2, &medio, 1);
    EXPECT_GT(medio.y, 0.19) << "a sag's middle point lies above";
}

TEST_F(Rasante, ConfigurationChangesAreSeen)
{
    std::vector<Ras_t> v = {Vertice(0, 100), Vertice(100, 102, 2000, 30, 0.225), Vertice(200, 101)};
    double parabolica, circular;
    ASSERT_EQ(CalcularCotaRasante(3, v.data(), 90, &parabolica), 1);
    prueba::UsarConfiguracion(0);
    // Tangent and fifth value are rewritten for the circle, because the values derived for the
    // parabola do not describe it.
    v[1].tangente = 2000 * std::tan((std::atan(0.02) + std::atan(0.01)) / 2);
    v[1].flecha = 2000 * (std::atan(0.02) + std::atan(0.01));
    ASSERT_EQ(CalcularCotaRasante(3, v.data(), 90, &circular), 1);
    EXPECT_NEAR(parabolica, 101.7, 1e-9);
    // Circle and parabola differ here by only 0.025 mm, so the tight tolerance is what shows that
    // the new mode was really used. The parabola gives 101.8 - 20² / 4000 = 101.7.
    EXPECT_NEAR(circular, 101.700024994736, 1e-9);

    prueba::QuitarConfiguracion();
    double cota = 55;
    EXPECT_EQ(CalcularCotaRasante(3, v.data(), 90, &cota), 0);
    EXPECT_EQ(cota, 55) << "a configuration that cannot be read leaves the elevation alone";
}

TEST_F(Rasante, ElevationFromAFileAndComparison)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "eje.ras";
    {
        std::ofstream f(ruta);
        f << "0.000 100.000 0.000 0.000 0.000\n"
             "100.000 102.000 2000.000 30.000 0.225\n"
             "200.000 101.000 0.000 0.000 0.000\n";
    }
    auto comparar = [&](double pk, double z) {
        Punto3D punto;
        punto.z = z;
        return CompararCotaConRasante(ruta.c_str(), pk, &punto);
    };
    double cota;
    ASSERT_EQ(CalcularCotaRasanteFichero(ruta.c_str(), 100, &cota, 0), 1);
    EXPECT_NEAR(cota, 101.775, 1e-9);
    // The grade line is at 101.775 here: a point above it gives 0, one below gives 1 and one level
    // with it gives 2. A chainage outside the table gives 0 as well, so 0 alone does not prove the
    // point is above.
    EXPECT_EQ(comparar(100, 101.8), 0);
    EXPECT_EQ(comparar(100, 101.7), 1);
    EXPECT_EQ(comparar(200, 101), 2);

    // Recording starts after the successful calls. The three failing calls that follow must show
    // exactly two messages between them, both with the same text.
    prueba::MensajesError mensajes;
    EXPECT_EQ(comparar(300, 0), 0);
    EXPECT_EQ(CalcularCotaRasanteFichero((ruta + "x").c_str(), 100, &cota, 1), 0);
    EXPECT_EQ(CalcularCotaRasanteFichero((ruta + "x").c_str(), 100, &cota, 0), 0);
    EXPECT_EQ(mensajes.Mostrados(), (std::vector<std::string>{LeeMensaje(0, 5, 61), LeeMensaje(0, 5, 61)}));
}

} // namespace
