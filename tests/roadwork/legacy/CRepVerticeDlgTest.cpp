// The older "Puntos sobre Sección" end to end on the demo project against
// the simulated instrument on B1, with two small cross-section files made
// for it along the demo's first straight (the design elevations below are
// worked out by hand from them, the vertical alignment being a straight
// grade there):
//   modified sections: chainage 0 from (-4, 712.000) up to the axis
//   (0, 712.200) and down to (4, 712.000); chainage 40 from (-10, 714.000)
//   to (0, 714.200) to (10, 714.000); chainage 80 the same 1 m higher.
//   plain sections: level, from -12 to 12, at 708.000 (chainage 0), 718.000
//   (40) and 719.000 (80).
// At chainage 25, offset 2.5 the modified sections give 712.075 at 0 and
// 714.150 at 40, so 712.075 + 25 / 40 * 2.075 = 713.372 (713.371875); the
// plain ones would give 714.250.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "roadwork/legacy/CRepVerticeDlg.h"
#include "stakeout/CCoordenadasDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/roadwork/ProyectoCarretera.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/roadwork/legacy/TextosEnteros.h"

namespace ostrel::testing {
namespace {

const char* const MODIFICADAS = "0.000 -4.000 712.000 PIE\n"
                                "0.000 0.000 712.200 EJE\n"
                                "0.000 4.000 712.000 PIE\n"
                                "40.000 -10.000 714.000 PIE\n"
                                "40.000 0.000 714.200 EJE\n"
                                "40.000 10.000 714.000 PIE\n"
                                "80.000 -10.000 715.000 PIE\n"
                                "80.000 0.000 715.200 EJE\n"
                                "80.000 10.000 715.000 PIE\n";
const char* const PLANAS = "0.000 -12.000 708.000 T\n0.000 0.000 708.000 T\n0.000 12.000 708.000 T\n"
                           "40.000 -12.000 718.000 T\n40.000 0.000 718.000 T\n40.000 12.000 718.000 T\n"
                           "80.000 -12.000 719.000 T\n80.000 0.000 719.000 T\n80.000 12.000 719.000 T\n";

constexpr double COTA_25_2_5 = 713.371875;

constexpr COLORREF AZUL = RGB(0, 0, 255);
constexpr COLORREF VERDE = RGB(0, 255, 0);

// The pixels of one colour in the pane: how many, their leftmost and
// rightmost columns and their mean row.
struct Trazo {
    int n = 0;
    int izquierda = 1 << 20, derecha = -1;
    double fila = 0.0;
    int Ancho() const { return derecha - izquierda + 1; }
};

Trazo TrazoEnPanel(CDialog& dlg, COLORREF color)
{
    CWnd* panel = dlg.GetDlgItem(IDC_MR_PANEL);
    CClientDC dc(panel);
    RECT r;
    panel->GetClientRect(&r);
    Trazo t;
    double filas = 0.0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            if (dc.GetPixel(x, y) == color) {
                ++t.n;
                t.izquierda = std::min(t.izquierda, x);
                t.derecha = std::max(t.derecha, x);
                filas += y;
            }
    if (t.n > 0)
        t.fila = filas / t.n;
    return t;
}

class RepVertice : public SeccionSimulada {
protected:
    // The project's cross-section list: `ficheros` made in the project
    // folder, in this order (the modified sections first).
    void Secciones(std::vector<std::pair<std::string, const char*>> ficheros)
    {
        std::string prj;
        platform::ReadFileContents(demo + "demo.prj", prj);
        for (const char* f : {"TRA1=demo_proyecto.tra", "TRA2=demo_terreno.tra"}) {
            const std::size_t i = prj.find(f);
            ASSERT_NE(i, std::string::npos);
            prj.replace(i, std::string(f).size(), std::string(f, 5));
        }
        for (std::size_t k = 0; k < ficheros.size(); ++k) {
            platform::ReplaceFileContents(demo + ficheros[k].first, ficheros[k].second);
            const std::string clave = "TRA" + std::to_string(k + 1) + "=";
            prj.replace(prj.find(clave), clave.size(), clave + ficheros[k].first);
        }
        platform::ReplaceFileContents(demo + "demo.prj", prj);
    }

    static void Repintar(DialogDriver& d)
    {
        d.Dialog().Invalidate();
        d.Dialog().UpdateWindow();
        d.WaitUntil([] { return false; }, 50);
    }

    std::string Configuracion() const
    {
        std::string s;
        platform::ReadFileContents(RutaConfiguracion, s);
        return s;
    }
};

// With both kinds the elevation is taken against the modified sections;
// the pane shows the plain section in blue and the modified one in green,
// the section nearest chainage 0 until something is measured.
TEST_F(RepVertice, BothKindsCompareWithTheModifiedSectionsAndDrawBoth)
{
    ASSERT_NO_FATAL_FAILURE(Secciones({{"modificadas.tra", MODIFICADAS}, {"planas.tra", PLANAS}}));
    dialogos.SetTimeout(60000);
    const Punto3D jalon = PuntoDemo(25.0, 2.5, COTA_25_2_5 + 0.1003);
    CRepVerticeDlg dlg;
    dialogos.Expect(IDD_REP_VERTICE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U(LeeMensaje(2, 2, 75)));
        EXPECT_EQ(d.Text(IDC_MR_FINO), U(LeeMensaje(2, 9, 72)));
        EXPECT_EQ(d.Text(IDC_RV_CODIGO), U(LeeMensaje(2, 2, 76)));
        EXPECT_EQ(d.Text(IDC_MR_ETIQUETA_JALON), U(LeeMensaje(2, 2, 42)));
        EXPECT_EQ(d.Text(IDC_MR_JALON), "1.800");
        EXPECT_EQ(TrazoEnPanel(d.Dialog(), VERDE).n, 0) << "the first paint only clears the pane";

        // Later paints: the sections nearest chainage 0, where the modified
        // one (8 m wide) lies above the plain one (24 m wide).
        Repintar(d);
        const Trazo verde0 = TrazoEnPanel(d.Dialog(), VERDE), azul0 = TrazoEnPanel(d.Dialog(), AZUL);
        ASSERT_GT(verde0.n, 0);
        ASSERT_GT(azul0.n, 0);
        EXPECT_LT(verde0.Ancho(), azul0.Ancho() / 2);
        EXPECT_LT(verde0.fila, azul0.fila);
        d.SaveScreen("rep_vertice_inicial");

        PonerJalon(jalon);
        d.Click(IDC_RV_MEDIR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        EXPECT_EQ(d.Text(IDC_RV_PK), "PK 25.000  D 2.500");
        EXPECT_EQ(d.Text(IDC_RV_COTA), U("Zp 713.372    Desmonte 0.100"));
        EXPECT_EQ(d.Text(IDC_RV_MENSAJE), "");
        // Now the sections nearest chainage 25, at 40: the modified one 20 m
        // wide and below the plain one.
        const Trazo verde40 = TrazoEnPanel(d.Dialog(), VERDE), azul40 = TrazoEnPanel(d.Dialog(), AZUL);
        EXPECT_GT(verde40.Ancho(), azul40.Ancho() * 7 / 10);
        EXPECT_GT(verde40.fila, azul40.fila);
        d.SaveScreen("rep_vertice_medido");

        // The coordinates of the rod, then the section again.
        dlg.LimpiarPanel();
        dialogos.Expect(IDD_COORDENADAS, [&](DialogDriver& c) {
            EXPECT_NEAR(std::stod(c.Text(IDC_CO_X)), jalon.x, 0.003);
            EXPECT_NEAR(std::stod(c.Text(IDC_CO_Y)), jalon.y, 0.003);
            c.End(IDOK);
        });
        d.Click(IDC_RV_COORDENADAS);
        EXPECT_GT(TrazoEnPanel(d.Dialog(), VERDE).n, 0);

        d.Click(IDC_RV_GRABAR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        EXPECT_EQ(d.Text(IDC_RV_PK), "");
        EXPECT_EQ(d.Text(IDC_RV_COTA), "");
        EXPECT_EQ(TrazoEnPanel(d.Dialog(), VERDE).n, 0) << "the pane is cleared after recording";

        // Nothing measured since: neither recording nor coordinates.
        d.Click(IDC_RV_GRABAR);
        d.Click(IDC_RV_COORDENADAS);
        EXPECT_EQ(TextosCuadros(), (std::vector<std::string>{LeeMensaje(2, 8, 14), LeeMensaje(2, 8, 14)}));
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);

    // The measured point, "-", the section's chainage and offset, the design
    // point compared with (the rod's plan position at the design elevation)
    // and design minus measured.
    const std::vector<std::string> c = CamposLineaResultados();
    ASSERT_EQ(c.size(), 12u);
    EXPECT_NEAR(std::stod(c[1]), jalon.x, 0.003);
    EXPECT_NEAR(std::stod(c[2]), jalon.y, 0.003);
    EXPECT_NEAR(std::stod(c[3]), jalon.z, 0.002);
    EXPECT_EQ(c[4], "-");
    EXPECT_EQ(c[5], "SECCION PK 25.000 D 2.500");
    EXPECT_EQ(c[6], c[1]);
    EXPECT_EQ(c[7], c[2]);
    EXPECT_EQ(c[8], "713.372");
    EXPECT_EQ(c[9], "0.000");
    EXPECT_EQ(c[10], "0.000");
    EXPECT_EQ(c[11], "-0.100");
}

// Only modified sections: one green section, nothing blue until the rod.
TEST_F(RepVertice, OnlyModifiedSectionsDrawOneSection)
{
    ASSERT_NO_FATAL_FAILURE(Secciones({{"modificadas.tra", MODIFICADAS}}));
    dialogos.SetTimeout(60000);
    CRepVerticeDlg dlg;
    dialogos.Expect(IDD_REP_VERTICE, [&](DialogDriver& d) {
        Repintar(d);
        EXPECT_GT(TrazoEnPanel(d.Dialog(), VERDE).n, 0);
        EXPECT_EQ(TrazoEnPanel(d.Dialog(), AZUL).n, 0);

        PonerJalon(PuntoDemo(25.0, 2.5, COTA_25_2_5 - 0.0503));
        d.Click(IDC_RV_MEDIR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});
        EXPECT_EQ(d.Text(IDC_RV_COTA), U("Zp 713.372    Terraplén 0.050"));
        EXPECT_GT(TrazoEnPanel(d.Dialog(), AZUL).n, 0) << "the rod";
        EsperarTextosEnteros(d, {IDC_RV_PK, IDC_RV_MENSAJE, IDC_RV_COTA});
        d.SaveScreen("rep_vertice_modificadas");

        // Without a pole height nothing is measured.
        d.SetText(IDC_MR_JALON, "");
        d.Click(IDC_RV_MEDIR);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 8, 13)});
        EXPECT_EQ(d.Text(IDC_RV_COTA), U("Zp 713.372    Terraplén 0.050"));
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(RepVertice, WithoutSectionsTheDialogDoesNotOpen)
{
    ASSERT_NO_FATAL_FAILURE(Secciones({}));
    CRepVerticeDlg dlg;
    EXPECT_EQ(dlg.DoModal(), RESULTADO_SIN_DATOS_VERTICE);
    EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 8, 42)});
}

// Cancelling after a measurement records nothing and leaves the
// configuration as it was, fine mode included.
TEST_F(RepVertice, CancelSavesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Secciones({{"modificadas.tra", MODIFICADAS}, {"planas.tra", PLANAS}}));
    dialogos.SetTimeout(60000);
    const std::string configuracion = Configuracion();
    CRepVerticeDlg dlg;
    dialogos.Expect(IDD_REP_VERTICE, [&](DialogDriver& d) {
        PonerJalon(PuntoDemo(25.0, 2.5, COTA_25_2_5));
        d.Click(IDC_RV_MEDIR);
        EXPECT_EQ(d.Text(IDC_RV_COTA), U("Zp 713.372    Z Sit"));
        ASSERT_TRUE(d.Enabled(IDC_MR_FINO) && d.Visible(IDC_MR_FINO));
        const bool fino = d.Checked(IDC_MR_FINO);
        d.Click(IDC_MR_FINO);
        EXPECT_NE(d.Checked(IDC_MR_FINO), fino);
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Resultados(), "");
    EXPECT_EQ(Configuracion(), configuracion);
}

// Remote mode with the recording test driver on the straight road of
// ProyectoCarretera (sections at 20 and 40: axis 100.080, edge 4 m out at
// 100.000), from a station 10 m west of the axis at chainage 30, 2 m below
// it, heights 0: the poll cycles are handed to the dialog as the frame
// hands them on.
class RepVerticeRemoto : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        Conectar("ET_PruebaRC2.dll");
        std::strcpy(BaseActual, "E1");
        PuntoEstacion = Punto3D{EJE_X - 10.0, EJE_Y + 30.0, 98.0};
        AlturaAparato = 0.0;
        AlturaPrisma = 0.0;
        CorreccionOrientacion = 0.0;
        EstacionEstablecida = 1;
        proyecto = std::make_unique<ProyectoCarretera>();
    }
    void TearDown() override
    {
        proyecto.reset();
        EntornoEquipo::TearDown();
    }

    // The reading (horizontal distance, gon) of a rod at chainage `pk`,
    // offset `s` and elevation `z`.
    static void Ciclo(CRepVerticeDlg& dlg, double pk, double s, double z)
    {
        const double dx = EJE_X + s - PuntoEstacion.x, dy = EJE_Y + pk - PuntoEstacion.y;
        const double h = std::hypot(dx, dy);
        double hz = std::atan2(dx, dy) * 200.0 / M_PI;
        if (hz < 0.0)
            hz += 400.0;
        dlg.CicloContinuo(h, hz, std::atan2(h, z - PuntoEstacion.z) * 200.0 / M_PI);
    }

    std::vector<std::string> TextosCuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }

    ScriptedDialogs dialogos;
    std::unique_ptr<ProyectoCarretera> proyecto;
};

// Measuring problems go to the status line instead of a box; a cycle that
// read nothing is no reading; each dialog counts its own empty cycles.
TEST_F(RepVerticeRemoto, CyclesAreWorkedOutAndTheirProblemsShownInTheStatusLine)
{
    dialogos.SetTimeout(30000);
    CRepVerticeDlg dlg;
    dialogos.Expect(IDD_REP_VERTICE, [&](DialogDriver& d) {
        EXPECT_EQ(dlg.CiclosSinLectura(), 0);
        // Offset 2 lies halfway between the axis and the edge: 100.040.
        Ciclo(dlg, 30.0, 2.0, 100.140);
        EXPECT_EQ(d.Text(IDC_RV_PK), "PK 30.000  D 2.000");
        EXPECT_EQ(d.Text(IDC_RV_COTA), U("Zp 100.040    Desmonte 0.100"));

        dlg.CicloContinuo(0.0, 0.0, 0.0);
        EXPECT_EQ(dlg.CiclosSinLectura(), 1);
        EXPECT_EQ(d.Text(IDC_RV_PK), "PK 30.000  D 2.000") << "nothing read, nothing worked out";
        EXPECT_TRUE(HayPuntoMarco(dlg.PuntoMedido()));

        // Beyond the alignment's end.
        Ciclo(dlg, 130.0, 0.0, 100.0);
        EXPECT_EQ(d.Text(IDC_MR_LINEA_ESTADO), U(LeeMensaje(2, 8, 11)));
        EXPECT_EQ(d.Text(IDC_RV_PK), "");
        EXPECT_FALSE(HayPuntoMarco(dlg.PuntoMedido())) << "nothing to record off the alignment";
        EXPECT_EQ(dlg.CiclosSinLectura(), 0) << "the rod was read";
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{});

        // An empty pole-height box stops the cycle with its box.
        d.SetText(IDC_MR_JALON, "");
        Ciclo(dlg, 30.0, 2.0, 100.140);
        EXPECT_EQ(TextosCuadros(), std::vector<std::string>{LeeMensaje(2, 8, 2)});
        EXPECT_EQ(d.Text(IDC_RV_PK), "");
        d.SetText(IDC_MR_JALON, "0.000");
        dlg.CicloContinuo(0.0, 0.0, 0.0);
        dlg.CicloContinuo(0.0, 0.0, 0.0);
        EXPECT_EQ(dlg.CiclosSinLectura(), 2);
        d.ClickCaptionButton(0);
    });
    dlg.DoModal();

    CRepVerticeDlg otro;
    dialogos.Expect(IDD_REP_VERTICE, [&](DialogDriver& d) {
        EXPECT_EQ(otro.CiclosSinLectura(), 0);
        d.ClickCaptionButton(0);
    });
    otro.DoModal();
}

} // namespace
} // namespace ostrel::testing
