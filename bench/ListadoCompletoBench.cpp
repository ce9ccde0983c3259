// The full listing opened on a points file of 100,000 points and on a field
// book of 50,000 records (its point readings and its readings), beside a bare
// parse of the same files (fgets and sscanf) and beside the data files'
// readers alone. Opening is reading the file, extracting the rows and showing
// the first ones; the dialog is ended as soon as it shows. The points listing
// is also measured until every row is in the list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/CarpetasPrograma.h"
#include "bench/CatalogosFuente.h"
#include "app/Configuracion.h"
#include "data/ConsultasLevantamiento.h"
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
        Vector<Lev_t> libreta, puntos;
        LeerFicheroLevantamiento(libreta, Ruta("grande.lea").c_str());
        ExtraerPuntosLevantamiento(libreta, puntos);
        benchmark::DoNotOptimize(puntos.NumElementos());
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
BENCHMARK(ListadoPuntosLevantamiento)->Unit(benchmark::kMillisecond);
BENCHMARK(ListadoLecturas)->Unit(benchmark::kMillisecond);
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
