// The guidance of a stake-out reading without a window: the differences of a
// reading against its design point, the tolerance edges, the texts the crew
// reads, the bubble view's geometry and the target steps of the point list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/ComparacionReplanteo.h"
#include "stakeout/GuiaBurbuja.h"
#include "stakeout/ObjetivosReplanteo.h"
#include "stakeout/ResultadoReplanteo.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"

namespace ostrel::testing {
namespace {

class GuiaReplanteoTest : public ::testing::Test {
protected:
    void SetUp() override { UnidadAngulos = 1; }
    CatalogosDelPrograma catalogos;
};

// Dt = 100 m at At = 50 gon; the reading 0.2 m further at 50.1 gon: the rod
// is 100 sin(0.1 gon) = 0.157079 m to the right (clockwise).
TEST_F(GuiaReplanteoTest, DifferencesOfAReadingAgainstItsDesignPoint)
{
    const DiferenciasReplanteo_t d = CalcularDiferenciasReplanteo(100.0, 50.0, 100.2, 50.1, 712.830, 712.600);
    EXPECT_NEAR(d.lateral, 0.157079, 1e-6);
    EXPECT_NEAR(d.longitudinal, 0.2, 1e-12);
    EXPECT_NEAR(d.giro, 0.1, 1e-9);
    EXPECT_NEAR(d.desnivel, 0.230, 1e-9);
    const DiferenciasReplanteo_t izquierda = CalcularDiferenciasReplanteo(100.0, 0.05, 99.9, 399.95, 0, 0);
    EXPECT_NEAR(izquierda.giro, 399.9, 1e-9) << "across north the turn wraps";
    EXPECT_NEAR(izquierda.lateral, 0.157079, 1e-6);
}

// Tolerances 0.01 m both. Rows: lateral e, longitudinal l, turn t, height h;
// what passes and what the two lines say.
TEST_F(GuiaReplanteoTest, ToleranceEdgesAndTheTextsTheCrewReads)
{
    struct Caso {
        const char* porque;
        double e, l, t, h;
        int lateral, longitudinal, cota;
        const char* textoDistancia;
        const char* textoCota;
    } casos[] = {
        {"all within", 0.004, -0.003, 0.01, 0.002, 1, 1, 1, "Distancia bien -0.003",
         "Zp 100.002  Zm 100.000\nCota bien 0.002"},
        {"offset exactly the tolerance is within", 0.01, 0.0, 0.1, 0.0, 1, 1, 1, "Distancia bien 0.000",
         "Zp 100.000  Zm 100.000\nCota bien 0.000"},
        {"distance exactly the tolerance is outside: too far", 0.0, 0.01, 0.0, 0.0, 1, 0, 1, "Acercar 0.010",
         "Zp 100.000  Zm 100.000\nCota bien 0.000"},
        {"height exactly the tolerance is outside: fill", 0.0, 0.0, 0.0, 0.01, 1, 1, 0, "Distancia bien 0.000",
         "Zp 100.010  Zm 100.000\nRellenar 0.010"},
        {"short of the point, below it", 0.0, -0.25, 0.0, -0.4, 1, 0, 0, "Alejar 0.250",
         "Zp 99.600  Zm 100.000\nDesmontar 0.400"},
        {"offset outside: the distance fails too, the rod is right", 0.02, 0.0, 0.3, 0.0, 0, 0, 1,
         "Acercar 0.000\nIzquierda 0.020", "Zp 100.000  Zm 100.000\nCota bien 0.000"},
        {"turn 200 is still to the right", 0.5, -0.1, 200.0, 0.0, 0, 0, 1, "Alejar 0.100\nIzquierda 0.500",
         "Zp 100.000  Zm 100.000\nCota bien 0.000"},
        {"turn beyond 200: the rod is left", 0.5, 0.1, 200.0001, 0.0, 0, 0, 1, "Acercar 0.100\nDerecha 0.500",
         "Zp 100.000  Zm 100.000\nCota bien 0.000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        const DiferenciasReplanteo_t d{c.e, c.l, c.t, c.h};
        const GuiaReplanteo_t g = GuiarReplanteo(d, 100.0 + c.h, 100.0, 0.01, 0.01);
        EXPECT_EQ(g.lateralDentro, c.lateral);
        EXPECT_EQ(g.longitudinalDentro, c.longitudinal);
        EXPECT_EQ(g.cotaDentro, c.cota);
        EXPECT_EQ(g.textoDistancia, c.textoDistancia);
        EXPECT_EQ(g.textoCota, c.textoCota);
        EXPECT_EQ(PuntoEnTolerancia(g), c.longitudinal && c.cota);
    }
}

TEST_F(GuiaReplanteoTest, TurnWarningAndAimingTextInTheDisplayUnit)
{
    EXPECT_EQ(TextoAvisoGiro(200.0, 1), "Gire el aparato 200.0000 a la izquierda");
    EXPECT_EQ(TextoAvisoGiro(200.0001, 1), "Gire el aparato 199.9999 a la derecha");
    EXPECT_EQ(TextoAvisoGiro(399.0, 0), "Gire el aparato 0.5400 a la derecha") << "1 gon is 0°54'00\"";
    EXPECT_EQ(TextoDatosObjetivo(45.2104, 123.45678, 712.83, 1), "Dist. 45.210\nHz 123.4568\nZ 712.830");
}

TEST_F(GuiaReplanteoTest, ResultsRecordCarriesTheDesignPointAndNeverAnEmptyDescription)
{
    const PuntoRes_t r = ResultadoReplanteo({10.5, 20.25, 3.0}, {10.0, 20.0, 3.1}, "", "27");
    EXPECT_DOUBLE_EQ(r.xMedido, 10.5);
    EXPECT_DOUBLE_EQ(r.yMedido, 20.25);
    EXPECT_DOUBLE_EQ(r.zMedido, 3.0);
    EXPECT_DOUBLE_EQ(r.xProyecto, 10.0);
    EXPECT_DOUBLE_EQ(r.yProyecto, 20.0);
    EXPECT_DOUBLE_EQ(r.zProyecto, 3.1);
    EXPECT_STREQ(r.descripcion, "-");
    EXPECT_STREQ(r.notas, "PUNTO 27") << "the results listing finds it referenced as point 27";
    EXPECT_STREQ(ResultadoReplanteo({}, {}, "BORDE", "Manual").descripcion, "BORDE");
}

// Design height A against the measured B, tolerance 0.05 m.
TEST_F(GuiaReplanteoTest, SlopeHeadAndFootTexts)
{
    CReplanteoComunEt comun;
    struct Caso {
        const char* porque;
        double a, b;
        int resultado;
        const char* texto1;
        const char* texto2;
    } casos[] = {
        {"B above A: cut", 10.0, 10.2, 0, "Zp 10.000 Zm 10.200 Desnivel 0.200", "Zp 10.000    Desmonte 0.200"},
        {"B below A: fill", 10.0, 9.9, 0, "Zp 10.000 Zm 9.900 Desnivel -0.100", "Zp 10.000    Terraplén 0.100"},
        {"within the tolerance", 10.0, 10.04, 1, "Zp 10.000 Zm 10.040 Desnivel 0.040", "Zp 10.000    Z Sit"},
        {"no design height", SIN_VALOR_REPLANTEO, 9.5, 0, "Zp * Zm 9.500 Desnivel *", "Zp * Zm 9.500 Desnivel *"},
        {"no measured height", 10.0, SIN_VALOR_REPLANTEO, 0, "Zp 10.000    Desnivel *",
         "Zp 10.000    Desnivel *"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        std::string t1, t2;
        int resultado = 0;
        comun.TextoCabezasPies(t1, t2, c.a, c.b, 0.05, &resultado);
        EXPECT_EQ(resultado, c.resultado);
        EXPECT_EQ(t1, c.texto1);
        EXPECT_EQ(t2, c.texto2);
    }
    Punto3D arriba, abajo;
    EsquinasEnvolventes({5.0, 1.0, 7.0}, {-2.0, 4.0, 1.0}, {3.0, -6.0, 2.0}, &arriba, &abajo);
    EXPECT_EQ(std::vector<double>({arriba.x, arriba.y, arriba.z}), std::vector<double>({-2.0, 4.0, 0.0}));
    EXPECT_EQ(std::vector<double>({abajo.x, abajo.y, abajo.z}), std::vector<double>({5.0, -6.0, 0.0}));
}

// ---- The bubble view: target T at (100, 200), radius 2.

const Punto3D T{100.0, 200.0, 50.0};

double Azimut(const Punto3D& a, const Punto3D& b)
{
    double g = std::atan2(b.x - a.x, b.y - a.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}

TEST(GuiaBurbuja, InsideTheCircleTheMarkerStandsAtTheRodsMirrorImage)
{
    struct Caso {
        const char* porque;
        Punto3D medido;
        double x, y;
    } casos[] = {
        {"rod 0.3 east, 0.4 south", {100.3, 199.6, 49.0}, 99.7, 200.4},
        {"rod on the target: the marker on it", {100.0, 200.0, 50.0}, 100.0, 200.0},
        {"just inside the radius", {101.999, 200.0, 50.0}, 98.001, 200.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        const FlechaGuia_t f = CalcularFlechaGuia(T, c.medido, 2.0);
        ASSERT_TRUE(f.dentro);
        EXPECT_NEAR(f.marcador.x, c.x, 1e-9);
        EXPECT_NEAR(f.marcador.y, c.y, 1e-9);
        EXPECT_EQ(f.marcador.z, 0.0);
    }
}

TEST(GuiaBurbuja, OutsideTheCircleAnArrowWithItsPointOnTheTarget)
{
    // Rod at exactly the radius: the arrow is drawn.
    EXPECT_FALSE(CalcularFlechaGuia(T, {102.0, 200.0, 0}, 2.0).dentro);
    // Rod 5 m due south: g = 200 + 200 = 400, pointing north like 0; the
    // shaft from r/3 to r north of the target, the head's sides 15 gon either side.
    const FlechaGuia_t f = CalcularFlechaGuia(T, {100.0, 195.0, 0}, 3.0);
    ASSERT_FALSE(f.dentro);
    EXPECT_NEAR(f.lineas[0][0].x, 100.0, 1e-9);
    EXPECT_NEAR(f.lineas[0][0].y, 201.0, 1e-9);
    EXPECT_NEAR(f.lineas[0][1].y, 203.0, 1e-9);
    EXPECT_EQ(f.lineas[1][0].x, T.x);
    EXPECT_EQ(f.lineas[1][0].z, T.z) << "the head starts on the target, with its height";
    EXPECT_NEAR(Azimut(T, f.lineas[1][1]), 385.0, 1e-9);
    EXPECT_NEAR(Azimut(T, f.lineas[2][1]), 15.0, 1e-9);
    EXPECT_NEAR(std::hypot(f.lineas[1][1].x - T.x, f.lineas[1][1].y - T.y), 1.0, 1e-9);
    EXPECT_EQ(f.lineas[3][0].x, f.lineas[1][1].x);
    EXPECT_EQ(f.lineas[3][1].x, f.lineas[2][1].x);
}

TEST(GuiaBurbuja, TicksPointInwardsAnEighthOfTheRadius)
{
    Punto3D m[4][2];
    CalcularMarcasBurbuja(T, 2.0, m);
    EXPECT_DOUBLE_EQ(m[0][0].y, 202.0);
    EXPECT_DOUBLE_EQ(m[0][1].y, 201.75);
    EXPECT_DOUBLE_EQ(m[1][1].y, 198.25);
    EXPECT_DOUBLE_EQ(m[2][1].x, 98.25);
    EXPECT_DOUBLE_EQ(m[3][1].x, 101.75);
    EXPECT_EQ(m[3][1].z, 0.0);
}

TEST(GuiaBurbuja, ZoomRadiusStaysBetweenDistMinimaAndASixteenthOfIt)
{
    double r = 2.0;
    std::string visto = "2";
    while (AmpliarRadioBurbuja(&r, 2.0))
        visto += " " + std::to_string(r).substr(0, 5);
    EXPECT_EQ(visto, "2 1.000 0.500 0.250 0.125");
    int pasos = 0;
    while (ReducirRadioBurbuja(&r, 2.0))
        ++pasos;
    EXPECT_EQ(pasos, 4);
    EXPECT_DOUBLE_EQ(r, 2.0) << "never above DistMinima";
}

// ---- Target steps over the points file.

PuntosCompactos Puntos(std::initializer_list<std::pair<const char*, const char*>> nombresCodigos)
{
    PuntosCompactos v;
    for (const auto& [nombre, codigo] : nombresCodigos) {
        Pun_t p{};
        std::snprintf(p.nombre, sizeof p.nombre, "%s", nombre);
        std::snprintf(p.codigo, sizeof p.codigo, "%s", codigo);
        v.Anadir(p);
    }
    return v;
}

TEST(ObjetivosReplanteo, IntervalModeVisitsEveryStepThenStops)
{
    const PuntosCompactos puntos;
    std::string visitados = "0";
    for (int i = 0; (i = IndiceObjetivoSiguiente(OBJETIVO_INTERVALO, i, 12, 5, "", puntos)) >= 0;)
        visitados += " " + std::to_string(i);
    EXPECT_EQ(visitados, "0 5 10");
    EXPECT_EQ(IndiceObjetivoAnterior(OBJETIVO_INTERVALO, 5, 0, 5, "", puntos), 0);
    EXPECT_EQ(IndiceObjetivoAnterior(OBJETIVO_INTERVALO, 4, 0, 5, "", puntos), -1);
    EXPECT_EQ(IndiceObjetivoSiguiente(OBJETIVO_INDIVIDUAL, 4, 12, 5, "", puntos), -1) << "a single point";
}

TEST(ObjetivosReplanteo, CodeModeMatchesTheWholeCodeListWithoutCase)
{
    const PuntosCompactos puntos =
        Puntos({{"1", "BORDE"}, {"2", "EJE"}, {"3", "borde"}, {"4", "BORDE,EJE"}, {"5", "BORDE"}, {"6", "EJE"}});
    EXPECT_EQ(IndiceObjetivoSiguiente(OBJETIVO_CODIGO, 0, 5, 0, "BORDE", puntos), 2);
    EXPECT_EQ(IndiceObjetivoSiguiente(OBJETIVO_CODIGO, 2, 5, 0, "BORDE", puntos), 4) << "BORDE,EJE is not BORDE";
    EXPECT_EQ(IndiceObjetivoSiguiente(OBJETIVO_CODIGO, 4, 5, 0, "BORDE", puntos), -1) << "none after: no message";
    EXPECT_EQ(IndiceObjetivoSiguiente(OBJETIVO_CODIGO, 4, 3, 0, "BORDE", puntos), -1) << "not past the last";
    EXPECT_EQ(IndiceObjetivoAnterior(OBJETIVO_CODIGO, 4, 0, 0, "BORDE", puntos), 2);
    EXPECT_EQ(IndiceObjetivoAnterior(OBJETIVO_CODIGO, 4, 3, 0, "BORDE", puntos), -1) << "not before the first";
    EXPECT_EQ(BuscarNombreObjetivo("a12", Puntos({{"17", ""}, {"A12", ""}, {"a12", ""}})), 1) << "the first match";
    EXPECT_EQ(BuscarNombreObjetivo("99", puntos), -1);
}

// The targets read for a stake-out: the lines passed over without a point
// are named in one warning, each of them when few, the count and the first
// ones when many; the points of the other lines are the targets.
TEST(ObjetivosReplanteo, EveryLinePassedOverIsNamedInOneWarning)
{
    CatalogosDelPrograma catalogos;
    const std::string ruta = std::string(PrivateFolder()) + "obra.pun";
    const std::string punto = "1 100.000 200.000 10.000 BORDE\n";
    std::string muchas = punto;
    for (int i = 0; i < 7; ++i)
        muchas += "sin cifras\n";
    muchas += punto;
    const struct {
        const char* caso;
        std::string fichero;
        std::vector<std::string> avisos;
    } casos[] = {
        {"every line read", punto + punto, {}},
        {"one line", punto + "esto no es un punto\n" + punto, {FormatearMensaje(2, 8, 270, 2, ruta.c_str())}},
        {"a few lines", "5 5.000 abc 5.000 E\n" + punto + "2 1 y 1 C\n" + "3 " + std::string(10000, '3') + "\n" + punto,
         {FormatearMensaje(2, 8, 302, "1, 3 y 4", ruta.c_str())}},
        {"more lines than are named", muchas, {FormatearMensaje(2, 8, 303, 7, ruta.c_str(), "2, 3, 4, 5 y 6")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(platform::ReplaceFileContents(ruta, c.fichero));
        MessageBoxRecorder cuadros;
        PuntosCompactos puntos;
        EXPECT_EQ(LeerObjetivosReplanteo(puntos, ruta.c_str()), 1);
        EXPECT_EQ(puntos.NumElementos(), 2);
        EXPECT_EQ(cuadros.Texts(), c.avisos);
    }
}

} // namespace
} // namespace ostrel::testing
