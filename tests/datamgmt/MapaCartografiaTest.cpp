// What the cartography view computes without a window: the layer states and
// the pseudo-layers, the visibility remembered by position, the samples of
// the alignment, the nearest-vertex pick and the listing of a polyline.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/VistaDibujo.h"
#include "datamgmt/CapasCartografia.h"
#include "datamgmt/MapaCartografia.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace ostrel::testing {
namespace {

Vector<CapaCartografia> Capas(std::initializer_list<std::pair<const char*, int>> capas)
{
    Vector<CapaCartografia> v(128);
    int color = 1;
    // Colours run 1, 2, 3 in the order given, so the colour a lookup returns tells which of two
    // layers with the same name was found.
    for (const auto& c : capas)
        v.Anadir(CrearCapa(c.first, c.second, color++));
    return v;
}

struct OlvidarVisibilidad : ::testing::Test {
    // The remembered flags are a global. Clearing them in the destructor, which also runs after a
    // failed test, keeps one test's layers out of the next.
    ~OlvidarVisibilidad() override { VisibilidadCapasCarto = VisibilidadCapas_t{}; }
};

TEST(EstadoCapaCarto, FirstLayerOfTheNameWithoutCaseGivesColourAndVisibility)
{
    const Vector<CapaCartografia> capas = Capas({{"Edificios", 0}, {"EDIFICIOS", 1}, {"*EJE ", 1}});
    struct Caso {
        const char* nombre;
        int visible, color;
        const char* porque;
    } casos[] = {
        {"edificios", 0, 1, "the first of two names equal without case"},
        {"*eje ", 1, 3, "a pseudo-layer with its blank"},
        {"*EJE", 1, -7, "without the blank it is another, missing layer: on, colour untouched"},
        {"CALLES", 1, -7, "a missing layer is visible"},
    };
    for (const Caso& c : casos) {
        // Set again for each case to a value no layer here has, so a colour left untouched can be
        // told from one that was written.
        int color = -7;
        EXPECT_EQ(EstadoCapa(capas, c.nombre, &color), c.visible) << c.porque;
        EXPECT_EQ(color, c.color) << c.porque;
    }
}

TEST(EstadoCapaCarto, PseudoLayersComeWithTheirFirstFlags)
{
    Vector<CapaCartografia> capas(128);
    AnadirCapasEje(capas);
    AnadirCapasPuntos(capas);
    // The order of the three calls fixes the indices checked below: 2 layers of the alignment, 4
    // of the points and 4 of the bases make 10.
    AnadirCapasBases(capas);
    const std::pair<const char*, int> esperadas[] = {
        {"*EJE ", 0},          {"*ACOTACION ", 0},  {"*PUNTOS ", 1},       {"*NUMERO-PUNTOS ", 1},
        {"*COTA-PUNTOS ", 0},  {"*CODIGO-PUNTOS ", 0}, {"*BASES ", 0},     {"*NUMERO-BASES ", 0},
        {"*COTA-BASES ", 0},   {"*CODIGO-BASES ", 0},
    };
    ASSERT_EQ(capas.NumElementos(), 10);
    for (int i = 0; i < 10; i++) {
        EXPECT_STREQ(capas[i].nombre, esperadas[i].first);
        EXPECT_EQ(capas[i].visible, esperadas[i].second) << esperadas[i].first;
    }
}

TEST_F(OlvidarVisibilidad, RememberedFlagsGoToTheLayersByPositionWhateverTheirNames)
{
    Vector<CapaCartografia> antes = Capas({{"A", 0}, {"B", 1}, {"C", 0}});
    RecordarVisibilidad(antes);
    // The first three flags start opposite to the remembered ones, so each has to change; the
    // fourth layer has no remembered partner.
    Vector<CapaCartografia> despues = Capas({{"X", 1}, {"Y", 0}, {"Z", 1}, {"W", 1}});
    AplicarVisibilidadRecordada(despues);
    EXPECT_EQ(despues[0].visible, 0);
    EXPECT_EQ(despues[1].visible, 1);
    EXPECT_EQ(despues[2].visible, 0);
    EXPECT_EQ(despues[3].visible, 1) << "a layer past the remembered ones keeps its flag";
}

// A drawing of many layers is remembered whole, not only its first 256.
TEST_F(OlvidarVisibilidad, EveryLayerOfALargeDrawingIsRemembered)
{
    Vector<CapaCartografia> capas(128);
    for (int i = 0; i < 300; i++)
        capas.Anadir(CrearCapa(("L" + std::to_string(i)).c_str(), 1));
    // With indices from 0, layer 256 is the first one past a limit of 256 and 299 is the last of
    // all; 255, left on, would show a result shifted by one.
    capas[299].visible = 0;
    capas[256].visible = 0;
    RecordarVisibilidad(capas);
    // All are turned on again, so a layer found off afterwards can only have got that from what
    // was remembered.
    for (int i = 0; i < 300; i++)
        capas[i].visible = 1;
    AplicarVisibilidadRecordada(capas);
    EXPECT_EQ(capas[256].visible, 0);
    EXPECT_EQ(capas[299].visible, 0);
    EXPECT_EQ(capas[255].visible, 1);
}

TEST_F(OlvidarVisibilidad, NothingRememberedLeavesTheFlags)
{
    // One flag of each value, so forcing them all on or all off would be noticed.
    Vector<CapaCartografia> capas = Capas({{"A", 0}, {"B", 1}});
    AplicarVisibilidadRecordada(capas);
    EXPECT_EQ(capas[0].visible, 0);
    EXPECT_EQ(capas[1].visible, 1);
}

Eje_t RegistroRecta(double pk, double x, double y, double azimut)
{
    Eje_t e;
    e.pk = pk;
    e.x = x;
    e.y = y;
    e.azimut = azimut;
    return e;
}

// A straight heading east (azimuth 100 gon) from (500, 200).
TEST(MuestreoEjeCarto, AStraightOfOneKilometreIsSampledEveryTwentyMetres)
{
    Vector<Eje_t> tabla(128);
    tabla.Anadir(RegistroRecta(0.0, 500.0, 200.0, 100.0));
    tabla.Anadir(RegistroRecta(1000.0, 1500.0, 200.0, 100.0));
    MuestrasEje m;
    // 1000 m in steps of 20 m are 50 intervals, and both ends are sampled, which makes 51; the
    // last, sample 50, lies at x = 1500.
    ASSERT_EQ(MuestrearEjeCarto(tabla, m), 51);
    for (int i = 0; i < 51; i++) {
        EXPECT_NEAR(m.x[i], 500.0 + 20.0 * i, 1e-6) << i;
        EXPECT_NEAR(m.y[i], 200.0, 1e-6) << i;
    }
}

TEST(MuestreoEjeCarto, OneRecordGivesOneSampleAndNoLoop)
{
    Vector<Eje_t> tabla(128);
    // The chainage is 250 and not 0, so the single sample has to come from the record's own
    // position. With equal start and end there is no length to step along.
    tabla.Anadir(RegistroRecta(250.0, 10.0, 20.0, 0.0));
    MuestrasEje m;
    ASSERT_EQ(MuestrearEjeCarto(tabla, m), 1);
    EXPECT_DOUBLE_EQ(m.x[0], 10.0);
    EXPECT_DOUBLE_EQ(m.y[0], 20.0);
    Vector<Eje_t> vacia(128);
    EXPECT_EQ(MuestrearEjeCarto(vacia, m), 0);
}

// A view of 10 pixels a metre centred on the origin, 200 x 200 pixels.
void VistaDiezPixelesMetro(VistaDibujo& vista)
{
    // 200 pixels at 10 a metre show 20 m, so the view reaches 10 m to each side of the origin.
    vista.parametros.ancho = 200;
    vista.parametros.alto = 200;
    vista.parametros.escala = 10.0;
    vista.parametros.centroX = 0.0;
    vista.parametros.centroY = 0.0;
}

struct CasoEnganche {
    const char* porque;
    int ejeVisible, puntosVisibles;
    double x, y;
};

TEST(EngancheCarto, TheNearestVisibleCandidateWinsAndIndexStaysForPointsAndSamples)
{
    VistaDibujo vista;
    VistaDiezPixelesMetro(vista);
    Vector<Pun_t> puntos(128);
    Pun_t p{};
    p.x = 2.0;
    p.z = 7.5;
    puntos.Anadir(p);
    MuestrasEje muestras;
    muestras.x.Anadir(-1.0);
    muestras.y.Anadir(0.0);
    muestras.z.Anadir(3.0);
    const CasoEnganche casos[] = {
        {"the sample 1 m away beats the point 2 m away", 1, 1, -1.0, 0.0},
        {"with the alignment hidden the point wins", 0, 1, 2.0, 0.0},
        {"with both hidden nothing is near: 0, 0", 0, 0, 0.0, 0.0},
    };
    for (const CasoEnganche& c : casos) {
        Cartografia carto;
        // The blank at the end belongs to the name. Without it the flag would go to another layer,
        // and a layer that is not found counts as visible.
        carto.capas.Anadir(CrearCapa("*EJE ", c.ejeVisible));
        carto.capas.Anadir(CrearCapa("*PUNTOS ", c.puntosVisibles));
        const Enganche e = EngancharCarto(carto, puntos, muestras, vista, Punto3D{0.0, 0.0, 0.0});
        EXPECT_DOUBLE_EQ(e.punto.x, c.x) << c.porque;
        EXPECT_DOUBLE_EQ(e.punto.y, c.y) << c.porque;
        // Points and samples are not records of the drawing, so they give -1 and an empty layer
        // name, the same values as when nothing is near.
        EXPECT_EQ(e.elemento, -1) << c.porque;
        EXPECT_STREQ(e.capa, "") << c.porque;
    }
}

TEST(EngancheCarto, DrawingRecordsGiveTheirIndexAndLayerAndFarVerticesGiveZero)
{
    VistaDibujo vista;
    VistaDiezPixelesMetro(vista);
    Cartografia carto;
    carto.capas.Anadir(CrearCapa("CALLES", 1));
    carto.capas.Anadir(CrearCapa("OCULTA", 0));
    pol_t a{};
    std::snprintf(a.capa, sizeof a.capa, "OCULTA");
    a.vertices = {{0.5, 0.5, 0.0, 0.0}};
    pol_t b{};
    std::snprintf(b.capa, sizeof b.capa, "CALLES");
    // The vertex to be found is the second of its polyline, 1 m from the tap, so looking at first
    // vertices alone would not do. Its height, 2.0, has to come back with it.
    b.vertices = {{9.0, 9.0, 1.0, 0.0}, {3.0, 1.0, 2.0, 0.0}};
    carto.polilineas.push_back(a);
    carto.polilineas.push_back(b);
    Vector<Pun_t> sinPuntos(128);
    MuestrasEje sinMuestras;
    const Enganche e = EngancharCarto(carto, sinPuntos, sinMuestras, vista, Punto3D{2.0, 1.0, 0.0});
    EXPECT_DOUBLE_EQ(e.punto.x, 3.0) << "the hidden layer's nearer vertex is passed over";
    EXPECT_DOUBLE_EQ(e.punto.z, 2.0);
    // The index is the position in carto.polilineas and hidden records count too: b comes after a,
    // so it is 1.
    EXPECT_EQ(e.elemento, 1);
    EXPECT_STREQ(e.capa, "CALLES");

    // The only vertex 6 m (60 pixels) to the side of the tap.
    const Enganche lejos = EngancharCarto(carto, sinPuntos, sinMuestras, vista, Punto3D{-3.0, 1.0, 0.0});
    // A point 20 pixels to the side was still within reach in the test above; 60 pixels is too
    // far, and a miss gives 0, 0.
    EXPECT_DOUBLE_EQ(lejos.punto.x, 0.0);
    EXPECT_DOUBLE_EQ(lejos.punto.y, 0.0);
}

TEST(ListadoPolilineaCarto, DistanceRunAzimuthToTheNextVertexAndTwoZeros)
{
    const std::string carpeta = PrivateFolder();
    pol_t p{};
    // The first segment is the hypotenuse of a 3-4-5 triangle, so the distances are 0, 5 and 5 + 6
    // = 11. The last vertex has no next one and takes the azimuth of the segment before it.
    p.vertices = {{0.0, 0.0, 0.0, 0.0}, {3.0, 4.0, 0.0, 0.0}, {3.0, 10.0, 0.0, 0.0}};
    const std::string ruta = carpeta + "polilinea.txt";
    ASSERT_EQ(EscribirListadoPolilinea(p, ruta.c_str()), 1);
    std::string datos;
    ASSERT_TRUE(platform::ReadFileContents(ruta, datos));
    // atan2(3, 4) = 0.6435011 rad = 40.9666 gon; then due north, repeated.
    EXPECT_EQ(datos,
              "0.000\t0.000\t0.000\t40.9666\t0.000\t0.000\n"
              "5.000\t3.000\t4.000\t0.0000\t0.000\t0.000\n"
              "11.000\t3.000\t10.000\t0.0000\t0.000\t0.000\n");
}

TEST(ListadoPolilineaCarto, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    const std::string carpeta = PrivateFolder();
    pol_t p{};
    p.vertices = {{0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}};
    // The folder no_existe is not there, so the file cannot be created; the function has to return
    // 0 and not make the folder itself.
    const std::string ruta = carpeta + "no_existe/polilinea.txt";
    EXPECT_EQ(EscribirListadoPolilinea(p, ruta.c_str()), 0);
    EXPECT_FALSE(platform::FileExists(ruta));
    // An empty path is a failure like any other and returns 0.
    EXPECT_EQ(EscribirListadoPolilinea(p, ""), 0);
}

} // namespace
} // namespace ostrel::testing
