// Chainage and offset of many points on a long alignment, and the point at a
// chainage: the per-point cost that road stake-out and the views pay.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <random>
#include <vector>

#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/TablaEje.h"

namespace {

constexpr int ELEMENTOS = 500;
constexpr int PUNTOS = 100000;

// A winding road of 500 elements: straight, clothoid, arc, clothoid, turning
// alternately right and left, with rows that close exactly on each other.
std::vector<Eje_t> AlineacionLarga()
{
    std::vector<Eje_t> tabla;
    Eje_t fila;
    fila.x = 500000.0;
    fila.y = 4400000.0;
    fila.azimut = 30.0;
    int giro = 1;
    while (static_cast<int>(tabla.size()) < ELEMENTOS) {
        const double radio = giro * (250.0 + 50.0 * (tabla.size() % 7));
        const double a = 150.0;
        const struct {
            int tipo;
            double largo, parametro, radio;
        } tramo[4] = {{EJE_RECTA, 120.0, 0, 0},
                      {EJE_CLOTOIDE, a * a / std::fabs(radio), a, radio},
                      {EJE_ARCO, 90.0, 0, radio},
                      {EJE_CLOTOIDE, a * a / std::fabs(radio), a, 0}};
        for (const auto& t : tramo) {
            fila.tipo = t.tipo;
            fila.parametro = t.parametro;
            fila.radio = t.radio;
            fila.longitud = t.largo;
            tabla.push_back(fila);
            Eje_t siguiente = fila;
            siguiente.pk = fila.pk + t.largo;
            tabla.push_back(siguiente);
            Punto3D fin;
            double az = 0, r = 0;
            const int i = static_cast<int>(tabla.size()) - 2;
            if (t.tipo == EJE_RECTA)
                CalcularPuntoRecta(&tabla[i], siguiente.pk, &fin, &az, &r);
            else if (t.tipo == EJE_ARCO)
                CalcularPuntoArco(&tabla[i], siguiente.pk, &fin, &az, &r);
            else
                CalcularPuntoElementoClotoide(tabla.data(), i, siguiente.pk, &fin, 0.0, &az, &r);
            tabla.pop_back();
            fila = Eje_t{};
            fila.pk = siguiente.pk;
            fila.x = fin.x;
            fila.y = fin.y;
            fila.azimut = az;
        }
        giro = -giro;
    }
    tabla.resize(ELEMENTOS);
    Eje_t fin = fila;
    fin.tipo = EJE_RECTA;
    fin.parametro = fin.radio = fin.longitud = 0.0;
    tabla.push_back(fin);  // 500 elements, 501 rows
    return tabla;
}

struct Caso {
    std::vector<Eje_t> tabla = AlineacionLarga();
    std::vector<double> pks;
    std::vector<Punto3D> puntos;

    explicit Caso(bool seguidos)
    {
        std::mt19937_64 azar(7);
        const double inicio = tabla.front().pk, fin = tabla.back().pk;
        std::uniform_real_distribution<double> pk(inicio, fin), desp(-20.0, 20.0);
        for (int k = 0; k < PUNTOS; k++) {
            // A rod walking along the road, or points anywhere on it.
            const double p = seguidos ? inicio + (fin - inicio) * k / PUNTOS : pk(azar);
            Punto3D q;
            double az, r;
            CalcularPuntoPkDesplazamiento(static_cast<int>(tabla.size()), tabla.data(), p, desp(azar), &q, &az, &r);
            pks.push_back(p);
            puntos.push_back(q);
        }
    }
};

void PkDePuntos(benchmark::State& state, bool seguidos, int cache)
{
    Caso caso(seguidos);
    const int n = static_cast<int>(caso.tabla.size());
    for (auto _ : state) {
        int encontrados = 0;
        for (const Punto3D& p : caso.puntos) {
            Eje_t r;
            double d;
            encontrados += CalcularPkDesplazamiento(&p, n, caso.tabla.data(), &r, &d, cache, 1);
        }
        benchmark::DoNotOptimize(encontrados);
        if (encontrados != PUNTOS)
            state.SkipWithError("a point got no chainage");
    }
    state.SetItemsProcessed(state.iterations() * PUNTOS);
}

void PuntoEnPk(benchmark::State& state)
{
    Caso caso(false);
    const int n = static_cast<int>(caso.tabla.size());
    for (auto _ : state) {
        double suma = 0.0;
        for (double pk : caso.pks) {
            Punto3D q;
            double az, r;
            CalcularPuntoPkDesplazamiento(n, caso.tabla.data(), pk, 3.5, &q, &az, &r);
            suma += q.x;
        }
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * PUNTOS);
}

// One point against the alignment held in a file, as road stake-out does
// for every measurement: the file is read whole each time.
void PkDesdeFichero(benchmark::State& state)
{
    Caso caso(false);
    const std::string ruta = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench_eje_500.eje";
    EscribirFicheroEjeTabla(ruta.c_str(), caso.tabla.data(), static_cast<int>(caso.tabla.size()));
    std::size_t k = 0;
    for (auto _ : state) {
        double pk, d;
        benchmark::DoNotOptimize(CalcularPkDesplazamientoFichero(ruta.c_str(), &caso.puntos[k], &pk, &d, 0));
        k = (k + 1) % caso.puntos.size();
    }
    std::remove(ruta.c_str());
}

} // namespace

BENCHMARK(PkDesdeFichero)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PkDePuntos, dispersos, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PkDePuntos, seguidos_sin_cache, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PkDePuntos, seguidos_con_cache, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(PuntoEnPk)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
