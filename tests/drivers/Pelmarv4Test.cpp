// ET_Pelmarv4 against the simulated GTS instrument: where it differs from ET_Pelmar.
#include "EntornoGts.h"

namespace ostrel::testing {
namespace {

class Pelmarv4 : public EntornoGts {
protected:
    void SetUp() override { Preparar("ET_Pelmarv4.dll"); }
};

TEST_F(Pelmarv4, AngleReadingStartsWithTheRequestAndTakesAnyVertical)
{
    Conectar();
    Apuntar(250.5, 0);
    double hz = 0, v = -1;
    EXPECT_EQ(DriverEstacionActual.LecturaAngular(&hz, &v), 1);
    EXPECT_DOUBLE_EQ(hz, 250.5);
    EXPECT_DOUBLE_EQ(v, 0);
    EXPECT_EQ(Cable(), T("C") + ACKf + T("Z10"));
}

TEST_F(Pelmarv4, AngleLineOfAllZerosIsNoReading)
{
    Conectar();
    Apuntar(0, 0);
    double hz = 0, v = 0;
    EXPECT_EQ(DriverEstacionActual.LecturaAngular(&hz, &v), 0);
}

TEST_F(Pelmarv4, DistanceModeIsTheInverseOfTheFineSwitchAndSentWithoutPurge)
{
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().sitio = {{"1", -12.0, 5.0, 1.0}};
        simulador.Modelo().ApuntarA(simulador.Modelo().sitio[0]);
    }
    Conectar();
    struct Caso {
        int alta;
        const char* orden;
    };
    for (Caso c : {Caso{1, "Z44"}, Caso{0, "Z41"}}) {
        DriverEstacionActual.AltaPrecision(c.alta);
        Reposo();
        double hz = 0, v = 0, d = 0;
        EXPECT_EQ(DriverEstacionActual.LecturaCompleta(&hz, &v, &d), 1) << c.orden;
        EXPECT_NEAR(d, 13.0, 0.0005);
        EXPECT_EQ(Cable(), T("C") + ACKf + T(c.orden) + T("C") + ACKf + T("Z10")) << c.orden;
    }
}

TEST_F(Pelmarv4, DistanceLineWithoutADistanceIsNoReading)
{
    Conectar();
    Apuntar(10, 95);
    double hz = 0, v = 0, d = -1;
    EXPECT_EQ(DriverEstacionActual.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_EQ(d, 0);
}

TEST_F(Pelmarv4, CircleValueKeepsSevenDigits)
{
    Conectar();
    struct Caso {
        double angulo;
        const char* orden;
    };
    for (Caso c : {Caso{5.5, "J+0055000g"}, Caso{50, "J+0500000g"}, Caso{150.25, "J+1502500g"}, Caso{-390, "J+0100000g"}}) {
        Reposo();
        EXPECT_EQ(DriverEstacionActual.OrientaAparato(c.angulo), 1);
        EXPECT_EQ(Cable(), T("J") + T(c.orden)) << c.angulo;
    }
}

} // namespace
} // namespace ostrel::testing
