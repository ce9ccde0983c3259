// The cross-section file turned into a longitudinal profile, and stake-out
// results turned into points.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/ConversionesDatos.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/NumerosEnFicheros.h"

namespace {

TEST(ConversionesDatos, PerfilDelEjeDeLasSecciones)
{
    const std::string secciones =
        "   0.000  -5.000  100.000 BORDE\n"
        "   0.000   0.000  100.500 EJE,Punto Singular\n"    // on the axis: written with its code
        "   0.000   5.000  100.000 BORDE\n"
        "  20.000  -4.000  101.000 BORDE\n"
        "  20.000   6.000  102.000 BORDE,TALUD\n"           // crosses the axis: interpolated
        "  20.000  -1.000  103.000 X\n"                     // positive to negative: nothing
        "  40.000   1.000  104.000 X\n"                     // negative to positive on another chainage: nothing
        "*  60.000   0.000  105.250 EJE,punto singular\r\n" // a leading '*' is skipped; case is ignored
        "texto sin numeros\n"
        "  80.000   0.000  106.000\n"                       // no code
        "  90.000   0.000  107.000 EJE,otra cosa";          // last line without a line end
    std::string perfil;
    int lineaMala = -1;
    ASSERT_TRUE(PerfilLongitudinalDeSecciones(secciones, perfil, lineaMala));
    EXPECT_EQ(lineaMala, 0);
    EXPECT_EQ(perfil, "   0.000  100.500 Punto Singular\n"
                      "  20.000  101.400\n"
                      "  60.000  105.250 Punto Singular\n"
                      "  80.000  106.000 \n"
                      "  90.000  107.000 EJE\n");
}

// Chainage, offset and elevation are whole fields, read as every data file
// is read: a field other programs' readers would take for a number, or split
// into two, refuses the file at its line, and the profile is not written.
TEST(ConversionesDatos, UnaLineaSinSusTresNumerosNoSeConvierte)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const std::string entrada = carpeta + "mala.tra";
    const std::string salida = carpeta + "mala.lon";
    for (const ostrel::testing::NumeroMalo& malo : ostrel::testing::NUMEROS_MALOS) {
        for (int campo = 0; campo < 3; ++campo) {
            SCOPED_TRACE(std::string(malo.por) + ", field " + std::to_string(campo + 1));
            std::string numeros[3] = {"  20.000", "   0.000", "  101.000"};
            numeros[campo] = malo.texto;
            ASSERT_TRUE(ostrel::platform::ReplaceFileContents(
                entrada, "   0.000   0.000  100.000 EJE\n" + numeros[0] + " " + numeros[1] + " " + numeros[2] +
                             " EJE\n  40.000   0.000  102.000 EJE\n"));
            ASSERT_TRUE(ostrel::platform::ReplaceFileContents(salida, "antes\n"));
            int lineaMala = 0;
            EXPECT_EQ(ConvertirTransversalALongitudinalFichero(entrada.c_str(), salida.c_str(), &lineaMala), -2);
            EXPECT_EQ(lineaMala, 2);
            std::string datos;
            ASSERT_TRUE(ostrel::platform::ReadFileContents(salida, datos));
            EXPECT_EQ(datos, "antes\n") << "nothing written";
        }
    }
}

TEST(ConversionesDatos, FicheroIlegibleYSalidaQueNoSePuedeEscribir)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const std::string entrada = carpeta + "obra.tra";
    const std::string salida = carpeta + "obra.lon";
    ASSERT_TRUE(ostrel::platform::ReplaceFileContents(salida, "antes\n"));
    EXPECT_EQ(ConvertirTransversalALongitudinalFichero(entrada.c_str(), salida.c_str()), 0);
    std::string datos;
    ASSERT_TRUE(ostrel::platform::ReadFileContents(salida, datos));
    EXPECT_EQ(datos, "antes\n") << "nothing written when the input cannot be read";

    ASSERT_TRUE(ostrel::platform::ReplaceFileContents(entrada, "10 0 50 EJE\n"));
    EXPECT_EQ(ConvertirTransversalALongitudinalFichero(entrada.c_str(), (carpeta + "no/existe.lon").c_str()), -1);
    EXPECT_EQ(ConvertirTransversalALongitudinalFichero(entrada.c_str(), salida.c_str()), 1);
    ASSERT_TRUE(ostrel::platform::ReadFileContents(salida, datos));
    EXPECT_EQ(datos, "  10.000   50.000 EJE\n");
}

TEST(ConversionesDatos, ResultadosComoPuntosNumerados)
{
    Vector<PuntoRes_t> resultados;
    PuntoRes_t r{};
    r.xMedido = 100.25;
    r.yMedido = 200.5;
    r.zMedido = 10.125;
    std::strcpy(r.descripcion, "TALUD");
    std::strcpy(r.notas, "PUNTO 27");
    resultados.Anadir(r);
    std::strcpy(r.descripcion, "");
    std::strcpy(r.notas, "BASE B1");
    r.xMedido = 1;
    resultados.Anadir(r);
    Vector<Pun_t> puntos;
    PuntosDeResultados(resultados, puntos);
    ASSERT_EQ(puntos.NumElementos(), 2);
    EXPECT_STREQ(puntos[0].nombre, "1");
    EXPECT_DOUBLE_EQ(puntos[0].x, 100.25);
    EXPECT_DOUBLE_EQ(puntos[0].y, 200.5);
    EXPECT_DOUBLE_EQ(puntos[0].z, 10.125);
    EXPECT_STREQ(puntos[0].codigo, "TALUD(PUNTO 27)");
    EXPECT_STREQ(puntos[0].marca, "");
    EXPECT_STREQ(puntos[1].nombre, "2");
    EXPECT_STREQ(puntos[1].codigo, "(BASE B1)");
}

} // namespace
