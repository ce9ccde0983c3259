// The delimited-text converter: points written with commas, tabs or blanks
// and read back, and the texts office programs and instruments write read
// into a points file; a text with a line that is no point, a name or code
// list the points file cannot keep whole, or fields that two separators
// split into other points leaves the target as it was, and the user is told
// which line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/CConversores.h"
#include "tests/NumerosEnFicheros.h"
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
        std::string puntos;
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
        {"blanks, a code with semicolons that split no other line",
         "P1 100.0 200.0 10.0 x;1;2\nP2 110.0 210.0 11.0 BORDE\n",
         "P1 100.000 200.000 10.000 x;1;2 \nP2 110.000 210.000 11.000 BORDE \n"},
        {"a name of 63 characters, whole", std::string(63, 'N') + ",1,2,3\n",
         std::string(63, 'N') + " 1.000 2.000 3.000  \n"},
        {"the same name twice stays twice", "P1,1,2,3\nP1,4,5,6\n", "P1 1.000 2.000 3.000  \nP1 4.000 5.000 6.000  \n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        const std::string puntos = Ruta("entrada.pun");
        ASSERT_EQ(Importar(c.texto, puntos), 1);
        EXPECT_EQ(Leer(puntos), c.puntos);
    }
}

// What the points file cannot take as it comes: the conversion says which
// line and why, and writes nothing.
TEST_F(SolkanTest, ATextThatIsNoPointsFileAsItStandsLeavesTheTargetAsItWas)
{
    const std::string n63(63, 'N');
    const std::string noPunto = "no es un punto (nombre, X, Y, cota y códigos separados por tabuladores, puntos y "
                                "comas, comas o blancos)";
    const struct {
        const char* por;
        std::string texto;
        std::string aviso;
    } casos[] = {
        {"a word for a coordinate past the first line", "P1,1,2,3\nP2,uno,2,3\n",
         "Línea 2: " + NoEsNumero("la X", "uno")},
        {"a line of two fields", "* toma\nP1,1,2,3\nP2,1\n", "Línea 3: " + noPunto},
        {"only a header", "Nombre,X,Y\n", "El texto no contiene ningún punto"},
        {"nothing", "", "El texto no contiene ningún punto"},
        {"two names of 64 characters that differ at the end",
         "P1,1,2,3\n" + n63 + "A,1,2,3\n" + n63 + "B,4,5,6\n",
         "Línea 2: el nombre del punto tiene 64 caracteres y el fichero de puntos admite 63"},
        {"a code list of 257 characters", "P1;1;2;3;" + std::string(257, 'C') + "\n",
         "Línea 1: la lista de códigos tiene 257 caracteres y el fichero de puntos admite 256"},
        {"a point whose line would be longer than a record", "P1 1 2 3 OK\nP2 1 2 3 " + std::string(240, 'C') + "\n",
         "Línea 2: el punto no cabe en una línea del fichero de puntos (254 caracteres) o tiene una coordenada "
         "fuera del rango que admite"},
        {"a coordinate beyond any a points file holds", "P1\t1\t3e9\t3\n", "Línea 1: " + NoEsNumero("la Y", "3e9")},
        {"two names that only a blank tells apart", "P 1\t1\t2\t3\nQ\t1\t2\t3\nP_1\t4\t5\t6\n",
         "Línea 3: el nombre del punto quedaría igual que el de la línea 1 (el fichero de puntos guarda los blancos "
         "y las comas de un nombre como '_')"},
        {"a code that semicolons would split as well as blanks", "P1 100.0 200.0 10.0 x;1;2\n",
         "Línea 1: se lee como otro punto con blancos que con puntos y comas entre los campos, y el texto no dice "
         "cuáles los separan"},
        {"a code that commas would split as well as blanks", "P1 100 200 10 1,2,3\n",
         "Línea 1: se lee como otro punto con blancos que con comas entre los campos, y el texto no dice cuáles "
         "los separan"},
    };
    const std::string puntos = Escribir("previos.pun", "ANTES 1.000 2.000 3.000 X \n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        EXPECT_EQ(Importar(c.texto, puntos), CONVERSION_RECHAZADA_AVISADA) << "told, so the program adds nothing";
        EXPECT_EQ(Leer(puntos), "ANTES 1.000 2.000 3.000 X \n");
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso + ". No se ha convertido nada."});
    }
    cuadros.shown.clear();
    CConversorSolkan solkan;
    EXPECT_EQ(solkan.ImportarPuntos(Ruta("no_existe.txt").c_str(), puntos.c_str()), 0);
    EXPECT_EQ(solkan.ExportaPuntosConComas(Ruta("no_existe.pun").c_str(), Ruta("salida.csv").c_str()), 0);
    EXPECT_FALSE(platform::FileExists(Ruta("salida.csv")));
    EXPECT_TRUE(cuadros.Texts().empty()) << "a file that cannot be read is the program's to tell";
}

// A coordinate is a number whole, as the program reads its own files, with
// whichever separator: what other programs' readers take for one (a
// hexadecimal, "nan", digits run together) refuses the line, named with the
// field, and nothing is written.
TEST_F(SolkanTest, ACoordinateThatIsNoNumberWholeRefusesTheText)
{
    const std::string antes = "ANTES 1.000 2.000 3.000 X \n";
    for (const char separador : {',', ';', '\t', ' '}) {
        for (const NumeroMalo& malo : NUMEROS_MALOS) {
            const std::string texto = malo.texto;
            // After tabs and semicolons a comma is the decimal point; blanks
            // hold no empty field.
            if ((texto == "1,5" && (separador == ';' || separador == '\t')) || (texto.empty() && separador == ' '))
                continue;
            const std::string campo = texto.find(',') != std::string::npos && separador == ',' ? "\"" + texto + "\"" : texto;
            const std::string s(1, separador);
            SCOPED_TRACE("separated by '" + s + "': " + malo.por);
            const std::string puntos = Escribir("previos.pun", antes);
            cuadros.shown.clear();
            EXPECT_EQ(Importar("P1" + s + "1" + s + "2" + s + "3\nP2" + s + campo + s + "2" + s + "3\n", puntos),
                      CONVERSION_RECHAZADA_AVISADA);
            EXPECT_EQ(Leer(puntos), antes);
            EXPECT_EQ(cuadros.Texts(),
                      std::vector<std::string>{"Línea 2: " + NoEsNumero("la X", texto) + ". No se ha convertido nada."});
        }
    }
}

// The fourth field is the elevation when it is a number, none when it is
// empty, and must be one when it is written as one (an exponent has digits on
// both sides); a word there starts the code list. The first line is a header
// when it holds no digit and nothing written as a number (a title, the
// columns' names, a spreadsheet's title row) or words where both coordinates
// go; a first line with a digit is a point, refused if it is none.
TEST_F(SolkanTest, AnElevationOrAFirstLineWrittenAsANumberMustBeOne)
{
    const std::string noPunto = "no es un punto (nombre, X, Y, cota y códigos separados por tabuladores, puntos y "
                                "comas, comas o blancos)";
    const struct {
        const char* por;
        std::string texto;
        std::string aviso;  // empty: read, into `puntos`
        std::string puntos;
    } casos[] = {
        {"a hexadecimal elevation", "P1,1,2,0x10,BORDE\n", "Línea 1: " + NoEsNumero("la cota", "0x10"), ""},
        {"an elevation past any double", "P1;1;2;1e999\n", "Línea 1: " + NoEsNumero("la cota", "1e999"), ""},
        {"an elevation with a decimal comma after blanks", "P1 1 2 1,5 BORDE\n",
         "Línea 1: " + NoEsNumero("la cota", "1,5"), ""},
        {"a code that starts with digits", "P1,1,2,12abc\n", "", "P1 1.000 2.000 0.000 12abc \n"},
        {"an elevation with a decimal comma after tabs", "P1\t1\t2\t1,5\n", "", "P1 1.000 2.000 1.500  \n"},
        {"a first line with a hexadecimal coordinate is no header", "P1,0x10,2,3\nP2,1,2,3\n",
         "Línea 1: " + NoEsNumero("la X", "0x10"), ""},
        {"a first line with a number and a word is no header", "P1,1,dos,3\nP2,1,2,3\n",
         "Línea 1: " + NoEsNumero("la Y", "dos"), ""},
        {"a first line with a word and an empty place", "P1,uno,\nP2,1,2,3\n", "Línea 1: " + NoEsNumero("la X", "uno"),
         ""},
        {"a first line with a coordinate gone wrong", "P1,12abc,\nP2,1,2,3\n",
         "Línea 1: " + NoEsNumero("la X", "12abc"), ""},
        {"a first line of two fields after semicolons", "P1;uno\nP2;1;2;3\n", "Línea 1: " + noPunto, ""},
        {"codes of an E and digits", "P1,1,2,E1\nP2,1,2,E-1\nP3,1,2,1E\n", "",
         "P1 1.000 2.000 0.000 E1 \nP2 1.000 2.000 0.000 E-1 \nP3 1.000 2.000 0.000 1E \n"},
        {"after blanks, a code of digits and an E", "P1 1 2 1E BORDE\n", "", "P1 1.000 2.000 0.000 1E BORDE \n"},
        {"an exponent followed by more", "P1,1,2,1e5-3\n", "Línea 1: " + NoEsNumero("la cota", "1e5-3"), ""},
        {"an exponent is a number", "P1,1,2,1e2\n", "", "P1 1.000 2.000 100.000  \n"},
        {"an empty elevation before the codes", "P1,1,2,,BORDE\n", "", "P1 1.000 2.000 0.000 BORDE \n"},
        {"after blanks, two tabs hold an empty elevation", "P1 1 2 3\nP2\t4\t5\t\t7\n", "",
         "P1 1.000 2.000 3.000  \nP2 4.000 5.000 0.000 7 \n"},
        {"a header of words", "Punto;Este;Norte;Cota\nP2;1;2;3\n", "", "P2 1.000 2.000 3.000  \n"},
        {"a spreadsheet's title row, its other cells empty", "Levantamiento,,,\nP2,1,2,3\n", "",
         "P2 1.000 2.000 3.000  \n"},
        {"a title of one word", "PUNTOS\nP2,1,2,3\n", "", "P2 1.000 2.000 3.000  \n"},
        {"a title of two words before blanks", "Levantamiento norte\nP2 1 2 3\n", "", "P2 1.000 2.000 3.000  \n"},
        {"two columns' names", "Nombre;X\nP2;1;2;3\n", "", "P2 1.000 2.000 3.000  \n"},
        {"a first line of a name and a number only", "P1,1\nP2,1,2,3\n", "Línea 1: " + noPunto, ""},
        {"a first line with empty coordinates and an elevation", "P1,,,3\nP2,1,2,3\n",
         "Línea 1: " + NoEsNumero("la X", ""), ""},
        {"a first line without a name", ",1,2,3\nP2,1,2,3\n", "Línea 1: " + noPunto, ""},
        {"decimal commas after blanks, no elevation", "P1 100,5 200,5\n", "Línea 1: " + NoEsNumero("la X", "100,5"),
         ""},
    };
    const std::string antes = "ANTES 1.000 2.000 3.000 X \n";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        const std::string puntos = Escribir("previos.pun", antes);
        cuadros.shown.clear();
        if (c.aviso.empty()) {
            EXPECT_EQ(Importar(c.texto, puntos), 1);
            EXPECT_EQ(Leer(puntos), c.puntos);
            EXPECT_TRUE(cuadros.Texts().empty());
        } else {
            EXPECT_EQ(Importar(c.texto, puntos), CONVERSION_RECHAZADA_AVISADA);
            EXPECT_EQ(Leer(puntos), antes);
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso + ". No se ha convertido nada."});
        }
    }
}

} // namespace
} // namespace ostrel::testing
