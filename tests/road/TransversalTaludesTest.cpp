// Slope lines from cross sections: the segment a level reaches from the
// outer end inwards (the outermost one prolonged), and the slope given by two
// codes, at a section and between two.
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "road/Transversal.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

// Checks how a Transversal turns a level, or a pair of point codes, into two points of a slope
// line. The example has the section at 100 in indices 0 to 4 and the one at 120 in 5 to 9, from
// left to right, and the expected indices rest on that order. The tests go from the index range of
// a side, through the segment a level meets, to lines between sections. In the results x is the
// offset and y the elevation; side 0 is the left, 1 the right.
perfilpk_t PuntoTransversalTaludes(double pk, double desplazamiento, double cota, const char* codigo = "")
{
    perfilpk_t p{pk, desplazamiento, cota, {}};
    std::strcpy(p.codigo, codigo);
    return p;
}

// A fill slope on the left, a cut on the right; the section at 120 is the
// one at 100 raised a metre.
Transversal SeccionesTransversalTaludes()
{
    Transversal t;
    for (double pk : {100.0, 120.0}) {
        const double z = pk == 100.0 ? 0.0 : 1.0;
        t.puntos.Anadir(PuntoTransversalTaludes(pk, -12, 98 + z, "PIE"));
        t.puntos.Anadir(PuntoTransversalTaludes(pk, -8, 100 + z, "BORDE"));
        t.puntos.Anadir(PuntoTransversalTaludes(pk, 0, 100.2 + z, "EJE"));
        t.puntos.Anadir(PuntoTransversalTaludes(pk, 8, 100 + z, "BORDE"));
        t.puntos.Anadir(PuntoTransversalTaludes(pk, 10, 101 + z, "CAB"));
    }
    return t;
}

class TransversalTaludes : public ::testing::Test {
protected:
    void SetUp() override { prueba::CargarCatalogos(); }
    char titulo[256] = "";
    char texto[256] = "";
};

TEST_F(TransversalTaludes, SideRangesRunFromTheOuterEndToTheAxis)
{
    Transversal t = SeccionesTransversalTaludes();
    int primero, ultimo;
    ASSERT_EQ(t.LimitesPuntosPk(&primero, &ultimo, 100, 0), 1);
    EXPECT_EQ(primero, 0);
    EXPECT_EQ(ultimo, 2);
    ASSERT_EQ(t.LimitesPuntosPk(&primero, &ultimo, 120, 1), 1);
    EXPECT_EQ(primero, 7);
    EXPECT_EQ(ultimo, 9);

    // No point here has offset 0, so the left range needs another inner end: index 1, at offset 3,
    // closes the segment that starts at -5.
    Transversal sinEje;
    sinEje.puntos.Anadir(PuntoTransversalTaludes(0, -5, 10));
    sinEje.puntos.Anadir(PuntoTransversalTaludes(0, 3, 10));
    sinEje.puntos.Anadir(PuntoTransversalTaludes(0, 6, 10));
    ASSERT_EQ(sinEje.LimitesPuntosPk(&primero, &ultimo, 0, 0), 1);
    EXPECT_EQ(ultimo, 1) << "one left point runs to the first right point";
    EXPECT_EQ(sinEje.LimitesPuntosPk(&primero, &ultimo, 50, 0), 0) << "no section";
}

TEST_F(TransversalTaludes, ALevelIsMetFromTheOuterEndInwards)
{
    Transversal t = SeccionesTransversalTaludes();
    // Level 99 lies between the foot at 98 and the edge at 100 and is met at offset -10; that
    // segment falls 0.5 per metre, so P2, 100 m out from the edge, is at -108 and 50. Level 100.1
    // is met at -4, off the outermost segment, and P2 stays on a real point. Level 100.5 is met at
    // 9, on a cut rising 0.5 per metre.
    const struct {
        double cota;
        int lado, interior, exterior, prolongado;
        Punto3D p1, p2;
    } casos[] = {
        // Below the slope's foot: on the prolonged outer segment, 100 m out.
        {99.0, 0, 1, 0, 1, {-8, 100, 0}, {-108, 50, 0}},
        // Above the edge: on the platform, the outer point itself as P2.
        {100.1, 0, 2, 1, 0, {0, 100.2, 0}, {-8, 100, 0}},
        {100.5, 1, 3, 4, 1, {8, 100, 0}, {108, 150, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cota);
        int interior = -1, exterior = -1, prolongado = -1;
        ASSERT_EQ(t.BuscarLimitesDesplazamiento(&interior, &exterior, &prolongado, 100, c.cota, c.lado, titulo,
                                                texto),
                  1);
        EXPECT_EQ(interior, c.interior);
        EXPECT_EQ(exterior, c.exterior);
        EXPECT_EQ(prolongado, c.prolongado);
        Punto3D p1, p2;
        ASSERT_EQ(t.PuntosLimiteDesplazamiento(&p1, &p2, 100, c.cota, c.lado, titulo, texto), 1);
        EXPECT_NEAR(p1.x, c.p1.x, 1e-9);
        EXPECT_NEAR(p1.y, c.p1.y, 1e-9);
        EXPECT_NEAR(p2.x, c.p2.x, 1e-9);
        EXPECT_NEAR(p2.y, c.p2.y, 1e-9);
    }
    Punto3D p1, p2;
    // The left side is highest at the axis, 100.2, and its outer segment runs downwards, so
    // prolonging it does not reach 101.5.
    EXPECT_EQ(t.PuntosLimiteDesplazamiento(&p1, &p2, 100, 101.5, 0, titulo, texto), 0) << "above the whole side";
    EXPECT_EQ(std::string(titulo), LeeMensaje(2, 9, 156));
    EXPECT_EQ(std::string(texto), LeeMensaje(2, 9, 254));
    EXPECT_EQ(t.PuntosLimiteDesplazamiento(&p1, &p2, 110, 99, 0, titulo, texto), 0) << "no section at 110";
    EXPECT_EQ(std::string(texto), LeeMensaje(2, 9, 254));
}

TEST_F(TransversalTaludes, AHorizontalSegmentIsNeverCrossedAndFarCrossingsAreFound)
{
    Transversal t;
    t.puntos.Anadir(PuntoTransversalTaludes(0, -10, 100));
    t.puntos.Anadir(PuntoTransversalTaludes(0, -5, 100));
    t.puntos.Anadir(PuntoTransversalTaludes(0, 0, 101));
    t.puntos.Anadir(PuntoTransversalTaludes(0, 120, 100));
    t.puntos.Anadir(PuntoTransversalTaludes(0, 150, 90));
    int interior, exterior, prolongado;
    // Both outer points are at 100, so a crossing there has no single offset. The next segment,
    // from 100 to 101, meets the level at its own outer end, -5.
    ASSERT_EQ(t.BuscarLimitesDesplazamiento(&interior, &exterior, &prolongado, 0, 100, 0, titulo, texto), 1);
    EXPECT_EQ(exterior, 1) << "the level outer segment is passed over";
    EXPECT_EQ(prolongado, 0);
    Punto3D p1, p2;
    // From 100 at 120 m to 90 at 150 m the fall is a third per metre. P2 lies 100 m beyond P1, at
    // 220 and about 66.667.
    ASSERT_EQ(t.PuntosLimiteDesplazamiento(&p1, &p2, 0, 95, 1, titulo, texto), 1) << "crossing at 135 m";
    EXPECT_NEAR(p1.x, 120, 1e-9);
    EXPECT_NEAR(p2.x, 220, 1e-9);
    EXPECT_NEAR(p2.y, 100 - 100.0 / 3.0, 1e-9);
}

TEST_F(TransversalTaludes, BetweenSectionsTheLineFollowsTheAxisAndTheVerticalAlignment)
{
    Transversal t = SeccionesTransversalTaludes();
    Punto3D p1, p2;
    ASSERT_EQ(t.CalcularPuntoCorte(&p1, &p2, 110, 100, 120, -99999999.0, 0, 0, 99.5, 0, titulo, texto), 1) << texto;
    EXPECT_NEAR(p1.x, -8, 1e-9);
    EXPECT_NEAR(p1.y, 100.5, 1e-9) << "the edge 20 cm below the axis at 100.7";
    EXPECT_NEAR(p2.x, -108, 1e-9);
    EXPECT_NEAR(p2.y, 50.5, 1e-9);
    // The alignment, 199.5 and 200.5 at the two sections, is 99.3 above both axis points. With 201
    // at 110 the axis goes to 101.7, the edge to 101.5 and the foot to 99.5, exactly the level
    // asked for.
    ASSERT_EQ(t.CalcularPuntoCorte(&p1, &p2, 110, 100, 120, 201, 199.5, 200.5, 99.5, 0, titulo, texto), 1);
    EXPECT_NEAR(p1.y, 101.5, 1e-9) << "the axis taken to the vertical alignment's 201 less its offset of 99.3";
}

TEST_F(TransversalTaludes, SlopeBetweenTwoCodes)
{
    Transversal t = SeccionesTransversalTaludes();
    Punto3D p1, p2;
    int a, b;
    double r;
    // Codes match whatever their case and are looked up on the side asked for, so borde gives
    // index 1 and not the right edge at 3. The slope is the rise per metre outwards: from 100 to
    // 98 over 4 m, -0.5.
    ASSERT_EQ(t.CalcularPuntoCorteCodigos(&p1, &p2, &a, &b, &r, "borde", "pie", 100, 0, titulo, texto), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_DOUBLE_EQ(r, -0.5);
    EXPECT_NEAR(p2.x, -108, 1e-9);
    EXPECT_NEAR(p2.y, 50, 1e-9);
    // The distance between the two points is zero here, so the slope cannot come from a division
    // and has to be set to 0.
    ASSERT_EQ(t.CalcularPuntoCorteCodigos(&p1, &p2, &a, &b, &r, "CAB", "CAB", 100, 1, titulo, texto), 1);
    EXPECT_DOUBLE_EQ(r, 0.0);
    EXPECT_NEAR(p2.y, p1.y, 1e-12) << "both codes on one point: level";

    ASSERT_EQ(t.CalcularPuntoCorteTalud(&p1, &p2, "BORDE", "PIE", 110, 100, 120, -99999999.0, 0, 0, 0, titulo, texto),
              1);
    EXPECT_NEAR(p1.x, -8, 1e-9);
    EXPECT_NEAR(p1.y, 100.5, 1e-9);
    EXPECT_NEAR(p2.y, 50.5, 1e-9);

    EXPECT_EQ(t.CalcularPuntoCorteCodigos(&p1, &p2, &a, &b, &r, "BORDE", "MURO", 100, 0, titulo, texto), 0);
    EXPECT_EQ(std::string(texto), "No existe el código MURO en la sección");
    EXPECT_EQ(std::string(titulo), std::string(texto));
    // The message with this code is longer than the buffer; 255 characters and the terminator fill
    // its 256.
    const std::string largo(400, 'X');
    EXPECT_EQ(t.CalcularPuntoCorteCodigos(&p1, &p2, &a, &b, &r, largo.c_str(), "PIE", 100, 0, titulo, texto), 0);
    EXPECT_EQ(std::strlen(texto), 255u) << "a long code is cut to the buffer";
}

} // namespace
