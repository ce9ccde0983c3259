// The circle through three points, and the remote height measured with the
// recording driver.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "calc/dialogs/CAlturaRemotaDlg.h"
#include "calc/dialogs/CCalculoCentroCirculoDlg.h"
#include "compartido/CamposNumericos.h"
#include "instrument/EstacionLibreta.h"
#include "tests/FalloLectura.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Scripted runs of two modal dialogs against a temporary project. Each test registers a script for
// a dialog identifier, or a replacement for the orientation dialog, and then calls DoModal; a
// script clicks, types and reads the controls while the dialog is open. Once DoModal returns, the
// tests look at what outlives the dialog: the text of the points file, the message boxes collected
// in cuadros, or the global pole height. The circle tests feed on chosen points, while the remote
// height tests take their readings from answers queued in guion. Those answers and scripts must be
// in place before the click or call that uses them.
const char* const PUNTOS = "120 0.000 0.000 0.000  \n"
                           "B3 10.000 0.000 0.000  \n"
                           "7 0.000 10.000 0.000  \n"
                           "8 10.000 10.000 0.000  \n"
                           "9 20.000 0.000 0.000  \n"
                           "10 5.000 5.000 0.000  \n";

class CentroCirculoDlgTest : public EntornoCalculos {
protected:
    // Chooses the three points in button order, so a caller can give the same points in another
    // order and check that the centre does not change.
    void Elegir(DialogDriver& d, const char* a, const char* b, const char* c)
    {
        for (auto [nombre, boton] : {std::pair{a, IDC_CCC_ELEGIR1}, std::pair{b, IDC_CCC_ELEGIR2},
                                     std::pair{c, IDC_CCC_ELEGIR3}}) {
            // The answer to the point dialog is prepared before the click that needs it; the other
            // way round the click would find no answer waiting.
            ElegirPunto(nombre);
            d.Click(boton);
        }
    }
};

// Points 120 (0, 0), B3 (10, 0) and 7 (0, 10) form a right angle, so the centre is the middle of
// the long side, (5, 5). The name B3 has no numeric value, which leaves 120 as the greatest number
// and 121 as the next.
TEST_F(CentroCirculoDlgTest, CentreDrawnAndStoredUnderTheNextNumbers)
{
    ProyectoPrueba proyecto(PUNTOS, nullptr);
    CCalculoCentroCirculoDlg dlg;
    dialogos.Expect(IDD_CENTRO_CIRCULO, [&](DialogDriver& d) {
        EXPECT_EQ(dlg.SiguienteNumero(), 121) << "B3 counts 0";
        d.Click(IDC_CCC_GRABAR);  // nothing calculated yet: nothing stored
        Elegir(d, "120", "B3", "7");
        EXPECT_EQ(d.Text(IDC_CCC_PUNTO2), "P_B3");
        d.Click(IDC_CCC_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CCC_X), "Coord X: 5.000");
        EXPECT_EQ(d.Text(IDC_CCC_Y), "Coord Y: 5.000");
        EXPECT_EQ(dlg.Dibujo().NumElementos(), 5) << "the circle, three points and the centre";
        // The condition never holds, so the wait runs to its full limit before the screen is
        // saved.
        d.WaitUntil([] { return false; }, 100);
        d.SaveScreen("calc_centro_circulo");
        // Saving does not use up the result: two clicks store the same centre twice, and the
        // number moves on from 121 to 122.
        d.Click(IDC_CCC_GRABAR);
        d.Click(IDC_CCC_GRABAR);
        // Another calculation replaces the drawing.
        Elegir(d, "8", "120", "9");
        // Points 8 (10, 10), 120 (0, 0) and 9 (20, 0) all lie 10 from (10, 0). The element count
        // must still be 5; a drawing that was added to instead of replaced would hold 10.
        d.Click(IDC_CCC_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CCC_X), "Coord X: 10.000");
        EXPECT_EQ(dlg.Dibujo().NumElementos(), 5);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The original text must come first and unchanged, with the centres appended. The second
    // circle was calculated but not saved, so closing with OK must not add it.
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), std::string(PUNTOS) + "121 5.000 5.000 0.000 CentroCirculo \n"
                                                                            "122 5.000 5.000 0.000 CentroCirculo \n");
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Punto Almacenado", "Punto Almacenado"));
}

// The circle through (3.3, 0), (0, 3.3) and (-3.3, 0) has its centre a
// rounding error below (0, 0): shown and stored as 0.000, never -0.000.
TEST_F(CentroCirculoDlgTest, ACentreJustBelowZeroIsStoredAsZero)
{
    const std::string puntos = "1 3.300 0.000 0.000  \n2 0.000 3.300 0.000  \n3 -3.300 0.000 0.000  \n";
    ProyectoPrueba proyecto(puntos.c_str(), nullptr);
    CCalculoCentroCirculoDlg dlg;
    dialogos.Expect(IDD_CENTRO_CIRCULO, [&](DialogDriver& d) {
        Elegir(d, "1", "2", "3");
        d.Click(IDC_CCC_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CCC_X), "Coord X: 0.000");
        EXPECT_EQ(d.Text(IDC_CCC_Y), "Coord Y: 0.000");
        d.Click(IDC_CCC_GRABAR);
        AceptarTitulo(d);
    });
    dlg.DoModal();
    // The sign must be gone from the file as well as from the screen, since the stored line is
    // compared as text.
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntos + "4 0.000 0.000 0.000 CentroCirculo \n");
}

// A point on a line the reader passes over keeps its number: the centre is
// stored past it, and the line stays as it was.
TEST_F(CentroCirculoDlgTest, TheCentreIsNumberedPastAPointOnALineNotRead)
{
    const std::string puntos = "1 3.300 0.000 0.000  \n2 0.000 3.300 0.000  \n7 abc 2.000 3.000 X\n"
                               "3 -3.300 0.000 0.000  \n";
    ProyectoPrueba proyecto(puntos.c_str(), nullptr);
    CCalculoCentroCirculoDlg dlg;
    dialogos.Expect(IDD_CENTRO_CIRCULO, [&](DialogDriver& d) {
        // The readable lines hold 1, 2 and 3, which alone would give 4. The 7 on the line with
        // "abc" still counts, so the next number is 8.
        EXPECT_EQ(dlg.SiguienteNumero(), 8);
        Elegir(d, "1", "2", "3");
        d.Click(IDC_CCC_CALCULAR);
        d.Click(IDC_CCC_GRABAR);
        AceptarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntos + "8 0.000 0.000 0.000 CentroCirculo \n");
}

// The last point number is still given to a centre; past it none is
// stored: the user is told and the file stays byte for byte.
TEST_F(CentroCirculoDlgTest, NoCentreIsStoredPastTheLastPointNumber)
{
    // The greatest number here is one below the last that may be given, so exactly one centre
    // fits: 2147483645 + 1 = 2147483646.
    const std::string puntos = "1 3.300 0.000 0.000  \n2 0.000 3.300 0.000  \n2147483645 -3.300 0.000 0.000  \n";
    const std::string conUltimo = puntos + "2147483646 0.000 0.000 0.000 CentroCirculo \n";
    ProyectoPrueba proyecto(puntos.c_str(), nullptr);
    CCalculoCentroCirculoDlg dlg;
    dialogos.Expect(IDD_CENTRO_CIRCULO, [&](DialogDriver& d) {
        Elegir(d, "1", "2", "2147483645");
        d.Click(IDC_CCC_CALCULAR);
        d.Click(IDC_CCC_GRABAR);
        // With the last number used, 0 stands for "no number left"; it is not a number to store
        // under.
        EXPECT_EQ(dlg.SiguienteNumero(), 0);
        d.Click(IDC_CCC_GRABAR);
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), conUltimo);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Checked again after OK, because closing the dialog must not write the refused centre either.
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), conUltimo);
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Punto Almacenado", FormatearMensaje(0, 4, 263, NUMERO_PUNTO_MAXIMO)));
}

// Opened while the points file cannot be read, the dialog has no number
// for the centre: a number from the part read could be one the file holds.
// "Grabar" reads the file again; while it still cannot be read the file is
// named and kept byte for byte, and once it reads the centre goes after
// its greatest number.
TEST_F(CentroCirculoDlgTest, NoCentreIsStoredInAPointsFileThatCannotBeRead)
{
    std::string puntos = "1 3.300 0.000 0.000  \n2 0.000 3.300 0.000  \n3 -3.300 0.000 0.000  \n";
    // These points raise the greatest number to 60, so the centre must become 61. They lie away
    // from the circle and are not chosen.
    for (int i = 4; i <= 60; ++i)
        puntos += std::to_string(i) + " 100.000 100.000 0.000  \n";
    ProyectoPrueba proyecto(puntos.c_str(), nullptr);
    // Reading fails for as long as this object lives. Holding it by pointer lets the script lift
    // the failure and bring it back while the dialog stays open, and it is created first so that
    // the dialog already opens with it.
    auto fallo = std::make_unique<FalloLectura>(proyecto.puntos);
    CCalculoCentroCirculoDlg dlg;
    dialogos.Expect(IDD_CENTRO_CIRCULO, [&](DialogDriver& d) {
        EXPECT_EQ(dlg.SiguienteNumero(), NUMERO_PUNTO_SIN_LEER);
        fallo.reset();  // the disk answers again
        Elegir(d, "1", "2", "3");
        d.Click(IDC_CCC_CALCULAR);
        // The failure returns after the calculation, so saving is the step that meets it and not
        // the choice of points.
        fallo = std::make_unique<FalloLectura>(proyecto.puntos);
        d.Click(IDC_CCC_GRABAR);
        // Lifted before the comparison, since the test itself has to read the points file there.
        fallo.reset();
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntos);
        // The result survived the refused attempt: this click stores it without a new calculation,
        // under a number taken from the file as it now reads.
        d.Click(IDC_CCC_GRABAR);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), puntos + "61 0.000 0.000 0.000 CentroCirculo \n");
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(0, 4, 264, proyecto.puntos.c_str()), "Punto Almacenado"));
}

// Points 120, 10 and 8 lie on the line y = x and have no circle. Points 120 (0, 0), 8 (10, 10) and
// 9 (20, 0) do have one, though the first and third share their y, which makes that chord
// horizontal and its perpendicular bisector vertical. The centre (10, 0) must come out in either
// order.
TEST_F(CentroCirculoDlgTest, OnlyCollinearPointsAreRefused)
{
    ProyectoPrueba proyecto(PUNTOS, nullptr);
    // A bare "Coord X" or "Coord Y" is the label without a value, which is how the dialog looks
    // when no centre was found.
    const struct {
        const char* por;
        const char* a;
        const char* b;
        const char* c;
        const char* x;
        const char* y;
    } casos[] = {
        {"collinear", "120", "10", "8", "Coord X", "Coord Y"},
        {"first and third at the same y", "120", "8", "9", "Coord X: 10.000", "Coord Y: 0.000"},
        {"the same points in another order", "8", "120", "9", "Coord X: 10.000", "Coord Y: 0.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        // The boxes are collected across the whole test, so they are emptied here to let the
        // checks below see just this row.
        cuadros.shown.clear();
        CCalculoCentroCirculoDlg dlg;
        dialogos.Expect(IDD_CENTRO_CIRCULO, [&](DialogDriver& d) {
            Elegir(d, c.a, c.b, c.c);
            d.Click(IDC_CCC_CALCULAR);
            EXPECT_EQ(d.Text(IDC_CCC_X), c.x);
            EXPECT_EQ(d.Text(IDC_CCC_Y), c.y);
            CancelarTitulo(d);
        });
        dlg.DoModal();
        // The bare label marks the refused row. The texts are compared by content because
        // comparing the two pointers would not tell whether they match.
        if (std::strcmp(c.x, "Coord X") == 0)
            EXPECT_THAT(cuadros.Texts(), ElementsAre("ERROR: Imposible calcular centro del círculo"));
        else
            EXPECT_THAT(cuadros.Texts(), IsEmpty());
    }
}

// Cancelling a new choice of the second point drops the point but leaves its description, so the
// text in the dialog does not prove that a point is chosen. The calculation must then leave the
// coordinate label bare.
TEST_F(CentroCirculoDlgTest, APointNoLongerChosenStopsTheCalculationAndThePoleHeightIsTaken)
{
    ProyectoPrueba proyecto(PUNTOS, nullptr);
    CCalculoCentroCirculoDlg dlg;
    dialogos.Expect(IDD_CENTRO_CIRCULO, [&](DialogDriver& d) {
        // Typed before the points are chosen, because choosing a point is what copies the pole
        // height into the global AlturaPrisma.
        d.SetText(IDC_CCC_JALON, "1.800");
        Elegir(d, "120", "B3", "7");
        EXPECT_DOUBLE_EQ(AlturaPrisma, 1.8);
        CancelarPunto();
        d.Click(IDC_CCC_ELEGIR2);
        EXPECT_EQ(d.Text(IDC_CCC_PUNTO2), "P_B3") << "the description stays";
        d.Click(IDC_CCC_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CCC_X), "Coord X");
        d.SetText(IDC_CCC_JALON, "");
        CancelarPunto();
        d.Click(IDC_CCC_ELEGIR1);
        CancelarTitulo(d);
    });
    dlg.DoModal();
    // The single box belongs to the empty pole height, so the calculation lacking a point ended
    // without one. The empty text must not overwrite the 1.8 taken earlier.
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 8)));
    EXPECT_DOUBLE_EQ(AlturaPrisma, 1.8);
}

// Sets up on base B1 before each test, so the dialog finds a station and opens without asking for
// an orientation first.
class AlturaRemotaDlgTest : public EntornoCalculos {
protected:
    void SetUp() override
    {
        EntornoCalculos::SetUp();
        EstacionarSobreB1();
    }

    void TearDown() override
    {
        // Takes out any replacement a test installed for the orientation dialog; left in place, it
        // would answer in later tests too.
        FijarDialogoOrientacionAngular(nullptr);
        EntornoCalculos::TearDown();
    }
};

// The base is 20 m away on a level sight with the pole at 1.5. At 50 gon, which is 45 degrees, the
// sight rises 20 m over those 20 m, and the pole height brings the result above the base to 20 +
// 1.5 = 21.5.
TEST_F(AlturaRemotaDlgTest, BaseAtTwentyMetresAndASightAtFiftyGonGiveTwentyOneAndAHalf)
{
    ProyectoPrueba proyecto("1 0.000 0.000 0.000  \n", nullptr);
    guion.Responder("LecturaCompleta", Lectura(0.0, 100.0, 20.0));
    // An angular reading carries no distance, so the 20 m must come from the base measured before.
    guion.Responder("LecturaAngular", Lectura(0.0, 50.0, 0.0));
    CAlturaRemotaDlg dlg;
    dialogos.Expect(IDD_ALTURA_REMOTA, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_AR_REMOTA)) << "no sight before the base is measured";
        EXPECT_EQ(d.Text(IDC_AR_RESULTADO), "");
        d.SetText(IDC_AR_JALON, "1.500");
        d.Click(IDC_AR_MEDIR);
        EXPECT_EQ(d.Text(IDC_AR_D), "20.000");
        EXPECT_EQ(d.Text(IDC_AR_V), "100.000");
        ASSERT_TRUE(d.Enabled(IDC_AR_REMOTA));
        d.Click(IDC_AR_REMOTA);
        EXPECT_EQ(d.Text(IDC_AR_V), "50.000");
        EXPECT_EQ(d.Text(IDC_AR_RESULTADO), "21.500");
        d.SaveScreen("calc_altura_remota");
        // The script for the name dialog is registered inside the running one, just before the
        // click on IDC_AR_GRABAR that opens it.
        dialogos.Expect(IDD_DATO, [](DialogDriver& n) {
            EXPECT_EQ(n.Text(IDC_DATO_ETIQUETA), "Nombre");
            n.SetText(IDC_DATO_VALOR, "CABLE");
            AceptarTitulo(n);
        });
        d.Click(IDC_AR_GRABAR);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(AlturaPrisma, 1.5) << "the pole height typed becomes the target height";
    // One micro-gon over 20 m shifts the height by about 0.0000003 m, which this tolerance admits
    // and the 1e-9 used for y would not.
    EXPECT_NEAR(dlg.PuntoBase().z, 100.0, 1e-6) << "a level sight is nudged by a micro-gon";
    EXPECT_NEAR(dlg.PuntoRemoto().y, 2020.0, 1e-9) << "on the vertical through the base";
    // The stored height is that of the base plus the result, 100 + 21.5 = 121.5, and the result
    // itself goes in the description after a tab.
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), "1 0.000 0.000 0.000  \n"
                                                     "CABLE 1000.000 2020.000 121.500 Remota\t21.500 \n");
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// Two obstacles are met in turn: the empty pole height stops the measurement before the instrument
// is asked, then a valid height lets it through to a reading that fails.
TEST_F(AlturaRemotaDlgTest, AnEmptyPoleHeightMeasuresNothingAndAFailedReadingKeepsTheSightDisabled)
{
    ProyectoPrueba proyecto("1 0.000 0.000 0.000  \n", nullptr);
    guion.Responder("LecturaCompleta", Fallo());
    CAlturaRemotaDlg dlg;
    dialogos.Expect(IDD_ALTURA_REMOTA, [&](DialogDriver& d) {
        d.SetText(IDC_AR_JALON, "");
        d.Click(IDC_AR_MEDIR);
        d.SetText(IDC_AR_JALON, "1.500");
        d.Click(IDC_AR_MEDIR);
        EXPECT_FALSE(d.Enabled(IDC_AR_REMOTA));
        d.Click(IDC_AR_GRABAR);  // no remote height yet: nothing asked, nothing stored
        CancelarTitulo(d);
    });
    dlg.DoModal();
    // An assertion that ends the test, because the next line indexes the first box. The failed
    // reading may show further boxes, so no exact count is required.
    ASSERT_GE(cuadros.shown.size(), 1u);
    EXPECT_EQ(cuadros.shown[0].text, LeeMensaje(2, 6, 8));
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), "1 0.000 0.000 0.000  \n");
    const std::vector<std::string> entradas = guion.Entradas();
    // IDC_AR_MEDIR was clicked twice but one full reading was requested, which proves that the
    // empty pole height did not reach the instrument.
    EXPECT_EQ(std::count(entradas.begin(), entradas.end(), "LecturaCompleta"), 1);
}

// Takes the place of the orientation dialog and answers as if the user had cancelled, leaving the
// reading untouched.
int OrientacionAbandonada(LecturaReferencia*)
{
    return IDCANCEL;
}

// No script is registered for the dialog itself: DoModal has to return IDCANCEL on its own once
// the orientation is given up.
TEST_F(AlturaRemotaDlgTest, WithoutAStationTheOrientationComesFirstAndGivingItUpCloses)
{
    ProyectoPrueba proyecto("1 0.000 0.000 0.000  \n", nullptr);
    // An empty base name is what counts as having no station, so this undoes the set-up made by
    // the fixture.
    BaseActual[0] = '\0';
    FijarDialogoOrientacionAngular(OrientacionAbandonada);
    CAlturaRemotaDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace
} // namespace ostrel::testing
