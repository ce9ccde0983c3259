// Inputs at their limits that must still be handled at once, each timed
// against the budget a user would notice:
// - the chainage list of a millimetre interval over a 1000 km alignment,
//   capped at its greatest length (2 s);
// - the area tool's point list "1-2000000000", a range that must not be
//   walked number by number (1 s);
// - a surface of 300 identical points beside two triangles: imported,
//   queried and profiled (5 s).
// The functional tests check what each gives; the times live here.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Razones.h"
#include "calc/AreaPuntos.h"
#include "calc/Superficie.h"
#include "roadwork/ListaPkReplanteo.h"

namespace {

constexpr double PRESUPUESTO_LISTA_PK_S = 2.0;
constexpr double PRESUPUESTO_RANGO_PUNTOS_S = 1.0;
constexpr double PRESUPUESTO_SUPERFICIE_DEGENERADA_S = 5.0;

void Segundos(benchmark::State& estado)
{
    estado.counters["s"] = benchmark::Counter(static_cast<double>(estado.iterations()),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ListaPkMilimetricaLimitada(benchmark::State& estado)
{
    Eje_t eje[2];
    eje[0].pk = 0;
    eje[1].pk = 1000000;
    VectorOrdenable<double> lista;
    for (auto _ : estado) {
        GenerarListaPk(lista, eje, 2, nullptr, 0, 500000, INTERVALO_PK_MINIMO, 1, 0);
        if (lista.NumElementos() != MAXIMO_PK_LISTA)
            estado.SkipWithError("the list is not capped");
    }
    Segundos(estado);
}
BENCHMARK(BM_ListaPkMilimetricaLimitada)->Unit(benchmark::kMillisecond);

void BM_RangoEnormeDePuntos(benchmark::State& estado)
{
    Pun_t tabla[4] {};
    for (int i = 0; i < 4; ++i) {
        std::snprintf(tabla[i].nombre, sizeof tabla[i].nombre, "%d", i + 1);
        tabla[i].x = 10.0 * (i == 1 || i == 2);
        tabla[i].y = 10.0 * (i >= 2);
    }
    for (auto _ : estado) {
        Vector<int> posiciones;
        ParsearListaPuntos("1-2000000000", tabla, 4, posiciones);
        if (posiciones.NumElementos() != 4)
            estado.SkipWithError("the range did not give the four points");
    }
    Segundos(estado);
}
BENCHMARK(BM_RangoEnormeDePuntos)->Unit(benchmark::kMillisecond);

void BM_SuperficieConPuntosRepetidos(benchmark::State& estado)
{
    const std::string ruta = (std::filesystem::temp_directory_path() / "ostrel_bench_repetidos.txt").string();
    {
        std::string texto = "304\n0 0 0\n10 0 10\n0 10 20\n10 10 30\n";
        for (int i = 0; i < 300; i++)
            texto += "5 5 15\n";
        texto += "2\n0 1 2\n2 1 3\n";
        std::FILE* f = std::fopen(ruta.c_str(), "w");
        if (f == nullptr) {
            estado.SkipWithError("no temporary file");
            return;
        }
        std::fputs(texto.c_str(), f);
        std::fclose(f);
    }
    for (auto _ : estado) {
        Superficie s;
        if (s.ImportarTexto(ruta.c_str()) != 1) {
            estado.SkipWithError("the surface was not imported");
            break;
        }
        double z = 0;
        s.CotaEnPunto(Punto3D {5.5, 5.2, 0}, &z);
        s.CotaEnPunto(Punto3D {50, 50, 0}, &z);
        NubePuntos perfil;
        s.CalcularPerfil(Punto3D {5, 5, 0}, Punto3D {9, 9.5, 0}, perfil);
        benchmark::DoNotOptimize(z);
    }
    Segundos(estado);
    std::filesystem::remove(ruta);
}
BENCHMARK(BM_SuperficieConPuntosRepetidos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.ImprimirCifras({{"BM_ListaPkMilimetricaLimitada", "s", PRESUPUESTO_LISTA_PK_S},
                            {"BM_RangoEnormeDePuntos", "s", PRESUPUESTO_RANGO_PUNTOS_S},
                            {"BM_SuperficieConPuntosRepetidos", "s", PRESUPUESTO_SUPERFICIE_DEGENERADA_S}});
    benchmark::Shutdown();
    return 0;
}
