// Saving one surveyed section into a cross-section file of 40,000 point
// lines, as the cross-section survey does on leaving a section: the file and
// its index (".bin") read, the index checked against the file, the new section
// spliced in between the file's other bytes, the file written through a
// temporary file, the index's later entries moved and the index replaced the
// same way.
// Beside it, a bare write of the same two files: the bytes the save leaves in
// each, already made, written into a temporary file, synced and renamed over
// the old one, the folder synced, as the program replaces a file. The bare
// write of the cross-section file alone is measured too, so that the index's
// share is seen apart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "bench/Razones.h"
#include "road/Transversal.h"

namespace {

constexpr int PUNTOS = 40000;
constexpr int PUNTOS_POR_SECCION = 20;
constexpr double PK_GUARDADO = 20.0 * 1000;  // a section half-way through the file

std::string Ruta(const char* nombre)
{
    static const std::string carpeta = (std::filesystem::temp_directory_path() / "ostrel_bench_guardar_seccion/").string();
    std::filesystem::create_directories(carpeta);
    return carpeta + nombre;
}

// Sections every 20 m of 20 points 1 m apart, with codes, as the program writes them.
std::vector<std::string> LineasFichero()
{
    std::vector<std::string> lineas;
    std::mt19937 azar(11);
    std::uniform_real_distribution<double> z(95, 120);
    const char* codigos[] = {"BORDE", "ARCEN", "EJE", "CUNETA", "TALUD"};
    char linea[128];
    for (int i = 0; i < PUNTOS; ++i) {
        const int seccion = i / PUNTOS_POR_SECCION, k = i % PUNTOS_POR_SECCION;
        std::snprintf(linea, sizeof linea, "%8.3lf %8.3lf %8.3lf %s\n", 20.0 * seccion,
                      k - PUNTOS_POR_SECCION / 2.0, z(azar), codigos[k % 5]);
        lineas.emplace_back(linea);
    }
    return lineas;
}

void EscribirFichero(const std::string& ruta, const std::vector<std::string>& lineas)
{
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    for (const std::string& l : lineas)
        std::fputs(l.c_str(), f);
    std::fclose(f);
}

// The section saved: 12 points where the file has 20.
Vector<perfilpk_t> SeccionNueva()
{
    Vector<perfilpk_t> seccion(128);
    for (int k = 0; k < 12; k++) {
        perfilpk_t p{};
        p.pk = PK_GUARDADO;
        p.desplazamiento = -6.0 + k;
        p.cota = 100.0 + 0.01 * k;
        std::snprintf(p.codigo, sizeof p.codigo, "%s", "TERRENO");
        seccion.Anadir(p);
    }
    return seccion;
}

void GuardarSeccion(benchmark::State& estado)
{
    const std::vector<std::string> lineas = LineasFichero();
    const std::string ruta = Ruta("grande.tra");
    EscribirFichero(ruta, lineas);
    Vector<perfilpk_t> seccion = SeccionNueva();
    for (auto _ : estado) {
        Transversal t;
        if (!t.SustituirSeccionEnPk(seccion, PK_GUARDADO, ruta.c_str()))
            estado.SkipWithError("the section was not saved");
    }
}

// The bare write made safe the same way as the program's: a temporary file
// beside it, synced, then renamed over the old one and its folder synced.
void EscribirAtomico(const std::string& ruta, const std::string& datos)
{
    const std::string temporal = ruta + ".tmp";
    std::FILE* f = std::fopen(temporal.c_str(), "wb");
    std::fwrite(datos.data(), 1, datos.size(), f);
    std::fflush(f);
    ::fsync(::fileno(f));
    std::fclose(f);
    std::rename(temporal.c_str(), ruta.c_str());
    const int carpeta = ::open(Ruta("").c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(carpeta);
    ::close(carpeta);
}

std::string Contenido(const std::string& ruta)
{
    std::string datos;
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    char bloque[65536];
    for (std::size_t n; f != nullptr && (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;)
        datos.append(bloque, n);
    if (f != nullptr)
        std::fclose(f);
    return datos;
}

// The bytes a save leaves in the cross-section file and in its index, made
// once by a save outside the measured loop.
struct FicherosGuardados {
    std::string fichero, indice;
};

FicherosGuardados BytesGuardados()
{
    const std::string ruta = Ruta("referencia.tra");
    EscribirFichero(ruta, LineasFichero());
    Vector<perfilpk_t> seccion = SeccionNueva();
    Transversal t;
    t.SustituirSeccionEnPk(seccion, PK_GUARDADO, ruta.c_str());
    return {Contenido(ruta), Contenido(RutaIndiceTransversal(ruta.c_str()))};
}

void EscrituraSimple(benchmark::State& estado)
{
    const FicherosGuardados bytes = BytesGuardados();
    const std::string ruta = Ruta("simple.tra");
    const std::string rutaIndice = RutaIndiceTransversal(ruta.c_str());
    for (auto _ : estado) {
        EscribirAtomico(ruta, bytes.fichero);
        EscribirAtomico(rutaIndice, bytes.indice);
    }
}

void EscrituraSimpleSinIndice(benchmark::State& estado)
{
    const FicherosGuardados bytes = BytesGuardados();
    const std::string ruta = Ruta("simple_sin_indice.tra");
    for (auto _ : estado)
        EscribirAtomico(ruta, bytes.fichero);
}

BENCHMARK(GuardarSeccion)->Unit(benchmark::kMillisecond);
BENCHMARK(EscrituraSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(EscrituraSimpleSinIndice)->Unit(benchmark::kMillisecond);

} // namespace

BENCH_MAIN_CON_RAZONES({"GuardarSeccion", "EscrituraSimple", 1.5},
                       {"GuardarSeccion", "EscrituraSimpleSinIndice", 0.0},
                       {"EscrituraSimple", "EscrituraSimpleSinIndice", 0.0})
