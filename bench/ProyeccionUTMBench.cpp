// 100,000 UTM conversions each way beside PROJ on the same points, one at a
// time as the program converts: PROJ's default transverse Mercator (the
// exact series, the accuracy ours holds) and its "+approx" one (the older,
// cheaper series). PROJ's development files are only needed here
// (scripts/setup installs them); without them only our own times print.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Razones.h"
#include "calc/ProyeccionUTM.h"

#ifdef OSTREL_CON_PROJ
#include <proj.h>
#endif

namespace {

constexpr int NUM_PUNTOS = 100000;

struct Geo {
    double lon, lat;
};

const std::vector<Geo>& Puntos()
{
    static const std::vector<Geo> puntos = [] {
        std::mt19937 azar(21);
        std::uniform_real_distribution<double> lon(-6.0, 0.0), lat(36.0, 44.0);
        std::vector<Geo> v(NUM_PUNTOS);
        for (auto& p : v)
            p = {lon(azar), lat(azar)};
        return v;
    }();
    return puntos;
}

void GeograficasAUTM(benchmark::State& state)
{
    double e, n, k, c, suma = 0;
    for (auto _ : state) {
        for (const Geo& p : Puntos()) {
            ConvertirGeograficasAUTM(p.lon, p.lat, 30, 8, e, n, k, c);
            suma += e;
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * NUM_PUNTOS);
}
BENCHMARK(GeograficasAUTM)->Unit(benchmark::kMillisecond);

void UTMAGeograficas(benchmark::State& state)
{
    std::vector<Geo> utm;
    for (const Geo& p : Puntos()) {
        double e, n, k, c;
        ConvertirGeograficasAUTM(p.lon, p.lat, 30, 8, e, n, k, c);
        utm.push_back({e, n});
    }
    double lon, lat, k, c, suma = 0;
    for (auto _ : state) {
        for (const Geo& p : utm) {
            ConvertirUTMAGeograficas(p.lon, p.lat, 30, 8, lon, lat, k, c);
            suma += k;
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * NUM_PUNTOS);
}
BENCHMARK(UTMAGeograficas)->Unit(benchmark::kMillisecond);

#ifdef OSTREL_CON_PROJ
// The same points through proj_trans one at a time, as the program converts.
struct Proj {
    PJ_CONTEXT* ctx = proj_context_create();
    PJ* p;
    explicit Proj(bool aproximada)
        : p(proj_create(ctx, aproximada ? "+proj=utm +zone=30 +ellps=GRS80 +approx" : "+proj=utm +zone=30 +ellps=GRS80"))
    {
    }
    ~Proj()
    {
        proj_destroy(p);
        proj_context_destroy(ctx);
    }
};

void ProjGeograficasAUTM(benchmark::State& state, bool aproximada)
{
    Proj proj(aproximada);
    PJ* p = proj.p;
    double suma = 0;
    for (auto _ : state) {
        for (const Geo& g : Puntos()) {
            const PJ_COORD c = proj_coord(proj_torad(g.lon), proj_torad(g.lat), 0, 0);
            suma += proj_trans(p, PJ_FWD, c).enu.e;
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * NUM_PUNTOS);
}
BENCHMARK_CAPTURE(ProjGeograficasAUTM, defecto, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjGeograficasAUTM, approx, true)->Unit(benchmark::kMillisecond);

void ProjUTMAGeograficas(benchmark::State& state, bool aproximada)
{
    Proj proj(aproximada);
    PJ* p = proj.p;
    std::vector<PJ_COORD> utm;
    for (const Geo& g : Puntos())
        utm.push_back(proj_trans(p, PJ_FWD, proj_coord(proj_torad(g.lon), proj_torad(g.lat), 0, 0)));
    double suma = 0;
    for (auto _ : state) {
        for (const PJ_COORD& c : utm)
            suma += proj_trans(p, PJ_INV, c).lp.lam;
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * NUM_PUNTOS);
}
BENCHMARK_CAPTURE(ProjUTMAGeograficas, defecto, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjUTMAGeograficas, approx, true)->Unit(benchmark::kMillisecond);

// PROJ's factors (scale and convergence) per point, which our conversion
// always gives.
void ProjFactores(benchmark::State& state)
{
    Proj proj(false);
    PJ* p = proj.p;
    double suma = 0;
    for (auto _ : state) {
        for (const Geo& g : Puntos()) {
            const PJ_COORD c = proj_coord(proj_torad(g.lon), proj_torad(g.lat), 0, 0);
            suma += proj_trans(p, PJ_FWD, c).enu.e + proj_factors(p, c).meridional_scale;
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * NUM_PUNTOS);
}
BENCHMARK(ProjFactores)->Unit(benchmark::kMillisecond);
#endif

} // namespace

// Our time over PROJ's: at most 1 against its default.
BENCH_MAIN_CON_RAZONES(RazonesBench::Razon{"GeograficasAUTM", "ProjGeograficasAUTM/defecto", 1.0},
                       RazonesBench::Razon{"UTMAGeograficas", "ProjUTMAGeograficas/defecto", 1.0},
                       RazonesBench::Razon{"GeograficasAUTM", "ProjGeograficasAUTM/approx", 0},
                       RazonesBench::Razon{"UTMAGeograficas", "ProjUTMAGeograficas/approx", 0},
                       RazonesBench::Razon{"GeograficasAUTM", "ProjFactores", 0})
