// Items whose coordinates lie far beyond the view, or are no numbers at all,
// as an item may hold them whatever filled it: drawn without a fault (the
// sanitized build reports any conversion that overflows), and a line from
// inside the view to a far point crossing the view where it belongs.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "EntornoCAD.h"
#include "cad/CCirculoCAD.h"
#include "cad/CEjeCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "cad/CTextoCAD.h"
#include "cad/GeometriaCAD.h"

using namespace prueba_cad;

namespace {

// A 100 x 100 window showing world (0, 0)-(100, 100) at one pixel a metre:
// world (x, y) is pixel (x, 100 - y).
class DibujoLejano : public PruebaCAD {
protected:
    DibujoLejano() { Vista(); }

    void Vista()
    {
        ventana.FijarVentana(RectanguloEnvolvente(0, 0, 100, 100));
        ventana.FijarEscala(1.0);
    }

    // The drawing's pixels after a redraw of `items` alone.
    std::vector<COLORREF> Dibujar(const std::vector<CItemCAD*>& items)
    {
        ventana.VaciarCapas();
        Vista();
        for (CItemCAD* item : items)
            ventana.AnadirElemento("Lejos", item);
        ventana.Redibujar();
        std::vector<COLORREF> pixeles;
        for (int y = 0; y < 100; y++)
            for (int x = 0; x < 100; x++)
                pixeles.push_back(ventana.DCDibujo()->GetPixel(x, y));
        return pixeles;
    }

    static int Pintados(const std::vector<COLORREF>& pixeles)
    {
        return static_cast<int>(std::count_if(pixeles.begin(), pixeles.end(), [](COLORREF c) { return c != BLANCO; }));
    }

    VentanaPrueba ventana{100, 100};
};

constexpr double DOS_60 = 1152921504606846976.0;
constexpr double DOS_61 = 2305843009213693952.0;
constexpr double DOS_62 = 4611686018427387904.0;

TEST_F(DibujoLejano, ALineToAFarPointCrossesTheViewWhereItBelongs)
{
    // Each far end, and where the line leaves the box the window cuts it to
    // (the view with its own size again all round): the line to that point
    // paints the same pixels. Powers of two keep the crossing exact.
    const struct {
        const char* por;
        Punto3D desde, lejos, cruce;
        CPoint primero, ultimo;  // two pixels it paints
        int pixeles;
    } casos[] = {
        {"east to 2.2e117", {30, 70, 0}, {2.2e117, 70, 0}, {200, 70, 0}, {30, 30}, {99, 30}, 70},
        {"west to -1e300", {30, 70, 0}, {-1e300, 70, 0}, {-100, 70, 0}, {30, 30}, {0, 30}, 31},
        {"south to -1e18", {50, 50, 0}, {50, -1e18, 0}, {50, -100, 0}, {50, 50}, {50, 99}, 50},
        {"north-east to 2^62", {0, 0, 0}, {DOS_62, DOS_62, 0}, {200, 200, 0}, {1, 99}, {99, 1}, 99},
        {"half a slope to 2^62", {0, 0, 0}, {DOS_62, DOS_61, 0}, {200, 100, 0}, {1, 99}, {99, 50}, 99},
        {"2^60 east as a polyline", {20, 50, 0}, {DOS_60, 50, 0}, {200, 50, 0}, {20, 50}, {99, 50}, 80},
    };
    for (const auto& c : casos) {
        auto linea = [&](const Punto3D& fin) -> CItemCAD* {
            if (c.lejos.x != DOS_60)
                return new CLineaCAD(c.desde, fin);
            auto* p = new CPolilineaCAD;
            p->AnadirVertice(c.desde, &ventana);
            p->AnadirVertice(fin, &ventana);
            return p;
        };
        const std::vector<COLORREF> lejos = Dibujar({linea(c.lejos)});
        const std::vector<COLORREF> cerca = Dibujar({linea(c.cruce)});
        EXPECT_EQ(Pintados(lejos), c.pixeles) << c.por;
        EXPECT_TRUE(lejos == cerca) << c.por << ": not the pixels of the line to the box's edge";
        EXPECT_NE(lejos[static_cast<std::size_t>(c.primero.y * 100 + c.primero.x)], BLANCO) << c.por;
        EXPECT_NE(lejos[static_cast<std::size_t>(c.ultimo.y * 100 + c.ultimo.x)], BLANCO) << c.por;
    }
}

// A dashed pen starts its pattern (18 pixels on, 6 off, along the longer
// axis) at the line's first pixel, and where the cut to the view puts that
// pixel moves with the view. Anchored a whole number of repeats from the
// uncut end, or from the first end's own place when both ends are cut, the
// dashes stay where they are on the line as the view is dragged.
TEST_F(DibujoLejano, ADashedLineTheViewCutsKeepsItsDashesAsTheViewMoves)
{
    const struct {
        const char* por;
        Punto3D desde, hasta;
        std::string fila;  // row 50 (world y 50) before the view moves: K drawn
    } casos[] = {
        {"in from -9e8: counted back from its end at x 60, left out",
         {-9e8, 50, 0},
         {60, 50, 0},
         std::string(6, 'K') + std::string(6, '.') + std::string(18, 'K') + std::string(6, '.') + std::string(18, 'K')
             + std::string(46, '.')},
        {"in from 9e8 to its end at x 40",
         {9e8, 50, 0},
         {40, 50, 0},
         std::string(47, '.') + std::string(18, 'K') + std::string(6, '.') + std::string(18, 'K') + std::string(6, '.')
             + std::string(5, 'K')},
        {"out from x 60 to -9e8: counted from its first end, as it always was",
         {60, 50, 0},
         {-9e8, 50, 0},
         std::string(13, 'K') + std::string(6, '.') + std::string(18, 'K') + std::string(6, '.') + std::string(18, 'K')
             + std::string(39, '.')},
        {"across from -9e8 + 7 to 9e8: counted from its first end's place",
         {-9e8 + 7, 50, 0},
         {9e8, 50, 0},
         "K" + std::string(6, '.') + std::string(18, 'K') + std::string(6, '.') + std::string(18, 'K')
             + std::string(6, '.') + std::string(18, 'K') + std::string(6, '.') + std::string(18, 'K')
             + std::string(3, '.')},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(c.fila.size(), 100u) << c.por;
        for (const int arrastre : {0, 5, 13, 24}) {
            SCOPED_TRACE(std::string(c.por) + ", the view dragged " + std::to_string(arrastre) + " pixels east");
            ventana.VaciarCapas();
            Vista();
            ventana.AnadirElemento("Lejos", (new CLineaCAD(c.desde, c.hasta))->FijarEstiloLinea(PS_DASH));
            ventana.Redibujar();
            // The map dragged to the left: the view moves east.
            ventana.ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, 60, 20);
            ventana.ReenviarRatonMovido(BOTON_IZQUIERDO_PULSADO, 60 - arrastre, 20);
            ventana.ReenviarBotonSoltado(0, 60 - arrastre, 20);
            std::string fila;
            for (int x = 0; x < 100; x++)
                fila += ventana.DCDibujo()->GetPixel(x, 50) == BLANCO ? '.' : 'K';
            // Pixel x now shows world x + arrastre.
            EXPECT_EQ(fila.substr(0, 100 - arrastre), c.fila.substr(arrastre));
        }
    }
}

TEST_F(DibujoLejano, ItemsOfEveryKindAtFarCoordinatesOrNoneDrawWithoutFault)
{
    const double valores[] = {2.2e117, 1e300, -1e18, std::nan(""), HUGE_VAL};
    // Items whose every part lies off the view, or cannot be placed: they
    // paint nothing.
    const std::function<CItemCAD*(double)> fuera[] = {
        [](double v) { return new CLineaCAD(Punto3D{v, v, 0}, Punto3D{v, -v, 0}); },
        [](double v) { return new CCirculoCAD(Punto3D{v, 50, 0}, 10); },
        [](double v) { return (new CPtCAD(Punto3D{v, -v, 0}))->FijarCoordenadasMundo(false)->FijarTamano(4); },
        [](double v) { return (new CTextoCAD(Punto3D{v, v, 0}, "Lejos"))->FijarCoordenadasMundo(false); },
        [](double v) {
            auto* t = new CTextoCAD(Punto3D{50, 50, 0}, "Alto");
            t->FijarAlturaEnMundo(true);
            t->FijarAlturaMundo(v);
            return t;
        },
        [](double v) { return new CPuntoCAD(Punto3D{v, 50, v}, "P1", "COD", "", "", ""); },
    };
    for (double v : valores) {
        for (std::size_t i = 0; i < std::size(fuera); i++)
            EXPECT_EQ(Pintados(Dibujar({fuera[i](v)})), 0) << "item " << i << " at " << v;
    }

    // Items that reach into the view from far away, or with a far radius or
    // angle; the marker's line to a far target; then the view zoomed out to
    // all of it.
    ventana.FijarObjetoMovil(0);
    for (double v : valores) {
        auto* poli = new CPolilineaCAD;
        for (const Punto3D& p : {Punto3D{50, 50, 0}, Punto3D{v, 50, 0}, Punto3D{50, v, 0}, Punto3D{v, v, v}})
            poli->AnadirVertice(p, &ventana);
        auto* texto = new CTextoCAD(Punto3D{10, 90, 0}, "Giro");
        texto->FijarTamano(12);
        texto->FijarAngulo(v);
        auto* eje = new CEjeCAD;
        eje->AnadirVertice(Punto3D{50, 50, 0}, &ventana, 1, v, 50, 50, 0, 0, 0, v, 0);
        eje->AnadirVertice(Punto3D{v, 50, 0}, &ventana, 1, v, v, 50, 0, 0, 0, v, 0);
        auto* pixel = (new CLineaCAD(Punto3D{50, 50, 0}, Punto3D{v, 50, 0}))->FijarCoordenadasMundo(false);
        const std::vector<COLORREF> pixeles =
            Dibujar({poli, new CCirculoCAD(Punto3D{50, 50, 0}, v), texto, eje, pixel});
        EXPECT_GT(Pintados(pixeles), 0) << v;
        ventana.FijarDestinoObjetoMovil(Punto3D{v, -v, 0});
        ventana.MoverObjetoMovil(Punto3D{50, 50, 0}, 0);
        ventana.AnadirElemento("Lejos", new CPtCAD(Punto3D{v, v, 0}));
        ventana.ZoomExtension();
        ventana.Redibujar();
    }
}

// The farthest a data file holds, and an arc an importer might let through:
// a line from -9e8 to 9e8 (solid and dashed, across and along the view) and
// the chords of arcs at 2.2e117 (one far away, one from the view out to it),
// with the grid, the compass and the marker's line to a far target, drawn,
// fitted, zoomed in and out, dragged every way and turned. The
// sanitized build reports any conversion to the screen that overflows.
TEST_F(DibujoLejano, TheFilesFarthestLineAndAFarArcDrawZoomedAndPannedWithoutFault)
{
    const auto arco = [&](const VerticeDXF_t& a, const VerticeDXF_t& b) {
        PolilineaDXF_t p{};
        p.vertices = static_cast<VerticeDXF_t*>(ReservarMemoria(2, sizeof(VerticeDXF_t)));
        p.capacidad = 2;
        p.vertices[p.numVertices++] = a;
        p.vertices[p.numVertices++] = b;
        EXPECT_EQ(DensificarArcosPolilinea(&p), 1);
        auto* poli = new CPolilineaCAD;
        for (int i = 0; i < p.numVertices; i++)
            poli->AnadirVertice(Punto3D{p.vertices[i].x, p.vertices[i].y, p.vertices[i].z}, &ventana);
        LiberarMemoria(p.vertices);
        return poli;
    };
    ventana.VaciarCapas();
    Vista();
    ventana.AnadirElemento("Lejos", new CLineaCAD(Punto3D{-9e8, -9e8, 0}, Punto3D{9e8, 9e8, 0}));
    ventana.AnadirElemento("Lejos", (new CLineaCAD(Punto3D{-9e8, 50, 0}, Punto3D{9e8, 50, 0}))->FijarEstiloLinea(PS_DASH));
    ventana.AnadirElemento("Lejos", (new CLineaCAD(Punto3D{50, -9e8, 0}, Punto3D{50, 9e8, 0}))->FijarEstiloLinea(PS_DOT));
    ventana.AnadirElemento("Lejos", arco({2.2e117, 0, 0, 1}, {2.2e117 + 1e103, 0, 0, 0}));
    ventana.AnadirElemento("Lejos", arco({50, 50, 0, 1}, {2.2e117, 50, 0, 0}));
    // With the grid, the compass, and the marker's dashed line to a target
    // at the files' farthest corner.
    ventana.FijarSeparacionRejilla(10, 10);
    ventana.MostrarRejilla();
    ventana.MostrarBrujula();
    ventana.FijarObjetoMovil(0);
    ventana.FijarDestinoObjetoMovil(Punto3D{-9e8, 9e8, 0});
    ventana.MoverObjetoMovil(Punto3D{50, 50, 0}, 0);
    ventana.Redibujar();
    EXPECT_GT(PixelesPintados(ventana.DCDibujo(), 0, 0, 100, 100), 0);

    const auto arrastrar = [&](int dx, int dy) {
        ventana.ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, 50, 50);
        ventana.ReenviarRatonMovido(BOTON_IZQUIERDO_PULSADO, 50 + dx, 50 + dy);
        ventana.ReenviarBotonSoltado(0, 50 + dx, 50 + dy);
    };
    for (const double giro : {0.0, 50.0}) {
        ventana.FijarRotacion(giro);
        Vista();
        ventana.Redibujar();
        for (int i = 0; i < 6; i++)
            ventana.AmpliarZoomPaso();
        arrastrar(37, -11);
        arrastrar(-49, 49);
        for (int i = 0; i < 12; i++)
            ventana.ReducirZoomPaso();
        arrastrar(-3, 5);
        ventana.ZoomExtension();
        arrastrar(20, 20);
        ventana.AmpliarZoomPaso();
        ventana.ZoomPrevio();
        // Scales the zoom steps never reach: a pixel a kilometre wide and
        // far wider, a millimetre a thousand pixels long and far longer.
        for (const double escala : {1e-3, 1e-300, 1e6, 1e15}) {
            Vista();
            ventana.FijarEscala(escala);
            ventana.Redibujar();
            arrastrar(7, 3);
        }
    }
}

} // namespace
