// Series of readings: averaged, on both faces, and both faces averaged.
#include <algorithm>
#include <string>
#include <vector>

#include "EntornoEquipo.h"
#include "app/Mensajes.h"
#include "instrument/LecturasEquipo.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the arithmetic and the dialogue around instrument readings in gon: plain averages, one
// reading on both faces, and averages of such pairs. The pure functions get lectura_t values
// directly, while the LeerEquipo functions run on the EntornoEquipo fixture, where guion supplies
// the driver's answers and cuadros supplies the message box answers and keeps the texts shown. A
// fixture test connects and queues its answers before the call, in the order they will be used up,
// then compares outputs, driver calls and texts. The calls return 1 for an accepted result and 0
// for a refusal or failure.
struct CasoCirculos {
    const char* caso;
    lectura_t circuloI;
    lectura_t circuloII;
    lectura_t media;
    lectura_t diferencias;
};

TEST(CombinarCirculos, FaceTwoIsReducedAndTheShorterArcIsAveraged)
{
    // In the second row 199.9990 reduces to 399.9990. Its mean with 0.0010 has to come out as 0: a
    // plain average would give 200, and 400 would fail too, because the comparison does not wrap.
    const CasoCirculos casos[] = {
        {"both faces west of north", {50.0, 399.9990, 95.0}, {50.002, 199.9970, 305.0}, {50.001, 399.9980, 95.0},
         {0.002, 0.0020, 0.0}},
        {"faces on either side of north", {50.0, 0.0010, 95.0}, {50.0, 199.9990, 305.002}, {50.0, 0.0, 94.999},
         {0.0, 0.0020, 0.002}},
        {"plain case", {12.0, 100.0, 100.0}, {12.0, 300.0010, 300.0}, {12.0, 100.0005, 100.0}, {0.0, 0.0010, 0.0}},
    };
    for (const auto& caso : casos) {
        const ParCirculos par = CombinarCirculos(caso.circuloI, caso.circuloII);
        EXPECT_NEAR(par.media.distancia, caso.media.distancia, 1e-9) << caso.caso;
        EXPECT_NEAR(par.media.horizontal, caso.media.horizontal, 1e-7) << caso.caso;
        EXPECT_NEAR(par.media.vertical, caso.media.vertical, 1e-7) << caso.caso;
        EXPECT_NEAR(par.diferencias.distancia, caso.diferencias.distancia, 1e-9) << caso.caso;
        EXPECT_NEAR(par.diferencias.horizontal, caso.diferencias.horizontal, 1e-7) << caso.caso;
        EXPECT_NEAR(par.diferencias.vertical, caso.diferencias.vertical, 1e-7) << caso.caso;
    }
}

TEST(PromediarLecturas, DirectionsOnEitherSideOfNorthAverageToNorth)
{
    // The 128 adds no readings: the series still counts as empty, so the average returns 0.
    Vector<lectura_t> lecturas(128);
    double d = -1.0, h = -1.0, v = -1.0;
    EXPECT_EQ(PromediarLecturas(lecturas, &d, &h, &v), 0);
    DesviacionMaximaLecturas(lecturas, 0.0, 0.0, 0.0, &d, &h, &v);
    EXPECT_EQ(d, -1.0) << "outputs untouched for an empty series";

    // The first direction has to count as -0.0020, so the three sum to 0.0030 and average 0.0010.
    // A plain mean would point to 133.3343.
    lecturas.Anadir({10.0, 399.9980, 100.0});
    lecturas.Anadir({10.2, 0.0020, 100.2});
    lecturas.Anadir({10.1, 0.0030, 100.1});
    ASSERT_EQ(PromediarLecturas(lecturas, &d, &h, &v), 1);
    EXPECT_NEAR(d, 10.1, 1e-9);
    EXPECT_NEAR(h, 0.0010, 1e-9);
    EXPECT_NEAR(v, 100.1, 1e-9);
    double dd = 0.0, dh = 0.0, dv = 0.0;
    // Deviations are absolute and follow the shorter arc: 399.9980 lies 0.0030 before the mean of
    // 0.0010, further than the other two.
    DesviacionMaximaLecturas(lecturas, d, h, v, &dd, &dh, &dv);
    EXPECT_NEAR(dd, 0.1, 1e-9);
    EXPECT_NEAR(dh, 0.0030, 1e-9);
    EXPECT_NEAR(dv, 0.1, 1e-9);
}

// Adds nothing to EntornoEquipo; it gives these tests their suite name.
class LecturasEquipoTest : public EntornoEquipo {};

TEST_F(LecturasEquipoTest, AveragedReadingRefusesMoreThanFiveAndNeedsOne)
{
    Conectar();
    double d = 0.0, h = 0.0, v = 0.0;
    EXPECT_EQ(LeerEquipoPromediado(&d, &h, &v, 6), 0);
    EXPECT_EQ(LeerEquipoPromediado(&d, &h, &v, 0), 0);
    // Conectar leaves no trace in this list, so empty means that neither refused call reached the
    // driver.
    EXPECT_THAT(guion.Entradas(), IsEmpty());
    EXPECT_THAT(cuadros.Texts(),
                ElementsAre("No se pueden promediar más de 5 lecturas", "Error al promediar el cálculo"));
}

TEST_F(LecturasEquipoTest, AveragedReadingSkipsAFailureAndAsksBeforeTakingTheMeans)
{
    Conectar();
    guion.ResponderSiempre("ObtenerError", Fallo());
    // Lectura takes horizontal, vertical, distance, whereas lectura_t starts with the distance.
    guion.Responder("LecturaCompleta", Lectura(100.0, 99.0, 20.0));
    guion.Responder("LecturaCompleta", Fallo());
    guion.Responder("LecturaCompleta", Lectura(100.004, 99.002, 20.004));
    // The OK closes the error box of the second reading, the Yes accepts the averages.
    cuadros.answers = {IDOK, IDYES};
    double d = 0.0, h = 0.0, v = 0.0;
    const DWORD inicio = GetTickCount();
    // The 3 counts attempts, not good readings: the failure is not made up for, and the sums are
    // divided by the two that succeeded.
    ASSERT_EQ(LeerEquipoPromediado(&d, &h, &v, 3), 1);
    EXPECT_NEAR(d, 20.002, 1e-9);
    EXPECT_NEAR(h, 100.002, 1e-9);
    EXPECT_NEAR(v, 99.001, 1e-9);
    EXPECT_EQ(GetTickCount() - inicio, 2000u) << "a pause after each good reading";
    ASSERT_EQ(cuadros.Texts().size(), 2u);
    EXPECT_EQ(cuadros.Texts()[0], "Error en la lectura del equipo");
    EXPECT_EQ(cuadros.Texts()[1], "Desviación máxima\nDistancia: 0.002\nHorizontal: 0.0020\nVertical: 0.0010\n"
                                  "¿Acepta el promedio?");

    // A series of one still asks for acceptance, and the outputs keep the values of the call
    // before.
    guion.Responder("LecturaCompleta", Lectura(150.0, 99.0, 20.0));
    cuadros.answers = {IDNO};
    EXPECT_EQ(LeerEquipoPromediado(&d, &h, &v, 1), 0);
    EXPECT_NEAR(h, 100.002, 1e-9) << "outputs untouched after No";
}

TEST_F(LecturasEquipoTest, BothFacesTurnTheMotorisedInstrumentAndBack)
{
    Conectar();
    // The motor is used here with all three settings on and a driver that reports a motorised
    // instrument.
    ConfiguracionActual.habRobotizada = 1;
    ConfiguracionActual.robMovHor = 1;
    ConfiguracionActual.robMovVer = 1;
    RespuestaDriver robotizada;
    robotizada.resultado = 1;
    guion.ResponderSiempre("EsRobotizada", robotizada);
    guion.Responder("LecturaCompleta", Lectura(0.0010, 95.0, 50.0));
    RespuestaDriver anguloI;
    anguloI.reales = {0.0010, 95.0};
    guion.Responder("LecturaAngular", anguloI);
    guion.Responder("LecturaCompleta", Lectura(199.9990, 305.002, 50.002));
    RespuestaDriver anguloII;
    anguloII.reales = {199.9990, 305.002};
    guion.Responder("LecturaAngular", anguloII);

    double d = 0.0, h = 0.0, v = 0.0;
    ASSERT_EQ(LeerEquipoDobleCirculo(&d, &h, &v, 0), 1);
    EXPECT_NEAR(d, 50.001, 1e-9);
    EXPECT_NEAR(h, 0.0, 1e-7);
    EXPECT_NEAR(v, 94.999, 1e-7);
    std::vector<std::string> giros;
    for (const auto& llamada : guion.Llamadas())
        if (llamada.entrada == "Posicionar")
            giros.push_back(llamada.argumentos[0] + " " + llamada.argumentos[1]);
    // Each turn adds 200 to the horizontal and takes the vertical from 400: 0.0010 and 95.0 give
    // the first target, 199.9990 and 305.002 the way back.
    EXPECT_THAT(giros, ElementsAre("200.0010 305.0000", "399.9990 94.9980"))
        << "horizontal + 200 is not brought back into 0..400";
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(LecturasEquipoTest, BothFacesByHandAskTheUserToTurn)
{
    Conectar();
    guion.ResponderSiempre("EsRobotizada", Fallo());
    guion.Responder("LecturaCompleta", Lectura(100.0, 100.0, 10.0));
    guion.Responder("LecturaCompleta", Lectura(300.0, 300.0, 10.0));
    // In order: turned to face II, differences accepted, turned back. The question appears because
    // the last argument is 1.
    cuadros.answers = {IDOK, IDYES, IDOK};
    double d = 0.0, h = 0.0, v = 0.0;
    ASSERT_EQ(LeerEquipoDobleCirculo(&d, &h, &v, 1), 1);
    EXPECT_THAT(cuadros.Texts(),
                ElementsAre("Gire el equipo a círculo inverso y pulse Aceptar",
                            "Diferencias entre círculos\nDistancia: 0.000\nHorizontal: 0.0000\nVertical: 0.0000\n"
                            "¿Acepta la lectura?",
                            "Vuelva el equipo a círculo directo"));
}

TEST_F(LecturasEquipoTest, FailedSecondFaceAsksToTurnBack)
{
    Conectar();
    guion.ResponderSiempre("EsRobotizada", Fallo());
    guion.ResponderSiempre("ObtenerError", Fallo());
    guion.Responder("LecturaCompleta", Lectura(100.0, 100.0, 10.0));
    guion.Responder("LecturaCompleta", Fallo());
    double d = 0.0, h = 0.0, v = 0.0;
    EXPECT_EQ(LeerEquipoDobleCirculo(&d, &h, &v, 0), 0);
    // One failed reading shows its error twice, and the request to turn back still follows, since
    // the user has already turned the instrument.
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Gire el equipo a círculo inverso y pulse Aceptar",
                                             "Error en la lectura del equipo", "Error en la lectura del equipo",
                                             "Vuelva el equipo a círculo directo"));
}

TEST(EsCirculoInversoDe, TheSecondReadingIsFaceTwoOfTheFirst)
{
    const struct {
        const char* caso;
        lectura_t circuloII;
        int par;
    } casos[] = {
        {"a good pair", {50.0, 293.6553, 306.3449}, 1},
        {"did not transit: face I twice", {50.0, 93.6553, 93.6551}, 0},
        {"turned but not in height: zenith between the faces", {50.0, 293.6553, 203.0}, 0},
        {"face II, but 6 gon off the other side", {50.0, 299.6553, 306.3449}, 0},
        {"face II, 4.9 gon off: within the field book's tolerance", {50.0, 298.5551, 306.3449}, 1},
        {"face II at the top of its range", {50.0, 293.6553, 395.0}, 1},
        {"past face II", {50.0, 293.6553, 395.0001}, 0},
    };
    const lectura_t circuloI{50.0, 93.6551, 93.6551};
    for (const auto& c : casos)
        EXPECT_EQ(EsCirculoInversoDe(circuloI, c.circuloII), c.par) << c.caso;
    EXPECT_EQ(EsCirculoInversoDe({50.0, 399.9990, 95.0}, {50.0, 199.9970, 305.0}), 1) << "either side of north";
    EXPECT_EQ(EsCirculoInversoDe({50.0, 0.0010, 95.0}, {50.0, 199.9990, 305.0}), 1) << "either side of north";
    // The horizontals are 200 apart to within 0.0002, so it is the vertical of 93.6551 that
    // refuses this pair. The order of the arguments matters.
    EXPECT_EQ(EsCirculoInversoDe({50.0, 293.6553, 306.3449}, {50.0, 93.6551, 93.6551}), 0)
        << "started on face II and turned to face I";
}

// An instrument that did not transit, by hand or by motor: nothing is
// averaged, the outputs stay, and the user is told.
TEST_F(LecturasEquipoTest, ASecondReadingThatIsNotFaceTwoIsRefused)
{
    const std::string noGiro = LeeMensaje(2, 10, 56);
    const std::string gire = LeeMensaje(2, 10, 57);
    const std::string vuelva = LeeMensaje(2, 10, 58);
    Conectar();
    guion.ResponderSiempre("EsRobotizada", Fallo());
    const struct {
        const char* caso;
        int confirmar;
        double horizontalII, verticalII;
        std::vector<std::string> textos;
    } casos[] = {
        {"face I twice", 0, 93.6553, 100.0002, {gire, noGiro}},
        {"face I twice, asked to confirm", 1, 93.6553, 100.0002, {gire, noGiro}},
        {"face II aimed elsewhere: the crew turns back", 0, 250.0, 300.0, {gire, noGiro, vuelva}},
    };
    for (const auto& c : casos) {
        // The texts pile up within a test, so without this each case would also see those of the
        // case before.
        cuadros.shown.clear();
        guion.Responder("LecturaCompleta", Lectura(93.6551, 100.0, 50.0));
        guion.Responder("LecturaCompleta", Lectura(c.horizontalII, c.verticalII, 50.001));
        double d = -1.0, h = -1.0, v = -1.0;
        EXPECT_EQ(LeerEquipoDobleCirculo(&d, &h, &v, c.confirmar), 0) << c.caso;
        EXPECT_EQ(d, -1.0) << c.caso;
        EXPECT_EQ(v, -1.0) << c.caso;
        EXPECT_EQ(cuadros.Texts(), c.textos) << c.caso;
    }
}

TEST_F(LecturasEquipoTest, AveragedFacePairsStopAtTheFirstFailedPair)
{
    Conectar();
    guion.ResponderSiempre("EsRobotizada", Fallo());
    guion.ResponderSiempre("ObtenerError", Fallo());
    guion.Responder("LecturaCompleta", Lectura(100.0, 100.0, 10.0));
    guion.Responder("LecturaCompleta", Lectura(300.002, 300.0, 10.0));
    guion.Responder("LecturaCompleta", Fallo());
    // Turn, turn back, the failed face I reported twice, then the question.
    cuadros.answers = {IDOK, IDOK, IDOK, IDOK, IDYES};
    double d = 0.0, h = 0.0, v = 0.0;
    // The one complete pair is enough for a result: 300.002 reduces to 100.002, and its mean with
    // 100.0 is 100.001.
    ASSERT_EQ(LeerEquipoDobleCirculoPromediado(&d, &h, &v, 7), 1) << "no limit of five here";
    EXPECT_NEAR(h, 100.001, 1e-9);
    const auto entradas = guion.Entradas();
    // Two readings for the good pair and one that failed. Unlike LeerEquipoPromediado, which goes
    // on after a failure, the remaining pairs of the seven are not tried.
    EXPECT_EQ(std::count(entradas.begin(), entradas.end(), "LecturaCompleta"), 3);
}

} // namespace
} // namespace ostrel::testing
