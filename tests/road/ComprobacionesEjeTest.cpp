// Tangency check, arc splitting, prolongation and the straight across an
// alignment, against positions worked out by hand on the circle.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "app/Unidades.h"
#include "geometria/Punto3D.h"
#include "road/ComprobacionesEje.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds small alignment tables by hand, passes them to the road functions and compares the answer
// with azimuths, chainages and circle positions computed in the test. Before each test body the
// fixture starts recording message boxes, loads the message catalogues and sets the angle unit.
// Rows carry azimuths in gon, and a length left at zero makes the code under test work from the
// chainages.
Eje_t FilaEje(int tipo, double pk, double x, double y, double azimut, double radio = 0.0, double longitud = 0.0)
{
    Eje_t e;
    e.tipo = tipo;
    e.pk = pk;
    e.x = x;
    e.y = y;
    e.azimut = azimut;
    e.radio = radio;
    e.longitud = longitud;
    return e;
}

class ComprobacionesEje : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogos();
        UnidadAngulos = 1;
    }
    // Records from construction, before SetUp runs. Each test gets a new fixture, so the list
    // starts empty and holds only that test's boxes.
    prueba::MensajesError cuadros;
};

TEST_F(ComprobacionesEje, TangencyWithinATenThousandthOfAGon)
{
    // The first joint is off by 0.00005 gon and passes; the second, off by 0.0002, fails. The
    // third is also 0.00005 apart, but across the full turn, so a plain subtraction would give
    // 399.99995 and reject it.
    const struct {
        double recta, arco;
        int esperado;
    } casos[] = {{100.0, 100.00005, 1}, {100.0, 100.0002, 0}, {0.0, 399.99995, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arco);
        const Eje_t tabla[] = {FilaEje(EJE_RECTA, 0, 0, 0, c.recta), FilaEje(EJE_ARCO, 100, 100, 0, c.arco, 100)};
        EXPECT_EQ(ComprobarTangenciaEje(2, tabla, 0), c.esperado);
    }
    EXPECT_THAT(cuadros.Mostrados(), IsEmpty()) << "no box without the message flag";

    // The first joint matches, so the box must name the second one, at chainage 100.
    const Eje_t tabla[] = {FilaEje(EJE_RECTA, 0, 0, 0, 100), FilaEje(EJE_RECTA, 60, 60, 0, 100),
                           FilaEje(EJE_ARCO, 100, 100, 0, 100.0002, 100)};
    EXPECT_EQ(ComprobarTangenciaEje(3, tabla, 1), 0);
    EXPECT_THAT(cuadros.Mostrados(),
                ElementsAre("Error tangencial en el pk 100.000\nLa tangencia de entrada es 100.0000 y la de "
                            "salida es 100.0002"));
}

TEST_F(ComprobacionesEje, AnArcsExitAzimuthIsCheckedAndAPolygonVertexIsNot)
{
    // Right-hand arc of R 100 over 50 m: exit azimuth 100 + 0.5 rad in gon.
    const double salida = 100.0 + 0.5 * 200.0 / M_PI;
    // The arc has no length, so its 50 m come from chainages 0 and 50: 100 + 31.83 = 131.83 gon.
    // The 30 gon break at chainage 80 is between two straights and must pass.
    const Eje_t bien[] = {FilaEje(EJE_ARCO, 0, 0, 0, 100, 100), FilaEje(EJE_RECTA, 50, 0, 0, salida),
                          FilaEje(EJE_RECTA, 80, 0, 0, salida + 30.0), FilaEje(EJE_RECTA, 90, 0, 0, 0)};
    EXPECT_EQ(ComprobarTangenciaEje(4, bien, 1), 1) << "the two straights meet at a vertex";
    const Eje_t izquierda[] = {FilaEje(EJE_ARCO, 0, 0, 0, 100, -100), FilaEje(EJE_RECTA, 50, 0, 0, salida)};
    EXPECT_EQ(ComprobarTangenciaEje(2, izquierda, 0), 0) << "a left turn ends at 100 - 31.83";
}

// The arc turning right from (0, 0) heading east, centre (0, -100).
Punto3D EnCirculo(double s) { return {100.0 * std::sin(s / 100.0), -100.0 + 100.0 * std::cos(s / 100.0), 0.0}; }

TEST_F(ComprobacionesEje, ArcsOverANinetyNineGonHalfTurnAreHalved)
{
    // At radius 100, 330 m turns 3.3 rad (about 210 gon) and 600 m turns 6 rad (about 382 gon), so
    // each gains a row. 310 m turns 3.1 rad (about 197 gon) and keeps its two rows.
    const struct {
        double longitud;
        int filas;
    } casos[] = {{330.0, 3}, {600.0, 3}, {310.0, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.longitud);
        const Punto3D fin = EnCirculo(c.longitud);
        Vector<Eje_t> eje;
        eje.Anadir(FilaEje(EJE_ARCO, 0, 0, 0, 100, 100));  // no length: as read from a file
        eje.Anadir(FilaEje(EJE_RECTA, c.longitud, fin.x, fin.y, 100 + c.longitud / 100 * 200 / M_PI));
        // Stops here on a wrong count, because the checks below read the inserted row at index 1.
        ASSERT_EQ(ComprobarArcosEje(eje), c.filas);
        if (c.filas == 2) {
            EXPECT_DOUBLE_EQ(eje[0].longitud, 310.0) << "197 gon stays whole";
            continue;
        }
        const double mitad = c.longitud / 2;
        const Punto3D medio = EnCirculo(mitad);
        EXPECT_DOUBLE_EQ(eje[0].longitud, mitad);
        EXPECT_EQ(eje[1].tipo, EJE_ARCO);
        EXPECT_DOUBLE_EQ(eje[1].pk, mitad);
        EXPECT_DOUBLE_EQ(eje[1].longitud, mitad);
        EXPECT_NEAR(eje[1].x, medio.x, 1e-6);
        EXPECT_NEAR(eje[1].y, medio.y, 1e-6);
        EXPECT_NEAR(eje[1].azimut, std::fmod(100 + mitad / 100 * 200 / M_PI, 400.0), 1e-6);
        EXPECT_DOUBLE_EQ(eje[1].radio, 100.0);
        EXPECT_LT(mitad / 100.0, 3.1258846903218442);
    }
}

TEST_F(ComprobacionesEje, ProlongationBeyondBothEndsByTheEndChainage)
{
    Eje_t tabla[] = {FilaEje(EJE_RECTA, 0, 1000, 2000, 100), FilaEje(EJE_RECTA, 250, 1250, 2000, 100)};
    // Goes in as the row count of the table and comes back as that of the new one, which the
    // caller must free.
    int n = 2;
    Eje_t* largo = ProlongarEje(&n, tabla);
    ASSERT_NE(largo, nullptr);
    ASSERT_EQ(n, 4);
    // The end chainage, 250, is the distance added at both ends: 0 - 250 = -250 and 250 + 250 =
    // 500.
    EXPECT_DOUBLE_EQ(largo[0].pk, -250.0);
    EXPECT_NEAR(largo[0].x, 750.0, 1e-9);
    EXPECT_NEAR(largo[0].y, 2000.0, 1e-9);
    EXPECT_DOUBLE_EQ(largo[0].longitud, 250.0);
    EXPECT_DOUBLE_EQ(largo[1].pk, 0.0);
    EXPECT_DOUBLE_EQ(largo[2].longitud, 250.0) << "the former last row reaches the new end";
    EXPECT_DOUBLE_EQ(largo[3].pk, 500.0);
    EXPECT_NEAR(largo[3].x, 1500.0, 1e-9);
    EXPECT_DOUBLE_EQ(largo[3].longitud, 0.0);
    std::free(largo);

    // The first call left 4 here, while tabla still has two rows.
    n = 2;
    largo = ProlongarEjeFactor(&n, tabla, 3);
    ASSERT_NE(largo, nullptr);
    // Factor 3 adds 3 x 250 = 750 m at each end, giving -750 and 250 + 750 = 1000.
    EXPECT_DOUBLE_EQ(largo[0].pk, -750.0);
    EXPECT_DOUBLE_EQ(largo[3].pk, 1000.0);
    std::free(largo);
}

TEST_F(ComprobacionesEje, TransverseLineAcrossAStraight)
{
    Eje_t tabla[] = {FilaEje(EJE_RECTA, 0, 0, 0, 100), FilaEje(EJE_RECTA, 100, 100, 0, 100)};
    Eje_t transversal[2];
    // The offsets become the chainages of the new line: negative is left of the road, so it starts
    // at (40, 1000) and runs south, azimuth 200, for 2000 m.
    ASSERT_EQ(CrearEjeTransversalEnPk(transversal, 40, -1000, 1000, tabla, 2), 1);
    EXPECT_NEAR(transversal[0].x, 40.0, 1e-9);
    EXPECT_NEAR(transversal[0].y, 1000.0, 1e-9) << "left of an eastward road is north";
    EXPECT_NEAR(transversal[1].y, -1000.0, 1e-9);
    EXPECT_NEAR(transversal[0].azimut, 200.0, 1e-9);
    EXPECT_DOUBLE_EQ(transversal[0].pk, -1000.0);
    EXPECT_DOUBLE_EQ(transversal[1].pk, 1000.0);
    EXPECT_DOUBLE_EQ(transversal[0].longitud, 2000.0);
    EXPECT_DOUBLE_EQ(transversal[1].longitud, 0.0);
    EXPECT_THAT(cuadros.Mostrados(), IsEmpty());

    // Chainage 140 lies past the end of the table at 100, so the call answers 0 and shows one box.
    EXPECT_EQ(CrearEjeTransversalEnPk(transversal, 140, -10, 10, tabla, 2), 0);
    EXPECT_THAT(cuadros.Mostrados(), ElementsAre(LeeMensaje(0, 5, 1)));
}

} // namespace
