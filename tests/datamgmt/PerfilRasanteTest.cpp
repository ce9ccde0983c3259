// The profile line of a vertical alignment: tangents, parabolic and circular
// vertical curves sampled every metre within the alignment, the curve under a
// chainage and the arc functions, against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Configuracion.h"
#include "datamgmt/PerfilRasante.h"
#include "geometria/Angulos.h"
#include "tests/datamgmt/EntornoListados.h"

namespace ostrel::testing {
namespace {

// Fixture for profiles read from an obra.ras file. PerfilRasante::Cargar takes no curve type, so a
// test stores it with TipoAcuerdo before it loads the profile.
struct Rasante : EntornoListados {
    void TipoAcuerdo(int tipo)
    {
        // The stored configuration is read first so that saving it back changes the curve type and
        // leaves the other settings as they were. A failed ASSERT here leaves this helper, not the
        // test that called it.
        Configuracion_t c;
        ASSERT_TRUE(CargarConfiguracion(&c));
        c.TipoAcuerdo = tipo;
        ASSERT_TRUE(GuardarConfiguracion(c));
    }
    void Cargar(PerfilRasante& perfil, const char* contenido)
    {
        std::snprintf(perfil.ruta, sizeof perfil.ruta, "%s", Fichero("obra.ras", contenido).c_str());
        ASSERT_EQ(perfil.Cargar(), 1);
    }
    // The elevation of the profile line's point at a chainage.
    static double Cota(const PerfilRasante& p, double pk)
    {
        // The first point within 1e-9 of the chainage wins, so a vertex stored twice gives its
        // first copy.
        for (int i = 0; i < p.pks.NumElementos(); i++)
            if (std::fabs(p.pks[i] - pk) < 1e-9)
                return p.cotas[i];
        // NAN fails any EXPECT_NEAR, so a chainage missing from the line cannot pass as an
        // elevation.
        return NAN;
    }
};

TEST_F(Rasante, ParabolicCrestEveryMetre)
{
    TipoAcuerdo(ACUERDO_PARABOLICO);
    PerfilRasante perfil;
    Cargar(perfil, "0 100 0 0 0\n100 102 1000 20 0\n200 100 0 0 0\n");
    // The maximum is the vertex's own 102, although the curve passes 0.2 m below it.
    EXPECT_DOUBLE_EQ(perfil.cotaMaxima, 102.0);
    EXPECT_DOUBLE_EQ(perfil.cotaMinima, 100.0);
    // The curve runs from 100 - 20 to 100 + 20, both ends included, which makes 41 points a metre
    // apart. Index 2 is its first point, after the two copies of the first vertex.
    ASSERT_EQ(perfil.pks.NumElementos(), 2 + 41 + 2) << "first vertex twice, 80 to 120, last vertex twice";
    EXPECT_DOUBLE_EQ(perfil.pks[2], 80.0);
    EXPECT_DOUBLE_EQ(perfil.pks[42], 120.0);
    EXPECT_NEAR(Cota(perfil, 80.0), 101.6, 1e-9) << "the start of the curve on the tangent";
    EXPECT_NEAR(Cota(perfil, 100.0), 102.0 - 400.0 / 2000.0, 1e-9) << "101.8 under the vertex";
    EXPECT_NEAR(Cota(perfil, 120.0), 101.6, 1e-9);
}

TEST_F(Rasante, CurvesStayWithinTheAlignment)
{
    TipoAcuerdo(ACUERDO_PARABOLICO);
    PerfilRasante recortada;
    Cargar(recortada, "0 100 0 0 0\n10 102 100 15.3 0\n200 100 0 0 0\n");
    // Steps of a metre from -5.3 give -4.3 and so on to -0.3, then 0.7, the first point inside the
    // alignment.
    EXPECT_NEAR(recortada.pks[2], 0.7, 1e-9) << "the curve starts at -5.3: only its points from 0 on";
    double ultimo = 0.0;
    // The loop stops short of the two copies of the last vertex, so ultimo ends as the curve's
    // last point: -5.3 + 30 = 24.7, as 25.7 would pass 25.3.
    for (int i = 1; i + 2 < recortada.pks.NumElementos(); i++)
        ultimo = recortada.pks[i];
    EXPECT_NEAR(ultimo, 24.7, 1e-9) << "a tangent of 15.3 m: the last point 0.6 m before x2 = 25.3";

    PerfilRasante recta;
    Cargar(recta, "0 100 0 0 0\n50 105 0 0 0\n");
    ASSERT_EQ(recta.pks.NumElementos(), 4) << "two vertices without a curve: each twice";
    EXPECT_DOUBLE_EQ(recta.cotas[3], 105.0);

    PerfilRasante extremos;
    // Two copies of each end vertex leave one point for the middle one, which has no curve.
    Cargar(extremos, "0 100 500 20 0\n100 102 0 0 0\n200 100 800 30 0\n");
    EXPECT_EQ(extremos.pks.NumElementos(), 5) << "curve values on an end vertex are ignored";
}

TEST_F(Rasante, CircularCurveRunsOnItsCircleFromTangentToTangent)
{
    TipoAcuerdo(0);
    for (const char* fichero : {"0 100 0 0 0\n100 102 1000 20 0\n200 100 0 0 0\n",    // crest
                                "0 102 0 0 0\n100 100 1000 20 0\n200 102 0 0 0\n"}) {  // sag
        PerfilRasante perfil;
        Cargar(perfil, fichero);
        const int n = perfil.pks.NumElementos();
        ASSERT_GT(n, 40);
        // On a circle the tangent of 20 m is measured along the 2 % slope, so it covers 20 x
        // cos(atan 0.02), about 19.996 m of chainage; the parabola takes the 20 m as chainage.
        const double c = std::cos(std::atan(0.02));
        EXPECT_NEAR(perfil.pks[2], 100.0 - 20.0 * c, 1e-9) << "T1";
        EXPECT_NEAR(perfil.pks[n - 3], 100.0 + 20.0 * c, 1e-6) << "T2";
        EXPECT_NEAR(perfil.cotas[n - 3], perfil.cotas[2], 1e-6);
        // The distance from the vertex to the circle: the root of 1000² + 20², less the radius,
        // about 0.2 m.
        const double e = std::sqrt(1000.0 * 1000.0 + 400.0) - 1000.0;
        const bool cresta = perfil.cotas[0] < 101.0;
        double medio = 0.0;
        for (int i = 2; i < n - 2; i++) {
            EXPECT_GT(perfil.pks[i], perfil.pks[i - 1] - 1e-9) << "along the chainage";
            // A sample up to 0.5 m from the vertex is off by at most 0.25 / 2000 = 0.000125 m,
            // well within the 0.001 allowed below.
            if (std::fabs(perfil.pks[i] - 100.0) < 0.5)
                medio = perfil.cotas[i];
        }
        EXPECT_NEAR(medio, cresta ? 102.0 - e : 100.0 + e, 0.001) << "the curve passes E inside the vertex";
    }
}

TEST(BuscarAcuerdoEnPk, SpansOfTheInteriorVertices)
{
    // The last vertex has a tangent of 30, whose span would hold 300; the search still finds
    // nothing there, because end vertices are left out. The third has radius 0 and yet its span,
    // 170 to 230, answers for 180.
    const Ras_t v[] = {{0, 100, 0, 0, 0}, {100, 102, 1000, 20, 0}, {200, 100, 0, 30, 0}, {300, 100, 0, 30, 0}};
    const double c = 20.0 * std::cos(std::atan(0.02));
    const struct {
        double pk;
        int tipo, encontrado;
    } casos[] = {{80, ACUERDO_PARABOLICO, 1}, {120, ACUERDO_PARABOLICO, 1}, {79.99, ACUERDO_PARABOLICO, 0},
                 {100 - c, 0, 1},             {100 - c - 0.001, 0, 0},      {180, ACUERDO_PARABOLICO, 1},
                 {300, ACUERDO_PARABOLICO, 0}};
    for (const auto& k : casos) {
        // Starting from -1 shows up a search that reports success without setting the index.
        int i = -1;
        EXPECT_EQ(BuscarAcuerdoEnPk(k.pk, v, 4, k.tipo, &i), k.encontrado) << k.pk;
        if (k.encontrado) {
            EXPECT_EQ(i, k.pk < 150 ? 1 : 2) << k.pk << ": vertices without a curve are tested like the others";
        }
    }
}

TEST(ArcosPerfil, BulgesAndPointsOnArcs)
{
    EXPECT_NEAR(BulgeArco(2.0, 0.0, PI, 1.0), -1.0, 1e-12) << "a half circle: the bulge 1, signed by the radius";
    EXPECT_NEAR(BulgeArco(2.0, 0.0, PI, -1.0), 1.0, 1e-12);
    VerticePolilinea a(0.0, 0.0, 0.0);
    a.bulge = 1.0;
    const Punto3D b{2.0, 0.0, 0.0};
    // The rise of the arc is the bulge times half the chord: 1 x 2 / 2 = 1.
    EXPECT_DOUBLE_EQ(FlechaArco(a, b), 1.0);
    Punto3D centro;
    double r, az1, az2;
    ASSERT_EQ(CirculoDesdeArco(a, b, &centro, &r, &az1, &az2), 1);
    EXPECT_NEAR(centro.x, 1.0, 1e-12);
    EXPECT_NEAR(r, 1.0, 1e-12);
    // A quarter turn from a about the centre (1, 0), half of this arc's sweep, lands on its lowest
    // point.
    const Punto3D fondo = PuntoEnArco(a, b, PI / 2.0);
    EXPECT_NEAR(fondo.x, 1.0, 1e-9) << "a positive bulge runs south of a chord to the east";
    EXPECT_NEAR(fondo.y, -1.0, 1e-9);
    // The middle lies 2.0, the fourth argument, straight below the vertex at the origin.
    const Punto3D m = PuntoMedioAcuerdo(Punto3D{-1, -1, 0}, Punto3D{0, 0, 0}, Punto3D{1, -1, 0}, 2.0, -1);
    EXPECT_NEAR(m.x, 0.0, 1e-12);
    EXPECT_NEAR(m.y, -2.0, 1e-12) << "a crest's middle lies below its vertex";
}

} // namespace
} // namespace ostrel::testing
