// Codes library and symbols file: the library's lines, the
// written form, the symbols file and the code-list helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/BibliotecaCodigos.h"
#include "data/ListaCodigos.h"
#include "tests/app/Catalogos.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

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
    };
    for (const Caso& c : casos) {
        const std::string ruta = Crear("lib.bdc", c.contenido);
        Vector<def_codigo_t> lista;
        int cuantos = -5;
        EXPECT_EQ(LeerBibliotecaCodigos(cuantos, lista, ruta.c_str()), c.definiciones) << c.etiqueta;
        EXPECT_EQ(cuantos, c.definiciones) << c.etiqueta;
        if (c.definiciones == 0)
            continue;
        const def_codigo_t& d = lista[0];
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
    int cuantos = 7;
    EXPECT_EQ(LeerBibliotecaCodigos(cuantos, lista, Fichero("no_existe.bdc").c_str()), 0);
    EXPECT_EQ(cuantos, 7);
}

TEST_F(BibliotecaCodigos, WritesSortedWithTextAndReadsBack)
{
    Vector<def_codigo_t> lista;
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
    lista.Anadir(a);
    lista.Anadir(b);
    const std::string ruta = Fichero("escrita.bdc");
    ASSERT_EQ(EscribirBibliotecaCodigos(2, lista, ruta.c_str()), 1);
    EXPECT_EQ(Contenido(ruta), "BORDE\t  1\tL\tBORDES\t  3\t\t0.000\n"
                               "pozo\t 12\tP\tPOZOS\t  5\ttapa\t0.000\n");
    Vector<def_codigo_t> leida;
    int cuantos = 0;
    ASSERT_EQ(LeerBibliotecaCodigos(cuantos, leida, ruta.c_str()), 2);
    EXPECT_STREQ(leida[1].texto, "tapa");
    EXPECT_EQ(leida[0].tipo, 1);
}

TEST_F(BibliotecaCodigos, SymbolsFile)
{
    const std::string ruta = Crear("lib.smb", "BORDE, A , Simbolos Ostrel\nsolo, dos\narbol,  T,Simbolos Ostrel");
    Vector<Simbolo_t> simbolos;
    ASSERT_EQ(LeerFicheroSimbolos(simbolos, ruta.c_str()), 1);
    ASSERT_EQ(simbolos.NumElementos(), 2);
    EXPECT_STREQ(simbolos[0].simbolo, "A");
    EXPECT_STREQ(simbolos[0].atributo, "Simbolos Ostrel");
    EXPECT_STREQ(simbolos[1].simbolo, "T");
    EXPECT_EQ(BuscarSimbolo(simbolos, "ARBOL"), 1);
    EXPECT_EQ(BuscarSimbolo(simbolos, "muro"), -1);

    const std::string copia = Fichero("copia.smb");
    ASSERT_EQ(EscribirFicheroSimbolos(copia.c_str(), simbolos), 1);
    EXPECT_EQ(Contenido(copia), "BORDE, A, Simbolos Ostrel\narbol, T, Simbolos Ostrel\n");
    Vector<Simbolo_t> ninguno;
    EXPECT_EQ(LeerFicheroSimbolos(ninguno, Fichero("no_existe.smb").c_str()), 0);
}

TEST_F(BibliotecaCodigos, CodeListsAndSuffixes)
{
    Vector<codigo_t> codigos;
    SepararListaCodigos("A,,B I\nC", codigos);
    ASSERT_EQ(codigos.NumElementos(), 3);
    EXPECT_STREQ(codigos[1].texto, "B I");

    struct Caso { const char* texto; int quitado; const char* queda; };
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
        char texto[256];
        std::strcpy(texto, c.texto);
        EXPECT_EQ(QuitarSufijoCodigo(texto), c.quitado) << c.texto;
        EXPECT_STREQ(texto, c.queda) << c.texto;
    }
}

} // namespace
