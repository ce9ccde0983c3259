// Local adjustment files: the ".trf" reader and writer, loading by name from
// the project folder, the point transformations and the folder collection.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "calc/AjusteLocal.h"
#include "calc/AjustesLocales.h"
#include "data/Proyecto.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace {

// Checks how local adjustments are written to and read from text files, applied to points by name
// and managed as a collection over a folder. A file holds the name, the type, the forward block,
// four further values, the inverse block and, for the types that keep them, a pair count with
// three lines per pair; the expected line numbers all follow from that layout. SetUp loads the
// message texts, makes a folder named after the running test and puts it in the global
// CarpetaProyecto, where the calls by name look. Message boxes are answered from a queue that has
// to be filled before the call that shows one.
class AjusteLocalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The messages must be loaded before any test runs: several compare a box's text with
        // FormatearMensaje or with the wording itself.
        std::strcpy(CarpetaMensajes, (ostrel::testing::SourceFolder() + "/resources/msg/").c_str());
        for (int c = 0; c < 4; ++c)
            CargaMensajes(c);
        // The closing slash matters, since paths are made by plain concatenation of this folder
        // and a file name.
        carpeta = std::string(ostrel::testing::PrivateFolder()) + "ajustes_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        ostrel::platform::CreateFolder(carpeta);
        std::strcpy(CarpetaProyecto, carpeta.c_str());
    }
    // The project folder is a global, so it is emptied to keep the next test from finding this
    // one's files.
    void TearDown() override { CarpetaProyecto[0] = '\0'; }

    void Escribir(const std::string& nombre, const std::string& contenido)
    {
        // Binary mode keeps line ends exactly as given, which the tests on carriage returns and
        // missing line ends rely on. The temporary stream closes at the end of the statement, so
        // the file is complete when a reader opens it.
        std::ofstream(carpeta + nombre, std::ios::binary) << contenido;
    }
    std::string Leer(const std::string& nombre)
    {
        // Binary again, so that comparisons with the written text are byte for byte; a file that
        // does not open gives an empty string.
        std::ifstream f(carpeta + nombre, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    std::string carpeta;
};

AjusteLocal AjusteDePrueba(const char* nombre, const char* tipo)
{
    AjusteLocal a;
    std::strcpy(a.nombre, nombre);
    std::strcpy(a.tipo, tipo);
    // Every slot gets a different value, so a shifted or swapped one shows. All seven are filled
    // even for types that use fewer, and the many decimals test the precision of the written
    // values.
    for (int i = 0; i < 7; i++) {
        a.valores[i] = 0.1234567890123456 * (i + 1);
        a.valoresInv[i] = -1.5 * (i + 1);
    }
    for (int i = 0; i < 4; i++)
        a.valoresAdicionales[i] = 10.0 * i + 0.125;
    return a;
}

TEST_F(AjusteLocalTest, GuardarYLeerDeVuelta)
{
    AjusteLocal a = AjusteDePrueba("Obra Norte", "Helmert");
    for (int i = 0; i < 3; i++) {
        parPunto_t p;
        std::snprintf(p.nombre1, sizeof p.nombre1, "G%d", i);
        std::snprintf(p.nombre2, sizeof p.nombre2, "L%d", i);
        p.punto1 = {1000.0 + i, 2000.0, 30.0};
        // Four decimals on purpose: the third pair's 12.1234 is written as 12.123, while the
        // blocks' values keep full precision.
        p.punto2 = {10.1234 + i, 20.0, 3.0};
        p.primerNumero = i;
        p.segundoNumero = 7;
        a.pares.Anadir(p);
    }
    const std::string ruta = carpeta + "Obra Norte.trf";
    ASSERT_EQ(a.GuardarFichero(ruta.c_str()), 1);

    AjusteLocal b;
    ASSERT_EQ(b.LeerFichero(ruta.c_str()), 1);
    EXPECT_STREQ(b.nombre, "Obra Norte");
    EXPECT_STREQ(b.tipo, "Helmert");
    for (int i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(b.valores[i], a.valores[i]);
        EXPECT_DOUBLE_EQ(b.valoresInv[i], a.valoresInv[i]);
    }
    // The source held about 0.74 in this slot; the zero shows that the sixth value was not written
    // for this type.
    EXPECT_EQ(b.valores[5], 0.0) << "a Helmert block holds five values";
    EXPECT_NEAR(b.valoresAdicionales[3], 30.125, 1e-9);
    ASSERT_EQ(b.pares.NumElementos(), 3);
    EXPECT_STREQ(b.pares[2].nombre2, "L2");
    EXPECT_NEAR(b.pares[2].punto2.x, 12.123, 1e-9) << "pair coordinates to three decimals";
    EXPECT_EQ(b.pares[2].primerNumero, 2);
    EXPECT_EQ(b.pares[2].segundoNumero, 7);
    // The test sets no marca on its pairs; they are expected to come back from the file with 1.
    EXPECT_EQ(b.pares[2].marca, 1);
    EXPECT_STREQ(b.ruta, ruta.c_str());

    AjusteLocal sinPares;
    // The flag has to be cleared before reading: the same file still reads, but its pairs are left
    // aside.
    sinPares.leerPares = 0;
    ASSERT_EQ(sinPares.LeerFichero(ruta.c_str()), 1);
    EXPECT_EQ(sinPares.pares.NumElementos(), 0);

    // A single-point adjustment carries no pair section to read.
    std::strcpy(a.tipo, "PuntoUnico");
    ASSERT_EQ(a.GuardarFichero(ruta.c_str()), 1);
    AjusteLocal unico;
    ASSERT_EQ(unico.LeerFichero(ruta.c_str()), 1);
    EXPECT_EQ(unico.pares.NumElementos(), 0);
}

TEST_F(AjusteLocalTest, FicherosIncompletosOAjenos)
{
    const std::string adicionales = "1\n2\n3\n4\n";
    const struct {
        const char* por;
        // The respuesta and pares below are LeerFichero's answer and the number of pairs kept. A
        // block that breaks off refuses the file, while a pair count larger than the pairs present
        // does not: with 999999 announced and one pair there, one is kept.
        std::string contenido;
        int respuesta;
        int pares;
    } casos[] = {
        {"type in lower case", "a\nhelmert\n1\n2\n3\n4\n5\n" + adicionales + "1\n2\n3\n4\n5\n", 1, 0},
        {"ends after the forward block", "a\nHelmert\n1\n2\n3\n4\n5\n", 0, 0},
        {"last inverse value missing", "a\nHelmert\n1\n2\n3\n4\n5\n" + adicionales + "1\n2\n3\n4\n", 0, 0},
        {"last value without a line end", "a\nHelmert\n1\n2\n3\n4\n5\n" + adicionales + "1\n2\n3\n4\n5", 1, 0},
        {"a pair whose last line has no line end is left out",
         "a\nHelmert\n1\n2\n3\n4\n5\n" + adicionales + "1\n2\n3\n4\n5\n2\nG1\t1\t2\t3\nL1\t4\t5\t6\n0\t1\nG2\t1\t2\t3\nL2\t4\t5\t6\n0\t1",
         1, 1},
        {"a count beyond the pairs there are",
         "a\nHelmert\n1\n2\n3\n4\n5\n" + adicionales + "1\n2\n3\n4\n5\n999999\nG1\t\t1\t2\t3\nL1\t4\t5\t6\n0\t1\n", 1, 1},
        {"name only", "a\n", 0, 0},
        {"a single-point file with a pair section reads no pairs",
         "a\nPuntoUnico\n1\n2\n3\n4\n5\n6\n7\n" + adicionales + "1\n2\n3\n4\n5\n6\n7\n1\nG1\t1\t2\t3\nL1\t4\t5\t6\n0\t1\n",
         1, 0},
        {"a blank count line ends the file", "a\nHelmert\n1\n2\n3\n4\n5\n" + adicionales + "1\n2\n3\n4\n5\n\n", 1, 0},
        {"blank lines after the last pair", "a\nHelmert\n1\n2\n3\n4\n5\n" + adicionales +
         "1\n2\n3\n4\n5\n1\nG1\t1\t2\t3\nL1\t4\t5\t6\n0\t1\n\n \n", 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        Escribir("caso.trf", c.contenido);
        AjusteLocal a;
        EXPECT_EQ(a.LeerFichero((carpeta + "caso.trf").c_str()), c.respuesta);
        EXPECT_EQ(a.pares.NumElementos(), c.pares);
        if (c.respuesta) {
            // Asks for the number of values by the type as it was read, so the file with its type
            // in lower case has to give 5 as well.
            EXPECT_EQ(NumValoresTipoAjuste(a.tipo), std::string(a.tipo) == "PuntoUnico" ? 7 : 5);
        }
        if (c.pares) {
            EXPECT_EQ(a.pares[0].punto1.x, 1.0) << "runs of tabs count as one";
        }
    }

    // The second block of the second seven-parameter type is its inverse.
    Escribir("p.trf", "p\nSieteParametrosPinnacle\n1\n2\n3\n4\n5\n6\n7\n" + adicionales + "8\n9\n10\n11\n12\n13\n14\n");
    AjusteLocal p;
    ASSERT_EQ(p.LeerFichero((carpeta + "p.trf").c_str()), 1);
    EXPECT_EQ(p.valoresInv[0], 8.0);
    EXPECT_EQ(p.valoresInv[6], 14.0);
}

// A Helmert file whose line `linea` (from 1) holds `texto` instead of what
// the writer put there; lines 1 and 2 are the name and the type, 3 to 7 the
// forward block, 8 to 11 the further values, 12 to 16 the inverse block,
// then the pair count and three lines per pair.
std::string HelmertConLinea(int linea, const std::string& texto)
{
    std::vector<std::string> lineas = {"obra", "Helmert", "1", "2", "3", "4", "5", "0", "0", "0", "0", "6", "7", "8",
                                       "9", "10", "1", "G1\t100.5\t200\t30", "L1\t1\t2\t3", "4\t5"};
    // Lines count from 1 and the vector from 0; at() throws on a number outside the 20 lines
    // instead of writing past them.
    lineas.at(linea - 1) = texto;
    std::string contenido;
    for (const std::string& l : lineas)
        contenido += l + "\n";
    return contenido;
}

TEST_F(AjusteLocalTest, CadaValorSeLeeEnteroONombraSuLinea)
{
    const struct {
        const char* por;
        int linea;
        std::string texto;
        bool lee;
        double leido;  // the value of line 5 when the file reads
    } casos[] = {
        {"a type that is no keyword", 2, "Otro", false, 0},
        {"a type left blank", 2, "", false, 0},
        {"a unit glued to the number", 5, "0.001abc", false, 0},
        {"not a number", 5, "nan", false, 0},
        {"infinite", 5, "inf", false, 0},
        {"letters", 5, "abc", false, 0},
        {"a blank line", 5, "", false, 0},
        {"only blanks", 5, "  ", false, 0},
        {"a decimal comma", 5, "1,5", false, 0},
        {"digits then letters", 5, "12abc", false, 0},
        {"a unit after a blank", 5, "2.0 m", false, 0},
        {"beyond any double", 5, "1e999", false, 0},
        {"past a data file's range", 5, "1000000000.5", false, 0},
        {"two numbers", 5, "1 2", false, 0},
        {"a further value", 9, "1,5", false, 0},
        {"the last inverse value", 16, "10abc", false, 0},
        {"good", 5, "-2.5", true, -2.5},
        {"blanks around", 5, " 4.25\t", true, 4.25},
        {"an exponent", 5, "1e3", true, 1000.0},
        {"at a data file's range", 5, "1000000000", true, 1.0e9},
        {"at its negative", 5, "-1000000000", true, -1.0e9},
    };
    ostrel::testing::MessageBoxQueue cuadros;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.por) + ": \"" + c.texto + "\"");
        const std::string contenido = HelmertConLinea(c.linea, c.texto);
        Escribir("obra.trf", contenido);
        const bool valido = c.lee;

        AjusteLocal a;
        // Starts at -1 so that the 0 expected after a good read must have been written by
        // LeerFichero.
        int lineaNoValida = -1;
        EXPECT_EQ(a.LeerFichero((carpeta + "obra.trf").c_str(), &lineaNoValida), valido ? 1 : 0);
        EXPECT_EQ(lineaNoValida, valido ? 0 : c.linea);
        if (valido) {
            EXPECT_EQ(a.valores[2], c.leido);
            EXPECT_EQ(a.pares.NumElementos(), 1);
        }

        // Loaded by name, the damaged line is named and nothing is copied.
        if (!valido)
            cuadros.Answer(IDOK);
        // The same file is then loaded by name from the project folder. An answer is queued just
        // for the damaged ones, because a good file must show no box.
        ParametrosAjuste_t p;
        std::strcpy(p.nombre, "obra");
        EXPECT_EQ(CargarAjusteLocal(p), valido ? 1 : 0);
        if (valido) {
            EXPECT_EQ(p.valores[2], c.leido);
        } else {
            // The type is still empty, so a refused file has left the caller's parameters alone.
            EXPECT_STREQ(p.tipo, "");
            ASSERT_FALSE(cuadros.Shown().empty());
            // The message carries the damaged line's number and the full path, so that the user
            // can find the value to mend.
            EXPECT_EQ(cuadros.Shown().back().text, FormatearMensaje(2, 8, 111, c.linea, carpeta + "obra.trf"));
            EXPECT_EQ(cuadros.Shown().back().Kind(), "error");
        }
        EXPECT_EQ(Leer("obra.trf"), contenido) << "the file is only read";
    }
    // No answer may be left over: each damaged file has shown its box.
    EXPECT_EQ(cuadros.Pending(), 0u);
}

TEST_F(AjusteLocalTest, LosParesSeLeenEnterosONombranSuLinea)
{
    const struct {
        const char* por;
        int linea;
        std::string texto;
    } casos[] = {
        {"a count with letters", 17, "1abc"},
        {"a negative count", 17, "-1"},
        {"a decimal count", 17, "1.0"},
        {"a coordinate with a decimal comma", 18, "G1\t100,5\t200\t30"},
        {"a coordinate that is not a number", 19, "L1\t1\tnan\t3"},
        {"a unit after a coordinate", 18, "G1\t100.5\t200\t30 m"},
        {"a coordinate missing", 19, "L1\t1\t2"},
        {"a field too many", 18, "G1\t100.5\t200\t30\t7"},
        {"a name too long for its field", 18, std::string(256, 'G') + "\t1\t2\t3"},
        {"a number with letters", 20, "4\t5x"},
        {"a decimal number", 20, "4.5\t5"},
        {"one number only", 20, "4"},
        {"a number past 32 bits", 20, "4\t99999999999"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        Escribir("pares.trf", HelmertConLinea(c.linea, c.texto));
        AjusteLocal a;
        int lineaNoValida = 0;
        EXPECT_EQ(a.LeerFichero((carpeta + "pares.trf").c_str(), &lineaNoValida), 0);
        EXPECT_EQ(lineaNoValida, c.linea);

        // Loaded to transform, the pairs are not read.
        AjusteLocal sinPares;
        sinPares.leerPares = 0;
        EXPECT_EQ(sinPares.LeerFichero((carpeta + "pares.trf").c_str()), 1);
    }

    // Good pair lines: blanks around the numbers, runs of tabs.
    const struct {
        const char* por;
        int linea;
        std::string texto;
        int pares;
    } buenos[] = {
        {"a name with a blank", 18, "G 1\t100.5\t200\t30", 1},
        {"blanks around a coordinate", 19, "L1\t 1 \t2\t3", 1},
        {"runs of tabs", 20, "4\t\t5", 1},
    };
    for (const auto& c : buenos) {
        SCOPED_TRACE(c.por);
        Escribir("pares.trf", HelmertConLinea(c.linea, c.texto));
        AjusteLocal a;
        EXPECT_EQ(a.LeerFichero((carpeta + "pares.trf").c_str()), 1);
        EXPECT_EQ(a.pares.NumElementos(), c.pares);
    }
}

// Past the last item the writer writes nothing: a line there that holds
// anything is named and refuses the file. Loaded to transform, the file is
// read up to its inverse block only, as its pairs are.
TEST_F(AjusteLocalTest, UnaLineaQueElEscritorNoEscribeNombraSuLinea)
{
    const std::string bloques = "a\nHelmert\n1\n2\n3\n4\n5\n0\n0\n0\n0\n6\n7\n8\n9\n10\n";
    const std::string par = "G1\t1\t2\t3\nL1\t4\t5\t6\n0\t1\n";
    const struct {
        const char* por;
        std::string contenido;
        int linea;
    } casos[] = {
        {"a line after the last pair", bloques + "1\n" + par + "otra cosa\n", 21},
        {"a pair more than the count", bloques + "1\n" + par + par, 21},
        {"a line after a blank count line", bloques + "\n" + par, 18},
        {"a line after the blocks of a type without pairs",
         "a\nDesplazamiento\n1\n2\n3\n4\n5\n6\n0\n0\n0\n0\n1\n2\n3\n4\n5\n6\n\n7\n", 20},
        {"a damaged pair line of a type that keeps no pairs",
         "a\nPuntoUnico\n1\n2\n3\n4\n5\n6\n7\n0\n0\n0\n0\n1\n2\n3\n4\n5\n6\n7\n1\nG1\t1,5\t2\t3\n", 22},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        Escribir("extra.trf", c.contenido);
        AjusteLocal a;
        int lineaNoValida = 0;
        EXPECT_EQ(a.LeerFichero((carpeta + "extra.trf").c_str(), &lineaNoValida), 0);
        EXPECT_EQ(lineaNoValida, c.linea);
        AjusteLocal sinPares;
        sinPares.leerPares = 0;
        EXPECT_EQ(sinPares.LeerFichero((carpeta + "extra.trf").c_str()), 1);
        EXPECT_EQ(Leer("extra.trf"), c.contenido);
    }

    // The writer writes no file of a type that is no keyword: it would not read.
    AjusteLocal sinTipo = AjusteDePrueba("sin tipo", "Otro");
    EXPECT_EQ(sinTipo.GuardarFichero((carpeta + "sin tipo.trf").c_str()), 0);
    // The refusal must come before anything is created, so not even an empty file may remain.
    EXPECT_FALSE(ostrel::platform::FileExists(carpeta + "sin tipo.trf"));
}

TEST_F(AjusteLocalTest, LineasConRetornoDeCarro)
{
    std::string contenido = HelmertConLinea(5, "3");
    std::string conRetorno;
    for (char ch : contenido)
        conRetorno += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    Escribir("crlf.trf", conRetorno);
    AjusteLocal a;
    ASSERT_EQ(a.LeerFichero((carpeta + "crlf.trf").c_str()), 1);
    EXPECT_STREQ(a.nombre, "obra") << "no carriage return in the name";
    EXPECT_STREQ(a.tipo, "Helmert");
    EXPECT_EQ(a.valoresInv[4], 10.0);
    ASSERT_EQ(a.pares.NumElementos(), 1);
    // The last number of a line sits right before the carriage return, which must not make it
    // count as a number with letters.
    EXPECT_EQ(a.pares[0].segundoNumero, 5);

    // A name that does not fit its field is no name the writer wrote.
    Escribir("largo.trf", HelmertConLinea(1, std::string(256, 'n')));
    int lineaNoValida = 0;
    EXPECT_EQ(a.LeerFichero((carpeta + "largo.trf").c_str(), &lineaNoValida), 0);
    EXPECT_EQ(lineaNoValida, 1);
    Escribir("largo.trf", HelmertConLinea(1, std::string(255, 'n')));
    AjusteLocal b;
    EXPECT_EQ(b.LeerFichero((carpeta + "largo.trf").c_str()), 1);
}

TEST_F(AjusteLocalTest, EscrituraFallidaDejaElFicheroAnterior)
{
    Escribir("viejo.trf", "contenido anterior\n");
    // The hook answers false for the step called "rename" and lets the others through, so the new
    // content gets as far as replacing the old file and fails there. The old file must still be
    // whole.
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string&) {
        return std::string(paso) != "rename";
    });
    const AjusteLocal a = AjusteDePrueba("viejo", "Helmert");
    EXPECT_EQ(a.GuardarFichero((carpeta + "viejo.trf").c_str()), 0);
    // The hook stays set until it is taken away. The checks in between are EXPECTs, which do not
    // leave the test, so this line is reached even when one fails.
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(Leer("viejo.trf"), "contenido anterior\n");
    // With no fault set, a folder that does not exist must fail by itself and give 0.
    EXPECT_EQ(a.GuardarFichero((carpeta + "no_hay/viejo.trf").c_str()), 0);
}

TEST_F(AjusteLocalTest, TiposPorIndiceYCopiaAParametros)
{
    AjusteLocal a;
    EXPECT_STREQ(a.tipo, "Desplazamiento");
    a.FijarTipoPorIndice(2);
    EXPECT_STREQ(a.tipo, "SieteParametros");
    // An index outside the table empties the type, whereas NombreTipo and IndiceTipo below leave
    // their output as it was when nothing matches.
    a.FijarTipoPorIndice(9);
    EXPECT_STREQ(a.tipo, "");
    char nombre[64] = "sin cambio";
    AjusteLocal::NombreTipo(nombre, 3);
    EXPECT_STREQ(nombre, "Helmert 2D");
    AjusteLocal::NombreTipo(nombre, 6);
    EXPECT_STREQ(nombre, "Helmert 2D");
    // An unlikely starting value, so that the 5 must come from the search. The text is matched
    // whatever its case and has its accented letter as the single byte 0xE1.
    int indice = -7;
    AjusteLocal::IndiceTipo(indice, "siete par\xe1metros pinnacle");
    EXPECT_EQ(indice, 5);
    AjusteLocal::IndiceTipo(indice, "otro");
    EXPECT_EQ(indice, 5);

    AjusteLocal b = AjusteDePrueba("b", "Helmert3D");
    ParametrosAjuste_t p;
    // The name is left out of the copy in both directions: the target keeps "queda" here, and the
    // adjustment filled from it ends with an empty name.
    std::strcpy(p.nombre, "queda");
    b.CopiarAParametros(p);
    EXPECT_STREQ(p.nombre, "queda");
    EXPECT_STREQ(p.tipo, "Helmert3D");
    // The parameters hold the further values one place lower: b's 10.125 at index 1 arrives at
    // index 0 and its 30.125 at index 3 arrives at 2. The first value travels apart from these,
    // since the copy back restores all four.
    EXPECT_EQ(p.valoresAdicionales[0], b.valoresAdicionales[1]);
    EXPECT_EQ(p.valoresAdicionales[2], b.valoresAdicionales[3]);
    AjusteLocal c;
    c.CopiarDeParametros(p);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(c.valoresAdicionales[i], b.valoresAdicionales[i]);
    EXPECT_STREQ(c.nombre, "");
}

TEST_F(AjusteLocalTest, TransformarConAjustesGuardados)
{
    AjusteLocal unico;
    std::strcpy(unico.nombre, "unico");
    std::strcpy(unico.tipo, "PuntoUnico");
    // The first value, 1, leaves the point's size as it is and the next three are added: (3, 4, 5)
    // becomes (103, 204, 15).
    const double bloque[7] = {1, 100, 200, 10, 0, 0, 0};
    std::memcpy(unico.valores, bloque, sizeof bloque);
    ASSERT_EQ(unico.GuardarFichero((carpeta + "unico.trf").c_str()), 1);
    Punto3D r;
    // The result comes first in this call, while the other transformations take the source point
    // first. The last argument picks the block: 0 for the forward one, 1 for the inverse.
    ASSERT_EQ(TransformarAjustePuntoUnico(r, {3, 4, 5}, "unico", 0), 1);
    EXPECT_NEAR(r.x, 103.0, 1e-9);
    EXPECT_NEAR(r.y, 204.0, 1e-9);
    EXPECT_NEAR(r.z, 15.0, 1e-9);

    // Helmert forward: a quarter turn (a = 0, b = 1) and a shift.
    AjusteLocal h;
    std::strcpy(h.nombre, "h");
    std::strcpy(h.tipo, "Helmert");
    // With a = 0 and b = 1, x becomes 4 + 10 = 14 and y becomes -3 + 20 = 17; the last value is
    // added to the height, 5 + 1.5 = 6.5.
    const double helmert[5] = {0, 1, 10, 20, 1.5};
    std::memcpy(h.valores, helmert, sizeof helmert);
    ASSERT_EQ(h.GuardarFichero((carpeta + "h.trf").c_str()), 1);
    ASSERT_EQ(TransformarAjusteHelmert({3, 4, 5}, r, "h", 0), 1);
    EXPECT_NEAR(r.x, 14.0, 1e-12);
    EXPECT_NEAR(r.y, 17.0, 1e-12);
    EXPECT_NEAR(r.z, 6.5, 1e-12);

    // Its inverse block is all zeros: an error and the result untouched.
    ostrel::testing::MessageBoxQueue cuadros;
    cuadros.Answer(IDOK);
    // Marks the result so that any write by the failing call would show.
    r = {-1, -1, -1};
    EXPECT_EQ(TransformarAjusteHelmert({3, 4, 5}, r, "h", 1), 0);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, "El ajuste local no tiene par\xe1metros inversos");
    EXPECT_EQ(cuadros.Shown()[0].Kind(), "error");
    EXPECT_EQ(r.x, -1.0);

    // Seven parameters: a quarter turn about Z with scale 2.
    AjusteLocal s;
    std::strcpy(s.nombre, "s");
    std::strcpy(s.tipo, "SieteParametros");
    // Stored in the inverse block and asked for with 1. The point (1, 0, 0) turns to (0, 1, 0),
    // doubles to (0, 2, 0) and, shifted by (1, 2, 3), ends at (1, 4, 3).
    const double siete[7] = {2, 0, 0, 1.5707963267948966, 1, 2, 3};
    std::memcpy(s.valoresInv, siete, sizeof siete);
    ASSERT_EQ(s.GuardarFichero((carpeta + "s.trf").c_str()), 1);
    ASSERT_EQ(TransformarAjusteSieteParametros({1, 0, 0}, r, "s", 1), 1);
    EXPECT_NEAR(r.x, 1.0, 1e-12);
    EXPECT_NEAR(r.y, 4.0, 1e-12);
    EXPECT_NEAR(r.z, 3.0, 1e-12);

    AjusteLocal h3;
    std::strcpy(h3.nombre, "h3");
    std::strcpy(h3.tipo, "Helmert3D");
    // On the point (1, 1, 1) the sums are 1 + 2 + 10 = 13 and 3 + 4 + 20 = 27; the height just
    // gets its shift, 1 + 30 = 31.
    const double afin[7] = {1, 2, 3, 4, 10, 20, 30};
    std::memcpy(h3.valores, afin, sizeof afin);
    ASSERT_EQ(h3.GuardarFichero((carpeta + "h3.trf").c_str()), 1);
    ASSERT_EQ(TransformarAjusteHelmert3D({1, 1, 1}, r, "h3", 0), 1);
    EXPECT_NEAR(r.x, 13.0, 1e-12);
    EXPECT_NEAR(r.y, 27.0, 1e-12);
    EXPECT_NEAR(r.z, 31.0, 1e-12);
}

TEST_F(AjusteLocalTest, CargarPorNombre)
{
    ostrel::testing::MessageBoxQueue cuadros;
    const struct {
        const char* por;
        const char* nombre;
        const char* mensaje;
    } casos[] = {
        {"no name", "", "Indique el nombre del ajuste local"},
        {"no such file", "falta", "No se puede leer el ajuste local"},
        {"a folder in the name", "../fuera", "No se puede leer el ajuste local"},
        {"a backslash in the name", "sub\\fuera", "No se puede leer el ajuste local"},
        {"dots", "..", "No se puede leer el ajuste local"},
    };
    // A readable adjustment beside the project folder, which a name with a
    // folder must not reach.
    std::ofstream(carpeta + "../fuera.trf") << "fuera\nHelmert\n1\n2\n3\n4\n5\n0\n0\n0\n0\n1\n2\n3\n4\n5\n";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        // One answer per case, since each of these names must bring up exactly one box; the total
        // is checked after the loop.
        cuadros.Answer(IDOK);
        ParametrosAjuste_t p;
        std::strcpy(p.nombre, c.nombre);
        EXPECT_EQ(CargarAjusteLocal(p), 0);
        // The type is empty in a fresh set of parameters, so a value here would mean that some
        // file had been read, such as the one beside the folder.
        EXPECT_STREQ(p.tipo, "") << "nothing copied";
        ASSERT_FALSE(cuadros.Shown().empty());
        EXPECT_EQ(cuadros.Shown().back().text, c.mensaje);
    }
    EXPECT_EQ(cuadros.Shown().size(), 5u);
}

TEST_F(AjusteLocalTest, ColeccionDeUnaCarpeta)
{
    ASSERT_EQ(AjusteDePrueba("Uno", "Helmert").GuardarFichero((carpeta + "Uno.trf").c_str()), 1);
    Escribir("roto.trf", "solo un nombre\n");
    // Its contents are incomplete too, but the extension keeps it out: a single box is expected
    // below, the one for roto.trf.
    Escribir("otro.txt", "x\nHelmert\n");
    AjustesLocales vista;
    {
        ostrel::testing::MessageBoxQueue cuadros;
        cuadros.Answer(IDOK);
        vista.Cargar(carpeta.c_str());
        ASSERT_EQ(cuadros.Shown().size(), 1u);
        // A file that just ends has no damaged line to name, so this message carries the path
        // alone.
        EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 113, carpeta + "roto.trf"));
    }
    ASSERT_EQ(vista.NumRegistros(), 1) << "the unreadable file is skipped, and told";
    EXPECT_STREQ(vista.ValorCampo(0, 0), "Uno");
    EXPECT_STREQ(vista.TextoCampo(0, 1), "Helmert");
    // There are two fields, 0 and 1; asking for another gives a fixed text instead of reading past
    // them.
    EXPECT_STREQ(vista.ValorCampo(0, 2), "Campo Desconocido");
    EXPECT_EQ(vista.NumCampos(), 2);
    EXPECT_STREQ(vista.NombreCampo(1), "Tipo");
    EXPECT_STREQ(vista.TituloCampo(2), "Campo Desconocido");
    EXPECT_EQ(vista.AnchoCampo(1), 0.5);
    // Adding, editing and copying leave the user's part to a callback. This collection was built
    // without one, so all three answer 0, even for a row that exists.
    EXPECT_EQ(vista.AnadirRegistro(), 0) << "no callback";
    EXPECT_EQ(vista.EditarRegistro(0), 0);
    EXPECT_EQ(vista.DuplicarRegistro(0), 0);
    // The adjustment is called "Uno": the search ignores case, as the check for names already
    // taken does.
    EXPECT_NE(vista.Buscar("uno"), nullptr);
    EXPECT_EQ(vista.Buscar("dos"), nullptr);
}

// A file of the folder that does not read is told, naming its line, and no
// later save writes over it: an adjustment given its name is not saved and
// the user is told why; the others are.
TEST_F(AjusteLocalTest, UnFicheroQueNoSeLeeNoSeSobrescribe)
{
    const std::string danado = HelmertConLinea(5, "12abc");
    Escribir("Obra.trf", danado);
    ASSERT_EQ(AjusteDePrueba("Uno", "Helmert").GuardarFichero((carpeta + "Uno.trf").c_str()), 1);
    // "obra" differs from the damaged Obra.trf in case alone, which must be enough to protect the
    // file on systems where both names mean the same one.
    std::vector<std::string> nombres = {"obra", "Dos"};
    // Gives each new adjustment the next name from the list and accepts it; the list must hold a
    // name for every call.
    AjustesLocales c([&](AjusteLocal& a, int, AjustesLocales&) {
        std::strcpy(a.nombre, nombres.front().c_str());
        nombres.erase(nombres.begin());
        return 1;
    });
    ostrel::testing::MessageBoxQueue cuadros;
    cuadros.Answer(IDOK);
    c.Cargar(carpeta.c_str());
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 111, 5, carpeta + "Obra.trf"));
    ASSERT_EQ(c.NumRegistros(), 1);

    // The name is accepted here because the damaged file gave no record to clash with. The clash
    // shows up when saving.
    ASSERT_EQ(c.AnadirRegistro(), 1);
    ASSERT_EQ(c.AnadirRegistro(), 1);
    cuadros.Answer(IDOK);
    // A single adjustment that cannot be saved makes the whole answer 0, although the rest are
    // written.
    EXPECT_EQ(c.Guardar(carpeta.c_str()), 0);
    ASSERT_EQ(cuadros.Shown().size(), 2u);
    EXPECT_EQ(cuadros.Shown()[1].text, FormatearMensaje(2, 8, 148, "obra", carpeta + "Obra.trf"));
    EXPECT_EQ(cuadros.Shown()[1].Kind(), "error");
    EXPECT_EQ(Leer("Obra.trf"), danado) << "the file as it was";
    EXPECT_TRUE(ostrel::platform::FileExists(carpeta + "Dos.trf")) << "the others are saved";
    EXPECT_EQ(cuadros.Pending(), 0u);
}

TEST_F(AjusteLocalTest, AnadirCopiarYEliminarConLaLlamada)
{
    ASSERT_EQ(AjusteDePrueba("Uno", "Helmert").GuardarFichero((carpeta + "Uno.trf").c_str()), 1);
    // The callback answers from a script of names; "" cancels.
    std::vector<std::string> respuestas;
    std::vector<int> nuevos;
    // Both lists are captured by reference, so a test step can load new answers into the same
    // collection's callback.
    AjustesLocales c([&](AjusteLocal& a, int nuevo, AjustesLocales&) {
        nuevos.push_back(nuevo);
        // A script that has run out also cancels. The collection asks again after a name it
        // rejects, so going on without answers must end the asking.
        if (respuestas.empty())
            return 0;
        const std::string r = respuestas.front();
        respuestas.erase(respuestas.begin());
        // Cancelling is told by this word. An empty answer goes on as an empty name that the user
        // accepted, which the collection then has to reject.
        if (r == "<cancelar>")
            return 0;
        std::strcpy(a.nombre, r.c_str());
        return 1;
    });
    c.Cargar(carpeta.c_str());

    // Empty, taken, then a folder in the name: asked again each time; then cancelled.
    respuestas = {"", "UNO", "../fuera", "<cancelar>"};
    EXPECT_EQ(c.AnadirRegistro(), 0);
    // Four calls for one addition: three names turned down, "UNO" among them because "Uno" exists,
    // and the cancelled one. No record may be left behind.
    EXPECT_EQ(nuevos.size(), 4u);
    EXPECT_EQ(c.NumRegistros(), 1);

    // The first answer is taken by "Uno" whatever its case, so the second is the one that counts.
    respuestas = {"uno", "Dos"};
    ASSERT_EQ(c.AnadirRegistro(), 1);
    EXPECT_STREQ(c[1].nombre, "Dos");
    EXPECT_STREQ(c[1].tipo, "Desplazamiento");

    // A copy: the type, values and pairs of the original, its own name and no file.
    nuevos.clear();
    respuestas = {"Copia"};
    ASSERT_EQ(c.DuplicarRegistro(0), 1);
    // The callback is asked once and with 0, so a copy is not announced as a new adjustment.
    EXPECT_EQ(nuevos, std::vector<int>{0});
    EXPECT_STREQ(c[2].tipo, "Helmert");
    EXPECT_EQ(c[2].valores[1], c[0].valores[1]);
    // Without a path of its own the copy stays apart from Uno.trf, so that deleting the copy could
    // not take the original's file with it.
    EXPECT_STREQ(c[2].ruta, "");
    ASSERT_EQ(c.Guardar(carpeta.c_str()), 1);
    EXPECT_TRUE(ostrel::platform::FileExists(carpeta + "Copia.trf"));
    EXPECT_TRUE(ostrel::platform::FileExists(carpeta + "Dos.trf"));

    respuestas = {"Renombrado"};
    // Three rows by now, 0 to 2: the copy is renamed, and row 3 is the first that does not exist.
    EXPECT_EQ(c.EditarRegistro(2), 1);
    EXPECT_EQ(c.EditarRegistro(3), 0) << "no such row";

    // Deleting the adjustment read from a file deletes the file.
    EXPECT_EQ(c.EliminarRegistro(0), 1);
    EXPECT_FALSE(ostrel::platform::FileExists(carpeta + "Uno.trf"));
    EXPECT_EQ(c.NumRegistros(), 2);
    // The rows have moved up, so row 0 is now "Dos". Its file was written by Guardar but the
    // record was not read from it, so the file has to stay.
    EXPECT_EQ(c.EliminarRegistro(0), 1) << "never read from a file: nothing to delete";
    EXPECT_TRUE(ostrel::platform::FileExists(carpeta + "Dos.trf"));
}

} // namespace
