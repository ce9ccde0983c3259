// The slope control's computations: the manual section built from a
// platform width and a slope, the dead band around the axis, the design
// offset on a slope segment, and which polled readings are readings. The
// expected elevations are worked out by hand from the widths and slopes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roadwork/SeccionControlTalud.h"
#include "tests/instrument/EntornoEquipo.h"

namespace ostrel::testing {
namespace {

Eje_t Fila(double pk, double y)
{
    Eje_t e;
    e.pk = pk;
    e.x = 1000.0;
    e.y = y;
    return e;
}

struct Punto {
    double desplazamiento, cota;
    std::string codigo;
};

std::vector<Punto> Seccion(Transversal& t, double pk)
{
    std::vector<Punto> puntos;
    for (int i = 0; i < t.puntos.NumElementos(); ++i)
        if (t.puntos[i].pk == pk)
            puntos.push_back({t.puntos[i].desplazamiento, t.puntos[i].cota, t.puntos[i].codigo});
    return puntos;
}

std::vector<double> Pks(Transversal& t)
{
    std::vector<double> pks;
    for (int i = 0; i < t.puntos.NumElementos(); ++i)
        if (pks.empty() || pks.back() != t.puntos[i].pk)
            pks.push_back(t.puntos[i].pk);
    return pks;
}

class SeccionControlTalud : public EntornoEquipo {};

TEST_F(SeccionControlTalud, ManualSectionsPutTheSlopeEndsWhereWidthAndSlopeSay)
{
    const Eje_t eje[] = {Fila(0.0, 2000.0), Fila(100.0, 2100.0)};
    struct Caso {
        const char* porque;
        double ancho, talud;
        double fin;             // offset of the slope ends
        double cotaFin;         // their elevation, axis at 100.0
        const char* codigoFin;
    } casos[] = {
        {"width 0.5: w = 1", 0.5, 0.667, 1.5, 100.0 + 1.0 / 0.667, "99"},
        {"width 1.0: w = 0.5", 1.0, 0.667, 1.5, 100.0 + 0.5 / 0.667, "99"},
        {"width 3.0: w = 1.5", 3.0, 0.667, 4.5, 100.0 + 1.5 / 0.667, "99"},
        {"a falling slope", 1.0, -0.667, 1.5, 100.0 - 0.5 / 0.667, "79"},
        {"slope 0: divided by 0.0001", 1.0, 0.0, 1.5, 100.0 + 0.5 * 10000.0, "99"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Transversal t;
        ConstruirSeccionManual(t, eje, 2, nullptr, 0, 0, 100.0, c.ancho, c.talud);
        const std::vector<Punto> s = Seccion(t, 35.0);
        ASSERT_EQ(s.size(), 5u);
        const Punto esperado[5] = {{-c.fin, c.cotaFin, c.codigoFin},
                                   {-c.ancho, 100.0, "40"},
                                   {0.0, 100.0, "0"},
                                   {c.ancho, 100.0, "40"},
                                   {c.fin, c.cotaFin, c.codigoFin}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(s[i].desplazamiento, esperado[i].desplazamiento, 1e-9) << i;
            EXPECT_NEAR(s[i].cota, esperado[i].cota, 1e-9) << i;
            EXPECT_EQ(s[i].codigo, esperado[i].codigo) << i;
        }
    }
}

TEST_F(SeccionControlTalud, ManualChainagesRunInStepsOfFiveFromTheFirstRowUpToTheLastRow)
{
    struct Caso {
        const char* porque;
        std::vector<Eje_t> eje;
        std::vector<double> pks;
    } casos[] = {
        {"0 to 20: both ends", {Fila(0.0, 2000.0), Fila(20.0, 2020.0)}, {0.0, 5.0, 10.0, 15.0, 20.0}},
        {"2.5 to 18: the last multiple not beyond", {Fila(2.5, 2000.0), Fila(18.0, 2015.5)}, {2.5, 7.5, 12.5, 17.5}},
        {"a table of one row: one section", {Fila(10.0, 2000.0)}, {10.0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Transversal t;
        ConstruirSeccionManual(t, c.eje.data(), static_cast<int>(c.eje.size()), nullptr, 0, 0, 100.0, 1.0, 0.667);
        EXPECT_EQ(Pks(t), c.pks);
        EXPECT_EQ(t.puntos.NumElementos(), 5 * static_cast<int>(c.pks.size()));
    }
}

TEST_F(SeccionControlTalud, AutomaticAxisFollowsTheVerticalAlignmentWhereItHasAnElevation)
{
    const Eje_t eje[] = {Fila(0.0, 2000.0), Fila(100.0, 2100.0)};
    // A straight grade of 10 % from 0 to 50: 100.000 at 0, 105.000 at 50.
    const Ras_t rasante[] = {{0.0, 100.0, 0.0, 0.0, 0.0}, {50.0, 105.0, 0.0, 0.0, 0.0}};
    Transversal t;
    ConstruirSeccionManual(t, eje, 2, rasante, 2, 1, 90.0, 1.0, 0.667);
    const std::vector<double> pks = Pks(t);
    ASSERT_FALSE(pks.empty());
    EXPECT_DOUBLE_EQ(pks.back(), 50.0) << "no elevation beyond the vertical alignment";
    const std::vector<Punto> s = Seccion(t, 10.0);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_NEAR(s[2].cota, 101.0, 1e-9) << "the axis from the grade, not the typed 90";
    EXPECT_NEAR(s[0].cota, 101.0 + 0.5 / 0.667, 1e-9);

    Transversal tecleada;
    ConstruirSeccionManual(tecleada, eje, 2, rasante, 2, 0, 90.0, 1.0, 0.667);
    EXPECT_NEAR(Seccion(tecleada, 10.0)[2].cota, 90.0, 1e-9) << "without the flag the typed elevation";
    EXPECT_DOUBLE_EQ(Pks(tecleada).back(), 100.0);
}

TEST_F(SeccionControlTalud, ARodWithinATenthOfAMillimetreOfTheAxisHasNoSide)
{
    const struct {
        double desplazamiento;
        int lado;
    } casos[] = {{0.00005, -1}, {-0.00005, -1}, {0.0, -1}, {0.0002, 1}, {-0.0002, 0}, {-0.5, 0}, {3.2, 1}};
    for (const auto& c : casos)
        EXPECT_EQ(LadoJalonTalud(c.desplazamiento), c.lado) << c.desplazamiento;
}

TEST_F(SeccionControlTalud, TheDesignOffsetIsWhereTheSegmentReachesTheRodsElevation)
{
    const struct {
        const char* porque;
        Punto3D p1, p2;
        double cota;
        int hallado;
        double desplazamiento;
    } casos[] = {
        {"halfway up a rising slope", {1.0, 100.0, 0}, {1.5, 100.75, 0}, 100.375, 1, 1.25},
        {"a left slope falling outwards", {-3.5, 100.0, 0}, {-5.5, 99.0, 0}, 99.25, 1, -5.0},
        {"at the segment's inner end", {1.0, 100.0, 0}, {1.5, 100.75, 0}, 100.0, 1, 1.0},
        {"a level segment", {1.0, 100.0, 0}, {3.0, 100.0, 0}, 100.0, 0, 0.0},
        {"above the segment", {1.0, 100.0, 0}, {1.5, 100.75, 0}, 101.0, 0, 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        double d = 0.0;
        EXPECT_EQ(DesplazamientoEnTalud(c.p1, c.p2, c.cota, &d), c.hallado);
        if (c.hallado) {
            EXPECT_NEAR(d, c.desplazamiento, 1e-9);
        }
    }
}

TEST_F(SeccionControlTalud, APollCycleThatReadNothingIsNoReading)
{
    const struct {
        const char* porque;
        double d, hz, v;
        bool valida;
    } casos[] = {
        {"a reading", 12.345, 100.0, 95.0, true},
        {"a reading due north", 12.345, 0.0, 95.0, true},
        {"all zero: the cycle read nothing", 0.0, 0.0, 0.0, false},
        {"negative distance", -1.0, 100.0, 95.0, false},
        {"angles only", 0.0, 100.0, 95.0, false},
        {"negative angle", 12.345, -1.0, 95.0, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LecturaSondeoValida(c.d, c.hz, c.v), c.valida) << c.porque;
}

} // namespace
} // namespace ostrel::testing
