// The drawing window's view: transform with rotation, the first draw, zooms
// within the map-scale limits, the view history, the marker's rotation and
// following, the status strip and the saved view.
#include <algorithm>
#include <cmath>
#include <string>

#include "EntornoCAD.h"
#include "cad/CBaseCAD.h"
#include "cad/GeometriaCAD.h"
#include "cad/CPtCAD.h"
#include "cad/CTextoCAD.h"

using namespace prueba_cad;

namespace {

// Drives a test drawing window of 370 by 280 pixels through its view: items go in, a redraw or a
// zoom settles the view, and the checks read back the view rectangle, the scale or the screen
// positions of known points. The fixture holds one window, a helper that adds points to it and the
// map scale worked out from it; tests that need several plans, turns or sizes build their own
// windows. The scale stays at ESCALA_NO_FIJADA until there are items to frame, so items go in
// before the first redraw. Rotations are in gon, 400 to the full turn.
class VistaCAD_ : public PruebaCAD {
protected:
    VentanaPrueba ventana{370, 280};

    void Punto(double x, double y) { ventana.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{x, y, 0})); }
    // View height in world units over the physical height of the drawing: the quotient that the
    // limits ESCALA_MAPA_MINIMA and ESCALA_MAPA_MAXIMA are compared with.
    double EscalaMapa() const { return ventana.VentanaVista().Alto() / ventana.AltoFisico(); }
};

TEST_F(VistaCAD_, WorldToWindowAndBackAtSeveralRotations)
{
    Punto(0, 0);
    Punto(400, 300);
    ventana.Redibujar();
    const Punto3D puntos[] = {{0, 0, 1}, {400, 300, 2}, {123.456, -77.7, 0}, {200, 150, 0}};
    const struct {
        // Taken together, 137.5 and 62.5 make a half turn, and 250 with 399.9999 goes past a full
        // turn, so the conversion is also tried beyond 400 gon.
        double fija, rumbo;
    } rotaciones[] = {{0, 0}, {50, 0}, {100, 0}, {0, 100}, {137.5, 62.5}, {200, 0}, {300, 0}, {250, 399.9999}};
    for (const auto& r : rotaciones) {
        ventana.FijarRotacion(r.fija);
        ventana.FijarRotacionRumbo(r.rumbo);
        for (const Punto3D& p : puntos) {
            Punto3D pantalla, vuelta;
            ventana.MundoAPantalla(&pantalla, p);
            ventana.PantallaAMundo(&vuelta, pantalla);
            // The round trip's error is a world distance; multiplied by the scale, in pixels per
            // world unit, it becomes pixels, so one limit fits whatever the zoom.
            const double pixelesError = std::hypot(vuelta.x - p.x, vuelta.y - p.y) * ventana.Escala();
            EXPECT_LT(pixelesError, 0.01) << "rotation " << r.fija << "+" << r.rumbo << " at " << p.x << "," << p.y;
            // The height takes no part in scaling or turning and must come back bit for bit, hence
            // the exact comparison.
            EXPECT_EQ(vuelta.z, p.z);
        }
    }
}

TEST_F(VistaCAD_, ARotationBringsItsAzimuthToTheTop)
{
    Punto(0, 0);
    Punto(100, 100);
    ventana.Redibujar();
    const Punto3D centro = ventana.VentanaVista().Centro();
    ventana.FijarRotacion(100);
    Punto3D este;
    // A point 10 units east of the centre. With azimuth 100 (east) at the top it must appear
    // straight above the centre pixel (185, 140), and since screen y grows downwards, above means
    // a smaller y.
    ventana.MundoAPantalla(&este, Punto3D{centro.x + 10, centro.y, 0});
    EXPECT_NEAR(este.x, 185, 1e-9);
    EXPECT_LT(este.y, 140) << "east is up";
    // Both values fall just outside the range, one at each end; the 100 set before has to survive
    // them.
    ventana.FijarRotacion(400);
    ventana.FijarRotacion(-1);
    EXPECT_EQ(ventana.Rotacion(), 100) << "values outside 0..399.9999 are ignored";
}

TEST_F(VistaCAD_, FirstDrawOfAnEmptyWindowLeavesTheViewUnset)
{
    ventana.Redibujar();
    EXPECT_EQ(ventana.Escala(), ESCALA_NO_FIJADA);
    // Another mode is set before each zoom so that the return to MODO_DESPLAZAR can be seen;
    // without it the check would pass on a window that did nothing.
    ventana.FijarModo(MODO_MEDIR);
    ventana.AmpliarZoomPaso();
    EXPECT_EQ(ventana.Modo(), MODO_DESPLAZAR) << "zooms only reset the mode";
    ventana.FijarModo(MODO_MEDIR);
    ventana.ZoomExtension();
    EXPECT_EQ(ventana.Modo(), MODO_DESPLAZAR);
    EXPECT_EQ(ventana.Escala(), ESCALA_NO_FIJADA);
}

TEST_F(VistaCAD_, FirstDrawFramesTheItemsWithinTheMapScaleLimits)
{
    const struct {
        double x1, y1, x2, y2;
        double escalaMapa;  // 0: anything within the limits
        const char* por;
    } casos[] = {
        {10, 20, 10, 20, ESCALA_MAPA_MINIMA, "everything at one point"},
        {0, 0, 1e10, 0, ESCALA_MAPA_MAXIMA, "spread over more than the largest map scale"},
        {0, 0, 100, 50, 0, "an ordinary plan"},
    };
    for (const auto& c : casos) {
        VentanaPrueba v(370, 280);
        v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{c.x1, c.y1, 0}));
        v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{c.x2, c.y2, 0}));
        v.Redibujar();
        const RectanguloEnvolvente& vista = v.VentanaVista();
        const double escalaMapa = vista.Alto() / v.AltoFisico();
        // Compared as a ratio because the two limits are far apart in size and one absolute
        // tolerance would not suit both.
        if (c.escalaMapa != 0) {
            EXPECT_NEAR(escalaMapa / c.escalaMapa, 1.0, 1e-9) << c.por;
        }
        // The tolerance grows with the coordinate: with x2 at 1e10 it allows about 1e4 units, with
        // x2 at 10 about 1e-5.
        EXPECT_NEAR(vista.Centro().x, (c.x1 + c.x2) / 2, 1e-6 * (1 + c.x2)) << c.por;
        EXPECT_NEAR(vista.Centro().y, (c.y1 + c.y2) / 2, 1e-6 * (1 + c.y2)) << c.por;
        EXPECT_NEAR(vista.Ancho() / vista.Alto(), 370.0 / 280.0, 1e-9) << "the view fills the drawing area";
        if (c.escalaMapa == 0) {
            EXPECT_TRUE(vista.Contiene(Punto3D{c.x1, c.y1, 0}) && vista.Contiene(Punto3D{c.x2, c.y2, 0})) << c.por;
            // 348 is 370 less 11 pixels on either side. The width decides here: 100 / 348 = 0.287
            // units a pixel against 50 / 258 = 0.194 for the height, so the view is 0.287 * 370 =
            // 106.3 units wide.
            EXPECT_NEAR(vista.Ancho(), 100 * 370.0 / 348.0, 1e-9)
                << "the wider side fits the drawing area less 11 pixels each side for the markers";
        }
    }
}

// A host's text pinned to the window (a label at pixel 0, 0) has no place
// in the world: zoom extents frames the plan as if it were not there.
TEST_F(VistaCAD_, ZoomExtentsLeavesOutTextsPinnedToTheWindow)
{
    Punto(445100, 4480200);
    Punto(445200, 4480260);
    auto* rotulo = new CTextoCAD(Punto3D{0, 0, 0}, "Dist. 40.000");
    // With world coordinates off, the 0, 0 above is a pixel position. Counted as a world point it
    // would stretch the view over more than 4 million units.
    rotulo->FijarCoordenadasMundo(false);
    ventana.AnadirElemento("TEXTO", rotulo);
    // A text that does belong to the world, placed inside the plan so that the expected frame is
    // still that of the two points.
    auto* enMundo = new CTextoCAD(Punto3D{445150, 4480230, 0}, "PK 0+100");
    ventana.AnadirElemento("TEXTO", enMundo);
    ventana.ZoomExtension();
    const RectanguloEnvolvente& vista = ventana.VentanaVista();
    EXPECT_TRUE(vista.Contiene(Punto3D{445100, 4480200, 0}) && vista.Contiene(Punto3D{445200, 4480260, 0}));
    EXPECT_NEAR(vista.Ancho(), 100 * 370.0 / 348.0, 1e-6)
        << "the plan and its markers fill the drawing area, not the way to the origin";
    EXPECT_NEAR(vista.Centro().x, 445150, 1e-6);
}

// Zoom to extents frames the outermost bases with their whole markers: each
// shows as many pixels as a base in the middle of the plan, wherever the
// plan is wider or taller than the drawing area.
TEST_F(VistaCAD_, ZoomExtentsShowsTheOutermostMarkersWhole)
{
    // One wide plan and one tall one, so that each screen axis in turn is the one that limits the
    // zoom.
    for (const Punto3D esquina : {Punto3D{400, 100, 0}, Punto3D{100, 400, 0}}) {
        VentanaPrueba v(370, 280);
        const Punto3D bases[] = {{0, 0, 0}, esquina, {0, esquina.y, 0}, {esquina.x, 0, 0}};
        for (const Punto3D& b : bases)
            v.AnadirElemento("Bases", new CBaseCAD(b));
        // The reference marker, far from every edge. With 11-pixel margins the tall plan is drawn
        // at about 258 / 400 = 0.645 pixels a unit, so bases 100 units apart lie some 64 pixels
        // apart and the squares counted below do not overlap.
        const Punto3D medio{esquina.x / 2, esquina.y / 2, 0};
        v.AnadirElemento("Bases", new CBaseCAD(medio));
        v.Redibujar();
        // Zooming in first moves the view off the extents, so that ZoomExtension has to frame the
        // plan again.
        v.AmpliarZoom(2.0);
        v.ZoomExtension();
        // Counts the marker pixels in the square of 25 by 25 around the pixel where a world point
        // is drawn.
        const auto tinta = [&](const Punto3D& mundo) {
            Punto3D p;
            v.MundoAPantalla(&p, mundo);
            const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            // The diamond in blue, the cross in black; outside the drawing
            // area nothing counts.
            int n = 0;
            for (int j = y - 12; j <= y + 12; j++)
                for (int i = x - 12; i <= x + 12; i++) {
                    const COLORREF c = v.DCDibujo()->GetPixel(i, j);
                    n += c == AZUL || c == NEGRO;
                }
            return n;
        };
        const int entera = tinta(medio);
        // Keeps the comparison below from passing on blank drawings, where every count would be 0.
        ASSERT_GT(entera, 20);
        for (const Punto3D& b : bases)
            EXPECT_EQ(tinta(b), entera) << "the base at " << b.x << ", " << b.y << " of a plan " << esquina.x
                                        << " x " << esquina.y;
    }
}

// Zoom to extents leaves the outermost points room for a marker that reaches
// 10 pixels from its point on all four edges, at any turn, and below the
// band the host writes its texts in: the pixel a point draws at (its
// position cut to whole pixels) lies 10 pixels or more inside the drawing
// area. Plans of odd sizes and places, so that the cut falls on both sides of
// a whole pixel.
TEST_F(VistaCAD_, ZoomExtentsKeepsWholeMarkersOnEveryEdge)
{
    const struct {
        // Two of the plans have no height or no width, so one side alone has to settle the scale.
        double x0, y0, ancho, alto;
    } planos[] = {{0, 0, 400, 100},         {0, 0, 100, 400},          {356180.37, 4613450.91, 123.7, 98.3},
                  {-17.3, 2.9, 0.731, 0.0}, {445100.1, 4480200.7, 0.0, 61.77}, {12.25, -7.5, 333.3, 222.2},
                  {1000.001, 2000.003, 37.37, 41.41}};
    const double reach = 10.0;
    for (const int franja : {0, 90}) {
        for (const double giro : {0.0, 50.0, 100.0, 250.0}) {
            for (const auto& plano : planos) {
                SCOPED_TRACE("band " + std::to_string(franja) + ", turn " + std::to_string(giro) + ", plan at "
                             + std::to_string(plano.x0) + " of " + std::to_string(plano.ancho) + " x "
                             + std::to_string(plano.alto));
                VentanaPrueba v(370, 280);
                v.FijarFranjaTextos(franja);
                const Punto3D esquinas[] = {{plano.x0, plano.y0, 0},
                                            {plano.x0 + plano.ancho, plano.y0, 0},
                                            {plano.x0, plano.y0 + plano.alto, 0},
                                            {plano.x0 + plano.ancho, plano.y0 + plano.alto, 0}};
                for (const Punto3D& p : esquinas)
                    v.AnadirElemento(CapaPuntos(), new CPtCAD(p));
                // The turn is set before the first draw, so the extents are framed along the
                // turned screen axes from the start.
                v.FijarRotacion(giro);
                v.Redibujar();
                v.AmpliarZoom(3.0);
                v.ZoomExtension();
                int ancho = 0, alto = 0;
                v.TamanoDibujo(&ancho, &alto);
                // Each extreme starts at the opposite edge, so the first point inside the drawing
                // area replaces it.
                double izquierda = ancho, arriba = alto, derecha = 0, abajo = 0;
                for (const Punto3D& p : esquinas) {
                    Punto3D q;
                    v.MundoAPantalla(&q, p);
                    // The edges are tested on the whole pixel the point is drawn at, not on its
                    // exact position: a point at 10.9 is drawn at 10 and still has its 10 pixels.
                    const CPoint pixel = APuntoPantalla(q);
                    EXPECT_GE(pixel.x, reach) << "left edge, point at " << q.x;
                    EXPECT_GE(pixel.y, franja + reach) << "top edge, point at " << q.y;
                    EXPECT_LE(pixel.x + reach, ancho) << "right edge, point at " << q.x;
                    EXPECT_LE(pixel.y + reach, alto) << "bottom edge, point at " << q.y;
                    izquierda = std::min(izquierda, q.x);
                    arriba = std::min(arriba, q.y);
                    derecha = std::max(derecha, q.x);
                    abajo = std::max(abajo, q.y);
                }
                // The plan fills the drawing area along one screen axis at least,
                // less the margin.
                EXPECT_TRUE(derecha - izquierda > ancho - 2 * reach - 3 || abajo - arriba > alto - franja - 2 * reach - 3)
                    << "the plan spans " << derecha - izquierda << " x " << abajo - arriba;
            }
        }
    }
}

TEST_F(VistaCAD_, ZoomsPastTheLimitsLeaveViewAndHistoryAsTheyWere)
{
    // A single point makes the first draw land on the smallest map scale, so the first step
    // inwards is already refused.
    Punto(10, 20);
    ventana.Redibujar();
    const RectanguloEnvolvente antes = ventana.VentanaVista();
    const double escala = ventana.Escala();
    ventana.AmpliarZoomPaso();
    EXPECT_EQ(ventana.VentanaVista(), antes) << "already at 1:0.001";
    EXPECT_EQ(ventana.Escala(), escala);

    // From 1:0.001 out to just below the largest map scale, then one step past it.
    ventana.ReducirZoom(ESCALA_MAPA_MAXIMA / ESCALA_MAPA_MINIMA / 1.2);
    const RectanguloEnvolvente lejos = ventana.VentanaVista();
    // A view at 1 / 1.2 of the largest map scale is still within the limits; the step that follows
    // would pass them and must leave the view as it is.
    EXPECT_NEAR(EscalaMapa() / (ESCALA_MAPA_MAXIMA / 1.2), 1.0, 1e-9);
    ventana.ReducirZoomPaso();
    EXPECT_EQ(ventana.VentanaVista(), lejos);
    // One step back reaches the first view directly. Had the refused step outwards been recorded,
    // the far view would come back instead.
    ventana.ZoomPrevio();
    EXPECT_EQ(ventana.VentanaVista(), antes) << "the history holds only the zoom that was kept";
}

TEST_F(VistaCAD_, ZoomByABoxAndBack)
{
    Punto(0, 0);
    Punto(370, 280);
    ventana.Redibujar();
    const RectanguloEnvolvente inicial = ventana.VentanaVista();
    // Both corners share x = 50, so the box has height but no width to derive a scale from.
    ventana.ZoomVentana(Punto3D{50, 50, 0}, Punto3D{50, 90, 0});
    EXPECT_EQ(ventana.VentanaVista(), inicial) << "a box without area only redraws";
    EXPECT_EQ(ventana.Modo(), MODO_DESPLAZAR);
    // The corners run from right to left, so their order must not matter. The box is 100 by 50;
    // filling the height would need only 50 * 370 / 280 = 66 units of width, so the 100 decides,
    // with no marker margin added.
    ventana.ZoomVentana(Punto3D{150, 40, 0}, Punto3D{50, 90, 0});
    EXPECT_NEAR(ventana.VentanaVista().Centro().x, 100, 1e-9);
    EXPECT_NEAR(ventana.VentanaVista().Ancho(), 100, 1e-9) << "the box's wider side fills the window";
    ventana.ZoomPrevio();
    EXPECT_EQ(ventana.VentanaVista(), inicial);
}

// On a turned map a box is taken across and up the screen: a zoom window
// puts both corners on the drawing's edges, the markers' zoom keeps both
// points 11 pixels inside (below a band when there is one), and the items
// near the turned corners are drawn.
TEST_F(VistaCAD_, OnATurnedMapBoxesAreTakenAlongTheScreen)
{
    const Punto3D a{1000, 2000, 0};
    for (const double giro : {0.0, 50.0, 100.0, 250.0}) {
        SCOPED_TRACE("turn " + std::to_string(giro));
        VentanaPrueba v(370, 280);
        int ancho = 0, alto = 0;
        v.TamanoDibujo(&ancho, &alto);
        // b up and to the right of a on the turned screen, so that the
        // markers' zoom puts them in opposite corners (half a metre a pixel).
        const double g = giro * M_PI / 200.0, u = (ancho - 22) * 0.5, w = (alto - 22) * 0.5;
        // On the turned screen, right is the world direction (cos g, -sin g) and up is (sin g, cos
        // g). At 100 gon, b is therefore a plus 129 east and 174 south: (1129, 1826).
        const Punto3D b{a.x + u * std::cos(g) + w * std::sin(g), a.y - u * std::sin(g) + w * std::cos(g), 0};
        v.AnadirElemento(CapaPuntos(), new CPtCAD(a));
        v.AnadirElemento(CapaPuntos(), new CPtCAD(b));
        v.FijarRotacion(giro);
        v.Redibujar();
        const auto enPantalla = [&](const Punto3D& p) {
            Punto3D q;
            v.MundoAPantalla(&q, p);
            return q;
        };

        v.ZoomVentana(a, b);
        Punto3D pa = enPantalla(a), pb = enPantalla(b);
        const double cajaX = std::fabs(pa.x - pb.x), cajaY = std::fabs(pa.y - pb.y);
        // The 174 by 129 box is limited by its width: at 370 pixels across it is about 274 high.
        // One axis must be filled, and the two checks after this one keep the other inside.
        EXPECT_TRUE(std::fabs(cajaX - ancho) < 1e-6 || std::fabs(cajaY - alto) < 1e-6)
            << "the box fills the drawing: " << cajaX << " x " << cajaY;
        EXPECT_LE(cajaX, ancho + 1e-6);
        EXPECT_LE(cajaY, alto + 1e-6);

        for (const int franja : {0, 90}) {
            v.FijarFranjaTextos(franja);
            // Without a band both axes give 2 pixels a unit (348 / 174 and 258 / 129). A band of
            // 90 leaves 168 pixels of height, so the scale drops to 168 / 129, about 1.3.
            v.ZoomMarcadores(a, b, 0.0);
            pa = enPantalla(a);
            pb = enPantalla(b);
            for (const Punto3D& p : {pa, pb}) {
                EXPECT_GE(p.x, 11.0 - 1e-6);
                EXPECT_LE(p.x, ancho - 11.0 + 1e-6);
                EXPECT_GE(p.y, franja + 11.0 - 1e-6) << "band " << franja;
                EXPECT_LE(p.y, alto - 11.0 + 1e-6);
                EXPECT_GT(PixelesPintados(v.DCDibujo(), static_cast<int>(p.x) - 3, static_cast<int>(p.y) - 3,
                                          static_cast<int>(p.x) + 4, static_cast<int>(p.y) + 4),
                          0)
                    << "the point at (" << p.x << ", " << p.y << ") is drawn";
            }
            EXPECT_TRUE(v.PuntoEnVista(a) && v.PuntoEnVista(b));
        }
    }
}

TEST_F(VistaCAD_, MarkerHeadingTurnsTheViewOnlyBeyondTenGon)
{
    Punto(0, 0);
    Punto(100, 100);
    ventana.Redibujar();
    ventana.FijarRotacionAutomatica(1);
    ventana.FijarRotacionRumbo(395);
    ventana.FijarObjetoMovil(0);
    // The angle is taken the short way round through 400: from 395 to 5 is 10 gon, which is not
    // enough. A plain difference would give 390 and turn the view.
    ventana.MoverObjetoMovil(Punto3D{50, 50, 0}, 5);
    EXPECT_EQ(ventana.RotacionRumbo(), 395) << "10 gon away";
    ventana.MoverObjetoMovil(Punto3D{50, 50, 0}, 6);
    EXPECT_EQ(ventana.RotacionRumbo(), 6) << "11 gon away";
    ventana.MoverObjetoMovil(Punto3D{50, 50, 0}, 400);
    EXPECT_EQ(ventana.RotacionRumbo(), 6) << "headings above 399.9999 are ignored";
}

TEST_F(VistaCAD_, AFollowedMarkerLeavingTheViewRecentresItOutsideTheHistory)
{
    Punto(0, 0);
    Punto(100, 100);
    ventana.Redibujar();
    const RectanguloEnvolvente inicial = ventana.VentanaVista();
    ventana.FijarObjetoMovil(0);
    // The marker lies far outside the view, but following is still off, so the view must not move.
    ventana.MoverObjetoMovil(Punto3D{1000, 1000, 0}, 0);
    EXPECT_EQ(ventana.VentanaVista(), inicial) << "not followed";
    ventana.FijarSeguimiento(true);
    ventana.MoverObjetoMovil(Punto3D{1000, 1000, 0}, 0);
    EXPECT_NEAR(ventana.VentanaVista().Centro().x, 1000, 1e-9);
    // Following moves the centre and keeps the scale, so the width stays as it was.
    EXPECT_NEAR(ventana.VentanaVista().Ancho(), inicial.Ancho(), 1e-9);
    ventana.ZoomPrevio();
    EXPECT_EQ(ventana.VentanaVista(), inicial) << "the first view is the newest in the history";
}

TEST_F(VistaCAD_, StatusStripShortensTheDrawingAndResetsTheViewWhenItChanges)
{
    Punto(0, 0);
    Punto(100, 100);
    ventana.FijarVisibilidadCapa(ventana.NombreCapaEstado(), true);
    // The drawing height is read after Regenerar, once the strip has been made visible by its
    // layer's name.
    ventana.Regenerar();
    int ancho, alto;
    ventana.TamanoDibujo(&ancho, &alto);
    EXPECT_EQ(alto, 280 - ALTO_FRANJA_ESTADO);
    ventana.Redibujar();
    ventana.AmpliarZoom(3);
    // The visibility has to be read before it is changed: ReiniciarSiCambiaCapaEstado is given the
    // old state to tell whether the strip changed.
    const bool antes = ventana.CapaEstadoVisible();
    ventana.FijarVisibilidadCapa(ventana.NombreCapaEstado(), false);
    ventana.ReiniciarSiCambiaCapaEstado(antes);
    EXPECT_EQ(ventana.Escala(), ESCALA_NO_FIJADA);
    ventana.Redibujar();
    // Without the strip, 280 - 22 = 258 pixels hold the plan's 100 units, and the height limits
    // the zoom: 100 * 280 / 258 = 108.5 units.
    EXPECT_NEAR(ventana.VentanaVista().Alto(), 100 * 280.0 / 258.0, 1e-9)
        << "the next full redraw zooms to the extents and the markers' margin";

    ventana.EliminarCapas();
    ventana.FijarVisibilidadCapa(ventana.NombreCapaEstado(), true);
    ventana.Regenerar();
    ventana.TamanoDibujo(&ancho, &alto);
    EXPECT_EQ(alto, 280 - ALTO_FRANJA_ESTADO) << "the strip follows the name even without the layer";
}

TEST_F(VistaCAD_, AWindowWithoutRoomBelowItsStripsDrawsNothing)
{
    VentanaPrueba baja(100, 15);
    baja.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{1, 1, 0}));
    baja.FijarVisibilidadCapa(baja.NombreCapaEstado(), true);
    // Grid, compass, redraw and a zoom step all have to return on a drawing area without usable
    // height; the reported height is the plain difference, not raised to some minimum.
    baja.MostrarRejilla();
    baja.FijarSeparacionRejilla(1, 1);
    baja.MostrarBrujula();
    baja.Regenerar();
    baja.Redibujar();
    baja.AmpliarZoomPaso();
    int ancho, alto;
    baja.TamanoDibujo(&ancho, &alto);
    EXPECT_EQ(alto, 15 - ALTO_FRANJA_ESTADO);
}

TEST_F(VistaCAD_, ItemsGoToTheLayerWhateverTheCaseOfItsName)
{
    ventana.AnadirCapa("Relleno");
    // The value returned is the item's position in its layer: 0 and then 1 show that both
    // spellings reached the same one.
    EXPECT_EQ(ventana.AnadirElemento("RELLENO", new CPtCAD(Punto3D{})), 0);
    EXPECT_EQ(ventana.AnadirElemento("relleno", new CPtCAD(Punto3D{})), 1);
    CListaCapas copia;
    ventana.CopiarCapas(&copia);
    EXPECT_EQ(copia.NumCapas(), 2) << "the status layer and Relleno";
}

TEST_F(VistaCAD_, SavedViewReopensAWindowWhereTheLastOneWas)
{
    // The saved view is static and outlives the windows, so whatever an earlier test left is
    // cleared first.
    CBrenzCAD::BorrarVistaEstatica(1);
    RectanguloEnvolvente guardada;
    double escala;
    {
        CBrenzCAD v;
        v.RecuperarVistaEstatica(1);  // as the drawing window dialog opens
        v.FijarTamanoVentana(370, 280);
        v.Inicializar();
        v.Regenerar();
        v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{0, 0, 0}));
        v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{500, 500, 0}));
        v.Redibujar();
        v.AmpliarZoom(2);
        guardada = v.VentanaVista();
        escala = v.Escala();
        v.GuardarVistaEstatica(0);
        v.GuardarVistaEstatica(1);
    }
    CBrenzCAD otra;
    otra.RecuperarVistaEstatica(1);
    otra.FijarTamanoVentana(370, 280);
    otra.Inicializar();
    otra.Regenerar();
    // A single point, unlike the two of the first window: framing the items again would give
    // another view, so equality shows that the redraw kept the recovered one.
    otra.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{0, 0, 0}));
    otra.Redibujar();
    EXPECT_EQ(otra.VentanaVista(), guardada);
    EXPECT_EQ(otra.Escala(), escala);
    EXPECT_EQ(otra.FactorVertical(), 5) << "the factor of the whole run";

    CBrenzCAD::BorrarVistaEstatica(1);
    CBrenzCAD tercera;
    tercera.RecuperarVistaEstatica(1);
    EXPECT_EQ(tercera.Escala(), ESCALA_NO_FIJADA) << "after a project is opened the view starts afresh";
}

} // namespace
