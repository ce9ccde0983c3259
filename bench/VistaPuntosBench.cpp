// The point view on 10,000 labelled points, a third of them on coded kerb
// lines of 20 points: one whole paint (the drawables made again from the
// records, the coded lines built, everything drawn on the drawing area's
// surface), beside a bare QPainter loop drawing the same squares, labels and
// line segments on an image of the same size.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "common/VistaDibujo.h"
#include "datamgmt/DibujoPuntos.h"
#include "platform/App.h"
#include "platform/Gdi.h"

namespace {

constexpr int PUNTOS = 10000;
constexpr int PUNTOS_POR_LINEA = 20;
constexpr double ANCHO_ZONA = 3000.0, ALTO_ZONA = 2000.0;  // metres
constexpr int ANCHO = 228, ALTO = 270;                     // the drawing area, pixels

std::vector<Pun_t>& Puntos()
{
    // Built once, on the first call, from a fixed seed, so both benchmarks draw the same points in
    // every run.
    static std::vector<Pun_t> puntos = [] {
        std::vector<Pun_t> p(PUNTOS);
        std::mt19937 azar(7);
        std::uniform_real_distribution<double> ax(0, ANCHO_ZONA), ay(0, ALTO_ZONA), paso(-15, 15);
        double x = 0, y = 0;
        for (int i = 0; i < PUNTOS; i++) {
            Pun_t& q = p[static_cast<std::size_t>(i)];
            std::snprintf(q.nombre, sizeof q.nombre, "%d", i + 1);
            // The pattern repeats every 60 points: positions 0 to 19 form a coded line and 20 to
            // 59 are loose trees. 10,000 points hold 166 whole cycles and 40 points more, so there
            // are 167 complete lines, 3,340 coded points in all.
            const int enLinea = i % (3 * PUNTOS_POR_LINEA);
            if (enLinea < PUNTOS_POR_LINEA) {
                if (enLinea == 0) {
                    x = ax(azar);
                    y = ay(azar);
                }
                // Each step goes 5 to 15 m along x and up to 15 m either way in y. The first point
                // of a line is also stepped, so a line begun near the edge can run past the zone.
                x += 10 + paso(azar) / 3;
                y += paso(azar);
                std::strcpy(q.codigo, enLinea == 0 ? "BORDE I" : enLinea == PUNTOS_POR_LINEA - 1 ? "BORDE F" : "BORDE");
            } else {
                x = ax(azar);
                y = ay(azar);
                std::strcpy(q.codigo, "ARBOL");
            }
            q.x = x;
            q.y = y;
            q.z = 700.0 + i % 50;
        }
        return p;
    }();
    return puntos;
}

Vector<def_codigo_t>& Biblioteca()
{
    static Vector<def_codigo_t> biblioteca = [] {
        Vector<def_codigo_t> b(128);
        // Value-initialised, so the fields not set below are zero.
        def_codigo_t borde{};
        std::strcpy(borde.codigo, "BORDE");
        borde.tipo = 1;
        std::strcpy(borde.texto, "x");
        b.Anadir(borde);
        return b;
    }();
    return biblioteca;
}

void PinturaVistaPuntos(benchmark::State& estado)
{
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(ANCHO, ALTO, 1, 32, nullptr);
    dc.SelectObject(&bitmap);
    dc.SetBkColor(RGB(255, 255, 255));
    VistaDibujo vista;
    vista.IniciarEnSuperficie(&dc, RECT{0, 0, ANCHO, ALTO});
    EscenaPuntos escena;
    // The scene keeps a bare pointer into the static vector, which must not be resized while the
    // scene is in use.
    escena.puntos = Puntos().data();
    escena.n = PUNTOS;
    const int opciones[6] = {1, 1, 1, 1, 0, 2};
    // Copies all six ints, so the two arrays must keep the same length and order.
    std::memcpy(escena.opciones, opciones, sizeof opciones);
    escena.biblioteca = &Biblioteca();
    Vector<Polilinea> lineas(128);
    for (auto _ : estado) {
        // The drawables are made inside the loop on purpose: moving this call out would leave only
        // the drawing in the measured time.
        AnadirObjetosPuntos(vista, escena, ModoEscena::Pintura, lineas);
        vista.Redibujar(1);
        benchmark::DoNotOptimize(dc.GetPixel(1, 1));
    }
    estado.counters["lineas"] = lineas.NumElementos();
}

// The bare loop: a filled square of 4 by 4, the name, the elevation and the
// code list in a 7.2-point face per point, and the coded segments.
void BucleQPainter(benchmark::State& estado)
{
    const std::vector<Pun_t>& puntos = Puntos();
    QImage imagen(ANCHO, ALTO, QImage::Format_RGB32);
    // Pixels per metre with 22-pixel margins: the smaller of 184 / 3000 = 0.0613 and 226 / 2000 =
    // 0.113, so the width decides and the whole zone fits.
    const double s = std::min((ANCHO - 2 * 22) / ANCHO_ZONA, (ALTO - 2 * 22) / ALTO_ZONA);
    QFont fuente("Liberation Sans");
    fuente.setPointSizeF(7.2);
    for (auto _ : estado) {
        QPainter g(&imagen);
        g.fillRect(imagen.rect(), Qt::white);
        g.setFont(fuente);
        for (std::size_t i = 0; i < puntos.size(); i++) {
            const Pun_t& p = puntos[i];
            // Image rows grow downwards, so y is subtracted from the bottom margin. A point at
            // (1000, 2000) gives u = 22 + 61 = 83 and v = 270 - 22 - 122 = 126.
            const int u = 22 + int(p.x * s), v = ALTO - 22 - int(p.y * s);
            g.setPen(QPen(QColor(0, 0, 0), 1));
            g.fillRect(u - 2, v - 2, 4, 4, Qt::black);
            g.drawText(u + 4, v - 8 + 10, QString::fromLatin1(p.nombre));
            g.setPen(QColor(255, 0, 0));
            g.drawText(u + 4, v + 10, QString::number(p.z, 'f', 3));
            g.setPen(QColor(0, 0, 255));
            g.drawText(u + 4, v + 8 + 10, QString::fromLatin1(p.codigo));
            // Joins a coded point to the one before it, except at "BORDE I", which starts a new
            // line. A line of 20 points gives 19 segments, and i > 0 keeps the index i - 1 in
            // range.
            if (i > 0 && std::strncmp(p.codigo, "BORDE", 5) == 0 && std::strcmp(p.codigo, "BORDE I") != 0) {
                const Pun_t& a = puntos[i - 1];
                g.setPen(QPen(QColor(0, 0, 0), 1));
                g.drawLine(22 + int(a.x * s), ALTO - 22 - int(a.y * s), u, v);
            }
        }
        benchmark::DoNotOptimize(imagen.constBits());
    }
}

BENCHMARK(PinturaVistaPuntos)->Unit(benchmark::kMillisecond);
BENCHMARK(BucleQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Must follow the setenv, because Qt reads the platform name when its GUI application is
    // created. The final 0 there keeps a value already present in the environment.
    ostrel::platform::StartWindowSystem(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
