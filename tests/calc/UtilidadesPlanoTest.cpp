// Plane utilities: radian angles, arcs, boxes, areas and the circle through
// three points.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/UtilidadesPlano.h"

namespace {

// Checks the plane helpers against values that can be worked out by hand. Two angle conventions
// meet here: azimuths in gon, clockwise from north with 400 to the turn, and radians,
// counter-clockwise from the x axis. The arc helpers take an azimuth and compare it with limits in
// radians, so their cases depend on the conversion tested first. The circle tests use round
// coordinates to pin down each output, then map coordinates to check that precision holds when the
// numbers are large and the arc small.
constexpr double PI_ = 3.141592653589793;

TEST(UtilidadesPlano, AngulosEnRadianes)
{
    EXPECT_NEAR(NormalizarRadianes(-0.1), DOS_PI - 0.1, 1e-15);
    EXPECT_NEAR(NormalizarRadianes(7.0), 7.0 - DOS_PI, 1e-15);
    // A full turn is left as it is and not folded to 0, so the upper end belongs to the range.
    EXPECT_EQ(NormalizarRadianes(DOS_PI), DOS_PI);
    // A single turn is added, so -7 becomes about -0.717 and is still negative. Callers must pass
    // angles within one turn of the range.
    EXPECT_NEAR(NormalizarRadianes(-7.0), -7.0 + DOS_PI, 1e-15);  // one step only
    EXPECT_NEAR(ConvertirAzimutARadianes(0.0), PI_ / 2.0, 1e-15);
    EXPECT_NEAR(ConvertirAzimutARadianes(100.0), 0.0, 1e-15);
    // The conversion is pi/2 minus the azimuth: 200 gon gives -pi/2, which is normalised to 1.5
    // pi.
    EXPECT_NEAR(ConvertirAzimutARadianes(200.0), 1.5 * PI_, 1e-15);
    EXPECT_NEAR(RestarAngulosRadianes(0.1, 6.2), 0.1 + DOS_PI - 6.2, 1e-12);
    // The two azimuths lie on either side of north, and across the 400 to 0 jump they differ by
    // 0.0015, within the tolerance.
    EXPECT_EQ(CoincidenAngulos(399.999, 0.0005, 0.002), 1);
    EXPECT_EQ(CoincidenAngulos(10.0, 10.01, 0.002), 0);
    const Punto3D a{0, 0, 0}, b{1, 1, 0};
    EXPECT_NEAR(CalcularAzimutRadianes(&a, &b), PI_ / 4.0, 1e-15);
}

TEST(UtilidadesPlano, Arcos)
{
    // With equal limits the sense decides: -1 gives a whole turn and 1 gives nothing.
    EXPECT_DOUBLE_EQ(CalcularBarridoAngular(-1, 1, 1), DOS_PI);
    EXPECT_DOUBLE_EQ(CalcularBarridoAngular(1, 1, 1), 0.0);
    // From 5 round to 1 the difference is -4, and one turn added makes it about 2.283.
    EXPECT_DOUBLE_EQ(CalcularBarridoAngular(1, 5, 1), DOS_PI - 4.0);
    for (double az : {0.0, 77.0, 250.0, 399.0})
        EXPECT_EQ(EstaEnArcoAngular(az, 1.0, 1.0, -1), 1) << az;  // a full circle
    // Counter-clockwise from 0 to pi/2: azimuths 0 (pi/2) to 100 (0).
    EXPECT_EQ(EstaEnArcoAngular(50.0, 0.0, PI_ / 2.0, 1), 1);
    // Azimuth 150 is -pi/4, normalised to 7 pi/4, beyond the upper limit of pi/2.
    EXPECT_EQ(EstaEnArcoAngular(150.0, 0.0, PI_ / 2.0, 1), 0);
    // A range that wraps through 0.
    EXPECT_EQ(EstaEnArcoAngular(120.0, 1.5 * PI_, 0.5, 1), 1);
    // Azimuth 300 converts to pi, outside the range, while 120 converts to 1.9 pi, between 1.5 pi
    // and the full turn.
    EXPECT_EQ(EstaEnArcoAngular(300.0, 1.5 * PI_, 0.5, 1), 0);
    // On the arc: the direction from the point to the centre is tested.
    const Punto3D c{0, 0, 0}, p{10, 0, 0}, fuera{11, 0, 0};
    // Seen from p, the centre lies at pi. The limits around 0 in the next check, where p lies as
    // seen from the centre, are therefore refused. The last point is 11 from the centre, not 10,
    // and fails on distance.
    EXPECT_EQ(EstaEnArco(&c, &p, 10.0, PI_ - 0.1, PI_ + 0.1), 1);
    EXPECT_EQ(EstaEnArco(&c, &p, 10.0, -0.1 + DOS_PI, 0.1), 0);
    EXPECT_EQ(EstaEnArco(&c, &fuera, 10.0, PI_ - 0.1, PI_ + 0.1), 0);
}

TEST(UtilidadesPlano, PuntosYSegmentos)
{
    Punto3D p{1, 2, 3};
    const Punto3D q{10, 20, 30};
    SumarPunto(&p, &q);
    EXPECT_EQ(p.z, 33.0);
    RestarPunto(&p, &q);
    EXPECT_EQ(p.x, 1.0);
    Punto3D r;
    ProductoVectorial(&r, &p, &q);
    EXPECT_EQ(r.x, 0.0);  // parallel vectors
    const Punto3D i{1, 0, 0}, j{0, 1, 0}, k{0, 0, 1};
    EXPECT_EQ(CalcularDeterminante3(&i, &j, &k), 1.0);
    ProductoVectorial(&r, &i, &j);
    EXPECT_EQ(r.z, 1.0);

    Punto3D polar;
    const Punto3D origen{5, 5, 7};
    // A step of 0.00005 is below the tolerance and is dropped, so x is exactly 5 and not 5.00005.
    CalcularPuntoPolarRadianes(&origen, 0.0, &polar, 0.00005);
    EXPECT_EQ(polar.x, 5.0);
    EXPECT_EQ(polar.y, 5.0);
    DesplazarPuntoEnY(&origen, &polar, 2.0);
    EXPECT_EQ(polar.x, 5.0);  // cos(pi/2)*2 is below the tolerance
    EXPECT_DOUBLE_EQ(polar.y, 7.0);
    EXPECT_EQ(polar.z, 7.0);

    const Punto3D a{0, 0, 0}, b{10, 0, 0};
    const Punto3D en{4, 0, 0}, antes{-2, 0, 0}, despues{12, 0, 0};
    EXPECT_DOUBLE_EQ(CalcularRazonEnSegmento(&a, &b, &en), 0.4);
    // The ratio is signed and not clamped: 2 before the start of a segment of 10 is -0.2, and 2
    // past its end is 1.2.
    EXPECT_DOUBLE_EQ(CalcularRazonEnSegmento(&a, &b, &antes), -0.2);
    EXPECT_DOUBLE_EQ(CalcularRazonEnSegmento(&a, &b, &despues), 1.2);
    EXPECT_EQ(CalcularRazonEnSegmento(&a, &a, &en), 0.0);  // no length, no ratio
    // An end point does not count as interior.
    EXPECT_EQ(EstaEnInteriorSegmento(&a, &b, &a, 0.001), 0);
    EXPECT_EQ(EstaEnInteriorSegmento(&a, &b, &en, 0.001), 1);
    // The perpendicular of a horizontal segment is vertical, and 1e8 stands for its infinite
    // slope.
    EXPECT_EQ(CalcularPendientePerpendicular(&a, &b), 1e8);
    double m, qq;
    EXPECT_EQ(CalcularRectaComprobada(&a, &b, &m, &qq), 1);
}

TEST(UtilidadesPlano, CajasYAreas)
{
    const Punto3D cuadrado[4] = {{0, 0, 1}, {10, 0, 5}, {10, 10, -2}, {0, 10, 0}};
    const Punto3D horario[4] = {cuadrado[0], cuadrado[3], cuadrado[2], cuadrado[1]};
    EXPECT_DOUBLE_EQ(CalcularAreaPoligono(4, cuadrado), 100.0);
    // The same corners in the opposite turn give the same positive area, and their differing
    // heights play no part.
    EXPECT_DOUBLE_EQ(CalcularAreaPoligono(4, horario), 100.0);
    EXPECT_DOUBLE_EQ(CalcularAreaTriangulo(&cuadrado[0], &cuadrado[1], &cuadrado[2]), 50.0);
    Punto3D mn, mx;
    CalcularEnvolvente3D(4, cuadrado, &mn, &mx);
    EXPECT_EQ(mn.z, -2.0);
    EXPECT_EQ(mx.z, 5.0);
    CalcularEnvolventePlanta(&mn, &mx, cuadrado, 4);
    // The previous call left -2 here, so the 0 shows that the plan box overwrites z.
    EXPECT_EQ(mn.z, 0.0);
    EXPECT_EQ(mx.x, 10.0);
    // With no points the limits are not touched, so the caller keeps whatever they held before.
    Punto3D sinCambio{7, 7, 7};
    CalcularLimites3D(&sinCambio, &mx, cuadrado, 0);
    EXPECT_EQ(sinCambio.x, 7.0);
    Punto3D centro;
    CalcularCentroide(cuadrado, 4, &centro);
    EXPECT_EQ(centro.x, 5.0);
    EXPECT_EQ(centro.y, 5.0);
    // The side is at x = 10: a point 0.00009 outside still counts as in, and one 0.0002 outside
    // does not. The greater corner is passed first.
    const Punto3D borde{10.00009, 5, 0}, fuera{10.0002, 5, 0};
    EXPECT_EQ(EstaEnRectangulo(&cuadrado[2], &borde, &cuadrado[0]), 1);
    EXPECT_EQ(EstaEnRectangulo(&cuadrado[2], &fuera, &cuadrado[0]), 0);
    double valores[3] = {3.0, -1.0, 2.0};
    std::qsort(valores, 3, sizeof(double), CompararPorX);
    EXPECT_EQ(valores[0], -1.0);
}

TEST(UtilidadesPlano, CirculoPorTresPuntos)
{
    struct Caso {
        const char* porque;
        Punto3D p1, p2, p3;
        int resultado;
        Punto3D centro;
        // The azimuths, in gon, run from the centre to P1 and to P2; P3 gets none. In the first
        // case P1 lies west of the centre, at 300, and P2 east, at 100.
        double radio, az1, az2;
    } casos[] = {
        {"a circle centred on P1-P2", {0, 0, 0}, {20, 0, 0}, {10, 10, 0}, 1, {10, 0, 0}, 10, 300, 100},
        {"same points in another order", {10, 10, 0}, {0, 0, 0}, {20, 0, 0}, 1, {10, 0, 0}, 10, 0, 300},
        // P1 and P3 share y: the centre's y comes from the P1-P2 equation.
        {"P1 and P3 at the same y", {0, 0, 0}, {10, 10, 0}, {20, 0, 0}, 1, {10, 0, 0}, 10, 300, 0},
        {"collinear points", {0, 0, 0}, {5, 5, 0}, {10, 10, 0}, 0, {}, 0, 0, 0},
    };
    for (const auto& c : casos) {
        Punto3D centro;
        double radio = 0, az1 = 0, az2 = 0;
        ASSERT_EQ(CalcularCirculoTresPuntos(&centro, &radio, &az1, &az2, &c.p1, &c.p2, &c.p3),
                  c.resultado)
            << c.porque;
        // Without a circle the outputs mean nothing, so the zeros in the collinear row are only
        // fillers.
        if (!c.resultado)
            continue;
        EXPECT_NEAR(centro.x, c.centro.x, 1e-9) << c.porque;
        EXPECT_NEAR(centro.y, c.centro.y, 1e-9) << c.porque;
        EXPECT_NEAR(radio, c.radio, 1e-9) << c.porque;
        EXPECT_NEAR(az1, c.az1, 1e-9) << c.porque;
        EXPECT_NEAR(az2, c.az2, 1e-9) << c.porque;
    }
}

// Short arcs at map coordinates: each point is the centre plus the radius
// along an azimuth, so the centre and the radius are known independently.
TEST(UtilidadesPlano, CirculoPorTresPuntosEnCoordenadasDeMapa)
{
    struct Caso {
        const char* porque;
        double radio;
        double az[3];  // gon
    } casos[] = {
        {"20 cm kerb corner", 0.2, {0, 60, 130}},
        {"half metre, half circle", 0.5, {50, 150, 250}},
        {"one metre, points out of order", 1.0, {300, 20, 170}},
        {"one metre, quarter arc", 1.0, {10, 60, 110}},
    };
    // Near 4500000 neighbouring doubles are about 1e-9 apart, but near its square they are about
    // 0.004 apart. A circle worked out from squares of the raw coordinates could not meet the 1e-6
    // asked for below.
    const Punto3D c0{500000.0, 4500000.0, 0.0};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Punto3D p[3];
        // Azimuths run clockwise from north, so the sine goes with x and the cosine with y: radius
        // 0.5 at 50 gon moves both by about 0.354.
        for (int i = 0; i < 3; ++i)
            p[i] = {c0.x + c.radio * std::sin(c.az[i] * M_PI / 200.0), c0.y + c.radio * std::cos(c.az[i] * M_PI / 200.0),
                    0.0};
        Punto3D centro;
        double radio = 0, az1 = 0, az2 = 0;
        ASSERT_EQ(CalcularCirculoTresPuntos(&centro, &radio, &az1, &az2, &p[0], &p[1], &p[2]), 1);
        EXPECT_NEAR(centro.x, c0.x, 1e-6) << "within a micrometre";
        EXPECT_NEAR(centro.y, c0.y, 1e-6);
        EXPECT_NEAR(radio, c.radio, 1e-6);
    }
}

} // namespace
