// The alignment design engine beside the road geometry on the same
// alignment table: a million points of a clothoid between two arcs (600 to
// 200 m, A 250), and the chainage and offset of ten thousand points on a
// 300-element chain of straights, clothoids and arcs exported as its table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "alignment/Alineacion.h"
#include "alignment/CurvaTransiciones.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "alignment/PkDesplazamientoEje.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "CatalogosFuente.h"
#include "Razones.h"

namespace {

// Runs the same work through two implementations, one on the design elements and one on the Eje_t
// table exported from them, and prints the ratio of their times. TramoEntreArcos and CadenaMixta
// each build a chain of elements, compute its chainages and export the table, so both sides
// describe the same geometry. The constructors run before the timed loops. After the ratios, main
// prints the largest distance between the points the two sides compute for the clothoid.
constexpr int PUNTOS_CLOTOIDE = 1000000;
constexpr int PUNTOS_CADENA = 10000;
constexpr int ELEMENTOS_CADENA = 300;

// An element placed at a start point and azimuth.
template <class T>
T* Colocar(T* e, const Punto3D& inicio, double azimut)
{
    e->FijarPuntoInicial(inicio);
    e->FijarAzimut(azimut);
    return e;
}

// arc of 600 m, the clothoid from 600 to 200 m, arc of 200 m, turning right.
struct TramoEntreArcos {
    Alineacion cadena;
    EtClotoide* clotoide = nullptr;
    std::vector<Eje_t> tabla;

    TramoEntreArcos()
    {
        // The arcs take the right turn as a negative radius, while Definir below gets both radii
        // positive. Each element starts at the end point and azimuth of the one before, so an arc
        // needs its length before its end is asked for.
        auto* arco1 = new EtCurva(-600.0);
        arco1->FijarLongitud(100.0);
        Colocar(arco1, Punto3D{500000.0, 4400000.0, 0.0}, 30.0);
        cadena.Anadir(arco1);
        Punto3D p;
        arco1->PuntoFinal(&p);
        clotoide = new EtClotoide();
        clotoide->Definir(p, arco1->AzimutFinal(), 600.0, 200.0, 250.0);
        cadena.Anadir(clotoide);
        clotoide->PuntoFinal(&p);
        auto* arco2 = new EtCurva(-200.0);
        arco2->FijarLongitud(100.0);
        Colocar(arco2, p, clotoide->AzimutFinal());
        cadena.Anadir(arco2);
        // The order matters: chainages first, then the axis built from the elements, then its
        // export. The table is sized from the exported axis before ATabla fills it.
        cadena.CalcularPks(0.0);
        cadena.ActualizarEje();
        Eje eje(cadena.EjeExportado());
        tabla.resize(eje.NumElementos());
        eje.ATabla(tabla.data(), static_cast<int>(tabla.size()));
    }
};

void BM_PuntosClotoideDiseno(benchmark::State& state)
{
    TramoEntreArcos t;
    const double l = t.clotoide->ObtenerLongitud();
    for (auto _ : state) {
        double suma = 0.0;
        for (int k = 0; k < PUNTOS_CLOTOIDE; ++k) {
            Punto3D p;
            // The product l * k is a double, so the division keeps its fraction. With A 250 the
            // clothoid is 250² · (1/200 - 1/600) = 208.33 m long, so points lie about 0.2 mm apart
            // and the last one falls a step short of the end.
            t.clotoide->PuntoADistancia(l * k / PUNTOS_CLOTOIDE, &p);
            suma += p.x;
        }
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * PUNTOS_CLOTOIDE);
}
BENCHMARK(BM_PuntosClotoideDiseno)->Unit(benchmark::kMillisecond);

void BM_PuntosClotoideCarreteras(benchmark::State& state)
{
    TramoEntreArcos t;
    const double l = t.clotoide->ObtenerLongitud();
    // Row 1 is the clothoid, after the first arc. The table side works by chainage, so the
    // distance along the element is added to the chainage of its start.
    const double pk0 = t.tabla[1].pk;
    for (auto _ : state) {
        double suma = 0.0;
        for (int k = 0; k < PUNTOS_CLOTOIDE; ++k) {
            Punto3D p;
            double az, r;
            CalcularPuntoElementoClotoide(t.tabla.data(), 1, pk0 + l * k / PUNTOS_CLOTOIDE, &p, 0.0, &az, &r);
            suma += p.x;
        }
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * PUNTOS_CLOTOIDE);
}
BENCHMARK(BM_PuntosClotoideCarreteras)->Unit(benchmark::kMillisecond);

// A zig-zag of 400 m legs turning 40 gon right and left, every corner a
// clothoid-arc-clothoid group; the chain exported as its table.
struct CadenaMixta {
    Alineacion cadena;
    std::vector<Eje_t> tabla;
    std::vector<Punto3D> puntos;

    CadenaMixta()
    {
        Punto3D v{500000.0, 4400000.0, 0.0};
        double azimut = 30.0;
        // Takes azimut by reference, so each call uses its current value. Azimuths are in gon,
        // clockwise from the y axis, hence sine for x and cosine for y: 30 gon is 27°, a step of
        // 181.6 m in x and 356.4 m in y.
        auto siguiente = [&](const Punto3D& p) {
            const double a = azimut * 3.141592653589793 / 200.0;
            return Punto3D{p.x + 400.0 * std::sin(a), p.y + 400.0 * std::cos(a), 0.0};
        };
        Punto3D w = siguiente(v);
        auto* recta = new EtRecta(v, w);
        cadena.Anadir(recta);
        int giro = 1;
        while (cadena.NumElementos() < ELEMENTOS_CADENA) {
            // The sign of giro alternates, so the legs go 30, 70, 30, 70 gon and the chain
            // advances without closing on itself.
            azimut += giro * 40.0;
            giro = -giro;
            const Punto3D x = siguiente(w);
            auto* otra = new EtRecta(w, x);
            auto* k1 = new EtClotoide();
            auto* arco = new EtCurva();
            auto* k2 = new EtClotoide();
            if (!CrearCurvaConTransiciones(recta, otra, 300.0, 150.0, 150.0, 1, 1, k1, arco, k2)) {
                std::fprintf(stderr, "no se pudo construir la cadena\n");
                // These four have not been added to the chain, so they are freed here. The chain
                // stays shorter but usable, since the code below asks it for its element count.
                delete otra, delete k1, delete arco, delete k2;
                break;
            }
            // Added in the order they are travelled. The casts give the braced list a single
            // element type, which the loop needs.
            for (ElementoTrazado* e : {static_cast<ElementoTrazado*>(k1), static_cast<ElementoTrazado*>(arco),
                                       static_cast<ElementoTrazado*>(k2), static_cast<ElementoTrazado*>(otra)})
                cadena.Anadir(e);
            recta = otra;
            w = x;
        }
        // Exactly the element count asked for.
        while (cadena.NumElementos() > ELEMENTOS_CADENA) {
            // Each corner adds four elements to the first straight, so the count goes 1, 5, 9 up
            // to 301 and one is dropped here, the last straight. The pointer is taken before
            // Eliminar, after which Ultimo() would give another element.
            delete cadena.Ultimo();
            cadena.Eliminar(cadena.NumElementos() - 1, 1);
        }
        cadena.CalcularPks(0.0);
        cadena.ActualizarEje();
        Eje eje(cadena.EjeExportado());
        tabla.resize(eje.NumElementos());
        eje.ATabla(tabla.data(), static_cast<int>(tabla.size()));

        // Points within 20 m either side, placed by the elements themselves.
        std::mt19937_64 azar(11);
        // The fractions keep points away from the ends of their element, where two elements meet.
        std::uniform_real_distribution<double> parte(0.05, 0.95), desp(-20.0, 20.0);
        std::uniform_int_distribution<int> elemento(0, cadena.NumElementos() - 1);
        while (static_cast<int>(puntos.size()) < PUNTOS_CADENA) {
            // Elements are drawn with equal chance whatever their length, so short ones get about
            // as many points as long ones.
            const ElementoTrazado* e = cadena[elemento(azar)];
            Punto3D p;
            e->PuntoDesplazado(e->ObtenerLongitud() * parte(azar), desp(azar), &p);
            puntos.push_back(p);
        }
    }
};

// Built on the first call and shared by both chain benchmarks, so they search the same table for
// the same points.
CadenaMixta& Cadena()
{
    static CadenaMixta c;
    return c;
}

void BM_PkCadenaDiseno(benchmark::State& state)
{
    CadenaMixta& c = Cadena();
    const int n = static_cast<int>(c.tabla.size());
    for (auto _ : state) {
        int encontrados = 0;
        for (const Punto3D& p : c.puntos) {
            Eje_t r;
            double d;
            // The returned values are added up as the number of points found. It is reported as a
            // counter, so a side that looks faster because it places fewer points shows it.
            encontrados += CalcularPkDesplazamientoEje(p, n, c.tabla.data(), &r, &d);
        }
        benchmark::DoNotOptimize(encontrados);
        state.counters["encontrados"] = encontrados;
    }
    state.SetItemsProcessed(state.iterations() * PUNTOS_CADENA);
}
BENCHMARK(BM_PkCadenaDiseno)->Unit(benchmark::kMillisecond);

void BM_PkCadenaCarreteras(benchmark::State& state)
{
    CadenaMixta& c = Cadena();
    const int n = static_cast<int>(c.tabla.size());
    for (auto _ : state) {
        int encontrados = 0;
        for (const Punto3D& p : c.puntos) {
            Eje_t r;
            double d;
            encontrados += CalcularPkDesplazamiento(&p, n, c.tabla.data(), &r, &d, 0, 1);
        }
        benchmark::DoNotOptimize(encontrados);
        state.counters["encontrados"] = encontrados;
    }
    state.SetItemsProcessed(state.iterations() * PUNTOS_CADENA);
}
BENCHMARK(BM_PkCadenaCarreteras)->Unit(benchmark::kMillisecond);

// How far apart the two evaluations put the same clothoid points.
void CompararPuntos()
{
    TramoEntreArcos t;
    const double l = t.clotoide->ObtenerLongitud();
    double maximo = 0.0;
    // Both ends are included, 1001 points in all, unlike the timed loops, which stop before the
    // end. The distance is measured in plan, without z.
    for (int k = 0; k <= 1000; ++k) {
        Punto3D p, q;
        double az, r;
        t.clotoide->PuntoADistancia(l * k / 1000, &p);
        CalcularPuntoElementoClotoide(t.tabla.data(), 1, t.tabla[1].pk + l * k / 1000, &q, 0.0, &az, &r);
        maximo = std::max(maximo, std::hypot(p.x - q.x, p.y - q.y));
    }
    std::printf("mayor distancia entre los puntos de clotoide de las dos evaluaciones: %.6f m\n", maximo);
}

} // namespace

int main(int argc, char** argv)
{
    UsarCatalogosFuente();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // Read after the run, when informe holds the times. The names must match the registered ones
    // exactly: a pair with a side that did not run is left out. With a goal of 2.0, 30 ms against
    // 20 ms gives 1.50 and passes, 50 ms against 20 ms gives 2.50 and does not.
    informe.Imprimir({{"BM_PuntosClotoideDiseno", "BM_PuntosClotoideCarreteras", 2.0},
                      {"BM_PkCadenaDiseno", "BM_PkCadenaCarreteras", 2.0}});
    CompararPuntos();
    benchmark::Shutdown();
    return 0;
}
