// "Sección Sencilla" on the older stake-out frame, end to end: against the
// instrument simulator on the demo project, and with the recording test
// drivers for the remote mode and the instruments without a fine mode.
//
// On the demo project the section is one for a road below sea level: axis
// elevation -1.500, platform halves 3.5 m (left) and 4 m (right) falling 2 %
// (edges at -1.570 and -1.580), cut and fill slopes of 0.5 m per metre
// outwards; the station on B1's plan position at -0.300. Worked by hand:
//   rod 7.0003 m right at -0.5797: 0.9997 m above the right edge, cut; the
//   slope reaches -0.5797 1.9994 m out, at 5.9994: 1.0009 m inwards; dZ
//   against the slope start -0.5797 + 1.580 = 1.0003;
//   rod 6.0003 m left at -2.5697: 0.9997 m below the left edge, fill; the
//   slope reaches it at -5.4994: 0.5009 m inwards; dZ -0.9997;
//   rod 5.0 m right at -2.080: 0.5 m below the right edge, fill; the slope
//   reaches it 1 m out, at 5.000: on the offset; dZ -0.500.
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Colores.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Unidades.h"
#include "data/FicheroResultados.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "platform/Gdi.h"
#include "platform/UiThread.h"
#include "roadwork/DatosSeccionSencilla.h"
#include "roadwork/legacy/CRepLibreDlg.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ObraCarretera.h"
#include "tests/roadwork/SeccionSencillaEsperada.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/roadwork/TextosNoNumero.h"
#include "tests/roadwork/legacy/TextosEnteros.h"

namespace ostrel::testing {
namespace {


// Pixels of colour `color` in the section pane, as a person sees it.
int PixelesPanel(CDialog& dlg, COLORREF color)
{
    CWnd* panel = dlg.GetDlgItem(IDC_MR_PANEL);
    CRect r;
    panel->GetClientRect(&r);
    CClientDC dc(panel);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += dc.GetPixel(x, y) == color;
    return n;
}

// The dialog painted again, as after another window covered it.
void Repintar(DialogDriver& d)
{
    d.Dialog().Invalidate();
    d.Dialog().UpdateWindow();
    d.WaitUntil([] { return false; }, 50);
}

// The boxes shown since the last call, as "kind: text" (UTF-8).
std::vector<std::string> Cuadros(MessageBoxRecorder& cuadros)
{
    std::vector<std::string> t;
    for (const auto& c : cuadros.shown)
        t.push_back(std::string((c.type & 0xF0) == MB_ICONWARNING ? "warning: " : "error: ") + U(c.text));
    cuadros.shown.clear();
    return t;
}

std::string Error(int g, int n) { return "error: " + U(LeeMensaje(2, g, n)); }
std::string Aviso(int g, int n) { return "warning: " + U(LeeMensaje(2, g, n)); }

ValoresSeccionSencilla_t SeccionBajoElMar()
{
    ValoresSeccionSencilla_t v;
    v.cotaEje = -1.5;
    v.peralteIzquierdo = v.peralteDerecho = -2.0;
    v.anchoIzquierdo = 3.5;
    v.anchoDerecho = 4.0;
    v.taludDesmonte = v.taludTerraplen = 2.0;
    return v;
}

class RepLibreSimulado : public SeccionSimulada {
protected:
    void SetUp() override
    {
        SeccionSimulada::SetUp();
        {
            auto bloqueo = simulador.Bloquear();
            simulador.Modelo().estacionZ = -0.3;
        }
        PuntoEstacion.z = -0.3;
        UnidadTaludes = 0;
    }

    // The dialog as its opener builds it; 0 when it would not be shown.
    int Preparar(CRepLibreDlg& dlg, const ValoresSeccionSencilla_t& v = SeccionBajoElMar())
    {
        dlg.FijarSeccion(SeccionParaReplanteo(v));
        return dlg.CargarDatos();
    }
};

TEST_F(RepLibreSimulado, TheRodIsGuidedOntoTheSlopeAndTheStakedPointIsRecorded)
{
    dialogos.SetTimeout(60000);
    const Punto3D corte = PuntoDemo(20.0, 7.0003, -0.5797);
    CRepLibreDlg dlg;
    ASSERT_EQ(Preparar(dlg), 1);
    dialogos.Expect(IDD_REP_LIBRE, [&](DialogDriver& d) {
        linea = dlg.Linea();
        EXPECT_EQ(d.Caption(), U("Sección Sencilla")) << "the template's caption stays";
        EXPECT_EQ(d.Text(IDC_RSL_COTA_EJE), "-1.500");
        EXPECT_EQ(d.Text(IDC_RSL_INCREMENTO), "0.000");
        EXPECT_EQ(d.Text(IDC_MR_JALON), "1.800");
        EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_MR_LINEA_ESTADO).find("H=") != std::string::npos; },
                                10000));

        // Nothing is drawn before the first "Medir", however often it is painted.
        Repintar(d);
        Repintar(d);
        EXPECT_EQ(PixelesPanel(dlg, VERDE), 0);
        d.SaveScreen("rep_libre_inicial");
        d.Click(IDC_RSL_COORDENADAS);
        EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{Aviso(8, 43)});

        struct Posicion {
            const char* porque;
            Punto3D jalon;
            std::string pk, guia, cota;
            double cotaComparada;
            int porTecla = 0;
        } posiciones[] = {
            {"left, in fill", PuntoDemo(30.0, -6.0003, -2.5697), TextoPkSeccion(30.0),
             GuiaHaciaDentro(-6.0003, 0.5009), TextoCotaA(-2.5697, -0.9997), -1.57},
            {"right, on the fill slope's offset", PuntoDemo(20.0, 5.0, -2.08), TextoPkSeccion(20.0),
             U(FormatearTexto("%s  %s %0.3lf  %s", LeeMensaje(2, 9, 228), LeeMensaje(2, 9, 225), 5.0,
                              LeeMensaje(2, 9, 229))),
             TextoCotaA(-2.08, -0.5), -1.58},
            {"200 m up: past the slope's 100 m", PuntoDemo(20.0, 10.0, 200.0), TextoPkSeccion(20.0),
             U(LeeMensaje(2, 9, 156)), TextoCotaA(200.0, SIN_VALOR), SIN_VALOR},
            {"right, in cut, by the quick key from a field", corte, TextoPkSeccion(20.0),
             GuiaHaciaDentro(7.0003, 1.0009), TextoCotaA(-0.5797, 1.0003), -1.58, 1},
        };
        for (const Posicion& p : posiciones) {
            SCOPED_TRACE(p.porque);
            PonerJalon(p.jalon);
            if (p.porTecla) {
                d.Focus(IDC_RSL_INCREMENTO);
                d.PressKey(static_cast<UINT>(ConfiguracionActual.TeclaRapida));
                EXPECT_EQ(d.Text(IDC_RSL_INCREMENTO), "0.000") << "the key does not reach the field";
            } else {
                d.Click(IDC_RSL_MEDIR);
            }
            EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{});
            EXPECT_TRUE(Parecido(d.Text(IDC_RSL_PK), p.pk));
            EXPECT_TRUE(Parecido(d.Text(IDC_RSL_GUIA), p.guia));
            EXPECT_TRUE(Parecido(d.Text(IDC_RSL_COTA), p.cota));
            EXPECT_NEAR(dlg.CotaComparada(), p.cotaComparada, 1e-9);
        }
        // The section in green and the rod in blue, also after a repaint.
        Repintar(d);
        EXPECT_GT(PixelesPanel(dlg, VERDE), 100);
        EXPECT_GT(PixelesPanel(dlg, AZUL), 4);
        EsperarTextosEnteros(d, {IDC_RSL_PK, IDC_RSL_GUIA, IDC_RSL_COTA});
        d.SaveScreen("rep_libre_medido");

        d.Click(IDC_RSL_GRABAR);
        EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{});
        EXPECT_EQ(d.Text(IDC_RSL_COTA), "");
        EXPECT_GT(PixelesPanel(dlg, VERDE), 100) << "the section stays";
        EXPECT_EQ(PixelesPanel(dlg, AZUL), 0) << "the rod is gone";
        d.Click(IDC_RSL_GRABAR);
        EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{Aviso(8, 43)});
        EXPECT_EQ(PixelesPanel(dlg, VERDE), 0) << "the pane is cleared";

        // No pole height: no reading.
        d.SetText(IDC_MR_JALON, "");
        d.Click(IDC_RSL_MEDIR);
        EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{Error(8, 9)});
        EXPECT_EQ(dlg.PuntoMedido().x, SIN_VALOR);
        d.SetText(IDC_MR_JALON, "1.800");

        // A negative axis elevation typed survives a repaint and is set with ">".
        d.SetText(IDC_RSL_COTA_EJE, "-2.000");
        Repintar(d);
        EXPECT_EQ(d.Text(IDC_RSL_COTA_EJE), "-2.000");
        d.Click(IDC_RSL_FIJAR_COTA);
        EXPECT_EQ(dlg.Seccion().cotaEje, -2.0);

        // Measured with the rod on the axis, to the simulated reading's millimetre.
        PonerJalon(PuntoDemo(20.0, 0.0, -1.2));
        d.Click(IDC_RSL_MEDIR_COTA);
        EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{});
        EXPECT_TRUE(Parecido(d.Text(IDC_RSL_COTA_EJE), "-1.200"));
        EXPECT_NEAR(dlg.Seccion().cotaEje, -1.2, 0.002);

        // The increment goes with the automatic elevation: one that does not
        // read whole keeps the manual elevation.
        for (const char* tecleado : TEXTOS_NO_NUMERO) {
            SCOPED_TRACE(tecleado);
            const std::string incremento = d.Text(IDC_RSL_INCREMENTO);
            d.SetText(IDC_RSL_INCREMENTO, tecleado);
            d.Click(IDC_RSL_AUTOMATICA);
            EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{"warning: " + U(AvisoNoNumero())});
            EXPECT_FALSE(d.Checked(IDC_RSL_AUTOMATICA));
            EXPECT_TRUE(d.Enabled(IDC_RSL_FIJAR_COTA));
            d.SetText(IDC_RSL_INCREMENTO, incremento);
        }

        // From the vertical alignment, 712.900 at chainage 20: shown after
        // the measurement and kept when switched off.
        d.Click(IDC_RSL_AUTOMATICA);
        EXPECT_FALSE(d.Enabled(IDC_RSL_FIJAR_COTA));
        EXPECT_FALSE(d.Enabled(IDC_RSL_MEDIR_COTA));
        PonerJalon(corte);
        d.Click(IDC_RSL_MEDIR);
        EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{});
        Repintar(d);
        EXPECT_EQ(d.Text(IDC_RSL_COTA_EJE), "712.900");
        d.Click(IDC_RSL_AUTOMATICA);
        EXPECT_TRUE(d.Enabled(IDC_RSL_FIJAR_COTA));
        EXPECT_EQ(dlg.Seccion().cotaEje, 712.9);
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{});

    // The rod against the design point it was compared with: its own plan
    // position at the edge's elevation.
    ComprobarLineaSeccion(CamposLineaResultados(), corte, "-0.580", "SECCION SENCILLA PK 20.000", "-1.580",
                          "-1.000");
}

// Cancel ends with IDCANCEL and keeps nothing; OK keeps the fine mode.
TEST_F(RepLibreSimulado, CancelSavesNothingWhileOkKeepsTheFineMode)
{
    struct Caso {
        const char* porque;
        int cerrarConAceptar;
        int resultado;
        int finoGuardado;
    } casos[] = {
        {"cancel", 0, IDCANCEL, 1},
        {"OK", 1, IDOK, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        ConfiguracionActual.modoAltaPrecision = 1;
        GuardarConfiguracion(ConfiguracionActual);
        platform::ReplaceFileContents(demo + "demo.res", "");
        CRepLibreDlg dlg;
        ASSERT_EQ(Preparar(dlg), 1);
        dialogos.Expect(IDD_REP_LIBRE, [&](DialogDriver& d) {
            linea = dlg.Linea();
            EXPECT_TRUE(d.Checked(IDC_MR_FINO));
            d.Click(IDC_MR_FINO);
            PonerJalon(PuntoDemo(20.0, 7.0003, -0.5797));
            d.Click(IDC_RSL_MEDIR);
            EXPECT_NE(d.Text(IDC_RSL_COTA), "");
            if (caso.cerrarConAceptar)
                d.ClickCaptionButton(0);
            else
                d.PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(dlg.DoModal(), caso.resultado);
        Configuracion_t guardada{};
        ASSERT_EQ(CargarConfiguracion(&guardada), 1);
        EXPECT_EQ(guardada.modoAltaPrecision, caso.finoGuardado);
        EXPECT_EQ(Resultados(), "") << "only Grabar records";
        EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{});
        EsperarFinLinea(linea);
    }
}

// "Config" reads the configuration again: a change saved meanwhile (here,
// measuring without prism) reaches the pole-height box.
TEST_F(RepLibreSimulado, ConfigReloadsTheConfiguration)
{
    CRepLibreDlg dlg;
    ASSERT_EQ(Preparar(dlg), 1);
    dialogos.Expect(IDD_REP_LIBRE, [&](DialogDriver& d) {
        linea = dlg.Linea();
        EXPECT_TRUE(d.Enabled(IDC_MR_JALON));
        Configuracion_t enDisco = ConfiguracionActual;
        enDisco.lecturaConPrisma = 0;
        enDisco.TolTransversal = 0.05;
        GuardarConfiguracion(enDisco);
        dialogos.Expect(IDD_CONFIG_EQUIPO, [](DialogDriver& opciones) { opciones.End(IDOK); });
        d.Click(IDC_MR_CONFIG);
        EXPECT_EQ(ConfiguracionActual.lecturaConPrisma, 0);
        EXPECT_EQ(ConfiguracionActual.TolTransversal, 0.05);
        EXPECT_EQ(d.Text(IDC_MR_JALON), "0.000");
        EXPECT_FALSE(d.Enabled(IDC_MR_JALON));
        EXPECT_EQ(AlturaPrisma, 0.0);
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// With the recording test drivers, on a straight alignment running north
// from (1000, 2000) and a section of the data entry's first values with the
// axis at 100.000 (flat 4 m halves, slopes 1 in 1); the station
// ESTACION_OBRA, 10 m west of chainage 20 at 98.000.

// A dialog whose readings give no coordinates, when told so.
class RepLibreSinCoordenadas : public CRepLibreDlg {
public:
    int sinCoordenadas = 0;

protected:
    int CoordenadasLectura(Punto3D* punto, double distancia, double horizontal, double vertical) override
    {
        return sinCoordenadas ? 0 : CRepLibreDlg::CoordenadasLectura(punto, distancia, horizontal, vertical);
    }
};

class RepLibreGuion : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        EstacionarEnObra();
        obra = std::make_unique<ObraCarretera>();
    }
    void TearDown() override
    {
        obra.reset();
        EntornoEquipo::TearDown();
    }

    int Preparar(CRepLibreDlg& dlg)
    {
        ValoresSeccionSencilla_t v;
        v.cotaEje = 100.0;
        dlg.FijarSeccion(SeccionParaReplanteo(v));
        return dlg.CargarDatos();
    }

    std::unique_ptr<ObraCarretera> obra;
    ScriptedDialogs dialogos;
};

// The opener shows the dialog only when its data load; each table the
// section needs and cannot be read stops the load with its message.
TEST_F(RepLibreGuion, TheDataLoadStopsAtATableThatCannotBeRead)
{
    struct Caso {
        const char* porque;
        int peralteAutomatico;
        const char* rasante;
        const char* peraltes;
        int cargado;
        std::vector<std::string> cuadros;
    } casos[] = {
        {"a typed section needs the alignment only", 0, nullptr, nullptr, 1, {}},
        {"an unreadable vertical alignment", 0, "falta.ras", nullptr, 0, {LeeMensaje(2, 7, 96)}},
        {"automatic cross slopes without a superelevation file", 1, nullptr, nullptr, 0, {LeeMensaje(0, 5, 43)}},
        {"an unreadable superelevation file", 1, nullptr, "falta.per", 0, {LeeMensaje(2, 7, 97)}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        obra.reset();
        obra = std::make_unique<ObraCarretera>();
        if (caso.rasante != nullptr)
            AsignarRutaProyecto(obra->Ruta(caso.rasante).c_str(), TIPO_RASANTE);
        if (caso.peraltes != nullptr)
            AsignarRutaProyecto(obra->Ruta(caso.peraltes).c_str(), TIPO_PERALTES);
        ValoresSeccionSencilla_t v;
        v.peralteAutomatico = caso.peralteAutomatico;
        CRepLibreDlg dlg;
        dlg.FijarSeccion(SeccionParaReplanteo(v));
        EXPECT_EQ(dlg.CargarDatos(), caso.cargado);
        EXPECT_EQ(cuadros.Texts(), caso.cuadros);
        cuadros.shown.clear();
    }
}

// In remote mode the messages of a reading go to the status line when the
// controls are next updated, never in a box; outside it they are boxes.
TEST_F(RepLibreGuion, ReadingFailuresGoToTheStatusLineInRemoteMode)
{
    struct Caso {
        const char* porque;
        const char* driver;
        int sinCoordenadas;
        LecturaJalon lectura;
        std::string estado;
        std::vector<std::string> cuadros;
    } casos[] = {
        {"remote, no coordinates", "ET_PruebaRC2.dll", 1, LecturaA(30.0, 6.0, 100.0), U(LeeMensaje(2, 8, 10)), {}},
        {"remote, off the alignment", "ET_PruebaRC2.dll", 0, LecturaA(150.0, 6.0, 100.0),
         U(LeeMensaje(2, 7, 99)), {}},
        {"remote, on the axis", "ET_PruebaRC2.dll", 0, LecturaA(30.0, 0.0, 100.0), U(LeeMensaje(2, 8, 1)), {}},
        {"local, no coordinates", "ET_Prueba.dll", 1, LecturaA(30.0, 6.0, 100.0), "", {Error(7, 98)}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        DriverEstacionActual.Descargar();
        Conectar(caso.driver);
        const bool remoto = EquipoTieneSoportaRC2() != 0;
        guion.ResponderSiempre("LecturaCompleta", Lectura(caso.lectura.hz, caso.lectura.v, caso.lectura.d));
        RepLibreSinCoordenadas dlg;
        dlg.sinCoordenadas = caso.sinCoordenadas;
        ASSERT_EQ(Preparar(dlg), 1);
        dialogos.Expect(IDD_REP_LIBRE, [&](DialogDriver& d) {
            d.Dialog().SetDlgItemText(IDC_MR_LINEA_ESTADO, "");
            d.SetText(IDC_MR_JALON, "0.000");
            if (remoto)
                dlg.CicloContinuo(caso.lectura.d, caso.lectura.hz, caso.lectura.v);
            else
                d.Click(IDC_RSL_MEDIR);
            EXPECT_EQ(Cuadros(cuadros), caso.cuadros);
            dlg.UpdateData(FALSE);
            EXPECT_EQ(d.Text(IDC_MR_LINEA_ESTADO), caso.estado);
            d.PressKey(VK_ESCAPE);
        });
        dlg.DoModal();
    }
}

// Remote mode: the guidance follows the poll cycles with nothing drawn; six
// cycles in a row that read nothing lose the rod, five do not.
TEST_F(RepLibreGuion, InRemoteModeTheCyclesGuideWithoutDrawing)
{
    Conectar("ET_PruebaRC2.dll");
    RepLibreSinCoordenadas dlg;
    ASSERT_EQ(Preparar(dlg), 1);
    dialogos.Expect(IDD_REP_LIBRE, [&](DialogDriver& d) {
        d.Click(IDC_RSL_MEDIR);
        EXPECT_EQ(d.Text(IDC_RSL_PK), "") << "Medir only starts the prism search";
        // 1 m above the flat platform's right edge: the cut slope, 1 in 1,
        // reaches it 1 m out, at 5.000.
        d.SetText(IDC_MR_JALON, "0.000");
        const LecturaJalon l = LecturaA(30.0, 7.0, 101.0);
        dlg.CicloContinuo(l.d, l.hz, l.v);
        EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{});
        EXPECT_TRUE(Parecido(d.Text(IDC_RSL_GUIA), GuiaHaciaDentro(7.0, 2.0)));
        Repintar(d);
        EXPECT_EQ(PixelesPanel(dlg, VERDE), 0) << "nothing is drawn in remote mode";
        for (int ciclo = 1; ciclo <= 6; ++ciclo) {
            dlg.CicloContinuo(0.0, 0.0, 0.0);
            EXPECT_EQ(dlg.PuntoMedido().x == SIN_VALOR, ciclo == 6) << "cycle " << ciclo;
        }
        // An empty pole height stops the cycle with its box.
        d.SetText(IDC_MR_JALON, "");
        dlg.CicloContinuo(l.d, l.hz, l.v);
        EXPECT_EQ(Cuadros(cuadros), std::vector<std::string>{Error(7, 88)});
        EXPECT_EQ(dlg.PuntoMedido().x, SIN_VALOR);
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// "Fino" is offered outside remote mode even to an instrument without a
// fine mode, and never in remote mode.
TEST_F(RepLibreGuion, FinoIsEnabledOutsideRemoteModeOnly)
{
    struct Caso {
        const char* driver;
        bool habilitado;
    } casos[] = {
        {"ET_Prueba.dll", true},
        {"ET_PruebaMinima.dll", true},
        {"ET_PruebaRC2.dll", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.driver);
        DriverEstacionActual.Descargar();
        Conectar(caso.driver);
        CRepLibreDlg dlg;
        ASSERT_EQ(Preparar(dlg), 1);
        dialogos.Expect(IDD_REP_LIBRE, [&](DialogDriver& d) {
            EXPECT_TRUE(d.Visible(IDC_MR_FINO));
            EXPECT_EQ(d.Enabled(IDC_MR_FINO), caso.habilitado);
            d.PressKey(VK_ESCAPE);
        });
        dlg.DoModal();
    }
}

} // namespace
} // namespace ostrel::testing
