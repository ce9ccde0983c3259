// The surface view on a surface of 1,002,528 triangles (a jittered grid of
// 709 x 709 points): the first drawing (the edges made drawable, fitted and
// painted on the drawing pane's surface) and a zoom in from it, each beside a
// bare QPainter loop drawing the same edges, transformed the same way, on an
// image of the same size. Also gathering the edges from the surface, done
// once when the view opens, and the first drawing made of one segment
// drawable per edge, for comparison.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "bench/Razones.h"
#include "calc/Superficie.h"
#include "common/VistaDibujo.h"
#include "datamgmt/legacy/DibujoSuperficie.h"
#include "platform/App.h"
#include "platform/Gdi.h"

namespace {

constexpr int LADO = 709;  // points per side: 2 * 708^2 = 1,002,528 triangles
constexpr double PASO = 2.0;
constexpr double X0 = 432100.0, Y0 = 4581200.0;
constexpr int ANCHO = 228, ALTO = 268;  // the drawing pane, pixels

Superficie& Cargada()
{
    static Superficie* s = [] {
        const auto carpeta = std::filesystem::temp_directory_path() / "ostrel-bench-vista-superficie";
        std::filesystem::create_directories(carpeta);
        const std::string texto = (carpeta / "malla.txt").string();
        std::FILE* f = std::fopen(texto.c_str(), "w");
        std::mt19937 azar(5);
        std::uniform_real_distribution<double> ruido(-0.5, 0.5);
        std::fprintf(f, "%d\n", LADO * LADO);
        for (int j = 0; j < LADO; j++)
            for (int i = 0; i < LADO; i++) {
                const double x = X0 + i * PASO + ruido(azar), y = Y0 + j * PASO + ruido(azar);
                std::fprintf(f, "%.4f %.4f %.4f\n", x, y, 700.0 + 20.0 * std::sin((x - X0) / 150.0));
            }
        std::fprintf(f, "%d\n", 2 * (LADO - 1) * (LADO - 1));
        for (int j = 0; j + 1 < LADO; j++)
            for (int i = 0; i + 1 < LADO; i++) {
                const int a = j * LADO + i, b = a + 1, c = a + LADO, d = c + 1;
                std::fprintf(f, "%d %d %d\n%d %d %d\n", a, b, c, c, b, d);
            }
        std::fclose(f);
        auto* nueva = new Superficie;
        nueva->ImportarTexto(texto.c_str());
        return nueva;
    }();
    return *s;
}

const AristasSuperficie& Aristas()
{
    static AristasSuperficie aristas = [] {
        AristasSuperficie a;
        a.Cargar(Cargada());
        return a;
    }();
    return aristas;
}

// A memory surface of the pane's size bound to a view, as the dialog's pane.
struct Lienzo {
    CDC dc;
    CBitmap bitmap;
    VistaDibujo vista;
    Lienzo()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(ANCHO, ALTO, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
        dc.SetBkColor(RGB(255, 255, 255));
        vista.IniciarEnSuperficie(&dc, RECT{0, 0, ANCHO, ALTO});
    }
};

void CargarAristas(benchmark::State& estado)
{
    Superficie& s = Cargada();
    for (auto _ : estado) {
        AristasSuperficie a;
        a.Cargar(s);
        benchmark::DoNotOptimize(a.NumAristas());
    }
}

void PrimeraPintura(benchmark::State& estado)
{
    const AristasSuperficie& aristas = Aristas();
    Lienzo l;
    for (auto _ : estado) {
        AnadirObjetosSuperficie(l.vista, aristas);
        l.vista.Redibujar(1);
        benchmark::DoNotOptimize(l.dc.GetPixel(ANCHO / 2, ALTO / 2));
    }
    estado.counters["aristas"] = aristas.NumAristas();
}

// The same drawing with one segment drawable per edge, each with its own
// pen: what the view's single drawable of all the edges replaces.
void PrimeraPinturaRectasSueltas(benchmark::State& estado)
{
    const AristasSuperficie& aristas = Aristas();
    const Punto3D* p = aristas.Puntos();
    const std::int32_t* e = aristas.Extremos();
    Lienzo l;
    for (auto _ : estado) {
        l.vista.Limpiar();
        l.vista.BorrarObjetos(1);
        for (int k = 0; k < aristas.NumAristas(); k++)
            l.vista.Anadir(new Recta(p[e[2 * k]], p[e[2 * k + 1]], 1, RGB(0, 0, 0), 0, 1, 1));
        l.vista.Redibujar(1);
        benchmark::DoNotOptimize(l.dc.GetPixel(ANCHO / 2, ALTO / 2));
    }
    l.vista.BorrarObjetos(1);
}

void Acercar(benchmark::State& estado)
{
    const AristasSuperficie& aristas = Aristas();
    Lienzo l;
    AnadirObjetosSuperficie(l.vista, aristas);
    l.vista.Redibujar(1);
    const ParametrosVista ajustada = l.vista.parametros;
    for (auto _ : estado) {
        l.vista.parametros = ajustada;
        l.vista.Acercar();
        benchmark::DoNotOptimize(l.dc.GetPixel(ANCHO / 2, ALTO / 2));
    }
}

// The bare loop: every edge through the view's transform (scale about the
// centre of the extent, 1/10 margins) drawn with a one-pixel black pen;
// QPainter clips what falls outside.
void BucleQPainter(benchmark::State& estado, double factorZoom)
{
    const AristasSuperficie& aristas = Aristas();
    Punto3D minimo, maximo;
    aristas.Extension(&minimo, &maximo);
    const int margen = std::min(ANCHO, ALTO) / 10;
    const double escala =
        factorZoom * std::min((ANCHO - 2 * margen) / (maximo.x - minimo.x), (ALTO - 2 * margen) / (maximo.y - minimo.y));
    const double cx = (minimo.x + maximo.x) / 2, cy = (minimo.y + maximo.y) / 2;
    const Punto3D* p = aristas.Puntos();
    const std::int32_t* e = aristas.Extremos();
    const int n = aristas.NumAristas();
    QImage imagen(ANCHO, ALTO, QImage::Format_RGB32);
    for (auto _ : estado) {
        QPainter g(&imagen);
        g.fillRect(imagen.rect(), Qt::white);
        g.setPen(QPen(QColor(0, 0, 0), 1));
        for (int k = 0; k < n; k++) {
            const Punto3D& a = p[e[2 * k]];
            const Punto3D& b = p[e[2 * k + 1]];
            g.drawLine(int(ANCHO / 2 + (a.x - cx) * escala), int(ALTO / 2 - (a.y - cy) * escala),
                       int(ANCHO / 2 + (b.x - cx) * escala), int(ALTO / 2 - (b.y - cy) * escala));
        }
        g.end();
        benchmark::DoNotOptimize(imagen.constBits());
    }
}

void BucleQPainterPrimera(benchmark::State& estado) { BucleQPainter(estado, 1.0); }
void BucleQPainterAcercado(benchmark::State& estado) { BucleQPainter(estado, 2.0); }

BENCHMARK(CargarAristas)->Unit(benchmark::kMillisecond);
BENCHMARK(PrimeraPintura)->Unit(benchmark::kMillisecond);
BENCHMARK(BucleQPainterPrimera)->Unit(benchmark::kMillisecond);
BENCHMARK(PrimeraPinturaRectasSueltas)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Acercar)->Unit(benchmark::kMillisecond);
BENCHMARK(BucleQPainterAcercado)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ostrel::platform::StartWindowSystem(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.Imprimir({{"PrimeraPintura", "BucleQPainterPrimera", 2.0},
                      {"Acercar", "BucleQPainterAcercado", 2.0},
                      {"PrimeraPinturaRectasSueltas/iterations:2", "BucleQPainterPrimera", 0.0}});
    benchmark::Shutdown();
    return 0;
}
