// Every screen with an instrument status line shows the longest texts its
// worker writes there whole: the remote-control reading with the pole and
// instrument heights on a line of their own, the same with angles only, the
// tracking reading, and the angles with the difference to the target. Each
// screen opens as its own tests open it, on a copy of the demo project with
// the station on base B1 and no instrument connected, so that no worker
// writes over the texts put on the line; each is saved with the remote text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/CDialogoConEstado.h"
#include "app/dialogs/LineaEstado.h"
#include "app/menus/CMenuInicioDlg.h"
#include "calc/dialogs/CAlturaRemotaDlg.h"
#include "common/CTomarBaseDLG.h"
#include "data/FicheroLevantamiento.h"
#include "data/Proyecto.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "instrument/CCompruebaOrientacionDlg.h"
#include "instrument/CConfig9000ADlg.h"
#include "instrument/CIntInversaNueva.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "platform/Files.h"
#include "road/dialogs/CCalculoAnaPuntoDlg.h"
#include "roadwork/CLeaPosDlg.h"
#include "roadwork/CReplanteoCabPiesEtDlg.h"
#include "roadwork/CReplanteoControlEtDlg.h"
#include "roadwork/CReplanteoLibreEtDlg.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "roadwork/CReplanteoVerticeEtDlg.h"
#include "roadwork/CTomarPer2Dlg.h"
#include "roadwork/DatosSeccionSencilla.h"
#include "roadwork/legacy/CRepControl2Dlg.h"
#include "roadwork/legacy/CRepCyP2Dlg.h"
#include "roadwork/legacy/CRepLibreDlg.h"
#include "roadwork/legacy/CRepPuntosDlg.h"
#include "roadwork/legacy/CRepVerticeDlg.h"
#include "roadwork/legacy/CReplanteoPLinea2Dlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/CReplanteoPuntosLineaEtDlg.h"
#include "stakeout/ObjetivosReplanteo.h"
#include "survey/CDibujarCartoDlg.h"
#include "survey/CEscanearDlg.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "survey/CLeaPtDespDlg.h"
#include "survey/CRobotizadaGiroDlg.h"
#include "tests/EstacionPrueba.h"
#include "tests/TestFolders.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/BaseDemo.h"
#include "tests/stakeout/CargaMapas.h"

namespace ostrel::testing {
namespace {

// Takes a table of screens through one shared check. For each row the test queues a script for the
// row's template and then opens the screen, which blocks in DoModal while the script runs inside
// it. The script writes the sample texts on the status line, saves the picture, stops the worker
// and closes the dialog. The fixture member linea carries the screen's line state out of the
// script, so that the test can still wait on it once the dialog object is gone. The script has to
// be queued before the screen opens, since only the script closes it.
constexpr double ALTURA_APARATO_DEMO = 1.552;
// Used twice: for the station set up in SetUp and for the reading handed to the offset-point
// screen.
constexpr double ALTURA_JALON_DEMO = 1.8;

// Two points beside the demo road, for the line stake-outs.
const Punto3D L1{356180.0, 4613480.0, 713.0};
// From L1 this is 40 in x and 20 in y, a plan length of sqrt(1600 + 400) = 44.721. The
// puntos_en_lineas row passes that figure along with the points, so it has to change if either
// point moves.
const Punto3D L2{356220.0, 4613500.0, 714.0};

// One sample for the line: nombre only labels a failure message, while texto is what goes on the
// control and may hold a newline.
struct TextoLinea {
    const char* nombre;
    std::string texto;
};

// The longest texts of each kind the workers write, with the widest figures
// their formats give: a distance of four integer digits, angles just under
// a full turn, a tall pole, and a difference to the target of nearly half
// a turn the other way.
std::vector<TextoLinea> TextosMasLargos()
{
    // TextoEstadoRemoto takes no heights as arguments, so they are set in the program-wide
    // variables around the two calls. The old values are put back before anything else runs,
    // because the open screen and later rows use the same variables.
    const double jalon = AlturaPrisma, aparato = AlturaAparato;
    AlturaPrisma = 12.34;
    AlturaAparato = ALTURA_APARATO_DEMO;
    const std::string remoto = TextoEstadoRemoto(9999.999, 399.999, 399.999);
    // A distance of zero gives the form with the angles only.
    const std::string remotoAngulos = TextoEstadoRemoto(0.0, 399.9999, 399.9999);
    AlturaPrisma = jalon;
    AlturaAparato = aparato;
    // With the target at 399.9999 and the reading at 200.0 the two are 199.9999 apart, just short
    // of the 200 that make half a turn of 400.
    EstadoLinea objetivo;
    objetivo.mostrarDiferencia = 1;
    objetivo.direccionObjetivo = 399.9999;
    // The remote reading must stay first, because Comprobar puts element 0 back for the saved
    // picture. The tracking text is that same reading cut before its first newline, which drops
    // the line with the heights; with no newline, substr would keep it whole. The waiting text
    // comes from a negative angle in place of a reading.
    return {
        {"remote reading", remoto},
        {"remote angles", remotoAngulos},
        {"tracking reading", remoto.substr(0, remoto.find('\n'))},
        {"angles with the target difference", TextoEstadoAngulos(objetivo, 200.0, 399.9999, false)},
        {"waiting", TextoEstadoRemoto(0.0, -1.0, 0.0)},
    };
}

// The line is reached through either of two dialog bases, tried in turn. A dialog with neither
// gives null, which Comprobar checks before it stops a worker.
std::shared_ptr<EstadoLinea> LineaDe(CDialog& dialogo)
{
    if (auto* d = dynamic_cast<CDialogoBRENZO*>(&dialogo))
        return d->Linea();
    if (auto* d = dynamic_cast<CDialogoConEstado*>(&dialogo))
        return d->Linea();
    return nullptr;
}

class LineasEstadoEnteras : public EntornoEquipo {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the settings and the station below are laid over what it
        // prepares; TearDown runs in the opposite order.
        EntornoEquipo::SetUp();
        // Changed in memory and then saved, so that the stored settings agree with
        // ConfiguracionActual if a screen reads them again.
        ConfiguracionActual.mostrarBarraEstado = 1;
        ConfiguracionActual.lecturaConPrisma = 0;
        GuardarConfiguracion(ConfiguracionActual);
        EstacionarYOrientar({"B1", Punto3D{B1.x, B1.y, B1.z}, ALTURA_APARATO_DEMO, ALTURA_JALON_DEMO});
        // Ends in a slash, as file names are appended to it directly here and in the table.
        demo = std::string(PrivateFolder()) + "demo/";
        platform::CreateFolder(demo);
        for (const char* f : {"demo.prj", "demo.bse", "demo.pun", "demo.eje", "demo.ras", "demo.lea", "demo.bdc",
                              "demo.smb", "demo_proyecto.tra", "demo_terreno.tra"})
            platform::CopyFileTo(SourceFolder() + "/resources/demo/" + f, demo + f, true);
        // The results file starts empty on each run.
        platform::ReplaceFileContents(demo + "demo.res", "");
        AbrirProyecto((demo + "demo.prj").c_str());
        // Set after the project is opened, so that these two paths hold whatever opening it left
        // there. snprintf cuts a path that is too long and still terminates it.
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", (demo + "demo.res").c_str());
        std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s",
                      (demo + "demo_proyecto.tra").c_str());
        dialogos.SetTimeout(120000);
    }

    void TearDown() override
    {
        // These are program-wide character arrays that outlive the fixture. Emptying them keeps a
        // later test in the same process from finding paths into this demo copy.
        FicheroTransversalActual[0] = '\0';
        RutaResultados[0] = '\0';
        ProyectoActual[0] = '\0';
        CarpetaProyecto[0] = '\0';
        EntornoEquipo::TearDown();
    }

    // Puts each text on the screen's status line and expects every line of
    // it shown; saves the screen with the remote reading.
    DialogScript Comprobar(const char* pantalla, int control)
    {
        // The script runs after this function has returned, so the name and the control id are
        // captured by value, and the fixture has to outlive the script.
        return [this, pantalla, control](DialogDriver& d) {
            // Kept in the fixture and not in a local, because the test waits on it after DoModal
            // has returned.
            linea = LineaDe(d.Dialog());
            const std::vector<TextoLinea> textos = TextosMasLargos();
            for (const TextoLinea& t : textos) {
                d.Dialog().SetDlgItemText(control, t.texto.c_str());
                // TextNotShown gives back what is missing, so an empty answer means the text is
                // whole. The check is an EXPECT because a failure must not leave the script early:
                // the worker would keep running and the screen would stay open.
                EXPECT_EQ(d.TextNotShown(control), "")
                    << pantalla << " (template " << d.TemplateId() << "), " << t.nombre << ": " << t.texto;
            }
            // The loop leaves its last text, the waiting one, on the line.
            d.Dialog().SetDlgItemText(control, textos[0].texto.c_str());
            d.SaveScreen(std::string("linea_estado_") + pantalla);
            // As the screens close: the worker stopped first, so that none
            // calls the screen's reading function once it is gone.
            if (linea) {
                // This only asks the worker to stop; the worker's answer is hiloTerminado, read
                // with load() because another thread sets it.
                linea->peticionFin = 1;
                EXPECT_TRUE(d.WaitUntil([&] { return linea->hiloTerminado.load() != 0; }));
            }
            d.End(IDCANCEL);
        };
    }

    std::string demo;
    // Shared ownership keeps the state alive after its dialog is destroyed. It is null between
    // rows.
    std::shared_ptr<EstadoLinea> linea;
    ScriptedDialogs dialogos;
    // Declared after dialogos because it is built from it: members are constructed in order of
    // declaration and destroyed in reverse, so dialogos is there for its whole life.
    CargaMapas cargaMapas{dialogos};
};

// The rows share one SetUp and run in table order, so whatever a screen changes in the demo copy
// or in the program-wide state is still there for the rows after it.
TEST_F(LineasEstadoEnteras, EveryStatusLineShowsTheWorkersLongestTextsWhole)
{
    const struct {
        const char* pantalla;
        int plantilla;
        int control;
        // Creates the dialog as a local, gives it its data and runs it, so the dialog is already
        // destroyed when this returns.
        std::function<void()> abrir;
    } pantallas[] = {
        {"replanteo_puntos", IDD_REPLANTEO_PUNTOS, IDC_RP_LINEA,
         [] {
             CReplanteoPuntosEtDlg dlg;
             dlg.FijarObjetivosLista(OBJETIVO_INTERVALO, 0, 20, 1, "", 0);
             dlg.DoModal();
         }},
        {"replanteo_puntos_linea", IDD_REPLANTEO_PUNTOS, IDC_RP_LINEA,
         [] {
             // Same template and control as the row above with another dialog class, hence the
             // separate name for its picture.
             CReplanteoPuntosLineaEtDlg dlg;
             dlg.FijarLinea(L1, L2, 0);
             dlg.DoModal();
         }},
        {"replanteo_pk", IDD_REPLANTEO_PK, IDC_RK_LINEA,
         [] {
             CReplanteoPkdEtDlg dlg;
             dlg.FijarDatos(0, 120.0, 460.0, 20.0, -3.5, 0.0, 1, 0, 1);
             dlg.DoModal();
         }},
        {"cabezas_pies", IDD_CABEZAS_PIES, IDC_CP_LINEA,
         [] {
             DatosCabezasPies_t datos;
             datos.pk = 40.0;
             CReplanteoCabPiesEtDlg dlg;
             dlg.FijarDatos(datos);
             dlg.DoModal();
         }},
        {"control_talud", IDD_REPLANTEO_CONTROL, IDC_RC_LINEA,
         [] {
             AjustesControlTalud_t ajustes;
             ajustes.manual = 1;
             ajustes.cotaEje = 713.0;
             ajustes.anchoPlataforma = 4.0;
             ajustes.talud = 0.667;
             CReplanteoControlEtDlg dlg;
             dlg.FijarAjustes(ajustes);
             dlg.DoModal();
         }},
        {"seccion_sencilla", IDD_REPLANTEO_LIBRE, IDC_RS_LINEA,
         [] {
             ValoresSeccionSencilla_t v;
             v.cotaEje = 713.0;
             CReplanteoLibreEtDlg dlg;
             dlg.FijarSeccion(SeccionParaReplanteo(v));
             // Has to follow FijarSeccion and come before DoModal. On failure ASSERT_EQ leaves
             // only this lambda, without opening the screen, and the test goes on with the next
             // row.
             ASSERT_EQ(dlg.CargarDatos(), 1);
             dlg.DoModal();
         }},
        {"puntos_seccion", IDD_REPLANTEO_VERTICE, IDC_VS_LINEA,
         [] {
             CReplanteoVerticeEtDlg dlg;
             dlg.DoModal();
         }},
        {"toma_perfiles", IDD_TOMAR_PER2, IDC_TP2_LINEA,
         [this] {
             CTomarPer2Dlg dlg;
             std::snprintf(dlg.FicheroEje, sizeof dlg.FicheroEje, "%s", (demo + "demo.eje").c_str());
             std::snprintf(dlg.FicheroSalida, sizeof dlg.FicheroSalida, "%s", (demo + "perfiles.tra").c_str());
             // The figures fit together: 20.0 is one interval past the first value, and 120.0 is
             // six intervals from it.
             dlg.PkActual = 20.0;
             dlg.Intervalo = 20.0;
             dlg.PkPrimero = 0.0;
             dlg.PkUltimo = 120.0;
             dlg.DoModal();
         }},
        {"posicionamiento", IDD_LEA_POS, IDC_LPO_LINEA,
         [this] {
             CLeaPosDlg dlg;
             // The two lectura rows further down open this same demo.lea.
             std::snprintf(dlg.RutaLibreta, sizeof dlg.RutaLibreta, "%s", (demo + "demo.lea").c_str());
             dlg.DoModal();
         }},
        {"puntos_anterior", IDD_REP_PUNTOS, IDC_MR_LINEA_ESTADO,
         [] {
             CRepPuntosDlg dlg;
             ASSERT_EQ(dlg.FijarObjetivosFichero(OBJETIVO_INTERVALO, 1, 20, 1, ""), 1);
             dlg.DoModal();
         }},
        {"puntos_en_lineas", IDD_PUNTOS_EN_LINEAS, IDC_MR_LINEA_ESTADO,
         [] {
             CReplanteoPLinea2Dlg dlg;
             // The target is the far end of the line itself.
             dlg.FijarPuntoObjetivo(L2);
             dlg.FijarLinea(L1, L2, 44.721);
             dlg.DoModal();
         }},
        {"cabezas_pies_anterior", IDD_CABEZAS_PIES_ANTERIOR, IDC_MR_LINEA_ESTADO,
         [this] {
             CMenuInicioDlg menu;
             menu.FijarTitulo("Ostrel");
             // This screen takes the menu as its parent, so it is opened from inside the menu's
             // own script. The loop has already queued the inner screen's script although the menu
             // opens first, so this relies on scripts being found by template and not by order of
             // queueing.
             dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& m) {
                 DatosCabezasPies_t datos;
                 datos.pk = 40.0;
                 CRepCyP2Dlg dlg(&m.Dialog());
                 dlg.FijarDatos(datos);
                 dlg.DoModal();
                 // Reached only when the inner screen has closed, so the parent outlives it;
                 // without this call menu.DoModal would not return.
                 m.End(IDOK);
             });
             menu.DoModal();
         }},
        {"control_talud_anterior", IDD_REP_CONTROL2, IDC_MR_LINEA_ESTADO,
         [] {
             CRepControl2Dlg dlg(nullptr);
             dlg.DoModal();
         }},
        {"seccion_sencilla_anterior", IDD_REP_LIBRE, IDC_MR_LINEA_ESTADO,
         [] {
             ValoresSeccionSencilla_t v;
             v.cotaEje = 713.0;
             CRepLibreDlg dlg;
             dlg.FijarSeccion(SeccionParaReplanteo(v));
             ASSERT_EQ(dlg.CargarDatos(), 1);
             dlg.DoModal();
         }},
        {"puntos_seccion_anterior", IDD_REP_VERTICE, IDC_MR_LINEA_ESTADO,
         [] {
             CRepVerticeDlg dlg;
             dlg.DoModal();
         }},
        {"lectura_puntos", IDD_LEER_PUNTOS, IDC_LP_LINEA,
         [this] {
             CLeaLeerPtDlg dlg;
             std::snprintf(dlg.rutaLevantamiento, sizeof dlg.rutaLevantamiento, "%s", (demo + "demo.lea").c_str());
             dlg.DoModal();
         }},
        {"lectura_estaciones", IDD_LEER_ESTACIONES, IDC_LE_LINEA,
         [this] {
             CLeaLeerEstDlg dlg;
             std::snprintf(dlg.rutaLevantamiento, sizeof dlg.rutaLevantamiento, "%s", (demo + "demo.lea").c_str());
             dlg.DoModal();
         }},
        {"punto_desplazado", IDD_PUNTO_DESPLAZADO, IDC_PD_LINEA,
         [] {
             // The braces zero the fields not set below. A vertical angle of 100.0 is a quarter of
             // the 400 turn.
             Lev_t lectura{};
             lectura.tipo = LEV_PUNTO;
             lectura.horizontal = 120.0;
             lectura.vertical = 100.0;
             lectura.distancia = 10.0;
             lectura.alturaPrisma = ALTURA_JALON_DEMO;
             CLeaPtDespDlg dlg;
             dlg.FijarLectura(lectura);
             dlg.DoModal();
         }},
        {"tomar_base", IDD_TOMAR_BASE, IDC_TB_LINEA,
         [] {
             CTomarBaseDLG dlg;
             dlg.DoModal();
         }},
        {"orientacion", IDD_ORIENTAR_ANGULAR, IDC_OA_LINEA,
         [] {
             COrientarAngularDlg dlg;
             dlg.DoModal();
         }},
        {"nueva_base", IDD_INT_INVERSA_NUEVA, IDC_IIN_LINEA,
         [] {
             CIntInversaNueva dlg;
             // The name the station was given in SetUp.
             std::strcpy(dlg.nombreEstacion, "B1");
             dlg.DoModal();
         }},
        {"referencias", IDD_LEA_REFERENCIA, IDC_LR_LINEA,
         [] {
             CLeaReferenciaDlg dlg;
             dlg.DoModal();
         }},
        {"altura_remota", IDD_ALTURA_REMOTA, IDC_AR_ESTADO,
         [] {
             CAlturaRemotaDlg dlg;
             dlg.DoModal();
         }},
        {"analisis_puntos", IDD_ANALISIS_PUNTOS, IDC_AP_ESTADO,
         [] {
             CCalculoAnaPuntoDlg dlg;
             dlg.DoModal();
         }},
        {"cartografia", IDD_DIBUJAR_CARTO, IDC_DC_TEXTO,
         [] {
             CDibujarCartoDlg dlg;
             dlg.DoModal();
         }},
        {"robotizada_giro", IDD_ROBOTIZADA_GIRO, IdLineaEstadoLigera,
         [] {
             // This row and the three after it find their line by the one shared id
             // IdLineaEstadoLigera, not by an id of their own template.
             CRobotizadaGiroDlg dlg;
             dlg.DoModal();
         }},
        {"escanear", IDD_ESCANEAR, IdLineaEstadoLigera,
         [] {
             CEscanearDlg dlg;
             dlg.DoModal();
         }},
        {"comprueba_orientacion", IDD_COMPRUEBA_ORIENTACION, IdLineaEstadoLigera,
         [] {
             CCompruebaOrientacionDlg dlg;
             dlg.AnguloEnviado = 123.4567;
             dlg.DoModal();
         }},
        {"configuracion_motorizada", IDD_CONFIG_9000A, IdLineaEstadoLigera,
         [] {
             CConfig9000ADlg dlg;
             dlg.DoModal();
         }},
    };
    for (const auto& p : pantallas) {
        SCOPED_TRACE(p.pantalla);
        dialogos.Expect(p.plantilla, Comprobar(p.pantalla, p.control));
        p.abrir();
        // A second wait, now that the dialog object itself is gone; the script waited while it was
        // still open.
        EsperarFinLinea(linea);
        // Without this, a row that fails before opening its screen would wait on the line of the
        // row before it.
        linea.reset();
    }
}

} // namespace
} // namespace ostrel::testing
