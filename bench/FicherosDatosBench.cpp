// The project's data files at field sizes, each beside a plain parse of the
// same file (fgets and strtod into a bare record): reading 100,000 points,
// searching one by name, inserting a base in name order into 10,000 bases,
// and extracting the set-ups of a 50,000-line field book.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/ConsultasLevantamiento.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPuntos.h"

namespace {

constexpr int PUNTOS = 100000;
constexpr int BASES = 10000;
constexpr int LINEAS_LIBRETA = 50000;

const std::string& Carpeta()
{
    static const std::string carpeta = [] {
        char plantilla[] = "/tmp/ostrel-bench-datos-XXXXXX";
        if (!::mkdtemp(plantilla))
            std::abort();
        return std::string(plantilla) + "/";
    }();
    return carpeta;
}

std::string Escribir(const char* nombre, const std::string& contenido)
{
    std::string ruta = Carpeta() + nombre;
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::fwrite(contenido.data(), 1, contenido.size(), f);
    std::fclose(f);
    return ruta;
}

const std::string& FicheroPuntos()
{
    static const std::string ruta = [] {
        std::string texto = "* puntos de la obra\n";
        char linea[160];
        for (int i = 0; i < PUNTOS; ++i) {
            std::snprintf(linea, sizeof linea, "%d %0.3lf %0.3lf %0.3lf BORDE I,ARBOL \n", i + 1, 4000.0 + i * 0.5,
                          7000.0 - i * 0.25, 100.0 + (i % 97) * 0.01);
            texto += linea;
        }
        return Escribir("puntos.pun", texto);
    }();
    return ruta;
}

std::string TextoBases()
{
    std::string texto = "* bases\n";
    char linea[160];
    for (int i = 0; i < BASES; ++i) {
        std::snprintf(linea, sizeof linea, "B%05d %0.3lf %0.3lf %0.3lf 1.00000000 clavo\n", i * 2, 1000.0 + i,
                      2000.0 + i, 50.0);
        texto += linea;
    }
    return texto;
}

const std::string& FicheroLibreta()
{
    static const std::string ruta = [] {
        std::string texto;
        char linea[160];
        int estacion = 0;
        for (int i = 0; i < LINEAS_LIBRETA; ++i) {
            if (i % 50 == 0)
                std::snprintf(linea, sizeof linea, "\nS E%d 1.550 12.3456\n", ++estacion % 40);
            else if (i % 50 < 5)
                std::snprintf(linea, sizeof linea, "E B%d %0.4lf 99.5000 120.250 1.800 REF\n", i % 7, i * 0.01);
            else
                std::snprintf(linea, sizeof linea, "P %d %0.4lf 98.0000 25.000 1.500 BORDE\n", i, i * 0.003);
            texto += linea;
        }
        return Escribir("libreta.lea", texto);
    }();
    return ruta;
}

struct Plano {
    char nombre[64];
    double x, y, z;
};

// The plain parse: fgets, a name and three numbers per line into a bare record.
int ParseoPlano(const std::string& ruta, std::vector<Plano>& salida)
{
    std::FILE* f = std::fopen(ruta.c_str(), "r");
    char linea[256];
    while (std::fgets(linea, sizeof linea, f)) {
        if (linea[0] == '*' || std::strlen(linea) < 6)
            continue;
        Plano p;
        char* fin;
        char* campo = std::strtok(linea, " \t\n");
        if (!campo)
            continue;
        std::strncpy(p.nombre, campo, sizeof p.nombre - 1);
        p.nombre[sizeof p.nombre - 1] = '\0';
        char* resto = campo + std::strlen(campo) + 1;
        p.x = std::strtod(resto, &fin);
        p.y = std::strtod(fin, &fin);
        p.z = std::strtod(fin, &fin);
        salida.push_back(p);
    }
    std::fclose(f);
    return static_cast<int>(salida.size());
}

void BM_ParseoPlanoPuntos(benchmark::State& state)
{
    FicheroPuntos();
    for (auto _ : state) {
        std::vector<Plano> puntos;
        benchmark::DoNotOptimize(ParseoPlano(FicheroPuntos(), puntos));
    }
}
BENCHMARK(BM_ParseoPlanoPuntos)->Unit(benchmark::kMillisecond);

void BM_LeerFicheroPuntos(benchmark::State& state)
{
    for (auto _ : state) {
        Vector<Pun_t> puntos;
        LeerFicheroPuntos(puntos, FicheroPuntos().c_str());
        benchmark::DoNotOptimize(puntos.NumElementos());
    }
}
BENCHMARK(BM_LeerFicheroPuntos)->Unit(benchmark::kMillisecond);

void BM_BuscarPuntoEnFichero(benchmark::State& state)
{
    for (auto _ : state) {
        int indice = -1;
        BuscarPuntoEnFichero("50000", FicheroPuntos().c_str(), indice);
        benchmark::DoNotOptimize(indice);
    }
}
BENCHMARK(BM_BuscarPuntoEnFichero)->Unit(benchmark::kMillisecond);

void BM_ParseoPlanoBases(benchmark::State& state)
{
    std::string ruta = Escribir("plano.bse", TextoBases());
    for (auto _ : state) {
        std::vector<Plano> bases;
        benchmark::DoNotOptimize(ParseoPlano(ruta, bases));
    }
}
BENCHMARK(BM_ParseoPlanoBases)->Unit(benchmark::kMillisecond);

void BM_InsertarBaseOrdenada(benchmark::State& state)
{
    const std::string texto = TextoBases();
    std::string ruta = Escribir("insertar.bse", texto);
    Bse_t base;
    std::memset(&base, 0, sizeof base);
    std::strcpy(base.nombre, "B05001");
    base.factorEscala = 1.0;
    for (auto _ : state) {
        state.PauseTiming();
        Escribir("insertar.bse", texto);
        state.ResumeTiming();
        benchmark::DoNotOptimize(InsertarBaseOrdenada(ruta.c_str(), base));
    }
}
BENCHMARK(BM_InsertarBaseOrdenada)->Unit(benchmark::kMillisecond);

void BM_ParseoPlanoLibreta(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        std::FILE* f = std::fopen(FicheroLibreta().c_str(), "r");
        char linea[256];
        std::vector<Plano> registros;
        Plano p;
        char tipo;
        while (std::fgets(linea, sizeof linea, f)) {
            if (std::sscanf(linea, "%c %63s %lf %lf", &tipo, p.nombre, &p.x, &p.y) == 4)
                registros.push_back(p);
        }
        std::fclose(f);
        benchmark::DoNotOptimize(registros.size());
    }
}
BENCHMARK(BM_ParseoPlanoLibreta)->Unit(benchmark::kMillisecond);

void BM_ExtraerEstacionesLibreta(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        Vector<Lev_t> registros, estaciones, lecturas;
        LeerFicheroLevantamiento(registros, FicheroLibreta().c_str());
        ExtraerEstaciones(registros, estaciones);
        ExtraerLecturasEstacion(registros, lecturas, "E7", 1.55);
        benchmark::DoNotOptimize(estaciones.NumElementos() + lecturas.NumElementos());
    }
}
BENCHMARK(BM_ExtraerEstacionesLibreta)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
