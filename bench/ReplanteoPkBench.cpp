// The road stake-out by chainage and offset on the demo project: one reading
// of the rod, from its arrival on the interface thread to its guidance drawn
// (reduced from the station, compared with the target at chainage 120, 3.5 m
// left, the texts set, the drawing window redrawn and painted). Readings come
// from the status line's worker as fast as the instrument answers, and the
// worker waits 50 ms before each update: a reading handled in less keeps up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "bench/CatalogosFuente.h"
#include "bench/Razones.h"
#include "data/Proyecto.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/App.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/UiThread.h"
#include "roadwork/CReplanteoPkdEtDlg.h"

namespace {

constexpr double PRESUPUESTO_LECTURA_MS = 50.0;
constexpr double PK_OBJETIVO = 120.0;
constexpr double DESPLAZAMIENTO_OBJETIVO = -3.5;  // metres, left of the alignment

// Base B1 of the demo project, where its field book sets the instrument up.
constexpr double B1_X = 356188.089, B1_Y = 4613523.557, B1_Z = 714.750;
constexpr double ALTURA_APARATO_B1 = 1.552, ALTURA_JALON_B1 = 1.8;

std::string CarpetaDemo()
{
    static const std::string carpeta = [] {
        const std::filesystem::path destino = std::filesystem::temp_directory_path() / "ostrel_bench_replanteo_pk";
        std::filesystem::create_directories(destino);
        std::string fuente = __FILE__;
        fuente = fuente.substr(0, fuente.rfind("/bench/")) + "/resources/demo";
        for (const auto& f : std::filesystem::directory_iterator(fuente))
            if (f.is_regular_file())
                std::filesystem::copy_file(f.path(), destino / f.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        return destino.string() + "/";
    }();
    return carpeta;
}

void PrepararProyectoYEstacion()
{
    const std::string demo = CarpetaDemo();
    std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", demo.c_str());
    CrearConfiguracionPorDefecto();
    CargarConfiguracion(&ConfiguracionActual);
    ConfiguracionActual.mostrarBarraEstado = 0;
    ConfiguracionActual.TolTransversal = 0.02;
    ConfiguracionActual.TolLongitudinal = 0.02;
    ConfiguracionActual.ProlongaEje = 0;
    std::snprintf(ProyectoActual, sizeof ProyectoActual, "%sdemo.prj", demo.c_str());
    std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", demo.c_str());
    std::snprintf(RutaResultados, sizeof RutaResultados, "%sdemo.res", demo.c_str());
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra", demo.c_str());
    std::strcpy(BaseActual, "B1");
    PuntoEstacion = Punto3D{B1_X, B1_Y, B1_Z};
    AlturaAparato = ALTURA_APARATO_B1;
    AlturaPrisma = ALTURA_JALON_B1;
    CorreccionOrientacion = 0.0;
    FactorEscala = 1.0;
    EstacionEstablecida = 1;
    EstacionOrientada = 1;
}

// Run inside the dialog once it shows, on the interface thread.
benchmark::State* estadoEnCurso = nullptr;

void MedirLecturas(CReplanteoPkdEtDlg& dlg)
{
    benchmark::State& estado = *estadoEnCurso;
    const Punto3D objetivo = dlg.Objetivo();
    if (objetivo.x == SIN_VALOR_REPLANTEO) {
        estado.SkipWithError("the demo target could not be placed");
        return;
    }
    // The rod 4 mm beyond the target, the telescope level.
    const double dx = objetivo.x - PuntoEstacion.x, dy = objetivo.y - PuntoEstacion.y;
    double azimut = std::atan2(dx, dy) * 200.0 / M_PI;
    if (azimut < 0)
        azimut += 400.0;
    const double distancia = std::hypot(dx, dy) + 0.004;
    double totalMs = 0.0, peorMs = 0.0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        dlg.TratarLectura(distancia, azimut, 100.0);
        dlg.Ventana().RedrawWindow();
        ostrel::platform::ProcessEventsUntil(nullptr, 0);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        totalMs += ms;
        peorMs = std::max(peorMs, ms);
    }
    estado.counters["ms_lectura"] = totalMs / static_cast<double>(std::max<benchmark::IterationCount>(1, estado.iterations()));
    estado.counters["ms_peor"] = peorMs;
}

void BM_LecturaHastaGuiaDibujada(benchmark::State& estado)
{
    estadoEnCurso = &estado;
    CReplanteoPkdEtDlg dlg;
    dlg.FijarDatos(0, PK_OBJETIVO, 0.0, 20.0, DESPLAZAMIENTO_OBJETIVO, 0.0, 1, 0, 1);
    dlg.DoModal();
    estadoEnCurso = nullptr;
}
BENCHMARK(BM_LecturaHastaGuiaDibujada)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ostrel::platform::StartWindowSystem(argc, argv);
    UsarCatalogosFuente();
    PrepararProyectoYEstacion();
    // A box would wait for a person: the benchmark answers it and goes on.
    ostrel::platform::SetMessageBoxResponder([](const ostrel::platform::MessageBoxRequest& r) {
        std::fprintf(stderr, "box: %s\n", r.text.c_str());
        return ostrel::platform::DefaultMessageBoxAnswer(r.type);
    });
    ostrel::platform::SetDialogHooks(
        [](CDialog& d) {
            if (auto* dlg = dynamic_cast<CReplanteoPkdEtDlg*>(&d); dlg && estadoEnCurso)
                MedirLecturas(*dlg);
            d.EndDialog(IDCANCEL);
        },
        nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.ImprimirCifras({{"BM_LecturaHastaGuiaDibujada", "ms_lectura", PRESUPUESTO_LECTURA_MS},
                            {"BM_LecturaHastaGuiaDibujada", "ms_peor", 0.0}});
    benchmark::Shutdown();
    return 0;
}
