// Points checked against the design cross sections. The texts run headless;
// the dialog runs end to end on the demo project from the road menu, with
// the rod held at chainages and offsets of the demo's first straight whose
// design elevations are worked out by hand from demo_proyecto.tra:
//   chainage 20, offset 1.75: between the axis (712.900) and the edge at
//   3.50 (712.830), 712.865;
//   chainage 30, offset -1.75: halfway between 712.865 at chainage 20 and
//   713.265 at 40 (713.300 and 713.230 halved), 713.065.
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/menus/AccionesAnteriores.h"
#include "calc/ReduccionObservaciones.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "roadwork/CReplanteoVerticeEtDlg.h"
#include "roadwork/TextoPkDesplazamientoSeccion.h"
#include "stakeout/LecturaCiclo.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/stakeout/MapaEnDialogo.h"

namespace ostrel::testing {
namespace {

// The instrument's readings from B1 on a rod held at `p` (circle on the
// azimuths; the horizontal distance, as the instrument link hands it over),
// worked out with plain trigonometry.
struct LecturaB1 {
    double d, hz, v;
};
LecturaB1 LecturaDesdeB1(const Punto3D& p)
{
    const double dx = p.x - B1.x, dy = p.y - B1.y;
    const double dz = p.z + ALTURA_JALON_B1 - (B1.z + ALTURA_APARATO_B1);
    const double h = std::hypot(dx, dy);
    double az = std::atan2(dx, dy) * 200.0 / M_PI;
    if (az < 0)
        az += 400.0;
    return {h, az, std::atan2(h, dz) * 200.0 / M_PI};
}

using TextosSeccion = EntornoEquipo;

TEST_F(TextosSeccion, ChainageAndOffsetLine)
{
    struct Caso {
        const char* porque;
        double pk, d;
        const char* texto;
    } casos[] = {
        {"no chainage", SIN_VALOR_REPLANTEO, 1.0, "Sin medir"},
        {"right of the axis", 20.0, 1.75, "PK 20.000  D 1.750"},
        {"left, rounded to the millimetre", 130.2346, -3.5004, "PK 130.235  D -3.500"},
        {"on the axis", 0.0, 0.0, "PK 0.000  D 0.000"},
    };
    for (const Caso& c : casos) {
        std::string t;
        TextoPkDesplazamientoSeccion(t, c.pk, c.d);
        EXPECT_EQ(t, c.texto) << c.porque;
    }
}

// The level tolerance is a millimetre: a difference of 0.0009 is at level,
// one of 0.001 (typed as such, whatever binary fraction it becomes) is not.
TEST_F(TextosSeccion, ElevationLineAgainstTheDesign)
{
    struct Caso {
        const char* porque;
        double medida, proyecto;
        int dentro;
        const char* texto;
    } casos[] = {
        {"0.0009 above: at level", 712.5009, 712.5, 1, "Zp 712.500    Z Sit"},
        {"0.0009 below: at level", 712.4991, 712.5, 1, "Zp 712.500    Z Sit"},
        {"0.001 above: cut", 712.501, 712.5, 0, "Zp 712.500    Desmonte 0.001"},
        {"0.001 below: fill", 712.499, 712.5, 0, "Zp 712.500    Terraplén 0.001"},
        {"0.1 above: cut", 712.965, 712.865, 0, "Zp 712.865    Desmonte 0.100"},
        {"0.05 below: fill", 713.015, 713.065, 0, "Zp 713.065    Terraplén 0.050"},
        {"below sea level, the rod under the design", -0.2, 0.2, 0, "Zp 0.200    Terraplén 0.400"},
        {"below sea level, the rod over the design", 0.3, -0.3, 0, "Zp -0.300    Desmonte 0.600"},
        {"no design elevation", 712.6, SIN_VALOR_REPLANTEO, 0, "Zp * Zm 712.600 Desnivel *"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        int dentro = -1;
        EXPECT_EQ(U(TextoCotaSeccion(c.medida, c.proyecto, TOLERANCIA_NIVEL_SECCION, &dentro)), U(c.texto));
        EXPECT_EQ(dentro, c.dentro);
    }
}

TEST(LecturaCiclo, OnlyAReadingOfTheRodCounts)
{
    struct Caso {
        const char* porque;
        double d, hz, v;
        int lectura;
    } casos[] = {
        {"a cycle that read nothing", 0.0, 0.0, 0.0, 0},
        {"angles only", 0.0, 123.4, 98.7, 0},
        {"no angles", 25.0, -1.0, -1.0, 0},
        {"at the 0.1 m floor", 0.1, 10.0, 100.0, 0},
        {"a rod at 25 m", 25.0, 0.0, 100.0, 1},
        {"a rod just past north", 25.0, 399.9999, 101.0, 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EsLecturaDeCiclo(c.d, c.hz, c.v), c.lectura) << c.porque;
}

// From the road menu on the demo project: the points are checked, one is
// recorded against the design point it was compared with.
TEST_F(SeccionSimulada, FromTheMenuPointsAreCheckedAgainstTheSectionsAndRecorded)
{
    dialogos.SetTimeout(60000);
    const Punto3D corte = PuntoDemo(20.0, 1.75, 712.865 + 0.1003);
    dialogos.Expect(IDD_REPLANTEO_VERTICE, [&](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(ControlesSobreTitulo(d), std::vector<int>{}) << "nothing covers the title bar";
        auto& dlg = dynamic_cast<CReplanteoVerticeEtDlg&>(d.Dialog());
        EXPECT_EQ(d.Items(IDC_VS_FICHEROS), (std::vector<std::string>{"demo_proyecto", "demo_terreno"}));
        EXPECT_EQ(d.Selected(IDC_VS_FICHEROS), 0);
        EXPECT_EQ(std::string(FicheroTransversalActual), demo + "demo_proyecto.tra");
        EXPECT_EQ(d.Text(IDC_VS_PK), "");
        EXPECT_FALSE(d.Checked(IDC_VS_CODIGO));
        EXPECT_TRUE(d.WaitUntil([&] { return !d.Text(IDC_VS_LINEA).empty(); }, 10000));
        d.SaveScreen("puntos_seccion_inicial");

        struct Posicion {
            const char* porque;
            Punto3D jalon;
            const char* pk;  // a pattern
            const char* cota;
        } posiciones[] = {
            {"0.1 m above the section at chainage 20: cut", corte, "PK 20\\.000  D 1\\.750",
             "Zp 712.865    Desmonte 0.100"},
            {"0.05 m below, between sections, left of the axis: fill", PuntoDemo(30.0, -1.75, 713.065 - 0.0503),
             "PK 30.000  D -1.750", "Zp 713.065    Terraplén 0.050"},
            {"on the design surface", PuntoDemo(20.0, 1.75, 712.865), "PK 20.000  D 1.750",
             "Zp 712.865    Z Sit"},
            {"on the axis (within the simulated reading's half millimetre)",
             PuntoDemo(40.0, 0.0, 713.300 + 0.2003), "PK 40.000  D -?0.000",
             "Zp 713.300    Desmonte 0.200"},
        };
        for (const Posicion& p : posiciones) {
            SCOPED_TRACE(p.porque);
            PonerJalon(p.jalon);
            d.Click(IDC_VS_MEDIR);
            EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
            EXPECT_TRUE(std::regex_match(d.Text(IDC_VS_PK), std::regex(p.pk))) << d.Text(IDC_VS_PK);
            EXPECT_EQ(d.Text(IDC_VS_COTA), U(p.cota));
            EXPECT_EQ(d.Text(IDC_VS_MENSAJE), "");
        }
        d.SaveScreen("puntos_seccion_eje");

        // The point in cut is recorded.
        PonerJalon(corte);
        d.Click(IDC_VS_MEDIR);
        d.SaveScreen("puntos_seccion_medido");
        // The window stands below the dialog's first lines: a tap on its
        // zoom-in option still lands on it.
        {
            const MapaEnDialogo mapa(d.Dialog(), dlg.Ventana());
            const double ancho = dlg.Ventana().VentanaVista().Ancho();
            mapa.Pulsar(d, BMP_AMPLIAR_ZOOM);
            EXPECT_NEAR(dlg.Ventana().VentanaVista().Ancho(), ancho / FACTOR_ZOOM_PASO, 1e-6 * ancho);
        }
        EXPECT_NEAR(dlg.CotaProyecto(), 712.865, 1e-4);
        d.Click(IDC_VS_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        EXPECT_EQ(d.Text(IDC_VS_PK), "");
        EXPECT_EQ(d.Text(IDC_VS_COTA), "");
        // Nothing measured since: nothing to record.
        d.Click(IDC_VS_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 8, 14)});

        // The ground sections instead: at chainage 20 the ground falls from
        // 713.046 on the axis to 713.020 at 3 m, 713.033 at 1.5 m.
        d.Select(IDC_VS_FICHEROS, 1);
        EXPECT_EQ(std::string(FicheroTransversalActual), demo + "demo_terreno.tra");
        EXPECT_EQ(d.Selected(IDC_VS_FICHEROS), 1);
        PonerJalon(PuntoDemo(20.0, 1.5, 713.033 - 0.2003));
        d.Click(IDC_VS_MEDIR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        EXPECT_EQ(d.Text(IDC_VS_COTA), U("Zp 713.033    Terraplén 0.200"));

        // Off the alignment (before its start): the box, the view emptied.
        PonerJalon(PuntoDemo(-30.0, 0.0, 712.0));
        d.Click(IDC_VS_MEDIR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 8, 11)});
        EXPECT_EQ(d.Text(IDC_VS_PK), "");
        // It is no measurement: nothing to record.
        d.Click(IDC_VS_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 8, 14)});
        AceptarTitulo(d);
    });

    DesdeMenuPrincipal(ReplanteoPuntosSeccion);
    EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});

    // One line: the measured point, "-", the section's chainage and offset,
    // the design point compared with (the rod's plan position at the design
    // elevation) and design minus measured.
    const std::vector<std::string> c = CamposLineaResultados();
    ASSERT_EQ(c.size(), 12u);
    EXPECT_TRUE(std::regex_match(c[0], std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9] [ 1-3][0-9]/[ 1][0-9]/20[0-9][0-9]")))
        << c[0];
    EXPECT_NEAR(std::stod(c[1]), corte.x, 0.003);
    EXPECT_NEAR(std::stod(c[2]), corte.y, 0.003);
    EXPECT_NEAR(std::stod(c[3]), corte.z, 0.002);
    EXPECT_EQ(c[4], "-");
    EXPECT_EQ(c[5], "SECCION PK 20.000 D 1.750");
    EXPECT_EQ(c[6], c[1]) << "the design point lies under the rod";
    EXPECT_EQ(c[7], c[2]);
    EXPECT_EQ(c[8], "712.865");
    EXPECT_EQ(c[9], "0.000");
    EXPECT_EQ(c[10], "0.000");
    EXPECT_EQ(c[11], "-0.100");
}

// The poller's readings: a cycle that read nothing is no reading; five in a
// row lose the rod; each dialog counts its own; and a reading that arrives
// while a measurement is being worked out (its message box open) is dropped.
TEST_F(SeccionSimulada, PolledReadingsAreCountedPerDialogAndNeverOverlapAMeasurement)
{
    dialogos.SetTimeout(60000);
    const Punto3D rod = PuntoDemo(20.0, 1.75, 712.965);
    const LecturaB1 buena = LecturaDesdeB1(rod);
    const auto ciclo = [](CReplanteoVerticeEtDlg& dlg, double d, double hz, double v) {
        const auto linea = dlg.Linea();
        linea->ultimaDistancia = d;
        linea->ultimoHorizontal = hz;
        linea->ultimoVertical = v;
        CReplanteoVerticeEtDlg::LecturaEstado(&dlg);
        platform::ProcessEventsUntil(nullptr, 30);
    };
    dialogos.Expect(IDD_REPLANTEO_VERTICE, [&](DialogDriver& d) {
        RecordarLinea(d);
        auto& dlg = dynamic_cast<CReplanteoVerticeEtDlg&>(d.Dialog());
        dlg.PausarLecturaEstado();
        EXPECT_EQ(dlg.CiclosSinLectura(), 0);

        ciclo(dlg, 0.0, 0.0, 0.0);
        EXPECT_EQ(d.Text(IDC_VS_PK), "") << "nothing read, nothing worked out";
        EXPECT_EQ(dlg.CiclosSinLectura(), 1);

        ciclo(dlg, buena.d, buena.hz, buena.v);
        EXPECT_EQ(dlg.CiclosSinLectura(), 0);
        EXPECT_EQ(d.Text(IDC_VS_PK), U("PK 20.000  D 1.750"));
        EXPECT_EQ(d.Text(IDC_VS_COTA), U("Zp 712.865    Desmonte 0.100"));

        for (int i = 1; i <= CICLOS_SIN_LECTURA; ++i) {
            ciclo(dlg, 0.0, 0.0, 0.0);
            EXPECT_EQ(dlg.puntoMedido.x != SIN_VALOR_REPLANTEO, i < CICLOS_SIN_LECTURA) << "cycle " << i;
        }
        d.Click(IDC_VS_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 8, 14)});

        // A measurement off the alignment: while its box is open the poller
        // hands over a good reading, which waits for nothing.
        std::vector<std::string> textos;
        platform::SetMessageBoxResponder([&](const platform::MessageBoxRequest& r) {
            textos.push_back(r.text);
            ciclo(dlg, buena.d, buena.hz, buena.v);
            return IDOK;
        });
        PonerJalon(PuntoDemo(-30.0, 0.0, 712.0));
        dlg.Medir();
        platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& r) {
            cuadros.shown.push_back(r);
            return IDOK;
        });
        EXPECT_EQ(textos, std::vector<std::string>{LeeMensaje(2, 8, 11)});
        EXPECT_EQ(d.Text(IDC_VS_PK), "") << "the handed-over reading did not run inside the measurement";
        dlg.ReanudarLecturaEstado();
        AceptarTitulo(d);
    });
    {
        CReplanteoVerticeEtDlg dlg;
        dlg.DoModal();
    }
    // The next dialog starts counting afresh.
    dialogos.Expect(IDD_REPLANTEO_VERTICE, [&](DialogDriver& d) {
        RecordarLinea(d);
        auto& dlg = dynamic_cast<CReplanteoVerticeEtDlg&>(d.Dialog());
        EXPECT_EQ(dlg.CiclosSinLectura(), 0);
        AceptarTitulo(d);
    });
    CReplanteoVerticeEtDlg otro;
    otro.DoModal();
}

} // namespace
} // namespace ostrel::testing
