// The numbers the shared dialogs, the stake-out entries and the point
// analysis read from what was typed: a pole height, an offset, a thickness,
// a range of point numbers, a search key, a coordinate. A text that is no
// number is refused where it was typed; nothing is measured, computed or
// stored from it. Fields that take a code keep taking any code.
#include <algorithm>
#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "common/CBusquedaElemDLG.h"
#include "common/CCotaReferenciaDlg.h"
#include "common/CJalonDlg.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "data/TransversalActual.h"
#include "road/dialogs/CCalculoAnaPuntoDlg.h"
#include "stakeout/CDesplamientoDlg.h"
#include "stakeout/CReplanteoPNormalesDLG.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "tests/EstacionPrueba.h"
#include "tests/NumerosTecleados.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/road/dialogs/ProyectoDemo.h"
#include "tests/stakeout/CargaMapas.h"

namespace ostrel::testing {
namespace {

// The demo project, a station on its base B1 and an instrument that reads
// 20 m level, the target height asked before a point is measured.
class NumerosTecleadosTest : public EntornoEquipo {
protected:
    // The base environment is prepared before the demo project, the connection and the station are
    // built on it; TearDown undoes the station first and the base last.
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        ConfiguracionActual.lecturaConPrisma = 1;
        GuardarConfiguracion(ConfiguracionActual);
        demo = AbrirDemo(carpeta);
        // Empties the global text, so a value left by an earlier test does not reach the dialogs
        // of this one.
        TransversalActual[0] = '\0';
        Conectar();
        EstacionarYOrientar({"B1", Punto3D{356188.089, 4613523.557, 714.750}, 1.5, 1.3});
        // The 100.0 is the level sight in gons, a quarter of the 400 in a circle, and 20.0 the
        // distance. The reply is given to each full reading, however many a row takes.
        guion.ResponderSiempre("LecturaCompleta", Lectura(0.0, 100.0, 20.0));
        dialogos.SetTimeout(30000);
    }

    void TearDown() override
    {
        OlvidarEstacion();
        EntornoEquipo::TearDown();
    }

    // The count runs from the start of the test, so a caller that wants the openings of one step
    // takes it before and after and subtracts.
    int Abiertos(int plantilla)
    {
        const std::vector<int>& abiertos = dialogos.Opened();
        return static_cast<int>(std::count(abiertos.begin(), abiertos.end(), plantilla));
    }

    // Counts the script's entries under the same key that SetUp answers. It grows through the test
    // as well, so JalonYLecturas works with a difference.
    int Lecturas()
    {
        const std::vector<std::string> entradas = guion.Entradas();
        return static_cast<int>(std::count(entradas.begin(), entradas.end(), "LecturaCompleta"));
    }

    // `abrir` run from a target height of 1.3: the target height then and
    // the readings taken meanwhile.
    std::string JalonYLecturas(const std::function<void()>& abrir)
    {
        // The height is a global shared by the rows: without this reset, a row that left 1.5 would
        // make the next refusal look like an accepted value.
        AlturaPrisma = 1.3;
        const int antes = Lecturas();
        abrir();
        return FormatearTexto("%0.3lf, %d readings", AlturaPrisma, Lecturas() - antes);
    }

    // The answer to the point dialog is queued before the click, because the click opens that
    // dialog and the script must already know what to do in it.
    void Elegir(DialogDriver& d, const char* nombre, int boton)
    {
        dialogos.Expect(IDD_LEER_PUNTO, [nombre](DialogDriver& l) {
            l.SetText(IDC_RLP_NUMERO, nombre);
            l.Click(IDC_RLP_BUSCAR);
            AceptarTitulo(l);
        });
        d.Click(boton);
    }

    // The point analysis run; the listing it offers at the end is declined.
    void Analizar()
    {
        CCalculoAnaPuntoDlg dlg;
        dlg.DoModal();
        // Queued only when points were analysed, while dlg still exists. With nothing analysed, an
        // IDNO pushed here would stay behind for some later message box.
        if (dlg.Analizados().NumElementos() > 0)
            cuadros.answers.push_back(IDNO);
    }

    // Used as a prefix straight before "demo.pun", so it has to end with its folder separator.
    std::string demo;
    ScriptedDialogs dialogos;
    // Built from dialogos, so it must stay declared after it: members are constructed in order of
    // declaration.
    CargaMapas cargaMapas{dialogos};
};

// Each row names a field, runs its dialog and returns the outcome as text. It also gives what to
// fill in first, how to accept, a valid text, and the outcomes expected after a refusal and after
// that valid text; some rows add the message shown or their own list of refused texts.
TEST_F(NumerosTecleadosTest, ATextThatIsNoNumberIsRefusedWhereItWasTyped)
{
    const PuntoPlano enPk50 = PuntoEnPrimeraRecta(50.0, 0.0);
    // Kept in a named string because the last row takes its c_str(), which must point at live text
    // until the checks end.
    const std::string xEnPk50 = FormatearTexto("%0.3lf", enPk50.x);
    std::string visto;
    const std::vector<CampoNumerico> campos = {
        {"pole height", IDD_JALON, IDC_JA_ALTURA,
         [&] {
             return JalonYLecturas([] {
                 CJalonDlg dlg;
                 dlg.DoModal();
             });
         },
         nullptr, [](DialogDriver& d) { d.ClickCaptionButton(0); }, "1.5", "1.300, 0 readings",
         "1.500, 0 readings"},
        {"target height asked before the point input measures", IDD_DATO, IDC_DATO_VALOR,
         [&] {
             // The reading is counted in both outcomes, so the height alone tells them apart here:
             // 1.300 after a refusal, 1.500 after the valid text.
             return JalonYLecturas([this] {
                 dialogos.Expect(IDD_LEER_PUNTO, [](DialogDriver& l) {
                     l.Click(IDC_RLP_MEDIR);
                     CancelarTitulo(l);
                 });
                 CReplanteoLeerPuntoDlg dlg;
                 dlg.DoModal();
             });
         },
         nullptr, AceptarTitulo, "1.5", "1.300, 1 readings", "1.500, 1 readings"},
        {"road stake-out offset", IDD_DESPLAZAMIENTO, IDC_DS_VALOR,
         [] {
             CDesplamientoDlg dlg;
             dlg.modo = MODO_DESPLAZAMIENTO;
             // The starting value differs from the typed -3.25, so an accepted dialog that had
             // ignored the typing would return 2.500 and fail.
             std::strcpy(dlg.valor, "2.500");
             return dlg.DoModal() == IDOK ? std::string(dlg.valor) : "cancelled";
         },
         nullptr, [](DialogDriver& d) { d.ClickCaptionButton(0); }, "-3.25", "cancelled", "-3.25"},
        {"reference elevation, thickness", IDD_COTA_REFERENCIA, IDC_CR_ESPESOR,
         [] {
             CCotaReferenciaDlg dlg;
             return dlg.DoModal() == IDOK ? FormatearTexto("%0.3lf", dlg.espesor) : "cancelled";
         },
         [](DialogDriver& d) { d.Select(IDC_CR_TIPOS, 0); }, AceptarTitulo, "0.15", "cancelled", "0.150"},
        {"points selection, first number", IDD_SELECCIONAR_PUNTOS, IDC_SP_NUM_INICIAL,
         [] {
             CPuntosSeleccionarDlg dlg;
             dlg.DoModal();
             // With 3 prepared as the last number and 2 typed as the first, points 2 and 3 are
             // marked, hence "2 marked".
             return std::to_string(ContarMarcados(dlg.Puntos)) + " marked";
         },
         [](DialogDriver& d) { d.SetText(IDC_SP_NUM_FINAL, "3"); },
         [](DialogDriver& d) { d.Click(IDC_SP_SELEC_NUMEROS); }, "2", "0 marked", "2 marked", "Número inválido"},
        {"element search, point number", IDD_BUSQUEDA_ELEMENTOS, IDC_BE_CLAVE,
         [&] {
             CBusquedaElemDLG dlg;
             dlg.TipoFichero = 4;
             std::snprintf(dlg.RutaFichero, sizeof dlg.RutaFichero, "%sdemo.pun", demo.c_str());
             dlg.DoModal();
             return std::to_string(dlg.Encontrado);
         },
         nullptr, [](DialogDriver& d) { d.Click(IDC_BE_BUSCAR); }, "2", "-1", "1", "Número inválido",
         NumerosDePuntoRechazados()},
        {"points normal to a line, thickness", IDD_REPLANTEO_NORMALES, IDC_PN_ESPESOR,
         [&] {
             // Taken before the dialog runs, as stake-outs opened by earlier passes stay in the
             // count.
             const int antes = Abiertos(IDD_REPLANTEO_PUNTOS);
             CReplanteoPNormalesDLG dlg;
             dlg.DoModal();
             return std::to_string(Abiertos(IDD_REPLANTEO_PUNTOS) - antes) + " stake-outs";
         },
         [&](DialogDriver& d) {
             // The points, origin and line are filled with valid values, so a refusal can come
             // only from the thickness under test.
             Elegir(d, "1", IDC_PN_ELEGIR_P1);
             Elegir(d, "2", IDC_PN_ELEGIR_P2);
             d.SetText(IDC_PN_ORIGEN, "5");
             d.SetText(IDC_PN_RECTA, "1");
         },
         [](DialogDriver& d) { d.Click(IDC_PN_ACEPTAR); }, "0.2", "0 stake-outs", "1 stake-outs"},
        {"point analysis, pole", IDD_ANALISIS_PUNTOS, IDC_AP_JALON, [&] { return JalonYLecturas([this] { Analizar(); }); },
         nullptr, [](DialogDriver& d) { d.Click(IDC_AP_MEDIR); }, "1.5", "1.300, 0 readings", "1.500, 1 readings"},
        {"point analysis, X typed", IDD_ANALISIS_PUNTOS, IDC_AP_X,
         [&] {
             // Cleared on each run, or the 50.000 of an accepted pass would hide that a refused
             // one computed nothing.
             visto.clear();
             Analizar();
             return visto;
         },
         [&](DialogDriver& d) { d.SetText(IDC_AP_Y, FormatearTexto("%0.3lf", enPk50.y)); },
         [&](DialogDriver& d) {
             d.Click(IDC_AP_CALCULAR);
             // The result is copied while the dialog is still open, since its controls are gone
             // once DoModal returns.
             visto = d.Text(IDC_AP_PK);
         },
         xEnPk50.c_str(), "", "50.000"},
    };
    // Allowed and not expected: the accepted thickness opens a stake-out, which is closed at once,
    // while a refused one opens none.
    dialogos.Allow(IDD_REPLANTEO_PUNTOS, [](DialogDriver& d) { d.End(IDCANCEL); });
    ComprobarCamposNumericos(dialogos, cuadros, campos);
}

// The same dialog refuses these texts in MODO_DESPLAZAMIENTO; here modo alone makes it take them.
TEST_F(NumerosTecleadosTest, ASectionCodeIsTakenAsTyped)
{
    for (const char* codigo : TEXTOS_NO_NUMERICOS) {
        SCOPED_TRACE(codigo);
        dialogos.Expect(IDD_DESPLAZAMIENTO, [codigo](DialogDriver& d) {
            d.SetText(IDC_DS_VALOR, codigo);
            d.ClickCaptionButton(0);
        });
        CDesplamientoDlg dlg;
        dlg.modo = MODO_CODIGO_SECCION;
        // Starts from another code, so the comparison after DoModal proves that the typed one
        // replaced it.
        std::strcpy(dlg.valor, "EJE");
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_STREQ(dlg.valor, codigo);
    }
    // Checked once after the loop, which covers the message boxes of all the codes.
    EXPECT_THAT(cuadros.Texts(), ::testing::IsEmpty());
}

} // namespace
} // namespace ostrel::testing
