/*
 * Checks the reading, counting, adding, ordered insertion and deletion of records in line-based
 * text files, followed by a few plain file helpers and fixed-size binary records. The record
 * functions find a kind's parser, formatter and key comparison in a table shared by the whole
 * process, so tests that need a kind hold a TiposDePrueba, which fills that table and restores it
 * on leaving. Each case works on a copy or a freshly written text in a private folder, then
 * compares the file's whole contents, since lines that are not records must survive too. Message
 * boxes are recorded where a test must show that the user was told, or was not.
 */
#include "data/RegistrosFichero.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <strings.h>

#include "../app/Catalogos.h"
#include "../app/MessageBoxRecorder.h"
#include "app/CarpetasPrograma.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "data/UtilidadesFichero.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace {

using namespace ostrel::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A record of the shape the data kinds have: a name and a number.
struct Prueba_t {
    // The parser's %32s leaves the last of these 33 bytes for the terminator; the two sizes must
    // change together.
    char nombre[33];
    double valor;
};

// Both fields must convert for the line to be accepted. A line with a name and no number gives 1
// from sscanf and is refused, although the name has already been stored in the record by then.
int ParsearPrueba(void* r, const char* linea, const char*)
{
    auto* p = static_cast<Prueba_t*>(r);
    return std::sscanf(linea, "%32s %lf", p->nombre, &p->valor) == 2 ? 1 : 0;
}

// Appends to the text instead of replacing it, and supplies the line break itself. Three decimals
// are fixed, so 9.0 comes out as "P9 9.000" whatever the number looked like in the source file.
int FormatearPrueba(std::string& texto, const void* r)
{
    const auto* p = static_cast<const Prueba_t*>(r);
    texto += FormatearTexto("%s %0.3lf\n", p->nombre, p->valor);
    return 1;
}

// The key of a record is its name without regard to case; the number takes no part, so a lookup
// may carry any value.
int MismoNombre(const void* a, const void* b)
{
    return strcasecmp(static_cast<const Prueba_t*>(a)->nombre, static_cast<const Prueba_t*>(b)->nombre) == 0;
}

// Ignores case so that b1 sorts before B2. A plain byte comparison would put every capital first
// and give B2, B3, b0, b1.
int CompararNombres(const void* a, const void* b)
{
    return strcasecmp(static_cast<const Prueba_t*>(a)->nombre, static_cast<const Prueba_t*>(b)->nombre);
}

// Field-book lines: a letter S, E or P, a name and a number.
int ParsearLibreta(void* r, const char* linea, const char*)
{
    if (std::strchr("SEP", linea[0]) == nullptr || linea[1] != ' ')
        return 0;
    // Skips the letter and its space, so "P PT3 14.0000" is parsed as "PT3 14.0000" and the letter
    // is not kept in the record.
    return ParsearPrueba(r, linea + 2, nullptr);
}

// Registers the test kinds for one test and puts back what was there.
class TiposDePrueba {
public:
    TiposDePrueba()
    {
        // Saves every kind, not just those replaced below, because a test may register others
        // while this object lives. A kind with no entry is saved as an empty one, and the copies
        // are by value so later registrations cannot alter them.
        for (int t = 0; t < NUM_TIPOS_FICHERO; t++) {
            const OperacionesTipoFichero* ops = OperacionesDeTipo(t);
            antes[t] = ops ? *ops : OperacionesTipoFichero{};
        }
        const OperacionesTipoFichero prueba{sizeof(Prueba_t), ParsearPrueba, FormatearPrueba, MismoNombre};
        for (int t : {TIPO_BASES, TIPO_PUNTOS, TIPO_LONGITUDINAL, TIPO_TRANSVERSAL})
            RegistrarTipoFichero(t, prueba);
        // The field book needs its own parser, since its record lines are told apart by their
        // first letter.
        RegistrarTipoFichero(TIPO_LEVANTAMIENTO,
                             OperacionesTipoFichero{sizeof(Prueba_t), ParsearLibreta, FormatearPrueba, MismoNombre});
    }
    ~TiposDePrueba()
    {
        for (int t = 0; t < NUM_TIPOS_FICHERO; t++)
            RegistrarTipoFichero(t, antes[t]);
    }

private:
    OperacionesTipoFichero antes[NUM_TIPOS_FICHERO];
};

// A private copy of a fixture (or of a text) to work on.
std::string Copia(const char* fixture)
{
    // The name is joined straight onto the folder, which therefore has to end with a slash.
    const std::string ruta = std::string(PrivateFolder()) + fixture;
    EscribirFichero(ruta, LeerFichero(ostrel::testing::SourceFolder() + "/tests/fixtures/data/" + fixture));
    return ruta;
}

std::string ConTexto(const std::string& contenido, const char* nombre = "datos.pun")
{
    const std::string ruta = std::string(PrivateFolder()) + nombre;
    EscribirFichero(ruta, contenido);
    return ruta;
}

// Holds the records P1, P2 and P3 among a comment, a two-character line and a blank one, with no
// break after P3. Several tests below rely on exactly this content.
const char* const EDGE = "registros_con_comentarios_y_ultima_sin_salto.pun";

TEST(RegistrosFichero, OnlyRecordLinesCount)
{
    // The contents are std::string so that one case can hold a NUL byte. Its explicit length of 22
    // is 7 + 9 + 6 bytes: it carries the text past the NUL and stops before the final break, and
    // P3 still counts, giving 2 with the damaged middle line left out.
    struct Caso {
        std::string contenido;
        int registros;
        const char* por_que;
    } casos[] = {
        {LeerFichero(ostrel::testing::SourceFolder() + "/tests/fixtures/data/" + EDGE), 3,
         "comment, short and blank lines are skipped; an unterminated last line is a record"},
        {"a1cd\na1cde\n", 1, "four characters are no record, five are"},
        {"1" + std::string(299, 'x') + "\na1cde\n", 1, "a line longer than the reading piece is no record at all"},
        {"1" + std::string(253, 'x') + "\n", 1, "254 characters and the break fill the piece"},
        {"1" + std::string(254, 'x') + "\n", 0, "255 characters do not fit with their break"},
        {"a1cde\r\na1c\r\n", 1, "CR LF lines count by their text"},
        {"P1 1.0\rP2 2.0\rP3 3.0\r", 3, "old Mac files: a lone CR ends a line"},
        {"PK COTA PARAMETRO T F\n0.000 100.000 0 0 0\n", 1, "a heading without digits is no record"},
        {"\xEF\xBB\xBF* comentario\nP1 1.0\n", 1, "a byte-order mark does not hide a comment"},
        {std::string("P1 1.0\nP2 \0 2.0\nP3 3.0\n", 22), 2, "a line holding a NUL byte is damaged"},
        {"", 0, "empty file"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ContarRegistros(ConTexto(c.contenido).c_str()), c.registros) << c.por_que;
    // A missing file gives -1, which keeps it apart from the 0 of a file without records.
    EXPECT_EQ(ContarRegistros((std::string(PrivateFolder()) + "falta.pun").c_str()), -1);
}

TEST(RegistrosFichero, RecordLinesByIndex)
{
    const std::string ruta = Copia(EDGE);
    // 256 bytes hold the longest record line: 254 characters, the break and the terminator.
    char linea[256];
    ASSERT_EQ(LeerLineaRegistro(linea, ruta.c_str(), 0), 1);
    EXPECT_STREQ(linea, "P1 10.000\n");
    ASSERT_EQ(LeerLineaRegistro(linea, ruta.c_str(), 1), 1);
    EXPECT_STREQ(linea, "P2 20.000\n");
    ASSERT_EQ(LeerLineaRegistro(linea, ruta.c_str(), 2), 1);
    EXPECT_STREQ(linea, "P3 30.000\n") << "the last line needs no break";
    EXPECT_EQ(LeerLineaRegistro(linea, ruta.c_str(), 3), 0);
    EXPECT_EQ(LeerLineaRegistro(linea, ruta.c_str(), -1), 0);
    // The returned line ends in a single line feed whatever the file uses, so parsers need not
    // deal with CR.
    const std::string crlf = ConTexto("P7 7.500\r\n");
    ASSERT_EQ(LeerLineaRegistro(linea, crlf.c_str(), 0), 1);
    EXPECT_STREQ(linea, "P7 7.500\n");
}

TEST(RegistrosFichero, ReadingParsesWithTheKindsParser)
{
    TiposDePrueba tipos;
    const std::string ruta = ConTexto("P1 1.5\nnombre2-sin-valor\nP3 3.5\n");
    Prueba_t p{"previo", -1.0};
    // The middle line has no value but still counts as record 1, so P3 is at index 2. Indexes
    // follow the look of the lines, not whether the parser accepts them.
    ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_PUNTOS, &p, 2), 1);
    EXPECT_STREQ(p.nombre, "P3");
    EXPECT_EQ(p.valor, 3.5);
    EXPECT_EQ(LeerRegistro(ruta.c_str(), TIPO_PUNTOS, &p, 1), 0) << "the parser refuses that line only";
    EXPECT_EQ(LeerRegistro(ruta.c_str(), TIPO_PUNTOS, &p, 3), 0);
    EXPECT_EQ(LeerRegistro(ruta.c_str(), TIPO_PUNTOS, &p, -1), 0);

    Prueba_t intacto{"intacto", 2.0};
    // For these two kinds the call only confirms that the record line exists: it returns 1 and
    // leaves the structure untouched, while index 3, past the three lines, still gives 0.
    EXPECT_EQ(LeerRegistro(ruta.c_str(), TIPO_CODIGOS, &intacto, 0), 1);
    EXPECT_EQ(LeerRegistro(ruta.c_str(), TIPO_RESULTADOS, &intacto, 1), 1);
    EXPECT_STREQ(intacto.nombre, "intacto");
    EXPECT_EQ(LeerRegistro(ruta.c_str(), TIPO_CODIGOS, &intacto, 3), 0);
    EXPECT_EQ(LeerRegistro(ruta.c_str(), TIPO_EJE, &intacto, 0), 0) << "no parser registered";
}

TEST(RegistrosFichero, FieldBookRecordsAreTheLinesItsParserAccepts)
{
    TiposDePrueba tipos;
    const std::string ruta = Copia("libreta_con_blancos_antes_de_estaciones.lea");
    Prueba_t p{};
    // The records are EST1, REF1, PT1, PT2, the second station and PT3, at indexes 0 to 5. The
    // note starting with X is refused by the parser, so it takes no index.
    ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_LEVANTAMIENTO, &p, 5), 1);
    EXPECT_STREQ(p.nombre, "PT3") << "the loose note is not counted";
    EXPECT_EQ(LeerRegistro(ruta.c_str(), TIPO_LEVANTAMIENTO, &p, 6), 0);
}

TEST(RegistrosFichero, AppendingNeverGluesOntoAnUnterminatedLine)
{
    TiposDePrueba tipos;
    const Prueba_t nuevo{"P9", 9.0};
    const std::string ruta = Copia(EDGE);
    ASSERT_EQ(AnadirRegistro(ruta.c_str(), TIPO_PUNTOS, &nuevo), 1);
    // The fixture ends without a break, so one is written before the new record; otherwise P3 and
    // P9 would share a line.
    EXPECT_EQ(LeerFichero(ruta), LeerFichero(ostrel::testing::SourceFolder() + "/tests/fixtures/data/" + EDGE) +
                                     "\nP9 9.000\n");
    EXPECT_EQ(ContarRegistros(ruta.c_str()), 4);

    const std::string nueva = std::string(PrivateFolder()) + "nuevo.pun";
    // A missing file is created, and gets no leading break.
    ASSERT_EQ(AnadirRegistro(nueva.c_str(), TIPO_PUNTOS, &nuevo), 1);
    EXPECT_EQ(LeerFichero(nueva), "P9 9.000\n");
    EXPECT_EQ(AnadirRegistro(nueva.c_str(), TIPO_SUPERFICIE, &nuevo), 0) << "kinds without a formatter";
}

TEST(RegistrosFichero, OrderedInsertionSortsRecordsAndLosesNoLine)
{
    TiposDePrueba tipos;
    MessageBoxRecorder cajas;
    const Prueba_t nuevo{"b0", 0.5};
    const std::string bases = Copia("bases_desordenadas_con_cabecera.bse");
    // The records come out sorted by name while the heading and the blank line stay ahead of them.
    // The file's last record had no break of its own, and every record ends with one afterwards.
    ASSERT_EQ(InsertarRegistroOrdenado(bases.c_str(), TIPO_BASES, sizeof(Prueba_t), &nuevo, CompararNombres), 1);
    EXPECT_EQ(LeerFichero(bases), "* cabecera de bases\n\nb0 0.500\nb1 1.000\nB2 2.000\nB3 3.000\n");

    const std::string puntos = Copia(EDGE);
    ASSERT_EQ(InsertarRegistroOrdenado(puntos.c_str(), TIPO_PUNTOS, sizeof(Prueba_t), &nuevo, nullptr), 1)
        << "points need no comparison";
    EXPECT_EQ(LeerFichero(puntos),
              LeerFichero(ostrel::testing::SourceFolder() + "/tests/fixtures/data/" + EDGE) + "\nb0 0.500\n")
        << "points keep their order and get the new point last";

    const std::string falta = std::string(PrivateFolder()) + "nuevo.bse";
    ASSERT_EQ(InsertarRegistroOrdenado(falta.c_str(), TIPO_BASES, sizeof(Prueba_t), &nuevo, CompararNombres), 1);
    EXPECT_EQ(LeerFichero(falta), "b0 0.500\n");

    const std::string libreta = Copia("libreta_con_blancos_antes_de_estaciones.lea");
    const std::string antes = LeerFichero(libreta);
    // A field book reports success and is left as it was: its lines depend on their order, with
    // readings following their station.
    EXPECT_EQ(InsertarRegistroOrdenado(libreta.c_str(), TIPO_LEVANTAMIENTO, sizeof(Prueba_t), &nuevo,
                                       CompararNombres),
              1);
    EXPECT_EQ(LeerFichero(libreta), antes) << "field books are not sorted into";

    const std::string seccion = ConTexto("* solo comentario\n", "vacia.tra");
    // A section file without a single record refuses the insertion, and does so without a message
    // box.
    EXPECT_EQ(InsertarRegistroOrdenado(seccion.c_str(), TIPO_TRANSVERSAL, sizeof(Prueba_t), &nuevo,
                                       CompararNombres),
              0);
    EXPECT_THAT(cajas.Texts(), IsEmpty());
}

// Fails the last step of every rewrite, as a full disk or a power cut would.
bool FallarRenombrado(const char* paso, const std::string&)
{
    // Returning false refuses the step. Refusing the rename means the new content has been
    // prepared but never takes the place of the old file.
    return std::strcmp(paso, "rename") != 0;
}

// The hook is global, so the destructor removes it even when an assertion leaves the scope early.
class FalloDeEscritura {
public:
    FalloDeEscritura() { ostrel::platform::SetFileFaultHook(FallarRenombrado); }
    ~FalloDeEscritura() { ostrel::platform::SetFileFaultHook(nullptr); }
};

TEST(RegistrosFichero, AFailedRewriteLeavesTheFileWholeAndTellsTheUser)
{
    TiposDePrueba tipos;
    CatalogosDelPrograma catalogos;
    const Prueba_t nuevo{"b0", 0.5};
    const std::string bases = Copia("bases_desordenadas_con_cabecera.bse");
    const std::string antes = LeerFichero(bases);
    const std::string esperado = FormatearTexto(LeeMensaje(2, 8, 110), bases);
    MessageBoxRecorder cajas;
    {
        // The inner scope limits the fault to these two calls; the copy is made before it and the
        // checks run after it.
        FalloDeEscritura fallo;
        EXPECT_EQ(InsertarRegistroOrdenado(bases.c_str(), TIPO_BASES, sizeof(Prueba_t), &nuevo, CompararNombres), 0);
        EXPECT_EQ(BorrarRegistro(bases.c_str(), 0, -1), 0);
    }
    EXPECT_EQ(LeerFichero(bases), antes);
    // One message for each failed call, both naming the same file.
    EXPECT_THAT(cajas.Texts(), ElementsAre(esperado, esperado));
    EXPECT_EQ(cajas.shown[0].type, static_cast<UINT>(MB_OK | MB_ICONHAND));
    char carpeta[256];
    std::strcpy(carpeta, bases.c_str());
    *std::strrchr(carpeta, '/') = '\0';
    // The folder was made for this copy, so any leftover from the rewrites would show up as a
    // second name.
    EXPECT_THAT(ostrel::platform::ListFolder(carpeta, "*"), ElementsAre("bases_desordenadas_con_cabecera.bse"))
        << "no scratch file is left behind";
}

TEST(RegistrosFichero, DeletingKeepsEveryOtherLineByteForByte)
{
    MessageBoxRecorder cajas;
    // The program folder is pointed at a private one so that the check for a leftover "$$$" file
    // below looks in a known place.
    std::strcpy(CarpetaPrograma, PrivateFolder());
    const std::string ruta = Copia(EDGE);
    const std::string antes = LeerFichero(ruta);
    EXPECT_EQ(BorrarRegistro(ruta.c_str(), 3, -1), 0) << "index equal to the count";
    EXPECT_EQ(BorrarRegistro(ruta.c_str(), -1, -1), 0);
    EXPECT_EQ(LeerFichero(ruta), antes);

    // With -1 as the kind, records are counted by the general line rules. Valid indexes here are 0
    // to 2, and index 1 removes P2 alone; P3 keeps its missing final break.
    ASSERT_EQ(BorrarRegistro(ruta.c_str(), 1, -1), 1);
    EXPECT_EQ(LeerFichero(ruta), "P1 10.000\n* comentario: P9 99.000\nab\n\nP3 30.000");
    ASSERT_EQ(BorrarRegistro(ruta.c_str(), 0, -1), 1);
    EXPECT_EQ(LeerFichero(ruta), "* comentario: P9 99.000\nab\n\nP3 30.000");

    // The remaining lines keep their CR LF ends, as deletion copies them instead of formatting
    // them anew.
    const std::string crlf = ConTexto("A1 1.0\r\nA2 2.0\r\nA3 3.0\r\n");
    ASSERT_EQ(BorrarRegistro(crlf.c_str(), 1, -1), 1);
    EXPECT_EQ(LeerFichero(crlf), "A1 1.0\r\nA3 3.0\r\n");

    EXPECT_FALSE(ostrel::platform::FileExists(std::string(CarpetaPrograma) + "$$$"));
    EXPECT_THAT(cajas.Texts(), IsEmpty());
    CarpetaPrograma[0] = '\0';
}

TEST(RegistrosFichero, DeletingFromAFieldBookCountsItsRecords)
{
    for (bool conParser : {true, false}) {
        // Both with a parser of the kind and with none registered at all (the
        // field book registers its own parser, so take it away for this case).
        TiposDePrueba tipos;
        if (!conParser)
            RegistrarTipoFichero(TIPO_LEVANTAMIENTO, OperacionesTipoFichero{});
        const std::string ruta = Copia("libreta_con_blancos_antes_de_estaciones.lea");
        // Index 4 is the second station in both rounds, so the count must pass over the blank
        // lines with or without a registered parser.
        ASSERT_EQ(BorrarRegistro(ruta.c_str(), 4, TIPO_LEVANTAMIENTO), 1);
        EXPECT_EQ(LeerFichero(ruta),
                  "\nS EST1 1.500\nE REF1 100.0000\nP PT1 12.3400\nP PT2 13.5600\n\nX nota suelta\nP PT3 14.0000\n")
            << "the second station line goes, the blank lines stay";
    }
}

TEST(RegistrosFichero, ExistenceByTheKindsKey)
{
    TiposDePrueba tipos;
    const std::string ruta = Copia("bases_desordenadas_con_cabecera.bse");
    // The file has "b1 1.000"; the different case and value do not prevent the match.
    const Prueba_t mayusculas{"B1", 0.0};
    const Prueba_t ultima{"b2", 0.0};
    const Prueba_t falta{"B4", 0.0};
    EXPECT_EQ(ExisteRegistro(ruta.c_str(), TIPO_BASES, sizeof(Prueba_t), &mayusculas), 1);
    EXPECT_EQ(ExisteRegistro(ruta.c_str(), TIPO_BASES, sizeof(Prueba_t), &ultima), 1)
        << "the unterminated last line is data too";
    EXPECT_EQ(ExisteRegistro(ruta.c_str(), TIPO_BASES, sizeof(Prueba_t), &falta), 0);
    EXPECT_EQ(ExisteRegistro(ruta.c_str(), TIPO_CODIGOS, sizeof(Prueba_t), &mayusculas), 0);
    EXPECT_EQ(ExisteRegistro((ruta + "x").c_str(), TIPO_BASES, sizeof(Prueba_t), &mayusculas), 0);
}

TEST(UtilidadesFichero, SmallFileOperations)
{
    const std::string carpeta = PrivateFolder();
    const std::string a = carpeta + "a.txt";
    const std::string b = carpeta + "b.txt";
    EXPECT_EQ(ExisteFichero(""), 0);
    // Three answers: -1 for a missing file, 1 for one of zero bytes, 0 for one holding anything,
    // even a lone line break.
    EXPECT_EQ(EsFicheroVacio(a.c_str()), -1);
    ASSERT_EQ(CrearFicheroVacio(a.c_str()), 1);
    EXPECT_EQ(EsFicheroVacio(a.c_str()), 1);
    EscribirFichero(a, "\n");
    EXPECT_EQ(EsFicheroVacio(a.c_str()), 0);
    EscribirFichero(a, "uno\ndos");
    ASSERT_EQ(CopiarFicheroTexto(a.c_str(), b.c_str()), 1);
    EXPECT_EQ(LeerFichero(b), "uno\ndos");
    // Renaming never overwrites, so b.txt has to be deleted before the same call succeeds.
    EXPECT_EQ(RenombrarFichero(a.c_str(), b.c_str()), 0) << "the destination exists";
    ASSERT_EQ(BorrarFichero(b.c_str()), 1);
    ASSERT_EQ(RenombrarFichero(a.c_str(), b.c_str()), 1);
    EXPECT_EQ(ExisteFichero(a.c_str()), 0);
    EXPECT_EQ(ExisteFichero(b.c_str()), 1);
}

TEST(UtilidadesFichero, BinaryRecords)
{
    const std::string ruta = std::string(PrivateFolder()) + "registros.bin";
    // Four equal bytes make each value independent of byte order, and a read that straddled two
    // records would match none of them.
    const int uno = 0x01010101, dos = 0x02020202, tres = 0x03030303;
    // Writing at an index only replaces within an existing file; appending is what creates it.
    EXPECT_EQ(EscribirRegistroBinario(ruta.c_str(), 4, &uno, 0), 0) << "the file must exist";
    ASSERT_EQ(AnadirRegistroBinario(ruta.c_str(), 4, &uno), 1);
    ASSERT_EQ(AnadirRegistroBinario(ruta.c_str(), 4, &dos), 1);
    ASSERT_EQ(EscribirRegistroBinario(ruta.c_str(), 4, &tres, 0), 1);
    int leido = 0;
    ASSERT_EQ(LeerRegistroBinario(ruta.c_str(), 4, &leido, 0), 1);
    EXPECT_EQ(leido, tres);
    ASSERT_EQ(LeerRegistroBinario(ruta.c_str(), 4, &leido, 1), 1);
    EXPECT_EQ(leido, dos);
    // Two records of 4 bytes make 8, so index 2 would start at byte 8, the end of the file. Index
    // 1 with records of 8 bytes starts at the same place and is refused as well.
    EXPECT_EQ(LeerRegistroBinario(ruta.c_str(), 4, &leido, 2), 0);
    EXPECT_EQ(LeerRegistroBinario(ruta.c_str(), 8, &leido, 1), 0) << "no whole record there";
}

} // namespace
