// The road stake-out screens followed by the status line's own worker, with
// the recording test drivers: an instrument that tracks (ET_Prueba) or a
// remote-controlled one (ET_PruebaRC2), whose poll cycles read the rod on
// the straight test road of ProyectoCarretera.h. Each screen shows the
// polled reading, worked out on the interface thread, and closes while the
// worker still polls. The worker sleeps on the manual clock: the test waits
// for its cycles (the driver's calls), never for an amount of real time.
// The slope control and the heads and feet have tests of their own.
#include <cmath>
#include <functional>
#include <string>

#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "platform/testing/ScriptedDialogs.h"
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

Punto3D EnVia(double pk, double desplazamiento, double cota) { return {1000.0 + desplazamiento, 2000.0 + pk, cota}; }

// The reading of the rod standing at `p` from ESTACION: horizontal distance,
// horizontal angle and zenith angle (gon, the circle on the azimuths).
struct Medida {
    double d, hz, v;
};
Medida MedidaDe(const Punto3D& p)
{
    const double dx = p.x - ESTACION.x, dy = p.y - ESTACION.y, dz = p.z - ESTACION.z;
    double hz = std::atan2(dx, dy) * 200.0 / M_PI;
    if (hz < 0)
        hz += 400.0;
    const double h = std::hypot(dx, dy);
    return {h, hz, std::atan2(h, dz) * 200.0 / M_PI};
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
         [] {
             CReplanteoVerticeEtDlg dlg;
             dlg.DoModal();
         },
         EnVia(40.0, 2.0, 100.5), IDC_VS_PK, "PK 40.000  D 2.000"},
        {"simple section, tracking", "ET_Prueba.dll", IDD_REPLANTEO_LIBRE,
         [] {
             CReplanteoLibreEtDlg dlg;
             dlg.FijarSeccion(SeccionReplanteo_t{});
             ASSERT_EQ(dlg.CargarDatos(), 1);
             dlg.DoModal();
         },
         EnVia(40.0, 2.0, 100.5), IDC_RS_PK, "PK 40.000"},
    };
    for (const Pantalla& p : pantallas) {
        SCOPED_TRACE(p.nombre);
        ProyectoCarretera proyecto;
        std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s", proyecto.secciones.c_str());
        DriverEstacionActual.Descargar();
        Conectar(p.driver);
        const bool remoto = std::string(p.driver) == "ET_PruebaRC2.dll";
        const char* entrada = remoto ? "LecturaCompleta" : "LecturaTracking";
        const Medida l = MedidaDe(p.jalon);
        RespuestaDriver respuesta;
        // A remote full reading answers horizontal, zenith and distance;
        // tracking, distance first.
        respuesta.reales = remoto ? std::vector<double>{l.hz, l.v, l.d} : std::vector<double>{l.d, l.hz, l.v};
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

} // namespace seguimiento
} // namespace
} // namespace ostrel::testing
