// The point stake-out with a remote-controlled instrument and the recording
// test driver ET_PruebaRC2: Medir only starts a prism search, and the
// readings come from the status line's poll cycles through the tracking
// callback. A cycle that read nothing is no measurement: the aiming data stay
// and nothing can be recorded from it; enough of them lose the rod. The
// worker sleeps on the test's manual clock, so the tests wait for its cycles
// (the driver's calls), never for an amount of real time.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "app/Unidades.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/LecturaCiclo.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/CargaMapas.h"
#include "tests/stakeout/MapaEnDialogo.h"

namespace ostrel::testing {
namespace {

class ReplanteoRemotoTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 1;
        ConfiguracionActual.CtePrisma = 0.0;
        ConfiguracionActual.CoefEsfericidad = 0;
        ConfiguracionActual.CorNivelMar = 0;
        ConfiguracionActual.lecturaConPrisma = 1;
        ConfiguracionActual.TolTransversal = 0.01;
        ConfiguracionActual.TolLongitudinal = 0.01;
        ConfiguracionActual.ModoReplanteo = MODO_VISTA_BURBUJA;
        GuardarConfiguracion(ConfiguracionActual);
        Conectar("ET_PruebaRC2.dll");
        UnidadAngulos = 1;
        EstadoEstacion = EstadoEstacion_t{};
        std::strcpy(BaseActual, "B1");
        PuntoEstacion = Punto3D{100.0, 200.0, 50.0};
        AlturaAparato = 1.5;
        AlturaPrisma = 1.5;
        FactorEscala = 1.0;
        EstacionEstablecida = 1;
        resultados = carpeta + "obra.res";
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", resultados.c_str());
    }

    void TearDown() override
    {
        // The poller may still be inside the driver.
        EsperarFinLinea(linea);
        RutaResultados[0] = '\0';
        EntornoEquipo::TearDown();
    }

    int Cuenta(const std::string& entrada) const
    {
        int n = 0;
        for (const std::string& e : guion.Entradas())
            n += e == entrada;
        return n;
    }

    // Lets the worker run `ciclos` more poll cycles, serving what it posts.
    bool EsperarCiclos(DialogDriver& d, int ciclos) const
    {
        const int desde = Cuenta("LecturaCompleta");
        return d.WaitUntil([&] { return Cuenta("LecturaCompleta") >= desde + ciclos; });
    }

    ScriptedDialogs dialogos;
    CargaMapas cargaMapas{dialogos};
    std::shared_ptr<EstadoLinea> linea;
    std::string resultados;
};

// The design point 10 m due north of the station; the instrument's circle
// reads the azimuths.
TEST_F(ReplanteoRemotoTest, PollCyclesWithoutAReadingAreNoMeasurement)
{
    guion.ResponderSiempre("LecturaCompleta", RespuestaDriver{});
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [this](DialogDriver& d) {
        auto& dlg = dynamic_cast<CDialogoBRENZO&>(d.Dialog());
        linea = dlg.Linea();
        // The test driver offers tracking as well: readings are taken once
        // the user has started it from the options pop-up.
        dlg.IniciarTracking();
        const std::string apuntar = "Dist. 10.000\nHz 0.0000\nZ 50.000";
        EXPECT_EQ(d.Text(IDC_RP_GUIA), apuntar);
        EXPECT_TRUE(EsperarCiclos(d, 3));
        EXPECT_EQ(d.Text(IDC_RP_GUIA), apuntar) << "cycles that read nothing guide nobody";
        EXPECT_FALSE(d.Enabled(IDC_RP_GRABAR));

        d.Click(IDC_RP_MEDIR);
        EXPECT_TRUE(d.Enabled(IDC_RP_MEDIR));
        EXPECT_FALSE(d.Enabled(IDC_RP_GRABAR)) << "Medir only starts the prism search";

        // The rod 4 mm beyond the design point, at the instrument's height.
        guion.ResponderSiempre("LecturaCompleta", Lectura(0.0, 100.0, 10.004));
        EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_RP_GUIA) == "Distancia bien 0.004"; }));
        // Level sight: the height difference is 0 to a few ulps, of either sign.
        EXPECT_EQ(d.Text(IDC_RP_COTA).substr(0, 31), "Zp 50.000  Zm 50.000\nCota bien ");
        EXPECT_TRUE(d.WaitUntil([&] { return d.Enabled(IDC_RP_GRABAR); }));
        cuadros.answers = {IDNO};
        d.Click(IDC_RP_GRABAR);

        // The link goes quiet again: once the cycles have lost the rod, the
        // aim is back and nothing is left to record.
        guion.ResponderSiempre("LecturaCompleta", RespuestaDriver{});
        EXPECT_TRUE(EsperarCiclos(d, CICLOS_SIN_LECTURA + 3));
        EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_RP_GUIA) == apuntar; })) << d.Text(IDC_RP_GUIA);
        EXPECT_FALSE(d.Enabled(IDC_RP_GRABAR));
        d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RP_GRABAR, BN_CLICKED), 0);
        AceptarTitulo(d);
    });
    CReplanteoPuntosEtDlg dlg;
    dlg.FijarObjetivoCoordenadas(OBJETIVO_COORDENADAS, 100.0, 210.0, 50.0, 0);
    dlg.DoModal();

    std::string texto;
    platform::ReadFileContents(resultados, texto);
    EXPECT_NE(texto.find("\t100.000\t210.004\t50.000\t-\tPUNTO Manual\t100.000\t210.000\t50.000\t0.000\t-0.004\t"),
              std::string::npos)
        << texto;
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 1);
}

// The status line's worker draws every reading in the map under the
// dialog's lock, while the user works the map's menu: the options wait for
// no lock the worker holds, and the guidance goes on.
TEST_F(ReplanteoRemotoTest, TheMapsMenuWorksWhileTheWorkerDraws)
{
    ConfiguracionActual.ModoReplanteo = MODO_VISTA_MAPA;
    GuardarConfiguracion(ConfiguracionActual);
    // The rod 4 mm beyond the design point, every cycle.
    guion.ResponderSiempre("LecturaCompleta", Lectura(0.0, 100.0, 10.004));
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [this](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPuntosEtDlg&>(d.Dialog());
        linea = dlg.Linea();
        dlg.IniciarTracking();
        ASSERT_TRUE(d.WaitUntil([&] { return d.Text(IDC_RP_GUIA) == "Distancia bien 0.004"; }));
        const MapaEnDialogo mapa(d.Dialog(), dlg.Ventana());
        // Each of the dialog's own options pauses the worker for a second;
        // the worker draws a cycle between two of them.
        for (int opcion : {BMP_ZOOM_EXTENSION, BMP_AMPLIAR_ZOOM, BMP_MODO_VISTA, BMP_AMPLIAR_ZOOM, BMP_REDUCIR_ZOOM,
                           BMP_MODO_VISTA, BMP_OBJETIVO_SIGUIENTE}) {
            mapa.Pulsar(d, opcion);
            EXPECT_TRUE(EsperarCiclos(d, 1)) << "after option " << opcion;
        }
        EXPECT_EQ(ConfiguracionActual.ModoReplanteo, MODO_VISTA_MAPA);
        EXPECT_TRUE(EsperarCiclos(d, 3)) << "the worker still reads";
        EXPECT_EQ(d.Text(IDC_RP_GUIA), "Distancia bien 0.004");

        // Designating: the readings go on guiding, the rod walks off 30 m
        // beyond the target, and the map holds still for the user's touch.
        mapa.Pulsar(d, BMP_DESIGNAR_OBJETIVO);
        ASSERT_EQ(mapa.cad.Modo(), MODO_INFORMACION);
        const RectanguloEnvolvente vista = mapa.cad.VentanaVista();
        const double giro = mapa.cad.Rotacion();
        guion.ResponderSiempre("LecturaCompleta", Lectura(0.0, 100.0, 40.0));
        EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_RP_GUIA) == "Acercar 30.000"; })) << d.Text(IDC_RP_GUIA);
        EXPECT_TRUE(EsperarCiclos(d, 2));
        EXPECT_EQ(mapa.cad.Modo(), MODO_INFORMACION);
        EXPECT_EQ(mapa.cad.Rotacion(), giro);
        EXPECT_EQ(mapa.cad.VentanaVista().Centro().x, vista.Centro().x);
        EXPECT_EQ(mapa.cad.VentanaVista().Ancho(), vista.Ancho());
        mapa.Pulsar(d, BMP_DESIGNAR_OBJETIVO);
        EXPECT_EQ(mapa.cad.Modo(), MODO_DESPLAZAR) << "nothing designated: the map pans again";
        AceptarTitulo(d);
    });
    CReplanteoPuntosEtDlg dlg;
    dlg.FijarObjetivoCoordenadas(OBJETIVO_COORDENADAS, 100.0, 210.0, 50.0, 0);
    dlg.DoModal();
}


// The reading the dialog holds, for a test to look at once its window has gone.
class ReplanteoConLectura : public CReplanteoPuntosEtDlg {
public:
    double DistanciaLeida() { return LecturaActual().distancia; }
};

// A caller may end the dialog while the status line's worker draws every
// reading in its map. The worker's reading function leaves before the
// window goes, and the cycles the worker runs afterwards, until the dialog
// itself is gone, no longer reach it.
TEST_F(ReplanteoRemotoTest, EndedFromOutsideTheWorkerLeavesBeforeTheWindowGoes)
{
    ConfiguracionActual.ModoReplanteo = MODO_VISTA_MAPA;
    GuardarConfiguracion(ConfiguracionActual);
    guion.ResponderSiempre("LecturaCompleta", Lectura(0.0, 100.0, 10.004));
    ReplanteoConLectura dlg;
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        linea = dlg.Linea();
        dlg.IniciarTracking();
        ASSERT_TRUE(d.WaitUntil([&] { return d.Text(IDC_RP_GUIA) == "Distancia bien 0.004"; }));
        d.End(IDCANCEL);
    });
    dlg.FijarObjetivoCoordenadas(OBJETIVO_COORDENADAS, 100.0, 210.0, 50.0, 0);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);

    // The rod walks off; the worker still polls it.
    guion.ResponderSiempre("LecturaCompleta", Lectura(0.0, 100.0, 40.0));
    const int cerrado = Cuenta("LecturaCompleta");
    const auto tresCiclos = [&] { return Cuenta("LecturaCompleta") >= cerrado + 3; };
    platform::ProcessEventsUntil(tresCiclos, 60000);
    EXPECT_TRUE(tresCiclos());
    EXPECT_DOUBLE_EQ(dlg.DistanciaLeida(), 10.004) << "a cycle after the window went reached the dialog";
}

} // namespace
} // namespace ostrel::testing
