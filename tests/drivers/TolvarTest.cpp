// ET_Tolvar through the program's binding, against a scripted Geodimeter 400
// on a pseudo-terminal.
#include <cmath>
#include <string>
#include <vector>

#include "InstrumentoPty.h"

namespace ostrel::testing {
namespace {

class Tolvar : public PruebaDriverPty {
protected:
    double hz = -1, v = -1, d = -1;
};

TEST_F(Tolvar, ReadingsCollectLabelsOverTheReplyLines)
{
    struct Caso {
        const char* nombre;
        std::string respuesta;
        int resultado;
        double hz, v, d;
    };
    const double reducida = std::sin(95 * 3.1415926 / 200) * 10;
    const std::vector<Caso> casos = {
        {"one label a line", "7=123.4567\r\n8=095.0000\r\n9=10.000\r\n>", 1, 123.4567, 95, reducida},
        {"all on one line", "7=123.4567 8=095.0000 9=10.000\r\n>", 1, 123.4567, 95, reducida},
        // Labels 17 and 27 are other values, never the horizontal angle.
        {"other labels alike", "27=1.0000 17=2.0000\r\n7=123.4567\r\n8=095.0000 9=10.000\r\n>", 1, 123.4567, 95,
         reducida},
        // A line counts with its line end: the status line "0" before the
        // labels is two or three characters, however the instrument ends it;
        // an empty line is long enough only with both CR and LF.
        {"status line, CR LF", "0\r\n7=123.4567\r\n8=095.0000\r\n9=10.000\r\n>", 1, 123.4567, 95, reducida},
        {"status line, LF", "0\n7=123.4567\n8=095.0000\n9=10.000\n>", 1, 123.4567, 95, reducida},
        {"status line, CR", "0\r7=123.4567\r8=095.0000\r9=10.000\r>", 1, 123.4567, 95, reducida},
        {"empty line, CR LF", "\r\n7=123.4567\r\n8=095.0000\r\n9=10.000\r\n>", 1, 123.4567, 95, reducida},
        {"empty line, LF", "\n7=123.4567\n8=095.0000\n9=10.000\n>", 0, 0, 0, 0},
        {"no distance label", "7=123.4567\r\n8=095.0000\r\n>", 0, 0, 0, 0},
        {"silent", "", 0, 0, 0, 0},
        {"line too long", std::string(100, '7') + "\r\n", 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        Conectar("ET_Tolvar");
        instrumento.Reiniciar();
        instrumento.Responder("RG\r", c.respuesta);
        hz = v = d = -1;
        EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), c.resultado) << c.nombre;
        if (c.resultado) {
            EXPECT_EQ(instrumento.Recibido(), "RG\r") << c.nombre;
            EXPECT_NEAR(hz, c.hz, 1e-9) << c.nombre;
            EXPECT_NEAR(v, c.v, 1e-9) << c.nombre;
            EXPECT_NEAR(d, c.d, 1e-9) << c.nombre;
            EXPECT_EQ(driver.LecturaAngular(&hz, &v), 1) << c.nombre;
        } else {
            // Ten tries, then no reading; the outputs are not touched.
            std::string diez;
            for (int i = 0; i < 10; ++i)
                diez += "RG\r";
            EXPECT_EQ(instrumento.Recibido(), diez) << c.nombre;
            EXPECT_EQ(d, -1) << c.nombre;
        }
        driver.Descargar();
    }
}

TEST_F(Tolvar, SecondTryCanSucceed)
{
    Conectar("ET_Tolvar");
    instrumento.Responder("RG\r", "\n");
    instrumento.Responder("RG\r", "7=1.0000\r\n8=100.0000\r\n9=2.000\r\n>");
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    EXPECT_EQ(instrumento.Recibido(), "RG\rRG\r");
    EXPECT_NEAR(d, 2, 1e-9);
}

TEST_F(Tolvar, CircleLabelAndNoStationData)
{
    Conectar("ET_Tolvar");
    instrumento.Responder("WG,21=399.5000\r", ">");
    EXPECT_EQ(driver.OrientaAparato(-0.5), 1);
    EXPECT_EQ(driver.OrientaAparato(5), 1);  // no prompt: goes on regardless
    EXPECT_EQ(instrumento.Recibido(), "WG,21=399.5000\r\nWG,21=005.0000\r\n");
    instrumento.Olvidar();
    EXPECT_EQ(driver.EnviaCoordsBase(1, 2, 3), 0);
    EXPECT_EQ(driver.EnviaAlturaAparato(1.5), 0);
    EXPECT_EQ(driver.AltaPrecision(1), 0);
    EXPECT_EQ(driver.ConexionBluetooth(1), 1);
    EXPECT_EQ(instrumento.Recibido(), "");
}

} // namespace
} // namespace ostrel::testing
