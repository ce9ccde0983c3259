// Chainage and offset of a point: round trips on the integrated reference
// alignments, the element rules, the search window and the cache.
#include <gtest/gtest.h>

#include <cmath>

#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "tests/road/EjeIntegrado.h"

using namespace ostrel::testing;

namespace {

void OlvidarCache() { CacheElementoEje = CacheElementoEje_t{}; }

// Every check point of the integrated alignments, including those whose foot
// lies a few millimetres inside a clothoid's end, gets its chainage and
// offset back within 0.3 mm.
TEST(CalcularPkDesplazamiento, InvertsIntegratedPoints)
{
    for (const char* nombre : ALINEACIONES_INTEGRADAS) {
        std::vector<Eje_t> tabla = LeerTablaIntegrada(nombre);
        const int n = static_cast<int>(tabla.size());
        for (int cache = 0; cache <= 1; cache++) {
            OlvidarCache();
            for (const auto& c : LeerPuntosIntegrados(nombre)) {
                const Punto3D p{c.x, c.y, 0.0};
                Eje_t r;
                double d = 0.0;
                ASSERT_EQ(CalcularPkDesplazamientoEnEje(&p, n, tabla.data(), &r, &d, cache, 1), 1)
                    << nombre << " pk " << c.pk << " offset " << c.desplazamiento;
                EXPECT_NEAR(r.pk, c.pk, 0.0003) << nombre << " offset " << c.desplazamiento;
                EXPECT_NEAR(d, c.desplazamiento, 0.0003) << nombre << " pk " << c.pk;
            }
        }
    }
}

// The inverse is the forward evaluation run backwards on every element kind.
TEST(CalcularPkDesplazamiento, AgreesWithForwardEvaluation)
{
    for (const char* nombre : ALINEACIONES_INTEGRADAS) {
        std::vector<Eje_t> tabla = LeerTablaIntegrada(nombre);
        const int n = static_cast<int>(tabla.size());
        for (double pk = tabla[0].pk + 0.37; pk < tabla[n - 1].pk; pk += 3.71) {
            for (double o : {-9.0, 0.0, 4.5}) {
                Punto3D p;
                double az = 0, radio = 0;
                ASSERT_EQ(CalcularPuntoPkDesplazamiento(n, tabla.data(), pk, o, &p, &az, &radio), 1);
                Eje_t r;
                double d = 0.0;
                ASSERT_EQ(CalcularPkDesplazamiento(&p, n, tabla.data(), &r, &d, 0, 0), 1) << nombre << " " << pk;
                // The rows' stored azimuths and points agree to some micrometres.
                EXPECT_NEAR(r.pk, pk, 2e-5) << nombre;
                EXPECT_NEAR(d, o, 2e-5) << nombre << " " << pk;
                Punto3D eje;
                double azEje = 0, radioEje = 0;
                CalcularPuntoPkDesplazamiento(n, tabla.data(), pk, 0.0, &eje, &azEje, &radioEje);
                EXPECT_NEAR(r.azimut, azEje, 1e-6) << nombre << " " << pk;
                EXPECT_NEAR(r.radio, SumarConSigno(radioEje, o), std::max(1e-6, std::fabs(radioEje) * 1e-6))
                    << nombre << " " << pk;
            }
        }
    }
}

TEST(CalcularPkDesplazamiento, StraightsAndBends)
{
    // Two straights with a bend to the right at (100, 0): east, then south-east.
    Eje_t t[3] = {Fila(EJE_RECTA, 0, 0, 0, 100.0), Fila(EJE_RECTA, 100, 100, 0, 150.0),
                  Fila(EJE_RECTA, 100 + 100, 100 + 100 * std::sin(0.75 * PI), 100 * std::cos(0.75 * PI), 150.0)};
    struct Caso {
        const char* porque;
        Punto3D p;
        int encontrado;
        double pk, desplazamiento;
    };
    const Caso casos[] = {
        {"on the axis: offset 0, not negative", {40, 0, 0}, 1, 40.0, 0.0},
        {"left of the first straight", {40, 3, 0}, 1, 40.0, -3.0},
        {"inside the bend: the smaller offset wins", {99, -0.5, 0}, 1, 99.0, 0.5},
        {"outside the bend between the two normals", {100.3, 1, 0}, 0, 0, 0},
        {"beyond the end", {200 + 100 * std::sin(0.75 * PI) + 5, 100 * std::cos(0.75 * PI) - 5, 0}, 0, 0, 0},
        {"before the start", {-0.001, 1, 0}, 0, 0, 0},
        {"a point of nan", {std::nan(""), 1, 0}, 0, 0, 0},
        {"a point at infinity", {40, -INFINITY, 0}, 0, 0, 0},
    };
    for (const auto& c : casos) {
        Eje_t r;
        double d = 99.0;
        const int encontrado = CalcularPkDesplazamiento(&c.p, 3, t, &r, &d, 0, 1);
        EXPECT_EQ(encontrado, c.encontrado) << c.porque;
        if (encontrado && c.encontrado) {
            EXPECT_NEAR(r.pk, c.pk, 1e-9) << c.porque;
            EXPECT_NEAR(d, c.desplazamiento, 1e-9) << c.porque;
            if (c.desplazamiento == 0.0) {
                EXPECT_FALSE(std::signbit(d)) << c.porque;
            }
        }
    }

    // Equal offsets from two elements: the earlier one wins.
    const Punto3D bisectriz{100 - 1, -1 * std::tan(PI / 8), 0};
    Eje_t r;
    double d;
    ASSERT_EQ(CalcularPkDesplazamiento(&bisectriz, 3, t, &r, &d, 0, 0), 1);
    EXPECT_LT(r.pk, 100.0);
    EXPECT_EQ(r.azimut, 100.0);
}

TEST(CalcularPkDesplazamiento, ArcSidesAndRange)
{
    // Quarter circle of radius 100 from (0, 0) heading north; centre (100, 0)
    // for the right-hand arc, (-100, 0) for the left-hand one.
    for (double radio : {100.0, -100.0}) {
        const double cx = radio > 0 ? 100.0 : -100.0;
        Eje_t t[2] = {Fila(EJE_ARCO, 0, 0, 0, 0.0, 0, radio), Fila(EJE_RECTA, 50 * PI, cx, 100, radio > 0 ? 100 : 300)};
        const Punto3D entreArcoYCentro{cx - (radio > 0 ? 1 : -1) * 90 * std::cos(PI / 4), 90 * std::sin(PI / 4), 0};
        Eje_t r;
        double d = 0;
        ASSERT_EQ(CalcularPkDesplazamiento(&entreArcoYCentro, 2, t, &r, &d, 0, 0), 1);
        EXPECT_NEAR(d, radio > 0 ? 10.0 : -10.0, 1e-9) << "towards the centre is right on a right-hand arc";
        EXPECT_NEAR(r.pk, 25 * PI, 1e-9);
        EXPECT_NEAR(r.radio, radio > 0 ? 90.0 : -90.0, 1e-9);
        EXPECT_NEAR(r.azimut, radio > 0 ? 50.0 : 350.0, 1e-9);

        // On the radius through the start but behind it, beyond the tolerance.
        const Punto3D detras{cx - (radio > 0 ? 1 : -1) * 100 * std::cos(0.01), -100 * std::sin(0.01), 0};
        EXPECT_EQ(CalcularPkDesplazamiento(&detras, 2, t, &r, &d, 0, 0), 0);
    }
}

// An arc of three quarters of a circle: chainages beyond its half are
// measured the long way round, as the arc runs.
TEST(CalcularPkDesplazamiento, ArcLongerThanHalfACircle)
{
    Eje_t t[2] = {Fila(EJE_ARCO, 1000, 0, 0, 0.0, 0, 100), Fila(EJE_RECTA, 1000 + 150 * PI, 100, -100, 300.0)};
    for (double fraccion : {0.1, 0.4, 0.6, 0.9}) {
        const double pk = 1000 + fraccion * 150 * PI;
        Punto3D p;
        double az, radio;
        ASSERT_EQ(CalcularPuntoPkDesplazamiento(2, t, pk, -3.0, &p, &az, &radio), 1);
        Eje_t r;
        double d;
        ASSERT_EQ(CalcularPkDesplazamiento(&p, 2, t, &r, &d, 0, 0), 1) << fraccion;
        EXPECT_NEAR(r.pk, pk, 1e-6) << fraccion;
        EXPECT_NEAR(d, -3.0, 1e-9) << fraccion;
    }
}

// A clothoid leaving a straight: a point whose foot lies a few millimetres
// past the tangent point belongs to the clothoid; none is left without a
// chainage on either side of the junction.
TEST(CalcularPkDesplazamiento, NoDeadBandAtClothoidEnds)
{
    std::vector<Eje_t> tabla = LeerTablaIntegrada("derecha");
    const int n = static_cast<int>(tabla.size());
    for (int j = 1; j < n - 1; j++) {
        for (double ds = -0.012; ds <= 0.012; ds += 0.0005) {
            for (double o : {-6.0, 0.0, 6.0}) {
                Punto3D p;
                double az, radio;
                ASSERT_EQ(CalcularPuntoPkDesplazamiento(n, tabla.data(), tabla[j].pk + ds, o, &p, &az, &radio), 1);
                Eje_t r;
                double d;
                ASSERT_EQ(CalcularPkDesplazamiento(&p, n, tabla.data(), &r, &d, 0, 1), 1)
                    << "row " << j << " ds " << ds << " offset " << o;
                // Within 0.2 mm of a row the forward answer is the row's own point.
                EXPECT_NEAR(r.pk, tabla[j].pk + ds, 0.0003) << "row " << j << " ds " << ds;
            }
        }
    }
}

// The same on the table as a file stores it, to the millimetre and 0.0001 gon:
// the rows no longer close exactly on the clothoids' evaluated ends.
TEST(CalcularPkDesplazamiento, NoDeadBandOnARoundedTable)
{
    for (const char* nombre : ALINEACIONES_INTEGRADAS) {
        std::vector<Eje_t> exacta = LeerTablaIntegrada(nombre);
        std::vector<Eje_t> redondeada;
        for (const Eje_t& e : exacta) {
            char linea[LONGITUD_LINEA_EJE];
            FormatearEje(linea, &e);
            Eje_t r;
            ASSERT_EQ(ParsearEje(&r, linea), 1);
            redondeada.push_back(r);
        }
        const int n = static_cast<int>(exacta.size());
        for (int j = 1; j < n - 1; j++) {
            for (double ds = -0.02; ds <= 0.02; ds += 0.0005) {
                for (double o : {-15.0, -1.0, 0.0, 1.0, 15.0}) {
                    Punto3D p;
                    double az, radio;
                    ASSERT_EQ(CalcularPuntoPkDesplazamiento(n, exacta.data(), exacta[j].pk + ds, o, &p, &az, &radio), 1);
                    Eje_t r;
                    double d;
                    ASSERT_EQ(CalcularPkDesplazamiento(&p, n, redondeada.data(), &r, &d, 0, 1), 1)
                        << nombre << " row " << j << " ds " << ds << " offset " << o;
                    EXPECT_NEAR(r.pk, exacta[j].pk + ds, 0.005) << nombre << " row " << j << " ds " << ds;
                    EXPECT_NEAR(d, o, 0.005) << nombre << " row " << j << " ds " << ds;
                }
            }
        }
    }
}

TEST(CalcularPkDesplazamiento, ProlongedLine)
{
    Eje_t linea[2] = {Fila(EJE_RECTA, 10, 0, 0, 0.0), Fila(EJE_RECTA, 110, 0, 100, 0.0)};
    struct Caso {
        Punto3D p;
        int encontrado;
        double pk, desplazamiento;
    };
    const Caso casos[] = {
        {{2, -450, 0}, 1, -440.0, 2.0},
        {{-1, 580, 0}, 1, 590.0, -1.0},
        {{0, -600, 0}, 0, 0, 0},
        {{0, 700, 0}, 0, 0, 0},
    };
    for (const auto& c : casos) {
        Eje_t r;
        double d;
        EXPECT_EQ(CalcularPkDesplazamientoProlongado(&c.p, 2, linea, &r, &d), c.encontrado) << c.p.y;
        if (c.encontrado) {
            EXPECT_NEAR(r.pk, c.pk, 1e-9);
            EXPECT_NEAR(d, c.desplazamiento, 1e-9);
        }
    }
    Eje_t r;
    double d;
    const Punto3D p{1, 50, 0};
    EXPECT_EQ(CalcularPkDesplazamientoProlongado(&p, 2, linea, &r, &d), 1);
    Eje_t corta[2] = {Fila(EJE_RECTA, 10, 0, 0, 0.0), Fila(EJE_RECTA, 10.005, 0, 0.005, 0.0)};
    EXPECT_EQ(CalcularPkDesplazamientoProlongado(&p, 2, corta, &r, &d), 0);
    Eje_t tres[3] = {linea[0], linea[1], linea[1]};
    EXPECT_EQ(CalcularPkDesplazamientoProlongado(&p, 3, tres, &r, &d), 0);

    // A foot the plain search finds just beyond the last row is on the table
    // too; farther out, neither has one.
    EXPECT_EQ(CalcularPkDesplazamientoEnEje(&p, 2, linea, &r, &d, 0, 1), 1);
    const Punto3D alFinal{0, 100.00005, 0};
    ASSERT_EQ(CalcularPkDesplazamientoEnEje(&alFinal, 2, linea, &r, &d, 0, 1), 1);
    EXPECT_NEAR(r.pk, 110.00005, 1e-9);
    const Punto3D fuera{0, 100.01, 0};
    EXPECT_EQ(CalcularPkDesplazamiento(&fuera, 2, linea, &r, &d, 0, 1), 0);
    EXPECT_EQ(CalcularPkDesplazamientoEnEje(&fuera, 2, linea, &r, &d, 0, 1), 0);
}

TEST(CalcularPkDesplazamiento, SearchWindow)
{
    // A straight far away from the point: no row within the search radius.
    Eje_t t[2] = {Fila(EJE_RECTA, 0, 0, 0, 0.0), Fila(EJE_RECTA, 100, 0, 100, 0.0)};
    EXPECT_DOUBLE_EQ(RadioBusquedaEje(2, t), 5000.0);
    const Punto3D lejos{6000, 50, 0};
    Eje_t r;
    double d;
    EXPECT_EQ(CalcularPkDesplazamiento(&lejos, 2, t, &r, &d, 0, 1), 0);
    EXPECT_EQ(CalcularPkDesplazamiento(&lejos, 2, t, &r, &d, 0, 0), 1);
    EXPECT_NEAR(d, 6000.0, 1e-9);
    // Nor does the cached element answer it: found unlimited, the point
    // 0.5 m on still has no row within the radius when the search is limited.
    OlvidarCache();
    ASSERT_EQ(CalcularPkDesplazamiento(&lejos, 2, t, &r, &d, 1, 0), 1);
    const Punto3D cerca{6000, 50.5, 0};
    EXPECT_EQ(CalcularPkDesplazamiento(&cerca, 2, t, &r, &d, 1, 1), 0);
    EXPECT_EQ(CalcularPkDesplazamiento(&cerca, 2, t, &r, &d, 1, 0), 1);
    OlvidarCache();

    Eje_t grande[2] = {Fila(EJE_ARCO, 0, 0, 0, 0.0, 0, -8000), Fila(EJE_RECTA, 9000, 0, 0, 0.0)};
    EXPECT_DOUBLE_EQ(RadioBusquedaEje(2, grande), 9000.0);
}

// Two parallel straights 3 m apart: the cache makes the search keep to the
// element found last while the point moves less than 1 m, and only for the
// table that gave it.
TEST(CalcularPkDesplazamiento, CacheKeepsToItsTable)
{
    // An S of straights: element 0 runs north, element 2 runs back south 3 m east.
    Eje_t t[4] = {Fila(EJE_RECTA, 0, 0, 0, 0.0), Fila(EJE_RECTA, 100, 0, 100, 100.0),
                  Fila(EJE_RECTA, 103, 3, 100, 200.0), Fila(EJE_RECTA, 203, 3, 0, 200.0)};
    OlvidarCache();
    Eje_t r;
    double d;
    const Punto3D p0{1.2, 50, 0};
    ASSERT_EQ(CalcularPkDesplazamiento(&p0, 4, t, &r, &d, 1, 1), 1);
    EXPECT_NEAR(r.pk, 50.0, 1e-9);
    EXPECT_EQ(CacheElementoEje.indice, 0);

    // 0.5 m on, nearer element 2 now, but only the cached element 0 is examined.
    const Punto3D p1{1.7, 50, 0};
    ASSERT_EQ(CalcularPkDesplazamiento(&p1, 4, t, &r, &d, 1, 1), 1);
    EXPECT_NEAR(d, 1.7, 1e-9);
    EXPECT_EQ(CacheElementoEje.indice, 0);
    // Without the cache the nearer element wins.
    ASSERT_EQ(CalcularPkDesplazamiento(&p1, 4, t, &r, &d, 0, 1), 1);
    EXPECT_NEAR(d, 1.3, 1e-9);

    // 1.5 m from the last cached point: the window is searched again.
    const Punto3D p2{2.4, 49, 0};
    ASSERT_EQ(CalcularPkDesplazamiento(&p2, 4, t, &r, &d, 1, 1), 1);
    EXPECT_EQ(CacheElementoEje.indice, 2);
    EXPECT_NEAR(d, 0.6, 1e-9);

    // Another table (a copy at another address, or this one changed) never
    // gets the cached element's answer.
    const Punto3D p3{2.0, 49.5, 0};
    Eje_t copia[4] = {t[0], t[1], t[2], t[3]};
    CalcularPkDesplazamiento(&p2, 4, t, &r, &d, 1, 1);
    ASSERT_EQ(CalcularPkDesplazamiento(&p3, 4, copia, &r, &d, 1, 1), 1);
    EXPECT_NEAR(d, 1.0, 1e-9);
    const Punto3D p4{1.0, 49.5, 0};
    ASSERT_EQ(CalcularPkDesplazamiento(&p4, 4, copia, &r, &d, 1, 1), 1);
    EXPECT_EQ(CacheElementoEje.indice, 0);
    copia[0].x = 0.25;
    copia[1].x = 0.25;
    const Punto3D p5{2.0, 49.5, 0};
    ASSERT_EQ(CalcularPkDesplazamiento(&p5, 4, copia, &r, &d, 1, 1), 1);
    EXPECT_EQ(CacheElementoEje.indice, 2) << "a changed row voids the cache";
}

TEST(AuxiliaresEje, SmallFunctions)
{
    const Punto3D a{0, 0, 0}, b{10, 0, 10}, p{4, 3, 0};
    EXPECT_NEAR(DistanciaPuntoRecta(&a, &b, &p), 3.0, 1e-12);
    const Punto3D va{5, 0, 0}, vb{5.00001, 10, 0};
    EXPECT_NEAR(DistanciaPuntoRecta(&va, &vb, &p), 1.0, 1e-12);
    Punto3D pie;
    ProyectarPuntoSobreRecta(&a, &b, &p, &pie);
    EXPECT_NEAR(pie.x, 4.0, 1e-12);
    EXPECT_NEAR(pie.y, 0.0, 1e-12);
    EXPECT_NEAR(pie.z, 4.0, 1e-12);
    ProyectarPuntoSobreRecta(&a, &a, &p, &pie);
    EXPECT_EQ(pie.x, p.x);
    EXPECT_EQ(LadoDePunto(&a, &b, &p), -1);
    const Punto3D abajo{4, -3, 0};
    EXPECT_EQ(LadoDePunto(&a, &b, &abajo), 1);
    const Punto3D norte{0, 10, 0}, noroeste{-1, 5, 0}, noreste{1, 5, 0};
    EXPECT_EQ(LadoDePunto(&a, &norte, &noroeste), -1) << "across north";
    EXPECT_EQ(LadoDePunto(&a, &norte, &noreste), 1);
    EXPECT_NEAR(ArcoCoseno(0.5), std::acos(0.5), 1e-15);
    EXPECT_NEAR(ArcoCoseno(1.0), 0.0, 1e-15);
    EXPECT_NEAR(ArcoCoseno(-1.0), PI, 1e-15);
    EXPECT_EQ(RedondearDecimales(2.345, 2), 2.35);
    EXPECT_EQ(RedondearDecimales(-2.5, 0), -2.0);
    double x = 1, y = 2;
    IntercambiarReales(x, y);
    EXPECT_EQ(x, 2.0);
    Eje_t e;
    e.parametro = 0;
    e.radio = 250;
    AsignarTipoElementoEje(&e);
    EXPECT_EQ(e.tipo, EJE_ARCO);
}

} // namespace
