// Network adjustment of a station from its readings to known bases.
#include "calc/Red.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/TestFolders.h"
#include "tests/calc/LecturasSimuladas.h"

namespace {

// Adjusts the position of one station from readings to known bases and checks where it ends, when
// it must fail and how many solutions it takes. The exact readings are computed from this true
// station, while the network starts at a displaced one, so a right adjustment has to walk back
// here. Equations must be formed from the readings before the adjustment runs, and the result is
// read from the first of the network's points. The last test uses noisy readings and an
// independent result instead.
const Bse_t VERDADERA = BaseEn("E1", 1000.0, 2000.0, 100.0);
constexpr double ALTURA_APARATO = 1.55;
// The turn of the instrument's zero, put into each simulated reading. The adjustment isn't given
// this value and has to cope with it through the orientation correction.
constexpr double ORIENTACION = 37.1234;

// Five bases spread around the station, to the north, east, south, southwest and west. Tests
// shorten the list from the end, so the first two or three are the ones used in the small cases.
std::vector<Bse_t> BasesAlrededor()
{
    return {BaseEn("B1", 928.941, 2429.456, 91.032), BaseEn("B2", 1091.522, 2017.722, 93.939),
            BaseEn("B3", 1045.75, 1865.926, 103.405), BaseEn("B4", 865.596, 1805.134, 99.88),
            BaseEn("B5", 619.311, 2049.576, 90.15)};
}

// A resection network as the station set-up builds it: the station first in
// the points with its approximate position, the orientation from the first
// base at that position.
struct Reseccion {
    Red red;
    Vector<Lev_t> lecturas;

    // Readings and bases are added in step, so reading i belongs to base i, which is point i + 1
    // of the network. The readings are taken from the true station, not from the approximate one.
    Reseccion(const std::vector<Bse_t>& bases, Bse_t aproximada, int modo, int distancias, int direcciones)
    {
        red.Inicializar();
        red.usarDistancias = distancias;
        red.usarDirecciones = direcciones;
        red.modo = modo;
        red.incognitas->Anadir(aproximada);
        red.puntos->Anadir(aproximada);
        for (const Bse_t& b : bases) {
            red.puntos->Anadir(b);
            lecturas.Anadir(LecturaExacta("E1", VERDADERA, ALTURA_APARATO, b, ORIENTACION));
        }
        // With no bases there would be neither a first base nor a first reading to orient by.
        if (!bases.empty()) {
            // The correction is the azimuth from the approximate station to the first base less
            // the reading to it. It starts slightly wrong because that station is displaced.
            Punto3D e{aproximada.x, aproximada.y, 0}, b{bases[0].x, bases[0].y, 0};
            red.correccionOrientacion =
                NormalizarAngulo(CalcularAzimut(&e, &b) - NormalizarAngulo(lecturas[0].horizontal));
        }
    }

    // Runs the two steps in the order they need; the result is 1 on success and 0 on failure.
    int Ajustar()
    {
        red.FormarEcuaciones(&lecturas);
        return red.Ajustar(&lecturas);
    }

    // The adjusted coordinates, which the network writes to its points; index 0 is the station
    // because it was added first.
    const Bse_t& Estacion() { return (*red.puntos)[0]; }
};

// A start at a known distance from the truth, under the same name, so that the readings still
// belong to it.
Bse_t Desplazada(double dx, double dy, double dz = 0.0)
{
    return BaseEn("E1", VERDADERA.x + dx, VERDADERA.y + dy, VERDADERA.z + dz);
}

TEST(RedTest, NumeroDeEcuacionesPorTipo)
{
    auto bases = BasesAlrededor();
    bases.resize(3);
    Reseccion r(bases, Desplazada(0.3, 0.2), RED_PLANIMETRIA, 1, 1);
    ASSERT_EQ(r.Ajustar(), 1);
    EXPECT_EQ(r.red.distancias->NumElementos(), 3);
    EXPECT_EQ(r.red.azimutes->NumElementos(), 3);
    // One angle for each pair of directions: 3 * 2 / 2 = 3.
    EXPECT_EQ(r.red.angulos->NumElementos(), 3);
    EXPECT_EQ(r.red.verticales->NumElementos(), 3);
    // 3 distances + 3 azimuths + 3 angles make 9 equations, for the unknowns X and Y. The vertical
    // equations are formed as well, but this mode does not solve them, so no height adjustment
    // exists.
    EXPECT_EQ(r.red.ajustePlanimetrico->numEcuaciones, 9);
    EXPECT_EQ(r.red.ajustePlanimetrico->numIncognitas, 2);
    EXPECT_EQ(r.red.ajusteAltimetrico, nullptr);
}

// Error-free readings from a station 1 m away from the approximate one end on
// the true station: the orientation follows the station at every iteration.
TEST(RedTest, LecturasSinErrorLleganALaEstacionVerdadera)
{
    struct { const char* por_que; int distancias, direcciones, numBases; } casos[] = {
        {"directions only, three bases", 0, 1, 3},
        {"directions only, five bases", 0, 1, 5},
        {"distances only", 1, 0, 3},
        {"both", 1, 1, 5},
        {"two bases with distances and directions", 1, 1, 2},
    };
    for (auto c : casos) {
        SCOPED_TRACE(c.por_que);
        auto bases = BasesAlrededor();
        bases.resize(c.numBases);
        // The start is sqrt(0.8² + 0.6²) = 1 m away in plan and 0.5 m too high.
        Reseccion r(bases, Desplazada(0.8, -0.6, 0.5), RED_PLANIMETRIA_ALTIMETRIA, c.distancias,
                    c.direcciones);
        ASSERT_EQ(r.Ajustar(), 1);
        EXPECT_NEAR(r.Estacion().x, VERDADERA.x, 0.0001);
        EXPECT_NEAR(r.Estacion().y, VERDADERA.y, 0.0001);
        EXPECT_NEAR(r.Estacion().z, VERDADERA.z, 0.0001);
    }
}

TEST(RedTest, SinRedundanciaOSinEcuacionesFalla)
{
    struct { const char* por_que; int distancias, direcciones, numBases; } casos[] = {
        {"one direction", 0, 1, 1},
        {"no kind of equation switched on", 0, 0, 5},
        {"two distances: as many equations as unknowns", 1, 0, 2},
        // Two directions give one angle: the station may be anywhere on a circle.
        {"two directions", 0, 1, 2},
    };
    for (auto c : casos) {
        SCOPED_TRACE(c.por_que);
        auto bases = BasesAlrededor();
        bases.resize(c.numBases);
        Reseccion r(bases, Desplazada(0.3, 0.2), RED_PLANIMETRIA_ALTIMETRIA, c.distancias, c.direcciones);
        // Failure shows in the return value and in the network's own resultado, which must agree.
        EXPECT_EQ(r.Ajustar(), 0);
        EXPECT_EQ(r.red.resultado, 0);
        EXPECT_EQ(r.red.ajusteAltimetrico, nullptr);  // heights are skipped after a failure
    }
}

// Collinear or coincident bases leave the station undetermined: the adjustment
// fails instead of returning noise or throwing.
TEST(RedTest, GeometriaDegeneradaFallaLimpiamente)
{
    // The first case has its bases on x = 1000, the line that also holds the true station;
    // distances are off, so nothing fixes the position along it. In the second, three readings to
    // one point carry the information of a single one.
    struct { const char* por_que; std::vector<Bse_t> bases; int distancias; } casos[] = {
        {"directions to bases on one line through the station",
         {BaseEn("B1", 1000, 2100, 100), BaseEn("B2", 1000, 2300, 100), BaseEn("B3", 1000, 1800, 100)}, 0},
        {"all bases at one point",
         {BaseEn("B1", 1100, 2100, 100), BaseEn("B2", 1100, 2100, 100), BaseEn("B3", 1100, 2100, 100)}, 1},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.por_que);
        Reseccion r(c.bases, Desplazada(0.3, 0.2), RED_PLANIMETRIA, c.distancias, 1);
        EXPECT_EQ(r.Ajustar(), 0);
        // A failed solution must not leave nan or infinity in the coordinates, which the caller
        // still holds.
        EXPECT_TRUE(std::isfinite(r.Estacion().x));
        EXPECT_TRUE(std::isfinite(r.Estacion().y));
    }
}

TEST(RedTest, ModosSinPlanimetria)
{
    auto bases = BasesAlrededor();
    // Heights only with readings that form no height equation: success, nothing moves.
    Reseccion r(bases, Desplazada(0.3, 0.2, 0.4), RED_ALTIMETRIA, 1, 1);
    // Renaming the station in the readings takes them away from E1, so no height equation can be
    // formed from them.
    for (int i = 0; i < r.lecturas.NumElementos(); i++)
        std::snprintf(r.lecturas[i].estacion, sizeof r.lecturas[i].estacion, "OTRA");
    EXPECT_EQ(r.Ajustar(), 1);
    // Compared exactly, since no correction may have been added at all.
    EXPECT_EQ(r.Estacion().z, VERDADERA.z + 0.4);

    // A mode other than 0, 1 or 2 runs nothing.
    Reseccion s(bases, Desplazada(0.3, 0.2, 0.4), 3, 1, 1);
    EXPECT_EQ(s.Ajustar(), 1);
    // The height-only case above and this one both return 1, so success alone does not tell that
    // something was adjusted.
    EXPECT_EQ(s.Estacion().x, VERDADERA.x + 0.3);
    EXPECT_EQ(s.red.ajustePlanimetrico, nullptr);

    // Heights from three bases: one unknown, three equations, done in two solutions.
    bases.resize(3);
    Reseccion h(bases, VERDADERA, RED_ALTIMETRIA, 1, 1);
    (*h.red.puntos)[0].z += 0.25;
    ASSERT_EQ(h.Ajustar(), 1);
    EXPECT_EQ(h.red.ajusteAltimetrico->numIncognitas, 1);
    EXPECT_EQ(h.red.ajusteAltimetrico->numEcuaciones, 3);
    // The first solution removes the 0.25 m error, and the second finds a correction small enough
    // to stop.
    EXPECT_EQ(h.red.ajusteAltimetrico->iteracion, 2);
    EXPECT_NEAR(h.Estacion().z, VERDADERA.z, 1e-9);
}

TEST(RedTest, UnaCorreccionMenorQueUnMilimetroTerminaEnLaPrimeraSolucion)
{
    // Both corrections, 0.4 mm and 0.3 mm, are already under the limit of 1 mm, so the first
    // solution is also the last.
    Reseccion r(BasesAlrededor(), Desplazada(0.0004, -0.0003), RED_PLANIMETRIA, 1, 1);
    ASSERT_EQ(r.Ajustar(), 1);
    EXPECT_EQ(r.red.ajustePlanimetrico->iteracion, 1);
    EXPECT_LT(r.red.ajustePlanimetrico->MaximaCorreccion(), 0.001);
}

TEST(RedTest, DesplazamientoYResiduosPonderados)
{
    // The largest move is taken with its sign, so the expected value below is 0.6 and not the 0.8
    // that is larger in size.
    Reseccion r(BasesAlrededor(), Desplazada(0.8, -0.6, 0.5), RED_PLANIMETRIA_ALTIMETRIA, 1, 1);
    ASSERT_EQ(r.Ajustar(), 1);
    // Signed moves from the approximate position: X -0.8, Y +0.6, Z -0.5.
    EXPECT_NEAR(r.red.ajustePlanimetrico->MaximoDesplazamiento(&r.red), 0.6, 1e-4);
    const MinimosCuadrados& mc = *r.red.ajustePlanimetrico;
    // Each residual is multiplied by its weight before squaring, so the weight enters squared.
    // Residuals count from 0 and the weight matrix from 1, hence the i + 1.
    double suma = 0.0;
    for (int i = 0; i < mc.numEcuaciones; i++)
        suma += mc.residuos[i] * mc.residuos[i] * (*mc.P)(i + 1, i + 1) * (*mc.P)(i + 1, i + 1);
    EXPECT_DOUBLE_EQ(mc.SumaResiduosPonderados(), suma);
    EXPECT_LT(mc.SumaResiduosPonderados(), 1e-6);  // error-free readings
}

TEST(RedTest, EcuacionesQueYaNoCasanConElSistemaHacenFallar)
{
    Reseccion r(BasesAlrededor(), Desplazada(0.3, 0.2), RED_PLANIMETRIA, 1, 1);
    // Forms the equations without solving them, so that systems of other sizes can be tried on the
    // same network.
    r.red.FormarEcuaciones(&r.lecturas);
    // Sized for fewer equations than the network now forms.
    MinimosCuadrados mc(2, 4, 1);
    // The network has 20 equations and the system room for 4; it must refuse instead of writing
    // past its matrices.
    EXPECT_EQ(mc.FormarSistema(&r.red), 0);
    EXPECT_EQ(mc.Ajustar(&r.red, &r.lecturas), 0);

    // Made with a single equation, so the assignment below has to change its size as well as its
    // contents.
    MinimosCuadrados copia(2, 1, 1);
    // 5 distances, 5 azimuths and 5 * 4 / 2 = 10 angles.
    MinimosCuadrados completo(2, 5 + 5 + 10, 1);
    ASSERT_EQ(completo.Ajustar(&r.red, &r.lecturas), 1);
    copia = completo;
    EXPECT_EQ(copia.numEcuaciones, completo.numEcuaciones);
    EXPECT_EQ(copia.sigma0, completo.sigma0);
    EXPECT_EQ(copia.correcciones, completo.correcciones);
    // The copy must own its matrix: equal contents at a different address, so that neither object
    // changes or frees the other's.
    EXPECT_NE(copia.A.get(), completo.A.get());
    EXPECT_TRUE(*copia.A == *completo.A);
}

// Noisy readings: the adjusted station agrees with an independent adjustment
// of the same readings (tests/scripts/red_referencia.py) within 1e-10.
TEST(RedTest, LecturasConRuidoCoincidenConLaReferencia)
{
    std::ifstream f(ostrel::testing::SourceFolder() + "/tests/fixtures/calc/red_estacion_con_ruido.txt");
    ASSERT_TRUE(f.good());
    Red red;
    red.Inicializar();
    red.modo = RED_PLANIMETRIA_ALTIMETRIA;
    Vector<Lev_t> lecturas;
    double altura = 0, esperada[3] = {0, 0, 0};
    int iteracionesPlan = 0, iteracionesAlt = 0;
    std::string linea;
    // Each line starts with a word that says what follows; other lines are passed over. The order
    // counts in two places: the instrument height has to be read before the readings that use it,
    // and the approximate station before the bases, since it must be the first point.
    while (std::getline(f, linea)) {
        std::istringstream in(linea);
        std::string clave, nombre;
        in >> clave;
        double a, b, c, d;
        if (clave == "estacion") {
            in >> nombre >> altura;
        } else if (clave == "aproximada") {
            in >> a >> b >> c;
            red.puntos->Anadir(BaseEn("E1", a, b, c));
            red.incognitas->Anadir(BaseEn("E1", a, b, c));
        } else if (clave == "base") {
            in >> nombre >> a >> b >> c;
            red.puntos->Anadir(BaseEn(nombre.c_str(), a, b, c));
        } else if (clave == "lectura") {
            in >> nombre >> a >> b >> c >> d;
            lecturas.Anadir(Lectura("E1", altura, nombre.c_str(), a, b, c, d));
        } else if (clave == "ajustada") {
            in >> esperada[0] >> esperada[1] >> esperada[2];
        } else if (clave == "iteraciones") {
            in >> iteracionesPlan >> iteracionesAlt;
        }
    }
    // Catches a file that was read only in part before its numbers are trusted.
    ASSERT_EQ(lecturas.NumElementos(), 5);
    red.FormarEcuaciones(&lecturas);
    ASSERT_EQ(red.Ajustar(&lecturas), 1);
    const Bse_t& e = (*red.puntos)[0];
    // The tolerance is relative to the coordinate: for a value of 1000 m it is 1e-7 m.
    EXPECT_NEAR(e.x, esperada[0], 1e-10 * std::fabs(esperada[0]));
    EXPECT_NEAR(e.y, esperada[1], 1e-10 * std::fabs(esperada[1]));
    EXPECT_NEAR(e.z, esperada[2], 1e-10 * std::fabs(esperada[2]));
    // The number of solutions must match too, so a different stopping rule shows even when the
    // coordinates agree.
    EXPECT_EQ(red.ajustePlanimetrico->iteracion, iteracionesPlan);
    EXPECT_EQ(red.ajusteAltimetrico->iteracion, iteracionesAlt);
    // Noisy readings can't all be met at once, so some residual error has to remain.
    EXPECT_GT(red.ajustePlanimetrico->sigma0, 0.0);
}

} // namespace
