// End to end with the Topcon GTS driver library ET_Pelmar against the
// instrument simulator: every point and reading goes to the field book under
// a station line of the set-up it was measured from. The project's field
// book last holds "S E1 1.550 0.0000"; the crew sets the instrument up on E1
// at 1.600 m and orients it from the remote-height screen, which writes no
// station line. The next recording, whichever feature makes it, first
// writes "S E1 1.600 0.0000"; when the field book cannot take that line,
// nothing is recorded anywhere. A correction the station readings' own
// orientation keeps gets its station line before the next reading too, and
// it stays in the book when the screen closes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "MedirTrasOrientacion.h"
#include "app/dialogs/CDatoDlg.h"
#include "calc/dialogs/CAlturaRemotaDlg.h"
#include "data/FicheroLevantamiento.h"
#include "platform/UiThread.h"
#include "stakeout/CRepPuntosEntDtDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "tests/FalloLectura.h"
#include "tests/TextoUtf8.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string ESTACION_NUEVA = "\nS E1 1.600 0.0000\n";

class EstacionLibretaSimulada : public MedirTrasOrientacion {
protected:
    // No station yet: Calculations > Remote height opens the orientation, E1
    // towards R1 at 1.600 m, which the instrument takes; the screen is then
    // left.
    void OrientarDesdeAlturaRemota()
    {
        AlturaInstrumento(1.600);
        dialogos.Expect(IDD_ORIENTA_INFORME, [](DialogDriver& d) { d.Click(IDC_OI_SI); });
        dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
            d.Select(IDC_OA_ESTACION, "E1");
            d.Select(IDC_OA_REFERENCIA, "R1");
            d.SetText(IDC_OA_ALTURA_APARATO, "1.600");
            d.SetText(IDC_OA_ALTURA_PRISMA, "1.800");
            AceptarTitulo(d);
        });
        dialogos.Expect(IDD_ALTURA_REMOTA, [](DialogDriver& d) { CancelarTitulo(d); });
        EnMenuPrincipal([this](CMenuInicioDlg& menu) {
            dialogos.ChooseMenu("Altura remota");
            MenuCalculos(static_cast<CDialogoBRENZO*>(&menu), 0);
            platform::ProcessEventsUntil(nullptr, 50);
        });
        ASSERT_EQ(EstacionOrientada, 1);
        ASSERT_EQ(AlturaAparato, 1.6);
        ASSERT_EQ(CorreccionOrientacion, 0.0);
        ASSERT_EQ(proyecto->LineasNuevasLibreta(), "") << "the remote height writes no station line";
        cuadros.shown.clear();
    }

    // Chooses `entrada` of the pop-up `menu` from the main window.
    void Elegir(FuncionBoton menu, const std::string& entrada)
    {
        EnMenuPrincipal([&](CMenuInicioDlg& m) {
            dialogos.ChooseMenu(entrada);
            menu(static_cast<CDialogoBRENZO*>(&m), 0);
            platform::ProcessEventsUntil(nullptr, 50);
        });
    }

public:
    // Point 1 of the points file staked out from the stake-out's entry, the
    // rod on it, and recorded in the field book as REP7.
    void ReplantearYGrabar()
    {
        dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
            d.ClickCaptionButton(0);
            d.End(IDCANCEL);
        });
        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [this](DialogDriver& d) {
            MedirEnPunto1(d);
            EXPECT_EQ(d.Text(IDC_RP_GUIA), "Distancia bien 0.000");
            GrabarComoRep7(d);
            AceptarTitulo(d);
        });
        Elegir(MenuReplanteo, "Replanteo de puntos");
    }

    // Survey > Point readings: the rod on the design point 1, read as point 31.
    void Puntos()
    {
        dialogos.Expect(IDD_LEER_PUNTOS, [this](DialogDriver& d) {
            d.SetText(IDC_LP_NUMERO, "31");
            d.SetText(IDC_CSC_CODIGOS, "");
            PonerJalon(PUNTO_1);
            d.Click(IDC_LP_MEDIR);
            AceptarTitulo(d);
        });
        Elegir(MenuLevantamiento, "Lectura de puntos");
    }

    // Survey > Station readings: R1 read.
    void Estaciones()
    {
        DireccionOrientacionAuto = -1.0;
        OrientacionAutoConCorreccion = 0;
        dialogos.Expect(IDD_LEER_ESTACIONES, [this](DialogDriver& d) {
            d.SetText(IDC_CSC_CODIGOS, "");
            d.SetText(IDC_LE_OBJETIVO, "R1");
            d.SetText(IDC_LE_JALON, "1.800");
            ApuntarAR1();
            // R1 was read from E1 before: go on, keep its name.
            cuadros.answers = {IDYES, IDNO};
            d.Click(IDC_LE_MEDIR);
            AceptarTitulo(d);
        });
        Elegir(MenuLevantamiento, "Lectura de estaciones");
    }
};

// The field book's lines after the fixture's own, one a line.
std::vector<std::string> Lineas(const std::string& texto)
{
    std::vector<std::string> lineas;
    std::size_t desde = 0;
    for (std::size_t fin; (fin = texto.find('\n', desde)) != std::string::npos; desde = fin + 1)
        lineas.push_back(texto.substr(desde, fin - desde));
    return lineas;
}

struct Registro {
    const char* nombre;
    std::function<void(EstacionLibretaSimulada&)> registrar;
    const char* linea;  // how the recorded line begins
    double azimut;      // gon: the circle reads azimuths
};

class RegistroTrasOrientacion : public EstacionLibretaSimulada, public ::testing::WithParamInterface<Registro> {};

TEST_P(RegistroTrasOrientacion, GoesUnderTheStationLineOfTheSetUpItWasMeasuredFrom)
{
    ASSERT_NO_FATAL_FAILURE(OrientarDesdeAlturaRemota());
    const std::string antes = proyecto->Libreta();
    GetParam().registrar(*this);
    const std::string ahora = proyecto->Libreta();
    ASSERT_EQ(ahora.substr(0, antes.size() + ESTACION_NUEVA.size()), antes + ESTACION_NUEVA) << ahora;
    const std::vector<std::string> nuevas = Lineas(ahora.substr(antes.size() + ESTACION_NUEVA.size()));
    ASSERT_EQ(nuevas.size(), 1u) << ahora;
    const std::string linea = GetParam().linea;
    ASSERT_EQ(nuevas[0].rfind(linea, 0), 0u) << nuevas[0];
    EXPECT_NEAR(std::stod(nuevas[0].substr(linea.size())), GetParam().azimut, 0.0002) << nuevas[0];
    EXPECT_STREQ(BaseUltimaOrientacion, "E1");
    EXPECT_EQ(AlturaAparatoUltimaOrientacion, 1.6) << "the set-up recorded is the last orientation";
}

INSTANTIATE_TEST_SUITE_P(
    Registros, RegistroTrasOrientacion,
    ::testing::Values(Registro{"point_readings", [](EstacionLibretaSimulada& t) { t.Puntos(); },
                               "P 31 ", 40.966553},
                      Registro{"station_readings", [](EstacionLibretaSimulada& t) { t.Estaciones(); },
                               "E R1 ", 36.387462},
                      Registro{"point_stake_out", [](EstacionLibretaSimulada& t) { t.ReplantearYGrabar(); },
                               "P REP7 ", 40.966553}),
    [](const ::testing::TestParamInfo<Registro>& i) { return std::string(i.param.nombre); });

// The station line cannot be written: the check says so, and nothing is
// recorded in any of the project's files.
TEST_F(EstacionLibretaSimulada, AStationLineTheFieldBookCannotTakeStopsTheRecording)
{
    ASSERT_NO_FATAL_FAILURE(OrientarDesdeAlturaRemota());
    const Ficheros antes = Leer();
    {
        FalloAnadido rehusado(proyecto->libreta);
        Elegir(MenuReplanteo, "Replanteo de puntos");
    }
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 5)));
    EXPECT_EQ(std::count(dialogos.Opened().begin(), dialogos.Opened().end(), IDD_REP_PUNTOS_ENTRADA), 0);
    ComoEstaban(antes);
    // Once the book takes it again, the line goes first and the point under it.
    cuadros.shown.clear();
    ReplantearYGrabar();
    EXPECT_THAT(proyecto->Libreta().substr(antes[0].second.size()), HasSubstr(ESTACION_NUEVA + "P REP7 "));
}

// The station readings' automatic orientation finds the instrument's circle
// moved (set up again and not oriented since); the instrument does not take
// the circle it is sent, and the difference read back becomes the
// correction. The reading goes under a station line with it, and closing
// the screen, which writes its book back, keeps that line.
TEST_F(EstacionLibretaSimulada, ACorrectionKeptWhileReadingStationsGetsItsStationLine)
{
    Orientar("1.552", [this] { simulador.Inyectar(sim::Fallo::CirculoRechazado); });
    ASSERT_EQ(EstacionOrientada, 1);
    const std::string antes = proyecto->Libreta();
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().desfaseCirculo = DESFASE_MEDIR + 10.0;
    }
    DireccionOrientacionAuto = -1.0;
    OrientacionAutoConCorreccion = 0;
    cuadros.shown.clear();
    dialogos.Expect(IDD_LEER_ESTACIONES, [this](DialogDriver& d) {
        d.SetText(IDC_CSC_CODIGOS, "");
        d.SetText(IDC_LE_OBJETIVO, "R1");
        d.SetText(IDC_LE_JALON, "1.800");
        ApuntarAR1();
        // Go on with R1, keep its name, set the circle on it.
        cuadros.answers = {IDYES, IDNO, IDYES};
        simulador.Inyectar(sim::Fallo::CirculoRechazado);
        d.Click(IDC_LE_MEDIR);
        AceptarTitulo(d);
    });
    LeerEstaciones();
    EXPECT_GT(std::fabs(CorreccionOrientacion - CORRECCION_MEDIR), 0.001) << "a correction of its own";
    const std::vector<std::string> nuevas = Lineas(proyecto->Libreta().substr(antes.size()));
    ASSERT_EQ(nuevas.size(), 3u) << proyecto->Libreta();
    EXPECT_EQ(nuevas[0], "");
    EXPECT_EQ(nuevas[1], FormatearTexto("S E1 1.552 %0.4lf", CorreccionOrientacion));
    EXPECT_EQ(nuevas[2].rfind("E R1 ", 0), 0u) << nuevas[2];
}

} // namespace
} // namespace ostrel::testing
