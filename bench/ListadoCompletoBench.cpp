// The full listing opened on a points file of 100,000 points and on a field
// book of 50,000 records (its point readings and its readings), beside a bare
// listing that yields the same rows: fgets and sscanf into lean records of
// what a row shows, the rows chosen and ordered as the listing orders them,
// and the texts of the rows shown first formatted. Opening is reading the
// file, extracting the rows and showing the first ones; the dialog is ended
// as soon as it shows. The points listing is also measured until every row
// is in the list. Goal: each listing within 1.5x its bare listing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Razones.h"
#include "app/CarpetasPrograma.h"
#include "bench/CatalogosFuente.h"
#include "app/Configuracion.h"
#include "app/Formato.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPuntos.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/UiThread.h"

namespace {

constexpr int PUNTOS = 100000;
constexpr int REGISTROS_LIBRETA = 50000;
constexpr int PUNTOS_POR_ESTACION = 100;

std::string Ruta(const char* nombre)
{
    static const std::string carpeta = (std::filesystem::temp_directory_path() / "ostrel_bench_listado/").string();
    std::filesystem::create_directories(carpeta);
    return carpeta + nombre;
}

void EscribirPuntos()
{
    std::FILE* f = std::fopen(Ruta("grande.pun").c_str(), "w");
    std::mt19937 azar(5);
    std::uniform_real_distribution<double> x(0, 3000), y(0, 2000), z(95, 120);
    const char* codigos[] = {"ARBOL", "POZO", "FAROLA", "BORDE"};
    for (int i = 0; i < PUNTOS; ++i)
        std::fprintf(f, "%d %.3f %.3f %.3f %s\n", i + 1, x(azar), y(azar), z(azar), codigos[i % 4]);
    std::fclose(f);
}

// Set-ups of one backsight read in both faces and 100 points each.
void EscribirLibreta()
{
    std::FILE* f = std::fopen(Ruta("grande.lea").c_str(), "w");
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> hz(0, 400), v(95, 105), d(5, 300);
    int registros = 0, punto = 1, estacion = 0;
    while (registros < REGISTROS_LIBRETA) {
        const double h = hz(azar), a = v(azar), dist = d(azar);
        std::fprintf(f, "\nS E%d 1.500 0.000\n", estacion);
        std::fprintf(f, "E E%d %.4f %.4f %.3f 1.500 x\n", estacion + 1, h, a, dist);
        std::fprintf(f, "E E%d %.4f %.4f %.3f 1.500 x\n", estacion + 1, h < 200 ? h + 200 : h - 200, 400 - a, dist);
        registros += 3;
        for (int k = 0; k < PUNTOS_POR_ESTACION && registros < REGISTROS_LIBRETA; ++k, ++registros)
            std::fprintf(f, "P %d %.4f %.4f %.3f 1.500 BORDE\n", punto++, hz(azar), v(azar), d(azar));
        ++estacion;
    }
    std::fclose(f);
}

// Set by the points listing measured until its last row: the hook then
// waits for the list to hold them all before it ends the dialog.
bool esperarFilas = false;

void Abrir(benchmark::State& estado, int tipo, const char* fichero)
{
    long long filas = 0;
    for (auto _ : estado) {
        CListadoCompletoDlg dialogo;
        dialogo.FijarFichero(tipo, Ruta(fichero).c_str());
        dialogo.DoModal();
        filas = tipo == LISTADO_PUNTOS ? dialogo.Puntos.NumElementos()
                : tipo == LISTADO_LECTURAS ? dialogo.Lecturas.NumElementos()
                                           : dialogo.PuntosLevantamiento.NumElementos();
    }
    estado.counters["filas"] = static_cast<double>(filas);
}

void ListadoPuntos(benchmark::State& estado) { Abrir(estado, LISTADO_PUNTOS, "grande.pun"); }
void ListadoPuntosLevantamiento(benchmark::State& estado)
{
    Abrir(estado, LISTADO_PUNTOS_LEVANTAMIENTO, "grande.lea");
}
void ListadoLecturas(benchmark::State& estado) { Abrir(estado, LISTADO_LECTURAS, "grande.lea"); }

void ListadoPuntosTodasLasFilas(benchmark::State& estado)
{
    esperarFilas = true;
    Abrir(estado, LISTADO_PUNTOS, "grande.pun");
    esperarFilas = false;
}

void LecturaDatosPuntos(benchmark::State& estado)
{
    for (auto _ : estado) {
        Vector<Pun_t> puntos;
        LeerFicheroPuntos(puntos, Ruta("grande.pun").c_str());
        benchmark::DoNotOptimize(puntos.NumElementos());
    }
}

void LecturaDatosLibreta(benchmark::State& estado)
{
    for (auto _ : estado) {
        LevantamientoCompacto libreta;
        Vector<int> puntos;
        LeerFicheroLevantamiento(libreta, Ruta("grande.lea").c_str());
        IndicesPuntos(libreta, puntos);
        benchmark::DoNotOptimize(puntos.NumElementos());
    }
}

// The bare listings: each line parsed with sscanf into a lean record of what
// the row shows, the rows chosen and ordered as the listing orders them, and
// the texts of the rows the listing shows first formatted.
constexpr int FILAS_MOSTRADAS = 2000;

struct FilaLigera {
    std::string estacion, nombre, codigo;
    double a, b, c, d;
};

std::vector<FilaLigera> LeerLigero(const char* fichero, bool libreta, std::vector<char>& tipos)
{
    char linea[256], tipo[8], nombre[64], codigo[128];
    std::vector<FilaLigera> filas;
    std::string estacion;
    std::FILE* f = std::fopen(Ruta(fichero).c_str(), "r");
    while (std::fgets(linea, sizeof linea, f) != nullptr) {
        FilaLigera r;
        codigo[0] = '\0';
        if (libreta) {
            const int n = std::sscanf(linea, "%7s %63s %lf %lf %lf %lf %127s", tipo, nombre, &r.a, &r.b, &r.c, &r.d,
                                      codigo);
            if (n < 4)
                continue;
            if (tipo[0] == 'S')
                estacion = nombre;
            r.estacion = estacion;
            tipos.push_back(tipo[0]);
        } else if (std::sscanf(linea, "%63s %lf %lf %lf %127s", nombre, &r.a, &r.b, &r.c, codigo) < 4) {
            continue;
        }
        r.nombre = nombre;
        r.codigo = codigo;
        filas.push_back(std::move(r));
    }
    std::fclose(f);
    return filas;
}

void Mostrar(const std::vector<FilaLigera>& filas, const std::vector<int>& orden, long long& caracteres)
{
    std::string textos[7];
    const int n = std::min<int>(FILAS_MOSTRADAS, static_cast<int>(orden.size()));
    for (int i = 0; i < n; ++i) {
        const FilaLigera& r = filas[orden[i]];
        textos[0] = r.estacion;
        textos[1] = r.nombre;
        textos[2] = FormatearTexto("%0.4lf", r.a);
        textos[3] = FormatearTexto("%0.4lf", r.b);
        textos[4] = FormatearTexto("%0.3lf", r.c);
        textos[5] = FormatearTexto("%0.3lf", r.d);
        textos[6] = r.codigo;
        for (const std::string& t : textos)
            caracteres += static_cast<long long>(t.size());
    }
}

void ListadoSimplePuntos(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::vector<char> tipos;
        const std::vector<FilaLigera> filas = LeerLigero("grande.pun", false, tipos);
        std::vector<int> orden(filas.size());
        for (std::size_t i = 0; i < orden.size(); ++i)
            orden[i] = static_cast<int>(i);
        long long caracteres = 0;
        Mostrar(filas, orden, caracteres);
        benchmark::DoNotOptimize(caracteres);
    }
}

void ListadoSimplePuntosLevantamiento(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::vector<char> tipos;
        const std::vector<FilaLigera> filas = LeerLigero("grande.lea", true, tipos);
        std::vector<std::pair<long, int>> elegidas;
        for (std::size_t i = 0; i < filas.size(); ++i) {
            if (tipos[i] == 'P')
                elegidas.emplace_back(std::strtol(filas[i].nombre.c_str(), nullptr, 10), static_cast<int>(i));
        }
        std::sort(elegidas.begin(), elegidas.end(),
                  [](const std::pair<long, int>& a, const std::pair<long, int>& b) { return a.first < b.first; });
        std::vector<int> orden;
        for (const auto& e : elegidas)
            orden.push_back(e.second);
        long long caracteres = 0;
        Mostrar(filas, orden, caracteres);
        benchmark::DoNotOptimize(caracteres);
    }
}

// Readings, one of each face pair (the second reads the same target right
// after the first), by station and target.
void ListadoSimpleLecturas(benchmark::State& estado)
{
    for (auto _ : estado) {
        std::vector<char> tipos;
        const std::vector<FilaLigera> filas = LeerLigero("grande.lea", true, tipos);
        std::vector<int> orden;
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const bool segundo = i > 0 && tipos[i - 1] == 'E' && filas[i - 1].nombre == filas[i].nombre;
            if (tipos[i] == 'E' && !segundo)
                orden.push_back(static_cast<int>(i));
        }
        std::sort(orden.begin(), orden.end(), [&filas](int a, int b) {
            const int c = filas[a].estacion.compare(filas[b].estacion);
            return c != 0 ? c < 0 : filas[a].nombre < filas[b].nombre;
        });
        long long caracteres = 0;
        Mostrar(filas, orden, caracteres);
        benchmark::DoNotOptimize(caracteres);
    }
}

void LecturaSimple(benchmark::State& estado, const char* fichero)
{
    char linea[256], tipo[8], nombre[64], codigo[128];
    double a, b, c, d;
    for (auto _ : estado) {
        long long leidos = 0;
        std::FILE* f = std::fopen(Ruta(fichero).c_str(), "r");
        while (std::fgets(linea, sizeof linea, f) != nullptr)
            leidos += std::sscanf(linea, "%7s %63s %lf %lf %lf %lf %127s", tipo, nombre, &a, &b, &c, &d, codigo) > 3;
        std::fclose(f);
        benchmark::DoNotOptimize(leidos);
    }
}

void LecturaSimplePuntos(benchmark::State& estado) { LecturaSimple(estado, "grande.pun"); }
void LecturaSimpleLibreta(benchmark::State& estado) { LecturaSimple(estado, "grande.lea"); }

BENCHMARK(ListadoPuntos)->Unit(benchmark::kMillisecond);
BENCHMARK(ListadoPuntosTodasLasFilas)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturaDatosPuntos)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturaSimplePuntos)->Unit(benchmark::kMillisecond);
BENCHMARK(ListadoSimplePuntos)->Unit(benchmark::kMillisecond);
BENCHMARK(ListadoPuntosLevantamiento)->Unit(benchmark::kMillisecond);
BENCHMARK(ListadoLecturas)->Unit(benchmark::kMillisecond);
BENCHMARK(ListadoSimplePuntosLevantamiento)->Unit(benchmark::kMillisecond);
BENCHMARK(ListadoSimpleLecturas)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturaDatosLibreta)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturaSimpleLibreta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ostrel::platform::StartWindowSystem(argc, argv);
    // The catalogues of the sources: the column titles.
    UsarCatalogosFuente();
    std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%s", Ruta("config.ini").c_str());
    CrearConfiguracionPorDefecto();
    EscribirPuntos();
    EscribirLibreta();
    // The dialog is ended as soon as it shows: what is measured is opening it.
    ostrel::platform::SetDialogHooks(
        [](CDialog& d) {
            if (esperarFilas) {
                auto* lista = static_cast<CListCtrl*>(d.GetDlgItem(IDC_LC_LISTA));
                ostrel::platform::ProcessEventsUntil([lista] { return lista->GetItemCount() >= PUNTOS; }, 60000);
            }
            d.EndDialog(IDCANCEL);
        },
        nullptr);
    benchmark::Initialize(&argc, argv);
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.Imprimir(std::vector<RazonesBench::Razon>{
        {"ListadoPuntos", "ListadoSimplePuntos", 1.5},
        {"ListadoPuntosLevantamiento", "ListadoSimplePuntosLevantamiento", 1.5},
        {"ListadoLecturas", "ListadoSimpleLecturas", 1.5},
        {"LecturaDatosLibreta", "ListadoSimplePuntosLevantamiento", 0.0},
        {"ListadoPuntosTodasLasFilas", "ListadoSimplePuntos", 0.0}});
    benchmark::Shutdown();
    return 0;
}
