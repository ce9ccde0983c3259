// The resection's projection choice and its checks.
#include "instrument/ProyeccionInversa.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Mensajes.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"

namespace {

// Feeds AceptarProyeccionInversa the texts of a projection choice and checks its result code, its
// out parameters and the message box that explains a refusal. The choice is kept in three globals,
// which the constructor sets back before each test because a call can change them even when it
// refuses. The message catalogue is loaded there too, so that the expected texts can be read with
// LeeMensaje.
struct ProyeccionInversa : ::testing::Test {
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    ProyeccionInversa()
    {
        CargaMensajes(2);
        ProyeccionUTMInversa = 0;
        EscalaInversa = 1.0;
        HusoInversa = 30;
    }
};

TEST_F(ProyeccionInversa, LimitesDeEscalaYHuso)
{
    // The warning shown: (EST 8, n), or (EST 9, n) for a text that is no number.
    struct { int eleccion; const char* huso; const char* escala; int aceptada; int grupo, aviso; } casos[] = {
        {0, "30", "1.1", 1, 0, 0},        {0, "30", "0.9", 1, 0, 0},        {0, "30", "1.1000001", 0, 8, 35},
        {0, "30", "0.8999999", 0, 8, 35}, {0, "30", "abc", 0, 9, 20},       {0, "30", "1.0x", 0, 9, 20},
        {0, "30", "1,0", 0, 9, 20},       {1, "60", "1.0", 1, 0, 0},        {1, "1", "1.0", 1, 0, 0},
        {1, "61", "1.0", 0, 8, 36},       {1, "0", "1.0", 0, 8, 36},        {1, "30x", "1.0", 0, 9, 20},
        {1, "--", "1.0", 0, 9, 20},
    };
    for (auto c : casos) {
        SCOPED_TRACE(std::string(c.huso) + " " + c.escala);
        cajas.shown.clear();
        // The -1 values can't come from an accepted choice, so a refused call that still wrote its
        // projection would show in the last check.
        int utm = -1, huso = -1;
        double escala = -1;
        EXPECT_EQ(AceptarProyeccionInversa(c.eleccion, c.huso, c.escala, &utm, &escala, &huso), c.aceptada);
        if (c.aceptada) {
            EXPECT_TRUE(cajas.shown.empty());
            EXPECT_EQ(utm, c.eleccion);
        } else {
            // Exactly one box is expected, so a refusal that warned twice would fail as well.
            EXPECT_EQ(cajas.Texts(), std::vector<std::string>{LeeMensaje(2, c.grupo, c.aviso)});
            EXPECT_EQ(utm, -1);
        }
    }
}

TEST_F(ProyeccionInversa, LaEleccionSeGuardaAunqueElHusoSeRechace)
{
    int utm, huso;
    double escala;
    EXPECT_EQ(AceptarProyeccionInversa(0, "30", "0.9996", &utm, &escala, &huso), 1);
    EXPECT_EQ(EscalaInversa, 0.9996);
    // Zone 0 lies just under the accepted range of 1 to 60. The empty scale isn't what gets this
    // refused, since the same empty text passes with zone 31 below.
    EXPECT_EQ(AceptarProyeccionInversa(1, "0", "", &utm, &escala, &huso), 0);
    EXPECT_EQ(ProyeccionUTMInversa, 1);  // the next opening starts on UTM
    EXPECT_EQ(AceptarProyeccionInversa(1, "31", "", &utm, &escala, &huso), 1);
    EXPECT_EQ(huso, 31);
    EXPECT_EQ(escala, 0.9996);  // handed over unchanged; the resection ignores it with UTM
}

} // namespace
