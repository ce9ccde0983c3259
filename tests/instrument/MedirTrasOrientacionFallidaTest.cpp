// End to end with the Topcon GTS driver library ET_Pelmar against the
// instrument simulator: station E1 of tests/fixtures/estacion/ was oriented
// towards R1 at an instrument height of 1.552 m, the instrument refusing to
// set its circle but reading it back (the correction 55.0869, the circle
// 344.9131 gon off the azimuths). The crew then sets the instrument up at
// 1.600 m and orients again; this time the instrument neither sets the
// circle nor answers the read-back, and the station is left not oriented.
// From then on no measuring entry of the main menu or of the older menus
// guides or records from that station: each says so and offers the
// orientation, and the project's files stay byte for byte as they were; the
// resection, which orients the station itself, opens as the way back. A
// screen already open when the orientation stops standing says so at its
// next reading and records nothing. Orienting again lets the features
// measure as before.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "MedirTrasOrientacion.h"
#include "ProyectoOrientacion.h"
#include "app/CarpetasPrograma.h"
#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusAnteriores.h"
#include "app/menus/MenusPrincipales.h"
#include "calc/dialogs/CAlturaRemotaDlg.h"
#include "common/CTomarBaseDLG.h"
#include "data/FicheroResultados.h"
#include "data/UltimaOrientacion.h"
#include "instrument/CInterInvProyeccDlg.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/COrientaInformeDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/EstacionLibreta.h"
#include "platform/UiThread.h"
#include "road/dialogs/CCalculoAnaPuntoDlg.h"
#include "roadwork/CRepLibreETDlg.h"
#include "roadwork/CReplateoPkDespEntDatosDlg.h"
#include "stakeout/CRepPuntosEntDtDlg.h"
#include "stakeout/CReplanteoInterEntDatos.h"
#include "stakeout/CReplanteoPNormalesDLG.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/stakeout/CargaMapas.h"
#include "tests/stakeout/MapaEnDialogo.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// ---- Every measuring entry.

struct Entrada {
    const char* nombre;
    FuncionBoton menu;            // the pop-up
    std::vector<std::string> caminos;  // the entries chosen, one a pop-up (UTF-8)
    bool guarda;                  // runs the check that offers the orientation
    int abre;                     // the dialog it opens from a good orientation; 0: none (a notice
                                  // about the project's data, which has no cross sections)
    bool estaciona = false;       // sets up and orients the station itself: the way back, open
};

std::string Anterior(const char* menu) { return U("Menús anteriores > ") + " " + U(menu); }

const std::vector<Entrada>& Entradas()
{
    static const std::vector<Entrada> entradas = {
        {"survey_point_readings", MenuLevantamiento, {"Lectura de puntos"}, true, IDD_LEER_PUNTOS},
        {"survey_station_readings", MenuLevantamiento, {"Lectura de estaciones"}, true, IDD_LEER_ESTACIONES},
        {"survey_graphic_profiles", MenuLevantamiento, {U(" Toma gráfica de perfiles")}, false, 0},
        {"survey_resection", MenuLevantamiento, {U("Intersección inversa")}, true, IDD_INTER_INV_PROYECCION, true},
        {"stakeout_points", MenuReplanteo, {"Replanteo de puntos"}, true, IDD_REP_PUNTOS_ENTRADA},
        {"stakeout_normal_points", MenuReplanteo, {U("Puntos normales a una línea")}, true, IDD_REPLANTEO_NORMALES},
        {"stakeout_points_on_line", MenuReplanteo, {U("Puntos sobre una línea")}, true, IDD_REPLANTEO_NORMALES},
        {"stakeout_intersection", MenuReplanteo, {U("Intersección de dos líneas")}, true, IDD_REPLANTEO_INTERSECCION},
        {"calculations_point_analysis", MenuCalculos, {"Puntos respecto a un eje"}, true, 0},
        {"calculations_remote_height", MenuCalculos, {"Altura remota"}, false, IDD_ALTURA_REMOTA},
        {"tools_send_station", MenuUtilidades, {U("Enviar estación al equipo")}, true, 0},
        {"project_measure_base", MenuProyecto, {"Ficheros de datos > Bases > Medir nueva base"}, false, IDD_TOMAR_BASE},
        {"older_survey_points", MenuUtilidades, {Anterior("Levantamiento"), "Tomar Puntos"}, true, IDD_LEER_PUNTOS},
        {"older_survey_base", MenuUtilidades, {Anterior("Levantamiento"), "Tomar Base"}, true, IDD_LEER_ESTACIONES},
        {"older_total_station_resection", MenuUtilidades, {Anterior("Estación Total"), U("Intersección Inversa")}, true,
         IDD_INTER_INV_PROYECCION, true},
        {"older_tools_point_analysis", MenuUtilidades, {Anterior("Utilidades / Herramientas"), U("Análisis de Puntos")},
         true, 0},
        {"older_tools_remote_height", MenuUtilidades, {Anterior("Utilidades / Herramientas"), "Altura Remota"}, false,
         IDD_ALTURA_REMOTA},
        {"older_keyboard_measure_base", MenuUtilidades, {Anterior("Teclear"), "Bases > Tomar Base"}, false,
         IDD_TOMAR_BASE},
        {"older_stakeout_points", MenuUtilidades, {Anterior("Replanteo"), "Puntos"}, true, IDD_REP_PUNTOS_ENTRADA},
        {"older_stakeout_intersection", MenuUtilidades, {Anterior("Replanteo"), U("Lineas > Intersección de Líneas")},
         true, IDD_REPLANTEO_INTERSECCION},
        {"older_stakeout_normal_points", MenuUtilidades, {Anterior("Replanteo"), "Lineas > Puntos Normales"}, true,
         IDD_REPLANTEO_NORMALES},
        {"older_stakeout_line", MenuUtilidades, {Anterior("Replanteo"), U("Lineas > Línea")}, true,
         IDD_REPLANTEO_NORMALES},
        {"older_road_chainage_offset", MenuUtilidades, {Anterior("Replanteo"), "Carreteras > P.K. y Desplazamiento"},
         true, IDD_PK_DESPLAZAMIENTO},
        {"older_road_chainage_code", MenuUtilidades, {Anterior("Replanteo"), U("Carreteras > P.K. y Código")}, true, 0},
        {"older_road_tops_and_toes", MenuUtilidades, {Anterior("Replanteo"), "Carreteras > Cabezas y Pies"}, true, 0},
        {"older_road_slope_control", MenuUtilidades, {Anterior("Replanteo"), "Carreteras > Control de Talud"}, true, 0},
        {"older_road_simple_section", MenuUtilidades, {Anterior("Replanteo"), U("Carreteras > Sección Sencilla")},
         true, IDD_SECCION_SENCILLA},
        {"older_road_section_points", MenuUtilidades, {Anterior("Replanteo"), U("Carreteras > Puntos sobre Sección")},
         true, 0},
    };
    return entradas;
}

class EntradasDeMedida : public MedirTrasOrientacion {
protected:
    // Chooses the entry from the main window and lets its action run to its
    // end: every entry ends in a box or in a dialog.
    void Elegir(const Entrada& e)
    {
        EnMenuPrincipal([&](CMenuInicioDlg& menu) {
            for (const std::string& camino : e.caminos)
                dialogos.ChooseMenu(camino);
            const std::size_t cuadrosAntes = cuadros.shown.size();
            const std::size_t abiertosAntes = dialogos.Opened().size();
            e.menu(static_cast<CDialogoBRENZO*>(&menu), 0);
            platform::ProcessEventsUntil(
                [&] { return cuadros.shown.size() > cuadrosAntes || dialogos.Opened().size() > abiertosAntes; },
                20000);
            platform::ProcessEventsUntil(nullptr, 50);
        });
    }

    std::vector<int> AbiertosDesde(std::size_t desde) const
    {
        std::vector<int> abiertos;
        for (std::size_t i = desde; i < dialogos.Opened().size(); ++i)
            if (dialogos.Opened()[i] != IDD_MENU_INICIO)
                abiertos.push_back(dialogos.Opened()[i]);
        return abiertos;
    }
};

TEST_F(EntradasDeMedida, AfterAnOrientationThatDidNotStandNoneMeasuresAndTheFilesStayAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(OrientarYFallar());
    const Ficheros antes = Leer();
    const std::string noOrientada = LeeMensaje(2, 7, 6);
    for (const Entrada& e : Entradas()) {
        SCOPED_TRACE(e.nombre);
        cuadros.shown.clear();
        const std::size_t abiertos = dialogos.Opened().size();
        // The resection opens with no word; the user leaves it.
        if (e.estaciona) {
            dialogos.Expect(e.abre, [](DialogDriver& d) { d.End(IDCANCEL); });
            Elegir(e);
            EXPECT_THAT(cuadros.Texts(), ::testing::IsEmpty());
            EXPECT_EQ(AbiertosDesde(abiertos), std::vector<int>{e.abre});
            ComoEstaban(antes);
            continue;
        }
        // The check offers the orientation, which the user leaves.
        if (e.guarda)
            dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
                EXPECT_EQ(d.Text(IDC_OA_ESTACION), "E1");
                EXPECT_EQ(d.Text(IDC_OA_ALTURA_APARATO), "1.600");
                CancelarTitulo(d);
            });
        // The features that measure without it close as they open.
        dialogos.Allow(IDD_ALTURA_REMOTA, [](DialogDriver&) {});
        dialogos.Allow(IDD_TOMAR_BASE, [](DialogDriver&) {});
        Elegir(e);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(noOrientada));
        std::vector<int> abiertosAhora = AbiertosDesde(abiertos);
        std::erase_if(abiertosAhora, [](int t) { return t == IDD_ALTURA_REMOTA || t == IDD_TOMAR_BASE; });
        EXPECT_EQ(abiertosAhora, e.guarda ? std::vector<int>{IDD_ORIENTAR_ANGULAR} : std::vector<int>{});
        ComoEstaban(antes);
        EXPECT_EQ(EstacionOrientada, 0);
    }
}

TEST_F(EntradasDeMedida, AfterAGoodOrientationEachOpensAsBefore)
{
    Orientar("1.552", [this] { simulador.Inyectar(sim::Fallo::CirculoRechazado); });
    ASSERT_EQ(EstacionOrientada, 1);
    const std::string noOrientada = LeeMensaje(2, 7, 6);
    for (const Entrada& e : Entradas()) {
        SCOPED_TRACE(e.nombre);
        cuadros.shown.clear();
        const std::size_t abiertos = dialogos.Opened().size();
        for (int t : {e.abre, IDD_ANALISIS_PUNTOS})
            if (t != 0)
                dialogos.Allow(t, [](DialogDriver& d) { d.End(IDCANCEL); });
        Elegir(e);
        for (const std::string& t : cuadros.Texts())
            EXPECT_NE(t, noOrientada);
        const std::vector<int> abiertosAhora = AbiertosDesde(abiertos);
        EXPECT_EQ(std::count(abiertosAhora.begin(), abiertosAhora.end(), IDD_ORIENTAR_ANGULAR), 0);
        if (e.abre != 0) {
            EXPECT_EQ(abiertosAhora.empty() ? 0 : abiertosAhora[0], e.abre);
        }
    }
}

// ---- Orienting again, and a screen already open.

TEST_F(MedirTrasOrientacion, OrientingAgainFromTheStakeOutGuidesWithTheNewSetUpAndRecordsUnderIt)
{
    ASSERT_NO_FATAL_FAILURE(OrientarYFallar());
    const std::string libretaAntes = proyecto->Libreta();
    // The check offers the orientation; this time the instrument sets its circle.
    GuionOrientacion("1.600", [] {});
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RE_NOMBRE), "1");
        d.ClickCaptionButton(0);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "Dist. 40.000\nHz 40.9666\nZ 653.500") << "aimed with the new circle";
        MedirEnPunto1(d);
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "Distancia bien 0.000");
        EXPECT_EQ(d.Text(IDC_RP_COTA), "Zp 653.500  Zm 653.500\nCota bien 0.000") << "the new instrument height";
        GrabarComoRep7(d);
        AceptarTitulo(d);
    });
    EnMenuPrincipal([](CMenuInicioDlg& menu) { AccionMenuReplanteo(4)(&menu, 0); });
    EXPECT_EQ(cuadros.Texts().front(), LeeMensaje(2, 7, 6));
    EXPECT_EQ(EstacionOrientada, 1);
    EXPECT_EQ(CorreccionOrientacion, 0.0);
    // The new set-up, its reading towards R1, then the point under it.
    const std::string nuevas = proyecto->Libreta().substr(libretaAntes.size());
    EXPECT_EQ(nuevas.substr(0, 20), "\nS E1 1.600 0.0000\nE") << nuevas;
    EXPECT_THAT(nuevas, HasSubstr("\nP REP7 "));
    EXPECT_EQ(nuevas.find("\nS ", 1), std::string::npos) << nuevas;
    EXPECT_THAT(ProyectoPrueba::Leer(resultados), HasSubstr("\t445144.350\t4480242.720\t653.500\t-\t"));
}

TEST_F(MedirTrasOrientacion, AStakeOutOpenWhenTheOrientationStopsStandingSaysSoAndRecordsNothing)
{
    Orientar("1.552", [this] { simulador.Inyectar(sim::Fallo::CirculoRechazado); });
    ASSERT_EQ(EstacionOrientada, 1);
    // The reference check reads R1 against the angle kept for it.
    platform::ReplaceFileContents(proyecto->carpeta + "ref.dat", "E1\n36.3875\n");
    cuadros.shown.clear();
    Ficheros antes;
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
        d.ClickCaptionButton(0);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPuntosEtDlg&>(d.Dialog());
        PonerJalon(PUNTO_1);
        d.Click(IDC_RP_MEDIR);
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "Distancia bien 0.000") << "guides from the orientation that stands";
        EXPECT_NE(d.Text(IDC_RP_COTA), "");
        EXPECT_TRUE(d.Enabled(IDC_RP_GRABAR));
        EXPECT_GT(PixelesJalon(dlg.Ventana(), PUNTO_1), 0) << "the rod on the map";

        // The options' reference check sets the circle again; the instrument
        // neither sets it nor answers the read-back. The guidance of the
        // reading before goes with it: texts, the rod, and its recording.
        bool comprobada = false;
        dialogos.Expect(IDD_LEA_REFERENCIA, [&](DialogDriver& r) {
            ApuntarAR1();
            r.Click(IDC_LR_COMPROBACION);
            ASSERT_TRUE(r.Enabled(IDC_LR_ORIENTAR));
            simulador.Inyectar(sim::Fallo::CirculoRechazado);
            simulador.Inyectar(sim::Fallo::AnguloPerdido, 1, 0);
            r.Click(IDC_LR_ORIENTAR);
            AceptarTitulo(r);
            comprobada = true;
        });
        dialogos.ChooseMenu(U(LeeMensaje(2, 0, 111)));
        MenuOpcionesEquipo(static_cast<CDialogoBRENZO*>(&dlg), 0);
        ASSERT_TRUE(d.WaitUntil([&] { return comprobada; }));
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 13)));
        EXPECT_EQ(EstacionOrientada, 0);
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "");
        EXPECT_EQ(d.Text(IDC_RP_COTA), "");
        EXPECT_FALSE(d.Enabled(IDC_RP_GRABAR));
        EXPECT_EQ(PixelesJalon(dlg.Ventana(), PUNTO_1), 0) << "no rod on the map";

        // The next reading is refused, and recording (its quick way too).
        antes = Leer();
        cuadros.shown.clear();
        PonerJalon(Punto3D{PUNTO_1.x + 3.0, PUNTO_1.y, PUNTO_1.z});
        d.Click(IDC_RP_MEDIR);
        dlg.Grabar();
        d.SaveScreen("replanteo_orientacion_no_confirmada");
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 6), LeeMensaje(2, 7, 6)));
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "") << "no guidance from the new reading";
        EXPECT_EQ(PixelesJalon(dlg.Ventana(), Punto3D{PUNTO_1.x + 3.0, PUNTO_1.y, PUNTO_1.z}), 0);
        AceptarTitulo(d);
    });
    EnMenuPrincipal([](CMenuInicioDlg& menu) { AccionMenuReplanteo(4)(&menu, 0); });
    ComoEstaban(antes);
}

TEST_F(MedirTrasOrientacion, StationReadingsAfterTheirOwnOrientationFailedTakeNoFurtherReading)
{
    Orientar("1.552", [this] { simulador.Inyectar(sim::Fallo::CirculoRechazado); });
    ASSERT_EQ(EstacionOrientada, 1);
    DireccionOrientacionAuto = -1.0;
    OrientacionAutoConCorreccion = 0;
    std::string tras;
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        d.SetText(IDC_CSC_CODIGOS, "");
        d.SetText(IDC_LE_OBJETIVO, "R1");
        d.SetText(IDC_LE_JALON, "1.800");
        // R1 read; the automatic orientation offers to set the circle on it,
        // which the instrument neither does nor confirms. The reading, taken
        // before, stands.
        cuadros.answers = {IDYES, IDNO, IDYES, IDNO};
        simulador.Inyectar(sim::Fallo::CirculoRechazado);
        simulador.Inyectar(sim::Fallo::AnguloPerdido, 1, 2);
        d.Click(IDC_LE_MEDIR);
        ASSERT_EQ(EstacionOrientada, 0);
        tras = proyecto->Libreta();
        cuadros.shown.clear();
        cuadros.answers.clear();
        d.Click(IDC_LE_MEDIR);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 6)));
        EXPECT_EQ(proyecto->Libreta(), tras) << "no further reading";
        AceptarTitulo(d);
    });
    LeerEstaciones();
}

} // namespace
} // namespace ostrel::testing
