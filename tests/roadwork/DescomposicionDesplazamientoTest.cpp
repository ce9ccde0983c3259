// The rod-to-target displacement split along and across a reference
// direction: quadrant limits, magnitudes, and the split seen from a point.
#include <gtest/gtest.h>

#include "roadwork/DescomposicionDesplazamiento.h"

namespace {

// The d quoted in the case names is objetivo - referencia + 200 in gons, brought into the range 0
// to 400. A target at 350 seen from reference 0 gives 550, so d = 150. In the expected values
// avance 2 means ahead and 3 behind, and lado 0 means left and 1 right.
struct CasoDescomposicion {
    const char* por;
    double referencia, objetivo, longitud;
    int avance;
    int lado;
    double distanciaAvance, distanciaLateral;
};

// Each limit belongs to the quadrant below it: 100 is still behind, 200 still left and 300 still
// ahead, while 0 counts as behind-left. On the diagonals both parts are 10 * cos 50 gon =
// 7.0710678.
TEST(DescomposicionDesplazamiento, QuadrantsAndTheirLimits)
{
    // Facing the reference azimuth; the target azimuth is seen from the rod.
    const CasoDescomposicion casos[] = {
        {"d = 100: straight to the left counts as behind-left", 0, 300, 10, 3, 0, 0, 10},
        {"d = 200: straight ahead", 0, 0, 10, 2, 0, 10, 0},
        {"d = 300: straight to the right counts as ahead-right", 0, 100, 10, 2, 1, 0, 10},
        {"d = 50: behind and to the left", 0, 250, 10, 3, 0, 7.0710678, 7.0710678},
        {"d = 150: ahead and to the left", 0, 350, 10, 2, 0, 7.0710678, 7.0710678},
        {"d = 250: ahead and to the right", 0, 50, 10, 2, 1, 7.0710678, 7.0710678},
        {"d = 350: behind and to the right", 0, 150, 10, 3, 1, 7.0710678, 7.0710678},
        {"d = 0: straight behind", 0, 200, 10, 3, 0, 10, 0},
        {"reference turned: east, target north is to the left", 100, 0, 5, 3, 0, 0, 5},
        {"reference west, target south-west ahead-left", 300, 250, 2, 2, 0, 1.4142136, 1.4142136},
    };
    for (const auto& c : casos) {
        int avance = -1, lado = -1;
        // No expected value is -1, so an output left unwritten fails.
        double a = -1, l = -1;
        DescomponerDesplazamiento(&avance, &a, &lado, &l, c.referencia, c.objetivo, c.longitud);
        EXPECT_EQ(avance, c.avance) << c.por;
        EXPECT_EQ(lado, c.lado) << c.por;
        EXPECT_NEAR(a, c.distanciaAvance, 1e-6) << c.por;
        EXPECT_NEAR(l, c.distanciaLateral, 1e-6) << c.por;
    }
}

TEST(DescomposicionDesplazamiento, SeenFromTheRodFacingAPoint)
{
    // The target lies 3 m east and 4 m north of the rod. The 5 m height difference must not enter
    // either part.
    const Punto3D jalon{100, 200, 0};
    const Punto3D objetivo{103, 204, 5};
    int avance, lado;
    double a, l;
    const Punto3D norte{100, 250, 0};
    DescomponerSegunPunto(&jalon, &objetivo, &norte, &avance, &a, &lado, &l);
    EXPECT_EQ(avance, GUIA_DELANTE);
    EXPECT_EQ(lado, GUIA_DERECHA);
    EXPECT_NEAR(a, 4.0, 1e-9);
    EXPECT_NEAR(l, 3.0, 1e-9);

    const Punto3D este{150, 200, 0};
    DescomponerSegunPunto(&jalon, &objetivo, &este, &avance, &a, &lado, &l);
    EXPECT_EQ(avance, GUIA_DELANTE) << "facing east the target lies 3 m ahead";
    EXPECT_EQ(lado, GUIA_IZQUIERDA) << "and 4 m to the left";
    EXPECT_NEAR(a, 3.0, 1e-9);
    EXPECT_NEAR(l, 4.0, 1e-9);
}

} // namespace
