// Counting and reading records of a 100,000-line points file against a plain
// fgets loop over the same file, and catalogue lookups.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "app/CarpetasPrograma.h"
#include "app/Mensajes.h"
#include "data/RegistrosFichero.h"

namespace {

// Times record counting, reading the last record and a message lookup, on inputs it writes itself
// in a new temporary folder. The first benchmark to call FicheroPuntos() writes the points file
// and registers ParsearPunto for TIPO_PUNTOS; later calls just return the path. Each benchmark
// prepares its input before its timed loop, so the writing is not measured.
constexpr int LINEAS = 100000;

struct Punto_t {
    char nombre[33];
    double x, y, z;
};

int ParsearPunto(void* r, const char* linea, const char*)
{
    auto* p = static_cast<Punto_t*>(r);
    // The width 32 leaves room in nombre[33] for the closing zero. The codes after z are not read.
    // The heading "* puntos de la obra" gives 0: "*" fills nombre, then "puntos" fails as a
    // number.
    return std::sscanf(linea, "%32s %lf %lf %lf", p->nombre, &p->x, &p->y, &p->z) == 4 ? 1 : 0;
}

const std::string& Carpeta()
{
    static const std::string carpeta = [] {
        // A writable array, since mkdtemp puts the real name over the XXXXXX.
        char plantilla[] = "/tmp/ostrel-bench-XXXXXX";
        if (!::mkdtemp(plantilla))
            std::abort();
        return std::string(plantilla) + "/";
    }();
    return carpeta;
}

const std::string& FicheroPuntos()
{
    static const std::string ruta = [] {
        std::string r = Carpeta() + "puntos.pun";
        std::FILE* f = std::fopen(r.c_str(), "w");
        std::fputs("* puntos de la obra\n", f);
        for (int i = 0; i < LINEAS; i++)
            std::fprintf(f, "P%d %0.3lf %0.3lf %0.3lf BORDE,ARQ\n", i, 4000.0 + i * 0.5, 7000.0 - i * 0.25,
                         100.0 + (i % 97) * 0.01);
        std::fclose(f);
        RegistrarTipoFichero(TIPO_PUNTOS, OperacionesTipoFichero{sizeof(Punto_t), ParsearPunto, nullptr, nullptr});
        return r;
    }();
    return ruta;
}

void BM_BucleFgets(benchmark::State& state)
{
    const std::string& ruta = FicheroPuntos();
    for (auto _ : state) {
        std::FILE* f = std::fopen(ruta.c_str(), "r");
        char linea[256];
        int n = 0;
        // The length includes the newline, so lines of up to four characters are left out, as is
        // the heading with its asterisk.
        while (std::fgets(linea, sizeof linea, f))
            n += std::strlen(linea) >= 6 && linea[0] != '*';
        std::fclose(f);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_BucleFgets)->Unit(benchmark::kMillisecond);

void BM_ContarRegistros(benchmark::State& state)
{
    const std::string& ruta = FicheroPuntos();
    for (auto _ : state)
        benchmark::DoNotOptimize(ContarRegistros(ruta.c_str()));
}
BENCHMARK(BM_ContarRegistros)->Unit(benchmark::kMillisecond);

// Reading the last record scans the whole file, the worst single read.
void BM_LeerRegistroUltimo(benchmark::State& state)
{
    const std::string& ruta = FicheroPuntos();
    Punto_t p{};
    for (auto _ : state)
        benchmark::DoNotOptimize(LeerRegistro(ruta.c_str(), TIPO_PUNTOS, &p, LINEAS - 1));
}
BENCHMARK(BM_LeerRegistroUltimo)->Unit(benchmark::kMillisecond);

void BM_LeeMensaje(benchmark::State& state)
{
    std::FILE* f = std::fopen((Carpeta() + "EST.MSG").c_str(), "w");
    for (int g = 0; g < 20; g++)
        for (int n = 1; n <= 40; n++)
            std::fprintf(f, "%d,%d,\"Texto de prueba del grupo %d, mensaje %d\"\n", g, n, g, n);
    std::fclose(f);
    // The catalogue must be closed and its folder set before CargaMensajes. It holds 800 messages,
    // 20 groups of 40, loaded once outside the timing.
    std::strcpy(CarpetaMensajes, Carpeta().c_str());
    CargaMensajes(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(LeeMensaje(2, 9, 19));
}
BENCHMARK(BM_LeeMensaje);

} // namespace

BENCHMARK_MAIN();
