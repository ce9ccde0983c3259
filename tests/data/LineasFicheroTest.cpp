// The line rule and the rewrite that keeps what the user wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LineasFichero.h"
#include "tests/FalloLectura.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

// A record of this test's kind: a line starting with "R".
int ReconocerR(const LineaTexto& linea, std::string& formateada)
{
    // The empty test comes first because the next one looks at the first character. A result of 0
    // marks the line as no record of this kind, which is what makes the rewrite keep "* head", a
    // blank line or "xx" untouched.
    if (linea.texto.empty() || linea.texto[0] != 'R')
        return 0;
    // The formatted form ends in a plain LF whatever break the line has in the file. It can then
    // equal an entry of the new list: "R1 a" ended by CR and the entry "R1 a\n" are the same,
    // unchanged record.
    formateada = std::string(linea.texto) + "\n";
    return 1;
}

// Turns each record the walk hands over into "number:text", so one comparison of lists checks both
// which lines count and how they are numbered. The text comes with LF at its end even where the
// file has CR, CR LF or no break at all.
std::vector<std::string> Registros(const std::string& ruta)
{
    std::vector<std::string> registros;
    RecorrerLineasRegistro(ruta.c_str(), [&](char* linea, int numero) {
        registros.push_back(std::to_string(numero) + ":" + linea);
        // With true the walk goes on to the next record; the cases below with several records
        // depend on it.
        return true;
    });
    return registros;
}

} // namespace

// The one rule of record lines, seen through the walk every reader uses; the
// number is the line's own, counted over every line of the file.
TEST(LineasFichero, RecordLinesByTheOneRule)
{
    // 301 characters, with a digit at the front, so that the line is passed over for its length
    // and not as a heading without digits.
    const std::string larga = "1" + std::string(300, 'x');
    // In the first case A1CDE, with five characters, is a record and A1CD, with four, is not;
    // F2HIJ is number 5 because the comment, the short line and the blank one are counted too. The
    // NUL case gives its length, 9 + 10 + 9 = 28, since a plain literal would end at the NUL. The
    // mark before "1 2 3" is a literal of its own because a hex escape would take the digit 1 as
    // part of itself.
    const struct {
        const char* porque;
        std::string contenido;
        std::vector<std::string> registros;
    } casos[] = {
        {"comments, short and blank lines are none; a last line without a break is one",
         "A1CDE\n*C1MMENT\nA1\n\nF2HIJ\r\nA1CD\nK3LMNO", {"1:A1CDE\n", "5:F2HIJ\n", "7:K3LMNO\n"}},
        {"a heading without any digit is passed over like a comment",
         "PK COTA PARAMETRO T F\n0 100 0 0 0\n", {"2:0 100 0 0 0\n"}},
        {"old Mac line ends", "1 1 1 1\r2 2 2 2\r3 3 3 3", {"1:1 1 1 1\n", "2:2 2 2 2\n", "3:3 3 3 3\n"}},
        {"a byte-order mark is no part of the first line", "\xEF\xBB\xBF* c\n\xEF\xBB\xBF" "1 2 3\n",
         {"2:\xEF\xBB\xBF" "1 2 3\n"}},
        {"a byte-order mark before a record", "\xEF\xBB\xBFP1 2 3\n", {"1:P1 2 3\n"}},
        {"a line holding a NUL byte is damaged", std::string("P1 1 2 3\nP2 1\0 2 3\nP3 1 2 3\n", 28),
         {"1:P1 1 2 3\n", "3:P3 1 2 3\n"}},
        {"a line longer than a reading piece is none", larga + "\nA1CDE\n", {"2:A1CDE\n"}},
    };
    for (const auto& c : casos) {
        const std::string ruta = Crear("lineas.txt", c.contenido);
        EXPECT_EQ(Registros(ruta), c.registros) << c.porque;
    }
}

TEST(LineasFichero, MissingFileIsNotRead)
{
    // Fichero only gives a path here, whereas Crear also writes the file, so the 0 stands for a
    // file that is not there.
    EXPECT_EQ(RecorrerLineasRegistro((Fichero("no.txt")).c_str(), [](char*, int) { return true; }), 0);
}

struct CasoReescritura {
    const char* porque;
    const char* antes;
    // The whole list the file must hold afterwards, not just the changes: a record left out is
    // deleted, as R2 is when the list holds R1 and R3. Entries end in LF for CR and CR LF files
    // too, and the rewrite puts in the file's own line end.
    std::vector<std::string> nuevas;
    const char* despues;
};

TEST(ReescribirConservando, KeepsUserLinesAndBytes)
{
    // Line ends are the subtle part. In the file that starts "* head\r\n" and goes on with LF, the
    // new R3 takes CR LF from that first line, though it is a comment, while R1 and R2 keep their
    // LF. "X 1 unread" is in the list although ReconocerR gives 0 for it; the kept line already
    // stands for that entry, so it must not appear twice.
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
        {"old Mac line ends stay, and a new record follows on a line of its own", "R1 a\rR2 b\r",
         {"R1 a\n", "R2 b\n", "R3 c\n"}, "R1 a\rR2 b\rR3 c\r"},
        {"a changed record of a CR-only file ends with CR like the rest", "R1 a\rR2 b\rR3 c\r",
         {"R1 a\n", "R2 B\n", "R3 c\n"}, "R1 a\rR2 B\rR3 c\r"},
        {"a CR LF file keeps CR LF on changed and new records, a last line given one", "R1 a\r\nR2 b",
         {"R1 A\n", "R2 b\n", "R3 c\n"}, "R1 A\r\nR2 b\r\nR3 c\r\n"},
        {"the file's first line end is the one new lines take", "* head\r\nR1 a\nR2 b\n",
         {"R1 a\n", "R2 b\n", "R3 c\n"}, "* head\r\nR1 a\nR2 b\nR3 c\r\n"},
        {"an inserted record goes in order, the heading stays on top", "* head\nR2 b\nR4 d\n",
         {"R1 a\n", "R2 b\n", "R3 c\n", "R4 d\n"}, "* head\nR1 a\nR2 b\nR3 c\nR4 d\n"},
        {"lines that are no record survive an empty list", "* only\nxx\n", {}, "* only\nxx\n"},
        {"a new record whose line the file keeps as no record is that line, not written again",
         "R1 a\nX 1 unread\nR2 b\n", {"R1 a\n", "X 1 unread\n", "R2 b\n"}, "R1 a\nX 1 unread\nR2 b\n"},
    };
    for (const auto& c : casos) {
        std::string ruta = Crear("reescribir.txt", c.antes);
        // The lambda gives the text of record j, which is compared with what ReconocerR formats
        // from the old lines. The records here are already text, so it just returns the entry.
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
    // A false answer makes the named step fail, so here the rename fails and the other steps go
    // through. The step name is turned into a string to compare its characters and not two
    // pointers.
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string&) {
        return std::string(paso) != "rename";
    });
    // R9 differs from the R1 in the file, so a rewrite that got through would show in the content.
    const std::vector<std::string> nuevas = {"R9 z\n"};
    EXPECT_EQ(ReescribirConservando(ruta.c_str(), nuevas, [&](int j) { return nuevas[j]; }, ReconocerR), 0);
    // The hook stays in force until it is replaced, and later tests must not meet failing renames.
    // The check above is an EXPECT, which does not leave the test, so this line is reached even
    // when it fails.
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(Contenido(ruta), "R1 a\n");
}

// The old file is read to keep its lines: one that is there but does not
// read is no missing file, and stays as it is; a missing one is written new.
TEST(ReescribirConservando, AnOldFileThatDoesNotReadIsNotTakenForAMissingOne)
{
    const std::vector<std::string> nuevas = {"R9 z\n"};
    const std::string ruta = Crear("ilegible.txt", "* comentario\nR1 a\n");
    {
        // The reading fault lasts as long as this object. The block ends it before Contenido has
        // to read the same file.
        ostrel::testing::FalloLectura fallo(ruta);
        EXPECT_EQ(ReescribirConservando(ruta.c_str(), nuevas, [&](int j) { return nuevas[j]; }, ReconocerR), 0);
    }
    EXPECT_EQ(Contenido(ruta), "* comentario\nR1 a\n");

    const std::string nueva = Fichero("nueva.txt");
    EXPECT_EQ(ReescribirConservando(nueva.c_str(), nuevas, [&](int j) { return nuevas[j]; }, ReconocerR), 1);
    EXPECT_EQ(Contenido(nueva), "R9 z\n");
}

// Appended lines end as the file's lines do, and a last line without a
// break gets one first.
TEST(AnadirAlFichero, EndsALastLineWithoutBreakFirstAndTakesTheFilesLineEnd)
{
    // The same two lines, written with LF, are appended in each case. After "R1 a\rR2 a" a CR is
    // added first, and both new lines then end in CR. An empty file has no line end to take, so LF
    // stays and no break goes in front.
    const struct {
        const char* porque;
        const char* antes;
        const char* despues;
    } casos[] = {
        {"a last line without a break", "R1 a", "R1 a\nR2 b\nR3 c\n"},
        {"CR-only: a CR already ends the last line", "R1 a\r", "R1 a\rR2 b\rR3 c\r"},
        {"CR-only, the last line without one", "R1 a\rR2 a", "R1 a\rR2 a\rR2 b\rR3 c\r"},
        {"CR LF", "R1 a\r\n", "R1 a\r\nR2 b\r\nR3 c\r\n"},
        {"an empty file", "", "R2 b\nR3 c\n"},
    };
    for (const auto& c : casos) {
        const std::string ruta = Crear("anadir.txt", c.antes);
        EXPECT_EQ(AnadirAlFichero(ruta.c_str(), "R2 b\nR3 c\n"), 1) << c.porque;
        EXPECT_EQ(Contenido(ruta), c.despues) << c.porque;
    }
    std::string nuevo = Fichero("nuevo.txt");
    EXPECT_EQ(AnadirAlFichero(nuevo.c_str(), "R1 a\n"), 1);
    EXPECT_EQ(Contenido(nuevo), "R1 a\n");
}

TEST(CompararNombres, IgnoresCaseOfPlainLettersOnly)
{
    EXPECT_EQ(CompararNombres("b5", "B5"), 0);
    // By plain byte values "a" (0x61) comes after "B" (0x42), so a result below 0 shows that case
    // is ignored in the order too and not just in equality.
    EXPECT_LT(CompararNombres("a", "B"), 0);
    // These two bytes differ by 0x20, just as "b" and "B" do, so folding case by that bit alone
    // would wrongly make them equal.
    EXPECT_NE(CompararNombres("\xF1", "\xD1"), 0);  // ñ and Ñ compare as they are
}
