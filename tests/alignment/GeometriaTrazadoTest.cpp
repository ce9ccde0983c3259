// The geometry helpers of the alignment engine, and the chainage and offset
// of points near the vertices of an alignment table.
#include <gtest/gtest.h>

#include <cmath>

#include "alignment/GeometriaTrazado.h"
#include "alignment/PkDesplazamientoEje.h"
#include "tests/alignment/EntornoTrazado.h"

namespace {

using prueba::Polar;

TEST(GeometriaTrazado, AzimutsOpuestosYEntre)
{
    struct {
        double a, b, tolerancia;
        int esperado;
    } opuestos[] = {{10, 210, 5, 1}, {10, 215, 5, 1}, {10, 216, 5, 0}, {399, 199, 5, 1}};
    for (const auto& c : opuestos)
        EXPECT_EQ(SonAzimutsOpuestos(c.a, c.b, c.tolerancia), c.esperado) << c.a << " " << c.b;

    struct {
        double a, b, c;
        int esperado;
    } entre[] = {{350, 50, 10, 1}, {350, 50, 399.99, 1}, {350, 50, 350, 0}, {50, 350, 10, 0}, {50, 350, 200, 1}};
    for (const auto& c : entre)
        EXPECT_EQ(AzimutEntre(c.a, c.b, c.c), c.esperado) << c.a << " " << c.b << " " << c.c;
}

TEST(GeometriaTrazado, SegmentosYLineas)
{
    Punto3D a2, b2;
    DesplazarSegmento(Punto3D{0, 0, 1}, Punto3D{0, 10, 2}, -2.0, &a2, &b2);
    EXPECT_NEAR(a2.x, -2.0, 1e-12);
    EXPECT_NEAR(b2.y, 10.0, 1e-12);
    EXPECT_EQ(b2.z, 2.0);
    DesplazarSegmento(Punto3D{0, 0, 0}, Punto3D{0, 10, 0}, 0.00005, &a2, &b2);
    EXPECT_NEAR(a2.y, 0.00005, 1e-12);  // too small to have a side: along a->b
    EXPECT_NEAR(a2.x, 0.0, 1e-12);

    EXPECT_EQ(PieEnSegmento(Punto3D{0, 0, 0}, Punto3D{0, 10, 0}, Punto3D{5, 10.005, 0}, 0.01), 1);
    EXPECT_EQ(PieEnSegmento(Punto3D{0, 0, 0}, Punto3D{0, 10, 0}, Punto3D{0, 10.01, 0}, 0.01), 0);

    Punto3D pie;
    ProyectarEnSegmento(Punto3D{0, 0, 0}, Punto3D{10, 0, 0}, Punto3D{-3, 4, 0}, &pie);
    EXPECT_NEAR(pie.x, 3.0, 1e-12);  // behind a: taken towards b

    // North-south lines meet exactly.
    Punto3D corte;
    ASSERT_EQ(IntersectarLineas(Punto3D{10, -100, 0}, Punto3D{10, 0, 0}, Punto3D{0, -10, 0}, Punto3D{100, -10, 0},
                                &corte),
              1);
    EXPECT_EQ(corte.x, 10.0);
    EXPECT_EQ(corte.y, -10.0);
    EXPECT_EQ(IntersectarLineas(Punto3D{0, 0, 0}, Punto3D{0, 1, 0}, Punto3D{1, 0, 0}, Punto3D{1, 5, 0}, &corte), 0);

    double sx, sy;
    SerieClotoide(0.0, &sx, &sy);
    EXPECT_EQ(sx, 0.0);
    // For a small angle the end of a clothoid lies about 2t R along and
    // 2t^2/3 R across (the next terms are t^3/5 and t^4/21).
    SerieClotoide(0.01, &sx, &sy);
    EXPECT_NEAR(sx, 0.02, 1e-6);
    EXPECT_NEAR(sy, 2.0 * 0.0001 / 3.0, 1e-8);
}

TEST(GeometriaTrazado, PuntoEnPoligono)
{
    const Punto3D cuadrado[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const Punto3D cerrado[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    struct {
        Punto3D p;
        int esperado;
    } casos[] = {{{0.5, 0.5, 0}, 1}, {{2, 2, 0}, 0}, {{0.9, 0.1, 0}, 1}, {{1.5, 0.5, 0}, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(EstaDentroPoligono(4, cuadrado, c.p), c.esperado) << c.p.x << " " << c.p.y;
        EXPECT_EQ(EstaDentroPoligono(5, cerrado, c.p), c.esperado) << c.p.x << " " << c.p.y;
    }
    // A comb of 200 teeth crosses the test line far more often than the
    // old fixed list held: the answer is still right and nothing overruns.
    std::vector<Punto3D> peine;
    for (int i = 0; i < 200; ++i) {
        peine.push_back({i * 1.0, 0, 0});
        peine.push_back({i * 1.0 + 0.5, 10, 0});
    }
    peine.push_back({200, -1, 0});
    peine.push_back({0, -1, 0});
    EXPECT_EQ(EstaDentroPoligono(static_cast<int>(peine.size()), peine.data(), Punto3D{100.1, -0.5, 0}), 1);
}

// Two straights: from the vertex V at chainage 100 one comes in with
// azimuth a1 and the other leaves with a2.
std::vector<Eje_t> DosRectas(double a1, double a2)
{
    const Punto3D v{500.0, 800.0, 0.0};
    const Punto3D inicio = Polar(v, 100.0, a1 + 200.0);
    const Punto3D fin = Polar(v, 100.0, a2);
    std::vector<Eje_t> tabla(3);
    tabla[0] = Eje_t{EJE_RECTA, 0.0, inicio.x, inicio.y, 0.0, a1, 0.0, 0.0, 100.0};
    tabla[1] = Eje_t{EJE_RECTA, 100.0, v.x, v.y, 0.0, a2, 0.0, 0.0, 100.0};
    tabla[2] = Eje_t{EJE_RECTA, 200.0, fin.x, fin.y, 0.0, a2, 0.0, 0.0, 0.0};
    return tabla;
}

TEST(CalcularPkDesplazamientoEje, JuntoAUnVerticeHaciaElNorte)
{
    const Punto3D v{500.0, 800.0, 0.0};
    struct {
        const char* caso;
        double a1, a2;
        Punto3D p;
        double pk, desplazamiento, azimut;
    } casos[] = {
        // On the straight heading north, 1 m to its right.
        {"beside the first straight", 0.0, 100.0, Polar(Polar(v, 20.0, 200.0), 1.0, 100.0), 80.0, 1.0, 0.0},
        {"beside the second straight", 0.0, 100.0, Polar(Polar(v, 30.0, 100.0), 2.0, 0.0), 130.0, -2.0, 100.0},
        // Outside the corner, north-west of it: the vertex, on the left.
        {"outside a right turn", 0.0, 100.0, Polar(v, 5.0, 350.0), 100.0, -5.0, 50.0},
        // Across north: 390 and 10 have the mean 0, not 200.
        {"across north, outside", 390.0, 10.0, Polar(v, 2.0, 300.0), 100.0, -2.0, 0.0},
        {"across north, left turn", 10.0, 390.0, Polar(v, 3.0, 100.0), 100.0, 3.0, 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<Eje_t> tabla = DosRectas(c.a1, c.a2);
        Eje_t r;
        double d;
        ASSERT_EQ(CalcularPkDesplazamientoEje(c.p, 3, tabla.data(), &r, &d), 1);
        EXPECT_NEAR(r.pk, c.pk, 1e-6);
        EXPECT_NEAR(d, c.desplazamiento, 1e-6);
        EXPECT_NEAR(std::remainder(r.azimut - c.azimut, 400.0), 0.0, 1e-6);
        if (r.pk == 100.0) {
            EXPECT_NEAR(r.x, v.x, 1e-9);
            EXPECT_NEAR(r.y, v.y, 1e-9);
        }
    }
    // Beyond the end of the table and off the first straight: no chainage.
    std::vector<Eje_t> tabla = DosRectas(0.0, 100.0);
    Eje_t r;
    double d;
    EXPECT_EQ(CalcularPkDesplazamientoEje(Polar(Polar(v, 150.0, 100.0), 10.0, 0.0), 3, tabla.data(), &r, &d), 0);
}

TEST(CalcularPuntoPkDesplazamientoEje, LongitudesComoEstan)
{
    std::vector<Eje_t> tabla = DosRectas(0.0, 100.0);
    tabla[0].longitud = 0.0;
    Punto3D p;
    double azimut, radio;
    ASSERT_EQ(CalcularPuntoPkDesplazamientoEje(3, tabla.data(), 150.0, 1.0, &p, &azimut, &radio), 1);
    EXPECT_NEAR(p.x, 550.0, 1e-9);
    EXPECT_NEAR(p.y, 799.0, 1e-9);
    EXPECT_EQ(tabla[0].longitud, 0.0);  // the caller's table is not filled in
}

} // namespace
