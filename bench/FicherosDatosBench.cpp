// The project's data files at field sizes, each beside a bare version that
// does the same work on the same file: the whole file read, every record line
// parsed with the same fields kept (names, numbers and texts), the same stop
// for a query that can stop, and for an insert the same read, splice, write,
// sync and rename. Memory is the heap a loaded file holds over its size, and
// for the compact collections that hold whole files also the peak of the
// process's resident memory during the load over the file's size. The
// program's own holders of whole files, the points listing and the field-book
// listing, are measured the same way beside the bare compact collections.
//   100,000 points (and one run on a million for memory), 10,000 bases,
//   a 100,000-line field book.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "Razones.h"
#include "bench/CatalogosFuente.h"
#include "data/ConsultasLevantamiento.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPuntos.h"
#include "data/LevantamientoCompacto.h"
#include "data/PuntosCompactos.h"
#include "datamgmt/CListadoLevPos.h"
#include "datamgmt/CListadoPuntos.h"
#include "platform/MessageBox.h"

namespace {

constexpr int PUNTOS = 100000;
constexpr int MILLON = 1000000;
constexpr int BASES = 10000;
constexpr int LINEAS_LIBRETA = 100000;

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

long TamanoFichero(const std::string& ruta)
{
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fclose(f);
    return n;
}

std::string TextoPuntos(int n)
{
    std::string texto = "* puntos de la obra\n";
    char linea[160];
    for (int i = 0; i < n; ++i) {
        std::snprintf(linea, sizeof linea, "%d %0.3lf %0.3lf %0.3lf BORDE I,ARBOL\n", i + 1, 4000.0 + i * 0.5,
                      7000.0 - i * 0.25, 100.0 + (i % 97) * 0.01);
        texto += linea;
    }
    return texto;
}

const std::string& FicheroPuntos()
{
    static const std::string ruta = Escribir("puntos.pun", TextoPuntos(PUNTOS));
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

const std::string& FicheroBases()
{
    static const std::string ruta = Escribir("bases.bse", TextoBases());
    return ruta;
}

// Set-ups every 50 lines, five readings to bases and the measured points.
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

// Every file is written before the first measurement and flushed to disk, so
// that no measurement reads a file the system is still writing out.
const bool ficherosPreparados = [] {
    FicheroPuntos();
    FicheroBases();
    FicheroLibreta();
    ::sync();
    return true;
}();

// ---- the bare versions: one read, lines cut with memchr, fields with strtod,
// records kept in a deque (blocks that never move, as the program's Vector) ----

std::string LeerTodo(const std::string& ruta)
{
    std::string datos;
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    datos.resize(static_cast<std::size_t>(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    if (std::fread(datos.data(), 1, datos.size(), f) != datos.size())
        datos.clear();
    std::fclose(f);
    return datos;
}

// Calls linea(texto, inicio) for each line that could hold a record (the program's
// rule: 5 characters or more, no comment), in its own buffer ended by '\n'.
template <class F>
void RecorrerPlano(const std::string& datos, F&& linea)
{
    char buffer[260];
    const char* p = datos.data();
    const char* fin = p + datos.size();
    while (p < fin) {
        const char* salto = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
        const char* final = salto ? salto : fin;
        const std::size_t largo = static_cast<std::size_t>(final - p);
        if (largo >= 5 && largo < 254 && p[0] != '*') {
            std::memcpy(buffer, p, largo);
            buffer[largo] = '\n';
            buffer[largo + 1] = '\0';
            if (!linea(buffer, static_cast<std::size_t>(p - datos.data())))
                return;
        }
        p = final + 1;
    }
}

// Next blank-separated field, cut in place.
char* Campo(char*& c)
{
    while (*c == ' ' || *c == '\t' || *c == ',')
        ++c;
    if (*c == '\0' || *c == '\n')
        return nullptr;
    char* inicio = c;
    while (*c && *c != ' ' && *c != '\t' && *c != ',' && *c != '\n')
        ++c;
    if (*c)
        *c++ = '\0';
    return inicio;
}

bool Numero(char*& c, double& v)
{
    char* campo = Campo(c);
    if (!campo)
        return false;
    char* fin;
    v = std::strtod(campo, &fin);
    return *fin == '\0';
}

// The rest of the line up to a tab or its end.
void Resto(char* c, char* destino, std::size_t n)
{
    while (*c == ' ')
        ++c;
    std::size_t largo = std::strcspn(c, "\t\n");
    largo = largo < n ? largo : n;
    std::memcpy(destino, c, largo);
    destino[largo] = '\0';
}

bool PuntoPlano(char* linea, Pun_t& p)
{
    std::memset(&p, 0, sizeof p);
    char* c = linea;
    char* nombre = Campo(c);
    if (!nombre)
        return false;
    std::strncpy(p.nombre, nombre, sizeof p.nombre - 1);
    if (!Numero(c, p.x) || !Numero(c, p.y) || !Numero(c, p.z))
        return false;
    Resto(c, p.codigo, sizeof p.codigo - 1);
    return true;
}

bool BasePlana(char* linea, Bse_t& b)
{
    std::memset(&b, 0, sizeof b);
    char* c = linea;
    char* nombre = Campo(c);
    if (!nombre)
        return false;
    std::strncpy(b.nombre, nombre, sizeof b.nombre - 1);
    if (!Numero(c, b.x) || !Numero(c, b.y) || !Numero(c, b.z) || !Numero(c, b.factorEscala))
        return false;
    Resto(c, b.texto, sizeof b.texto - 1);
    return true;
}

bool LevantamientoPlano(char* linea, Lev_t& r)
{
    std::memset(&r, 0, sizeof r);
    char* c = linea;
    char* tipo = Campo(c);
    if (!tipo)
        return false;
    r.tipo = tipo[0] == 'S' ? LEV_ESTACION : tipo[0] == 'E' ? LEV_LECTURA : LEV_PUNTO;
    char* nombre = Campo(c);
    if (!nombre)
        return false;
    std::strncpy(r.nombre, nombre, sizeof r.nombre - 1);
    if (!Numero(c, r.horizontal) || !Numero(c, r.vertical))
        return false;
    if (r.tipo == LEV_ESTACION)
        return true;
    if (!Numero(c, r.distancia) || !Numero(c, r.alturaPrisma))
        return false;
    Resto(c, r.codigo, sizeof r.codigo - 1);
    return true;
}

// The lean records the bare baselines keep: what the user sees of a line
// (its texts as they are and its numbers), not the program's fixed arrays.
struct PuntoLigero {
    std::string nombre, codigo;
    double x, y, z;
};

struct RegistroLigero {
    int tipo;
    std::string nombre, codigo, estacion;
    double horizontal, vertical, distancia, alturaPrisma;
};

bool PuntoPlano(char* linea, PuntoLigero& p)
{
    char* c = linea;
    char* nombre = Campo(c);
    if (!nombre)
        return false;
    p.nombre = nombre;
    if (!Numero(c, p.x) || !Numero(c, p.y) || !Numero(c, p.z))
        return false;
    char codigo[128];
    Resto(c, codigo, sizeof codigo - 1);
    p.codigo = codigo;
    return true;
}

// A reading keeps the name of the station it follows, as the listings show it.
bool LevantamientoPlano(char* linea, RegistroLigero& r, const std::string& estacion)
{
    char* c = linea;
    char* tipo = Campo(c);
    if (!tipo)
        return false;
    r.tipo = tipo[0] == 'S' ? LEV_ESTACION : tipo[0] == 'E' ? LEV_LECTURA : LEV_PUNTO;
    char* nombre = Campo(c);
    if (!nombre)
        return false;
    r.nombre = nombre;
    if (!Numero(c, r.horizontal) || !Numero(c, r.vertical))
        return false;
    r.distancia = r.alturaPrisma = 0.0;
    r.codigo.clear();
    if (r.tipo == LEV_ESTACION) {
        r.estacion.clear();
        return true;
    }
    r.estacion = estacion;
    if (!Numero(c, r.distancia) || !Numero(c, r.alturaPrisma))
        return false;
    char codigo[128];
    Resto(c, codigo, sizeof codigo - 1);
    r.codigo = codigo;
    return true;
}

// The whole field book into lean records.
std::deque<RegistroLigero> LibretaLigera(const std::string& ruta)
{
    std::deque<RegistroLigero> registros;
    std::string estacion;
    RecorrerPlano(LeerTodo(ruta), [&](char* linea, std::size_t) {
        RegistroLigero r;
        if (LevantamientoPlano(linea, r, estacion)) {
            if (r.tipo == LEV_ESTACION)
                estacion = r.nombre;
            registros.push_back(std::move(r));
        }
        return true;
    });
    return registros;
}

// ---- heap held by what a benchmark keeps, against the file's size ----

// Blocks in use, the large ones the allocator maps on their own included.
std::size_t Monticulo()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void ContarMemoria(benchmark::State& state, std::size_t antes, std::size_t despues, const std::string& ruta)
{
    state.counters["memoria/fichero"] =
        static_cast<double>(despues - antes) / static_cast<double>(TamanoFichero(ruta));
}

// The peak of the process's resident memory from now on: the high-water
// mark is reset (Linux: "5" to clear_refs) after the allocator gives back
// what it keeps free, so the next load's peak is its own. Kilobytes; 0 when
// the system does not tell.
long CampoEstado(const char* campo)
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    const std::size_t largo = std::strlen(campo);
    while (std::getline(estado, linea)) {
        if (linea.compare(0, largo, campo) == 0)
            return std::strtol(linea.c_str() + largo, nullptr, 10);
    }
    return 0;
}

long EmpezarPico()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return CampoEstado("VmRSS:");
}

void ContarPico(benchmark::State& state, long residenteAntes, const std::string& ruta)
{
    const long pico = CampoEstado("VmHWM:");
    if (residenteAntes > 0 && pico >= residenteAntes)
        state.counters["pico/fichero"] =
            static_cast<double>(pico - residenteAntes) * 1024.0 / static_cast<double>(TamanoFichero(ruta));
}

const std::string& FicheroMillonPuntos()
{
    static const std::string ruta = Escribir("millon.pun", TextoPuntos(MILLON));
    return ruta;
}

// One load of a whole file measured for memory: cargar(contar) loads it and
// calls contar() while it still holds what it loaded, which counts the heap
// and the peak of resident memory since the load began over the file's size.
template <class Cargar>
void MedirMemoria(benchmark::State& state, const std::string& ruta, Cargar&& cargar)
{
    for (auto _ : state) {
        const long residente = EmpezarPico();
        const std::size_t antes = Monticulo();
        cargar([&] {
            ContarMemoria(state, antes, Monticulo(), ruta);
            ContarPico(state, residente, ruta);
        });
    }
}

// ---- points ----

void BM_ParseoPlanoPuntos(benchmark::State& state)
{
    FicheroPuntos();
    for (auto _ : state) {
        const std::size_t antes = Monticulo();
        std::deque<PuntoLigero> puntos;
        RecorrerPlano(LeerTodo(FicheroPuntos()), [&](char* linea, std::size_t) {
            PuntoLigero p;
            if (PuntoPlano(linea, p))
                puntos.push_back(std::move(p));
            return true;
        });
        benchmark::DoNotOptimize(puntos.size());
        ContarMemoria(state, antes, Monticulo(), FicheroPuntos());
    }
}
BENCHMARK(BM_ParseoPlanoPuntos)->Unit(benchmark::kMillisecond);

void BM_LeerFicheroPuntos(benchmark::State& state)
{
    FicheroPuntos();
    for (auto _ : state) {
        const std::size_t antes = Monticulo();
        Vector<Pun_t> puntos;
        LeerFicheroPuntos(puntos, FicheroPuntos().c_str());
        benchmark::DoNotOptimize(puntos.NumElementos());
        ContarMemoria(state, antes, Monticulo(), FicheroPuntos());
    }
}
BENCHMARK(BM_LeerFicheroPuntos)->Unit(benchmark::kMillisecond);

void BM_LeerPuntosCompactos(benchmark::State& state)
{
    FicheroPuntos();
    for (auto _ : state) {
        const std::size_t antes = Monticulo();
        PuntosCompactos puntos;
        LeerFicheroPuntos(puntos, FicheroPuntos().c_str());
        benchmark::DoNotOptimize(puntos.NumElementos());
        ContarMemoria(state, antes, Monticulo(), FicheroPuntos());
    }
}
BENCHMARK(BM_LeerPuntosCompactos)->Unit(benchmark::kMillisecond);

// A million points read once: the memory a crew's biggest project takes,
// in records of fixed arrays and in the compact collection.
void BM_MemoriaMillonPuntos(benchmark::State& state)
{
    MedirMemoria(state, FicheroMillonPuntos(), [](auto contar) {
        Vector<Pun_t> puntos;
        LeerFicheroPuntos(puntos, FicheroMillonPuntos().c_str());
        benchmark::DoNotOptimize(puntos.NumElementos());
        contar();
    });
}
BENCHMARK(BM_MemoriaMillonPuntos)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoriaMillonPuntosCompactos(benchmark::State& state)
{
    MedirMemoria(state, FicheroMillonPuntos(), [](auto contar) {
        PuntosCompactos puntos;
        LeerFicheroPuntos(puntos, FicheroMillonPuntos().c_str());
        benchmark::DoNotOptimize(puntos.NumElementos());
        contar();
    });
}
BENCHMARK(BM_MemoriaMillonPuntosCompactos)->Unit(benchmark::kMillisecond)->Iterations(1);

// The search answers the last point of the name, so both read to the end.
void BM_BusquedaPlanaPunto(benchmark::State& state)
{
    FicheroPuntos();
    for (auto _ : state) {
        int k = 0, indice = -10;
        RecorrerPlano(LeerTodo(FicheroPuntos()), [&](char* linea, std::size_t) {
            Pun_t p;
            if (PuntoPlano(linea, p)) {
                if (strcasecmp(p.nombre, "50000") == 0)
                    indice = k;
                ++k;
            }
            return true;
        });
        benchmark::DoNotOptimize(indice);
    }
}
BENCHMARK(BM_BusquedaPlanaPunto)->Unit(benchmark::kMillisecond);

void BM_BuscarPuntoEnFichero(benchmark::State& state)
{
    FicheroPuntos();
    for (auto _ : state) {
        int indice = -1;
        BuscarPuntoEnFichero("50000", FicheroPuntos().c_str(), indice);
        benchmark::DoNotOptimize(indice);
    }
}
BENCHMARK(BM_BuscarPuntoEnFichero)->Unit(benchmark::kMillisecond);

// ---- bases ----


void BM_ParseoPlanoBases(benchmark::State& state)
{
    FicheroBases();
    for (auto _ : state) {
        std::deque<Bse_t> bases;
        RecorrerPlano(LeerTodo(FicheroBases()), [&](char* linea, std::size_t) {
            Bse_t b;
            if (BasePlana(linea, b))
                bases.push_back(b);
            return true;
        });
        benchmark::DoNotOptimize(bases.size());
    }
}
BENCHMARK(BM_ParseoPlanoBases)->Unit(benchmark::kMillisecond);

void BM_LeerFicheroBases(benchmark::State& state)
{
    FicheroBases();
    for (auto _ : state) {
        Vector<Bse_t> bases;
        LeerFicheroBases(bases, FicheroBases().c_str());
        benchmark::DoNotOptimize(bases.NumElementos());
    }
}
BENCHMARK(BM_LeerFicheroBases)->Unit(benchmark::kMillisecond);

// Read, parse every line as a base (the program must, to know its records
// and that they are in order) and find the first named after the new one,
// splice the line in, write a temporary file, sync it and rename it over the
// original.
void BM_InsercionPlanaBase(benchmark::State& state)
{
    const std::string texto = TextoBases();
    const std::string ruta = Escribir("plana.bse", texto);
    const std::string temporal = ruta + ".tmp";
    const std::string nueva = "B05001 0.000 0.000 0.000 1.00000000 \n";
    for (auto _ : state) {
        state.PauseTiming();
        Escribir("plana.bse", texto);
        state.ResumeTiming();
        const std::string datos = LeerTodo(ruta);
        std::size_t donde = datos.size();
        bool ordenado = true;
        char anterior[33] = "";
        RecorrerPlano(datos, [&](char* linea, std::size_t inicio) {
            Bse_t b;
            if (!BasePlana(linea, b))
                return true;
            ordenado = ordenado && strcasecmp(anterior, b.nombre) <= 0;
            std::memcpy(anterior, b.nombre, sizeof anterior);
            if (donde == datos.size() && strcasecmp(b.nombre, "B05001") > 0)
                donde = inicio;
            return true;
        });
        benchmark::DoNotOptimize(ordenado);
        std::string salida;
        salida.reserve(datos.size() + nueva.size());
        salida.append(datos, 0, donde).append(nueva).append(datos, donde, std::string::npos);
        std::FILE* f = std::fopen(temporal.c_str(), "wb");
        std::fwrite(salida.data(), 1, salida.size(), f);
        std::fflush(f);
        ::fsync(::fileno(f));
        std::fclose(f);
        std::rename(temporal.c_str(), ruta.c_str());
    }
}
BENCHMARK(BM_InsercionPlanaBase)->Unit(benchmark::kMillisecond);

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

// ---- field book ----

void BM_ParseoPlanoLibreta(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        const std::size_t antes = Monticulo();
        const std::deque<RegistroLigero> registros = LibretaLigera(FicheroLibreta());
        benchmark::DoNotOptimize(registros.size());
        ContarMemoria(state, antes, Monticulo(), FicheroLibreta());
    }
}
BENCHMARK(BM_ParseoPlanoLibreta)->Unit(benchmark::kMillisecond);

void BM_LeerFicheroLevantamiento(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        const std::size_t antes = Monticulo();
        Vector<Lev_t> registros;
        LeerFicheroLevantamiento(registros, FicheroLibreta().c_str());
        benchmark::DoNotOptimize(registros.NumElementos());
        ContarMemoria(state, antes, Monticulo(), FicheroLibreta());
    }
}
BENCHMARK(BM_LeerFicheroLevantamiento)->Unit(benchmark::kMillisecond);

void BM_LeerLevantamientoCompacto(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        const std::size_t antes = Monticulo();
        LevantamientoCompacto registros;
        LeerFicheroLevantamiento(registros, FicheroLibreta().c_str());
        benchmark::DoNotOptimize(registros.NumElementos());
        ContarMemoria(state, antes, Monticulo(), FicheroLibreta());
    }
}
BENCHMARK(BM_LeerLevantamientoCompacto)->Unit(benchmark::kMillisecond);

// The 100,000-line field book read once, as records and compact.
void BM_MemoriaLibreta(benchmark::State& state)
{
    for (auto _ : state) {
        const long residente = EmpezarPico();
        Vector<Lev_t> registros;
        LeerFicheroLevantamiento(registros, FicheroLibreta().c_str());
        benchmark::DoNotOptimize(registros.NumElementos());
        ContarPico(state, residente, FicheroLibreta());
    }
}
BENCHMARK(BM_MemoriaLibreta)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoriaLibretaCompacta(benchmark::State& state)
{
    for (auto _ : state) {
        const long residente = EmpezarPico();
        LevantamientoCompacto registros;
        LeerFicheroLevantamiento(registros, FicheroLibreta().c_str());
        benchmark::DoNotOptimize(registros.NumElementos());
        ContarPico(state, residente, FicheroLibreta());
    }
}
BENCHMARK(BM_MemoriaLibretaCompacta)->Unit(benchmark::kMillisecond)->Iterations(1);

// The point readings of the whole book by number, as the full listing and
// the point selection take them: bare, from the lean records, and the
// program's, from the compact book and from whole records.
void BM_ExtraccionPlanaPuntosLibreta(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        const std::deque<RegistroLigero> registros = LibretaLigera(FicheroLibreta());
        std::vector<std::pair<long, int>> puntos;
        for (std::size_t i = 0; i < registros.size(); ++i) {
            if (registros[i].tipo == LEV_PUNTO)
                puntos.emplace_back(std::strtol(registros[i].nombre.c_str(), nullptr, 10), static_cast<int>(i));
        }
        std::sort(puntos.begin(), puntos.end(),
                  [](const std::pair<long, int>& a, const std::pair<long, int>& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(puntos.data());
    }
}
BENCHMARK(BM_ExtraccionPlanaPuntosLibreta)->Unit(benchmark::kMillisecond);

void BM_IndicesPuntosLibreta(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        LevantamientoCompacto registros;
        LeerFicheroLevantamiento(registros, FicheroLibreta().c_str());
        Vector<int> puntos;
        IndicesPuntos(registros, puntos);
        benchmark::DoNotOptimize(puntos.NumElementos());
    }
}
BENCHMARK(BM_IndicesPuntosLibreta)->Unit(benchmark::kMillisecond);

void BM_ExtraerPuntosLibreta(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        Vector<Lev_t> registros, puntos;
        LeerFicheroLevantamiento(registros, FicheroLibreta().c_str());
        ExtraerPuntosLevantamiento(registros, puntos);
        benchmark::DoNotOptimize(puntos.NumElementos());
    }
}
BENCHMARK(BM_ExtraerPuntosLibreta)->Unit(benchmark::kMillisecond);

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

// A count reads the whole book; each record line is parsed to know it is one.
void BM_CuentaPlanaLibreta(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        int n = 0;
        RecorrerPlano(LeerTodo(FicheroLibreta()), [&](char* linea, std::size_t) {
            Lev_t r;
            n += LevantamientoPlano(linea, r);
            return true;
        });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_CuentaPlanaLibreta)->Unit(benchmark::kMillisecond);

void BM_ContarRegistrosLevantamiento(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state)
        benchmark::DoNotOptimize(ContarRegistrosLevantamiento(FicheroLibreta().c_str()));
}
BENCHMARK(BM_ContarRegistrosLevantamiento)->Unit(benchmark::kMillisecond);

// Record 100 needs only the book's first lines: the bare version opens the
// file and reads lines until it has it.
void BM_Registro100Plano(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        std::FILE* f = std::fopen(FicheroLibreta().c_str(), "rb");
        char linea[260];
        Lev_t r;
        int k = 0;
        while (std::fgets(linea, sizeof linea, f)) {
            if (std::strlen(linea) >= 6 && LevantamientoPlano(linea, r) && k++ == 100)
                break;
        }
        std::fclose(f);
        benchmark::DoNotOptimize(r.horizontal);
    }
}
BENCHMARK(BM_Registro100Plano)->Unit(benchmark::kMicrosecond);

void BM_LeerRegistroLevantamiento100(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        Lev_t r;
        benchmark::DoNotOptimize(LeerRegistroLevantamiento(FicheroLibreta().c_str(), 100, r));
    }
}
BENCHMARK(BM_LeerRegistroLevantamiento100)->Unit(benchmark::kMicrosecond);

// The last set-up: the bare version reads the book's last 64 KiB (the whole
// book when they hold no set-up) and keeps the last station line that
// parses, as the program looks for it from the end.
void BM_UltimaEstacionPlana(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        Lev_t ultima{};
        bool hay = false;
        std::FILE* f = std::fopen(FicheroLibreta().c_str(), "rb");
        std::fseek(f, 0, SEEK_END);
        const long tamano = std::ftell(f);
        const long ventana = tamano > 65536 ? 65536 : tamano;
        std::string cola(static_cast<std::size_t>(ventana), '\0');
        std::fseek(f, tamano - ventana, SEEK_SET);
        if (std::fread(cola.data(), 1, cola.size(), f) != cola.size())
            cola.clear();
        std::fclose(f);
        const std::size_t inicio = ventana < tamano ? cola.find('\n') + 1 : 0;
        auto buscar = [&](char* linea, std::size_t) {
            Lev_t r;
            if ((linea[0] == 'S' || linea[0] == 's') && LevantamientoPlano(linea, r)) {
                ultima = r;
                hay = true;
            }
            return true;
        };
        RecorrerPlano(cola.substr(inicio), buscar);
        if (!hay)
            RecorrerPlano(LeerTodo(FicheroLibreta()), buscar);
        benchmark::DoNotOptimize(ultima.horizontal);
    }
}
BENCHMARK(BM_UltimaEstacionPlana)->Unit(benchmark::kMillisecond);

void BM_LeerUltimaEstacion(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        Lev_t estacion;
        benchmark::DoNotOptimize(LeerUltimaEstacion(FicheroLibreta().c_str(), estacion));
    }
}
BENCHMARK(BM_LeerUltimaEstacion)->Unit(benchmark::kMillisecond);

// The first record of a name half-way through the book.
void BM_BusquedaPlanaLibreta(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        std::FILE* f = std::fopen(FicheroLibreta().c_str(), "rb");
        char linea[260];
        int k = 0, indice = -10;
        while (std::fgets(linea, sizeof linea, f)) {
            Lev_t r;
            if (std::strlen(linea) < 6 || !LevantamientoPlano(linea, r))
                continue;
            if (strcasecmp(r.nombre, "50010") == 0) {
                indice = k;
                break;
            }
            ++k;
        }
        std::fclose(f);
        benchmark::DoNotOptimize(indice);
    }
}
BENCHMARK(BM_BusquedaPlanaLibreta)->Unit(benchmark::kMillisecond);

void BM_BuscarNombreEnLevantamiento(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        int indice = -1;
        BuscarNombreEnLevantamiento("50010", FicheroLibreta().c_str(), indice);
        benchmark::DoNotOptimize(indice);
    }
}
BENCHMARK(BM_BuscarNombreEnLevantamiento)->Unit(benchmark::kMillisecond);

// ---- the program's holders of whole files ----

// The points listing as the program fills it: its rows, which also keep what
// was read so that only a real change is written.
void BM_ListadoPuntos(benchmark::State& state)
{
    FicheroPuntos();
    for (auto _ : state) {
        const std::size_t antes = Monticulo();
        CListadoPuntos listado(FicheroPuntos().c_str());
        benchmark::DoNotOptimize(listado.Registros.NumElementos());
        ContarMemoria(state, antes, Monticulo(), FicheroPuntos());
    }
}
BENCHMARK(BM_ListadoPuntos)->Unit(benchmark::kMillisecond);

void BM_MemoriaListadoPuntosMillon(benchmark::State& state)
{
    MedirMemoria(state, FicheroMillonPuntos(), [](auto contar) {
        CListadoPuntos listado(FicheroMillonPuntos().c_str());
        benchmark::DoNotOptimize(listado.Registros.NumElementos());
        contar();
    });
}
BENCHMARK(BM_MemoriaListadoPuntosMillon)->Unit(benchmark::kMillisecond)->Iterations(1);

// The field-book listing on the view that holds most rows: every point
// reading of the book.
void BM_ListadoLibreta(benchmark::State& state)
{
    FicheroLibreta();
    for (auto _ : state) {
        const std::size_t antes = Monticulo();
        CListadoLevPos listado(FicheroLibreta().c_str());
        listado.Cargar(VISTA_PUNTOS, -1);
        benchmark::DoNotOptimize(listado.TieneRegistros());
        ContarMemoria(state, antes, Monticulo(), FicheroLibreta());
    }
}
BENCHMARK(BM_ListadoLibreta)->Unit(benchmark::kMillisecond);

void BM_MemoriaListadoLibreta(benchmark::State& state)
{
    MedirMemoria(state, FicheroLibreta(), [](auto contar) {
        CListadoLevPos listado(FicheroLibreta().c_str());
        listado.Cargar(VISTA_PUNTOS, -1);
        benchmark::DoNotOptimize(listado.TieneRegistros());
        contar();
    });
}
BENCHMARK(BM_MemoriaListadoLibreta)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The listings name their columns from the catalogues; a project without
    // a codes library is told in a box, answered here as a user would.
    UsarCatalogosFuente();
    ostrel::platform::SetMessageBoxResponder(
        [](const ostrel::platform::MessageBoxRequest& r) { return ostrel::platform::DefaultMessageBoxAnswer(r.type); });
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.Imprimir(std::vector<RazonesBench::Razon>{
        RazonesBench::Razon{"BM_LeerFicheroPuntos", "BM_ParseoPlanoPuntos", 1.5},
        RazonesBench::Razon{"BM_LeerPuntosCompactos", "BM_ParseoPlanoPuntos", 1.5},
        RazonesBench::Razon{"BM_BuscarPuntoEnFichero", "BM_BusquedaPlanaPunto", 1.5},
        RazonesBench::Razon{"BM_LeerFicheroBases", "BM_ParseoPlanoBases", 1.5},
        RazonesBench::Razon{"BM_InsertarBaseOrdenada", "BM_InsercionPlanaBase", 1.5},
        RazonesBench::Razon{"BM_LeerFicheroLevantamiento", "BM_ParseoPlanoLibreta", 1.5},
        RazonesBench::Razon{"BM_LeerLevantamientoCompacto", "BM_ParseoPlanoLibreta", 1.5},
        RazonesBench::Razon{"BM_ContarRegistrosLevantamiento", "BM_CuentaPlanaLibreta", 1.5},
        RazonesBench::Razon{"BM_LeerRegistroLevantamiento100", "BM_Registro100Plano", 1.5},
        RazonesBench::Razon{"BM_LeerUltimaEstacion", "BM_UltimaEstacionPlana", 1.5},
        RazonesBench::Razon{"BM_BuscarNombreEnLevantamiento", "BM_BusquedaPlanaLibreta", 1.5},
        RazonesBench::Razon{"BM_IndicesPuntosLibreta", "BM_ExtraccionPlanaPuntosLibreta", 1.5},
        RazonesBench::Razon{"BM_ExtraerPuntosLibreta", "BM_ExtraccionPlanaPuntosLibreta", 0.0},
        RazonesBench::Razon{"BM_ListadoPuntos", "BM_ParseoPlanoPuntos", 0.0},
        RazonesBench::Razon{"BM_ListadoLibreta", "BM_ParseoPlanoLibreta", 0.0}});
    // Memory of whole loaded files over their size: the compact collections
    // are what the code holding a whole file keeps.
    informe.ImprimirCifras(std::vector<RazonesBench::Cifra>{
        {"BM_MemoriaMillonPuntos/iterations:1", "memoria/fichero", 0.0},
        {"BM_MemoriaMillonPuntos/iterations:1", "pico/fichero", 0.0},
        {"BM_MemoriaMillonPuntosCompactos/iterations:1", "memoria/fichero", 3.0},
        {"BM_MemoriaMillonPuntosCompactos/iterations:1", "pico/fichero", 3.0},
        {"BM_MemoriaLibreta/iterations:1", "pico/fichero", 0.0},
        {"BM_MemoriaLibretaCompacta/iterations:1", "pico/fichero", 3.0},
        {"BM_LeerLevantamientoCompacto", "memoria/fichero", 3.0},
        {"BM_LeerFicheroLevantamiento", "memoria/fichero", 0.0},
        {"BM_ListadoPuntos", "memoria/fichero", 3.0},
        {"BM_MemoriaListadoPuntosMillon/iterations:1", "memoria/fichero", 3.0},
        {"BM_MemoriaListadoPuntosMillon/iterations:1", "pico/fichero", 3.0},
        {"BM_ListadoLibreta", "memoria/fichero", 3.0},
        {"BM_MemoriaListadoLibreta/iterations:1", "pico/fichero", 3.0}});
    benchmark::Shutdown();
    return 0;
}
