// A surface of about 200,000 triangles: loading its "SUP" file, 100,000
// elevation queries inside and outside it, and a profile across it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "calc/Superficie.h"

namespace {

// Times loading a surface, asking it for elevations and cutting a profile, all on one generated
// grid. Fichero() writes the grid as text, imports it and saves the surface file that
// CargarSuperficie reads again in each iteration. Cotas and Perfil share the surface Cargada()
// keeps in memory, so their times include no loading. The random generators have fixed seeds, so
// runs work on repeatable data.
constexpr int LADO = 317;  // points per side: 2 * 316^2 = 199,712 triangles
constexpr double PASO = 5.0;
constexpr double X0 = 432100.0, Y0 = 4581200.0;
constexpr int NUM_CONSULTAS = 100000;

double Terreno(double x, double y)
{
    return 700.0 + 20.0 * std::sin((x - X0) / 150.0) + 15.0 * std::cos((y - Y0) / 230.0);
}

// Made once: the text import of a jittered grid, saved as a surface file.
const std::string& Fichero()
{
    static const std::string ruta = [] {
        const auto carpeta = std::filesystem::temp_directory_path() / "ostrel-bench-superficie";
        std::filesystem::create_directories(carpeta);
        const std::string texto = (carpeta / "malla.txt").string();
        std::FILE* f = std::fopen(texto.c_str(), "w");
        std::mt19937 azar(5);
        std::uniform_real_distribution<double> ruido(-1.5, 1.5);
        std::fprintf(f, "%d\n", LADO * LADO);
        for (int j = 0; j < LADO; j++)
            for (int i = 0; i < LADO; i++) {
                const double x = X0 + i * PASO + ruido(azar), y = Y0 + j * PASO + ruido(azar);
                std::fprintf(f, "%.4f %.4f %.4f\n", x, y, Terreno(x, y));
            }
        std::fprintf(f, "%d\n", 2 * (LADO - 1) * (LADO - 1));
        for (int j = 0; j + 1 < LADO; j++)
            for (int i = 0; i + 1 < LADO; i++) {
                // Corners are numbered from 0 along each row. With j = 1, i = 0 they are a = 317,
                // b = 318, c = 634, d = 635, giving triangles 317 318 634 and 634 318 635: both
                // turn the same way and share the diagonal b-c.
                const int a = j * LADO + i, b = a + 1, c = a + LADO, d = c + 1;
                std::fprintf(f, "%d %d %d\n%d %d %d\n", a, b, c, c, b, d);
            }
        // Closed before the import, so that lines still in the buffer reach the file.
        std::fclose(f);
        Superficie s;
        s.ImportarTexto(texto.c_str());
        const std::string sup = (carpeta / "malla.sup").string();
        s.GuardarFichero(sup.c_str());
        return sup;
    }();
    return ruta;
}

Superficie& Cargada()
{
    static Superficie* s = [] {
        auto* nueva = new Superficie;
        nueva->LeerFichero(Fichero().c_str());
        return nueva;
    }();
    return *s;
}

void CargarSuperficie(benchmark::State& state)
{
    const std::string& ruta = Fichero();
    for (auto _ : state) {
        Superficie s;
        benchmark::DoNotOptimize(s.LeerFichero(ruta.c_str()));
    }
    // The loop's surfaces are gone by now, so one more is loaded, untimed, to count its triangles.
    Superficie s;
    s.LeerFichero(ruta.c_str());
    int triangulos = 0;
    TIteradorTriangulos it(s);
    while (it.Siguiente().EsValido())
        triangulos++;
    state.counters["triangulos"] = triangulos;
}
BENCHMARK(CargarSuperficie)->Unit(benchmark::kMillisecond);

std::vector<Punto3D> Consultas(bool dentro)
{
    std::mt19937 azar(dentro ? 1 : 2);
    const double ancho = (LADO - 1) * PASO;
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<Punto3D> v;
    while (static_cast<int>(v.size()) < NUM_CONSULTAS) {
        if (dentro) {
            // The surface is nominally 1580 m wide. Staying 5 m in from each side clears the
            // border points, which the noise moves by at most 1.5 m.
            v.push_back({X0 + 5 + (ancho - 10) * u(azar), Y0 + 5 + (ancho - 10) * u(azar), 0});
        } else {
            // A ring around the surface, from just off its border to a width away.
            const double x = X0 - ancho + 3 * ancho * u(azar), y = Y0 - ancho + 3 * ancho * u(azar);
            // Draws cover a square three widths across; those over the surface or within 3 m of it
            // are dropped, about one in nine, and the loop draws again until it has NUM_CONSULTAS.
            if (x < X0 - 3 || x > X0 + ancho + 3 || y < Y0 - 3 || y > Y0 + ancho + 3)
                v.push_back({x, y, 0});
        }
    }
    return v;
}

void Cotas(benchmark::State& state, bool dentro)
{
    Superficie& s = Cargada();
    const auto puntos = Consultas(dentro);
    double z = 0, suma = 0;
    int respondidas = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter tells how many of the 100,000 points got an elevation
        // in one pass, not the total over all iterations.
        respondidas = 0;
        for (const Punto3D& p : puntos) {
            if (s.CotaEnPunto(p, &z)) {
                suma += z;
                respondidas++;
            }
        }
    }
    benchmark::DoNotOptimize(suma);
    state.counters["respondidas"] = respondidas;
    state.SetItemsProcessed(state.iterations() * NUM_CONSULTAS);
}
BENCHMARK_CAPTURE(Cotas, dentro, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cotas, fuera, false)->Unit(benchmark::kMillisecond);

void Perfil(benchmark::State& state, bool desdeBorde)
{
    Superficie& s = Cargada();
    const double ancho = (LADO - 1) * PASO;
    // Corner to corner through the walk; from the border the crossing of
    // every edge is the fallback.
    const Punto3D p1 = desdeBorde ? Punto3D{X0 - 50, Y0 + 7, 0} : Punto3D{X0 + 3.3, Y0 + 4.1, 0};
    // Inside the far corner by 2.9 and 6.2 m, more than the 1.5 m of noise, so in both cases the
    // profile ends on the surface. Only the start changes: inside the near corner, or 50 m outside
    // the left border.
    const Punto3D p2{X0 + ancho - 2.9, Y0 + ancho - 6.2, 0};
    NubePuntos perfil;
    int n = 0;
    for (auto _ : state)
        n = s.CalcularPerfil(p1, p2, perfil);
    state.counters["puntos"] = n;
}
BENCHMARK_CAPTURE(Perfil, recorrido, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Perfil, todas_las_aristas, true)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
