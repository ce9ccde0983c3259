// Plane geometry: the tolerances and tie-breaks every caller relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "calc/DistanciaAPerpendicular.h"
#include "geometria/Geometria.h"

namespace {

// Checks the plane geometry at its limits: angles in gon clockwise from north, dead bands around
// zero, interpolation, and points and crossings on lines and segments. Several tests run a table
// whose text is printed with a failure. The tests in the second half call code that can show
// message boxes; they first set up the program's message catalogues and then a recorder, and check
// both the returned result and the boxes recorded. One of them changes the global project path and
// puts it back at the end.
struct CasoAngulo {
    const char* porque;
    double entrada;
    double esperado;
};

// Results above 399.99995 become 0, so a direction that misses north by rounding does not jump to
// almost a full turn. Elsewhere whole turns drop out: 1000.5 - 2 * 400 = 200.5.
TEST(NormalizarAngulo, BringsAnglesIntoTheCircle)
{
    const CasoAngulo casos[] = {
        {"just below 0 wraps to 399.99999, above the limit", -0.00001, 0.0},
        {"minus a full turn", -400.0, 0.0},
        {"two full turns", 800.0, 0.0},
        {"the limit itself stays", 399.99995, 399.99995},
        {"just above the limit", 399.99996, 0.0},
        {"several turns", 1000.5, 200.5},
        {"negative quarter", -100.0, 300.0},
        {"exactly 400", 400.0, 0.0},
        {"far from the circle", 4.0e7 + 123.25, 123.25},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(NormalizarAngulo(c.entrada), c.esperado, 1e-9) << c.porque;
}

TEST(NormalizarAngulo, PassesNotANumberAndEndsOnInfinity)
{
    EXPECT_TRUE(std::isnan(NormalizarAngulo(std::nan(""))));
    // Infinity less 400 is still infinity, so a reduction by repeated turns would never end on it.
    EXPECT_TRUE(std::isinf(NormalizarAngulo(std::numeric_limits<double>::infinity())));
}

struct CasoAzimut {
    const char* porque;
    Punto3D b;
    double esperado;
    // A tolerance of 0 demands exactly 0, as for points that count as coincident.
    double tolerancia;
};

TEST(CalcularAzimut, MeasuresClockwiseFromNorth)
{
    // The cases are offsets from this point: (110, 210) is 10 east and 10 north, hence 50 gon.
    const Punto3D a{100.0, 200.0, 0.0};
    const CasoAzimut casos[] = {
        {"east", {101.0, 200.0, 0.0}, 100.0, 1e-12},
        {"west", {99.0, 200.0, 0.0}, 300.0, 1e-12},
        {"south", {100.0, 199.0, 0.0}, 200.0, 1e-12},
        {"north", {100.0, 201.0, 0.0}, 0.0, 1e-12},
        {"same point", {100.0, 200.0, 0.0}, 0.0, 0.0},
        {"within the coincidence band", {100.00005, 200.00005, 0.0}, 0.0, 0.0},
        {"north-east diagonal", {110.0, 210.0, 0.0}, 50.0, 1e-12},
        {"south-west diagonal", {90.0, 190.0, 0.0}, 250.0, 1e-12},
        {"north-west diagonal", {90.0, 210.0, 0.0}, 350.0, 1e-12},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(CalcularAzimut(&a, &c.b), c.esperado, c.tolerancia) << c.porque;

    // 1 m south and 0.00005 m east: just under 200, not 200.
    const Punto3D casiSur{100.00005, 199.0, 0.0};
    const double az = CalcularAzimut(&a, &casiSur);
    EXPECT_LT(az, 200.0);
    // The offset of 0.00005 alone is within the coincidence band, but with 1 m to the south it
    // must still count: the azimuth is about 200 - 0.0032 = 199.9968.
    EXPECT_NEAR(az, 200.0 - 0.00005 / 1.0 * 200.0 / PI, 1e-9);
}

TEST(CalcularAzimutDistancia, GivesTheExpectedReadingFromAStation)
{
    const Punto3D estacion{0.0, 0.0, 0.0};
    const Punto3D punto{30.0, 40.0, 0.0};
    double az = 0.0, d = 0.0;
    // The scale divides the distance, 50 / 0.9996 = 50.020, and the last argument is added to the
    // azimuth: 40.967 - 0.5 = 40.467.
    CalcularAzimutDistancia(&az, &d, &estacion, &punto, 0.9996, -0.5);
    EXPECT_NEAR(az, std::atan2(30.0, 40.0) * 200.0 / PI - 0.5, 1e-12);
    EXPECT_NEAR(d, 50.0 / 0.9996, 1e-12);

    const Punto3D norte{0.0, 10.0, 0.0};
    CalcularAzimutDistancia(&az, &d, &estacion, &norte, 1.0, -0.5);
    EXPECT_NEAR(az, 399.5, 1e-12) << "a negative reading is normalised";
    CalcularAzimutDistancia(&az, &d, &estacion, &punto, 0.0, 0.0);
    EXPECT_NEAR(d, 50.0, 1e-12) << "a scale factor of 0 stands for none";
}

TEST(Signos, DeadBandsAndDivisor)
{
    // The band includes its limit: 0.0001 counts as zero and 0.00011 does not.
    EXPECT_EQ(CalcularSigno(0.0001), 0);
    EXPECT_EQ(CalcularSigno(0.00011), 1);
    EXPECT_EQ(CalcularSigno(-0.0001), 0);
    EXPECT_EQ(CalcularSigno(-0.00011), -1);
    EXPECT_EQ(CalcularSignoPositivo(-0.00005), 0);
    // Here an exact zero counts as positive; 0 is the answer for a slightly negative value, and -1
    // for one beyond the band.
    EXPECT_EQ(CalcularSignoPositivo(0.0), 1);
    EXPECT_EQ(CalcularSignoPositivo(-0.0002), -1);
    // A divisor inside the band is replaced by +0.0001 and loses its sign, so 1 / -0.00005 gives
    // 10000 and not -20000.
    EXPECT_DOUBLE_EQ(DividirConTolerancia(1.0, -0.00005), 10000.0);
    EXPECT_DOUBLE_EQ(DividirConTolerancia(1.0, -0.5), -2.0);
    // The cosine of PI / 2 comes out as a tiny number and not as zero; the same replacement keeps
    // the tangent at 10000.
    EXPECT_DOUBLE_EQ(CalcularTangente(PI / 2.0), std::sin(PI / 2.0) / 0.0001);
    EXPECT_NEAR(CalcularDistanciaPerpendicular(10.0, 150.0, 50.0), 10.0, 1e-12);
    // The directions are 100 gon apart either way round, and the distance stays positive when they
    // are exchanged.
    EXPECT_NEAR(CalcularDistanciaPerpendicular(10.0, 50.0, 150.0), 10.0, 1e-12);
}

TEST(Intervalos, InterpolationAndRanges)
{
    // With both ends of the interval at 5 there is no slope, so the result is the mean of 2 and 4,
    // even for a value as far away as 1000.
    EXPECT_DOUBLE_EQ(InterpolarLineal(5.0, 5.0, 2.0, 4.0, 1000.0), 3.0);
    EXPECT_DOUBLE_EQ(InterpolarLineal(0.0, 10.0, 2.0, 4.0, 15.0), 5.0);
    double mn = 0, mx = 0;
    OrdenarValores(3.0, -1.0, &mn, &mx);
    EXPECT_EQ(mn, -1.0);
    EXPECT_EQ(mx, 3.0);
    EXPECT_EQ(EstaEnIntervaloTolerancia(10.0, 9.9, 0.0, 0.1), 1);
    // 10.2 lies past 10 by more than the tolerance of 0.1. The limits may come with the larger one
    // first.
    EXPECT_EQ(EstaEnIntervaloTolerancia(10.0, 10.2, 0.0, 0.1), 0);
}

TEST(PuntosEnRecta, AtDistanceAndOffset)
{
    const Punto3D a{10.0, 20.0, 100.0};
    const Punto3D b{10.0, 30.0, 110.0};
    Punto3D p;
    // The height goes with the distance along the line: 4 of 10 gives 100 + 4 = 104.
    CalcularPuntoDistanciaDesplazamiento(&a, &b, 4.0, 2.0, &p);
    EXPECT_NEAR(p.x, 12.0, 1e-12) << "2 m east of the axis when heading north";
    EXPECT_NEAR(p.y, 24.0, 1e-12);
    EXPECT_NEAR(p.z, 104.0, 1e-12) << "the offset keeps the height of the line";

    CalcularPuntoDistanciaDesplazamiento(&a, &b, 4.0, -2.0, &p);
    EXPECT_NEAR(p.x, 8.0, 1e-12);

    CalcularPuntoADistancia(&a, &b, 15.0, &p);
    EXPECT_NEAR(p.y, 35.0, 1e-12);
    EXPECT_NEAR(p.z, 115.0, 1e-12) << "extrapolated beyond B";

    // Distance 0 is the known point itself, also when B lies on A in plan
    // (where the height of the line is otherwise the mean of both).
    const Punto3D sobreA{10.0, 20.0, 50.0};
    CalcularPuntoADistancia(&a, &sobreA, 0.0, &p);
    EXPECT_EQ(p.x, a.x);
    EXPECT_EQ(p.y, a.y);
    EXPECT_EQ(p.z, a.z);
    CalcularPuntoDistanciaDesplazamiento(&a, &sobreA, 0.0, 0.0, &p);
    EXPECT_EQ(p.z, a.z);

    // Coincident ends: azimuth 0, the point lies north of A.
    CalcularPuntoADistancia(&a, &sobreA, 3.0, &p);
    EXPECT_NEAR(p.x, 10.0, 1e-12);
    EXPECT_NEAR(p.y, 23.0, 1e-12);
    // The mean of 100 and 50, since a line without length has no slope to follow.
    EXPECT_NEAR(p.z, 75.0, 1e-12);
}

TEST(PuntosEnRecta, LineAndSegmentTests)
{
    const Punto3D a{10.0, 0.0, 0.0}, b{10.0005, 50.0, 0.0}, c{10.0009, 20.0, 0.0};
    EXPECT_EQ(EstaEnRecta(&a, &b, &c), 1) << "a vertical line within 0.001";

    const Punto3D o{0.0, 0.0, 0.0}, e{10.0, 5.0, 0.0};
    // At x = 4 the line has y = 2, so these points are 0.00009 and 0.0002 above it, on either side
    // of the tolerance. The third passes the end (10, 5) by 0.00009 in x.
    const Punto3D sobre{4.0, 2.00009, 0.0}, fuera{4.0, 2.0002, 0.0}, mas{10.00009, 5.000045, 0.0};
    EXPECT_EQ(EstaEnRecta(&o, &e, &sobre), 1);
    EXPECT_EQ(EstaEnRecta(&o, &e, &fuera), 0);
    EXPECT_EQ(EstaEnSegmento(&o, &e, &mas), 1) << "ends are included with the tolerance";
    const Punto3D masAlla{12.0, 6.0, 0.0};
    EXPECT_EQ(EstaEnSegmento(&o, &e, &masAlla), 0);
    // The point is sqrt(2^2 + 1^2), about 2.24, past the end, within 2.5. The next call asks the
    // same with the arguments in another order.
    EXPECT_EQ(EstaEnSegmentoTolerancia(&o, &e, &masAlla, 2.5), 1);
    EXPECT_EQ(EstaPuntoEnSegmentoTolerancia(&masAlla, 2.5, &o, &e), 1);
    const Punto3D horizontal{10.0, 0.0, 0.0}, cuarto{3.0, 0.25, 0.0};
    EXPECT_EQ(EstaEnRectaTolerancia(&o, &horizontal, &cuarto, 0.25), 0) << "strict comparison";
    EXPECT_EQ(EstaEnRectaTolerancia(&o, &horizontal, &cuarto, 0.2500001), 1);
}

TEST(IntersectarRectas, Table)
{
    struct Caso {
        const char* porque;
        Punto3D a1, a2, b1, b2;
        // A flag of 1 limits that line to its segment, with a small tolerance at the ends; 0 lets
        // it run on without end.
        int segA, segB;
        int resultado;
        // Compared only when a crossing is expected. Lines y = x and x + y = 5 meet at (2.5, 2.5),
        // which is outside segment B because its x runs from 4 to 5.
        double x, y;
    };
    const Caso casos[] = {
        {"plain crossing", {0, 0, 5}, {10, 10, 5}, {0, 10, 0}, {10, 0, 0}, 1, 1, 1, 5.0, 5.0},
        {"collinear segments sharing an end", {0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {9, 0, 0}, 1, 1, 1, 5.0, 0.0},
        {"parallel, no shared end", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, 0, 0, 0, 0, 0},
        {"crossing 0.0002 past the segment end", {0, 0, 0}, {10, 0, 0}, {9.0002, -1, 0}, {11.0002, 1, 0}, 1, 0, 0,
         0, 0},
        {"crossing 0.00005 past the segment end", {0, 0, 0}, {10, 0, 0}, {9.00005, -1, 0}, {11.00005, 1, 0}, 1, 0,
         1, 10.00005, 0.0},
        {"infinite lines meet beyond both segments", {0, 0, 0}, {1, 1, 0}, {5, 0, 0}, {4, 1, 0}, 0, 0, 1, 2.5, 2.5},
        {"beyond segment B with flag B", {0, 0, 0}, {1, 1, 0}, {5, 0, 0}, {4, 1, 0}, 0, 1, 0, 0, 0},
    };
    for (const auto& c : casos) {
        Punto3D p{-1, -1, -1};
        const int r = IntersectarRectas(&c.a1, &c.a2, &c.b1, &c.b2, c.segA, c.segB, &p);
        EXPECT_EQ(r, c.resultado) << c.porque;
        if (r && c.resultado) {
            EXPECT_NEAR(p.x, c.x, 1e-6) << c.porque;
            EXPECT_NEAR(p.y, c.y, 1e-6) << c.porque;
            // The crossing is a plan point: its height is written as 0 even where the lines lie at
            // height 5.
            EXPECT_EQ(p.z, 0.0) << c.porque;
        }
    }
}

} // namespace

#include "app/Mensajes.h"
#include "calc/Utilidades.h"
#include "data/Proyecto.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"

namespace {

TEST(CalcularDistanciaAPerpendicular, DistanceAlongALineToASquareLine)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    // From (0, 0) heading east to the line through (30, 5) square to east.
    const Punto3D p{0, 0, 0}, q{30, 5, 0};
    double d = -1;
    // The square line through (30, 5) is met at 30 along the heading; with the 10 taken off, 20
    // remain.
    ASSERT_EQ(CalcularDistanciaAPerpendicular(&p, 100.0, 1, &q, 100.0, 10.0, &d), 1);
    // The square line is exactly north-south, which the intersection takes
    // as a very steep line: a few micrometres off.
    EXPECT_NEAR(d, 20.0, 1e-5);
    ASSERT_EQ(CalcularDistanciaAPerpendicular(&p, 100.0, 0, &q, 300.0, 0.0, &d), 1);
    EXPECT_NEAR(d, 30.0, 1e-5);
    EXPECT_TRUE(cuadros.Texts().empty());

    d = -1;
    // With azimuth 0 the square line runs east-west, parallel to the heading of 100. There is no
    // crossing, so the output keeps its -1 and one message is shown.
    EXPECT_EQ(CalcularDistanciaAPerpendicular(&p, 100.0, 1, &q, 0.0, 0.0, &d), 0);
    EXPECT_EQ(d, -1);
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], LeeMensaje(2, 8, 95));
    EXPECT_EQ(cuadros.Texts()[0], "Las dos rectas son paralelas");
}

TEST(ComprobarProyectoAbierto, WarnsWithoutAProject)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    // The path is a global array, so a separate copy is kept here to restore it after the test has
    // overwritten it.
    const std::string antes = ProyectoActual;
    ProyectoActual[0] = '\0';
    EXPECT_EQ(ComprobarProyectoAbierto(), 0);
    ASSERT_EQ(cuadros.shown.size(), 1u);
    // The escape is the single Latin-1 byte for u with an acute accent. It ends before the n,
    // which is not a hexadecimal digit.
    EXPECT_EQ(cuadros.shown[0].text, "No hay ning\xFAn proyecto abierto");
    // The type also carries other flags, such as the buttons, so the icon bits are masked out
    // before comparing.
    EXPECT_EQ(cuadros.shown[0].type & MB_ICONMASK, MB_ICONWARNING);
    std::strcpy(ProyectoActual, "/tmp/obra/obra.prj");
    EXPECT_EQ(ComprobarProyectoAbierto(), 1);
    // The recorder still holds the one box from the first call: an open project adds none.
    EXPECT_EQ(cuadros.shown.size(), 1u);
    std::strcpy(ProyectoActual, antes.c_str());
}

TEST(ReservarMemoriaConAviso, ZeroFilledOrNullWithMessage)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    auto* bloque = static_cast<double*>(ReservarMemoriaConAviso(10, sizeof(double)));
    ASSERT_NE(bloque, nullptr);
    // The last element is read to show that the zero fill reaches the end of the block.
    EXPECT_EQ(bloque[9], 0.0);
    std::free(bloque);
    EXPECT_TRUE(cuadros.Texts().empty());
    // Half the largest size_t times 4 does not fit in a size_t, so no block can have that size and
    // the request must end in null with one message.
    EXPECT_EQ(ReservarMemoriaConAviso(static_cast<std::size_t>(-1) / 2, 4), nullptr);
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], LeeMensaje(2, 8, 94));
}

} // namespace
