// Road geometry hot paths: the design elevation at a chainage on a 200-vertex
// vertical alignment (configuration read once, not per call), building the
// index of a 100,000-line cross-section file, and reading one section
// through that index against reading the whole file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Configuracion.h"
#include "road/Rasante.h"
#include "road/Transversal.h"

namespace {

constexpr int VERTICES = 200;
constexpr int LINEAS_SECCIONES = 100000;
// The 100,000 lines divided by 20 points give 5,000 sections.
constexpr int PUNTOS_POR_SECCION = 20;

// The folder is made on the first call and its path, ending in a slash, is kept for the whole run,
// so every helper writes to the same place. The template has to be a writable array because
// mkdtemp puts the final name into it.
const std::string& Carpeta()
{
    static const std::string carpeta = [] {
        char plantilla[] = "/tmp/ostrel-bench-XXXXXX";
        if (!::mkdtemp(plantilla))
            std::abort();
        return std::string(plantilla) + "/";
    }();
    return carpeta;
}

// A configuration file last changed an hour ago, as on a device in use.
void PrepararConfiguracion(int tipoAcuerdo)
{
    std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", Carpeta().c_str());
    Configuracion_t configuracion;
    // The record goes to disk as raw bytes, so it is zeroed first to give every field but the
    // curve type a known value.
    std::memset(&configuracion, 0, sizeof configuracion);
    configuracion.TipoAcuerdo = tipoAcuerdo;
    std::FILE* f = std::fopen(RutaConfiguracion, "wb");
    std::fwrite(&configuracion, sizeof configuracion, 1, f);
    std::fclose(f);
    std::filesystem::last_write_time(RutaConfiguracion,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

// Vertices every 100 m with alternating grades and a curve at each interior one.
std::vector<Ras_t> Rasante200(int tipoAcuerdo)
{
    PrepararConfiguracion(tipoAcuerdo);
    std::vector<Ras_t> v(VERTICES);
    // Vertex 1 lies at 100 m with elevation 101.6 and vertex 2 at 200 m with 100.2, so the grades
    // swing between +1.6 % and -1.4 %. The two end vertices get parameter 0 because they have a
    // neighbour on one side only.
    for (int i = 0; i < VERTICES; ++i)
        v[i] = {i * 100.0, 100.0 + (i % 2 ? 1.5 : 0.0) + i * 0.1, i > 0 && i < VERTICES - 1 ? 1500.0 : 0.0, 0, 0};
    for (int i = 1; i < VERTICES - 1; ++i)
        CalcularCurvaDesdeParametro(v.data(), VERTICES, i);
    return v;
}

void CotaRasante(benchmark::State& state, int tipoAcuerdo)
{
    // The alignment and its configuration are prepared before the timed loop; each run rewrites
    // the file because the benchmarks share it with different curve types.
    const std::vector<Ras_t> v = Rasante200(tipoAcuerdo);
    double pk = 0;
    for (auto _ : state) {
        double cota;
        benchmark::DoNotOptimize(CalcularCotaRasante(VERTICES, v.data(), pk, &cota));
        benchmark::DoNotOptimize(cota);
        // The step is longer than the 100 m between vertices, so consecutive calls fall in
        // different intervals. Past 19,900 m the chainage wraps: 19,937.31 becomes 37.31, still
        // inside the alignment.
        pk += 137.31;
        if (pk > (VERTICES - 1) * 100.0)
            pk -= (VERTICES - 1) * 100.0;
    }
}

void BM_CotaRasanteParabolica200(benchmark::State& state) { CotaRasante(state, 1); }
void BM_CotaRasanteCircular200(benchmark::State& state) { CotaRasante(state, 0); }

// What each call cost when it read the configuration record from its file.
void BM_LecturaConfiguracion(benchmark::State& state)
{
    PrepararConfiguracion(1);
    for (auto _ : state) {
        Configuracion_t configuracion;
        benchmark::DoNotOptimize(CargarConfiguracion(&configuracion));
    }
}

// Written once, on first use; callers fetch the path before their loop, which keeps the writing
// out of the measured time.
const std::string& FicheroSecciones()
{
    static const std::string ruta = [] {
        std::string r = Carpeta() + "secciones.tra";
        std::FILE* f = std::fopen(r.c_str(), "w");
        for (int i = 0; i < LINEAS_SECCIONES; ++i) {
            const int seccion = i / PUNTOS_POR_SECCION, punto = i % PUNTOS_POR_SECCION;
            std::fprintf(f, "%8.3lf %8.3lf %8.3lf P%d\n", seccion * 20.0, (punto - 10) * 1.5,
                         100.0 + seccion * 0.01 - std::abs(punto - 10) * 0.02, punto);
        }
        std::fclose(f);
        return r;
    }();
    return ruta;
}

void BM_CrearIndice100000Lineas(benchmark::State& state)
{
    const std::string& ruta = FicheroSecciones();
    for (auto _ : state) {
        // A new object per iteration makes each pass start without an index.
        Transversal t;
        benchmark::DoNotOptimize(t.CrearIndice(ruta.c_str()));
    }
    state.SetItemsProcessed(state.iterations() * LINEAS_SECCIONES);
}

void BM_LeerSeccionPorIndice(benchmark::State& state)
{
    const std::string& ruta = FicheroSecciones();
    Transversal t;
    // Built outside the loop, so only the section reads are timed.
    t.CrearIndice(ruta.c_str());
    const int secciones = t.NumeroSecciones();
    int i = 0;
    Vector<perfilpk_t> puntos;
    for (auto _ : state) {
        puntos.Reiniciar();
        benchmark::DoNotOptimize(t.LeerSeccion(puntos, ruta.c_str(), t.PkSeccion(i)));
        // 2477 shares no factor with 5,000, so the walk 0, 2477, 4954, 2431... visits every
        // section before repeating and jumps about the file.
        i = (i + 2477) % secciones;
    }
}

void BM_LeerFicheroCompleto(benchmark::State& state)
{
    const std::string& ruta = FicheroSecciones();
    for (auto _ : state) {
        Transversal t;
        benchmark::DoNotOptimize(t.Leer(ruta.c_str()));
    }
}

BENCHMARK(BM_CotaRasanteParabolica200);
BENCHMARK(BM_CotaRasanteCircular200);
BENCHMARK(BM_LecturaConfiguracion);
BENCHMARK(BM_CrearIndice100000Lineas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerSeccionPorIndice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeerFicheroCompleto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Must follow the benchmarks, which reuse the cached files until the end.
    std::filesystem::remove_all(Carpeta());
    return 0;
}
