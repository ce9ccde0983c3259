// The road stake-out screens followed by the status line's own worker, with
// the recording test drivers: an instrument that tracks (ET_Prueba) or a
// remote-controlled one (ET_PruebaRC2), whose poll cycles read the rod on
// the straight test road of ProyectoCarretera.h. Each screen shows the
// polled reading, worked out on the interface thread, and closes while the
// worker still polls; a rod standing where its reading cannot be worked out
// brings its error box once, not at every cycle. The worker sleeps on the
// manual clock: the test waits for its cycles (the driver's calls), never
// for an amount of real time. The slope control and the heads and feet have
// tests of their own for the rest.
#include <cmath>
#include <functional>
#include <string>

#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/CReplanteoCabPiesEtDlg.h"
#include "roadwork/CReplanteoControlEtDlg.h"
#include "roadwork/CReplanteoLibreEtDlg.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "roadwork/CReplanteoVerticeEtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ProyectoCarretera.h"
#include "tests/stakeout/CargaMapas.h"
#include "tests/EstacionPrueba.h"

namespace ostrel::testing {
namespace {
namespace seguimiento {

const Punto3D ESTACION{990.0, 2010.0, 100.0};
constexpr double ALTURA = 1.5;  // instrument and prism alike

Punto3D EnVia(double pk, double desplazamiento, double cota) { return PuntoCarretera(pk, desplazamiento, cota); }

LecturaCarretera MedidaDe(const Punto3D& p) { return LecturaDesde(ESTACION, p); }

// The remote test driver, whose status worker polls with full readings; the
// other tracks.
bool EsRemoto(const char* driver) { return std::string(driver) == "ET_PruebaRC2.dll"; }
const char* EntradaSondeo(const char* driver) { return EsRemoto(driver) ? "LecturaCompleta" : "LecturaTracking"; }

// The polled answer for the rod at `p`: a remote full reading answers
// horizontal, zenith and distance; tracking, distance first.
RespuestaDriver SondeoDe(const Punto3D& p, const char* driver, int retardoMs = 0)
{
    const LecturaCarretera l = MedidaDe(p);
    RespuestaDriver r;
    r.reales = EsRemoto(driver) ? std::vector<double>{l.hz, l.v, l.d} : std::vector<double>{l.d, l.hz, l.v};
    r.retardoMs = retardoMs;
    return r;
}

void AbrirSeccionSencilla()
{
    CReplanteoLibreEtDlg dlg;
    dlg.FijarSeccion(SeccionReplanteo_t{});
    ASSERT_EQ(dlg.CargarDatos(), 1);
    dlg.DoModal();
}

void AbrirPuntosSeccion()
{
    CReplanteoVerticeEtDlg dlg;
    dlg.DoModal();
}

struct Pantalla {
    const char* nombre;
    const char* driver;
    int plantilla;
    std::function<void()> abrir;
    Punto3D jalon;
    int control;  // where the polled reading shows, and what it shows
    std::string texto;
};

class SeguimientoCarretera : public EntornoEquipo {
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
        ConfiguracionActual.TeclaRapida = VK_F1;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        OlvidarEstacion();
        EstacionarYOrientar({"B1", ESTACION, ALTURA, ALTURA});
    }
    void TearDown() override
    {
        EsperarFinLinea(linea);
        EntornoEquipo::TearDown();
    }

    // The project's sections current and `driver` connected.
    void Preparar(const ProyectoCarretera& proyecto, const char* driver)
    {
        std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s", proyecto.secciones.c_str());
        DriverEstacionActual.Descargar();
        Conectar(driver);
    }

    ScriptedDialogs dialogos;
    CargaMapas cargaMapas{dialogos};
    std::shared_ptr<EstadoLinea> linea;
};

TEST_F(SeguimientoCarretera, EachScreenShowsThePolledReadingAndClosesWhileTheWorkerPolls)
{
    // On the line of sight to the chainage's axis point, 0.25 m short of it.
    const Punto3D objetivo = EnVia(20.0, 0.0, 100.0);
    const double aObjetivo = std::hypot(objetivo.x - ESTACION.x, objetivo.y - ESTACION.y);
    const Punto3D corto{ESTACION.x + (objetivo.x - ESTACION.x) * (aObjetivo - 0.25) / aObjetivo,
                        ESTACION.y + (objetivo.y - ESTACION.y) * (aObjetivo - 0.25) / aObjetivo, 100.0};
    const Pantalla pantallas[] = {
        {"chainage and offset, tracking", "ET_Prueba.dll", IDD_REPLANTEO_PK,
         [] {
             CReplanteoPkdEtDlg dlg;
             dlg.FijarDatos(0, 20.0, 100.0, 20.0, 0.0, 0.0, 0, 0, 1);
             dlg.DoModal();
         },
         corto, IDC_RK_DIRECCION, FormatearMensaje(2, 9, 126, 0.25)},
        {"section points, remote control", "ET_PruebaRC2.dll", IDD_REPLANTEO_VERTICE,
         AbrirPuntosSeccion,
         EnVia(40.0, 2.0, 100.5), IDC_VS_PK, "PK 40.000  D 2.000"},
        {"simple section, tracking", "ET_Prueba.dll", IDD_REPLANTEO_LIBRE,
         AbrirSeccionSencilla,
         EnVia(40.0, 2.0, 100.5), IDC_RS_PK, "PK 40.000"},
    };
    for (const Pantalla& p : pantallas) {
        SCOPED_TRACE(p.nombre);
        ProyectoCarretera proyecto;
        Preparar(proyecto, p.driver);
        const bool remoto = EsRemoto(p.driver);
        const char* entrada = EntradaSondeo(p.driver);
        const RespuestaDriver respuesta = SondeoDe(p.jalon, p.driver);
        guion.ResponderSiempre(entrada, RespuestaDriver{});
        dialogos.Expect(p.plantilla, [&](DialogDriver& d) {
            auto& dlg = dynamic_cast<CDialogoBRENZO&>(d.Dialog());
            linea = dlg.Linea();
            // As the user starts it from the options pop-up.
            if (!remoto)
                dlg.IniciarTracking();
            const int desde = LlamadasA(entrada);
            EXPECT_TRUE(d.WaitUntil([&] { return LlamadasA(entrada) >= desde + 3; }));
            EXPECT_EQ(d.Text(p.control), "") << "cycles that read nothing show nothing";
            guion.ResponderSiempre(entrada, respuesta);
            EXPECT_TRUE(d.WaitUntil([&] { return d.Text(p.control) == U(p.texto); }))
                << d.Text(p.control);
            AceptarTitulo(d);
        });
        p.abrir();
        EsperarFinLinea(linea);
        EXPECT_THAT(cuadros.Texts(), ::testing::IsEmpty());
        cuadros.shown.clear();
    }
}

// Standing where its reading cannot be worked out, the rod brings the error
// box at the first polled reading and not again while it stays there; read
// once where it can be, it brings the box again when it goes back. Medir
// and the quick key show their box every time; in remote mode their reading
// comes through the polling, and the box with it.
TEST_F(SeguimientoCarretera, APolledFaultShowsItsBoxOnceUntilTheRodIsReadWithoutIt)
{
    struct Caso {
        const char* nombre;
        const char* driver;
        int plantilla;
        std::function<void()> abrir;
        int medir;
        Punto3D malo;  // where the reading cannot be worked out, and its box
        std::string cuadro;
        Punto3D bueno;  // where it can, and what it shows where
        int control;
        std::string texto;
    };
    const Punto3D fueraDeEje = EnVia(120.0, 2.0, 100.5);
    const Caso casos[] = {
        {"simple section, tracking", "ET_Prueba.dll", IDD_REPLANTEO_LIBRE,
         AbrirSeccionSencilla,
         IDC_RS_MEDIR, fueraDeEje, LeeMensaje(2, 7, 99), EnVia(40.0, 2.0, 100.5), IDC_RS_PK, "PK 40.000"},
        {"section points, remote control", "ET_PruebaRC2.dll", IDD_REPLANTEO_VERTICE,
         AbrirPuntosSeccion,
         IDC_VS_MEDIR, fueraDeEje, LeeMensaje(2, 8, 11), EnVia(40.0, 2.0, 100.5), IDC_VS_PK, "PK 40.000  D 2.000"},
        {"slope control, tracking", "ET_Prueba.dll", IDD_REPLANTEO_CONTROL,
         [] {
             CReplanteoControlEtDlg dlg;
             dlg.DoModal();
         },
         IDC_RC_MEDIR, fueraDeEje, LeeMensaje(2, 7, 33), EnVia(40.0, 4.5, 100.5), IDC_RC_PK, "PK 40.000"},
        {"heads and feet, tracking", "ET_Prueba.dll", IDD_CABEZAS_PIES,
         [] {
             CReplanteoCabPiesEtDlg dlg;
             DatosCabezasPies_t datos;
             datos.pk = 20.0;
             dlg.FijarDatos(datos);
             dlg.DoModal();
         },
         IDC_CP_MEDIR, EnVia(20.0, 0.0, 100.3), LeeMensaje(2, 7, 34), EnVia(20.0, 4.5, 100.3), IDC_CP_PK_MEDIDO,
         "PK 20.000  D 4.500"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ProyectoCarretera proyecto;
        Preparar(proyecto, c.driver);
        const bool remoto = EsRemoto(c.driver);
        const char* entrada = EntradaSondeo(c.driver);
        // A polled reading takes a little real time, so that the interface
        // thread works out several while the worker polls on the manual clock.
        const auto sondeo = [&](const Punto3D& p) { return SondeoDe(p, c.driver, 2); };
        guion.ResponderSiempre(entrada, sondeo(c.malo));
        if (!remoto) {
            // What Medir reads: horizontal, zenith and distance.
            const LecturaCarretera l = MedidaDe(c.malo);
            guion.ResponderSiempre("LecturaCompleta", Lectura(l.hz, l.v, l.d));
        }
        dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
            auto& dlg = dynamic_cast<CDialogoBRENZO&>(d.Dialog());
            linea = dlg.Linea();
            if (!remoto)
                dlg.IniciarTracking();
            // Boxes once `n` have come and the polling has gone on for a while.
            const auto cuadrosTras = [&](std::size_t n) {
                EXPECT_TRUE(d.WaitUntil([&] { return cuadros.shown.size() >= n; }));
                const int desde = LlamadasA(entrada);
                EXPECT_TRUE(d.WaitUntil([&] { return LlamadasA(entrada) >= desde + 8; }));
                return cuadros.Texts();
            };
            const std::vector<std::string> una(1, c.cuadro);
            EXPECT_EQ(cuadrosTras(1), una) << "the rod standing off";
            d.SaveScreen(std::string("seguimiento_fallo_") + std::to_string(c.plantilla));
            RespuestaDriver nada;
            nada.retardoMs = 2;
            guion.ResponderSiempre(entrada, nada);
            const int desde = LlamadasA(entrada);
            EXPECT_TRUE(d.WaitUntil([&] { return LlamadasA(entrada) >= desde + 8; }));
            guion.ResponderSiempre(entrada, sondeo(c.malo));
            EXPECT_EQ(cuadrosTras(1), una) << "cycles that read nothing in between";

            guion.ResponderSiempre(entrada, sondeo(c.bueno));
            EXPECT_TRUE(d.WaitUntil([&] { return d.Text(c.control) == U(c.texto); })) << d.Text(c.control);
            guion.ResponderSiempre(entrada, sondeo(c.malo));
            EXPECT_EQ(cuadrosTras(2), std::vector<std::string>(2, c.cuadro)) << "back off after a good reading";

            d.Click(c.medir);
            EXPECT_EQ(cuadrosTras(3), std::vector<std::string>(3, c.cuadro)) << "Medir";
            d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
            d.PressKey(VK_F1);
            EXPECT_EQ(cuadrosTras(4), std::vector<std::string>(4, c.cuadro)) << "the quick key";
            AceptarTitulo(d);
        });
        c.abrir();
        EsperarFinLinea(linea);
        cuadros.shown.clear();
    }
}

} // namespace seguimiento
} // namespace
} // namespace ostrel::testing
