// Distance between points and polar to rectangular coordinates: the worked
// values on the screen, the new point stored, and the refusals.
#include <gmock/gmock.h>

#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "calc/dialogs/CCalculosDisDlg.h"
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "tests/calc/dialogs/EntornoCalculos.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const PUNTOS_DISTANCIA_POLARES_DLG = "A 100.000 100.000 10.000  \n"
                           "B 103.000 104.000 12.000  \n"
                           "K 1000.000 1000.000 50.000 CLAVO \n";

class DistanciaPolaresDlgTest : public EntornoCalculos {
protected:
    void TearDown() override
    {
        UnidadAngulos = 1;
        EntornoCalculos::TearDown();
    }
};

TEST_F(DistanciaPolaresDlgTest, DistanceAzimuthHeightDifferenceAndSlope)
{
    ProyectoPrueba proyecto(PUNTOS_DISTANCIA_POLARES_DLG, nullptr);
    UnidadAngulos = 1;
    dialogos.Expect(IDD_CALCULOS_DISTANCIA, [&](DialogDriver& d) {
        d.Click(IDC_CD_CALCULAR);
        EXPECT_EQ(d.Text(IDC_CD_DISTANCIA), "") << "nothing computed without both points";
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

TEST_F(DistanciaPolaresDlgTest, DistanceDialogNeedsAPointsFile)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    CCalculosDisDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(0, 5, 47)));
}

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
        d.Click(IDC_PR_GRABAR);
        d.SetText(IDC_PR_NUMERO, "P10");
        d.Click(IDC_PR_GRABAR);
        EXPECT_FALSE(d.Enabled(IDC_PR_GRABAR)) << "stored: a second store needs a new computation";
        AceptarTitulo(d);
    });
    ElegirCalculo(U("Polares a rectangulares"));
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), std::string(PUNTOS_DISTANCIA_POLARES_DLG) + "P10 1010.000 1000.000 50.000 Polares \n");
    ASSERT_EQ(cuadros.shown.size(), 2u);
    EXPECT_EQ(cuadros.shown[0].text, LeeMensaje(2, 7, 22));
    EXPECT_EQ(cuadros.shown[1].text, LeeMensaje(2, 7, 23));
    EXPECT_EQ(cuadros.shown[1].type & MB_ICONMASK, MB_ICONINFORMATION) << "a stored point is no error";
}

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
