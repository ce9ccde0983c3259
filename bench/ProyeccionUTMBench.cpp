// 100,000 UTM conversions each way beside PROJ on the same points, one at a
// time as the program converts. Ours always gives the point scale factor and
// the grid convergence with the coordinates. PROJ is timed both without them
// (proj_trans alone) and with them (proj_trans and proj_factors), in its
// default transverse Mercator (the exact series) and its "+approx" one (the
// older, cheaper series). Goal: each direction of ours, factors included, at
// or under PROJ's "+approx" time without factors; last measured 0.43-0.75
// geographic to UTM and 0.53-0.56 back (medians of 5 repetitions at a load
// of 27-28).
//
// After the table the program checks that the three agree to the accuracy
// the surveys need, over points across zone 30 in both hemispheres (the
// central meridian, 1, 2 and 3 degrees either side, latitudes up to 84):
// within 1 mm of PROJ's default in easting and northing, 1e-9 degrees
// (0.1 mm) in longitude and latitude, 1e-8 in scale factor and 1e-6 gon in
// convergence. PROJ's development files are only needed here (scripts/setup
// installs them); without them only our own times print.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "Razones.h"
#include "calc/ProyeccionUTM.h"

#ifdef OSTREL_CON_PROJ
#include <proj.h>
#endif

namespace {

constexpr int NUM_PUNTOS = 100000;
constexpr int HUSO = 30;
constexpr int ELIPSOIDE_GRS80 = 8;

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
            ConvertirGeograficasAUTM(p.lon, p.lat, HUSO, ELIPSOIDE_GRS80, e, n, k, c);
            suma += e + k + c;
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
        ConvertirGeograficasAUTM(p.lon, p.lat, HUSO, ELIPSOIDE_GRS80, e, n, k, c);
        utm.push_back({e, n});
    }
    double lon, lat, k, c, suma = 0;
    for (auto _ : state) {
        for (const Geo& p : utm) {
            ConvertirUTMAGeograficas(p.lon, p.lat, HUSO, ELIPSOIDE_GRS80, lon, lat, k, c);
            suma += lon + k + c;
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * NUM_PUNTOS);
}
BENCHMARK(UTMAGeograficas)->Unit(benchmark::kMillisecond);

#ifdef OSTREL_CON_PROJ
// The spheroid of table entry 8 as the program holds it.
constexpr const char* GRS80 = "+a=6378137 +b=6356752.31414";

struct Proj {
    PJ_CONTEXT* ctx = proj_context_create();
    PJ* p;
    Proj(bool aproximada, bool sur = false)
    {
        char definicion[160];
        std::snprintf(definicion, sizeof definicion, "+proj=utm +zone=%d %s %s %s", HUSO, GRS80, sur ? "+south" : "",
                      aproximada ? "+approx" : "");
        p = proj_create(ctx, definicion);
    }
    ~Proj()
    {
        proj_destroy(p);
        proj_context_destroy(ctx);
    }
    Proj(const Proj&) = delete;
    Proj& operator=(const Proj&) = delete;
};

// proj_trans one point at a time, as the program converts; with `factores`
// also proj_factors at the point.
void ProjGeograficasAUTM(benchmark::State& state, bool aproximada, bool factores)
{
    Proj proj(aproximada);
    PJ* p = proj.p;
    double suma = 0;
    for (auto _ : state) {
        for (const Geo& g : Puntos()) {
            const PJ_COORD c = proj_coord(proj_torad(g.lon), proj_torad(g.lat), 0, 0);
            suma += proj_trans(p, PJ_FWD, c).enu.e;
            if (factores) {
                const PJ_FACTORS f = proj_factors(p, c);
                suma += f.meridional_scale + f.meridian_convergence;
            }
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * NUM_PUNTOS);
}
BENCHMARK_CAPTURE(ProjGeograficasAUTM, defecto, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjGeograficasAUTM, approx, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjGeograficasAUTM, defecto_factores, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjGeograficasAUTM, approx_factores, true, true)->Unit(benchmark::kMillisecond);

void ProjUTMAGeograficas(benchmark::State& state, bool aproximada, bool factores)
{
    Proj proj(aproximada);
    PJ* p = proj.p;
    std::vector<PJ_COORD> utm;
    for (const Geo& g : Puntos())
        utm.push_back(proj_trans(p, PJ_FWD, proj_coord(proj_torad(g.lon), proj_torad(g.lat), 0, 0)));
    double suma = 0;
    for (auto _ : state) {
        for (const PJ_COORD& c : utm) {
            const PJ_COORD g = proj_trans(p, PJ_INV, c);
            suma += g.lp.lam;
            if (factores) {
                const PJ_FACTORS f = proj_factors(p, g);
                suma += f.meridional_scale + f.meridian_convergence;
            }
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * NUM_PUNTOS);
}
BENCHMARK_CAPTURE(ProjUTMAGeograficas, defecto, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjUTMAGeograficas, approx, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjUTMAGeograficas, defecto_factores, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProjUTMAGeograficas, approx_factores, true, true)->Unit(benchmark::kMillisecond);

// The largest differences from PROJ's default over the points of the check.
struct Diferencias {
    double metros = 0, grados = 0, escala = 0, gon = 0;

    void Anotar(double& maximo, double d) { maximo = std::max(maximo, std::fabs(d)); }
};

constexpr double GON_POR_RADIAN = 200.0 / M_PI;

// Our sign of the convergence is the opposite of PROJ's (positive east of
// the meridian in the north).
void ComprobarExactitud()
{
    Diferencias nuestra, aproximada;
    int puntos = 0;
    for (bool sur : {false, true}) {
        Proj exacta(false, sur), approx(true, sur);
        const int huso = sur ? -HUSO : HUSO;
        for (double lat : {0.0, 10.0, 30.0, 45.0, 60.0, 70.0, 80.0, 84.0}) {
            for (double dlon : {-3.0, -2.0, -1.0, 0.0, 0.5, 1.5, 2.5, 3.0}) {
                const double lon = 6.0 * HUSO - 183.0 + dlon, la = sur ? -lat : lat;
                if (sur && lat > 80.0)
                    continue;  // UTM ends at 80 degrees south
                puntos++;
                const PJ_COORD g = proj_coord(proj_torad(lon), proj_torad(la), 0, 0);
                const PJ_COORD x = proj_trans(exacta.p, PJ_FWD, g);
                const PJ_FACTORS f = proj_factors(exacta.p, g);
                const double k = f.meridional_scale, gamma = -f.meridian_convergence * GON_POR_RADIAN;

                double e, n, ko, co, lonO, latO, ki, ci;
                ConvertirGeograficasAUTM(lon, la, huso, ELIPSOIDE_GRS80, e, n, ko, co);
                ConvertirUTMAGeograficas(x.enu.e, x.enu.n, huso, ELIPSOIDE_GRS80, lonO, latO, ki, ci);
                nuestra.Anotar(nuestra.metros, std::hypot(e - x.enu.e, n - x.enu.n));
                nuestra.Anotar(nuestra.grados, std::max(std::fabs(lonO - lon), std::fabs(latO - la)));
                nuestra.Anotar(nuestra.escala, std::max(std::fabs(ko - k), std::fabs(ki - k)));
                nuestra.Anotar(nuestra.gon, std::max(std::fabs(co - gamma), std::fabs(ci - gamma)));

                const PJ_COORD xa = proj_trans(approx.p, PJ_FWD, g);
                const PJ_COORD ga = proj_trans(approx.p, PJ_INV, x);
                const PJ_FACTORS fa = proj_factors(approx.p, g);
                aproximada.Anotar(aproximada.metros, std::hypot(xa.enu.e - x.enu.e, xa.enu.n - x.enu.n));
                aproximada.Anotar(aproximada.grados, std::max(std::fabs(proj_todeg(ga.lp.lam) - lon),
                                                              std::fabs(proj_todeg(ga.lp.phi) - la)));
                aproximada.Anotar(aproximada.escala, fa.meridional_scale - k);
                aproximada.Anotar(aproximada.gon, -fa.meridian_convergence * GON_POR_RADIAN - gamma);
            }
        }
    }
    const Diferencias limite{0.001, 1e-9, 1e-8, 1e-6};
    auto fila = [&](const char* quien, const Diferencias& d) {
        const bool cumple = d.metros <= limite.metros && d.grados <= limite.grados && d.escala <= limite.escala
                            && d.gon <= limite.gon;
        std::printf("%-34s %12.2e %12.2e %12.2e %12.2e %s\n", quien, d.metros, d.grados, d.escala, d.gon,
                    cumple ? "cumple" : "NO CUMPLE");
    };
    std::printf("\nfrente a PROJ exacta, %d puntos del huso %d norte y sur (maximos)\n", puntos, HUSO);
    std::printf("%-34s %12s %12s %12s %12s\n", "", "E,N (m)", "lon,lat (g)", "escala", "conv. (gon)");
    fila("limite", limite);
    fila("nuestra (con escala y convergencia)", nuestra);
    fila("PROJ +approx", aproximada);
}
#endif

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // Ours, factors included, over PROJ's "+approx" without them: at most 1.
    informe.Imprimir({{"GeograficasAUTM", "ProjGeograficasAUTM/approx", 1.0},
                      {"UTMAGeograficas", "ProjUTMAGeograficas/approx", 1.0},
                      {"GeograficasAUTM", "ProjGeograficasAUTM/approx_factores", 0},
                      {"UTMAGeograficas", "ProjUTMAGeograficas/approx_factores", 0},
                      {"GeograficasAUTM", "ProjGeograficasAUTM/defecto", 0},
                      {"UTMAGeograficas", "ProjUTMAGeograficas/defecto", 0},
                      {"GeograficasAUTM", "ProjGeograficasAUTM/defecto_factores", 0},
                      {"UTMAGeograficas", "ProjUTMAGeograficas/defecto_factores", 0}});
#ifdef OSTREL_CON_PROJ
    ComprobarExactitud();
#endif
    benchmark::Shutdown();
    return 0;
}
