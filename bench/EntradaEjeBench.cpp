// The alignment entry and vertex edits beside the road geometry evaluating
// the same points on the alignment table: correcting the first vertex of a
// 400-vertex alignment (400 element ends recomputed), and sampling a 20 km
// alignment every metre (20001 points).
#include <benchmark/benchmark.h>

#include <vector>

#include "alignment/Eje.h"
#include "alignment/EntradaEje.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

constexpr int VERTICES = 400;

// Straights of 50 m and arcs of 50 m (radius 300, turning alternately right
// and left), 20 km in all, laid out end to end.
Eje Alineacion()
{
    Eje eje;
    for (int i = 0; i < VERTICES; ++i) {
        VerticeEje v;
        v.Longitud = i + 1 < VERTICES ? 50.0 : 0.0;
        if (i % 2 == 1) {
            v.Radio = (i / 2) % 2 == 0 ? 300.0 : -300.0;
            v.Tipo = VERTICE_ARCO;
        }
        if (i == 0)
            v.Azimut = 50.0;
        eje.Anadir(v);
    }
    EntradaEje::RecalcularDesde(&eje, 0, &eje[0]);
    return eje;
}

std::vector<Eje_t> Tabla(Eje& eje)
{
    std::vector<Eje_t> tabla(VERTICES);
    for (int i = 0; i < VERTICES; ++i)
        eje[i].HaciaRegistro(tabla[static_cast<std::size_t>(i)]);
    CompletarLongitudesEje(tabla.data(), VERTICES);
    return tabla;
}

void BM_CorregirPrimerVertice(benchmark::State& estado)
{
    Eje eje = Alineacion();
    VerticeEje v = eje[0];
    int k = 0;
    for (auto _ : estado) {
        v.Longitud = 50.0 + 0.001 * (k++ % 2);
        EntradaEje::RecalcularDesde(&eje, 0, &v);
        benchmark::DoNotOptimize(eje[VERTICES - 1].X);
    }
    estado.SetItemsProcessed(estado.iterations() * VERTICES);
}

// The road geometry's own evaluation of the 400 element ends.
void BM_FinesElementosCarretera(benchmark::State& estado)
{
    Eje eje = Alineacion();
    std::vector<Eje_t> tabla = Tabla(eje);
    for (auto _ : estado) {
        for (int i = 0; i + 1 < VERTICES; ++i) {
            Punto3D p;
            double azimut, radio;
            CalcularPuntoPkDesplazamiento(VERTICES, tabla.data(), tabla[static_cast<std::size_t>(i + 1)].pk, 0.0, &p,
                                          &azimut, &radio);
            benchmark::DoNotOptimize(p);
        }
    }
    estado.SetItemsProcessed(estado.iterations() * VERTICES);
}

void BM_DensificarCadaMetro(benchmark::State& estado)
{
    Eje eje = Alineacion();
    const double fin = eje[VERTICES - 1].Pk;
    Eje denso;
    for (auto _ : estado) {
        eje.Densificar(&denso, 0.0, fin, 1.0, 1.0, 0.0, 0, 0);
        benchmark::DoNotOptimize(denso.NumElementos());
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<long>(fin + 1));
}

// The road geometry's own evaluation of the same chainages.
void BM_PuntosCadaMetroCarretera(benchmark::State& estado)
{
    Eje eje = Alineacion();
    std::vector<Eje_t> tabla = Tabla(eje);
    const double fin = eje[VERTICES - 1].Pk;
    for (auto _ : estado) {
        for (long j = 0; static_cast<double>(j) <= fin; ++j) {
            Punto3D p;
            double azimut, radio;
            CalcularPuntoPkDesplazamiento(VERTICES, tabla.data(), static_cast<double>(j), 0.0, &p, &azimut, &radio);
            benchmark::DoNotOptimize(p);
        }
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<long>(fin + 1));
}

} // namespace

BENCHMARK(BM_CorregirPrimerVertice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinesElementosCarretera)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DensificarCadaMetro)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PuntosCadaMetroCarretera)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
