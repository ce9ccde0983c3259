// The bases file: line format, searches by name and the sorted insert.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "data/FicheroBases.h"
#include "data/RegistrosFichero.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

// Clearing the whole record leaves the text and symbol as empty strings, and a factor of 1 is what
// the parser gives when none is usable. The name is copied unchecked, so it must fit the field.
Bse_t Base(const char* nombre, double x = 0, double y = 0, double z = 0)
{
    Bse_t base;
    std::memset(&base, 0, sizeof base);
    std::strcpy(base.nombre, nombre);
    base.x = x;
    base.y = y;
    base.z = z;
    base.factorEscala = 1.0;
    return base;
}

// The formatted line includes its line break, and the buffer size is the constant published with
// the formatter.
std::string Linea(const Bse_t& base)
{
    char texto[LONGITUD_LINEA_FORMATEADA];
    FormatearBase(base, texto);
    return texto;
}

} // namespace

TEST(ParsearBase, FieldsAndText)
{
    // The fields are name, three coordinates, factor and free text. One separator after the factor
    // is consumed and the rest belongs to the text, so three blanks before "sangrado" leave two.
    // The long name has 26 letters, 10 digits and 4 letters; the first 32 end at "012345".
    const struct {
        const char* porque;
        const char* linea;
        int resultado;
        const char* nombre;
        double factor;
        const char* texto;
    } casos[] = {
        {"commas between fields, blanks inside the text", "B1,100.5,200.25,10,0.9996,muro norte\n", 1, "B1", 0.9996,
         "muro norte"},
        {"nothing after the factor", "B2 1 2 3 0.5\n", 1, "B2", 0.5, ""},
        {"a zero factor reads as 1", "B3 1 2 3 0 t\n", 1, "B3", 1.0, "t"},
        {"a negative factor reads as 1", "B3 1 2 3 -1 t\n", 1, "B3", 1.0, "t"},
        {"a word as factor reads as 1", "B3 1 2 3 uno t\n", 1, "B3", 1.0, "t"},
        {"a tab ends the text", "B4 1 2 3 1 uno dos\ttres\n", 1, "B4", 1.0, "uno dos"},
        {"blanks after the factor stay in the text", "B5 1 2 3 1   sangrado\n", 1, "B5", 1.0, "  sangrado"},
        {"no factor: no base", "B6 1 2 3\n", 0, "", 0, ""},
        {"a 40-character name keeps its first 32", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD 1 2 3 1\n", 1,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 1.0, ""},
    };
    for (const auto& c : casos) {
        // The parser takes a writable char pointer, so each literal is copied first.
        std::string linea = c.linea;
        Bse_t base;
        EXPECT_EQ(ParsearBase(linea.data(), base), c.resultado) << c.porque;
        // After a refused line the base was never initialised here, so its fields are not looked
        // at.
        if (!c.resultado)
            continue;
        EXPECT_STREQ(base.nombre, c.nombre) << c.porque;
        EXPECT_DOUBLE_EQ(base.factorEscala, c.factor) << c.porque;
        EXPECT_STREQ(base.texto, c.texto) << c.porque;
        EXPECT_STREQ(base.simbolo, "") << c.porque;
    }
}

// Input may use commas, but output is separated by blanks. A base with no text still gets the
// blank after the factor, and an initialised one has an empty name, which is why its line starts
// with a blank.
TEST(FormatearBase, ThreeDecimalsForCoordinatesEightForTheFactor)
{
    std::string linea = "B1,100.5,200.25,10,0.9996,muro norte\n";
    Bse_t base;
    ASSERT_EQ(ParsearBase(linea.data(), base), 1);
    EXPECT_EQ(Linea(base), "B1 100.500 200.250 10.000 0.99960000 muro norte\n");
    InicializarBase(base);
    EXPECT_EQ(Linea(base), " -99999999.000 -99999999.000 -99999999.000 1.00000000 \n");
}

TEST(FicheroBases, ReadsRecordsSkipsCommentsAndKeepsTheLastLine)
{
    std::string ruta = Fixture("bases_comentarios_y_ultima_sin_salto.bse");
    Vector<Bse_t> bases;
    // The reader appends without clearing the vector, so this base stays at element 0 and the
    // file's first base is element 1.
    bases.Anadir(Base("previa"));
    ASSERT_EQ(LeerFicheroBases(bases, ruta.c_str()), 1);
    ASSERT_EQ(bases.NumElementos(), 5);  // appended after the one already there
    EXPECT_STREQ(bases[1].nombre, "B1");
    EXPECT_STREQ(bases[3].texto, "clavo, en acera");
    EXPECT_STREQ(bases[4].nombre, "B4");
    Bse_t base;
    // Positions in the file count from 0 and skip comments: the fourth base is 3 here but element
    // 4 of the vector, because of the one added beforehand. Position 4 is past the end and gives
    // 0.
    ASSERT_EQ(LeerBase(ruta.c_str(), 3, base), 1);  // same numbering as the whole-file reader
    EXPECT_STREQ(base.nombre, "B4");
    EXPECT_EQ(LeerBase(ruta.c_str(), 4, base), 0);
}

TEST(FicheroBases, SearchesByNameIgnoreCaseFirstOrLast)
{
    // The name stands at positions 0 and 2 in different case, so each search shows which of the
    // two it picks.
    std::string ruta = Crear("dobles.bse", "B5 1 1 1 1 primera\nX 0 0 0 1\nb5 2 2 2 1 segunda\n");
    int indice = -1;
    EXPECT_EQ(BuscarBaseEnFichero("B5", ruta.c_str(), indice), 1);
    EXPECT_EQ(indice, 0);
    // This search answers the last match, 2, where the previous one answered the first, 0. They
    // are not interchangeable when names repeat.
    EXPECT_EQ(BuscarIndiceBase("B5", ruta.c_str(), indice), 1);
    EXPECT_EQ(indice, 2);
    Vector<Bse_t> bases;
    LeerFicheroBases(bases, ruta.c_str());
    EXPECT_EQ(BuscarBaseEnVector("b5", bases, indice), 1);
    EXPECT_EQ(indice, 0);
    // Removes the first match and no more: "primera" goes, X moves to element 0 and "segunda" to
    // element 1.
    EliminarBaseDeVector("B5", bases);
    ASSERT_EQ(bases.NumElementos(), 2);
    EXPECT_STREQ(bases[1].texto, "segunda");
    EXPECT_EQ(BuscarBaseEnFichero("B5", Fichero("falta.bse").c_str(), indice), 0);
    // A missing file and a missing name look the same to the caller: result 0 and position -10,
    // which cannot be mistaken for a real position.
    EXPECT_EQ(indice, -10);
    EXPECT_EQ(BuscarIndiceBase("NADA", ruta.c_str(), indice), 0);
    EXPECT_EQ(indice, -10);
}

TEST(FicheroBases, NameNotFoundIsReportedUnlessSilent)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    std::string ruta = Crear("una.bse", "B1 1 2 3 1\n");
    Bse_t base;
    EXPECT_EQ(LeerBasePorNombre(base, ruta.c_str(), "b1", 0), 1);
    EXPECT_DOUBLE_EQ(base.z, 3.0);
    // The last argument silences the message: with 1 a missing name just returns 0, with 0 the
    // user is told as well.
    EXPECT_EQ(LeerBasePorNombre(base, ruta.c_str(), "B9", 1), 0);
    EXPECT_TRUE(cajas.shown.empty());
    EXPECT_EQ(LeerBasePorNombre(base, ruta.c_str(), "B9", 0), 0);
    ASSERT_EQ(cajas.shown.size(), 1u);
    EXPECT_EQ(cajas.shown[0].text, std::string(LeeMensaje(0, 4, 86)) + " : B9");
}

TEST(FicheroBases, RoundTripIsByteForByte)
{
    std::string original = Contenido(Fixture("bases_comentarios_y_ultima_sin_salto.bse"));
    // Only the bases travel through the vector, so any other lines must be kept from the file
    // already at the destination. That is why the copy is made before writing.
    std::string ruta = Crear("vuelta.bse", original);
    Vector<Bse_t> bases;
    ASSERT_EQ(LeerFicheroBases(bases, ruta.c_str()), 1);
    ASSERT_EQ(EscribirFicheroBases(ruta.c_str(), bases), 1);
    EXPECT_EQ(Contenido(ruta), original);
}

TEST(FicheroBases, SortedInsertKeepsCommentsAndOtherLinesAsWritten)
{
    std::string ruta = Crear("orden.bse", "* bases\nA1 1 2 3 1 escrita a mano\nC1 1.000 2.000 3.000 1.00000000 \n");
    // The order ignores case: byte by byte "b1" would come after "C1". Only the new line is
    // formatted; the handwritten A1 keeps its short numbers.
    ASSERT_EQ(InsertarBaseOrdenada(ruta.c_str(), Base("b1", 5, 6, 7)), 1);
    EXPECT_EQ(Contenido(ruta), "* bases\nA1 1 2 3 1 escrita a mano\nb1 5.000 6.000 7.000 1.00000000 \n"
                               "C1 1.000 2.000 3.000 1.00000000 \n");
    std::string nuevo = Fichero("nuevo.bse");
    // Nothing was created at this path, so the insert must also work on a missing file and leave
    // it with a single line.
    ASSERT_EQ(InsertarBaseOrdenada(nuevo.c_str(), Base("Z9")), 1);
    EXPECT_EQ(Contenido(nuevo), "Z9 0.000 0.000 0.000 1.00000000 \n");
}

// The insert splices one line into the file's bytes; it must write exactly
// what the rewrite of every base in name order writes.
TEST(FicheroBases, SortedInsertWritesWhatTheWholeRewriteWrites)
{
    // Each text is a case where splicing bytes could differ from a rewrite: comments between
    // bases, a missing last break, CR LF, a byte-order mark, repeated names, no bases, and an
    // order that is already broken.
    const struct {
        const char* texto;
        const char* nombre;
    } casos[] = {
        {"* bases\nA1 1 2 3 1\n* medio\nC1 1 2 3 1\n* fin\n", "B1"},
        {"A1 1 2 3 1\nC1 1 2 3 1", "D1"},               // no last line break
        {"A1 1 2 3 1\nC1 1 2 3 1", "B1"},
        {"A1 1 2 3 1\r\nC1 1 2 3 1\r\n", "B1"},         // CR LF
        {"A1 1 2 3 1\r\nC1 1 2 3 1\r\n* nota\r\n", "Z1"},
        {"\xEF\xBB\xBF" "C1 1 2 3 1\n", "A1"},           // byte-order mark before the first base
        {"b1 1 2 3 1 uno\nB1 4 5 6 1 dos\nc1 1 2 3 1\n", "B1"},  // after every base of the name
        {"A1 0 0 0 1\nA1 0 0 0 1\n", "A1"},              // the same base again
        {"* sin bases\n", "A1"},
        {"", "A1"},
        {"C1 1 2 3 1\nA1 1 2 3 1\n* x\n", "B1"},        // out of order: sorted whole
    };
    for (const auto& caso : casos) {
        // Two files with the same bytes: one gets the insert, the other is rewritten in place, so
        // the writer finds the same comments and line breaks to keep.
        const std::string a = Crear("empalme.bse", caso.texto);
        const std::string b = Crear("entero.bse", caso.texto);
        ASSERT_EQ(InsertarBaseOrdenada(a.c_str(), Base(caso.nombre)), 1) << caso.texto;

        Vector<Bse_t> bases;
        ASSERT_EQ(LeerFicheroBases(bases, b.c_str()), 1);
        std::vector<Bse_t> lista;
        for (int i = 0; i < bases.NumElementos(); ++i)
            lista.push_back(bases[i]);
        const auto menor = [](const Bse_t& x, const Bse_t& y) { return CompararBasesPorNombre(x, y) < 0; };
        const Bse_t nueva = Base(caso.nombre);
        if (std::is_sorted(lista.begin(), lista.end(), menor)) {
            // upper_bound places the new base after those with an equal name: b1, B1, the new B1,
            // c1.
            lista.insert(std::upper_bound(lista.begin(), lista.end(), nueva, menor), nueva);
        } else {
            lista.push_back(nueva);
            // An unsorted file is sorted whole. Being stable and having the new base last, the
            // sort keeps equal names in file order with the new one behind them: C1, A1 plus B1
            // gives A1, B1, C1.
            std::stable_sort(lista.begin(), lista.end(), menor);
        }
        ASSERT_EQ(EscribirFicheroBasesTabla(b.c_str(), lista.data(), static_cast<int>(lista.size())), 1);
        EXPECT_EQ(Contenido(a), Contenido(b)) << caso.texto;
    }
}

TEST(FicheroBases, AFailedRewriteLeavesTheFileWholeAndTellsTheUser)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    std::string original = "B1 1 2 3 1\n";
    std::string ruta = Crear("intacto.bse", original);
    // A file that cannot be written, or read to splice the base in: told
    // once, the callers add nothing.
    for (const char* falla : {"write", "read"}) {
        SCOPED_TRACE(falla);
        cajas.shown.clear();
        static std::string paso;
        paso = falla;
        // The hook answers false for the step that must fail and true for the rest. Its lambda
        // captures nothing, so it reads the step from the static variable, which is assigned anew
        // each round.
        ostrel::platform::SetFileFaultHook([](const char* p, const std::string&) { return paso != p; });
        EXPECT_EQ(InsertarBaseOrdenada(ruta.c_str(), Base("B2")), 0);
        // Removed before the file is read back and before later tests run. The insert is checked
        // with EXPECT because a failing ASSERT would return here with the hook still set.
        ostrel::platform::SetFileFaultHook(nullptr);
        EXPECT_EQ(Contenido(ruta), original);
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 110, ruta)});
    }
}

TEST(FicheroBases, DisplayTexts)
{
    std::string ruta = Crear("mostrar.bse", "B1 1.23456 2 3 0.99961234 texto libre\n");
    std::string textos[6];
    // Six texts in field order: name, three coordinates, factor and free text. Coordinates are
    // rounded to three decimals, 1.23456 to 1.235, and the factor to seven, 0.99961234 to
    // 0.9996123. A position past the end gives 0.
    ASSERT_EQ(MostrarBase(textos, ruta.c_str(), 0), 1);
    EXPECT_EQ(textos[1], "1.235");
    EXPECT_EQ(textos[4], "0.9996123");
    EXPECT_EQ(textos[5], "texto libre");
    EXPECT_EQ(MostrarBase(textos, ruta.c_str(), 1), 0);
}

TEST(FicheroBases, TheRecordLayerReadsAndFindsBases)
{
    std::string ruta = Crear("capa.bse", "* c\nB1 1 2 3 1 uno\nB2 4 5 6 0.5\n");
    Bse_t base;
    // The comment is not a record, so position 1 is B2.
    ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_BASES, &base, 1), 1);
    EXPECT_STREQ(base.nombre, "B2");
    EXPECT_DOUBLE_EQ(base.factorEscala, 0.5);
    Bse_t buscada = Base("b1");
    EXPECT_EQ(ExisteRegistro(ruta.c_str(), TIPO_BASES, sizeof buscada, &buscada), 1);
    // Appending does not look for duplicates or keep the name order: b1 goes to the end even
    // though the search has just matched it to B1.
    ASSERT_EQ(AnadirRegistro(ruta.c_str(), TIPO_BASES, &buscada), 1);
    EXPECT_EQ(Contenido(ruta), "* c\nB1 1 2 3 1 uno\nB2 4 5 6 0.5\nb1 0.000 0.000 0.000 1.00000000 \n");
}
