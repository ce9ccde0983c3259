// Codes library and symbols file: the library's lines, the
// written form, the symbols file and the code-list helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "data/BibliotecaCodigos.h"
#include "data/ListaCodigos.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"
#include "tests/TestFolders.h"

using namespace ficheros_prueba;

namespace {

// GoogleTest builds a new fixture object for every test, so the catalogues member is set up again
// each time and lives until that test ends. The expected message texts that some tests get from
// LeeMensaje are therefore read while it exists.
struct BibliotecaCodigos : ::testing::Test {
    ostrel::testing::CatalogosDelPrograma catalogos;
};

TEST_F(BibliotecaCodigos, ReadsDefinitionsSortedByCode)
{
    struct Caso {
        const char* etiqueta;
        const char* contenido;
        int definiciones;
        const char* primera;  // code|number|type|layer|colour|text of the first definition
    };
    // In the written form a run of tabs counts as one separator, as in the EJE case: its text
    // column is empty, so the closing 0.000 is what comes back as the text. In the arbol case the
    // first definition is arbol and not BORDE because case is ignored in the order, where plain
    // byte order would put capitals first.
    const Caso casos[] = {
        {"blank form", "BORDE 1 P BORDES 3 muro\n", 1, "BORDE|1|0|BORDES|3|muro"},
        {"blank form keeps the last character of a last line without a break",
         "arbol 2 P VEG 1 x\nBORDE 1 L BORDES 3 muro", 2, "arbol|2|0|VEG|1|x"},
        {"written form reads back by the blank form", "EJE\t  7\tL\tEJES\t  1\t\t0.000\n", 1,
         "EJE|7|1|EJES|1|0.000"},
        {"sorted without regard to case", "pozo 1 P P 0 a\nBORDE 1 P B 0 b\nArbol 1 P A 0 c\n", 3,
         "Arbol|1|0|A|0|c"},
        {"a type other than L is a point code", "MURO 4 X MUROS 2 t\n", 1, "MURO|4|0|MUROS|2|t"},
        {"short lines in both forms give nothing", "A 1 P\nB\t1\tP\n", 0, ""},
        {"old Mac line ends end lines of their own", "pozo 1 P P 0 a\rBORDE 1 P B 0 b\r", 2, "BORDE|1|0|B|0|b"},
        {"a byte-order mark is no part of the first code", "\xEF\xBB\xBF" "BORDE 1 P B 0 b\r\n", 1,
         "BORDE|1|0|B|0|b"},
        {"nor are two", "\xEF\xBB\xBF\xEF\xBB\xBF" "BORDE 1 P B 0 b\r\n", 1, "BORDE|1|0|B|0|b"},
        {"nor one at the start of a later line, where joined files leave it",
         "pozo 1 P P 0 a\n\xEF\xBB\xBF" "BORDE 1 P B 0 b\n", 2, "BORDE|1|0|B|0|b"},
        {"a heading, or a number or colour that is no integer, is no definition",
         "CODIGO NUM TIPO CAPA COLOR TEXTO\nBORDE 1x P B 0 b\nPOZO 1 P B 2.5 b\nMURO 3 P M 4 t\n", 1,
         "MURO|3|0|M|4|t"},
    };
    for (const Caso& c : casos) {
        const std::string ruta = Crear("lib.bdc", c.contenido);
        Vector<def_codigo_t> lista;
        // A start value that no case expects. The case with no definitions must bring it to 0,
        // which shows that the count is set even when an existing file yields nothing.
        int cuantos = -5;
        EXPECT_EQ(LeerBibliotecaCodigos(cuantos, lista, ruta.c_str()), c.definiciones) << c.etiqueta;
        EXPECT_EQ(cuantos, c.definiciones) << c.etiqueta;
        // With no definitions there is no element 0 to look at.
        if (c.definiciones == 0)
            continue;
        const def_codigo_t& d = lista[0];
        // Joining the fields into one string lets a single comparison cover them all, and a
        // failure prints the whole definition. The type appears as a number, 1 for L and 0 for
        // anything else.
        const std::string leida = std::string(d.codigo) + "|" + std::to_string(d.numero) + "|" +
                                  std::to_string(d.tipo) + "|" + d.capa + "|" + std::to_string(d.color) + "|" +
                                  d.texto;
        EXPECT_EQ(leida, c.primera) << c.etiqueta;
        EXPECT_EQ(d.auxiliar2, -1);
    }
}

TEST_F(BibliotecaCodigos, MissingFileLeavesCountUntouched)
{
    Vector<def_codigo_t> lista;
    // Unlike an existing file without definitions, which sets the count to 0, a file that can't be
    // opened must leave this 7 alone, so the return value is what the two cases share.
    int cuantos = 7;
    EXPECT_EQ(LeerBibliotecaCodigos(cuantos, lista, Fichero("no_existe.bdc").c_str()), 0);
    EXPECT_EQ(cuantos, 7);
}

TEST_F(BibliotecaCodigos, WritesSortedWithTextAndReadsBack)
{
    Vector<def_codigo_t> lista;
    // The braces zero every field. That leaves a.tipo at 0, written as P, and b.texto empty,
    // written as nothing between two tabs.
    def_codigo_t a{}, b{};
    std::strcpy(a.codigo, "pozo");
    a.numero = 12;
    std::strcpy(a.capa, "POZOS");
    a.color = 5;
    std::strcpy(a.texto, "tapa");
    std::strcpy(b.codigo, "BORDE");
    b.numero = 1;
    b.tipo = 1;
    std::strcpy(b.capa, "BORDES");
    b.color = 3;
    // Added in the opposite order to the one expected in the file, so the comparison below also
    // proves the sorting.
    lista.Anadir(a);
    lista.Anadir(b);
    const std::string ruta = Fichero("escrita.bdc");
    ASSERT_EQ(EscribirBibliotecaCodigos(2, lista, ruta.c_str()), 1);
    // Numbers and colours are padded to three places, so 1 becomes two blanks and a 1, and 12
    // becomes one blank and 12. Every line closes with a 0.000 column, though nothing here sets a
    // value for it.
    EXPECT_EQ(Contenido(ruta), "BORDE\t  1\tL\tBORDES\t  3\t\t0.000\n"
                               "pozo\t 12\tP\tPOZOS\t  5\ttapa\t0.000\n");
    Vector<def_codigo_t> leida;
    int cuantos = 0;
    ASSERT_EQ(LeerBibliotecaCodigos(cuantos, leida, ruta.c_str()), 2);
    // Sorting has put pozo at index 1. Its text column is filled, so tapa is read from there and
    // the closing 0.000 isn't taken for the text.
    EXPECT_STREQ(leida[1].texto, "tapa");
    EXPECT_EQ(leida[0].tipo, 1);
}

// The listings save what they read: the written form pads the numbers and
// puts a blank after each comma of the symbols file, so a line read whole
// within 255 characters is written longer, and must read back the same.
TEST_F(BibliotecaCodigos, ARewriteReadsBackAsItWasRead)
{
    // The lengths make each line exactly 255 characters: the 13 of "A 1 P capa 1 " plus 242, and
    // 251 plus the 4 of ",s,a". Written again, the library line grows to 265 with its padding and
    // closing column, and the symbols line to 257 with a blank after each comma. A change to
    // either prefix needs these numbers changed too.
    const std::string texto(242, 't');
    const std::string codigo(251, 'C');
    // In the byte-order mark cases the first line has too few fields to be kept. The rewrite drops
    // it, so the marked line becomes the first of the copy, where a mark left inside the code
    // would be taken for the start of the file.
    const struct {
        const char* porque;
        std::string biblioteca;
        std::string simbolos;
    } casos[] = {
        {"a text that ends at the 255th character", "A 1 P capa 1 " + texto + "\n", ""},
        {"a symbol font that ends at the 255th character", "", codigo + ",s,a\n"},
        {"a symbol font cut to its 255 characters, written after a blank", "", "c,s," + std::string(300, 'f') + "\n"},
        {"a symbol character cut to its 255 characters, written after a blank", "",
         "c,  " + std::string(300, 'x') + ",a\n"},
        {"a byte-order mark starting a later line, which a rewrite may put first",
         "sin campos\n\xEF\xBB\xBF" "pozo 1 P P 0 a\n", "sin comas\n\xEF\xBB\xBF" "pozo, A, Simbolos\n"},
        {"byte-order marks after the separators that start a line",
         "sin campos\n \xEF\xBB\xBF\xEF\xBB\xBF" "pozo 1 P P 0 a\n", "sin comas\n,,\xEF\xBB\xBF" "pozo, A, S\n"},
    };
    for (const auto& c : casos) {
        Vector<def_codigo_t> leidas, releidas;
        int cuantos = 0, releidos = 0;
        // A case that fills only one of the two files still runs both halves. The empty one must
        // give a count of 0, be written with result 1 and read back as 0.
        LeerBibliotecaCodigos(cuantos, leidas, Crear("larga.bdc", c.biblioteca).c_str());
        const std::string copia = Fichero("copia.bdc");
        ASSERT_EQ(EscribirBibliotecaCodigos(cuantos, leidas, copia.c_str()), 1) << c.porque;
        // The counts must agree before the loop, which indexes both lists up to cuantos.
        ASSERT_EQ(LeerBibliotecaCodigos(releidos, releidas, copia.c_str()), cuantos) << c.porque;
        for (int i = 0; i < cuantos; ++i)
            EXPECT_STREQ(releidas[i].texto, leidas[i].texto) << c.porque;

        Vector<Simbolo_t> simbolos, simbolosReleidos;
        LeerFicheroSimbolos(simbolos, Crear("largo.smb", c.simbolos).c_str());
        const std::string copiaSimbolos = Fichero("copia.smb");
        ASSERT_EQ(EscribirFicheroSimbolos(copiaSimbolos.c_str(), simbolos), 1) << c.porque;
        LeerFicheroSimbolos(simbolosReleidos, copiaSimbolos.c_str());
        ASSERT_EQ(simbolosReleidos.NumElementos(), simbolos.NumElementos()) << c.porque;
        for (int i = 0; i < simbolos.NumElementos(); ++i) {
            EXPECT_STREQ(simbolosReleidos[i].codigo, simbolos[i].codigo) << c.porque;
            EXPECT_STREQ(simbolosReleidos[i].simbolo, simbolos[i].simbolo) << c.porque;
            EXPECT_STREQ(simbolosReleidos[i].atributo, simbolos[i].atributo) << c.porque;
        }
    }
}

TEST_F(BibliotecaCodigos, SymbolsFile)
{
    // The middle line has one comma and so only two fields, which makes it no symbol. Blanks
    // around a field are dropped while the one inside "Simbolos Ostrel" stays, and the last line
    // counts although no line break ends it.
    const std::string ruta = Crear("lib.smb", "BORDE, A , Simbolos Ostrel\nsolo, dos\narbol,  T,Simbolos Ostrel");
    Vector<Simbolo_t> simbolos;
    // The result is 1 for success and not a count as with LeerBibliotecaCodigos, so the number of
    // symbols comes from the list.
    ASSERT_EQ(LeerFicheroSimbolos(simbolos, ruta.c_str()), 1);
    ASSERT_EQ(simbolos.NumElementos(), 2);
    EXPECT_STREQ(simbolos[0].simbolo, "A");
    EXPECT_STREQ(simbolos[0].atributo, "Simbolos Ostrel");
    EXPECT_STREQ(simbolos[1].simbolo, "T");
    EXPECT_EQ(BuscarSimbolo(simbolos, "ARBOL"), 1);
    EXPECT_EQ(BuscarSimbolo(simbolos, "muro"), -1);

    const std::string copia = Fichero("copia.smb");
    ASSERT_EQ(EscribirFicheroSimbolos(copia.c_str(), simbolos), 1);
    // Symbols are written in list order, BORDE before arbol, where the library writer would sort
    // them the other way round.
    EXPECT_EQ(Contenido(copia), "BORDE, A, Simbolos Ostrel\narbol, T, Simbolos Ostrel\n");
    Vector<Simbolo_t> ninguno;
    EXPECT_EQ(LeerFicheroSimbolos(ninguno, Fichero("no_existe.smb").c_str()), 0);
}

TEST_F(BibliotecaCodigos, CodeListsAndSuffixes)
{
    Vector<codigo_t> codigos;
    // Both the comma and the line break separate codes, and the empty piece between two commas is
    // dropped. A blank doesn't separate, since it belongs to a code with a suffix such as "B I".
    SepararListaCodigos("A,,B I\nC", codigos);
    ASSERT_EQ(codigos.NumElementos(), 3);
    EXPECT_STREQ(codigos[1].texto, "B I");

    struct Caso { const char* texto; int quitado; const char* queda; };
    // The text is trimmed only when a suffix is removed: " BORDE I " ends as "BORDE", but "
    // BORDE" keeps its leading blanks. The suffix is a blank and a capital I, F or C with
    // something before it, so a lone "I" is a code and stays.
    const Caso casos[] = {
        {" BORDE I ", 1, "BORDE"},
        {"BORDE F", 1, "BORDE"},
        {"BORDE C", 1, "BORDE"},
        {"BORDE i", 0, "BORDE i"},
        {"BORDE\tI", 0, "BORDE\tI"},
        {"  BORDE", 0, "  BORDE"},
        {"I", 0, "I"},
        {"", 0, ""},
    };
    for (const Caso& c : casos) {
        // The function shortens the text in place, so each literal is copied to a writable buffer
        // first.
        char texto[256];
        std::strcpy(texto, c.texto);
        EXPECT_EQ(QuitarSufijoCodigo(texto), c.quitado) << c.texto;
        EXPECT_STREQ(texto, c.queda) << c.texto;
    }
}

TEST_F(BibliotecaCodigos, LineSuffixTestsAndAppends)
{
    struct Caso { const char* texto; int inicio, fin, cierre; };
    const Caso casos[] = {
        {"BORDE I", 1, 0, 0},
        {"BORDE F  ", 0, 1, 0},
        {"BORDE C", 0, 0, 1},
        {"BORDE\tI", 0, 0, 0},   // a tab is no blank
        {"BORDE i", 0, 0, 0},    // exact case
        {" I", 1, 0, 0},         // the single tests do not trim the start
        {"I", 0, 0, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TieneSufijoInicio(c.texto), c.inicio) << c.texto;
        EXPECT_EQ(TieneSufijoFin(c.texto), c.fin) << c.texto;
        EXPECT_EQ(TieneSufijoCierre(c.texto), c.cierre) << c.texto;
    }
    char texto[256] = "  BORDE F  ";
    EXPECT_EQ(TieneSufijoCodigo(texto), 1);
    EXPECT_STREQ(texto, "BORDE F") << "the combined test trims what it tests";
    std::strcpy(texto, " I");
    EXPECT_EQ(TieneSufijoCodigo(texto), 0) << "trimmed, it is one character";
    std::strcpy(texto, "BORDE  I");
    EXPECT_EQ(QuitarSufijoCodigo(texto), 1);
    EXPECT_STREQ(texto, "BORDE ") << "a letter after two blanks leaves one";
    std::strcpy(texto, " TALUD ");
    // The text is trimmed before the suffix goes on, otherwise " TALUD " would end with two blanks
    // before the I.
    AnadirSufijoInicio(texto);
    EXPECT_STREQ(texto, "TALUD I");
    AnadirSufijoCierre(std::strcpy(texto, "TALUD"));
    EXPECT_STREQ(texto, "TALUD C");

    struct Pieza { const char* texto; const char* codigo; const char* palabra; };
    // PrimerCodigo skips leading commas, so ",,A" gives "A", but a text of commas alone is left as
    // it was. PrimeraPalabra cuts "BORDE I" at the blank and keeps leading commas.
    const Pieza piezas[] = {
        {"BORDE I,ARBOL", "BORDE I", "BORDE"},
        {",,A", "A", ",,A"},
        {",", ",", ","},
    };
    for (const Pieza& p : piezas) {
        char a[256], b[256];
        PrimerCodigo(std::strcpy(a, p.texto));
        PrimeraPalabra(std::strcpy(b, p.texto));
        EXPECT_STREQ(a, p.codigo) << p.texto;
        EXPECT_STREQ(b, p.palabra) << p.texto;
    }
    // The text is cut at the comma first, giving "MURO F", and then loses its suffix.
    PrimerCodigoSinSufijo(std::strcpy(texto, "MURO F,POZO"));
    EXPECT_STREQ(texto, "MURO");
}

TEST_F(BibliotecaCodigos, CodeMarkerFollowsTheConfiguration)
{
    // The path is a global, so it has to point into the test's folder before the default
    // configuration is created there.
    std::strcpy(RutaConfiguracion, Fichero("config.ini").c_str());
    ASSERT_EQ(CrearConfiguracionPorDefecto(), 1);
    struct Caso { const char* marcador; const char* texto; const char* sinMarca; const char* marcado; };
    // A marker at the start is removed, and one further on cuts the text, so "BORDE#2" gives
    // "BORDE". With a marker set, a comma cuts as well, but with an empty marker "A,B" stays
    // whole. Marking puts the marker in front without looking for one already there, hence
    // "##BORDE".
    const Caso casos[] = {
        {"", "A,B", "A,B", "A,B"},
        {"#", "#BORDE", "BORDE", "##BORDE"},
        {"#", "BORDE#2", "BORDE", "#BORDE#2"},
        {".", "A,B", "A", ".A,B"},
        {"#", "##", "##", "###"},
    };
    for (const Caso& c : casos) {
        Configuracion_t configuracion{};
        // The two functions under test take no marker argument, so it reaches them through the
        // saved configuration. Loading first keeps the other settings as they were.
        ASSERT_EQ(CargarConfiguracion(&configuracion), 1);
        std::strcpy(configuracion.SufCodigo, c.marcador);
        ASSERT_EQ(GuardarConfiguracion(configuracion), 1);
        char a[256], b[256];
        CodigoSinSufijo(std::strcpy(a, c.texto));
        MarcarCodigo(std::strcpy(b, c.texto));
        EXPECT_STREQ(a, c.sinMarca) << c.marcador << " " << c.texto;
        EXPECT_STREQ(b, c.marcado) << c.marcador << " " << c.texto;
    }
    // The global outlives the fixture, so it is emptied for the tests that follow.
    RutaConfiguracion[0] = '\0';
}

// Without a layer the code serves as the layer too, so "PIE TALUD" puts its blank in both fields.
// The cases that pass a layer of their own test that field apart.
def_codigo_t Definicion(const char* codigo, int tipo, const char* capa = nullptr)
{
    def_codigo_t d{};
    std::strcpy(d.codigo, codigo);
    std::strcpy(d.capa, capa ? capa : codigo);
    d.numero = 1;
    d.tipo = tipo;
    return d;
}

TEST_F(BibliotecaCodigos, ASeparatorInACodeOrLayerRefusesTheWriteAndKeepsTheFile)
{
    const std::string ruta = Crear("obra.bdc", "BORDE 1 L BORDE 1 muro\n");
    struct Caso { def_codigo_t definicion; };
    const Caso casos[] = {
        {Definicion("PIE TALUD", 1)},
        {Definicion("PIE\tTALUD", 1)},
        {Definicion("PIE", 1, "CAPA PIE")},
        {Definicion("", 0, "X")},
        {Definicion("PIE", 1, "CAPA\tPIE")},
    };
    for (const Caso& c : casos) {
        // A recorder for each case, so that the single message expected below belongs to this
        // write alone.
        ostrel::testing::MessageBoxRecorder cuadros;
        Vector<def_codigo_t> lista;
        // A valid definition goes in first: the write must refuse the whole list, not just leave
        // out the bad entry.
        lista.Anadir(Definicion("ARBOL", 0));
        lista.Anadir(c.definicion);
        EXPECT_EQ(EscribirBibliotecaCodigos(2, lista, ruta.c_str()), 0) << c.definicion.codigo;
        ASSERT_EQ(cuadros.Texts().size(), 1u);
        // The message names the code of the refused definition even when the separator is in its
        // layer.
        EXPECT_EQ(cuadros.Texts()[0], FormatearTexto(LeeMensaje(0, 10, 60), c.definicion.codigo));
        EXPECT_EQ(Contenido(ruta), "BORDE 1 L BORDE 1 muro\n");
    }
}

TEST_F(BibliotecaCodigos, LookUpsOnAListOfDefinitions)
{
    ostrel::testing::MessageBoxRecorder cuadros;
    Vector<def_codigo_t> lista;
    // The blanks are deliberate: look-ups trim them for the comparison, yet the definition that
    // LeerDefinicionCodigo hands back still has them.
    lista.Anadir(Definicion(" BORDE ", 1));
    lista.Anadir(Definicion("ARBOL", 0));
    lista.Anadir(Definicion("arbol", 1, "OTRA"));

    EXPECT_EQ(ComprobarTipoCodigo(lista, "borde", 1), 1) << "trimmed, without regard to case";
    EXPECT_EQ(ComprobarTipoCodigo(lista, "POZO", 0), 0);
    EXPECT_TRUE(cuadros.Texts().empty());
    // The first match decides. ARBOL at index 1 is a point code, so asking for a line gives -1 and
    // a message, although "arbol" at index 2 is a line code. A code that isn't in the list gives 0
    // with no message.
    EXPECT_EQ(ComprobarTipoCodigo(lista, "ARBOL", 1), -1);
    ASSERT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(cuadros.Texts()[0], FormatearTexto(LeeMensaje(0, 10, 49), "ARBOL", LeeMensaje(0, 10, 47)));

    EXPECT_EQ(BuscarDefinicionCodigo(lista, "Arbol"), 1);
    EXPECT_EQ(BuscarDefinicionCodigo(lista, ""), -1);
    def_codigo_t leida{};
    ASSERT_EQ(LeerDefinicionCodigo(lista, "BORDE", leida), 1);
    EXPECT_STREQ(leida.codigo, " BORDE ");

    Vector<def_codigo_t> destino;
    EXPECT_EQ(ExtraerDefinicionCodigo(lista, destino, "BORDE", 0), 0) << "the untrimmed code is not it";
    // Extraction moves the definition from one list to the other and matches on type as well as
    // code. The two successful calls take both trees, so destino ends with 2 and lista with only "
    // BORDE ".
    EXPECT_EQ(ExtraerDefinicionCodigo(lista, destino, "ARBOL", 0), 1);
    EXPECT_EQ(ExtraerDefinicionCodigo(lista, destino, "ARBOL", 0), 0) << "only the line code is left";
    EXPECT_EQ(ExtraerDefinicionCodigo(lista, destino, "ARBOL", 1), 1);
    ASSERT_EQ(destino.NumElementos(), 2);
    EXPECT_STREQ(destino[1].capa, "OTRA");
    EXPECT_EQ(lista.NumElementos(), 1);

    // The first list is merged into the second: lista holds " BORDE " and gains one of the two
    // trees, since ARBOL and arbol count as the same code.
    FusionarListaCodigos(destino, lista);
    EXPECT_EQ(lista.NumElementos(), 2) << "ARBOL once, whatever its case";

    EXPECT_EQ(EsNombreFicheroValido("POZO"), 1);
    for (const char* malo : {"A\\B", "A:B", "A?", "A|B"})
        EXPECT_EQ(EsNombreFicheroValido(malo), 0) << malo;
}

TEST_F(BibliotecaCodigos, DeliveredLibraryHoldsPointAndLineCodes)
{
    Vector<def_codigo_t> lista;
    int cuantos = 0;
    ASSERT_GT(LeerBibliotecaCodigos(cuantos, lista, (ostrel::testing::SourceFolder() + "/resources/Msl/es/tesk.bdc").c_str()), 20);
    const struct { const char* codigo; int tipo; } casos[] = {{"BORDE", 1}, {"TALUD", 1}, {"ARBOL", 0}, {"POZO", 0}};
    for (const auto& c : casos) {
        const int i = BuscarDefinicionCodigo(lista, c.codigo);
        // A code that isn't found gives -1, so this must stop the test before the index is used.
        ASSERT_GE(i, 0) << c.codigo;
        EXPECT_EQ(lista[i].tipo, c.tipo) << c.codigo;
    }
}

} // namespace
