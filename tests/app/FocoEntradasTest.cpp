// Every prompt and every dialog that takes typed input opens with the focus
// in its first field, past the buttons, lists and choices before it: what the
// user types straight away lands there, over the value shown.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "Catalogos.h"
#include "EntornoPrograma.h"
#include "MessageBoxRecorder.h"
#include "app/Configuracion.h"
#include "app/dialogs/CDatoDlg.h"
#include "cad/CDatoListaDLG.h"
#include "calc/dialogs/CCalculosDisDlg.h"
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "common/CJalonDlg.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarPosLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/legacy/CDibujarTraNodoDLG.h"
#include "exchange/CWmsEditarDlg.h"
#include "instrument/CConfigModoDLG.h"
#include "instrument/CIntInvesaEntradaDlg.h"
#include "instrument/CNombreBaseDlg.h"
#include "instrument/COrientarCoordBaseDlg.h"
#include "instrument/COrientarEnviar.h"
#include "instrument/COrientarManualDlg.h"
#include "platform/Wnd.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CCodigoRefDlg.h"
#include "roadwork/CTomarPer1Dlg.h"
#include "stakeout/CDesplamientoDlg.h"
#include "stakeout/PasosReplanteo.h"
#include "survey/CCodigosDlg.h"
#include "survey/CComboSufCodigos.h"
#include "tests/TestFolders.h"
#include "tests/instrument/EleccionFichero.h"
#include "tests/road/dialogs/ProyectoDemo.h"

namespace ostrel::testing {
namespace {

// The demo project open: some prompts ask only within a project.
class FocoEntradas : public EntornoPrograma {
protected:
    // The base class prepares the environment first, because the demo project is opened on top of
    // it. FicheroElegido is given the demo's perfiles.tra before the tests' own chooser replaces
    // the file dialog.
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 0;
        const std::string demo = AbrirDemo(PrivateFolder());
        FicheroElegido = demo + "perfiles.tra";
        FijarDialogoFichero(ElegirFicheroPrueba);
    }

    // Undoes SetUp in reverse order: the chooser is removed before the base class tears down, so
    // it does not stay installed for a later test.
    void TearDown() override
    {
        FijarDialogoFichero(nullptr);
        EntornoPrograma::TearDown();
    }

    // Members are destroyed in reverse order of declaration, so the dialog scripts go first and
    // the catalogues outlive both them and the message box recorder.
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    ScriptedDialogs dialogos;
};

// Opens a prompt modally, as its callers do.
template <class Dialogo>
std::function<void()> Abrir()
{
    // The dialog is constructed when the case runs, not when the table is built, so it finds the
    // project open and is destroyed as soon as DoModal returns.
    return [] {
        auto dialogo = std::make_unique<Dialogo>();
        dialogo->DoModal();
    };
}

// A dialog, its first field and how its callers open it.
struct Caso {
    // Reported with a failure through SCOPED_TRACE, as the cases share the same assertions.
    const char* que;
    // Must be the template of the dialog that abrir opens, since the script is registered under
    // it.
    int plantilla;
    int campo;
    std::function<void()> abrir;
};

TEST_F(FocoEntradas, APromptTakesWhatIsTypedAtOnce)
{
    const Caso casos[] = {
        {"the description asked after a stake-out is recorded", IDD_DATO, IDC_DATO_VALOR,
         [] { PedirDescripcion(1, 2, 9, 107, 2, 86); }},
        {"a value asked by name", IDD_DATO, IDC_DATO_VALOR, Abrir<CDatoDlg>()},
        {"the pole height", IDD_JALON, IDC_JA_ALTURA, Abrir<CJalonDlg>()},
        {"a base name", IDD_NOMBRE_BASE, IDC_NB_NOMBRE, Abrir<CNombreBaseDlg>()},
        {"the reference code and setback", IDD_CODIGO_REFERENCIA, IDC_CF_CODIGO, Abrir<CCodigoRefDlg>()},
        {"the offset or section code", IDD_DESPLAZAMIENTO, IDC_DS_VALOR,
         [] {
             // Written out instead of using Abrir because the mode and the starting text are set
             // before DoModal. With 0.000 already in the field, typing 12 must leave 12 and not
             // 120.000 or 0.00012.
             CDesplamientoDlg dialogo;
             dialogo.modo = MODO_DESPLAZAMIENTO;
             std::strcpy(dialogo.valor, "0.000");
             dialogo.DoModal();
         }},
        {"the resection's station", IDD_INT_INV_ENTRADA, IDC_IIE_NOMBRE, Abrir<CIntInvesaEntradaDlg>()},
        {"the manual orientation", IDD_ORIENTAR_MANUAL, IDC_OM_ESTACION, Abrir<COrientarManualDlg>()},
        {"the backsight base's coordinates", IDD_ORIENTAR_COORD_BASE, IDC_OCB_X, Abrir<COrientarCoordBaseDlg>()},
        {"a profile's start chainage", IDD_TOMAR_PER1, IDC_TP1_PK, Abrir<CTomarPer1Dlg>()},
        {"the drawing's vertical exaggeration", IDD_DATO_LISTA, IDC_DATO_LISTA_FACTOR, Abrir<CDatoListaDLG>()},
        {"a cross-section node", IDD_EDITAR_TRA_PUNTO, IDC_TN_DESPLAZAMIENTO, Abrir<CDibujarTraNodoDLG>()},
        {"a new map server's name", IDD_WMS_EDITAR, IDC_WMS_NOMBRE, Abrir<CWmsEditarDlg>()},
        {"the distance between points", IDD_CALCULOS_DISTANCIA, IDC_CD_INICIAL, Abrir<CCalculosDisDlg>()},
        {"a point reading of the field book", IDD_EDITAR_PUN_LEV, IDC_EPL_HZ, Abrir<CEditarPunLevDlg>()},
        {"a station reading of the field book", IDD_EDITAR_EST_LEV, IDC_EEL_HZ_DIRECTA, Abrir<CEditarEstLevDlg>()},
        {"a set-up of the field book", IDD_EDITAR_POS_LEV, IDC_PSL_ALTURA, Abrir<CEditarPosLevDlg>()},
        {"the polar distance, past the known point's button", IDD_POLARES_RECTANGULARES, IDC_PR_DISTANCIA,
         Abrir<CPuntosPolRecDlg>()},
        {"the stake-out tolerances, past a check box", IDD_CONFIG_MODO, IDC_CM_TOL_LONGITUDINAL,
         Abrir<CConfigModoDLG>()},
        {"the angle sent to the instrument, past the mode's choice", IDD_ORIENTAR_ENVIAR, IDC_OE_ANGULO,
         Abrir<COrientarEnviar>()},
        {"a point's codes, in the list the dialog builds", IDD_CODIGOS, IDC_CSC_CODIGOS, Abrir<CCodigosDlg>()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        // The script is registered before the dialog opens, because abrir does not return until
        // the modal loop ends. The references it captures remain valid meanwhile, as caso and
        // dialogos outlive that call.
        dialogos.Expect(caso.plantilla, [&](DialogDriver& d) {
            CWnd* campo = d.Dialog().GetDlgItem(caso.campo);
            // Without this check a missing control and an absent focus would both be null, and the
            // comparison below would pass.
            ASSERT_NE(campo, nullptr);
            // Whatever the dialog posted while it opened has run by now.
            d.WaitUntil([] { return false; }, 50);
            // Compares window objects, so the focus must be on this very control and not on
            // another one showing the same text.
            EXPECT_EQ(CWnd::GetFocus(), campo);
            // The keys are not addressed to a control, so they show where the focus really is. The
            // characters '1' and '2' have the same values as the virtual key codes of those
            // digits.
            for (UINT tecla : {'1', '2'})
                d.PressKey(tecla);
            // An exact match proves that the typed text replaced the value shown instead of being
            // added to it.
            EXPECT_EQ(d.Text(caso.campo), "12");
            // Lets DoModal return, so that the loop can go on to the next case.
            d.End(IDCANCEL);
        });
        caso.abrir();
    }
}

// Tab goes round the controls a person sees and comes back to the first
// field: the keys never rest on something not shown.
TEST_F(FocoEntradas, TabGoesRoundTheShownControlsBackToTheFirstField)
{
    const Caso casos[] = {
        {"the distance between points", IDD_CALCULOS_DISTANCIA, IDC_CD_INICIAL, Abrir<CCalculosDisDlg>()},
        {"the manual orientation", IDD_ORIENTAR_MANUAL, IDC_OM_ESTACION, Abrir<COrientarManualDlg>()},
        {"the stake-out tolerances", IDD_CONFIG_MODO, IDC_CM_TOL_LONGITUDINAL, Abrir<CConfigModoDLG>()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        dialogos.Expect(caso.plantilla, [&](DialogDriver& d) {
            CWnd* campo = d.Dialog().GetDlgItem(caso.campo);
            ASSERT_NE(campo, nullptr);
            d.WaitUntil([] { return false; }, 50);
            // Fatal, because the loop below measures a round trip from this field and its count
            // means nothing from another start.
            ASSERT_EQ(CWnd::GetFocus(), campo);
            int tabuladores = 0;
            // The test comes after the Tab because the focus is on campo to begin with, and a loop
            // testing first would end at once. The limit of 40 stops the walk when the focus
            // circles among other controls.
            do {
                d.PressKey(VK_TAB);
                ++tabuladores;
                CWnd* foco = CWnd::GetFocus();
                ASSERT_NE(foco, nullptr) << "after " << tabuladores << " Tabs";
                CRect caja;
                foco->GetWindowRect(&caja);
                // A window can be flagged visible and still have an empty rectangle, so its width
                // and height are checked too.
                EXPECT_TRUE(foco->IsWindowVisible() && caja.Width() > 0 && caja.Height() > 0)
                    << "control " << foco->GetDlgCtrlID() << " after " << tabuladores << " Tabs";
            } while (CWnd::GetFocus() != campo && tabuladores < 40);
            // Tells the two ways out of the loop apart: coming back on the 40th Tab passes,
            // running out of Tabs elsewhere fails.
            EXPECT_EQ(CWnd::GetFocus(), campo) << "back to the first field";
            // A single Tab ending on the same field would mean that the focus never moved.
            EXPECT_GT(tabuladores, 1);
            d.End(IDCANCEL);
        });
        caso.abrir();
    }
}

} // namespace
} // namespace ostrel::testing
