// Least-squares adjustments: a resection from ten bases (the whole station
// computation the resection dialog runs after every change) and a network of
// 25 stations, 50 unknown coordinates.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "calc/Red.h"
#include "geometria/Geometria.h"
#include "instrument/CInterInvCalculo.h"
#include "platform/MessageBox.h"

namespace {

// In gons, 400 to the circle: Lectura subtracts it from every azimuth.
constexpr double ORIENTACION = 57.3;
constexpr double ALTURA_APARATO = 1.6;
constexpr double ALTURA_PRISMA = 1.5;

Bse_t Punto(const std::string& nombre, double x, double y, double z)
{
    Bse_t b;
    // Clears every field, so the ones not set here are zero; this needs the struct to stay plain
    // data.
    std::memset(&b, 0, sizeof b);
    std::snprintf(b.nombre, sizeof b.nombre, "%s", nombre.c_str());
    b.x = x;
    b.y = y;
    b.z = z;
    // Zeroing left the scale factor at 0, so the neutral 1.0 is set explicitly.
    b.factorEscala = 1.0;
    return b;
}

// The reading from `e` to `b` with a small deterministic error.
Lev_t Lectura(const Bse_t& e, const Bse_t& b, int semilla)
{
    Lev_t l;
    std::memset(&l, 0, sizeof l);
    l.tipo = LEV_LECTURA;
    std::snprintf(l.nombre, sizeof l.nombre, "%s", b.nombre);
    std::snprintf(l.estacion, sizeof l.estacion, "%s", e.nombre);
    double dx = b.x - e.x, dy = b.y - e.y, d = std::hypot(dx, dy);
    double ruido = std::sin(semilla * 12.9898) * 0.5;  // -0.5 .. 0.5
    // atan2(dx, dy) measures clockwise from the y axis. Adding 800 keeps the value positive for
    // fmod: a point due west is at -100, and -100 - 57.3 + 800 = 642.7 reduces to 242.7.
    l.horizontal = std::fmod(std::atan2(dx, dy) * 200.0 / PI - ORIENTACION + 800.0, 400.0) + ruido * 0.001;
    // Zenith angle from the instrument to the prism, both raised above their points; a level sight
    // reads 100.
    l.vertical = std::atan2(d, b.z + ALTURA_PRISMA - e.z - ALTURA_APARATO) * 200.0 / PI + ruido * 0.001;
    // The horizontal distance, with an error of at most 0.002.
    l.distancia = d + ruido * 0.004;
    l.alturaPrisma = ALTURA_PRISMA;
    l.alturaAparato = ALTURA_APARATO;
    return l;
}

void Reseccion10Bases(benchmark::State& state)
{
    // Answers any message box with OK, so none can hold up the run; the responder is removed at
    // the end.
    ostrel::platform::SetMessageBoxResponder([](const auto&) { return IDOK; });
    ConfiguracionActual.lecturaConPrisma = 1;
    CInterInvCalculo calculo;
    std::snprintf(calculo.nombreEstacion, sizeof calculo.nombreEstacion, "NUEVA");
    calculo.alturaAparato = ALTURA_APARATO;
    Bse_t estacion = Punto("NUEVA", 5000, 8000, 250);
    for (int i = 0; i < 10; i++) {
        // Spreads the bases at bearings from 5 to 338 gons and distances from 80 to 953.
        double a = (i * 37.0 + 5.0) * PI / 200.0, d = 80.0 + 97.0 * i;
        Bse_t b = Punto("B" + std::to_string(i + 1), estacion.x + d * std::sin(a), estacion.y + d * std::cos(a),
                        250 + 0.02 * d * std::sin(3 * a));
        // The three lists grow together, so index i means the same base in each.
        calculo.basesCalculo.Anadir(b);
        calculo.lecturasCalculo.Anadir(Lectura(estacion, b, i));
        calculo.marcasCalculo.Anadir(Cal_t{1, 1});
    }
    for (auto _ : state) {
        ResultadoInversa_t r;
        Vector<DatosBases_t> filas;
        if (!calculo.CalcularInversa(&r, &filas))
            state.SkipWithError("the resection failed");
        benchmark::DoNotOptimize(r);
    }
    ostrel::platform::SetMessageBoxResponder(nullptr);
}
BENCHMARK(Reseccion10Bases)->Unit(benchmark::kMillisecond);

// 25 stations on a 5 x 5 grid, each reading the four known bases of the
// block around it: 100 distances, 100 directions, 150 angles, 50 unknowns.
void Red50Incognitas(benchmark::State& state)
{
    Vector<Bse_t> verdaderas, conocidas;
    Vector<Lev_t> lecturas;
    // Base (i, j) lands at index i * 6 + j, which the readings below rely on. The 13 and 7 offsets
    // skew the grid so that it is not perfectly regular.
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            conocidas.Anadir(Punto("K" + std::to_string(i * 6 + j), i * 200.0 + 13 * j, j * 200.0 + 7 * i, 100 + i + j));
    int semilla = 0;
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 5; j++) {
            Bse_t e = Punto("S" + std::to_string(i * 5 + j), i * 200.0 + 90, j * 200.0 + 110, 101 + i);
            verdaderas.Anadir(e);
            // The four corners of the station's cell: for i = 1, j = 2 they are bases 8, 14, 9 and
            // 15.
            for (int k : {i * 6 + j, (i + 1) * 6 + j, i * 6 + j + 1, (i + 1) * 6 + j + 1})
                lecturas.Anadir(Lectura(e, conocidas[k], semilla++));
        }
    for (auto _ : state) {
        // Every pass starts from a new network with the same approximate coordinates, and building
        // it is not timed.
        state.PauseTiming();
        Red red;
        red.Inicializar();
        red.modo = RED_PLANIMETRIA_ALTIMETRIA;
        for (int i = 0; i < verdaderas.NumElementos(); i++) {
            Bse_t aproximada = verdaderas[i];
            aproximada.x += 0.7;
            aproximada.y -= 0.4;
            // A station goes into both lists, as an unknown and as a point; the known bases go
            // only into puntos.
            red.incognitas->Anadir(aproximada);
            red.puntos->Anadir(aproximada);
        }
        for (int i = 0; i < conocidas.NumElementos(); i++)
            red.puntos->Anadir(conocidas[i]);
        // Gives back the angle that Lectura took off the directions.
        red.correccionOrientacion = ORIENTACION;
        state.ResumeTiming();
        red.FormarEcuaciones(&lecturas);
        if (!red.Ajustar(&lecturas))
            state.SkipWithError("the network did not converge");
        benchmark::DoNotOptimize(red.puntos->NumElementos());
        // Assigned and not added up, so the counters report the last pass.
        state.counters["soluciones_plano"] = red.ajustePlanimetrico->iteracion;
        state.counters["soluciones_altura"] = red.ajusteAltimetrico->iteracion;
    }
}
BENCHMARK(Red50Incognitas)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
