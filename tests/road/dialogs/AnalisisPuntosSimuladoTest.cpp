// End to end: points analysed against the demo project's alignment and
// vertical alignment. A crew measures a prism beside the road with the Topcon
// GTS driver library against the instrument simulator from base B1, then
// types two points and one beyond the start of the road; leaving, the
// listing goes to a file. Design values are worked out by hand from the demo
// files (first straight at 28 gon, grade 2 % up to the first vertical curve).
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/Formato.h"
#include "data/FicheroResultados.h"
#include "data/TransversalActual.h"
#include "platform/testing/ScriptedDialogs.h"
#include "road/dialogs/CCalculoAnaPuntoDlg.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EleccionFichero.h"
#include "tests/instrument/EquipoSimulado.h"
#include "tests/road/dialogs/ProyectoDemo.h"
#include "tests/EstacionPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs the point analysis dialog under a script, with a simulator as the instrument, and compares
// its fields, message boxes and files with values known beforehand. SetUp opens a copy of the demo
// project, starts the simulator at B1 and sets up the station. Tests place a prism or type
// coordinates, and drive the dialog inside the lambda given to Expect, which runs during DoModal.
// The question about saving the listing comes when the dialog object is destroyed, so its answer
// has to be queued while the object is alive.
const sim::PuntoPrisma B1{"B1", 356188.089, 4613523.557, 714.750};
constexpr double ALTURA_APARATO = 1.52;
constexpr double ALTURA_JALON = 1.8;

class AnalisisPuntosSimulado : public EquipoSimulado {
protected:
    void SetUp() override
    {
        // EntornoEquipo is called directly, and the simulator is started below by Arrancar, once
        // the demo project is open. If starting it fails, the assertion leaves SetUp before the
        // station is set up.
        EntornoEquipo::SetUp();
        demo = AbrirDemo(carpeta);
        ASSERT_NO_FATAL_FAILURE(Arrancar(B1, ALTURA_APARATO, 0.0));
        EstacionarYOrientar({"B1", Punto3D{B1.x, B1.y, B1.z}, ALTURA_APARATO, ALTURA_JALON});
        // The current cross section file is global, so a choice made in an earlier test would
        // otherwise carry over.
        TransversalActual[0] = '\0';
        FijarDialogoFichero(ElegirFicheroPrueba);
        FicheroElegido.clear();
    }

    void TearDown() override
    {
        FijarDialogoFichero(nullptr);
        EquipoSimulado::TearDown();
    }

    void Apuntar(const sim::PuntoPrisma& p)
    {
        // The lock is held to the end of the method, so the list of prisms and the aim change as
        // one step for whoever else takes the lock.
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().sitio = {p};
        simulador.Modelo().ApuntarA(p);
    }

    // atof gives 0 for an empty field or a dash, so such a field fails the comparison with a
    // coordinate instead of stopping the test.
    static double Valor(const std::string& texto) { return std::atof(texto.c_str()); }

    std::string demo;
};

TEST_F(AnalisisPuntosSimulado, AMeasuredAndATypedPointAreComparedWithTheDesignAndListed)
{
    // The design here is 712.5 + 50 x 0.02 = 713.5. The prism stands 0.25 above it plus the 1.8 m
    // pole, at 715.55; the dialog takes the pole off and shows 713.750, and design less point
    // gives -0.250.
    const PuntoPlano medido = PuntoEnPrimeraRecta(50.0, 3.0);
    const double rasante = RasanteAntesDeLaCurva(50.0);  // 713.500
    // The surface of the layer stands 25 cm above the design.
    Apuntar({"P1", medido.x, medido.y, rasante + 0.25 + ALTURA_JALON});
    std::string resultadosAntes;
    platform::ReadFileContents(demo + "demo.res", resultadosAntes);

    {
        CCalculoAnaPuntoDlg dlg;
        dialogos.SetTimeout(30000);
        dialogos.Expect(IDD_ANALISIS_PUNTOS, [&](DialogDriver& d) {
            RecordarLinea(d);
            EXPECT_FALSE(d.Enabled(IDC_AP_TRANSVERSAL)) << "the demo has no cross sections";
            EXPECT_EQ(d.Text(IDC_AP_JALON), "1.800");
            // The fields are read straight after the click, so the measurement has to be complete
            // when Click returns. Coordinates may differ by 2 mm, while chainage, offset and
            // elevations must match to the printed millimetre.
            d.Click(IDC_AP_MEDIR);
            EXPECT_NEAR(Valor(d.Text(IDC_AP_X)), medido.x, 0.002);
            EXPECT_NEAR(Valor(d.Text(IDC_AP_Y)), medido.y, 0.002);
            EXPECT_EQ(d.Text(IDC_AP_PK), "50.000");
            EXPECT_EQ(d.Text(IDC_AP_DESP), "3.000");
            EXPECT_EQ(d.Text(IDC_AP_RASANTE), "713.500");
            EXPECT_EQ(d.Text(IDC_AP_COTA), "713.750");
            EXPECT_EQ(d.Text(IDC_AP_RAS_COTA), "-0.250");
            EXPECT_EQ(d.Text(IDC_AP_SUPERFICIE), "-") << "no surface in the demo";
            EXPECT_EQ(d.Text(IDC_AP_SUP_COTA), "-");
            EXPECT_TRUE(d.Enabled(IDC_AP_MEDIR));
            EXPECT_TRUE(d.Enabled(IDC_AP_CALCULAR));
            d.SaveScreen("road_analisis_punto_medido");

            // A typed point with its elevation, 10 cm below the design at 80 m, 2 m left.
            const PuntoPlano tecleado = PuntoEnPrimeraRecta(80.0, -2.0);
            d.SetText(IDC_AP_X, FormatearTexto("%0.3lf", tecleado.x));
            d.SetText(IDC_AP_Y, FormatearTexto("%0.3lf", tecleado.y));
            d.SetText(IDC_AP_COTA, FormatearTexto("%0.3lf", RasanteAntesDeLaCurva(80.0) - 0.1));
            d.Click(IDC_AP_CALCULAR);
            EXPECT_EQ(d.Text(IDC_AP_PK), "80.000");
            EXPECT_EQ(d.Text(IDC_AP_DESP), "-2.000");
            EXPECT_EQ(d.Text(IDC_AP_RASANTE), "714.100");
            EXPECT_EQ(d.Text(IDC_AP_RAS_COTA), "0.100");
            d.SaveScreen("road_analisis_punto_tecleado");

            // Without an elevation there is no difference to show.
            d.SetText(IDC_AP_COTA, "");
            d.Click(IDC_AP_CALCULAR);
            EXPECT_EQ(d.Text(IDC_AP_RASANTE), "714.100");
            EXPECT_EQ(d.Text(IDC_AP_COTA), "");
            EXPECT_EQ(d.Text(IDC_AP_RAS_COTA), "-");

            // 20 m before the start of the road.
            const PuntoPlano fuera = PuntoEnPrimeraRecta(-20.0, 0.0);
            d.SetText(IDC_AP_X, FormatearTexto("%0.3lf", fuera.x));
            d.SetText(IDC_AP_Y, FormatearTexto("%0.3lf", fuera.y));
            d.SetText(IDC_AP_COTA, "712.000");
            d.Click(IDC_AP_CALCULAR);
            for (int id : {IDC_AP_PK, IDC_AP_DESP, IDC_AP_RASANTE, IDC_AP_RAS_COTA})
                EXPECT_EQ(d.Text(id), "No Proyecta") << id;
            EXPECT_EQ(d.Text(IDC_AP_COTA), "712.000");
            d.SaveScreen("road_analisis_no_proyecta");
            AceptarTitulo(d);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_THAT(cuadros.Texts(), IsEmpty());
        ASSERT_EQ(dlg.Analizados().NumElementos(), 4);
        // DoModal has returned with no box shown. Leaving this block destroys the dialog, which
        // then asks about the listing, so the answer and the file name must be set before the
        // closing brace.
        cuadros.answers.push_back(IDYES);
        FicheroElegido = carpeta + "analisis.txt";
        platform::ReplaceFileContents(FicheroElegido, "antes\n");
    }
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(3, 9, 152), LeeMensaje(3, 9, 153)));
    std::string listado;
    ASSERT_TRUE(platform::ReadFileContents(carpeta + "analisis.txt", listado));
    const std::string cabecera = "P.K.\tDesp.\tCoord X\tCoord Y\tAlt.Jal\xF3n\tCota\tCotaSup\tSup-Cota\tRas-Cota\n";
    ASSERT_EQ(listado.substr(0, 6 + cabecera.size()), "antes\n" + cabecera) << "appended after what it held";
    const PuntoPlano tecleado = PuntoEnPrimeraRecta(80.0, -2.0);
    // Where the dialog shows a dash for the missing surface, the listing writes 0.000 in CotaSup
    // and Sup-Cota. The pole height is written for a typed point too.
    EXPECT_THAT(listado, HasSubstr(FormatearTexto("80.000\t-2.000\t%8.3lf\t%8.3lf\t1.800\t714.000\t 0.000\t 0.000\t 0.100\n",
                                                  tecleado.x, tecleado.y)));
    // The point keeps its own coordinates and elevation, but chainage, offset and difference are
    // written as 0.000 where the dialog says No Proyecta.
    EXPECT_THAT(listado, HasSubstr(" 0.000\t 0.000\t356171.484\t4613431.903\t1.800\t712.000\t 0.000\t 0.000\t 0.000\n")) << "the point that does not project";

    // Four results lines, the measured one with its differences.
    std::string resultados;
    platform::ReadFileContents(demo + "demo.res", resultados);
    // The project has a results file from the start, so its earlier content is cut off by length,
    // which works as long as new lines are added at the end.
    const std::string nuevos = resultados.substr(resultadosAntes.size());
    EXPECT_EQ(std::count(nuevos.begin(), nuevos.end(), '\n'), 4);
    EXPECT_THAT(nuevos, HasSubstr("COTAS: Punto-Ras:-0.250 Punto-Sup:0.000"));
    EXPECT_THAT(nuevos, HasSubstr("CalPunto PK:50.000 Desp:3.000"));
    EXPECT_THAT(nuevos, HasSubstr("CalPunto PK:0.000 Desp:0.000"));
}

TEST_F(AnalisisPuntosSimulado, AnEmptyPoleHeightMeasuresNothingAndNothingIsAskedWithoutPoints)
{
    CCalculoAnaPuntoDlg dlg;
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_ANALISIS_PUNTOS, [&](DialogDriver& d) {
        RecordarLinea(d);
        d.SetText(IDC_AP_JALON, "");
        d.Click(IDC_AP_MEDIR);
        // The chainage stays empty because the measurement is refused with a message, and no point
        // joins the list.
        EXPECT_EQ(d.Text(IDC_AP_PK), "");
        EXPECT_TRUE(d.Enabled(IDC_AP_MEDIR)) << "the buttons come back";
        CancelarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.Analizados().NumElementos(), 0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 8)));
}

TEST_F(AnalisisPuntosSimulado, CrossSectionsGiveTheDesignWhereTheyReachAndTheVerticalAlignmentElsewhere)
{
    // Level sections at 40 and 60, 5 m either side, at 720.
    const std::string secciones = demo + "capa.tra";
    std::string texto;
    // The vertical alignment gives 713.3 at 40, far from 720, so the elevation shown tells which
    // of the two sources answered.
    for (double pk : {40.0, 60.0})
        for (double d : {-5.0, 0.0, 5.0})
            texto += FormatearTexto("%8.3lf %8.3lf %8.3lf %s\n", pk, d, 720.0, d == 0.0 ? "EJE" : "BORDE");
    platform::ReplaceFileContents(secciones, texto);
    std::string prj;
    platform::ReadFileContents(demo + "demo.prj", prj);
    // AbrirDemo left the TRA1 entry empty, so the six characters replaced are the key and its
    // newline. The project is not opened again: the dialog, created later, has to find the entry
    // in the rewritten file.
    prj.replace(prj.find("TRA1=\n"), 6, "TRA1=" + secciones + "\n");
    platform::ReplaceFileContents(demo + "demo.prj", prj);

    auto tecleado = [](DialogDriver& d, double pk, double desplazamiento) {
        const PuntoPlano p = PuntoEnPrimeraRecta(pk, desplazamiento);
        d.SetText(IDC_AP_X, FormatearTexto("%0.3lf", p.x));
        d.SetText(IDC_AP_Y, FormatearTexto("%0.3lf", p.y));
        d.SetText(IDC_AP_COTA, "715.000");
        d.Click(IDC_AP_CALCULAR);
        return d.Text(IDC_AP_RASANTE);
    };
    CCalculoAnaPuntoDlg dlg;
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_ANALISIS_PUNTOS, [&](DialogDriver& d) {
        RecordarLinea(d);
        ASSERT_TRUE(d.Enabled(IDC_AP_TRANSVERSAL));
        EXPECT_EQ(d.Items(IDC_AP_TRANSVERSAL).size(), 2u);
        EXPECT_EQ(d.Selected(IDC_AP_TRANSVERSAL), 1) << "the only file becomes the current one";
        EXPECT_EQ(tecleado(d, 40.0, 3.0), "720.000") << "on a section";
        EXPECT_EQ(d.Text(IDC_AP_RAS_COTA), "5.000");
        EXPECT_EQ(tecleado(d, 50.0, 8.0), "713.500") << "beyond the sections' width";
        EXPECT_EQ(tecleado(d, 80.0, 0.0), "714.100") << "past the last section";
        d.Select(IDC_AP_TRANSVERSAL, 0);
        EXPECT_EQ(d.Selected(IDC_AP_TRANSVERSAL), 0) << "the dashed entry stays chosen";
        EXPECT_EQ(tecleado(d, 40.0, 3.0), "713.300") << "no cross sections now";
        CancelarTitulo(d);
    });
    cuadros.answers.push_back(IDNO);
    dlg.DoModal();
    // The one file had become the current one during the dialog, so an empty name here shows that
    // picking the dashed entry cleared the global choice.
    EXPECT_EQ(TransversalActual[0], '\0');
}

TEST_F(AnalisisPuntosSimulado, TheQuickKeyMeasuresAsTheButtonDoes)
{
    const PuntoPlano p = PuntoEnPrimeraRecta(100.0, -1.5);
    Apuntar({"P2", p.x, p.y, RasanteAntesDeLaCurva(100.0) + ALTURA_JALON});
    CCalculoAnaPuntoDlg dlg;
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_ANALISIS_PUNTOS, [&](DialogDriver& d) {
        RecordarLinea(d);
        // With the focus in an edit field, the key must act from there too and not just from the
        // button.
        d.Focus(IDC_AP_X);
        d.PressKey(static_cast<UINT>(ConfiguracionActual.TeclaRapida));
        EXPECT_EQ(d.Text(IDC_AP_PK), "100.000");
        EXPECT_EQ(d.Text(IDC_AP_DESP), "-1.500");
        EXPECT_EQ(d.Text(IDC_AP_RAS_COTA), "0.000");
        CancelarTitulo(d);
    });
    cuadros.answers.push_back(IDNO);
    dlg.DoModal();
    EXPECT_EQ(dlg.Analizados().NumElementos(), 1);
}

} // namespace
} // namespace ostrel::testing
