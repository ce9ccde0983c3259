// Chainage and offset of many points on a long alignment, and the point at a
// chainage: the per-point cost that road stake-out and the views pay. Then the
// alignment file: read whole and searched by chainage beside a bare parse of
// the same file, and the stake-out's lookup of one point against the file
// beside the same lookup on a table already in memory. Last, one reading's
// look-up on alignments of 500, 2000 and 8000 elements, near the previous
// reading and far from it (anywhere along the road, a rod walking in 2 m
// steps, points well off the road or beyond its ends), through the index the
// stake-out screens build and without it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <random>
#include <vector>

#include "geometria/Geometria.h"
#include "road/IndiceEje.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/TablaEje.h"
#include "Razones.h"

namespace {

constexpr int ELEMENTOS = 500;
constexpr int PUNTOS = 100000;

// A winding road of `elementos` elements: straight, clothoid, arc, clothoid, turning
// alternately right and left, with rows that close exactly on each other.
std::vector<Eje_t> AlineacionLarga(int elementos = ELEMENTOS)
{
    std::vector<Eje_t> tabla;
    Eje_t fila;
    fila.x = 500000.0;
    fila.y = 4400000.0;
    fila.azimut = 30.0;
    int giro = 1;
    while (static_cast<int>(tabla.size()) < elementos) {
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
    tabla.resize(elementos);
    Eje_t fin = fila;
    fin.tipo = EJE_RECTA;
    fin.parametro = fin.radio = fin.longitud = 0.0;
    tabla.push_back(fin);  // n elements, n + 1 rows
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

const std::string& Carpeta()
{
    static const std::string carpeta = [] {
        char plantilla[] = "/tmp/ostrel-bench-eje-XXXXXX";
        if (!::mkdtemp(plantilla))
            std::abort();
        return std::string(plantilla) + "/";
    }();
    return carpeta;
}

// The alignment file of `elementos` elements, last changed an hour ago as on
// a device in use.
std::string FicheroEje(int elementos)
{
    const std::string ruta = Carpeta() + "eje" + std::to_string(elementos) + ".eje";
    if (!std::filesystem::exists(ruta)) {
        const std::vector<Eje_t> tabla = AlineacionLarga(elementos);
        EscribirFicheroEjeTabla(ruta.c_str(), tabla.data(), static_cast<int>(tabla.size()));
        std::filesystem::last_write_time(ruta, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    return ruta;
}

// The bare parse: one read, six strtod per line into a row.
std::vector<Eje_t> ParseoPlanoEje(const std::string& ruta)
{
    std::vector<Eje_t> filas;
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    char linea[256];
    while (std::fgets(linea, sizeof linea, f)) {
        if (std::strlen(linea) < 6 || linea[0] == '*')
            continue;
        Eje_t e;
        char* c = linea;
        double* campos[] = {&e.pk, &e.x, &e.y, &e.azimut, &e.parametro, &e.radio};
        bool bien = true;
        for (double* v : campos) {
            char* fin;
            *v = std::strtod(c, &fin);
            bien = bien && fin != c;
            c = fin;
        }
        if (bien) {
            AsignarTipoEje(&e);
            filas.push_back(e);
        }
    }
    std::fclose(f);
    return filas;
}

void BM_ParseoPlanoEje(benchmark::State& state)
{
    const std::string ruta = FicheroEje(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseoPlanoEje(ruta).size());
}
BENCHMARK(BM_ParseoPlanoEje)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_LeerFicheroEje(benchmark::State& state)
{
    const std::string ruta = FicheroEje(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Vector<Eje_t> eje;
        LeerFicheroEje(eje, ruta.c_str());
        benchmark::DoNotOptimize(eje.NumElementos());
    }
}
BENCHMARK(BM_LeerFicheroEje)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The row nearest to a chainage near the end: the bare version parses the
// file once and scans the rows.
void BM_BusquedaPlanaPkEje(benchmark::State& state)
{
    const std::string ruta = FicheroEje(2000);
    for (auto _ : state) {
        const std::vector<Eje_t> filas = ParseoPlanoEje(ruta);
        const double pk = filas[filas.size() - 3].pk + 1.0;
        int indice = 0;
        double mejor = 1e8;
        for (std::size_t i = 0; i < filas.size(); ++i) {
            if (std::fabs(filas[i].pk - pk) < mejor) {
                mejor = std::fabs(filas[i].pk - pk);
                indice = static_cast<int>(i);
            }
        }
        benchmark::DoNotOptimize(indice);
    }
}
BENCHMARK(BM_BusquedaPlanaPkEje)->Unit(benchmark::kMicrosecond);

void BM_BuscarPkCercanoEje(benchmark::State& state)
{
    const std::string ruta = FicheroEje(2000);
    const std::vector<Eje_t> filas = ParseoPlanoEje(ruta);
    const double pk = filas[filas.size() - 3].pk + 1.0;
    for (auto _ : state) {
        int indice = 0;
        benchmark::DoNotOptimize(BuscarPkCercanoEje(pk, ruta.c_str(), &indice));
    }
}
BENCHMARK(BM_BuscarPkCercanoEje)->Unit(benchmark::kMicrosecond);

// One point against the alignment held in a file, as road stake-out does for
// every measurement, and the same lookup on the table in memory: their
// difference is what the file costs each reading.
void BM_PkDesdeFichero(benchmark::State& state)
{
    Caso caso(false);
    const std::string ruta = FicheroEje(ELEMENTOS);
    std::size_t k = 0;
    for (auto _ : state) {
        double pk, d;
        benchmark::DoNotOptimize(CalcularPkDesplazamientoFichero(ruta.c_str(), &caso.puntos[k], &pk, &d, 0));
        k = (k + 1) % caso.puntos.size();
    }
}
BENCHMARK(BM_PkDesdeFichero)->Unit(benchmark::kMicrosecond);

void BM_PkEnMemoria(benchmark::State& state)
{
    Caso caso(false);
    const int n = static_cast<int>(caso.tabla.size());
    std::size_t k = 0;
    for (auto _ : state) {
        Eje_t r;
        double d;
        benchmark::DoNotOptimize(CalcularPkDesplazamientoEnEje(&caso.puntos[k], n, caso.tabla.data(), &r, &d, 1, 1));
        k = (k + 1) % caso.puntos.size();
    }
}
BENCHMARK(BM_PkEnMemoria)->Unit(benchmark::kMicrosecond);

// A rod walking along the road 3 m right of it, 5 cm between readings, over
// the middle of an alignment of `elementos` elements: each reading near the
// previous one, as road stake-out takes them.
std::vector<Punto3D> LecturasSeguidas(const std::vector<Eje_t>& tabla)
{
    std::vector<Punto3D> puntos;
    const int n = static_cast<int>(tabla.size());
    const double centro = (tabla.front().pk + tabla.back().pk) / 2.0;
    for (int k = 0; k < 20000; ++k) {
        Punto3D q;
        double az, r;
        CalcularPuntoPkDesplazamiento(n, const_cast<Eje_t*>(tabla.data()), centro + 0.05 * k, 3.0, &q, &az, &r);
        puntos.push_back(q);
    }
    return puntos;
}

// The look-up with its cache, in memory, by alignment size, with the index
// the stake-out screens build: near the cached element it should cost the
// same at any size.
void BM_PkCercaDeCache(benchmark::State& state)
{
    std::vector<Eje_t> tabla = AlineacionLarga(static_cast<int>(state.range(0)));
    const std::vector<Punto3D> puntos = LecturasSeguidas(tabla);
    const int n = static_cast<int>(tabla.size());
    IndiceEje indice;
    indice.Construir(n, tabla.data());
    std::size_t k = 0;
    for (auto _ : state) {
        Eje_t r;
        double d;
        benchmark::DoNotOptimize(
            CalcularPkDesplazamientoEnEje(&puntos[k], n, tabla.data(), &r, &d, 1, 1, &indice));
        k = (k + 1) % puntos.size();
    }
}
BENCHMARK(BM_PkCercaDeCache)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The same through the file entry with the file held, as the profile
// survey's measuring dialog holds it while it is open.
void PkDesdeFicheroRetenido(benchmark::State& state, const std::vector<Punto3D>& puntos)
{
    const std::string ruta = FicheroEje(static_cast<int>(state.range(0)));
    EjeRetenido retenido;
    retenido.Retener(ruta.c_str());
    std::size_t k = 0;
    for (auto _ : state) {
        double pk, d;
        benchmark::DoNotOptimize(CalcularPkDesplazamientoFichero(ruta.c_str(), &puntos[k], &pk, &d, 0));
        k = (k + 1) % puntos.size();
    }
}

void BM_PkDesdeFicheroRetenido(benchmark::State& state)
{
    PkDesdeFicheroRetenido(state, LecturasSeguidas(AlineacionLarga(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_PkDesdeFicheroRetenido)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// Readings whose chainage is looked up, each class over the whole road.
enum class Lecturas {
    Lejos,        // far from each other, anywhere along the road, within 20 m of it
    Pasos2m,      // a rod walking along it 3 m right, 2 m between readings
    FueraDelEje,  // anywhere along it, 50 to 500 m off it
    MasAlla,      // up to 300 m beyond either end, up to 50 m across: no element takes them
};

std::vector<Punto3D> LecturasDe(const std::vector<Eje_t>& tabla, Lecturas clase)
{
    std::vector<Punto3D> puntos;
    const int n = static_cast<int>(tabla.size());
    Eje_t* filas = const_cast<Eje_t*>(tabla.data());
    const double inicio = tabla.front().pk, fin = tabla.back().pk;
    std::mt19937_64 azar(11);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const auto entre = [&](double a, double b) { return a + (b - a) * u(azar); };
    const auto signo = [&] { return u(azar) < 0.5 ? -1.0 : 1.0; };
    for (int k = 0; k < 20000; ++k) {
        Punto3D q{};
        double az, r;
        switch (clase) {
        case Lecturas::Lejos:
            CalcularPuntoPkDesplazamiento(n, filas, entre(inicio, fin), entre(-20, 20), &q, &az, &r);
            break;
        case Lecturas::Pasos2m:
            CalcularPuntoPkDesplazamiento(n, filas, inicio + std::fmod(2.0 * k, fin - inicio), 3.0, &q, &az, &r);
            break;
        case Lecturas::FueraDelEje:
            CalcularPuntoPkDesplazamiento(n, filas, entre(inicio, fin), signo() * entre(50, 500), &q, &az, &r);
            break;
        case Lecturas::MasAlla: {
            const Eje_t& e = u(azar) < 0.5 ? tabla.front() : tabla.back();
            const double a = e.azimut * GON_A_RADIANES;
            const double largo = (&e == &tabla.front() ? -1.0 : 1.0) * entre(1, 300), ancho = entre(-50, 50);
            q = Punto3D{e.x + largo * std::sin(a) + ancho * std::cos(a),
                        e.y + largo * std::cos(a) - ancho * std::sin(a), 0};
            break;
        }
        }
        puntos.push_back(q);
    }
    return puntos;
}

// One reading's look-up as road stake-out makes it, on the alignment in
// memory, with the index its screen builds when it loads the alignment or
// without it (the pass over every row), and with the window and the cache or
// without them (the slope control's look-up).
void PkLecturas(benchmark::State& state, Lecturas clase, bool conIndice, int ventanaYCache)
{
    std::vector<Eje_t> tabla = AlineacionLarga(static_cast<int>(state.range(0)));
    const std::vector<Punto3D> puntos = LecturasDe(tabla, clase);
    const int n = static_cast<int>(tabla.size());
    IndiceEje indice;
    if (conIndice)
        indice.Construir(n, tabla.data());
    CacheElementoEje = CacheElementoEje_t{};
    std::size_t k = 0;
    for (auto _ : state) {
        Eje_t r;
        double d;
        benchmark::DoNotOptimize(CalcularPkDesplazamientoEnEje(&puntos[k], n, tabla.data(), &r, &d, ventanaYCache,
                                                               ventanaYCache, conIndice ? &indice : nullptr));
        k = (k + 1) % puntos.size();
    }
}

#define BENCH_PK_LECTURAS(nombre, ...) \
    BENCHMARK_CAPTURE(PkLecturas, nombre, __VA_ARGS__)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond)
BENCH_PK_LECTURAS(lejos, Lecturas::Lejos, true, 1);
BENCH_PK_LECTURAS(lejos_sin_indice, Lecturas::Lejos, false, 1);
BENCH_PK_LECTURAS(pasos_2m, Lecturas::Pasos2m, true, 1);
BENCH_PK_LECTURAS(pasos_2m_sin_indice, Lecturas::Pasos2m, false, 1);
BENCH_PK_LECTURAS(fuera_del_eje, Lecturas::FueraDelEje, true, 1);
BENCH_PK_LECTURAS(fuera_del_eje_sin_indice, Lecturas::FueraDelEje, false, 1);
BENCH_PK_LECTURAS(mas_alla, Lecturas::MasAlla, true, 1);
BENCH_PK_LECTURAS(mas_alla_sin_indice, Lecturas::MasAlla, false, 1);
BENCH_PK_LECTURAS(lejos_sin_ventana, Lecturas::Lejos, true, 0);
BENCH_PK_LECTURAS(lejos_sin_ventana_sin_indice, Lecturas::Lejos, false, 0);

// Far readings through the file entry with the file held: its index is built
// when the file is read.
void BM_PkDesdeFicheroRetenidoLejos(benchmark::State& state)
{
    PkDesdeFicheroRetenido(state, LecturasDe(AlineacionLarga(static_cast<int>(state.range(0))), Lecturas::Lejos));
}
BENCHMARK(BM_PkDesdeFicheroRetenidoLejos)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// What loading the alignment adds: the index of 8000 elements.
void BM_ConstruirIndiceEje(benchmark::State& state)
{
    std::vector<Eje_t> tabla = AlineacionLarga(static_cast<int>(state.range(0)));
    IndiceEje indice;
    for (auto _ : state) {
        indice.Construir(static_cast<int>(tabla.size()), tabla.data());
        benchmark::DoNotOptimize(indice.RadioBusqueda());
    }
}
BENCHMARK(BM_ConstruirIndiceEje)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_CAPTURE(PkDePuntos, dispersos, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PkDePuntos, seguidos_sin_cache, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PkDePuntos, seguidos_con_cache, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(PuntoEnPk)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.Imprimir({{"BM_LeerFicheroEje/500", "BM_ParseoPlanoEje/500", 1.5},
                      {"BM_LeerFicheroEje/2000", "BM_ParseoPlanoEje/2000", 1.5},
                      {"BM_BuscarPkCercanoEje", "BM_BusquedaPlanaPkEje", 1.5},
                      {"BM_PkDesdeFichero", "BM_PkEnMemoria", 0}});
    const double extra = informe.Segundos("BM_PkDesdeFichero") - informe.Segundos("BM_PkEnMemoria");
    if (informe.Segundos("BM_PkEnMemoria") > 0.0)
        std::printf("coste del fichero por lectura de replanteo: %.2f us (objetivo < 10 us) %s\n", extra * 1e6,
                    extra < 10e-6 ? "cumple" : "NO CUMPLE");
    std::vector<std::string> porLectura;
    for (const char* caso : {"BM_PkCercaDeCache", "BM_PkDesdeFicheroRetenido", "BM_PkDesdeFicheroRetenidoLejos",
                             "PkLecturas/lejos", "PkLecturas/pasos_2m", "PkLecturas/fuera_del_eje",
                             "PkLecturas/mas_alla", "PkLecturas/lejos_sin_ventana"}) {
        for (const char* elementos : {"/500", "/2000", "/8000"})
            porLectura.push_back(std::string(caso) + elementos);
    }
    for (const std::string& nombre : porLectura) {
        const double us = informe.Segundos(nombre) * 1e6;
        if (us <= 0.0)
            continue;
        std::printf("%-44s %8.2f us por lectura (objetivo < 2 us) %s", nombre.c_str(), us,
                    us < 2.0 ? "cumple" : "NO CUMPLE");
        // Beside it, the same readings without the index.
        std::string sinIndice = nombre;
        const std::size_t barra = sinIndice.rfind('/');
        sinIndice.insert(barra, "_sin_indice");
        const double usSinIndice = informe.Segundos(sinIndice) * 1e6;
        if (nombre.rfind("PkLecturas/", 0) == 0 && usSinIndice > 0.0)
            std::printf("; sin indice %.2f us", usSinIndice);
        std::printf("\n");
    }
    const double construir = informe.Segundos("BM_ConstruirIndiceEje/8000") * 1e6;
    if (construir > 0.0)
        std::printf("indice de 8000 elementos construido en %.1f us (objetivo < 1000 us) %s\n", construir,
                    construir < 1000.0 ? "cumple" : "NO CUMPLE");
    benchmark::Shutdown();
    return 0;
}
