// The line rule and the rewrite that keeps what the user wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LineasFichero.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

// A record of this test's kind: a line starting with "R".
int ReconocerR(std::string_view texto, std::string& formateada)
{
    if (texto.empty() || texto[0] != 'R')
        return 0;
    formateada = std::string(texto) + "\n";
    return 1;
}

std::vector<std::string> Registros(const std::string& ruta)
{
    std::vector<std::string> registros;
    RecorrerLineasRegistro(ruta.c_str(), [&](char* linea) { registros.push_back(linea); });
    return registros;
}

} // namespace

TEST(LineasFichero, RecordLinesSkipCommentsAndShortLinesButKeepALastLineWithoutBreak)
{
    std::string ruta = Crear("lineas.txt", "ABCDE\n*COMMENT\nAB\n\nFGHIJ\r\nABCD\nKLMNO");
    EXPECT_EQ(Registros(ruta), (std::vector<std::string>{"ABCDE\n", "FGHIJ\n", "KLMNO\n"}));
}

TEST(LineasFichero, LongLinesStayOneLine)
{
    std::string larga(300, 'x');
    std::string ruta = Crear("larga.txt", larga + "\nABCDE\n");
    EXPECT_EQ(Registros(ruta), (std::vector<std::string>{larga + "\n", "ABCDE\n"}));
}

TEST(LineasFichero, MissingFileIsNotRead)
{
    EXPECT_EQ(RecorrerLineasRegistro((Fichero("no.txt")).c_str(), [](char*) {}), 0);
}

struct CasoReescritura {
    const char* porque;
    const char* antes;
    std::vector<std::string> nuevas;
    const char* despues;
};

TEST(ReescribirConservando, KeepsUserLinesAndBytes)
{
    const CasoReescritura casos[] = {
        {"unchanged records keep their bytes, CR LF and a last line without break included",
         "* head\r\nR1  spaced\r\n\nR2 x\n* tail\nR3 end", {"R1  spaced\n", "R2 x\n", "R3 end\n"},
         "* head\r\nR1  spaced\r\n\nR2 x\n* tail\nR3 end"},
        {"a changed record takes its old place, comments stay around it",
         "* head\nR1 a\n* about R2\nR2 b\nR3 c\n", {"R1 a\n", "R2 B\n", "R3 c\n"},
         "* head\nR1 a\n* about R2\nR2 B\nR3 c\n"},
        {"a new record after a last line without break starts a line of its own", "R1 a\nR2 b",
         {"R1 a\n", "R2 b\n", "R3 c\n"}, "R1 a\nR2 b\nR3 c\n"},
        {"a deleted record goes, the comment before the next stays", "R1 a\n* c\nR2 b\nR3 c\n",
         {"R1 a\n", "R3 c\n"}, "R1 a\n* c\nR3 c\n"},
        {"an inserted record goes in order, the heading stays on top", "* head\nR2 b\nR4 d\n",
         {"R1 a\n", "R2 b\n", "R3 c\n", "R4 d\n"}, "* head\nR1 a\nR2 b\nR3 c\nR4 d\n"},
        {"lines that are no record survive an empty list", "* only\nxx\n", {}, "* only\nxx\n"},
    };
    for (const auto& c : casos) {
        std::string ruta = Crear("reescribir.txt", c.antes);
        EXPECT_EQ(ReescribirConservando(
                      ruta.c_str(), c.nuevas, [&](int j) { return c.nuevas[j]; }, ReconocerR),
                  1)
            << c.porque;
        EXPECT_EQ(Contenido(ruta), c.despues) << c.porque;
    }
}

TEST(ReescribirConservando, AFailedWriteLeavesTheOldFile)
{
    std::string ruta = Crear("falla.txt", "R1 a\n");
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string&) {
        return std::string(paso) != "rename";
    });
    const std::vector<std::string> nuevas = {"R9 z\n"};
    EXPECT_EQ(ReescribirConservando(ruta.c_str(), nuevas, [&](int j) { return nuevas[j]; }, ReconocerR), 0);
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(Contenido(ruta), "R1 a\n");
}

TEST(AnadirAlFichero, EndsALastLineWithoutBreakFirst)
{
    std::string ruta = Crear("anadir.txt", "R1 a");
    EXPECT_EQ(AnadirAlFichero(ruta.c_str(), "R2 b\n"), 1);
    EXPECT_EQ(Contenido(ruta), "R1 a\nR2 b\n");
    std::string nuevo = Fichero("nuevo.txt");
    EXPECT_EQ(AnadirAlFichero(nuevo.c_str(), "R1 a\n"), 1);
    EXPECT_EQ(Contenido(nuevo), "R1 a\n");
}

TEST(CompararNombres, IgnoresCaseOfPlainLettersOnly)
{
    EXPECT_EQ(CompararNombres("b5", "B5"), 0);
    EXPECT_LT(CompararNombres("a", "B"), 0);
    EXPECT_NE(CompararNombres("\xF1", "\xD1"), 0);  // ñ and Ñ compare as they are
}
