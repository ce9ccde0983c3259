// The alignment's fixed-column listing: where each value stands, what the
// reader takes from listings of other origins, and a listing read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "alignment/Eje.h"
#include "alignment/ListadoColumnasEje.h"
#include "app/ClaveConf.h"
#include "app/CuadrosMensaje.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"

namespace {


using prueba::Escribir;
using prueba::Leer;
using prueba::Ruta;

// Columns [desde, hasta], 1-based, of a line.
std::string Columnas(const std::string& linea, int desde, int hasta)
{
    return linea.substr(static_cast<std::size_t>(desde - 1), static_cast<std::size_t>(hasta - desde + 1));
}

// A listing line with each value right-aligned in its default columns.
std::string Linea(double pk, double x, double y, const char* azimut, double parametro, double radio)
{
    char l[80];
    std::snprintf(l, sizeof l, "    %9.3f %11.3f  %11.3f  %8s%9.3f %11.3f", pk, x, y, azimut, parametro, radio);
    return l;
}

class ListadoColumnasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogosTrazado();
        ClaveConf("Eje", "CriterioEje").EscribirEntero(0);
        ClaveConf("Eje", "Eje_Prefijo").EscribirTexto("");
    }
    void TearDown() override
    {
        ClaveConf("Eje", "CriterioEje").EscribirEntero(0);
        ClaveConf("Eje", "Eje_Prefijo").EscribirTexto("");
    }
};

TEST_F(ListadoColumnasTest, EachValueStandsRightAlignedInItsColumns)
{
    Eje eje;
    VerticeEje v;
    v.Pk = 1234.5;
    v.X = 500000.0;
    v.Y = 450000.0;
    v.Azimut = 123.4567891;
    v.Radio = -250.0;
    v.Tipo = VERTICE_ARCO;
    v.Longitud = 10.0;
    eje.Anadir(v);
    const std::string ruta = Ruta("columnas.lst");
    ASSERT_EQ(eje.EscribirListado(ruta.c_str()), 1);
    const std::string linea = Leer(ruta);
    EXPECT_EQ(Columnas(linea, 1, 4), "    ");
    EXPECT_EQ(Columnas(linea, 5, 13), " 1234.500");
    EXPECT_EQ(Columnas(linea, 15, 25), " 500000.000");
    EXPECT_EQ(Columnas(linea, 28, 38), " 450000.000");
    EXPECT_EQ(Columnas(linea, 41, 48), "123.4567");
    EXPECT_EQ(Columnas(linea, 49, 57), "    0.000");
    EXPECT_EQ(Columnas(linea, 59, 69), "   -250.000");
    EXPECT_EQ(linea.size(), 70u);  // trailing blanks dropped, then the newline
    EXPECT_EQ(linea.back(), '\n');
}

TEST_F(ListadoColumnasTest, AzimuthReadIsBroughtIntoOneTurn)
{
    struct Caso {
        const char* texto;
        double azimut;
    } casos[] = {{"400.5000", 0.5}, {" -0.5000", 399.5}, {"123.4567", 123.4567}};
    for (const Caso& c : casos) {
        char linea[256];
        std::snprintf(linea, sizeof linea, "%s", Linea(10.0, 1.0, 2.0, c.texto, 0.0, 0.0).c_str());
        VerticeEje v;
        ASSERT_EQ(v.LeerLineaColumnas(linea), 1);
        EXPECT_NEAR(v.Azimut, c.azimut, 1e-9) << c.texto;
        EXPECT_NEAR(v.Pk, 10.0, MM);
        EXPECT_NEAR(v.Y, 2.0, MM);
    }
}

TEST_F(ListadoColumnasTest, PrefixAndFalseOriginChooseAndShiftTheVertices)
{
    ClaveConf("Eje", "Eje_Prefijo").EscribirTexto("EJ");
    std::string l1 = Linea(0.0, 0.0, 0.0, "100.0000", 0.0, 0.0);
    std::string l2 = Linea(100.0, 100.0, 0.0, "100.0000", 0.0, 0.0);
    std::string l3 = Linea(250.0, 250.0, 0.0, "100.0000", 0.0, 0.0);
    l1.replace(0, 2, "EJ");
    l3.replace(0, 2, "EJ");
    const std::string ruta = Ruta("prefijo.lst");
    Escribir(ruta, "1000.5 2000.25\n" + l1 + "\n" + l2 + "\n" + l3 + "\n");
    Eje eje;
    ASSERT_EQ(eje.LeerListado(ruta.c_str()), 1);
    ASSERT_EQ(eje.NumElementos(), 2);
    EXPECT_NEAR(eje[0].X, 1000.5, MM);
    EXPECT_NEAR(eje[0].Y, 2000.25, MM);
    // Lengths from the chainages; the straight carries the next start.
    EXPECT_NEAR(eje[0].Longitud, 250.0, MM);
    EXPECT_NEAR(eje[1].X, 1250.5, MM);
    EXPECT_NEAR(eje[1].Y, 2000.25, MM);
}

TEST_F(ListadoColumnasTest, ListingWrittenAndReadBackPlacesTheArcEnd)
{
    // Straight 100 m east, arc of radius 200 turning right for 100 m, straight.
    Eje eje;
    VerticeEje v;
    v.Azimut = 100.0;
    v.Longitud = 100.0;
    eje.Anadir(v);
    v.Pk = 100.0;
    v.X = 100.0;
    v.Tipo = VERTICE_ARCO;
    v.Radio = 200.0;
    eje.Anadir(v);
    const double giro = 100.0 / 200.0;  // radians
    VerticeEje w;
    w.Pk = 200.0;
    w.X = 100.0 + 200.0 * std::sin(giro);
    w.Y = -200.0 + 200.0 * std::cos(giro);
    w.Azimut = 100.0 + giro * 200.0 / 3.141592653589793;
    w.Longitud = 50.0;
    eje.Anadir(w);
    VerticeEje fin = w;
    fin.Pk = 250.0;
    fin.Longitud = 0.0;
    eje.Anadir(fin);

    const std::string ruta = Ruta("ida_vuelta.lst");
    ASSERT_EQ(eje.EscribirListado(ruta.c_str()), 1);
    Eje leido;
    ASSERT_EQ(leido.LeerListado(ruta.c_str()), 1);
    ASSERT_GE(leido.NumElementos(), 3);
    EXPECT_EQ(leido[1].Tipo, VERTICE_ARCO);
    EXPECT_NEAR(leido[1].Longitud, 100.0, MM);
    // The listing cuts the azimuth after 4 decimals (up to 0.0001 gon, about
    // 0.3 mm at 200 m from the centre): the arc end within half a millimetre.
    EXPECT_NEAR(leido[2].X, w.X, 5e-4);
    EXPECT_NEAR(leido[2].Y, w.Y, 5e-4);
    EXPECT_NEAR(leido[1].X, 100.0, MM);
}

TEST_F(ListadoColumnasTest, CriterionSetInTheSettingsStillApplies)
{
    // Criterion 1: radii given on the line after their clothoid run.
    ClaveConf("Eje", "CriterioEje").EscribirEntero(1);
    const std::string ruta = Ruta("criterio1.lst");
    Escribir(ruta, Linea(0.0, 0.0, 0.0, "100.0000", 0.0, 0.0) + "\n" +
                       Linea(100.0, 100.0, 0.0, "100.0000", 60.0, 0.0) + "\n" +
                       Linea(130.0, 130.0, 0.0, "100.0000", 0.0, 120.0) + "\n" +
                       Linea(150.0, 150.0, 0.0, "100.0000", 0.0, 0.0) + "\n");
    Eje eje;
    ASSERT_EQ(eje.LeerListado(ruta.c_str()), 1);
    int criterio = 0;
    ClaveConf("Eje", "CriterioEje").LeerEntero(&criterio);
    EXPECT_EQ(criterio, 1);
    ASSERT_GE(eje.NumElementos(), 2);
    EXPECT_EQ(eje[1].Tipo, VERTICE_CLOTOIDE);
    EXPECT_EQ(eje[1].Radio, 120.0);
}

// The text right-aligned in columns [desde, desde + ancho) of a line.
std::string EnColumnas(std::string linea, int desde, int ancho, const std::string& texto)
{
    linea.replace(static_cast<std::size_t>(desde - 1), static_cast<std::size_t>(ancho),
                  std::string(static_cast<std::size_t>(ancho) - texto.size(), ' ') + texto);
    return linea;
}

// A value is a number only when all its columns but the blanks around it
// are. A vertex line whose value is not refuses the listing, naming the line:
// the list keeps what it held, the file is as it was.
TEST_F(ListadoColumnasTest, AValueThatDoesNotReadWholeRefusesTheListing)
{
    const struct {
        const char* valor;
        int desde, ancho;
    } columnasValores[] = {{"chainage", 5, 9},  {"X", 15, 11},         {"Y", 28, 11},
                           {"azimuth", 41, 8}, {"parameter", 49, 9}, {"radius", 59, 11}};
    const std::string primera = Linea(0.0, 0.0, 0.0, "100.0000", 0.0, 0.0);
    const std::string segunda = Linea(100.0, 100.0, 0.0, "100.0000", 0.0, 0.0);
    const std::string ultima = Linea(250.0, 250.0, 0.0, "100.0000", 0.0, 0.0);
    const std::string ruta = Ruta("numeros.lst");
    for (const auto& c : columnasValores) {
        for (const auto& malo : ostrel::testing::NUMEROS_MALOS) {
            SCOPED_TRACE(std::string(c.valor) + ": \"" + malo.texto + "\" (" + malo.por + ")");
            const std::string contenido =
                primera + "\n" + EnColumnas(segunda, c.desde, c.ancho, malo.texto) + "\n" + ultima + "\n";
            Escribir(ruta, contenido);
            Eje eje;
            eje.Anadir(VerticeEje());
            ostrel::testing::MessageBoxQueue cuadros;
            cuadros.Answer(IDOK);
            EXPECT_EQ(eje.LeerListado(ruta.c_str()), 0);
            EXPECT_EQ(eje.NumElementos(), 1);
            ASSERT_EQ(cuadros.Shown().size(), 1u);
            EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 111, 2, ruta.c_str()));
            EXPECT_EQ(Leer(ruta), contenido);
        }
    }
    // Values the columns hold in full still read, with the blanks around them.
    const std::string buena = EnColumnas(EnColumnas(segunda, 15, 11, "+1e2 "), 59, 11, "-.5");
    Escribir(ruta, primera + "\n" + buena + "\n" + ultima + "\n");
    VerticeEje v;
    char linea[256];
    std::snprintf(linea, sizeof linea, "%s", buena.c_str());
    ASSERT_EQ(v.LeerLineaColumnas(linea), 1);
    EXPECT_EQ(v.X, 100.0);
    EXPECT_EQ(v.Radio, -0.5);
    Eje eje;
    ostrel::testing::MessageBoxQueue cuadros;
    EXPECT_EQ(eje.LeerListado(ruta.c_str()), 1);
    EXPECT_EQ(eje.NumElementos(), 3);
}

// Lines that hold no number are no vertex; a short first line that begins
// like a number is a false origin, and then both its words must be numbers in
// full or the listing is refused naming line 1: taken for a title, every
// vertex would land the whole origin off. Any other short first line is a
// title.
TEST_F(ListadoColumnasTest, HeadingsAndFalseOrigins)
{
    const std::string vertices = Linea(0.0, 0.0, 0.0, "100.0000", 0.0, 0.0) + "\n\n   LISTADO DEL EJE\n" +
                                 Linea(100.0, 100.0, 0.0, "100.0000", 0.0, 0.0) + "\n";
    const struct {
        const char* cabecera;
        bool rehusada;
        double x0;
    } cabeceras[] = {
        {"1000.5 20", false, 1000.5},
        {"1000.5 20 m", false, 1000.5},
        {"-.5 +20", false, -0.5},
        {"EJE 1", false, 0.0},
        {"nan 20", false, 0.0},
        {"356000.5 4613000,5", true, 0.0},
        {"1000.5 20abc", true, 0.0},
        {"1000.5 nan", true, 0.0},
        {"1000.5", true, 0.0},
        {"0x10 0x20", true, 0.0},
        {"1,5 2,5", true, 0.0},
        {"12abc 20", true, 0.0},
        {"2e117 20", true, 0.0},
    };
    const std::string ruta = Ruta("cabecera.lst");
    for (const auto& c : cabeceras) {
        SCOPED_TRACE(c.cabecera);
        const std::string contenido = std::string(c.cabecera) + "\n" + vertices;
        Escribir(ruta, contenido);
        ostrel::testing::MessageBoxQueue cuadros;
        if (!c.rehusada) {
            Eje eje;
            ASSERT_EQ(eje.LeerListado(ruta.c_str()), 1);
            ASSERT_EQ(eje.NumElementos(), 2);
            EXPECT_EQ(eje[0].X, c.x0);
            continue;
        }
        Eje eje;
        eje.Anadir(VerticeEje());
        cuadros.Answer(IDOK);
        EXPECT_EQ(eje.LeerListado(ruta.c_str()), 0);
        EXPECT_EQ(eje.NumElementos(), 1);
        ASSERT_EQ(cuadros.Shown().size(), 1u);
        EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 111, 1, ruta.c_str()));
        EXPECT_EQ(Leer(ruta), contenido);
    }
}

// A line longer than the 256-character reading buffer is none a writer
// makes: read in pieces, its tail would be read as a line of its own. It
// refuses the listing, named, as a NUL byte that hides the rest of a line
// does; a line that fits is read whole, with or without its line end.
TEST_F(ListadoColumnasTest, ALineLongerThanTheBufferRefusesTheListing)
{
    auto Ancho = [](std::string linea, std::size_t ancho) {
        linea.resize(ancho, ' ');
        return linea;
    };
    const std::string primera = Linea(0.0, 0.0, 0.0, "100.0000", 0.0, 0.0);
    const std::string segunda = Linea(100.0, 100.0, 0.0, "100.0000", 0.0, 0.0);
    const struct {
        const char* que;
        std::string contenido;
        int lineaMala;  // 0: read, two vertices
    } casos[] = {
        {"its tail would be a vertex", primera + "\n" + std::string(255, ' ') + segunda + "\n", 2},
        {"one past the buffer, last and without its end", primera + "\n" + Ancho(segunda, 256), 2},
        {"a long title", std::string(300, 'T') + "\n" + primera + "\n" + segunda + "\n", 1},
        {"a NUL byte", primera + "\n" + segunda.substr(0, 30) + std::string(1, '\0') + segunda.substr(31) + "\n", 2},
        {"the buffer full, with its end", primera + "\n" + Ancho(segunda, 255) + "\n", 0},
        {"the buffer full, with CR LF", primera + "\r\n" + Ancho(segunda, 255) + "\r\n", 0},
        {"the buffer full, last and without its end", primera + "\n" + Ancho(segunda, 255), 0},
    };
    const std::string ruta = Ruta("larga.lst");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Escribir(ruta, c.contenido);
        Eje eje;
        eje.Anadir(VerticeEje());
        ostrel::testing::MessageBoxQueue cuadros;
        if (c.lineaMala == 0) {
            EXPECT_EQ(eje.LeerListado(ruta.c_str()), 1);
            ASSERT_EQ(eje.NumElementos(), 3);
            EXPECT_EQ(eje[2].Pk, 100.0);
            continue;
        }
        cuadros.Answer(IDOK);
        EXPECT_EQ(eje.LeerListado(ruta.c_str()), 0);
        EXPECT_EQ(eje.NumElementos(), 1);
        ASSERT_EQ(cuadros.Shown().size(), 1u);
        EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 111, c.lineaMala, ruta.c_str()));
    }
}

TEST_F(ListadoColumnasTest, TheColumnHeaderRefusesTheListingWhenItsOriginDoesNotRead)
{
    ClaveConf("Eje", "CriterioEje").EscribirEntero(3);
    // Chainage in columns 33 to 43, X in 46 to 53, Y in 56 to 63.
    std::string cabecera = EnColumnas(std::string(63, ' '), 33, 11, "0.000");
    cabecera = EnColumnas(EnColumnas(cabecera, 46, 8, "1000.5"), 56, 8, "2000.25");
    const std::string vertices = Linea(0.0, 0.0, 0.0, "100.0000", 0.0, 0.0) + "\n" +
                                 Linea(100.0, 100.0, 0.0, "100.0000", 0.0, 0.0) + "\n";
    const std::string ruta = Ruta("criterio3.lst");
    {
        Escribir(ruta, EnColumnas(cabecera, 33, 11, "sin pk") + "\n" + vertices);
        ostrel::testing::MessageBoxQueue cuadros;
        Eje eje;
        ASSERT_EQ(eje.LeerListado(ruta.c_str()), 1) << "the chainage is used for nothing";
        ASSERT_EQ(eje.NumElementos(), 2);
        EXPECT_EQ(eje[0].X, 1000.5);
        EXPECT_EQ(eje[0].Y, 2000.25);
    }
    for (const auto& malo : ostrel::testing::NUMEROS_MALOS) {
        for (int desde : {46, 56}) {
            SCOPED_TRACE(std::string(malo.texto) + " at column " + std::to_string(desde));
            const std::string contenido = EnColumnas(cabecera, desde, 8, malo.texto) + "\n" + vertices;
            Escribir(ruta, contenido);
            ostrel::testing::MessageBoxQueue cuadros;
            cuadros.Answer(IDOK);
            Eje eje;
            EXPECT_EQ(eje.LeerListado(ruta.c_str()), 0);
            EXPECT_EQ(eje.NumElementos(), 0);
            ASSERT_EQ(cuadros.Shown().size(), 1u);
            EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 111, 1, ruta.c_str()));
            EXPECT_EQ(Leer(ruta), contenido);
        }
    }
}

TEST_F(ListadoColumnasTest, FilesThatCannotBeOpenedAreFailures)
{
    ostrel::testing::MessageBoxQueue cuadros;
    Eje eje;
    eje.Anadir(VerticeEje());
    EXPECT_EQ(eje.EscribirListado(Ruta("no_hay_carpeta/x.lst").c_str()), 0);
    cuadros.Answer(IDOK);
    Eje leido;
    EXPECT_EQ(leido.LeerListado(Ruta("no_existe.lst").c_str()), 0);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_NE(cuadros.Shown()[0].text.find("no_existe.lst"), std::string::npos);
    EXPECT_EQ(leido.NumElementos(), 0);
}

// A listing whose reading fails part way is not taken for the part read: the
// user is told and the axis is as it was.
TEST_F(ListadoColumnasTest, AReadThatFailsPartWayTakesNothing)
{
    std::string contenido;
    for (int i = 0; i < 2000; ++i)
        contenido += Linea(i * 10.0, i * 10.0, 0.0, "100.0000", 0.0, 0.0) + "\n";
    const std::string ruta = Ruta("cortado.lst");
    Escribir(ruta, contenido);
    Eje eje;
    eje.Anadir(VerticeEje());
    ostrel::testing::MessageBoxQueue cuadros;
    cuadros.Answer(IDOK);
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string&) { return std::strcmp(paso, "read") != 0; });
    const int leido = eje.LeerListado(ruta.c_str());
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(leido, 0);
    EXPECT_EQ(eje.NumElementos(), 1);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 7, 45));
}

} // namespace
