// DXF import of a 50 MB drawing of 500,000 entities, made at the start by
// bench/dxf_grande.py: the conversion into the intermediate file and the
// loading of that file into a drawing window, beside a bare read of the same
// DXF line by line with fgets as the reference.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CarpetasPrograma.h"
#include "cad/CBrenzCAD.h"
#include "exchange/ImportadorDXF.h"
#include "platform/App.h"

extern char** environ;

namespace {

std::string RutaDXF()
{
    static const std::string ruta = (std::filesystem::temp_directory_path() / "ostrel_bench_grande.dxf").string();
    return ruta;
}

// The folder of this source file. The compiler may name it relative to the
// build folder, which holds the benchmark's own folder.
std::filesystem::path CarpetaFuente()
{
    std::filesystem::path fuente = __FILE__;
    if (fuente.is_relative())
        fuente = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / fuente;
    return fuente.parent_path();
}

// The drawing is made once per run, by the script beside this file.
bool HacerDibujo()
{
    std::string script = (CarpetaFuente() / "dxf_grande.py").string();
    std::string ruta = RutaDXF();
    char* argv[] = {const_cast<char*>("python3"), script.data(), ruta.data(), nullptr};
    pid_t pid;
    int estado = 0;
    return posix_spawnp(&pid, "python3", nullptr, nullptr, argv, environ) == 0 && waitpid(pid, &estado, 0) == pid
           && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

void LecturaLineas(benchmark::State& estado)
{
    char linea[256];
    long long lineas = 0;
    for (auto _ : estado) {
        std::FILE* f = std::fopen(RutaDXF().c_str(), "r");
        lineas = 0;
        while (std::fgets(linea, sizeof linea, f) != nullptr)
            lineas++;
        std::fclose(f);
        benchmark::DoNotOptimize(lineas);
    }
    estado.counters["lineas"] = static_cast<double>(lineas);
    estado.SetBytesProcessed(estado.iterations() * static_cast<long long>(std::filesystem::file_size(RutaDXF())));
}

void ConvertirDXF(benchmark::State& estado)
{
    char mensaje[LONGITUD_MENSAJE_DXF];
    for (auto _ : estado)
        if (!ImportadorDXF().ConvertirDXF(RutaDXF().c_str(), mensaje))
            estado.SkipWithError(mensaje);
    estado.SetBytesProcessed(estado.iterations() * static_cast<long long>(std::filesystem::file_size(RutaDXF())));
}

void CargarEnCAD(benchmark::State& estado)
{
    char mensaje[LONGITUD_MENSAJE_DXF];
    if (!ImportadorDXF().ConvertirDXF(RutaDXF().c_str(), mensaje)) {
        estado.SkipWithError(mensaje);
        return;
    }
    int elementos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto cad = std::make_unique<CBrenzCAD>();
        cad->FijarTamanoVentana(370, 280);
        cad->Inicializar();
        estado.ResumeTiming();
        ImportadorDXF().CargarEnCAD(RutaDXF().c_str(), cad.get(), nullptr, 0, nullptr);
        estado.PauseTiming();
        elementos = cad->NumElementos();
        cad.reset();
        estado.ResumeTiming();
    }
    estado.counters["elementos"] = elementos;
}

BENCHMARK(LecturaLineas)->Unit(benchmark::kMillisecond);
BENCHMARK(ConvertirDXF)->Unit(benchmark::kMillisecond);
BENCHMARK(CargarEnCAD)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ostrel::platform::StartWindowSystem(argc, argv);
    // The catalogues of the sources: the default layer names.
    const std::string mensajes = (CarpetaFuente().parent_path() / "resources/msg/").string();
    std::snprintf(CarpetaMensajes, sizeof CarpetaMensajes, "%s", mensajes.c_str());
    if (!HacerDibujo()) {
        std::fprintf(stderr, "dxf_grande.py could not write %s\n", RutaDXF().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(RutaDXF().c_str());
    std::remove((RutaDXF().substr(0, RutaDXF().size() - 3) + "bin").c_str());
    return 0;
}
