// Cross-section files: the point line, whole-file reading and writing,
// sorting, the ".bin" index and sections read through it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "compartido/LineasTexto.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "road/Transversal.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/MemoriaMaxima.h"
#include "tests/TestFolders.h"
#include "tests/road/EntornoCarreteras.h"

using ostrel::testing::MemoriaMaxima;
using ostrel::testing::MemoriaTomadaDesde;

namespace {

// These files lie in the source tree and are for reading only; a test that builds an index works
// on a Copia, because the index is written beside its file.
std::string Fixture(const char* nombre)
{
    return ostrel::testing::SourceFolder() + "/tests/fixtures/road/" + nombre;
}

std::string Leer(const std::string& ruta)
{
    std::string datos;
    ostrel::platform::ReadFileContents(ruta, datos);
    return datos;
}

void Escribir(const std::string& ruta, const std::string& datos)
{
    // Binary mode keeps CR LF pairs and byte offsets as given. The stream is a temporary, so the
    // file is flushed and closed by the end of the statement and can be read straight after.
    std::ofstream(ruta, std::ios::binary) << datos;
}

// A fixture copied into a private folder, so that its index lands there.
std::string Copia(const char* nombre)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + nombre;
    Escribir(ruta, Leer(Fixture(nombre)));
    return ruta;
}

// strcpy needs room for the terminator too: codigo holds 256 characters and a zero, which is the
// longest code these tests pass.
perfilpk_t PuntoTransversalFichero(double pk, double desplazamiento, double cota, const char* codigo = "")
{
    perfilpk_t p{pk, desplazamiento, cota, {}};
    std::strcpy(p.codigo, codigo);
    return p;
}

// Byte offsets of the lines of a file that begin a new chainage, with the
// number of the section's lines that hold a field: what the index must hold.
struct Esperada {
    double pk;
    // Counted in bytes from the start of the file, carriage returns and blank lines included.
    std::int32_t posicion;
    std::int32_t cuenta;
};

TEST(TransversalLinea, ParseAndFormat)
{
    struct Caso { const char* linea; int resultado; double pk, desplazamiento, cota; const char* codigo; };
    // Blanks and tabs both separate fields, and a missing code is allowed but a missing number is
    // not. Numbers need a decimal point and must be finite and within the reader's range, which is
    // why nan, 1e55 and -1,5 are refused.
    const Caso casos[] = {
        {"  10.000   -3.500  101.000 ARC\n", 1, 10, -3.5, 101, "ARC"},
        {"10\t-3.5\t101.25\r\n", 1, 10, -3.5, 101.25, ""},
        {"10 abc 7 x y", 0, 0, 0, 0, ""},
        {"10 nan 7 x", 0, 0, 0, 0, ""},
        {"10 1e55 7 x", 0, 0, 0, 0, ""},
        {"10 -1,5 7 x", 0, 0, 0, 0, ""},
        {"10 -3.5\n", 0, 0, 0, 0, ""},
        {"\n", 0, 0, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        perfilpk_t p = PuntoTransversalFichero(0, 0, 0);
        EXPECT_EQ(ParsearPuntoTransversal(&p, c.linea), c.resultado) << c.linea;
        if (!c.resultado)
            continue;
        EXPECT_EQ(p.pk, c.pk);
        EXPECT_EQ(p.desplazamiento, c.desplazamiento);
        EXPECT_EQ(p.cota, c.cota);
        EXPECT_STREQ(p.codigo, c.codigo);
    }

    const std::string largo(300, 'C');
    perfilpk_t p;
    // Called directly, the parser cuts a 300-character code to the 256 the record holds instead of
    // refusing the line; CodesRoundTripOrAreRefused covers the line length that a save accepts.
    ASSERT_EQ(ParsearPuntoTransversal(&p, ("1 2 3 " + largo).c_str()), 1);
    EXPECT_EQ(std::strlen(p.codigo), 256u);

    char texto[400];
    // 99.9996 rounds up to 100.000 at three decimals, and the percent sign in the code has to come
    // out as plain text, not be taken for a format.
    const perfilpk_t conPorcentaje = PuntoTransversalFichero(1234.5, -3.25, 99.9996, "50%");
    FormatearPuntoTransversal(texto, &conPorcentaje);
    EXPECT_STREQ(texto, "1234.500   -3.250  100.000 50%\n");
    const perfilpk_t sinCodigo = PuntoTransversalFichero(5, 0, 1);
    FormatearPuntoTransversal(texto, &sinCodigo);
    EXPECT_STREQ(texto, "   5.000    0.000    1.000 \n") << "no code: three numbers and a blank";
}

TEST(TransversalFichero, ReadsEveryLineWhateverItsEnd)
{
    Transversal t;
    // Leer returns the number of points: 4, 3 and 2 in sections 10, 20 and 30, as the index test
    // expects for the same fixture.
    ASSERT_EQ(t.Leer(Fixture("secciones_crlf_ultima_sin_salto.tra").c_str()), 9);
    EXPECT_STREQ(t.puntos[0].codigo, "BD") << "no carriage return left in the code";
    EXPECT_EQ(t.puntos[8].pk, 30) << "the last line has no line break and is still a point";
    EXPECT_EQ(t.puntos[8].cota, 101.2);
    EXPECT_STREQ(t.puntos[8].codigo, "BD");

    Transversal vacio;
    EXPECT_EQ(vacio.Leer((Fixture("no_existe.tra")).c_str()), 0);
}

TEST(TransversalFichero, WriteSortAndRead)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "orden.tra";
    Transversal t;
    const perfilpk_t puntos[] = {PuntoTransversalFichero(20, 5, 3, "b"), PuntoTransversalFichero(10, 0, 1, "eje"), PuntoTransversalFichero(20, -5, 2, "a"),
                                 PuntoTransversalFichero(10, -4, 0.5, "%s")};
    for (const perfilpk_t& p : puntos)
        t.puntos.Anadir(p);
    // Chainage decides first and offset second, so the points go from (20, 5), (10, 0), (20, -5),
    // (10, -4) to (10, -4), (10, 0), (20, -5), (20, 5).
    t.Ordenar();
    ASSERT_EQ(t.Escribir(ruta.c_str()), 1);
    EXPECT_EQ(Leer(ruta), "  10.000   -4.000    0.500 %s\n"
                          "  10.000    0.000    1.000 eje\n"
                          "  20.000   -5.000    2.000 a\n"
                          "  20.000    5.000    3.000 b\n");
    double primero = 0, ultimo = 0;
    ASSERT_EQ(PkExtremosTransversales(ruta.c_str(), &primero, &ultimo), 1);
    EXPECT_EQ(primero, 10);
    EXPECT_EQ(ultimo, 20);
    EXPECT_EQ(PkExtremosTransversales((ruta + "x").c_str(), &primero, &ultimo), 0);

    const std::string carpetaInexistente = std::string(ostrel::testing::PrivateFolder()) + "no/hay.tra";
    // A failed Escribir shows its message itself, so the catalogues and the recorder must be in
    // place before the call; the text names the path.
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    EXPECT_EQ(t.Escribir(carpetaInexistente.c_str()), 0);
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearTexto(LeeMensaje(2, 8, 110), carpetaInexistente)});
}

// A point written back as the file held it keeps its own line (its decimals,
// layout and line end); only a point the file did not hold is formatted.
TEST(TransversalFichero, APointTheFileHoldsIsWrittenAsItsOwnLine)
{
    struct Caso {
        const char* porque;
        std::string antes;
        void (*editar)(Transversal&);
        std::string despues;
    };
    // Values such as 5.000004 would come out as 5.000 if formatted anew, so the expected texts
    // show which lines were kept. In the case of equal points there are three points but two lines
    // in the file: the first two points take those lines and the third is formatted.
    const Caso casos[] = {
        {"unchanged, CR LF and a last line without a break", "10 0 1.23456 A\r\n10 5.000004 2 B", [](Transversal&) {},
         "10 0 1.23456 A\r\n10 5.000004 2 B"},
        {"the breakless last line sorted ahead of another", "20 0 2.00001 B\n10 0 1.00001 A",
         [](Transversal& t) { t.Ordenar(); }, "10 0 1.00001 A\n20 0 2.00001 B\n"},
        {"a changed point formatted between kept ones", "10 0 1.00001 A\n20 0 2.00001 B\n30 0 3.00001 C\n",
         [](Transversal& t) { t.puntos[1].cota = 5; },
         "10 0 1.00001 A\n  20.000    0.000    5.000 B\n30 0 3.00001 C\n"},
        {"equal points take their lines once each, in file order", "10 0 1 A\n10.0 0.0 1.00 A\n",
         [](Transversal& t) { t.puntos.Anadir(t.puntos[0]); },
         "10 0 1 A\n10.0 0.0 1.00 A\n  10.000    0.000    1.000 A\n"},
        {"the byte-order mark is no part of a line written elsewhere", "\xEF\xBB\xBF" "20 0 2.5 B\n10 0 1.5 A\n",
         [](Transversal& t) { t.Ordenar(); }, "10 0 1.5 A\n20 0 2.5 B\n"},
        {"a line that holds no point still goes ahead", "10 0 1.00001 A\n* nota\n", [](Transversal&) {},
         "* nota\n10 0 1.00001 A\n"},
    };
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "propias.tra";
    for (const Caso& c : casos) {
        Escribir(ruta, c.antes);
        Transversal t;
        ASSERT_GT(t.Leer(ruta.c_str()), 0) << c.porque;
        c.editar(t);
        ASSERT_EQ(t.Escribir(ruta.c_str()), 1) << c.porque;
        EXPECT_EQ(Leer(ruta), c.despues) << c.porque;
    }
}

TEST(TransversalFichero, StableSortKeepsTheOrderOfEqualPoints)
{
    std::vector<perfilpk_t> puntos = {PuntoTransversalFichero(20, 1, 0, "c1"), PuntoTransversalFichero(10, 0, 0, "a"), PuntoTransversalFichero(20, 1, 0, "c2"),
                                      PuntoTransversalFichero(20, -1, 0, "b"), PuntoTransversalFichero(20, 1, 0, "c3")};
    // The order looks at chainage and offset only, so c1, c2 and c3 compare equal despite their
    // codes and only a stable sort is sure to keep them in input order.
    OrdenarPuntosTransversal(puntos.data(), static_cast<int>(puntos.size()));
    std::vector<std::string> codigos;
    for (const perfilpk_t& p : puntos)
        codigos.push_back(p.codigo);
    EXPECT_EQ(codigos, (std::vector<std::string>{"a", "b", "c1", "c2", "c3"}));

    perfilpk_t a = PuntoTransversalFichero(1, 2, 0), b = PuntoTransversalFichero(1, 3, 0), c = PuntoTransversalFichero(0, 9, 0);
    EXPECT_EQ(CompararXY(&a, &b), -1);
    EXPECT_EQ(CompararXY(&b, &a), 1);
    EXPECT_EQ(CompararXY(&a, &a), 0);
    EXPECT_EQ(CompararXY(&c, &a), -1);
}

TEST(TransversalIndice, EntriesPointAtEachSectionsFirstLine)
{
    struct Caso { const char* fichero; std::vector<Esperada> indice; const char* porque; };
    // Each entry gives the chainage, the byte offset and the line count. In the first fixture
    // section 10 takes bytes 0 to 126, so section 20 starts at 127. Entries follow the runs of the
    // file, so 10, 20, 10 gives three of them and the chainages need not ascend.
    const Caso casos[] = {
        {"secciones_crlf_ultima_sin_salto.tra", {{10, 0, 4}, {20, 127, 3}, {30, 221, 2}},
         "CRLF line ends and a last line without a break"},
        {"secciones_linea_blanca_dentro.tra", {{10, 0, 3}, {20, 71, 3}},
         "a blank line inside a section is no line of it"},
        {"secciones_pk_en_dos_tramos.tra", {{10, 0, 2}, {20, 47, 2}, {10, 94, 1}},
         "a chainage in two runs gives two entries"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        const std::string ruta = Copia(c.fichero);
        const std::string datos = Leer(ruta);
        Transversal t;
        ASSERT_EQ(t.CrearIndice(ruta.c_str()), 1);
        ASSERT_EQ(t.NumeroSecciones(), static_cast<int>(c.indice.size()));
        for (int i = 0; i < t.NumeroSecciones(); ++i) {
            EXPECT_EQ(t.indice[i].pk, c.indice[i].pk);
            EXPECT_EQ(t.indice[i].posicion, c.indice[i].posicion);
            EXPECT_EQ(t.indice[i].cuenta, c.indice[i].cuenta);
            const int posicion = c.indice[i].posicion;
            // A line feed ends CR LF lines as well, so the byte before an entry is the same for
            // both kinds of line end.
            EXPECT_TRUE(posicion == 0 || datos[posicion - 1] == '\n') << "entry " << i << " starts a line";
            EXPECT_EQ(t.PkSeccion(i), c.indice[i].pk);
        }

        // The ".bin" beside the file: 16 little-endian bytes an entry.
        const std::string bin = Leer(ruta.substr(0, ruta.size() - 3) + "bin");
        ASSERT_EQ(bin.size(), 16 * c.indice.size());
        for (std::size_t i = 0; i < c.indice.size(); ++i) {
            double pk;
            std::int32_t posicion, cuenta;
            // An entry is 8 bytes of chainage, 4 of position and 4 of count; entry 1 has them at
            // bytes 16, 24 and 28. memcpy avoids reading a misaligned number from the string, and
            // the fields come out right on a little-endian machine.
            std::memcpy(&pk, bin.data() + 16 * i, 8);
            std::memcpy(&posicion, bin.data() + 16 * i + 8, 4);
            std::memcpy(&cuenta, bin.data() + 16 * i + 12, 4);
            EXPECT_EQ(pk, c.indice[i].pk);
            EXPECT_EQ(posicion, c.indice[i].posicion);
            EXPECT_EQ(cuenta, c.indice[i].cuenta);
        }

        Transversal leido;
        // A fresh object shows that the entries do not come from the memory of t. The argument is
        // the path of the section file; LeerIndice finds the ".bin" from it.
        ASSERT_EQ(leido.LeerIndice(ruta.c_str()), 1);
        ASSERT_EQ(leido.NumeroSecciones(), t.NumeroSecciones());
        EXPECT_EQ(leido.indice[1].posicion, t.indice[1].posicion);
    }
}

TEST(TransversalIndice, SectionsReadThroughTheIndexHoldAllTheirPoints)
{
    // The fixture with one chainage in two runs is left out: an indexed read returns only the
    // first run, while the count over the whole file would take in both.
    for (const char* fichero : {"secciones_crlf_ultima_sin_salto.tra", "secciones_linea_blanca_dentro.tra"}) {
        SCOPED_TRACE(fichero);
        const std::string ruta = Copia(fichero);
        Transversal todo, indice;
        todo.Leer(ruta.c_str());
        ASSERT_EQ(indice.CrearIndice(ruta.c_str()), 1);
        for (int i = 0; i < indice.NumeroSecciones(); ++i) {
            // LeerSeccion appends, so a vector shared between sections would mix their points.
            Vector<perfilpk_t> seccion;
            ASSERT_EQ(indice.LeerSeccion(seccion, ruta.c_str(), indice.PkSeccion(i)), 1);
            int esperados = 0;
            for (int k = 0; k < todo.puntos.NumElementos(); ++k)
                esperados += todo.puntos[k].pk == indice.PkSeccion(i);
            EXPECT_EQ(seccion.NumElementos(), esperados) << "section " << indice.PkSeccion(i);
            for (int k = 0; k < seccion.NumElementos(); ++k)
                EXPECT_EQ(seccion[k].pk, indice.PkSeccion(i));
        }
    }
}

TEST(TransversalIndice, ChoosingTheSection)
{
    const std::string ruta = Copia("secciones_crlf_ultima_sin_salto.tra");
    Transversal t;
    ASSERT_EQ(t.CrearIndice(ruta.c_str()), 1);
    struct Caso { double pk; int exacta; double pkCercano; int puntos; const char* porque; };
    // A tie goes to the lower section: 15 is 5 away from 10 and from 20. At 15.1 the distances are
    // 5.1 and 4.9, so 20 is taken. Chainages outside the range go to the first or last section.
    const Caso casos[] = {
        {20, 1, 20, 3, "a section"},
        {15, 0, 10, 4, "half-way: the lower section"},
        {15.1, 0, 20, 3, "nearer to the upper one"},
        {20.00001, 0, 20, 3, "a section is found by exact chainage only"},
        {5, 0, 10, 4, "before the first: the first"},
        {99, 0, 30, 2, "after the last: the last"},
    };
    for (const Caso& c : casos) {
        Vector<perfilpk_t> exacta, cercana;
        EXPECT_EQ(t.LeerSeccion(exacta, ruta.c_str(), c.pk), c.exacta) << c.porque;
        ASSERT_EQ(t.LeerSeccionCercana(cercana, ruta.c_str(), c.pk), 1) << c.porque;
        ASSERT_EQ(cercana.NumElementos(), c.puntos) << c.porque;
        EXPECT_EQ(cercana[0].pk, c.pkCercano) << c.porque;
    }
}

TEST(TransversalIndice, AChainageInTwoRunsReadsTheFirst)
{
    const std::string ruta = Copia("secciones_pk_en_dos_tramos.tra");
    Transversal t;
    ASSERT_EQ(t.CrearIndice(ruta.c_str()), 1);
    Vector<perfilpk_t> primera;
    ASSERT_EQ(t.LeerSeccion(primera, ruta.c_str(), 10), 1);
    ASSERT_EQ(primera.NumElementos(), 2);
    EXPECT_EQ(primera[1].desplazamiento, 5);

    Vector<perfilpk_t> dos;
    t.LeerSeccion(dos, ruta.c_str(), 10);
    // Section 20 is in the file, yet the lookup gives up because the last entry holds 10. It
    // relies on ascending chainages, which this fixture breaks.
    EXPECT_EQ(t.LeerSeccion(dos, ruta.c_str(), 20), 0) << "beyond the last entry's chainage (10)";
    t.LeerSeccion(dos, ruta.c_str(), 10);
    // Two points from each successful read; the refused read between them added nothing.
    EXPECT_EQ(dos.NumElementos(), 4) << "reading into one vector appends";

    Transversal sinIndice;
    Vector<perfilpk_t> nada;
    EXPECT_EQ(sinIndice.LeerSeccion(nada, ruta.c_str(), 10), 0);
    EXPECT_EQ(sinIndice.LeerSeccionCercana(nada, ruta.c_str(), 10), 0);
    // Without entries the answer is 0, which is also a possible chainage, so NumeroSecciones has
    // to be asked first.
    EXPECT_EQ(sinIndice.PkSeccion(0), 0);
    EXPECT_EQ(sinIndice.LeerIndice((ruta + "x").c_str()), 0);
}

TEST(TransversalIndice, AStaleIndexNeverMixesSections)
{
    const std::string ruta = Copia("secciones_linea_blanca_dentro.tra");
    Transversal t;
    ASSERT_EQ(t.CrearIndice(ruta.c_str()), 1);
    // Another program rewrites the file with a line more at the top.
    Escribir(ruta, "5.000 0.000 99.000 0\n" + Leer(ruta));
    Vector<perfilpk_t> seccion;
    // The added line is 21 bytes long, so section 20 now starts at byte 92 while the index in
    // memory still says 71. The read must notice that and return nothing, rather than points of
    // another section.
    EXPECT_EQ(t.LeerSeccion(seccion, ruta.c_str(), 20), 0);
    EXPECT_EQ(seccion.NumElementos(), 0);
}

// An index names distinct positions of its file: one longer than 16 bytes a
// byte of the file (here a sparse 1 GiB) is not read, and the index is
// built again from the file.
TEST(TransversalIndice, AnIndexLargerThanItsFileCanNeedIsNotRead)
{
    const std::string ruta = Copia("secciones_crlf_ultima_sin_salto.tra");
    const std::string bin = ruta.substr(0, ruta.size() - 3) + "bin";
    // resize_file needs an existing file, so one entry of zeros is written first and then
    // stretched.
    Escribir(bin, std::string(16, '\0'));
    std::filesystem::resize_file(bin, std::uintmax_t{1} << 30);
    Transversal t;
    // The peak is taken before the call, because only its growth can be charged to LeerIndice.
    const long long memoriaAntes = MemoriaMaxima();
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_EQ(t.LeerIndice(ruta.c_str()), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
    EXPECT_LT(MemoriaTomadaDesde(memoriaAntes), 64 << 20) << "bytes of peak memory taken";
    EXPECT_EQ(t.NumeroSecciones(), 3);
    EXPECT_EQ(Leer(bin).size(), 3u * 16) << "the index written again";
}

TEST(TransversalIndice, IndexPathAndAFileNamedBin)
{
    EXPECT_EQ(RutaIndiceTransversal("/p/eje1.tra"), "/p/eje1.bin");
    EXPECT_EQ(RutaIndiceTransversal("/p/eje1.tr"), "/p/eje1bin") << "only the last three characters change";
    // The index path of a ".bin" file would be the file itself, so the function gives an empty
    // path, whether the extension is in small letters or capitals.
    EXPECT_EQ(RutaIndiceTransversal("/p/datos.bin"), "");
    EXPECT_EQ(RutaIndiceTransversal("/p/datos.BIN"), "");

    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "secciones.bin";
    const std::string contenido = Leer(Fixture("secciones_linea_blanca_dentro.tra"));
    Escribir(ruta, contenido);
    Transversal t;
    // 0 tells here only that nothing was written; the sections are indexed in memory all the same,
    // so the result alone does not mean an empty index.
    EXPECT_EQ(t.CrearIndice(ruta.c_str()), 0) << "no index can be written beside it";
    EXPECT_EQ(t.NumeroSecciones(), 2) << "the index in memory is still built";
    EXPECT_EQ(Leer(ruta), contenido) << "the file is never overwritten by its own index";
    EXPECT_EQ(t.LeerIndice(ruta.c_str()), 0);
}

TEST(TransversalFichero, ReplacingAndDeletingASection)
{
    const std::string ruta = Copia("secciones_crlf_ultima_sin_salto.tra");
    Transversal t;
    Vector<perfilpk_t> nuevos;
    nuevos.Anadir(PuntoTransversalFichero(20.0004, 4, 102, "N2"));
    nuevos.Anadir(PuntoTransversalFichero(20.0004, -4, 102, "N1"));
    // 20.0004 is within 0.001 of 20, so the three points of section 20 give way to the two new
    // ones: 9 - 3 + 2 = 8. The 999 is ignored because there are new points.
    ASSERT_EQ(t.ReemplazarSeccionEnPk(nuevos, 999, ruta.c_str()), 1) << "the first new point gives the chainage";

    Transversal leido;
    ASSERT_EQ(leido.Leer(ruta.c_str()), 8);
    EXPECT_EQ(leido.puntos[4].pk, 20) << "three decimals in the file";
    EXPECT_STREQ(leido.puntos[4].codigo, "N1") << "written sorted";
    EXPECT_STREQ(leido.puntos[5].codigo, "N2");
    ASSERT_EQ(leido.LeerIndice(ruta.c_str()), 1);
    EXPECT_EQ(leido.NumeroSecciones(), 3) << "re-indexed";

    Vector<perfilpk_t> ninguno;
    // Without new points the argument gives the chainage; 10.0009 matches 10, whose four points
    // go, leaving 8 - 4 = 4.
    ASSERT_EQ(t.ReemplazarSeccionEnPk(ninguno, 10.0009, ruta.c_str()), 1);
    ASSERT_EQ(leido.Leer(ruta.c_str()), 4) << "no new points deletes the section within 0.001";
    EXPECT_EQ(leido.puntos[0].pk, 20);
    // This form takes no chainage, so an empty list does not say which section to delete.
    EXPECT_EQ(t.ReemplazarSeccion(ninguno, ruta.c_str()), 1);
    EXPECT_EQ(leido.Leer(ruta.c_str()), 4) << "ReemplazarSeccion without points changes nothing";

    // t was not filled with Leer: its points are the four left by the replacement, and
    // EliminarPunto takes one of them from memory.
    ASSERT_EQ(t.EliminarPunto(0), 1);
    EXPECT_EQ(t.puntos.NumElementos(), 3);
}

// A line whose numbers no file may hold is no point; a section replacement
// keeps it as it was, in its place, with the other lines that hold no point.
TEST(TransversalFichero, LinesThatHoldNoPointSurviveASectionReplacement)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "enorme.tra";
    const std::string codigo(200, 'C');
    Escribir(ruta, "* secciones\n20 0 100 EJE\n-1e55 -1e55 -1e55 " + codigo + "\n30 nan 5 X\n");
    Transversal t;
    Vector<perfilpk_t> nuevos;
    nuevos.Anadir(PuntoTransversalFichero(20, 1, 101, "N"));
    ASSERT_EQ(t.ReemplazarSeccionEnPk(nuevos, 20, ruta.c_str()), 1);
    EXPECT_EQ(Leer(ruta), "* secciones\n  20.000    1.000  101.000 N\n-1e55 -1e55 -1e55 " + codigo + "\n30 nan 5 X\n");

    Transversal leido;
    ASSERT_EQ(leido.Leer(ruta.c_str()), 1);
    EXPECT_STREQ(leido.puntos[0].codigo, "N");
}

// A save writes the index as it writes the lines; whatever the points, the
// index beside the file must be the one built by reading the saved file. A
// point whose line would not read back is refused: file and index stay.
TEST(TransversalFichero, TheIndexOfASaveIsTheIndexOfTheSavedFile)
{
    struct Caso {
        const char* porque;
        std::string fichero;
        std::vector<perfilpk_t> nuevos;
        bool rechazado = false;
    };
    const std::string largo(250, 'L');
    // 15.0004 and 15.0001 both become 15.000, so the index needs one entry where the values in
    // memory would give two. -0.0001 becomes -0.000, which reads back as a negative zero; since
    // the index files are compared byte by byte, its sign matters. In the refused cases the valid
    // point Z is not written either.
    const Caso casos[] = {
        {"chainages that round to one text make one section",
         "* cabecera\n10 0 100 A\n20 0 100 B\n",
         {PuntoTransversalFichero(15.0004, 1, 100, "X"), PuntoTransversalFichero(15.0001, -1, 100, "Y")}},
        {"a negative zero chainage and an empty code",
         "0 1 100\n5 0 100 B\n", {PuntoTransversalFichero(-0.0001, 2, 100, "")}},
        {"a value past what a reader takes is refused",
         "10 0 100 A\n", {PuntoTransversalFichero(20, 2e9, 100, "GRANDE"), PuntoTransversalFichero(30, 0, 1, "Z")}, true},
        {"a code with a line break is refused",
         "10 0 100 A\n", {PuntoTransversalFichero(20, 0, 100, "UNO\rDOS"), PuntoTransversalFichero(30, 0, 1, "Z")}, true},
        {"a line longer than a record is refused",
         "10 0 100 A\n", {PuntoTransversalFichero(20, 0, 100, largo.c_str()), PuntoTransversalFichero(30, 0, 1, "Z")}, true},
        {"a file that starts with a byte-order mark on a line of no point",
         "\xEF\xBB\xBF* cabecera\n10 0 100 A\n", {PuntoTransversalFichero(20, 0, 100, "N")}},
        {"every point replaced by none", "10 0 100 A\n", {}},
    };
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "indice_guardado.tra";
        Escribir(ruta, c.fichero);
        Vector<perfilpk_t> nuevos;
        for (const perfilpk_t& p : c.nuevos)
            nuevos.Anadir(p);
        const std::string rutaIndice = RutaIndiceTransversal(ruta.c_str());
        // The cases share one path, so an index left by an earlier one is removed; otherwise the
        // check that a refusal writes none would find it.
        std::remove(rutaIndice.c_str());
        Transversal t;
        if (c.rechazado) {
            EXPECT_EQ(t.SustituirSeccionEnPk(nuevos, c.nuevos[0].pk, ruta.c_str()), 0);
            EXPECT_EQ(Leer(ruta), c.fichero);
            EXPECT_FALSE(ostrel::platform::FileExists(rutaIndice));
            continue;
        }
        // An empty list has no first point to take the chainage from, so the section of the only
        // point, 10, is named.
        ASSERT_EQ(t.SustituirSeccionEnPk(nuevos, c.nuevos.empty() ? 10.0 : c.nuevos[0].pk, ruta.c_str()), 1);
        // The index of the save is read first, because CrearIndice below writes to the same path.
        const std::string guardado = Leer(rutaIndice);
        Transversal releido;
        ASSERT_EQ(releido.CrearIndice(ruta.c_str()), 1);
        EXPECT_EQ(Leer(rutaIndice), guardado);
        EXPECT_EQ(t.NumeroSecciones(), releido.NumeroSecciones());
    }
}

} // namespace

namespace {

TEST(TransversalFichero, ListingAndTheRecordLayer)
{
    prueba::CargarCatalogos();
    const std::string ruta = Copia("secciones_linea_blanca_dentro.tra");
    std::string textos[4];
    // Records count from 0, so 2 is the third point of section 10.
    ASSERT_EQ(MostrarPuntoTransversal(textos, ruta.c_str(), 2), 1) << "the blank line is no record";
    EXPECT_EQ(textos[0], "10.000");
    EXPECT_EQ(textos[1], "5.000");
    EXPECT_EQ(textos[2], "100.000");
    EXPECT_EQ(textos[3], "1");
    EXPECT_EQ(MostrarPuntoTransversal(textos, ruta.c_str(), 9), 0);

    Transversal t;
    t.Leer(ruta.c_str());
    ASSERT_EQ(t.MostrarPunto(textos, 1), 1);
    EXPECT_EQ(textos[2], "100.200");
    EXPECT_EQ(t.MostrarPunto(textos, 6), 0);

    std::string titulos[7];
    // A point shows four columns, yet the function takes an array of seven titles; the last one is
    // expected to be empty.
    TitulosColumnasTransversal(titulos);
    EXPECT_EQ(titulos[0], LeeMensaje(0, 6, 126));
    EXPECT_EQ(titulos[3], LeeMensaje(0, 6, 139));
    EXPECT_EQ(titulos[6], "");

    const perfilpk_t nuevo = PuntoTransversalFichero(20, -1, 101.1, "n");
    // The record size and the comparison go with the call, so the record is placed by the same
    // chainage and offset order the point list uses.
    ASSERT_EQ(InsertarRegistroOrdenado(ruta.c_str(), TIPO_TRANSVERSAL, sizeof nuevo, &nuevo, CompararXY), 1);
    perfilpk_t leido;
    // The three records of section 10 and one of section 20 come before it, hence number 4.
    ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_TRANSVERSAL, &leido, 4), 1);
    EXPECT_STREQ(leido.codigo, "n") << "inserted in chainage and offset order";
}

} // namespace

namespace {

// A point's line is the same text printf gives, whatever the values: halves
// at the third decimal, signed zeros, values too large for the quick path,
// values that are not finite, and codes up to the record's size.
TEST(FormatoPuntoTransversal, SameTextAsPrintf)
{
    // 2.0625 is exact in binary, a true tie at the third decimal that rounds to even as 2.062;
    // 0.0005 is not exact and rounds by its stored value. -0.0004 must keep its sign as -0.000.
    const double valores[] = {0.0,        -0.0,     0.0005,        -0.0004,       0.0015,   2.0625,
                              123.4565,   -7.25,    99999.9995,    1e14 + 0.125,  1e15,     -3e20,
                              1e300,      5e-324,   std::nan(""),  -std::nan(""), HUGE_VAL, -HUGE_VAL};
    const std::string codigos[] = {"", "BORDE", "TALUD 2,CUNETA", std::string(256, 'x')};
    // FormatearPuntoTransversal gets no buffer size, so this constant has to cover the longest
    // line. At 1e300 the three numbers alone take more than 900 characters.
    char rapido[LONGITUD_PUNTO_TRANSVERSAL];
    char esperado[LONGITUD_PUNTO_TRANSVERSAL];
    for (double pk : valores) {
        for (const std::string& codigo : codigos) {
            perfilpk_t p{};
            p.pk = pk;
            p.desplazamiento = -pk / 3.0;
            p.cota = 100.0 + pk;
            std::memcpy(p.codigo, codigo.c_str(), codigo.size() + 1);
            FormatearPuntoTransversal(rapido, &p);
            std::snprintf(esperado, sizeof esperado, "%8.3lf %8.3lf %8.3lf %s\n", p.pk, p.desplazamiento, p.cota,
                          p.codigo);
            EXPECT_STREQ(rapido, esperado) << pk << " " << codigo.size();
        }
    }
}

} // namespace

namespace {

// A code goes back into the file as it was or is refused: the reader takes
// the code as one field, to the first blank, tab or line end, and a line
// longer than a record is no point at all. A refused code names its point
// and leaves the file byte for byte as it was, through either save.
TEST(TransversalFichero, CodesRoundTripOrAreRefused)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    // "  10.000    1.000  100.000 " takes 27 of a record's characters.
    const std::size_t cabe = LONGITUD_MAXIMA_LINEA_REGISTRO - 27;
    struct Caso { const char* porque; std::string codigo; bool guardado; };
    // The two lengths around cabe mark the limit: a line of exactly LONGITUD_MAXIMA_LINEA_REGISTRO
    // characters without its line break is saved, one more is refused. A blank or tab would cut
    // "REF NORTE" to "REF" when read back.
    const Caso casos[] = {
        {"plain", "BORDE", true},
        {"empty", "", true},
        {"comma and percent", "TALUD2,%s", true},
        {"longest that fits a record", std::string(cabe, 'L'), true},
        {"blank", "REF NORTE", false},
        {"tab", "REF\tNORTE", false},
        {"line break", "REF\nNORTE", false},
        {"leading blank", " REF", false},
        {"one past a record", std::string(cabe + 1, 'L'), false},
        {"full record size", std::string(256, 'L'), false},
    };
    const std::string original = "* secciones\n  10.000   -2.000   99.000 A\n  20.000    0.000  101.000 EJE\n";
    for (const Caso& c : casos) {
        const perfilpk_t punto = PuntoTransversalFichero(10, 1, 100, c.codigo.c_str());
        // The warning carries the chainage and offset of the point, its code and the limit, so
        // 10.0 and 1.0 must match the point above.
        const std::string aviso = FormatearMensaje(2, 8, 141, 10.0, 1.0, c.codigo, LONGITUD_MAXIMA_LINEA_REGISTRO);
        // 0 saves the whole file with Escribir, 1 only one section with SustituirSeccionEnPk; both
        // must take or refuse the same codes.
        for (int seccion = 0; seccion < 2; ++seccion) {
            const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "codigos.tra";
            Escribir(ruta, original);
            std::remove(RutaIndiceTransversal(ruta.c_str()).c_str());
            // A recorder for each pass, so that Texts holds only the boxes of this save.
            ostrel::testing::MessageBoxRecorder cajas;
            Transversal t;
            int resultado;
            if (seccion) {
                Vector<perfilpk_t> nuevos;
                nuevos.Anadir(punto);
                resultado = t.SustituirSeccionEnPk(nuevos, 10, ruta.c_str());
            } else {
                t.Leer(ruta.c_str());
                t.puntos.Anadir(punto);
                // The added point is at the end of the list; sorting moves it between (10, -2) and
                // (20, 0).
                t.Ordenar();
                resultado = t.Escribir(ruta.c_str());
            }
            const std::string como = std::string(c.porque) + (seccion ? ", section save" : ", whole file");
            if (!c.guardado) {
                EXPECT_EQ(resultado, 0) << como;
                EXPECT_EQ(Leer(ruta), original) << como;
                EXPECT_FALSE(ostrel::platform::FileExists(RutaIndiceTransversal(ruta.c_str()))) << como;
                EXPECT_EQ(cajas.Texts(), std::vector<std::string>{aviso}) << como;
                continue;
            }
            EXPECT_EQ(resultado, 1) << como;
            EXPECT_TRUE(cajas.Texts().empty()) << como;
            Transversal leido;
            leido.Leer(ruta.c_str());
            bool hallado = false;
            // The point is searched for, because its position depends on the save: the section
            // save drops (10, -2) and leaves it first, the whole save leaves it second. Comparing
            // 10 and 1 exactly works because both come through three decimals unchanged.
            for (int i = 0; i < leido.puntos.NumElementos(); ++i)
                if (leido.puntos[i].pk == 10 && leido.puntos[i].desplazamiento == 1) {
                    EXPECT_EQ(leido.puntos[i].codigo, c.codigo) << como;
                    hallado = true;
                }
            EXPECT_TRUE(hallado) << como << ": the point is read back";
        }
    }
}

} // namespace
