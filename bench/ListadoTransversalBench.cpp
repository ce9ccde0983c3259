// The cross-section listing on a file of 40,000 points: reading the file,
// filling every cell of the grid plug-in and showing its grid (ended as soon
// as it shows), beside a bare parse of the same file (fgets and sscanf) and
// beside the cross-section reader alone. The listing's own share is measured
// too, against the tests' recording plug-in with its log switched off: every
// call crosses into a plug-in that does nothing with it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "bench/CatalogosFuente.h"
#include "bench/Razones.h"
#include "datamgmt/CListadoTransversal.h"
#include "platform/App.h"
#include "platform/Dialog.h"

namespace {

constexpr int PUNTOS = 40000;
constexpr int PUNTOS_POR_SECCION = 20;

std::string Ruta(const char* nombre)
{
    static const std::string carpeta = (std::filesystem::temp_directory_path() / "ostrel_bench_transversal/").string();
    std::filesystem::create_directories(carpeta);
    return carpeta + nombre;
}

// Sections every 20 m of 20 points 1 m apart, with codes.
void EscribirTransversales()
{
    std::FILE* f = std::fopen(Ruta("grande.tra").c_str(), "w");
    std::mt19937 azar(11);
    std::uniform_real_distribution<double> z(95, 120);
    const char* codigos[] = {"BORDE", "ARCEN", "EJE", "CUNETA", "TALUD"};
    for (int i = 0; i < PUNTOS; ++i) {
        const int seccion = i / PUNTOS_POR_SECCION, k = i % PUNTOS_POR_SECCION;
        std::fprintf(f, "%.3f %.3f %.3f %s\n", 20.0 * seccion, k - PUNTOS_POR_SECCION / 2.0, z(azar), codigos[k % 5]);
    }
    std::fclose(f);
}

void ListadoTransversal(benchmark::State& estado)
{
    long long filas = 0;
    for (auto _ : estado) {
        CListadoTransversal listado(Ruta("grande.tra").c_str());
        listado.Mostrar(0);
        filas = listado.Seccion.puntos.NumElementos();
    }
    estado.counters["filas"] = static_cast<double>(filas);
}

// The program folder (the real grid plug-in) and the tests' recording one.
std::string carpetaPrograma, carpetaGrabador;

void ListadoTransversalSinRejilla(benchmark::State& estado)
{
    std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s", carpetaGrabador.c_str());
    for (auto _ : estado) {
        CListadoTransversal listado(Ruta("grande.tra").c_str());
        listado.Mostrar(0);
        benchmark::DoNotOptimize(listado.Seccion.puntos.NumElementos());
    }
    std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s", carpetaPrograma.c_str());
}

void LecturaTransversal(benchmark::State& estado)
{
    for (auto _ : estado) {
        Transversal t;
        benchmark::DoNotOptimize(t.Leer(Ruta("grande.tra").c_str()));
    }
}

void LecturaSimpleTransversal(benchmark::State& estado)
{
    char linea[512], codigo[260];
    double pk, d, z;
    for (auto _ : estado) {
        long long leidos = 0;
        std::FILE* f = std::fopen(Ruta("grande.tra").c_str(), "r");
        while (std::fgets(linea, sizeof linea, f) != nullptr)
            leidos += std::sscanf(linea, "%lf %lf %lf %259s", &pk, &d, &z, codigo) == 4;
        std::fclose(f);
        benchmark::DoNotOptimize(leidos);
    }
}

BENCHMARK(ListadoTransversal)->Unit(benchmark::kMillisecond);
BENCHMARK(ListadoTransversalSinRejilla)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturaTransversal)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturaSimpleTransversal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ostrel::platform::StartWindowSystem(argc, argv);
    UsarCatalogosFuente();
    // The grid plug-in is the one built beside the program.
    const std::filesystem::path construccion = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    carpetaPrograma = (construccion / "bin/").string();
    carpetaGrabador = (construccion / "tests/modules/grabador/").string();
    ::unsetenv("OSTREL_TABVIX_REGISTRO");
    ::unsetenv("OSTREL_TABVIX_GUION");
    std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s", carpetaPrograma.c_str());
    std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%s", Ruta("config.ini").c_str());
    CrearConfiguracionPorDefecto();
    EscribirTransversales();
    // The grid is ended as soon as it shows: what is measured is filling and opening it.
    ostrel::platform::SetDialogHooks([](CDialog& d) { d.EndDialog(IDOK); }, nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.Imprimir({{"ListadoTransversal", "LecturaSimpleTransversal", 2.0},
                      {"ListadoTransversalSinRejilla", "LecturaSimpleTransversal", 0.0},
                      {"LecturaTransversal", "LecturaSimpleTransversal", 0.0}});
    benchmark::Shutdown();
    return 0;
}
