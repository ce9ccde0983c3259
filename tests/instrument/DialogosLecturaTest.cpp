// The manual-entry reading dialog, the single reading tool and the reading
// precision switch, against the recording driver.
#include <string>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "app/EstadoEstacion.h"
#include "app/Unidades.h"
#include "instrument/CLectManualDlg.h"
#include "instrument/CLecturaDlg.h"
#include "instrument/CPrecisionDlg.h"
#include "instrument/LecturaManual.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Scripts the modal reading dialogs: a test queues a lambda with `dialogos.Expect`, and the lambda
// then plays the user while `DoModal` or a reading call holds the thread. The fixture underneath
// supplies `guion`, which hands out queued instrument replies and logs the driver calls, and
// `cuadros`, which collects the message boxes, so each test compares fields, boxes and calls with
// what it queued. The angle unit, the manual-entry flag and the typing-dialog hook are globals, so
// they are put back after each test. Replies and scripts have to be queued before the dialog that
// uses them opens.
class DialogosLecturaTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        UnidadAngulos = 1;
    }

    void TearDown() override
    {
        // Hook and flag outlive the fixture object; left set, they would carry manual entry over
        // into a later test.
        FijarDialogoLecturaManual(nullptr);
        EquipoManual = 0;
        UnidadAngulos = 1;
        EntornoEquipo::TearDown();
    }

    ScriptedDialogs dialogos;
};

// ---- Manual entry: the instrument layer's typing dialog

TEST_F(DialogosLecturaTest, ManualReadingIsTypedInTheDisplayUnit)
{
    EquipoManual = 1;
    FijarDialogoLecturaManual(MostrarLecturaManual);
    struct Caso {
        const char* por;
        int unidad;
        const char* horizontal;
        const char* corregido;  // typed after the refusal of `horizontal`; nullptr: none
        double gon;
    };
    // D.MMSS packs minutes and seconds behind the point: 90.3000 is 90 degrees 30 minutes, or 90.5
    // degrees, and 90.5 x 10 / 9 = 100.5555556 gon. Readings come back in gon whatever unit was
    // typed.
    const Caso casos[] = {
        {"gon", 1, "12.5", nullptr, 12.5},
        {"degrees D.MMSS: 90 degrees 30 minutes", 0, "90.3000", nullptr, 100.5555556},
        {"not a number is refused, then one is typed", 1, "doce", "12", 12.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        UnidadAngulos = c.unidad;
        // The refusal check expects exactly one box, so boxes of earlier cases must be gone.
        cuadros.shown.clear();
        dialogos.Expect(IDD_LECTURA_MANUAL, [&](DialogDriver& d) {
            // The message table is in Windows-1252 while the driver reports UTF-8, hence the
            // conversion before comparing.
            EXPECT_EQ(d.Text(IDC_LM_ETIQUETA_DISTANCIA), platform::Cp1252ToUtf8(LeeMensaje(2, 9, 53)));
            d.SetText(IDC_LM_DISTANCIA, "25.5");
            d.SetText(IDC_LM_HORIZONTAL, c.horizontal);
            d.SetText(IDC_LM_VERTICAL, "100");
            AceptarTitulo(d);
            if (c.corregido == nullptr)
                return;
            // A refused OK must leave the same dialog open, because the corrected angle is typed
            // into it and accepted below.
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
            EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(LeeMensaje(2, 9, 20)));
            d.SetText(IDC_LM_HORIZONTAL, c.corregido);
            AceptarTitulo(d);
        });
        // No case expects a negative angle, so a value left unwritten by the call shows up in the
        // comparison.
        double horizontal = -1.0, vertical = -1.0;
        ASSERT_EQ(EquipoLecturaAngular(&horizontal, &vertical), 1);
        EXPECT_NEAR(horizontal, c.gon, 1e-6);
    }
}

TEST_F(DialogosLecturaTest, ManualReadingEndedWithCancelOrBackFails)
{
    EquipoManual = 1;
    FijarDialogoLecturaManual(MostrarLecturaManual);
    // The two scripts are used up in order, one for each reading call below. This one types a
    // distance first, to show that a filled field does not turn a cancel into a reading.
    dialogos.Expect(IDD_LECTURA_MANUAL, [](DialogDriver& d) {
        d.SetText(IDC_LM_DISTANCIA, "25.5");
        d.Click(IDC_LM_CANCELAR);
    });
    dialogos.Expect(IDD_LECTURA_MANUAL, [](DialogDriver& d) { CancelarTitulo(d); });
    double distancia = 0.0, horizontal = 0.0, vertical = 0.0;
    EXPECT_EQ(EquipoLecturaCompleta(&distancia, &horizontal, &vertical, 1, 0), 0);
    EXPECT_EQ(EquipoLecturaCompleta(&distancia, &horizontal, &vertical, 1, 0), 0);
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_LECTURA_MANUAL, IDD_LECTURA_MANUAL));
}

// ---- "Lectura": the single reading tool

TEST_F(DialogosLecturaTest, ReadingFromASetUpStationShowsTheReducedPoint)
{
    Conectar();
    // With a base named, the dialog also works out coordinates; the next test names none and finds
    // X and the height difference blank.
    std::strcpy(BaseActual, "B1");
    EstacionEstablecida = 1;
    EstacionX = 1000.0;
    EstacionY = 2000.0;
    EstacionZ = 100.0;
    AlturaAparato = 1.5;
    AlturaPrisma = 1.8;
    // 50 m at 50 gon, 95 gon zenith: 50 tan(5 gon) = 3.935085 m up.
    guion.Responder("LecturaCompleta", Lectura(50.0, 95.0, 50.0));
    dialogos.Expect(IDD_LECTURA, [](DialogDriver& d) {
        d.Click(IDC_LEC_MEDIR);
        EXPECT_EQ(d.Text(IDC_LEC_DISTANCIA), "50.000");
        EXPECT_EQ(d.Text(IDC_LEC_HORIZONTAL), "50.0000");
        EXPECT_EQ(d.Text(IDC_LEC_VERTICAL), "95.0000");
        // The 50 m count as horizontal distance: sine and cosine of 50 gon are both 0.707107, so
        // each axis gains 35.355.
        EXPECT_EQ(d.Text(IDC_LEC_X), "1035.355");
        EXPECT_EQ(d.Text(IDC_LEC_Y), "2035.355");
        // Station height plus instrument height plus rise minus prism height: 100 + 1.5 + 3.935 -
        // 1.8 = 103.635. The height difference below is the same sum without the station's 100.
        EXPECT_EQ(d.Text(IDC_LEC_Z), "103.635");
        EXPECT_EQ(d.Text(IDC_LEC_DESNIVEL), "3.635");
        EXPECT_TRUE(d.Enabled(IDC_LEC_MEDIR));
        d.SaveScreen("lectura_scale1", 1);
        d.SaveScreen("lectura_scale2", 2);
        AceptarTitulo(d);
    });
    CLecturaDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(DialogosLecturaTest, ReadingWithoutABaseShowsDistanceAndAnglesOnly)
{
    Conectar();
    EstacionEstablecida = 1;
    // 50 x 0.9996 = 49.98, the distance expected below.
    FactorEscala = 0.9996;
    // The configured quick key has to start a full measurement just as the button does.
    ConfiguracionActual.TeclaRapida = VK_F1;
    guion.Responder("LecturaCompleta", Lectura(50.0, 95.0, 50.0));
    guion.Responder("LecturaAngular", Lectura(123.4567, 98.7654, 0.0));
    // Angular replies are handed out in order: the first click gets the angles, the second this
    // failure. The failure must leave the earlier angles on screen and show the single box checked
    // at the end.
    guion.Responder("LecturaAngular", Fallo());
    dialogos.Expect(IDD_LECTURA, [](DialogDriver& d) {
        d.PressKey(VK_F1);
        EXPECT_EQ(d.Text(IDC_LEC_DISTANCIA), "49.980") << "scaled by the station's factor";
        EXPECT_EQ(d.Text(IDC_LEC_X), "");
        EXPECT_EQ(d.Text(IDC_LEC_DESNIVEL), "");
        d.Click(IDC_LEC_ANGULOS);
        EXPECT_EQ(d.Text(IDC_LEC_HORIZONTAL), "123.4567");
        EXPECT_EQ(d.Text(IDC_LEC_VERTICAL), "98.7654");
        // An angles-only reading leaves the distance of the full measurement standing.
        EXPECT_EQ(d.Text(IDC_LEC_DISTANCIA), "49.980");
        d.Click(IDC_LEC_ANGULOS);
        EXPECT_EQ(d.Text(IDC_LEC_HORIZONTAL), "123.4567");
        AceptarTitulo(d);
    });
    CLecturaDlg dlg;
    dlg.DoModal();
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 98)));
}

// ---- "Precisión Lectura"

TEST_F(DialogosLecturaTest, PrecisionSwitchIsSavedAndSentOnOKOnly)
{
    Conectar();
    // Starts from high precision in both memory and file, so a change that slipped through on
    // Escape would show.
    ConfiguracionActual.modoAltaPrecision = 1;
    GuardarConfiguracion(ConfiguracionActual);
    dialogos.Expect(IDD_PRECISION, [](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_PR_ALTA_PRECISION));
        d.Click(IDC_PR_ALTA_PRECISION);
        d.PressKey(VK_ESCAPE);
    });
    CPrecisionDlg atras;
    EXPECT_EQ(atras.DoModal(), IDCANCEL);
    EXPECT_EQ(ConfiguracionGuardada().modoAltaPrecision, 1);
    EXPECT_THAT(guion.Entradas(), IsEmpty()) << "nothing sent";

    dialogos.Expect(IDD_PRECISION, [](DialogDriver& d) {
        // One click reaches 0 only because the cancelled run left the box ticked.
        d.Click(IDC_PR_ALTA_PRECISION);
        d.SaveScreen("precision_scale1", 1);
        d.SaveScreen("precision_scale2", 2);
        d.ClickCaptionButton(0);
    });
    CPrecisionDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ConfiguracionGuardada().modoAltaPrecision, 0);
    // The log covers both runs, so a single call means that only the OK sent something. The
    // argument is the inverse of the record: modoAltaPrecision 0 goes out as 1.
    ASSERT_EQ(guion.Llamadas().size(), 1u);
    EXPECT_EQ(guion.Llamadas()[0].entrada, "EstadoEstacion");
    EXPECT_THAT(guion.Llamadas()[0].argumentos, ElementsAre("1")) << "1: the normal mode";
}

} // namespace
} // namespace ostrel::testing
