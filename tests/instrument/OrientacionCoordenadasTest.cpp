// The orientation by coordinates and the older orientation menu's dialogs:
// the backsight's theoretical and measured values, OK with bases picked from
// the listing, the manual orientation's limits, the last orientation
// restored from "ultBase.txt", and a base typed in.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/EstadoEstacion.h"
#include "app/Unidades.h"
#include "data/FicheroBases.h"
#include "data/ListadosSeleccion.h"
#include "instrument/COpOrientarDlg.h"
#include "instrument/COrientarCoordBaseDlg.h"
#include "instrument/COrientarDlg.h"
#include "instrument/COrientarManualDlg.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

// Two bases 100.000 m apart, B due north of A.
const char BASES[] =
    "A 1000.000 1000.000 100.000 1.00000000 clavo\n"
    "B 1000.000 1100.000 101.000 1.00000000 hito\n";

class OrientacionCoordenadas : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        // A fatal failure inside Conectar would only leave that function. The macro also ends
        // SetUp here, so the project and the globals are not prepared on a failed connection.
        ASSERT_NO_FATAL_FAILURE(Conectar());
        PrepararReduccionSimple();
        proyecto = std::make_unique<ProyectoPrueba>(nullptr, BASES);
        UnidadAngulos = 1;
        // Equal instrument and prism heights cancel out in a height difference. The tests that
        // expect another height type it or read it from the file.
        AlturaAparato = 1.5;
        AlturaPrisma = 1.5;
    }
    void TearDown() override
    {
        // The listing is a global hook that one of the tests replaces. It is taken off here so
        // that no later test gets that test's canned picks.
        FijarListadoCompleto(nullptr);
        EntornoEquipo::TearDown();
    }
    static std::string Etiqueta(int n, const char* valor)
    {
        // The message table is in code page 1252 and the dialog texts are compared as UTF-8, so
        // the label is converted before the value is joined to it.
        return platform::Cp1252ToUtf8(LeeMensaje(2, 9, n)) + " " + valor;
    }

    std::unique_ptr<ProyectoPrueba> proyecto;
    ScriptedDialogs dialogos;
};

TEST_F(OrientacionCoordenadas, MeasuredBacksightAgainstTheoryThenOriented)
{
    // 100.010 m measured on a level sight to a target 1 m higher.
    guion.Responder("LecturaCompleta", Lectura(0.0, 99.3634, 100.010));
    // The circle read back after orienting. It equals the azimuth sent, so the correction stays
    // 0.0000.
    guion.Responder("LecturaAngular", Lectura(0.0, 100.0, 0.0));
    // The script must be registered before DoModal, which does not return until the dialog is
    // closed.
    dialogos.Expect(IDD_ORIENTAR_COORDENADAS, [](DialogDriver& d) {
        // OK is pressed before anything is measured. It has to be refused with the message checked
        // after DoModal, and the dialog must stay open for the steps that follow.
        d.ClickCaptionButton(0);
        d.SetText(IDC_OC_ESTACION, "A");
        // Typed in lower case on purpose: BaseOrientacion must end up as "B", the way the bases
        // file spells it.
        d.SetText(IDC_OC_ORIENTACION, "b");
        d.Click(IDC_OC_MEDIR);
        EXPECT_EQ(d.Text(IDC_OC_DT), Etiqueta(54, "100.000"));
        EXPECT_EQ(d.Text(IDC_OC_DM), Etiqueta(54, "100.010"));
        EXPECT_EQ(d.Text(IDC_OC_DIF_D), Etiqueta(54, "0.010"));
        EXPECT_EQ(d.Text(IDC_OC_ZT), Etiqueta(55, "101.000"));
        d.SaveScreen("orientacion_coordenadas");
        d.ClickCaptionButton(0);
    });
    COrientarDlg dlg;
    EXPECT_EQ(dlg.DoModal(), ORIENTADO_COORDENADAS);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(3, 9, 45))) << "OK before measuring";
    // Sent exactly once, although OK was pressed twice. The angle is the azimuth from A to B,
    // atan2(0, 100) = 0.
    EXPECT_THAT(Argumentos("OrientaAparato"), ElementsAre(ElementsAre("0.0000")));
    EXPECT_STREQ(BaseActual, "A");
    EXPECT_STREQ(BaseOrientacion, "B");
    EXPECT_EQ(EstacionEstablecida, 1);
    // The lines are the station, the correction and the two heights that SetUp left at 1.5. The
    // restoring test below reads the same layout.
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto->carpeta + "ultBase.txt"), "A\n0.0000\n1.500\n1.500\n");
}

TEST_F(OrientacionCoordenadas, BasesPickedFromTheListingAreEnoughToOrient)
{
    // A lambda used as a plain function pointer cannot capture, so the count of calls is static.
    // It is reset on entry because a static keeps its value when the test is repeated in one
    // process.
    static int llamada = 0;
    llamada = 0;
    FijarListadoCompleto([](const char*, int tipo, char* nombre) {
        EXPECT_EQ(tipo, 14);
        std::strcpy(nombre, llamada++ == 0 ? "B" : "A");
        return 1;
    });
    // B is due north of A: the circle read back at 0.
    guion.Responder("LecturaAngular", Lectura(0.0, 100.0, 0.0));
    dialogos.Expect(IDD_ORIENTAR_COORDENADAS, [](DialogDriver& d) {
        // The listing hands out "B" on its first call and "A" on its second, so the orientation
        // base must be picked before the station. The other order would swap them.
        d.Click(IDC_OC_BUSCAR_ORIENTACION);
        d.Click(IDC_OC_BUSCAR_ESTACION);
        EXPECT_EQ(d.Text(IDC_OC_ESTACION), "A");
        // Nothing was typed, so picking the second base must itself bring the theoretical distance
        // up to date.
        EXPECT_EQ(d.Text(IDC_OC_DT), Etiqueta(54, "100.000"));
        EXPECT_EQ(d.Text(IDC_OC_DM), platform::Cp1252ToUtf8(LeeMensaje(2, 9, 54))) << "nothing measured";
        // Differs from the 1.5 that SetUp left, so the check after DoModal proves that OK reads
        // this field.
        d.SetText(IDC_OC_ALTURA_APARATO, "1.620");
        d.ClickCaptionButton(0);
    });
    COrientarDlg dlg;
    EXPECT_EQ(dlg.DoModal(), ORIENTADO_COORDENADAS);
    EXPECT_DOUBLE_EQ(AlturaAparato, 1.62) << "the height typed, though nothing was measured";
}

TEST_F(OrientacionCoordenadas, ManualOrientationRefusesAFullTurn)
{
    dialogos.Expect(IDD_ORIENTAR_MANUAL, [this](DialogDriver& d) {
        d.SaveScreen("orientacion_manual");
        d.SetText(IDC_OM_ESTACION, "NUEVA");
        d.SetText(IDC_OM_CORRECCION, "400");
        d.ClickCaptionButton(0);
        // Valid corrections lie below 400. The box is counted here, inside the script, to tie it
        // to the first OK; the dialog is still open and takes the next value.
        EXPECT_EQ(cuadros.Texts().size(), 1u) << "400 gon is refused";
        d.SetText(IDC_OM_CORRECCION, "399.9999");
        d.ClickCaptionButton(0);
    });
    COrientarManualDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // A station that is not in the bases file is still accepted by name, with the correction as
    // typed. Only EstacionEstablecida stays 0.
    EXPECT_STREQ(BaseActual, "NUEVA");
    EXPECT_EQ(EstacionEstablecida, 0) << "not a base of the file";
    EXPECT_DOUBLE_EQ(CorreccionOrientacion, 399.9999);
}

TEST_F(OrientacionCoordenadas, LastOrientationIsRestoredFromItsFileWithoutSendingAnything)
{
    const std::string ultBase = proyecto->carpeta + "ultBase.txt";
    const std::string lineaNoValida2 = FormatearMensaje(2, 8, 111, 2, ultBase.c_str());
    struct Caso {
        const char* porque;
        const char* fichero;  // nullptr: no file
        int restaurada;
        std::string aviso;    // the one box of a refusal; empty: any
    } casos[] = {
        {"written by the angular orientation, three decimals", "B\n12.345\n1.620\n1.800\n", 1, ""},
        {"its base no longer in the file", "Z9\n1.0000\n1.500\n", 0, ""},
        {"no instrument height", "A\n1.0000\n", 0, LeeMensaje(3, 9, 30)},
        // The instrument's circle no longer matches the file's correction.
        {"a later orientation did not stand", "B\n12.345\n1.620\n1.800\nSIN ORIENTAR\n", 0, LeeMensaje(2, 7, 6)},
        // Read whole, as the start-up reads it, or not at all.
        {"a correction and a height with letters", "B\n12.3x5\n1.6abc\n", 0, lineaNoValida2},
        {"a correction and a height that are words", "B\nabc\nxyz\n", 0, lineaNoValida2},
        {"an instrument height no set-up has", "B\n12.345\n1620\n", 0, FormatearMensaje(2, 8, 111, 3, ultBase.c_str())},
        {"an empty file", "", 0, LeeMensaje(3, 9, 28)},
        {"no file", nullptr, 0, LeeMensaje(3, 9, 31)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        if (c.fichero != nullptr)
            platform::ReplaceFileContents(ultBase, c.fichero);
        else
            std::remove(ultBase.c_str());
        // A restored case leaves B as the oriented station. Without this reset the refused cases
        // after it would find that state and fail.
        EstadoEstacion = EstadoEstacion_t{};
        cuadros.shown.clear();
        dialogos.Expect(IDD_OP_ORIENTAR, [&c](DialogDriver& d) {
            d.SaveScreen("menu_orientacion");
            // A successful restore closes the menu by itself with IDOK. After a refusal the menu
            // stays open, so the script has to end it, or DoModal would not return.
            d.Click(IDC_OO_ULTIMA);
            if (!c.restaurada)
                d.End(IDCANCEL);
        });
        COpOrientarDlg menu;
        EXPECT_EQ(menu.DoModal(), c.restaurada ? IDOK : IDCANCEL);
        // One box is shown on success as well as on refusal. This is an ASSERT because the next
        // check reads the first element.
        ASSERT_EQ(cuadros.Texts().size(), 1u);
        if (!c.aviso.empty()) {
            EXPECT_EQ(cuadros.Texts()[0], c.aviso);
        }
        if (c.restaurada) {
            EXPECT_STREQ(BaseActual, "B");
            EXPECT_DOUBLE_EQ(CorreccionOrientacion, 12.345);
            EXPECT_DOUBLE_EQ(AlturaAparato, 1.62);
            // The last-station file holds no coordinates, so 1000 and 1100 show that B was looked
            // up in the bases file.
            EXPECT_EQ(EstacionX, 1000.0);
            EXPECT_EQ(EstacionY, 1100.0);
        } else {
            // A refusal is all or nothing: even when the first line names a valid base, as in most
            // of these cases, no station may be left set.
            EXPECT_STREQ(BaseActual, "");
            EXPECT_EQ(EstacionOrientada, 0);
        }
    }
    // Checked once after the loop, so it covers all the cases, the successful restore included.
    EXPECT_TRUE(guion.Entradas().empty()) << "nothing sent to the instrument";
}

TEST_F(OrientacionCoordenadas, ABaseTypedInGoesIntoTheBasesFileInOrder)
{
    dialogos.Expect(IDD_ORIENTAR_COORD_BASE, [this](DialogDriver& d) {
        // The name is not typed: it comes from dlg.Nombre, which is filled in below before
        // DoModal.
        EXPECT_EQ(d.Text(IDC_OCB_NOMBRE), "AB");
        d.SaveScreen("coordenadas_base");
        d.SetText(IDC_OCB_X, "1050.5");
        // A text that is not a number is refused, not stored as 0.
        d.SetText(IDC_OCB_Y, "no es un numero");
        d.ClickCaptionButton(0);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 9, 20)));
        // One past what a line of the bases file holds would be written and
        // then not found: refused in its field with the limit.
        cuadros.shown.clear();
        d.SetText(IDC_OCB_Y, "5000000000");
        d.ClickCaptionButton(0);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        // The limit is given with three decimals. Clearing the boxes first makes this the only one
        // expected, without the earlier refusal.
        EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(2, 9, 18)) + "1000000000.000"));
        // Only Y is typed again. The X of 1050.5 must survive both refusals to reach the file.
        d.SetText(IDC_OCB_Y, "1100.25");
        d.ClickCaptionButton(0);
    });
    COrientarCoordBaseDlg dlg;
    std::strcpy(dlg.Nombre, "AB");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    Vector<Bse_t> bases;
    ASSERT_TRUE(LeerFicheroBases(bases, proyecto->bases.c_str()));
    ASSERT_EQ(bases.NumElementos(), 3);
    // AB sorts between A and B, so it belongs at index 1. A base simply appended would be at index
    // 2.
    EXPECT_STREQ(bases[1].nombre, "AB");
    EXPECT_EQ(bases[1].x, 1050.5);
    EXPECT_EQ(bases[1].y, 1100.25);
}

} // namespace
} // namespace ostrel::testing
