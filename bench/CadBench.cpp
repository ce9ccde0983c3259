// The drawing window on a big synthetic project (100,000 labelled points,
// 10,000 polylines of 30 vertices, 5,000 texts and an alignment) in the
// handheld's 370 x 280 window and in an 800 x 600 one: the first full redraw,
// a redraw zoomed in far enough for the labels, a pan step, adding one item and
// 1,000 designations. A bare QPainter loop draws the same primitives into an
// image of the same size as the reference for the redraws. The window is
// filled twice: with an item per point (third argument 0), and with the
// points in one compact item as a loaded project holds them (1).
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "bench/CatalogosFuente.h"
#include "cad/CBrenzCAD.h"
#include "cad/CEjeCAD.h"
#include "cad/CPuntoCAD.h"
#include "cad/CPuntosProyectoCAD.h"
#include "cad/CTextoCAD.h"
#include "platform/App.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

constexpr int PUNTOS = 100000;
constexpr int POLILINEAS = 10000;
// One starting vertex and 29 steps each, so the 10,000 polylines make 290,000 segments.
constexpr int VERTICES = 30;
constexpr int TEXTOS = 5000;
// Run within a single benchmark iteration, so a reported 5 ms stands for 5 microseconds per
// designation.
constexpr int DESIGNACIONES = 1000;
constexpr double ANCHO_ZONA = 3000.0, ALTO_ZONA = 2000.0;  // metres
// Height of the zoomed view: well inside the labels' scale limit.
constexpr double ALTO_VISTA_AMPLIADA = 90.0;

struct Punto {
    Punto3D p;
    std::string nombre, codigo;
};

struct Texto {
    Punto3D p;
    std::string texto;
};

// Built once and read both by the windows and by the bare loop, so the two sides of the comparison
// draw the same things.
struct Datos {
    std::vector<Punto> puntos;
    std::vector<std::vector<Punto3D>> polilineas;
    std::vector<Texto> textos;
    Vector<Eje_t> eje{128};
};

// An alignment winding across the area: straight, clothoid, arc, clothoid.
void CrearEje(Vector<Eje_t>& t)
{
    // fila holds the element about to be added, with its starting chainage, position and azimuth.
    // Each pass of the inner loop works out where that element ends and makes the end the start of
    // the next one. Six rounds of four elements and a closing row give 25 rows, and a round is 200
    // + 75 + 150 + 75 = 500 m long.
    Eje_t fila;
    fila.x = 100;
    fila.y = 300;
    fila.azimut = 80;
    for (int vuelta = 0; vuelta < 6; vuelta++) {
        // The sign of the radius changes from round to round, 300 and then -300, so the curves
        // bend to opposite sides. The clothoid length follows from A² = R·L: 150 × 150 / 300 = 75
        // m, worked out with the unsigned radius so that it stays positive.
        const double radio = vuelta % 2 ? -300.0 : 300.0, a = 150.0;
        const struct {
            int tipo;
            double largo, parametro, radio;
        } tramos[] = {{EJE_RECTA, 200, 0, 0}, {EJE_CLOTOIDE, a * a / 300.0, a, radio},
                      {EJE_ARCO, 150, 0, radio}, {EJE_CLOTOIDE, a * a / 300.0, a, 0}};
        for (const auto& tr : tramos) {
            fila.tipo = tr.tipo;
            fila.parametro = tr.parametro;
            fila.radio = tr.radio;
            t.Anadir(fila);
            Eje_t siguiente;
            siguiente.pk = fila.pk + tr.largo;
            // A provisional row with just the end chainage, so that the table handed to the
            // calculation already has a row after the element.
            t.Anadir(siguiente);
            // With both rows in place the element is the last but one: for the very first, 2 rows
            // give index 0.
            const int i = t.NumElementos() - 2;
            // Taken after the two additions, because the rows are read through it as a plain array
            // and adding could move them.
            const Eje_t* tabla = t.HacerContiguo();
            Punto3D p;
            double az, r;
            if (tr.tipo == EJE_RECTA)
                CalcularPuntoRecta(&tabla[i], siguiente.pk, &p, &az, &r);
            else if (tr.tipo == EJE_ARCO)
                CalcularPuntoArco(&tabla[i], siguiente.pk, &p, &az, &r);
            else
                CalcularPuntoElementoClotoide(tabla, i, siguiente.pk, &p, 0.0, &az, &r);
            // The provisional row goes again; its full version, with position and azimuth, is fila
            // on the next pass. Clearing fila first keeps the type, parameter and radius of this
            // element out of the next.
            t.FijarNumElementos(t.NumElementos() - 1);
            fila = Eje_t{};
            fila.pk = siguiente.pk;
            fila.x = p.x;
            fila.y = p.y;
            fila.azimut = az;
        }
    }
    // The closing row marks where the last element ends; without it that element would have no row
    // after it.
    t.Anadir(fila);
}

const Datos& DatosSinteticos()
{
    static const Datos datos = [] {
        Datos d;
        // A fixed seed, so that runs of the same build measure the same project. The coordinates
        // are drawn inside braces, which C++ evaluates from left to right, so x, y and z come in a
        // settled order.
        std::mt19937 azar(23);
        std::uniform_real_distribution<double> x(0, ANCHO_ZONA), y(0, ALTO_ZONA), z(95, 120), paso(-8, 8);
        const char* codigos[] = {"BORD", "ARQ", "POZO", "FAROLA", "ARBOL", "MURO"};
        for (int i = 0; i < PUNTOS; i++)
            d.puntos.push_back({{x(azar), y(azar), z(azar)}, std::to_string(1000 + i), codigos[i % 6]});
        for (int i = 0; i < POLILINEAS; i++) {
            std::vector<Punto3D> linea{{x(azar), y(azar), 0}};
            for (int v = 1; v < VERTICES; v++)
                linea.push_back({linea.back().x + paso(azar), linea.back().y + paso(azar), 0});
            d.polilineas.push_back(linea);
        }
        for (int i = 0; i < TEXTOS; i++)
            d.textos.push_back({{x(azar), y(azar), 0}, "Parcela " + std::to_string(i)});
        CrearEje(d.eje);
        return d;
    }();
    return datos;
}

// One window per size and form of the points, filled once.
CBrenzCAD& Ventana(int ancho, int alto, bool compacto)
{
    // The windows live until the program ends and are shared by all the benchmarks with the same
    // arguments. A benchmark that changes the contents must therefore undo it, and each one sets
    // its own view. The reference into the map stays valid when other windows are added.
    static std::map<std::tuple<int, int, bool>, std::unique_ptr<CBrenzCAD>> ventanas;
    std::unique_ptr<CBrenzCAD>& v = ventanas[{ancho, alto, compacto}];
    if (v)
        return *v;
    const Datos& d = DatosSinteticos();
    v = std::make_unique<CBrenzCAD>();
    CBrenzCAD& cad = *v;
    cad.FijarTamanoVentana(ancho, alto);
    cad.Inicializar();
    cad.FijarVisibilidadCapa(cad.NombreCapaEstado(), true);
    for (const char* capa : {cad.NombreCapaNombres(), cad.NombreCapaCotas(), cad.NombreCapaCodigos()})
        cad.AnadirCapa(capa);
    if (compacto) {
        // All 100,000 points become a single element of the layer, against one element per point
        // in the other branch; that difference is what the third argument measures.
        auto* puntos = new CPuntosProyectoCAD;
        for (const Punto& p : d.puntos)
            puntos->Anadir(p.p, p.nombre.c_str(), p.codigo.c_str());
        cad.AnadirElemento("Puntos", puntos);
    } else {
        for (const Punto& p : d.puntos)
            cad.AnadirElemento("Puntos", new CPuntoCAD(p.p, p.nombre.c_str(), p.codigo.c_str()));
    }
    for (const auto& linea : d.polilineas) {
        auto* pl = new CPolilineaCAD;
        for (const Punto3D& q : linea)
            pl->AnadirVertice(q, &cad);
        pl->FijarColorACI(8);
        cad.AnadirElemento("Lineas", pl);
    }
    for (const Texto& t : d.textos)
        cad.AnadirElemento("Textos", (new CTextoCAD(t.p, t.texto.c_str()))->FijarTamano(10));
    auto* eje = new CEjeCAD;
    for (int i = 0; i < d.eje.NumElementos(); i++) {
        const Eje_t& f = d.eje.ElementoConst(i);
        eje->AnadirVertice(Punto3D{f.x, f.y, 0}, &cad, f.tipo, f.pk, f.x, f.y, f.z, f.azimut, f.parametro, f.radio,
                           f.longitud);
    }
    // The colours and widths set here have their counterparts in the pens of
    // BucleQPainter::Dibujar; change both together or the reference stops being comparable.
    eje->FijarColorACI(12)->FijarGrosor(2);
    cad.AnadirElemento("Eje", eje);
    cad.Regenerar();
    cad.Redibujar();
    return cad;
}

void VistaCompleta(CBrenzCAD& cad)
{
    // Fixes no view of its own: it clears the scale and the rectangle, and each caller follows
    // with Redibujar before the view is used.
    cad.FijarEscala(ESCALA_NO_FIJADA);
    cad.FijarVentana(RectanguloEnvolvente());
}

void VistaAmpliada(CBrenzCAD& cad, double desplazamiento = 0)
{
    const double x = ANCHO_ZONA / 2 + desplazamiento, y = ALTO_ZONA / 2;
    // The rectangle is 2 m wide and 90 m high, from (1499, 955) to (1501, 1045) without a shift,
    // so in both window shapes the height and not the width decides the scale.
    cad.FijarVentana(RectanguloEnvolvente(x - 1, y - ALTO_VISTA_AMPLIADA / 2, x + 1, y + ALTO_VISTA_AMPLIADA / 2));
    cad.AjustarEscala();
    cad.AjustarVentana();
}

// The bare loop: the same primitives straight onto an image with one painter,
// in the window's transform (no rotation), its pens and its fonts.
class BucleQPainter {
public:
    explicit BucleQPainter(CBrenzCAD& cad) : cad_(cad)
    {
        // The size is taken once, here, while the view and the scale are read on each call of
        // Dibujar. The window must have its final view before the loop starts.
        cad.TamanoDibujo(&ancho_, &alto_);
        imagen_ = QImage(ancho_, alto_, QImage::Format_RGB32);
    }

    void Dibujar(bool etiquetas)
    {
        const Datos& d = DatosSinteticos();
        const RectanguloEnvolvente& v = cad_.VentanaVista();
        const double s = cad_.Escala(), cx = v.Centro().x, cy = v.Centro().y;
        // The centre of the view falls on the centre of the image, and y is turned round because
        // pixels grow downwards. In a 370 x 280 image at 3 pixels per metre, a point 10 m east and
        // 10 m north of the centre lands on (215, 110).
        auto px = [&](const Punto3D& p) { return QPoint(int((p.x - cx) * s + ancho_ / 2.0), int(alto_ / 2.0 - (p.y - cy) * s)); };
        QPainter g(&imagen_);
        g.fillRect(imagen_.rect(), Qt::white);
        g.setPen(QPen(QColor(0, 0, 0), 2));
        QFont etiqueta("Liberation Sans");
        etiqueta.setPixelSize(10);
        for (const Punto& p : d.puntos) {
            if (!v.Contiene(p.p))
                continue;
            const QPoint q = px(p.p);
            g.drawLine(q.x() - 2, q.y(), q.x() + 2, q.y());
            g.drawLine(q.x(), q.y() - 2, q.x(), q.y() + 2);
            if (etiquetas) {
                g.setFont(etiqueta);
                char cota[32];
                std::snprintf(cota, sizeof cota, "%0.3lf", p.p.z);
                // Three rows of 12 pixels to the right of the cross: the name above the point's
                // height, the elevation from it downwards and the code below that.
                g.drawText(QRect(q.x() + 6, q.y() - 12, 12 * 8, 12), 0, QString::fromStdString(p.nombre));
                g.drawText(QRect(q.x() + 6, q.y(), 12 * 8, 12), 0, QString::fromLatin1(cota));
                g.drawText(QRect(q.x() + 6, q.y() + 12, 12 * 8, 12), 0, QString::fromStdString(p.codigo));
            }
        }
        g.setPen(QPen(QColor(65, 65, 65), 1));
        // Segments are tested by their bounding rectangle, so a diagonal that only passes near a
        // corner may be drawn as well; the painter clips it.
        for (const auto& linea : d.polilineas)
            for (std::size_t i = 0; i + 1 < linea.size(); i++)
                if (v.Solapa(RectanguloEnvolvente(linea[i], linea[i + 1])))
                    g.drawLine(px(linea[i]), px(linea[i + 1]));
        g.setPen(QPen(QColor(0, 0, 0), 1));
        // The painter keeps its own copy of the font, so the new size counts only after the
        // setFont that follows.
        etiqueta.setPixelSize(9);
        g.setFont(etiqueta);
        for (const Texto& t : d.textos) {
            if (!v.Contiene(t.p))
                continue;
            const QPoint q = px(t.p);
            g.drawText(QRect(q.x(), q.y(), int(t.texto.size()) * 10, 10), 0, QString::fromStdString(t.texto));
        }
        g.setPen(QPen(QColor(189, 0, 0), 2));
        // The alignment has 24 segments at most, so no visibility test is made. They join the rows
        // directly, which draws the curves as chords.
        for (int i = 0; i + 1 < d.eje.NumElementos(); i++)
            g.drawLine(px(Punto3D{d.eje.ElementoConst(i).x, d.eje.ElementoConst(i).y, 0}),
                       px(Punto3D{d.eje.ElementoConst(i + 1).x, d.eje.ElementoConst(i + 1).y, 0}));
        // Makes the pixels count as used, so the compiler cannot drop the drawing as work without
        // effect.
        benchmark::DoNotOptimize(imagen_.constBits());
    }

private:
    CBrenzCAD& cad_;
    int ancho_ = 0, alto_ = 0;
    QImage imagen_;
};

void RedibujoCompleto(benchmark::State& state)
{
    CBrenzCAD& cad = Ventana(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    for (auto _ : state) {
        // Inside the timed loop, so that each redraw starts from a cleared view instead of reusing
        // the one before.
        VistaCompleta(cad);
        cad.Redibujar();
    }
}

void BucleCompleto(benchmark::State& state)
{
    CBrenzCAD& cad = Ventana(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    VistaCompleta(cad);
    // The redraw settles the scale and the view that the bare loop reads. It stays outside the
    // timing, as does the filling of the window, because the clock starts with the loop.
    cad.Redibujar();
    BucleQPainter bucle(cad);
    for (auto _ : state)
        bucle.Dibujar(false);
}

void RedibujoAmpliado(benchmark::State& state)
{
    CBrenzCAD& cad = Ventana(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    VistaAmpliada(cad);
    for (auto _ : state)
        cad.Redibujar();
    state.counters["etiquetas"] = cad.EtiquetasVisibles();
}

void BucleAmpliado(benchmark::State& state)
{
    CBrenzCAD& cad = Ventana(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    VistaAmpliada(cad);
    cad.Redibujar();
    BucleQPainter bucle(cad);
    for (auto _ : state)
        bucle.Dibujar(true);
}

void PasoDesplazamiento(benchmark::State& state)
{
    CBrenzCAD& cad = Ventana(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    int paso = 0;
    for (auto _ : state) {
        // The shift alternates between 0 and 90 / 10 = 9 m, so each iteration finds a view other
        // than the last, and the window never wanders off the data.
        VistaAmpliada(cad, (paso++ % 2) * ALTO_VISTA_AMPLIADA / 10);
        cad.Redibujar();
    }
}

void AnadirUnElemento(benchmark::State& state)
{
    CBrenzCAD& cad = Ventana(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    VistaCompleta(cad);
    cad.Redibujar();
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> x(0, ANCHO_ZONA), y(0, ALTO_ZONA);
    for (auto _ : state) {
        cad.AnadirElemento("Nuevos", new CPuntoCAD(Punto3D{x(azar), y(azar), 100}, "N", "NUEVO"));
        cad.Pintar();
    }
    // The window is shared, so the added points are removed again; otherwise later benchmarks on
    // it would measure a bigger project. Within a run the layer keeps growing by one point per
    // iteration.
    cad.EliminarCapa("Nuevos");
}

void Designaciones(benchmark::State& state)
{
    CBrenzCAD& cad = Ventana(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    VistaAmpliada(cad);
    cad.Redibujar();
    // The points are drawn from the visible area, as a user can only designate what the window
    // shows.
    const RectanguloEnvolvente v = cad.VentanaVista();
    std::mt19937 azar(11);
    std::uniform_real_distribution<double> x(v.XMin(), v.XMax()), y(v.YMin(), v.YMax());
    CListaCapas capas;
    for (auto _ : state) {
        for (int i = 0; i < DESIGNACIONES; i++) {
            // The nearest element over every layer, as a designation asks for it.
            const Punto3D p{x(azar), y(azar), 0};
            InfoElementoCAD mejor, info;
            // Starts at the distance that means no element. Only a strictly smaller one replaces
            // it, so between layers at equal distance the first keeps the designation.
            double mejorDistancia = DISTANCIA_SIN_ELEMENTO;
            CListaCapas& lista = const_cast<CListaCapas&>(cad.Capas());
            for (int c = 0; c < lista.NumCapas(); c++) {
                double distancia;
                lista.Capa(c).ElementoMasCercano(&info, p, &cad, &distancia);
                if (distancia < mejorDistancia) {
                    mejorDistancia = distancia;
                    std::strcpy(mejor.texto, info.texto);
                }
            }
            benchmark::DoNotOptimize(mejor.texto);
        }
    }
}

void Tamanos(benchmark::internal::Benchmark* b)
{
    // Width, height and form of the points, in the order in which the benchmarks read range(0) to
    // range(2). Four combinations for seven benchmarks make 28 runs.
    b->Args({370, 280, 0})->Args({800, 600, 0})->Args({370, 280, 1})->Args({800, 600, 1})->Unit(benchmark::kMillisecond);
}

BENCHMARK(RedibujoCompleto)->Apply(Tamanos);
BENCHMARK(BucleCompleto)->Apply(Tamanos);
BENCHMARK(RedibujoAmpliado)->Apply(Tamanos);
BENCHMARK(BucleAmpliado)->Apply(Tamanos);
BENCHMARK(PasoDesplazamiento)->Apply(Tamanos);
BENCHMARK(AnadirUnElemento)->Apply(Tamanos);
BENCHMARK(Designaciones)->Apply(Tamanos);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The platform variable has to be set before this call, since Qt reads it when the application
    // starts. The 0 in setenv leaves a value already given by the user in force.
    ostrel::platform::StartWindowSystem(argc, argv);
    // The catalogues of the sources: the layer names and the scale text.
    UsarCatalogosFuente();
    // The data and the windows are built on first use inside the benchmarks, so the window system
    // and the catalogues with the layer names must be ready before any of them runs.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
