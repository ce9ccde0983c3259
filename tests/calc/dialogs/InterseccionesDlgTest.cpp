// The line-circle and circle-circle dialogs with their solutions view, and
// the view of the intersection of two lines: the worked solutions shown,
// chosen and stored, and every refusal with the dialog left open.
#include <gmock/gmock.h>

#include "app/Mensajes.h"
#include "calc/dialogs/CCirculoCirculoDlg.h"
#include "calc/dialogs/CRectaCirculoDlg.h"
#include "calc/dialogs/CRectaCirculoDtDlg.h"
#include "calc/dialogs/CRectaInterDlg.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A line from P1 (0, 0, 100) to P2 (10, 0, 110), centres C (5, 3), D (8, 0), E (-2, 0).
const char* const PUNTOS_INTERSECCIONES_DLG = "1 0.000 0.000 100.000 EJE \n"
                           "2 10.000 0.000 110.000 EJE \n"
                           "C 5.000 3.000 0.000  \n"
                           "D 8.000 0.000 0.000  \n"
                           "E -2.000 0.000 0.000  \n"
                           "O 0.000 0.000 0.000  \n";

class InterseccionesDlgTest : public EntornoCalculos {};

// The solutions view has the same three fields for both kinds of figure, so one reader serves the
// line-circle and circle-circle tests, and a single comparison covers X, Y and height with their
// three decimals.
std::string Solucion(DialogDriver& d)
{
    return d.Text(IDC_RCD_X) + " " + d.Text(IDC_RCD_Y) + " " + d.Text(IDC_RCD_Z);
}

// The centre (5, 3) lies 3 from the line y = 0, so the half chord is sqrt(5^2 - 3^2) = 4 and the
// crossings are at x = 5 - 4 = 1 and x = 5 + 4 = 9. The line climbs 10 in 10, which puts them at
// heights 101 and 109; the height 0 of the centre plays no part.
TEST_F(InterseccionesDlgTest, LineAndCircleShowBothSolutionsAtTheLinesHeightAndStoreTheChosenOne)
{
    ProyectoPrueba proyecto(PUNTOS_INTERSECCIONES_DLG, nullptr);
    dialogos.Expect(IDD_RECTA_CIRCULO, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RC_TEXTO_RADIO), "Radio");
        // The script for the point input is queued before the click, because the click opens that
        // input as a modal dialog and returns once it has closed. The labels can therefore be read
        // straight after.
        ElegirPunto("1");
        d.Click(IDC_RC_ELEGIR_P1);
        ElegirPunto("2");
        d.Click(IDC_RC_ELEGIR_P2);
        d.SetText(IDC_RC_RADIO, "5");
        ElegirPunto("C");
        d.Click(IDC_RC_ELEGIR_CENTRO);
        EXPECT_EQ(d.Text(IDC_RC_ETIQUETA_P1), "P_1");
        EXPECT_EQ(d.Text(IDC_RC_ETIQUETA_CENTRO), "P_C");
        EXPECT_EQ(d.Text(IDC_RC_RADIO), "5") << "choosing a point keeps the radius typed";
        d.SaveScreen("calc_recta_circulo");
        // Queued from inside the outer script: accepting the title below opens the view on top of
        // this dialog, and its script must be waiting by then.
        dialogos.Expect(IDD_RECTA_CIRCULO_DT, [&](DialogDriver& v) {
            auto& vista = dynamic_cast<CRectaCirculoDtDlg&>(v.Dialog());
            EXPECT_EQ(vista.Titulo(), std::string(LeeMensaje(3, 3, 20)));
            EXPECT_EQ(Solucion(v), "1.000 0.000 101.000") << "solution 1, at E - g";
            EXPECT_TRUE(v.Checked(IDC_RCD_SOLUCION1));
            EXPECT_EQ(v.Text(IDC_RCD_NOMBRE_SOLUCION), U(LeeMensaje(0, 6, 74)));
            EXPECT_EQ(vista.Dibujo().NumElementos(), 3) << "circle, line and the chosen solution";
            // The condition is never true, so this waits out its full limit of 100 before the
            // screen is saved.
            v.WaitUntil([] { return false; }, 100);
            v.SaveScreen("calc_soluciones_recta_circulo");
            v.Click(IDC_RCD_SOLUCION2);
            EXPECT_EQ(Solucion(v), "9.000 0.000 109.000");
            EXPECT_EQ(v.Text(IDC_RCD_NOMBRE_SOLUCION), U(LeeMensaje(0, 6, 75)));
            v.SetText(IDC_RCD_NUMERO, "50");
            v.SetText(IDC_RCD_CODIGO, "CRUCE");
            v.Click(IDC_RCD_GRABAR);
            // Just the number is typed again. The code and the chosen solution stay in the view,
            // so 51 is stored with CRUCE and the coordinates of solution 2, as 50 was.
            v.SetText(IDC_RCD_NUMERO, "51");
            v.Click(IDC_RCD_GRABAR);
            EXPECT_TRUE(platform::IsModalRunning(v.Dialog())) << "the view stays open to store more";
            CancelarTitulo(v);
        });
        AceptarTitulo(d);
    });
    ElegirCalculo(U("Intersección recta-círculo"));
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), std::string(PUNTOS_INTERSECCIONES_DLG) + "50 9.000 0.000 109.000 CRUCE \n"
                                                                            "51 9.000 0.000 109.000 CRUCE \n");
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 4, 78), LeeMensaje(0, 4, 78)));
}

// Each row spoils one thing in a figure that could otherwise be solved. Centre C is 3 from the
// line, so radius 2 cannot reach it; the radius 5 of the first row would, so there it is the
// missing points that are refused.
TEST_F(InterseccionesDlgTest, LineAndCircleRefusalsLeaveTheDialogOpen)
{
    ProyectoPrueba proyecto(PUNTOS_INTERSECCIONES_DLG, nullptr);
    const struct {
        const char* por;
        bool elegir;
        const char* radio;
        std::string mensaje;
    } casos[] = {
        {"no point chosen", false, "5", LeeMensaje(0, 4, 26)},
        {"radius 0", true, "0", LeeMensaje(0, 4, 27)},
        {"a radius that is no number is refused as such", true, "cinco", LeeMensaje(2, 9, 20)},
        {"the circle misses the line", true, "2", LeeMensaje(0, 4, 28)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        // One fixture serves all the rows, so the boxes of the row before must go or Texts() would
        // return them too. The dialog is new for each row as well, since it remembers the points
        // chosen in it.
        cuadros.shown.clear();
        CRectaCirculoDlg dlg;
        dialogos.Expect(IDD_RECTA_CIRCULO, [&](DialogDriver& d) {
            if (c.elegir) {
                for (auto [nombre, boton] : {std::pair{"1", IDC_RC_ELEGIR_P1}, std::pair{"2", IDC_RC_ELEGIR_P2},
                                             std::pair{"C", IDC_RC_ELEGIR_CENTRO}}) {
                    ElegirPunto(nombre);
                    d.Click(boton);
                }
            }
            d.SetText(IDC_RC_RADIO, c.radio);
            AceptarTitulo(d);
            // A refused accept must leave the modal loop running. The cancel after it is what ends
            // DoModal, hence the IDCANCEL expected below.
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
            CancelarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.mensaje));
    }
}

// Cancelling the point input blanks the label of P2, but the calculation works from the
// coordinates kept in the dialog. The figure is that of the first test, so solution 1 at (1, 0,
// 101) shows that P2 still stands at (10, 0, 110).
TEST_F(InterseccionesDlgTest, CancellingAChoiceClearsThatLabelOnly)
{
    ProyectoPrueba proyecto(PUNTOS_INTERSECCIONES_DLG, nullptr);
    CRectaCirculoDlg dlg;
    dialogos.Expect(IDD_RECTA_CIRCULO, [&](DialogDriver& d) {
        for (auto [nombre, boton] : {std::pair{"1", IDC_RC_ELEGIR_P1}, std::pair{"2", IDC_RC_ELEGIR_P2},
                                     std::pair{"C", IDC_RC_ELEGIR_CENTRO}}) {
            ElegirPunto(nombre);
            d.Click(boton);
        }
        CancelarPunto();
        d.Click(IDC_RC_ELEGIR_P2);
        EXPECT_EQ(d.Text(IDC_RC_ETIQUETA_P2), "");
        EXPECT_EQ(d.Text(IDC_RC_ETIQUETA_P1), "P_1");
        d.SetText(IDC_RC_RADIO, "5");
        // P2 keeps its coordinates and still counts as chosen.
        dialogos.Expect(IDD_RECTA_CIRCULO_DT, [&](DialogDriver& v) {
            EXPECT_EQ(Solucion(v), "1.000 0.000 101.000");
            CancelarTitulo(v);
        });
        AceptarTitulo(d);
    });
    // IDOK although the solutions view was cancelled: closing the view does not turn the accept of
    // the dialog beneath it into a cancel.
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Centres (0, 0) and (8, 0) with equal radii of 5 cross halfway, at x = 4, where y is plus or
// minus sqrt(5^2 - 4^2) = 3. The crossing with negative y is solution 1.
TEST_F(InterseccionesDlgTest, TwoCirclesShowTheirCrossingsAtHeightZero)
{
    ProyectoPrueba proyecto(PUNTOS_INTERSECCIONES_DLG, nullptr);
    dialogos.Expect(IDD_CIRCULO_CIRCULO, [&](DialogDriver& d) {
        ElegirPunto("O");
        d.Click(IDC_CC_ELEGIR_C1);
        ElegirPunto("D");
        d.Click(IDC_CC_ELEGIR_C2);
        d.SetText(IDC_CC_RADIO1, "5");
        d.SetText(IDC_CC_RADIO2, "5");
        d.SaveScreen("calc_circulo_circulo");
        dialogos.Expect(IDD_RECTA_CIRCULO_DT, [&](DialogDriver& v) {
            auto& vista = dynamic_cast<CRectaCirculoDtDlg&>(v.Dialog());
            EXPECT_EQ(vista.Titulo(), std::string(LeeMensaje(0, 1, 56)));
            EXPECT_EQ(v.Caption(), U(LeeMensaje(0, 2, 46)));
            EXPECT_EQ(Solucion(v), "4.000 -3.000 0.000");
            v.Click(IDC_RCD_SOLUCION2);
            EXPECT_EQ(Solucion(v), "4.000 3.000 0.000");
            v.WaitUntil([] { return false; }, 100);
            v.SaveScreen("calc_soluciones_circulos");
            CancelarTitulo(v);
        });
        AceptarTitulo(d);
    });
    ElegirCalculo(U("Intersección círculo-círculo"));
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// The rows also fix which refusal wins. With nothing chosen both centres rest at the origin, and
// the message for equal centres appears rather than the one for a missing centre. O lies at the
// origin too, yet its row with radius 0 gets as far as the radius message, so a centre counts as
// chosen by the choice made and not by its coordinates. In the last row 2 + 3 = 5 falls short of
// the distance 8.
TEST_F(InterseccionesDlgTest, TwoCirclesRefusals)
{
    ProyectoPrueba proyecto(PUNTOS_INTERSECCIONES_DLG, nullptr);
    const struct {
        const char* por;
        const char* c1;
        const char* c2;
        const char* r1;
        const char* r2;
        int grupo, numero;
    } casos[] = {
        {"nothing chosen: both centres are (0, 0, 0)", nullptr, nullptr, "5", "5", 3, 11},
        {"the same centre twice", "O", "O", "5", "5", 3, 11},
        {"one centre not chosen", nullptr, "D", "5", "5", 3, 12},
        {"a radius of 0", "O", "D", "5", "0", 3, 13},
        {"circles apart", "O", "D", "2", "3", 4, 104},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        CCirculoCirculoDlg dlg;
        dialogos.Expect(IDD_CIRCULO_CIRCULO, [&](DialogDriver& d) {
            if (c.c1) {
                ElegirPunto(c.c1);
                d.Click(IDC_CC_ELEGIR_C1);
            }
            if (c.c2) {
                ElegirPunto(c.c2);
                d.Click(IDC_CC_ELEGIR_C2);
            }
            d.SetText(IDC_CC_RADIO1, c.r1);
            d.SetText(IDC_CC_RADIO2, c.r2);
            AceptarTitulo(d);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
            CancelarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, c.grupo, c.numero)));
    }
}

// Centre E (-2, 0) with radius 5 crosses y = 0 at x = -7 and x = 3. The first lies before P1 and
// is not offered; the second is between P1 and P2, at height 100 + 3 = 103. It keeps its place as
// solution 2 instead of moving up to 1.
TEST_F(InterseccionesDlgTest, OnlyTheSecondSolutionOpensChosenAndTheFirstCannotBeShown)
{
    ProyectoPrueba proyecto(PUNTOS_INTERSECCIONES_DLG, nullptr);
    CRectaCirculoDlg dlg;
    dialogos.Expect(IDD_RECTA_CIRCULO, [&](DialogDriver& d) {
        for (auto [nombre, boton] : {std::pair{"1", IDC_RC_ELEGIR_P1}, std::pair{"2", IDC_RC_ELEGIR_P2},
                                     std::pair{"E", IDC_RC_ELEGIR_CENTRO}}) {
            ElegirPunto(nombre);
            d.Click(boton);
        }
        d.SetText(IDC_RC_RADIO, "5");
        dialogos.Expect(IDD_RECTA_CIRCULO_DT, [&](DialogDriver& v) {
            auto& vista = dynamic_cast<CRectaCirculoDtDlg&>(v.Dialog());
            EXPECT_TRUE(v.Checked(IDC_RCD_SOLUCION2));
            EXPECT_EQ(Solucion(v), "3.000 0.000 103.000");
            EXPECT_EQ(v.Text(IDC_RCD_NOMBRE_SOLUCION), U(LeeMensaje(0, 6, 75)));
            EXPECT_EQ(vista.Dibujo().NumElementos(), 3);
            v.Click(IDC_RCD_SOLUCION1);
            EXPECT_EQ(Solucion(v), "3.000 0.000 103.000") << "no solution 1 to show";
            EXPECT_EQ(v.Text(IDC_RCD_NOMBRE_SOLUCION), U(LeeMensaje(0, 6, 75)));
            EXPECT_EQ(vista.Dibujo().NumElementos(), 2) << "and no marker";
            CancelarTitulo(v);
        });
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The view is filled directly here, through setters called before DoModal. On opening it checks
// that the parts its type of figure needs were given. No script is queued, because the view has to
// end by itself.
TEST_F(InterseccionesDlgTest, SolutionsViewWithoutItsFigureCancelsAtOnce)
{
    const struct {
        const char* por;
        int tipo;
        bool recta, circulo1, circulo2;
        int mensaje;  // COMUN 4,n
    } casos[] = {
        {"line and circle without the line", FIGURA_RECTA_CIRCULO, false, true, false, 30},
        {"line and circle without the circle", FIGURA_RECTA_CIRCULO, true, false, false, 31},
        {"two circles without the second", FIGURA_CIRCULOS, false, true, false, 32},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        CRectaCirculoDtDlg vista;
        vista.FijarSoluciones(1, {1, 2, 0}, 1, {3, 4, 0}, c.tipo);
        if (c.recta)
            vista.FijarRecta({0, 0, 0}, {10, 0, 0});
        if (c.circulo1)
            vista.FijarCirculo1({0, 0, 0}, 5);
        EXPECT_EQ(vista.DoModal(), IDCANCEL);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 4, c.mensaje)));
    }
}

TEST_F(InterseccionesDlgTest, IntersectionOfTwoLinesIsShownAndStoredUnderTheNumberTyped)
{
    ProyectoPrueba proyecto(PUNTOS_INTERSECCIONES_DLG, nullptr);
    CRectaInterDlg dlg;
    // The third decimals are rounded, not cut: 1234.5678 reads 1234.568 and 99.9996 carries over
    // to 100.000. The line stored in the file has the same rounded values.
    dlg.FijarPunto({1234.5678, -0.25, 99.9996});
    dialogos.Expect(IDD_RECTA_INTER, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RI_X), "1234.568");
        EXPECT_EQ(d.Text(IDC_RI_Y), "-0.250");
        EXPECT_EQ(d.Text(IDC_RI_Z), "100.000");
        EXPECT_EQ(d.Text(IDC_RI_NUMERO), "");
        d.SaveScreen("calc_interseccion_rectas");
        // The number is still empty, so this press is refused with message 4,33 and writes
        // nothing. The dialog stays open for the number typed next.
        d.Click(IDC_RI_GRABAR);
        d.SetText(IDC_RI_NUMERO, "X1");
        d.SetText(IDC_RI_CODIGO, "ESQUINA");
        d.Click(IDC_RI_GRABAR);
        CancelarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), std::string(PUNTOS_INTERSECCIONES_DLG) + "X1 1234.568 -0.250 100.000 ESQUINA \n");
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 4, 33), LeeMensaje(0, 4, 78)));
}

} // namespace
} // namespace ostrel::testing
