// The delimited-text converter: points written with commas, tabs or blanks
// and read back, and the texts office programs and instruments write read
// into a points file; a text with a line that is no point leaves the
// target as it was.
#include <gtest/gtest.h>

#include <string>

#include "exchange/CConversores.h"
#include "tests/plugins/EntornoConversores.h"

namespace ostrel::testing {
namespace {

class SolkanTest : public EntornoConversores {
protected:
    int Importar(const std::string& texto, const std::string& puntos)
    {
        CConversorSolkan solkan;
        return solkan.ImportarPuntos(Escribir("entrada.txt", texto).c_str(), puntos.c_str());
    }
};

const char* const PUNTOS = "* replanteo\n"
                           "P1 10.000 20.000 3.000 BORDE,EJE\tM1\n"
                           "P2 1.500 2.500 0.000 \n";

TEST_F(SolkanTest, PointsGoOutWithTheirSeparatorAndComeBackTheSame)
{
    struct Caso {
        const char* por;
        int (CConversorSolkan::*exportar)(const char*, const char*);
        const char* texto;
    };
    const Caso casos[] = {
        {"commas: a code list with commas is quoted", &CConversorSolkan::ExportaPuntosConComas,
         "P1,10.000,20.000,3.000,\"BORDE,EJE\"\nP2,1.500,2.500,0.000,\n"},
        {"tabs", &CConversorSolkan::ExportaPuntosConTabulador,
         "P1\t10.000\t20.000\t3.000\tBORDE,EJE\nP2\t1.500\t2.500\t0.000\t\n"},
        {"blanks: the code list last, left out when empty", &CConversorSolkan::ExportaPuntosConEspacios,
         "P1 10.000 20.000 3.000 BORDE,EJE\nP2 1.500 2.500 0.000\n"},
    };
    const std::string puntos = Escribir("replanteo.pun", PUNTOS);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        const std::string texto = Ruta("salida.txt");
        {
            CConversorSolkan solkan;
            ASSERT_EQ((solkan.*c.exportar)(puntos.c_str(), texto.c_str()), 1);
        }
        EXPECT_EQ(Leer(texto), c.texto);
        const std::string vuelta = Ruta("vuelta.pun");
        ASSERT_EQ(Importar(c.texto, vuelta), 1);
        EXPECT_EQ(Leer(vuelta), "P1 10.000 20.000 3.000 BORDE,EJE \nP2 1.500 2.500 0.000  \n") << "all but the mark";
    }
}

// Codes and names with quotes, commas, semicolons and blanks come back as
// they went out, whichever separator carried them.
TEST_F(SolkanTest, QuotesAndSeparatorsInsideFieldsComeBackAsTheyWent)
{
    const std::string original = "Q1 1.000 2.000 3.000 \"Q\" x \n"
                                 "Q2 1.000 2.000 3.000 BORDE,EJE \n"
                                 "Q3 1.000 2.000 3.000 dijo \"si\", luego \n"
                                 "Q4 1.000 2.000 3.000 a;b c \n"
                                 "Q5 1.000 2.000 3.000 una \" sola \n"
                                 "Q\"6 1.000 2.000 3.000 \"\" \n";
    const std::string puntos = Escribir("comillas.pun", original);
    int (CConversorSolkan::*exportaciones[])(const char*, const char*) = {
        &CConversorSolkan::ExportaPuntosConComas, &CConversorSolkan::ExportaPuntosConTabulador,
        &CConversorSolkan::ExportaPuntosConEspacios};
    const char* nombres[] = {"commas", "tabs", "blanks"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nombres[i]);
        const std::string texto = Ruta("comillas.txt");
        {
            CConversorSolkan solkan;
            ASSERT_EQ((solkan.*exportaciones[i])(puntos.c_str(), texto.c_str()), 1);
        }
        const std::string vuelta = Ruta("comillas_vuelta.pun");
        CConversorSolkan solkan;
        ASSERT_EQ(solkan.ImportarPuntos(texto.c_str(), vuelta.c_str()), 1) << Leer(texto);
        EXPECT_EQ(Leer(vuelta), original) << Leer(texto);
    }
}

TEST_F(SolkanTest, TextsOfOtherProgramsComeInAsPoints)
{
    struct Caso {
        const char* por;
        std::string texto;
        const char* puntos;
    };
    const Caso casos[] = {
        {"commas after a header", "Nombre,X,Y,Z,Codigo\nP1,10.5,20.25,3,BORDE\n", "P1 10.500 20.250 3.000 BORDE \n"},
        {"semicolons and decimal commas", "P1;10,5;20,25;3,125;EJE\n", "P1 10.500 20.250 3.125 EJE \n"},
        {"tabs, two codes", "P1\t1\t2\t3\tA\tB\n", "P1 1.000 2.000 3.000 A,B \n"},
        {"blanks: the rest of the line is the code list", "P1   1 2 3 COD UNO\n", "P1 1.000 2.000 3.000 COD UNO \n"},
        {"no elevation", "P1,1,2,BORDE\n", "P1 1.000 2.000 0.000 BORDE \n"},
        {"a quoted name with a blank and a quoted code list", "\"P 1\",1,2,3,\"A,B\"\n",
         "P_1 1.000 2.000 3.000 A,B \n"},
        {"comments, empty lines and line ends of the device", "* exportado\r\n\r\n# otra nota\r\nP1,1,2,3\r\n",
         "P1 1.000 2.000 3.000  \n"},
        {"UTF-8 after a byte-order mark", "\xEF\xBB\xBFPZA-\xC3\x91,1,2,3,\xC3\x81RBOL\n",
         "PZA-\xD1 1.000 2.000 3.000 \xC1RBOL \n"},
        {"Windows-1252 stays as it is", "PZA-\xD1,1,2,3\n", "PZA-\xD1 1.000 2.000 3.000  \n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        const std::string puntos = Ruta("entrada.pun");
        ASSERT_EQ(Importar(c.texto, puntos), 1);
        EXPECT_EQ(Leer(puntos), c.puntos);
    }
}

TEST_F(SolkanTest, ATextWithALineThatIsNoPointLeavesTheTargetAsItWas)
{
    const struct {
        const char* por;
        const char* texto;
    } casos[] = {
        {"a word for a coordinate past the first line", "P1,1,2,3\nP2,uno,2,3\n"},
        {"a line of two fields", "P1,1,2,3\nP2,1\n"},
        {"only a header", "Nombre,X,Y\n"},
        {"nothing", ""},
    };
    const std::string puntos = Escribir("previos.pun", "ANTES 1.000 2.000 3.000 X \n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        EXPECT_EQ(Importar(c.texto, puntos), 0);
        EXPECT_EQ(Leer(puntos), "ANTES 1.000 2.000 3.000 X \n");
    }
    CConversorSolkan solkan;
    EXPECT_EQ(solkan.ImportarPuntos(Ruta("no_existe.txt").c_str(), puntos.c_str()), 0);
    EXPECT_EQ(solkan.ExportaPuntosConComas(Ruta("no_existe.pun").c_str(), Ruta("salida.csv").c_str()), 0);
    EXPECT_FALSE(platform::FileExists(Ruta("salida.csv")));
}

} // namespace
} // namespace ostrel::testing
