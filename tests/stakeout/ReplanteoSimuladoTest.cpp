// End to end: a point is staked out from the main window's stake-out pop-up
// with the Topcon GTS driver library ET_Pelmar on "COM5:", mapped to the
// instrument simulator's pseudo-terminal. The simulated instrument stands on
// E1 of tests/fixtures/estacion/ with its circle on the azimuths; the design
// point P2 lies 24 m east and 32 m north of E1 (40.000 m at 40.966553 gon).
// A prism on a 1.800 m pole is held at known offsets from P2, along the line
// of sight, across it and in height; each reading's guidance, the tolerance
// decision, the results line and the field-book lines are checked against
// values worked out by hand from those offsets.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "data/FicheroResultados.h"
#include "platform/Encoding.h"
#include "platform/Sound.h"
#include "platform/UiThread.h"
#include "stakeout/CRepPuntosEntDtDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/ReplanteoSimulado.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The design point and the line of sight E1 -> P2 (unit vector along it and
// the one to its right, seen from the instrument).
const Punto3D P2{445144.350, 4480242.720, 653.500};
constexpr double A_LO_LARGO[2] = {0.6, 0.8};
constexpr double A_LA_DERECHA[2] = {0.8, -0.6};

const char* const PUNTOS_REPLANTEO_SIMULADO = "P1 445130.350 4480200.720 650.000 ESTACA\n"
                           "P2 445144.350 4480242.720 653.500 ESTACA\n";

// The rod held `lejos` metres beyond P2 along the line of sight, `derecha`
// metres to its right and `arriba` metres above it.
Punto3D Jalon(double lejos, double derecha, double arriba)
{
    return {P2.x + lejos * A_LO_LARGO[0] + derecha * A_LA_DERECHA[0],
            P2.y + lejos * A_LO_LARGO[1] + derecha * A_LA_DERECHA[1], P2.z + arriba};
}

std::vector<std::string> Campos(const std::string& linea, char separador)
{
    std::vector<std::string> campos;
    std::string campo;
    std::istringstream s(linea);
    while (std::getline(s, campo, separador))
        campos.push_back(campo);
    return campos;
}

// Azimuth from E1 in gon, worked out independently of the program.
double AzimutDesdeE1(const Punto3D& p)
{
    const double g = std::atan2(p.x - E1.x, p.y - E1.y) * 200.0 / M_PI;
    return g < 0 ? g + 400.0 : g;
}

TEST_F(ReplanteoSimulado, FromTheMenuAPointIsAimedAtGuidedAcceptedAndRecorded)
{
    Proyecto proyecto(PUNTOS_REPLANTEO_SIMULADO);
    const std::string libretaAntes = proyecto.Libreta();
    dialogos.SetTimeout(60000);

    // The design point is given by name in the target entry, which offers
    // the file's first point.
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RE_NOMBRE), "P1");
        EXPECT_TRUE(d.Checked(IDC_RE_INDIVIDUAL));
        d.SetText(IDC_RE_NOMBRE, "P2");
        d.ClickCaptionButton(0);
        // Back here after the stake-out, for the next point: the user has done.
        d.End(IDCANCEL);
    });
    // The stake-out itself.
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [this](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(ControlesSobreTitulo(d), std::vector<int>{}) << "nothing covers the title bar";
        auto& dlg = dynamic_cast<CReplanteoPuntosEtDlg&>(d.Dialog());
        EXPECT_EQ(d.Caption(), "Replanteo de Puntos");
        EXPECT_EQ(d.Text(IDC_RP_NOMBRE), "P2");
        EXPECT_TRUE(d.Enabled(IDC_RP_MEDIR));
        EXPECT_FALSE(d.Enabled(IDC_RP_GRABAR)) << "nothing measured yet";
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "Dist. 40.000\nHz 40.9666\nZ 653.500") << "the aiming data";
        EXPECT_TRUE(d.WaitUntil([&] { return !d.Text(IDC_RP_LINEA).empty(); }, 10000))
            << "the status line shows the instrument";
        // The motorised instrument turned to the design point.
        simulador.EsperarReposo();
        {
            auto bloqueo = simulador.Bloquear();
            EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), 40.966553, 0.0001);
        }

        struct Posicion {
            const char* porque;
            Punto3D jalon;
            std::vector<int> respuestas;          // to the boxes the reading brings
            std::vector<std::string> cuadros;     // the boxes shown
            const char* guia;                     // line 1807
            const char* cota;                     // line 1808
            bool aceptado;                        // the sound, Grabar enabled by it
        } posiciones[] = {
            {"0.250 m short and 0.120 m low: move away, fill", Jalon(-0.25, 0.0, -0.12), {}, {},
             "Alejar 0.250", "Zp 653.500  Zm 653.380\nRellenar 0.120", false},
            {"0.050 m right of the line of sight: the turn warning, the instrument not turned",
             Jalon(0.0, 0.05, -0.003), {IDOK, IDNO},
             {"Gire el aparato 0.0795 a la izquierda", LeeMensaje(2, 9, 180)},
             "Acercar 0.000\nIzquierda 0.050", "Zp 653.500  Zm 653.497\nCota bien 0.003", false},
            {"0.011 m beyond: just outside the distance tolerance", Jalon(0.011, 0.0, 0.004), {}, {},
             "Acercar 0.011", "Zp 653.500  Zm 653.504\nCota bien -0.004", false},
            {"4 mm beyond, 2 mm right, 5 mm high: within both tolerances", Jalon(0.004, 0.002, 0.005), {}, {},
             "Distancia bien 0.004", "Zp 653.500  Zm 653.505\nCota bien -0.005", true},
        };
        for (const Posicion& p : posiciones) {
            SCOPED_TRACE(p.porque);
            PonerJalon(p.jalon);
            OlvidarSonidos();
            cuadros.answers.assign(p.respuestas.begin(), p.respuestas.end());
            d.Click(IDC_RP_MEDIR);
            EXPECT_EQ(TextosCuadros(), p.cuadros);
            EXPECT_EQ(d.Text(IDC_RP_GUIA), U(p.guia));
            EXPECT_EQ(d.Text(IDC_RP_COTA), U(p.cota));
            EXPECT_EQ(Sonidos(), p.aceptado ? std::vector<std::string>{"aviso.wav"} : std::vector<std::string>{});
            EXPECT_TRUE(d.Enabled(IDC_RP_GRABAR)) << "every measurement can be recorded";
            EXPECT_TRUE(d.Enabled(IDC_RP_MEDIR));
            if (&p == &posiciones[0])
                d.SaveScreen("replanteo_puntos_mapa_lejos");
        }
        d.SaveScreen("replanteo_puntos_mapa");

        // The same reading in the bubble view: the rod inside the circle.
        CReplanteoPuntosEtDlg::OpcionModoVista(&dlg.Ventana(), reinterpret_cast<std::intptr_t>(&dlg));
        EXPECT_EQ(ConfiguracionGuardada().ModoReplanteo, MODO_VISTA_BURBUJA) << "the view is kept";
        dlg.DibujarMedido(&dlg.Ventana(), MODO_VISTA_BURBUJA, 1, 1);
        d.SaveScreen("replanteo_puntos_burbuja");

        // From the reading's arrival to the guidance drawn, in both views.
        const auto guia = [&] {
            dlg.CompararConObjetivo();
            dlg.DibujarMedido(&dlg.Ventana(), ConfiguracionActual.ModoReplanteo, 1, 1);
        };
        double peor = 0.0;
        for (int i = 0; i < 5; ++i)
            peor = std::max(peor, MsHastaGuia(dlg.Ventana(), guia));
        CReplanteoPuntosEtDlg::OpcionModoVista(&dlg.Ventana(), reinterpret_cast<std::intptr_t>(&dlg));
        for (int i = 0; i < 5; ++i)
            peor = std::max(peor, MsHastaGuia(dlg.Ventana(), guia));
        RecordProperty("ms_lectura_a_guia", std::to_string(peor));
        std::printf("reading to guidance drawn: at most %.2f ms\n", peor);
        OlvidarSonidos();

        // Recorded in the results file, then in the field book as point 7.
        dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
            EXPECT_EQ(dato.Text(IDC_DATO_ETIQUETA), U(LeeMensaje(2, 9, 110)));
            dato.SetText(IDC_DATO_VALOR, "7");
            AceptarTitulo(dato);
        });
        cuadros.answers = {IDYES};
        d.Click(IDC_RP_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 9, 138)});
        EXPECT_FALSE(d.Enabled(IDC_RP_GRABAR)) << "recorded: Grabar waits for the next measurement";
        EXPECT_EQ(d.Text(IDC_RP_NOMBRE), "P2") << "the target stays";
        AceptarTitulo(d);
    });

    CMenuInicioDlg menu;
    menu.FijarTitulo("Ostrel");
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        dialogos.ChooseMenu("Replanteo de puntos");
        MenuReplanteo(&menu, 0);
        platform::ProcessEventsUntil(nullptr, 50);
        d.End(IDOK);
    });
    menu.DoModal();
    EXPECT_THAT(cuadros.Texts(), IsEmpty());

    // The results line: universal time and date, measured X Y Z, the
    // description "-", the target text, design X Y Z and design - measured.
    const std::string resultados = proyecto.Resultados();
    const std::regex linea("[0-2][0-9]:[0-5][0-9]:[0-5][0-9] [ 1-3][0-9]/[ 1][0-9]/20[0-9][0-9]\t"
                           "445144\\.354\t4480242\\.722\t653\\.505\t-\tPUNTO P2\t"
                           "445144\\.350\t4480242\\.720\t653\\.500\t-0\\.004\t-0\\.002\t-0\\.005\t\n");
    EXPECT_TRUE(std::regex_match(resultados, linea)) << resultados;
    // The date is today's in universal time.
    const std::time_t ahora = std::time(nullptr);
    const std::tm utc = *std::gmtime(&ahora);
    char fecha[32];
    std::snprintf(fecha, sizeof fecha, " %2d/%2d/%d\t", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900);
    EXPECT_NE(resultados.find(fecha), std::string::npos) << resultados;

    // The field book's last station is E1 at 1.550 m, the set-up's height
    // 1.620 m: the check before the stake-out wrote its station line, and the
    // point line, with the reading behind the measured point, went under it.
    const std::string todas = proyecto.Libreta().substr(libretaAntes.size());
    const std::string estacion = "\nS E1 1.620 0.0000\n";
    ASSERT_EQ(todas.substr(0, estacion.size()), estacion) << todas;
    const std::string nuevas = todas.substr(estacion.size());
    const std::vector<std::string> p = Campos(nuevas.substr(0, nuevas.find('\n')), ' ');
    ASSERT_EQ(p.size(), 7u) << nuevas;
    EXPECT_EQ(p[0], "P");
    EXPECT_EQ(p[1], "REP7");
    const Punto3D jalon = Jalon(0.004, 0.002, 0.005);
    EXPECT_NEAR(std::stod(p[2]), AzimutDesdeE1(jalon), 0.0001);
    // Zenith angle: 100 - atan((655.305 - 653.938) / 40.004) in gon.
    EXPECT_NEAR(std::stod(p[3]), 100.0 - std::atan(1.367 / 40.004) * 200.0 / M_PI, 0.0001);
    EXPECT_EQ(p[4], "40.004");
    EXPECT_EQ(p[5], "1.800");
    EXPECT_EQ(p[6], "REP");
    EXPECT_EQ(nuevas.find('\n'), nuevas.size() - 1) << nuevas;
}

// Opened with a typed design point after the field book moved on to another
// station, with the circle 123.4567 gon off the azimuths (the orientation
// correction 276.5433): recording writes the set-up's station line, with its
// correction, before the point line, once; answering Yes to the turn question turns the instrument back
// to the design point and leaves the guidance as it was.
TEST_F(ReplanteoSimulado, TypedPointRecordedTwiceAfterAnotherStationAndTheTurnBack)
{
    static constexpr double DESFASE = 123.4567;
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().desfaseCirculo = DESFASE;
    }
    CorreccionOrientacion = 400.0 - DESFASE;
    Proyecto proyecto(PUNTOS_REPLANTEO_SIMULADO);
    platform::ReplaceFileContents(proyecto.libreta, proyecto.Libreta() + "S R2 1.480 0.0000\n");
    const std::string libretaAntes = proyecto.Libreta();
    ConfiguracionActual.RepAvisoOrientacion = 0;
    GuardarConfiguracion(ConfiguracionActual);
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [this](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(d.Text(IDC_RP_NOMBRE), "Manual");
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "Dist. 40.000\nHz 164.4233\nZ 653.500") << "the reading towards P2";
        simulador.EsperarReposo();
        {
            auto bloqueo = simulador.Bloquear();
            EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), 40.966553 + DESFASE, 0.0001) << "turned to P2";
        }
        PonerJalon(Jalon(0.0, 0.0, 0.0));
        d.Click(IDC_RP_MEDIR);
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "Distancia bien 0.000");
        const std::string cota = d.Text(IDC_RP_COTA);

        EXPECT_NE(cota, "");

        // Moved 0.3 m to the left: asked whether to turn; Yes turns the
        // instrument to the design point. The guidance of the reading before
        // went as this one started: the aim is shown again.
        PonerJalon(Jalon(0.0, -0.3, 0.0));
        cuadros.answers = {IDYES};
        d.Click(IDC_RP_MEDIR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 9, 180)}) << "no warning: switched off";
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "Dist. 40.000\nHz 164.4233\nZ 653.500");
        EXPECT_EQ(d.Text(IDC_RP_COTA), "");
        simulador.EsperarReposo();
        {
            auto bloqueo = simulador.Bloquear();
            EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), 40.966553 + DESFASE, 0.0001);
        }

        // Back on the point, measured and recorded three times; the station
        // line goes into the field book only the first time.
        PonerJalon(Jalon(0.0, 0.0, 0.0));
        for (const char* nombre : {"8", "9"}) {
            d.Click(IDC_RP_MEDIR);
            cuadros.answers = {IDYES};
            dialogos.Expect(IDD_DATO, [nombre](DialogDriver& dato) {
                dato.SetText(IDC_DATO_VALOR, nombre);
                AceptarTitulo(dato);
            });
            d.Click(IDC_RP_GRABAR);
        }
        TextosCuadros();
        d.Click(IDC_RP_MEDIR);
        cuadros.answers = {IDNO};
        d.Click(IDC_RP_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 9, 138)}) << "No: the results line only";
        AceptarTitulo(d);
    });
    CReplanteoPuntosEtDlg dlg;
    dlg.FijarObjetivoCoordenadas(OBJETIVO_COORDENADAS, P2.x, P2.y, P2.z, 0);
    dlg.DoModal();

    const std::vector<std::string> lineas = Campos(proyecto.Resultados(), '\n');
    ASSERT_EQ(lineas.size(), 3u) << proyecto.Resultados();
    for (const std::string& l : lineas) {
        const std::vector<std::string> c = Campos(l, '\t');
        ASSERT_EQ(c.size(), 12u) << l;
        EXPECT_EQ(c[4], "-");
        EXPECT_EQ(c[5], "PUNTO Manual");
        EXPECT_EQ(c[6] + " " + c[7] + " " + c[8], "445144.350 4480242.720 653.500") << "the real design point";
    }
    const std::vector<std::string> nuevas = Campos(proyecto.Libreta().substr(libretaAntes.size()), '\n');
    ASSERT_EQ(nuevas.size(), 4u);
    EXPECT_EQ(nuevas[0], "");
    EXPECT_EQ(nuevas[1], "S E1 1.620 276.5433") << "the reading plus this gives the azimuth";
    EXPECT_EQ(nuevas[2].substr(0, 11), "P REP8 164.") << "the horizontal reading as read";
    EXPECT_EQ(nuevas[3].substr(0, 11), "P REP9 164.");
}

} // namespace
} // namespace ostrel::testing
