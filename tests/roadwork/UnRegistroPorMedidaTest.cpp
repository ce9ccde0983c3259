// One measurement is one record, in every stake-out screen that records its
// result: on the demo project, with the rod measured once, Grabar pressed
// twice (the second time through its command where the button is already
// disabled, as a quick key or a double tap reaches it) leaves one line in
// the results file; the second Grabar says that nothing was measured, or
// says nothing with Grabar disabled. The rows include the screens where the
// target could not move on after recording (no next section, a section code
// missing at the next chainage), which left the reading ready to record
// again. A results file that takes no line leaves the reading to record
// again, and the field book gets the point once however often Grabar is
// pressed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "app/dialogs/CDatoDlg.h"
#include "roadwork/CReplanteoCabPiesEtDlg.h"
#include "roadwork/CReplanteoControlEtDlg.h"
#include "roadwork/CReplanteoLibreEtDlg.h"
#include "roadwork/CReplanteoVerticeEtDlg.h"
#include "roadwork/CReplanteoPkCodEtDlg.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "roadwork/legacy/CRepControl2Dlg.h"
#include "roadwork/legacy/CRepCyP2Dlg.h"
#include "roadwork/legacy/CRepLibreDlg.h"
#include "roadwork/legacy/CRepPuntosDlg.h"
#include "roadwork/legacy/CRepVerticeDlg.h"
#include "roadwork/legacy/CReplanteoPLinea2Dlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/CReplanteoPuntosLineaEtDlg.h"
#include "stakeout/ObjetivosReplanteo.h"
#include "tests/ToqueControl.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/AperturaReplanteos.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/stakeout/CargaMapas.h"

namespace ostrel::testing {
namespace {

// Demo point 9 (resources/demo/demo.pun), the ninth of the file.
const Punto3D PUNTO_9{356210.895, 4613523.876, 714.030};
const Punto3D PUNTO_4{356193.864, 4613487.683, 713.230};
const Punto3D PUNTO_11{356219.411, 4613541.973, 714.430};

// The demo alignment's last straight, from chainage 310 on azimuth
// 63.6507 gon: a point at a chainage and offset (right positive).
Punto3D PuntoRectaFinal(double pk, double desplazamiento, double z)
{
    const double az = 63.6507 * M_PI / 200.0;
    return {356354.008 + (pk - 310.0) * std::sin(az) + desplazamiento * std::cos(az),
            4613698.771 + (pk - 310.0) * std::cos(az) - desplazamiento * std::sin(az), z};
}

// Sections at 40 and 60 of the demo's first straight; the stake at 4 m
// right is at 40 only, so the chainage after 40 has no target of that code.
const char* const SECCIONES_ESTACA_EN_40 =
    "  40.000   -3.500  713.230 BORDE\n"
    "  40.000    0.000  713.300 EJE\n"
    "  40.000    3.500  713.230 BORDE\n"
    "  40.000    4.000  713.100 ESTACA\n"
    "  60.000   -3.500  713.630 BORDE\n"
    "  60.000    0.000  713.700 EJE\n"
    "  60.000    3.500  713.630 BORDE\n";

// A screen and one measurement in it.
struct Pantalla {
    const char* nombre;
    int plantilla, medir, grabar;
    Punto3D jalon;  // the ground point the rod stands on
    // Opens the screen; the script registered for its template runs in it.
    std::function<void(const std::string& demo)> abrir;
    // The first Grabar: a description is asked; the field book's question
    // comes (answered No).
    bool descripcion, libreta;
    // What the second Grabar shows (EST group, number); {0, 0} nothing.
    int segundo[2];
    bool marcoAnterior;  // closed through the caption's OK of the older frame
};

const Pantalla PANTALLAS[] = {
    {"point stake-out, demo point 9", IDD_REPLANTEO_PUNTOS, IDC_RP_MEDIR, IDC_RP_GRABAR, PUNTO_9,
     [](const std::string&) {
         CReplanteoPuntosEtDlg dlg;
         dlg.FijarObjetivosLista(OBJETIVO_INDIVIDUAL, 8, 8, 1, "", 0);
         dlg.DoModal();
     },
     false, true, {0, 0}, false},
    {"points on a line", IDD_REPLANTEO_PUNTOS, IDC_RP_MEDIR, IDC_RP_GRABAR,
     Punto3D{(PUNTO_4.x + PUNTO_11.x) / 2, (PUNTO_4.y + PUNTO_11.y) / 2, (PUNTO_4.z + PUNTO_11.z) / 2},
     [](const std::string&) {
         CReplanteoPuntosLineaEtDlg dlg;
         dlg.FijarLinea(PUNTO_4, PUNTO_11, 0);
         dlg.DoModal();
     },
     false, true, {0, 0}, false},
    {"chainage and offset, 50 right", IDD_REPLANTEO_PK, IDC_RK_MEDIR, IDC_RK_GRABAR, PuntoDemo(50.0, 3.0, 713.4),
     [](const std::string&) {
         CReplanteoPkdEtDlg dlg;
         dlg.FijarDatos(0, 50.0, 460.0, 10.0, 3.0, 0.0, 1, 0, 0);
         dlg.DoModal();
     },
     false, true, {8, 43}, false},
    {"chainage and code, a code the next chainage lacks", IDD_REPLANTEO_PK, IDC_RK_MEDIR, IDC_RK_GRABAR,
     PuntoDemo(40.0, 4.0, 713.1),
     [](const std::string& demo) {
         const std::string secciones = demo + "estaca.tra";
         platform::ReplaceFileContents(secciones, SECCIONES_ESTACA_EN_40);
         std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s", secciones.c_str());
         CReplanteoPkCodEtDlg dlg;
         dlg.FijarDatos(0, 40.0, 460.0, 10.0, "ESTACA", 1, 0.0, 1, 0);
         dlg.DoModal();
     },
     false, true, {8, 43}, false},
    {"heads and feet, the last section", IDD_CABEZAS_PIES, IDC_CP_MEDIR, IDC_CP_GRABAR,
     PuntoRectaFinal(459.95, 4.35, 713.28),
     [](const std::string& demo) {
         std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra",
                       demo.c_str());
         DatosCabezasPies_t datos;
         datos.pk = 460.0;
         CReplanteoCabPiesEtDlg dlg;
         dlg.FijarDatos(datos);
         dlg.DoModal();
     },
     false, false, {8, 46}, false},
    {"older point stake-out, demo point 9", IDD_REP_PUNTOS, IDC_RPU_MEDIR, IDC_RPU_GRABAR, PUNTO_9,
     [](const std::string&) {
         CRepPuntosDlg dlg;
         EXPECT_EQ(dlg.FijarObjetivosFichero(OBJETIVO_INTERVALO, 8, 8, 1, ""), 1);
         dlg.DoModal();
     },
     true, true, {8, 43}, true},
    {"older point on a line, between demo points 4 and 11", IDD_PUNTOS_EN_LINEAS, IDC_PL2_MEDIR, IDC_PL2_GRABAR,
     Punto3D{(PUNTO_4.x + PUNTO_11.x) / 2, (PUNTO_4.y + PUNTO_11.y) / 2, (PUNTO_4.z + PUNTO_11.z) / 2},
     [](const std::string&) {
         CReplanteoPLinea2Dlg dlg;
         dlg.FijarPuntoObjetivo(Punto3D{(PUNTO_4.x + PUNTO_11.x) / 2, (PUNTO_4.y + PUNTO_11.y) / 2, 0.0});
         dlg.FijarLinea(PUNTO_4, PUNTO_11, std::hypot(PUNTO_11.x - PUNTO_4.x, PUNTO_11.y - PUNTO_4.y));
         dlg.DoModal();
     },
     false, true, {0, 0}, true},
    {"older heads and feet, the last section", IDD_CABEZAS_PIES_ANTERIOR, IDC_CYP_MEDIR, IDC_CYP_GRABAR,
     PuntoRectaFinal(459.95, 4.35, 713.28),
     [](const std::string&) {
         DatosCabezasPies_t datos;
         datos.pk = 460.0;
         datos.taludDesmonte = 1.0;
         datos.taludTerraplen = -0.5;
         CRepCyP2Dlg dlg(nullptr);
         dlg.FijarDatos(datos);
         dlg.DoModal();
     },
     false, false, {8, 46}, true},
    {"slope control, demo sections", IDD_REPLANTEO_CONTROL, IDC_RC_MEDIR, IDC_RC_GRABAR,
     PuntoDemo(40.0, 4.5, 713.9), AbrirConSeccionesDemo<CReplanteoControlEtDlg>, true, false, {8, 43}, false},
    {"simple section", IDD_REPLANTEO_LIBRE, IDC_RS_MEDIR, IDC_RS_GRABAR, PuntoDemo(40.0, 2.0, 0.5),
     AbrirSeccionSencilla<CReplanteoLibreEtDlg>, false, false, {8, 43}, false},
    {"section points, demo sections", IDD_REPLANTEO_VERTICE, IDC_VS_MEDIR, IDC_VS_GRABAR,
     PuntoDemo(40.0, 2.0, 713.4), AbrirConSeccionesDemo<CReplanteoVerticeEtDlg>, false, false, {8, 14}, false},
    {"older slope control, demo sections", IDD_REP_CONTROL2, IDC_RC2_MEDIR, IDC_RC2_GRABAR,
     PuntoDemo(40.0, 4.5, 713.9), AbrirConSeccionesDemo<CRepControl2Dlg>, true, false, {8, 43}, true},
    {"older simple section", IDD_REP_LIBRE, IDC_RSL_MEDIR, IDC_RSL_GRABAR, PuntoDemo(40.0, 2.0, 0.5),
     AbrirSeccionSencilla<CRepLibreDlg>, false, false, {8, 43}, true},
    {"older section points, demo sections", IDD_REP_VERTICE, IDC_RV_MEDIR, IDC_RV_GRABAR,
     PuntoDemo(40.0, 2.0, 713.4), AbrirConSeccionesDemo<CRepVerticeDlg>, false, false, {8, 14}, true},
};

class UnRegistroPorMedida : public SeccionSimulada {
protected:
    int LineasResultados()
    {
        const std::string r = Resultados();
        return static_cast<int>(std::count(r.begin(), r.end(), '\n'));
    }

    std::string Libreta() const
    {
        std::string s;
        platform::ReadFileContents(demo + "demo.lea", s);
        return s;
    }

    CargaMapas cargaMapas{dialogos};
};

TEST_F(UnRegistroPorMedida, GrabarTwiceOnOneMeasurementWritesOneLine)
{
    dialogos.SetTimeout(120000);
    for (const Pantalla& p : PANTALLAS) {
        SCOPED_TRACE(p.nombre);
        platform::ReplaceFileContents(demo + "demo.res", "");
        cuadros.shown.clear();
        bool abierta = false;
        dialogos.Expect(p.plantilla, [&](DialogDriver& d) {
            abierta = true;
            PonerJalon(p.jalon);
            TocarControl(d, p.medir);
            ASSERT_TRUE(d.Enabled(p.grabar)) << "measured: " << ::testing::PrintToString(TextosCuadros());
            TextosCuadros();
            if (p.descripcion)
                dialogos.Expect(IDD_DATO, [](DialogDriver& dato) { dato.End(IDCANCEL); });
            if (p.libreta)
                cuadros.answers = {IDNO};
            TocarControl(d, p.grabar);
            EXPECT_EQ(LineasResultados(), 1) << Resultados();
            TextosCuadros();

            // Again, on the same measurement.
            if (d.Enabled(p.grabar))
                TocarControl(d, p.grabar);
            else
                d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(p.grabar, BN_CLICKED), 0);
            std::vector<std::string> esperados;
            if (p.segundo[0] != 0)
                esperados.push_back(LeeMensaje(2, p.segundo[0], p.segundo[1]));
            EXPECT_EQ(TextosCuadros(), esperados);
            EXPECT_EQ(LineasResultados(), 1) << Resultados();
            if (p.marcoAnterior)
                d.ClickCaptionButton(0);
            else
                AceptarTitulo(d);
        });
        p.abrir(demo);
        EXPECT_TRUE(abierta);
        FicheroTransversalActual[0] = '\0';
    }
}

// The results file takes no line (a full disk): each Grabar says so and
// leaves the reading to record again, and the field book, asked after the
// first, gets the staked point once; the second Grabar asks nothing of it.
TEST_F(UnRegistroPorMedida, AResultsLineRefusedNotesTheFieldBookOnce)
{
    static std::string resultados;
    resultados = demo + "demo.res";
    const std::string libretaAntes = Libreta();
    dialogos.SetTimeout(120000);
    for (const Pantalla& p : PANTALLAS) {
        if (!p.libreta)
            continue;
        SCOPED_TRACE(p.nombre);
        platform::ReplaceFileContents(resultados, "");
        platform::ReplaceFileContents(demo + "demo.lea", libretaAntes);
        cuadros.shown.clear();
        bool abierta = false;
        dialogos.Allow(IDD_DATO, [](DialogDriver& dato) {
            // The point's name for the field book; no description.
            if (dato.Text(IDC_DATO_ETIQUETA) == LeeMensaje(2, 9, 110)) {
                dato.SetText(IDC_DATO_VALOR, "N1");
                AceptarTitulo(dato);
            } else {
                dato.End(IDCANCEL);
            }
        });
        dialogos.Expect(p.plantilla, [&](DialogDriver& d) {
            abierta = true;
            PonerJalon(p.jalon);
            TocarControl(d, p.medir);
            ASSERT_TRUE(d.Enabled(p.grabar)) << "measured: " << ::testing::PrintToString(TextosCuadros());
            TextosCuadros();
            platform::SetFileFaultHook([](const char* paso, const std::string& ruta) {
                return !(ruta == resultados && std::string(paso) == "append");
            });
            cuadros.answers = {IDOK, IDYES};
            TocarControl(d, p.grabar);
            // The refusal, then the field book's question (then what the
            // screen says moving on, if anything); a box missing is an
            // empty text, which fails as the wrong text.
            std::vector<std::string> primero = TextosCuadros();
            primero.resize(std::max<std::size_t>(primero.size(), 2));
            EXPECT_EQ(primero[0], LeeMensaje(2, 8, 269));
            EXPECT_TRUE(primero[1].ends_with('?')) << "the field book's question: " << primero[1];

            // Again, on the same measurement: the results line is tried
            // again, the field book is not asked.
            cuadros.answers.clear();
            if (d.Enabled(p.grabar))
                TocarControl(d, p.grabar);
            else
                d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(p.grabar, BN_CLICKED), 0);
            const std::vector<std::string> segundo = TextosCuadros();
            EXPECT_EQ(std::count(segundo.begin(), segundo.end(), primero[1]), 0)
                << ::testing::PrintToString(segundo);
            platform::SetFileFaultHook(nullptr);
            if (p.marcoAnterior)
                d.ClickCaptionButton(0);
            else
                AceptarTitulo(d);
        });
        p.abrir(demo);
        platform::SetFileFaultHook(nullptr);
        EXPECT_TRUE(abierta);
        FicheroTransversalActual[0] = '\0';
        EXPECT_EQ(Resultados(), "");
        const std::string libreta = Libreta();
        std::size_t veces = 0;
        for (std::size_t i = libreta.find("P REPN1 "); i != std::string::npos; i = libreta.find("P REPN1 ", i + 1))
            ++veces;
        EXPECT_EQ(veces, 1u) << libreta;
    }
}

} // namespace
} // namespace ostrel::testing
