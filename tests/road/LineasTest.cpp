// Road template lines: the file, elevations and slopes at and between
// sections, side points and the slope polyline with its berms.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include <tuple>
#include <utility>

#include "platform/Files.h"
#include "road/Lineas.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row of a literal section: offset, elevation and code. The section builders unpack it by
// position, so the order of the members matters. The code pointer is not owned; string literals
// outlive the loops that read it.
struct FilaLinea {
    double d, z;
    const char* c;
};

// The code is copied without a length check, so it must fit Lin_t's array with its terminator. The
// longest one passed here has 210 characters.
Lin_t Vertice(double pk, double desplazamiento, double cota, const char* codigo)
{
    // Positional order is chainage, offset, x, y, elevation, code. Plan x and y stay at zero,
    // which is why vertices built here are written with 0.000 in the third and fourth columns.
    Lin_t v{pk, desplazamiento, 0.0, 0.0, cota, {}};
    std::strcpy(v.codigo, codigo);
    return v;
}

// A crowned platform, at 0 and 20 (the second two metres higher).
Lineas Plataforma()
{
    Lineas l;
    // Vertices go in by rising chainage and, within a section, by rising offset from left
    // (negative) to right.
    for (double pk : {0.0, 20.0})
        for (auto [d, z, c] : std::initializer_list<FilaLinea>{{-10.0, 100.0, "T"}, {-5.0, 101.0, "B"}, {0.0, 102.0, "EJE"},
                               {5.0, 101.0, "B"}, {10.0, 100.0, "T"}})
            l.lineas.Anadir(Vertice(pk, d, z + (pk == 20.0 ? 2.0 : 0.0), c));
    return l;
}

// Shared setting for the tests: message catalogues, a configuration, a record of the message boxes
// shown and two buffers for the title and text of an error.
class LineasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogues supply the texts that LeeMensaje returns, which the tests compare with
        // what the methods report.
        prueba::CargarCatalogos();
        prueba::UsarConfiguracion(0);  // FinDesmonte and FinTerraplen "40"
    }
    void TearDown() override { prueba::QuitarConfiguracion(); }
    // Keeps the messages shown, in order and across the whole test, so a check on the full list
    // covers all calls made before it.
    prueba::MensajesError cuadros;
    char titulo[256] = "";
    char texto[256] = "";
};

TEST_F(LineasTest, FileLinesAreReadWholeAndWrittenFormatted)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "plantilla.lin";
    // Four forms of line: blanks, commas, a line with no code, and a last line with no line end.
    ostrel::platform::ReplaceFileContents(ruta, "10 -3.5 1000 2000 50.25 BORDE\n"
                                                "10,0,1001,2001,50.4,EJE\n"
                                                "10 3.5 1002 2002 50.25\n"
                                                "10 7 1003 2003 49 TALUD");  // no line end
    Lineas l;
    ASSERT_EQ(l.Leer(ruta.c_str()), 1);
    ASSERT_EQ(l.lineas.NumElementos(), 3) << "the line without a code is skipped, the last line is kept";
    EXPECT_STREQ(l.lineas[1].codigo, "EJE");
    EXPECT_STREQ(l.lineas[2].codigo, "TALUD");
    ASSERT_EQ(l.Leer(ruta.c_str()), 1);
    EXPECT_EQ(l.lineas.NumElementos(), 6) << "a second read appends";

    // The line parser is more lenient than the file reader: five numbers without a code are a
    // vertex here, with an empty code, while Leer skips the same text. Four numbers are refused by
    // both.
    Lin_t v{};
    ASSERT_EQ(ParsearLinea(&v, "10 3.5 1002 2002 50.25"), 1);
    EXPECT_STREQ(v.codigo, "");
    EXPECT_EQ(ParsearLinea(&v, "10 3.5 1002 2002"), 0);

    ASSERT_EQ(l.Escribir(ruta.c_str()), 1);
    std::string escrito;
    ostrel::platform::ReadFileContents(ruta, escrito);
    // Numbers take eight columns with three decimals and one blank between them, so "-3.5" becomes
    // "  -3.500" after its separator.
    EXPECT_EQ(escrito.substr(0, escrito.find('\n') + 1), "  10.000   -3.500 1000.000 2000.000   50.250 BORDE\n");
    double primero, ultimo;
    ASSERT_EQ(LeerPkExtremosLineas(ruta.c_str(), &primero, &ultimo), 1);
    EXPECT_DOUBLE_EQ(primero, 10.0);
    EXPECT_EQ(LeerPkExtremosLineas((ruta + ".no").c_str(), &primero, &ultimo), 0);
}

// What the writer writes reads back as the same vertices, a vertex without
// a code included (its line ends in a blank after the elevation). A vertex
// whose line would not read back refuses the whole write, and the file
// stays byte for byte.
TEST_F(LineasTest, WrittenVerticesReadBackOrTheWriteIsRefused)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "escrita.lin";
    Lineas escritas;
    escritas.lineas.Anadir(Vertice(10.0, -3.5, 50.25, "BORDE"));
    escritas.lineas.Anadir(Vertice(10.0, 0.0, 50.4, ""));
    // The longest code that fits: five 8-column numbers and five blanks make 45 characters, 209
    // more make 254, and the line end brings the line to 255. The 210-character code among the
    // refused cases goes one over.
    escritas.lineas.Anadir(Vertice(10.0, 3.5, 50.25, std::string(209, 'C').c_str()));
    ASSERT_EQ(escritas.Escribir(ruta.c_str()), 1);
    std::string escrito;
    ostrel::platform::ReadFileContents(ruta, escrito);
    // The blank after 50.400 is what tells an empty code from a missing one when the file is read
    // back. The search starts at a line end because this is the second line.
    EXPECT_NE(escrito.find("\n  10.000    0.000    0.000    0.000   50.400 \n"), std::string::npos);
    Lineas leidas;
    ASSERT_EQ(leidas.Leer(ruta.c_str()), 1);
    ASSERT_EQ(leidas.lineas.NumElementos(), 3);
    for (int i = 0; i < 3; ++i) {
        // Exact comparison holds because these offsets have no more than the three decimals the
        // file keeps.
        EXPECT_EQ(leidas.lineas[i].desplazamiento, escritas.lineas[i].desplazamiento);
        EXPECT_STREQ(leidas.lineas[i].codigo, escritas.lineas[i].codigo);
    }

    const struct {
        const char* porque;
        Lin_t vertice;
    } malos[] = {
        {"a code with a blank", Vertice(20.0, 0.0, 51.0, "EJE 2")},
        {"a code with a comma", Vertice(20.0, 0.0, 51.0, "EJE,2")},
        {"a code with a line end", Vertice(20.0, 0.0, 51.0, "EJE\r2")},
        {"a line past 255 characters", Vertice(20.0, 0.0, 51.0, std::string(210, 'C').c_str())},
        {"an elevation past a data file's range", Vertice(20.0, 0.0, 2.0e9, "EJE")},
        {"an offset that is no number", Vertice(20.0, std::nan(""), 51.0, "EJE")},
    };
    for (const auto& m : malos) {
        SCOPED_TRACE(m.porque);
        // The bad vertex goes last, after three that can be written, so the test also catches a
        // writer that replaces the file before it has checked the whole list.
        Lineas l = escritas;
        l.lineas.Anadir(m.vertice);
        EXPECT_EQ(l.Escribir(ruta.c_str()), 0);
        std::string despues;
        ostrel::platform::ReadFileContents(ruta, despues);
        EXPECT_EQ(despues, escrito) << "the file as it was";
    }
}

// The lines that hold no vertex are named for the reader's caller: one with
// a number not whole, one short of a field or of its code, one damaged by
// NUL bytes (a write cut short), wherever they are; not an empty line, a
// heading without digits or a comment.
TEST_F(LineasTest, LinesWithoutAVertexAreNamed)
{
    using namespace std::string_literals;
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "nombradas.lin";
    // Lines count from 1, heading included: 2 and 12 are vertices; 3 and 6 to 11 are the unread
    // ones; 1, 4 and 5 are passed over in silence. The s suffix keeps the NUL bytes in the string,
    // and "\x00" is split from "5" because the escape would otherwise take the 5 as another hex
    // digit.
    ostrel::platform::ReplaceFileContents(ruta, "PK DESPL X Y COTA CODIGO\n"
                                                "10 0 1000 2000 50 EJE\n"
                                                "10 3.5 1002 2002 12abc BORDE\n"
                                                "\n"
                                                "* 20 0 1000 2020 51 EJE\n"
                                                "20 0 1000 2020\n"
                                                "20 3.5 1002 2022 51\n"
                                                "20 0 1000 2020 51 EJE\0\0\0\n"s
                                                "\0\0\0\0\0\0\n"s
                                                "25 0 1000 20\x00" "5 51 EJE\n"s
                                                "27 0 1000 2027 51 " + std::string(300, 'C') + "\n"
                                                "30 0 1000 2030 52 EJE");
    Lineas l;
    LineasNoLeidas noLeidas;
    noLeidas.Anotar(99);  // a reader's answer replaces what was there
    ASSERT_EQ(l.Leer(ruta.c_str(), &noLeidas), 1);
    ASSERT_EQ(l.lineas.NumElementos(), 2);
    EXPECT_EQ(l.lineas[1].pk, 30.0);
    EXPECT_EQ(noLeidas.Primeras(), (std::vector<int>{3, 6, 7, 8, 9}));
    EXPECT_EQ(noLeidas.Cuantas(), 7) << "the line too long to read whole among them";
}

// A file whose reading fails part way is not taken for the part read.
TEST_F(LineasTest, AReadThatFailsPartWayReadsNothing)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "cortada.lin";
    std::string contenido;
    // 400 lines, about 9.5 kB, written before the hook is set so that the fault touches just the
    // reading.
    for (int pk = 0; pk < 4000; pk += 10)
        contenido += std::to_string(pk) + " 0 1000 2000 50 EJE\n";
    ostrel::platform::ReplaceFileContents(ruta, contenido);
    // The hook answers false for the "read" step, which makes it fail, and true for the other
    // steps.
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string&) { return std::strcmp(paso, "read") != 0; });
    Lineas l;
    // A vertex present before the read shows that a failure takes away what that read added and
    // not the whole list.
    Lin_t antes{};
    antes.pk = 5.0;
    l.lineas.Anadir(antes);
    const int leido = l.Leer(ruta.c_str());
    // The hook is global, so it is removed before the checks: an ASSERT that fails leaves the test
    // at once and would pass the fault on to later tests.
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(leido, 0);
    ASSERT_EQ(l.lineas.NumElementos(), 1) << "the vertices read before the failure are dropped";
    EXPECT_EQ(l.lineas[0].pk, 5.0);
}

// A number field is one only when all of it is. The file's reader passes
// over a line that holds one that is not, as it passes over a line short of
// a field; the line parser refuses it and leaves the vertex as it was.
TEST_F(LineasTest, NumbersThatDoNotReadWholeAreNoVertex)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "numeros.lin";
    for (const auto& malo : ostrel::testing::NUMEROS_MALOS) {
        // The bad text takes each of the five numeric places in turn, with "10" in the others, so
        // no field can escape the check.
        for (int campo = 0; campo < 5; ++campo) {
            SCOPED_TRACE(std::string(malo.texto) + " (" + malo.por + "), field " + std::to_string(campo));
            std::string linea;
            for (int k = 0; k < 5; ++k)
                linea += std::string(k == campo ? malo.texto : "10") + " ";
            linea += "EJE";
            // The file's fields are also cut at commas: "1,5" is two there.
            if (std::string(malo.texto) != "1,5") {
                // The bad line stands between two good ones: two vertices with the second at 20
                // mean that it was skipped and that reading went on after it.
                const std::string contenido = "10 0 1000 2000 50 EJE\n" + linea + "\n20 0 1000 2020 51 EJE\n";
                ostrel::platform::ReplaceFileContents(ruta, contenido);
                Lineas l;
                ASSERT_EQ(l.Leer(ruta.c_str()), 1);
                ASSERT_EQ(l.lineas.NumElementos(), 2);
                EXPECT_EQ(l.lineas[1].pk, 20.0);
                std::string leido;
                ostrel::platform::ReadFileContents(ruta, leido);
                EXPECT_EQ(leido, contenido);
            }
            // Recognisable old values, so a parser that fills some fields before it refuses the
            // line is caught.
            Lin_t v = Vertice(7.0, 1.0, 2.0, "ANTES");
            EXPECT_EQ(ParsearLinea(&v, linea.c_str()), 0);
            EXPECT_EQ(v.pk, 7.0);
            EXPECT_EQ(v.cota, 2.0);
            EXPECT_STREQ(v.codigo, "ANTES");
        }
    }
    // Numbers in full still read, in either form of the line.
    const char* const buena = "+1e2 -.5 1000.25 2e3 1e9 EJE";
    ostrel::platform::ReplaceFileContents(ruta, std::string(buena) + "\n");
    Lineas l;
    ASSERT_EQ(l.Leer(ruta.c_str()), 1);
    Lin_t v{};
    ASSERT_EQ(ParsearLinea(&v, buena), 1);
    // The file reader and the line parser must give the same numbers. An elevation of 1e9 is still
    // accepted, whereas the write test refuses 2e9.
    for (const Lin_t& leido : {l.lineas[0], v}) {
        EXPECT_EQ(leido.pk, 100.0);
        EXPECT_EQ(leido.desplazamiento, -0.5);
        EXPECT_EQ(leido.x, 1000.25);
        EXPECT_EQ(leido.y, 2000.0);
        EXPECT_EQ(leido.cota, 1e9);
        EXPECT_STREQ(leido.codigo, "EJE");
    }
}

TEST_F(LineasTest, ElevationsInAndBetweenSections)
{
    Lineas l = Plataforma();
    // Result 1 is an elevation found, -1 an offset outside the section, 0 a chainage outside the
    // sections. At chainage 5 the axis is a quarter of the way from 102 to 104, hence 102.5;
    // offset -7.5 goes from 100.5 to 102.5, hence 101.
    const struct {
        double pk, desplazamiento;
        int resultado;
        double cota;
    } casos[] = {
        {0, -10, 1, 100},   {0, 10, 1, 100},      {0, -7.5, 1, 100.5}, {0, -10.5, -1, 0},
        {5, 0, 1, 102.5},   {5, -7.5, 1, 101.0},  {20, 5, 1, 103},     {25, 0, 0, 0},
        {-1, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pk << " " << c.desplazamiento);
        double cota = 0;
        int interpolado = -1;
        ASSERT_EQ(l.CalcularCotaInterpolada(&cota, c.pk, c.desplazamiento, &interpolado, titulo, texto), c.resultado);
        if (c.resultado == 1) {
            EXPECT_NEAR(cota, c.cota, 1e-12);
        }
        // The flag is set even when no elevation is found: chainages 25 and -1 give 1, as they
        // match no section.
        EXPECT_EQ(interpolado, c.pk == 0 || c.pk == 20 ? 0 : 1);
    }
    double cota;
    EXPECT_EQ(l.CalcularCotaPkDesplazamiento(&cota, 0, -11, titulo, texto), -1);
    EXPECT_STREQ(texto, "Punto fuera de sección");

    // A section with no vertex to the right of the axis gives 0 even for offset -1, which lies
    // between its two vertices.
    Lineas unLado;
    unLado.lineas.Anadir(Vertice(0, -3, 10, "A"));
    unLado.lineas.Anadir(Vertice(0, 0, 10, "EJE"));
    EXPECT_EQ(unLado.CalcularCotaPkDesplazamiento(&cota, 0, -1, titulo, texto), 0);
    EXPECT_STREQ(titulo, "Sin sección pk lado");
}

TEST_F(LineasTest, CrossSlopesAndCodeElevations)
{
    Lineas l = Plataforma();
    double pendiente = 1;
    int interpolado;
    ASSERT_EQ(l.PendientePkDesplazamiento(&pendiente, 10, 0, &interpolado, titulo, texto), 1);
    EXPECT_EQ(pendiente, 0.0);
    // The slope is a percentage taken outwards from the axis: one metre down in five gives -20 on
    // the left side too, where elevation rises with offset.
    ASSERT_EQ(l.PendientePkDesplazamiento(&pendiente, 10, -5, &interpolado, titulo, texto), 1);
    EXPECT_NEAR(pendiente, -20.0, 1e-12);
    // The lower-case "t" finds the vertices coded "T", so case does not count in the search for a
    // code.
    ASSERT_EQ(l.PendientePkCodigo(&pendiente, 0, "t", 1, &interpolado, titulo, texto), 1);
    EXPECT_NEAR(pendiente, -20.0, 1e-12);
    EXPECT_EQ(l.CodigoEnPk(&pendiente, 0, "MURO", 0, titulo, texto), 0);
    EXPECT_STREQ(titulo, "Sin cod. en pk");

    double cota;
    // Code B stands at 101 in section 0 and at 103 in section 20, so a quarter of the way gives
    // 101.5.
    ASSERT_EQ(l.InterpolarCodigoReferencia(&cota, "B", 5, 1, &interpolado), 1);
    EXPECT_NEAR(cota, 101.5, 1e-12);
    EXPECT_EQ(interpolado, 1);
    EXPECT_EQ(l.InterpolarCodigoReferencia(&cota, "B", 30, 1, &interpolado), 0);
    EXPECT_EQ(l.CotaCodigo(&cota, "MURO", 5, 0), 0);
    EXPECT_THAT(cuadros.Mostrados(), ElementsAre(LeeMensaje(0, 5, 14), LeeMensaje(0, 5, 19)));
}

TEST_F(LineasTest, SidePointsAreInterpolatedFromTheAxisOutwards)
{
    Lineas l;
    for (auto [d, z] : std::initializer_list<std::pair<double, double>>{{-6.0, 10.0}, {-3.0, 11.0}, {0.0, 12.0}})
        l.lineas.Anadir(Vertice(0, d, z, "A"));
    for (auto [d, z] : std::initializer_list<std::pair<double, double>>{{-12.0, 8.0}, {-9.0, 9.0}, {-6.0, 10.0}, {-3.0, 11.0}, {0.0, 12.0}})
        l.lineas.Anadir(Vertice(10, d, z, "B"));
    Vector<Bermas_t> lado;
    // Points are paired from the axis outwards, and the shorter section repeats its outermost
    // point. Halfway, its -6 pairs with -12, -9 and -6 to give -9, -7.5 and -6; the result runs
    // from the outside in.
    ASSERT_EQ(l.PuntosLadoInterpolados(lado, 5, 0, titulo, texto), 1);
    ASSERT_EQ(lado.NumElementos(), 5);
    EXPECT_NEAR(lado[0].desplazamiento, -9.0, 1e-12) << "towards the three-point side's outer point";
    EXPECT_NEAR(lado[1].desplazamiento, -7.5, 1e-12);
    EXPECT_NEAR(lado[4].desplazamiento, 0.0, 1e-12);
    EXPECT_STREQ(lado[0].codigo, "");

    Vector<Bermas_t> talud;
    Lineas solo;
    solo.lineas.Anadir(Vertice(0, -4, 10, "A"));
    solo.lineas.Anadir(Vertice(0, 4, 10, "A"));
    // A result of 0 does not mean an empty list, so a caller must go by the result and not by the
    // number of points.
    EXPECT_EQ(solo.TaludEnPk(talud, 0, 0, titulo, texto), 0);
    EXPECT_EQ(talud.NumElementos(), 1) << "the outer vertex stays in the list";
}

// A cut slope with a berm at 0, a shorter slope at 20.
Lineas Bermas()
{
    // Code "40" is the slope end set in the configuration. On the left both sections fall away
    // from it, to 95 and 98. On the right, section 0 rises from 100 to 102 and section 20 falls
    // from 102 to 100.5.
    Lineas l;
    for (auto [d, z, c] : std::initializer_list<FilaLinea>{{-20.0, 95.0, "PIE"}, {-15.0, 97.0, "BERMA"}, {-12.0, 97.0, "BERMA"},
                           {-10.0, 100.0, "40"}, {0.0, 101.0, "EJE"}, {10.0, 100.0, "40"}, {14.0, 102.0, "CAB"}})
        l.lineas.Anadir(Vertice(0, d, z, c));
    for (auto [d, z, c] : std::initializer_list<FilaLinea>{{-14.0, 98.0, "PIE"}, {-10.0, 100.0, "40"}, {0.0, 101.0, "EJE"},
                           {10.0, 102.0, "40"}, {13.0, 100.5, "PIE"}})
        l.lineas.Anadir(Vertice(20, d, z, c));
    return l;
}

TEST_F(LineasTest, BermsAtASectionAndBetweenTwo)
{
    Lineas l = Bermas();
    char mensaje[256];
    int propia = -1;
    Vector<Bermas_t> b;
    // Side 0 is the left one. Its points come from the foot inwards to the slope end, and the last
    // argument becomes 1 because chainage 0 has a section of its own.
    ASSERT_EQ(l.BermasEnPk(b, 0, 0, mensaje, 1, &propia), 1);
    EXPECT_EQ(propia, 1);
    ASSERT_EQ(b.NumElementos(), 4);
    EXPECT_STREQ(b[3].codigo, "40");

    Vector<Bermas_t> medio;
    ASSERT_EQ(l.BermasEnPk(medio, 10, 0, mensaje, 1, &propia), 1);
    EXPECT_EQ(propia, 0);
    // Halfway, the feet average to -17 and 96.5. Section 20 has no berm, so both berm points pair
    // with its slope end at -10: -15 gives -12.5 and -12 gives -11. The elevations work out with
    // 100.05 on that side: (97 + 100.05) / 2 = 98.525 and (100 + 100.05) / 2 = 100.025.
    const struct {
        double d, z;
        const char* c;
    } esperados[] = {{-17, 96.5, "PIE"}, {-12.5, 98.525, "BERMA"}, {-11, 98.525, "BERMA"}, {-10, 100.025, "40"}};
    ASSERT_EQ(medio.NumElementos(), 4);
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(medio[i].desplazamiento, esperados[i].d, 1e-12);
        EXPECT_NEAR(medio[i].cota, esperados[i].z, 1e-12);
        EXPECT_STREQ(medio[i].codigo, esperados[i].c);
    }

    int indice = -1;
    EXPECT_EQ(l.BuscarCodigoBerma(&indice, medio, "40"), 1) << "the last point's code is found";
    EXPECT_EQ(indice, 3);
    // Case is ignored here as well, and of the two berm points the first, the outer one, is
    // returned.
    EXPECT_EQ(BuscarBerma(&indice, medio, "berma"), 1);
    EXPECT_EQ(indice, 1);
    EXPECT_THAT(cuadros.Mostrados(), IsEmpty());
}

TEST_F(LineasTest, BermsThatCannotBeBuilt)
{
    Lineas l = Bermas();
    char mensaje[256];
    int propia;
    Vector<Bermas_t> b;
    // Side 1 is the right one, where the two sections slope in opposite directions and cannot be
    // blended.
    EXPECT_EQ(l.BermasEnPk(b, 10, 1, mensaje, 1, &propia), 0) << "cut at 0, fill at 20";
    EXPECT_EQ(std::string(mensaje), LeeMensaje(0, 6, 11));
    Vector<Bermas_t> c;
    EXPECT_EQ(l.BermasEnPk(c, 30, 1, mensaje, 0, &propia), 0) << "past the last section";
    EXPECT_EQ(std::string(mensaje), LeeMensaje(0, 5, 93));
    EXPECT_THAT(cuadros.Mostrados(), ElementsAre(LeeMensaje(0, 5, 12)));

    // The slope end is the outermost vertex, so there is no slope beyond it to return.
    Lineas corto;
    corto.lineas.Anadir(Vertice(0, -10, 100, "40"));
    corto.lineas.Anadir(Vertice(0, 0, 101, "EJE"));
    Vector<Bermas_t> d;
    EXPECT_EQ(corto.BermasEnPk(d, 0, 0, mensaje, 0, &propia), 0);
    EXPECT_EQ(std::string(mensaje), LeeMensaje(0, 5, 92));

    // No vertex carries the configured code "40", which has its own message, different from that
    // of a slope end with nothing beyond.
    Lineas sinFin;
    sinFin.lineas.Anadir(Vertice(0, -10, 100, "A"));
    sinFin.lineas.Anadir(Vertice(0, 0, 101, "EJE"));
    Vector<Bermas_t> e;
    EXPECT_EQ(sinFin.BermasEnPk(e, 0, 0, mensaje, 0, &propia), 0);
    EXPECT_EQ(std::string(mensaje), LeeMensaje(0, 5, 91));
    // Boxes pile up over the whole test, so this looks at just the latest one.
    EXPECT_EQ(cuadros.Mostrados().back(), LeeMensaje(0, 5, 2));
}

} // namespace
