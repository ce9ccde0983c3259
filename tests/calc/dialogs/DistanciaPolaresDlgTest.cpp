// Distance between points and polar to rectangular coordinates: the worked
// values on the screen, the new point stored, and the refusals.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "calc/dialogs/CCalculosDisDlg.h"
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Scripted runs of the distance and polar dialogs over a small points file, started either through
// the list of calculations or directly with DoModal. A script registered beforehand fills the
// edits or chooses points, clicks the calculation and reads the results back as text. The points
// file and the collected message boxes are then compared with what the run should have left.
// Angles are expected in gon, with the unit held in the global UnidadAngulos. A and B differ by 3
// in x and 4 in y, so their distance is exactly 5.
const char* const PUNTOS_DISTANCIA_POLARES_DLG = "A 100.000 100.000 10.000  \n"
                           "B 103.000 104.000 12.000  \n"
                           "K 1000.000 1000.000 50.000 CLAVO \n";

// UnidadAngulos is global and outlives a test, so it is put back to 1 after each one to keep a
// change of unit from reaching the next.
class DistanciaPolaresDlgTest : public EntornoCalculos {
protected:
    void TearDown() override
    {
        UnidadAngulos = 1;
        EntornoCalculos::TearDown();
    }
};

// From A to B, x grows by 3 and y by 4: the distance is 5, and the azimuth, counted from the y
// axis towards x, is 40.9666 gon. The height difference is first minus second, 10 - 12 = -2, while
// the slope is shown without that sign, 2 / 5 = 0.4.
TEST_F(DistanciaPolaresDlgTest, DistanceAzimuthHeightDifferenceAndSlope)
{
    ProyectoPrueba proyecto(PUNTOS_DISTANCIA_POLARES_DLG, nullptr);
    UnidadAngulos = 1;
    dialogos.Expect(IDD_CALCULOS_DISTANCIA, [&](DialogDriver& d) {
        d.Click(IDC_CD_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CD_DISTANCIA), "") << "nothing computed without both points";
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 61))) << "and the user told why";
        // The expected refusal is removed here, so the check at the end proves that the complete
        // calculation showed no box.
        cuadros.shown.clear();
        ElegirPunto("A");
        d.Click(IDC_CD_ELEGIR_INICIAL);
        ElegirPunto("B");
        d.Click(IDC_CD_ELEGIR_FINAL);
        EXPECT_EQ(d.Text(IDC_CD_INICIAL), "A");
        EXPECT_EQ(d.Text(IDC_CD_FINAL), "B");
        d.Click(IDC_CD_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CD_DISTANCIA), "5.000");
        EXPECT_EQ(d.Text(IDC_CD_AZIMUT), "40.9666");
        EXPECT_EQ(d.Text(IDC_CD_DIFCOTA), "-2.000");
        EXPECT_EQ(d.Text(IDC_CD_PENDIENTE), "0.400");
        d.SaveScreen("calc_distancia");
        AceptarTitulo(d);
    });
    ElegirCalculo(U("Distancia entre puntos"));
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// A base of the bases file only, for a point chosen with "...".
const char* const BASES_DISTANCIA = "B1 100.000 100.000 10.000 1.00000000 clavo\n";

// What counts is the name in the edit when the calculation is clicked. A typed name replaces a
// chosen point, but a chosen base keeps its coordinates as long as its name stays, although that
// name cannot be found among the points.
TEST_F(DistanciaPolaresDlgTest, NamesTypedInTheEditsAreThePointsUsed)
{
    ProyectoPrueba proyecto(PUNTOS_DISTANCIA_POLARES_DLG, BASES_DISTANCIA);
    UnidadAngulos = 1;
    // Chooses B1 through the bases of the point dialog. It has the coordinates of A, so the
    // results towards B must equal those from A.
    const auto base = [this](DialogDriver& d) {
        dialogos.Expect(IDD_LEER_PUNTO, [](DialogDriver& p) {
            p.Click(IDC_RLP_BASES);
            AceptarTitulo(p);
        });
        d.Click(IDC_CD_ELEGIR_INICIAL);
    };
    const auto elegirAyB = [this](DialogDriver& d) {
        ElegirPunto("A");
        d.Click(IDC_CD_ELEGIR_INICIAL);
        ElegirPunto("B");
        d.Click(IDC_CD_ELEGIR_FINAL);
    };
    const auto nada = [](DialogDriver&) {};
    const char* const AB = "5.000 40.9666 -2.000 0.400";
    // In inicial a null pointer leaves the edit as the choice filled it, while an empty string
    // erases it. A foco of 0 means that no name is refused.
    const struct {
        const char* por;
        std::function<void(DialogDriver&)> antes;
        const char* inicial;
        const char* final;
        const char* resultados;  // distance, azimuth, height difference, slope
        std::string mensaje;     // the one box shown, if any
        int foco;                // the edit refused
    } casos[] = {
        {"both typed", nada, "A", "B", AB, "", 0},
        {"without regard to case, blanks around", nada, " a", "b ", AB, "", 0},
        {"typed over points chosen", elegirAyB, "B", "K", "1267.843 50.0355 -38.000 0.030", "", 0},
        {"a base chosen keeps its point", base, nullptr, "B", AB, "", 0},
        {"a name no point bears", nada, "A", "Z", "", LeeMensaje(2, 8, 46), IDC_CD_FINAL},
        {"a base named without its choice", nada, "B1", "B", "", LeeMensaje(2, 8, 46), IDC_CD_INICIAL},
        {"no name", nada, "", "B", "", LeeMensaje(2, 7, 61), IDC_CD_INICIAL},
        {"a point chosen, then its name erased", elegirAyB, nullptr, "", "", LeeMensaje(2, 7, 61), IDC_CD_FINAL},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        CCalculosDisDlg dlg;
        dialogos.Expect(IDD_CALCULOS_DISTANCIA, [&](DialogDriver& d) {
            // Choices come before typing, because choosing writes the name into the edit and would
            // otherwise overwrite the typed text.
            c.antes(d);
            if (c.inicial != nullptr)
                d.SetText(IDC_CD_INICIAL, c.inicial);
            d.SetText(IDC_CD_FINAL, c.final);
            d.Click(IDC_CD_CALCULAR);
            const std::string resultados = d.Text(IDC_CD_DISTANCIA) + " " + d.Text(IDC_CD_AZIMUT) + " " +
                                           d.Text(IDC_CD_DIFCOTA) + " " + d.Text(IDC_CD_PENDIENTE);
            // Four empty results joined by three blanks give a text of three blanks, which is what
            // a refused row must show.
            EXPECT_EQ(resultados, c.resultados[0] ? c.resultados : "   ");
            if (c.foco != 0) {
                // The focus is waited for instead of tested once, so it may arrive after the click
                // has returned.
                EXPECT_TRUE(d.WaitUntil([&] { return CWnd::GetFocus() == d.Dialog().GetDlgItem(c.foco); }))
                    << "the name refused has the focus";
            }
            AceptarTitulo(d);
        });
        dlg.DoModal();
        if (c.mensaje.empty())
            EXPECT_THAT(cuadros.Texts(), IsEmpty());
        else
            EXPECT_THAT(cuadros.Texts(), ElementsAre(c.mensaje));
    }
    // Neither the calculations nor the refusals may write to the points file.
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), PUNTOS_DISTANCIA_POLARES_DLG);
}

// A null text leaves the project without a points file. The dialog then cancels by itself after
// one message, so no script is registered for it.
TEST_F(DistanciaPolaresDlgTest, DistanceDialogNeedsAPointsFile)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    CCalculosDisDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 5, 47)));
}

// An azimuth of 100 gon points along x, so 10 from K (1000, 1000) gives (1010, 1000). The height
// of K, 50, is carried over unchanged.
TEST_F(DistanciaPolaresDlgTest, PolarPointIsComputedAndStoredOnce)
{
    ProyectoPrueba proyecto(PUNTOS_DISTANCIA_POLARES_DLG, nullptr);
    UnidadAngulos = 1;
    dialogos.Expect(IDD_POLARES_RECTANGULARES, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PR_CODIGO), "Polares");
        EXPECT_EQ(d.Text(IDC_PR_DISTANCIA), "0.000");
        EXPECT_FALSE(d.Enabled(IDC_PR_GRABAR)) << "nothing computed yet";
        ElegirPunto("K");
        d.Click(IDC_PR_ELEGIR);
        EXPECT_EQ(d.Text(IDC_PR_CONOCIDO), "K");
        d.SetText(IDC_PR_DISTANCIA, "10");
        d.SetText(IDC_PR_AZIMUT, "100");
        d.Click(IDC_PR_CALCULAR);
        EXPECT_EQ(d.Text(IDC_PR_X), "1010.000");
        EXPECT_EQ(d.Text(IDC_PR_Y), "1000.000");
        EXPECT_EQ(d.Text(IDC_PR_Z), "50.000");
        d.SaveScreen("calc_polares");
        // Saving without a point number is refused with the first message and writes nothing. The
        // result is kept, so typing a number and clicking again is enough.
        d.Click(IDC_PR_GRABAR);
        d.SetText(IDC_PR_NUMERO, "P10");
        d.Click(IDC_PR_GRABAR);
        EXPECT_FALSE(d.Enabled(IDC_PR_GRABAR)) << "stored: a second store needs a new computation";
        AceptarTitulo(d);
    });
    ElegirCalculo(U("Polares a rectangulares"));
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), std::string(PUNTOS_DISTANCIA_POLARES_DLG) + "P10 1010.000 1000.000 50.000 Polares \n");
    // Ends the test if the count differs, because the lines below index both boxes.
    ASSERT_EQ(cuadros.shown.size(), 2u);
    EXPECT_EQ(cuadros.shown[0].text, LeeMensaje(2, 7, 22));
    EXPECT_EQ(cuadros.shown[1].text, LeeMensaje(2, 7, 23));
    // The type also carries button flags, so it is masked to compare the icon alone.
    EXPECT_EQ(cuadros.shown[1].type & MB_ICONMASK, MB_ICONINFORMATION) << "a stored point is no error";
}

// Distance 0 must give K itself whatever the azimuth. Without a known point nothing may be
// calculated: starting from (0, 0, 0) by mistake would show 10.000 in x, not 0.000.
TEST_F(DistanciaPolaresDlgTest, PolarPointAtDistanceZeroIsTheKnownPoint)
{
    ProyectoPrueba proyecto(PUNTOS_DISTANCIA_POLARES_DLG, nullptr);
    const struct {
        const char* por;
        bool elegir;
        const char* distancia;
        const char* azimut;
        const char* xyz;
    } casos[] = {
        {"distance and azimuth 0", true, "0", "0", "1000.000 1000.000 50.000"},
        {"distance 0, some azimuth", true, "0", "75", "1000.000 1000.000 50.000"},
        {"no known point", false, "10", "100", "0.000 0.000 0.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        // A new dialog for each row, so the K chosen in the first two cannot serve the row that
        // has no known point.
        CPuntosPolRecDlg dlg;
        dialogos.Expect(IDD_POLARES_RECTANGULARES, [&](DialogDriver& d) {
            if (c.elegir) {
                ElegirPunto("K");
                d.Click(IDC_PR_ELEGIR);
            }
            d.SetText(IDC_PR_DISTANCIA, c.distancia);
            d.SetText(IDC_PR_AZIMUT, c.azimut);
            d.Click(IDC_PR_CALCULAR);
            EXPECT_EQ(d.Text(IDC_PR_X) + " " + d.Text(IDC_PR_Y) + " " + d.Text(IDC_PR_Z), c.xyz);
            AceptarTitulo(d);
        });
        dlg.DoModal();
    }
}

} // namespace
} // namespace ostrel::testing
