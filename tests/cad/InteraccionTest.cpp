// The drawing window under the stylus: where a touch lands, zoom-window and
// pan drags, the rubber line, designation returned to the host, the
// information touch and the information box.
#include <cmath>
#include <cstring>
#include <string>

#include "EntornoCAD.h"
#include "cad/CPuntoCAD.h"

using namespace prueba_cad;

namespace {

// Drives the drawing window with forwarded press, move and release events and checks what follows
// in its screen image, its world box, its mode and the host's callbacks. The fixture draws two
// points at one pixel a metre; a test then chooses a mode, forwards touches and reads the results
// back. Touches count only once the pending regeneration has been drawn, so Redibujar must come
// before them. Hosts are played by two callbacks that receive the address of a local record as an
// integer and fill it in.
constexpr COLORREF FONDO_CUADRO = RGB(255, 255, 170);
constexpr UINT PULSADO = BOTON_IZQUIERDO_PULSADO;

// A window of 200 x 150 pixels showing the world box (0, 0)-(200, 150) at
// one pixel a metre: pixel (x, y) is the world point (x, 150 - y).
class Interaccion : public PruebaCAD {
protected:
    Interaccion()
    {
        v.AnadirElemento(CapaPuntos(), new CPuntoCAD(Punto3D{50, 50, 10}, "P1", "BORDE"));
        v.AnadirElemento(CapaPuntos(), new CPuntoCAD(Punto3D{150, 100, 12}, "P2", "ARBOL"));
        v.FijarVentana(RectanguloEnvolvente(0, 0, 200, 150));
        v.FijarEscala(1.0);
        // The window's constructor leaves a regeneration pending, and touches are ignored until a
        // redraw clears it.
        v.Redibujar();
    }

    // A whole drag with a single move, released where that move ended. The release carries no
    // button flag because the button is already up.
    void Arrastrar(int x1, int y1, int x2, int y2)
    {
        v.ReenviarBotonPulsado(PULSADO, x1, y1);
        v.ReenviarRatonMovido(PULSADO, x2, y2);
        v.ReenviarBotonSoltado(0, x2, y2);
    }
    // Black pixels of row y between x0 and x1 on what the window shows.
    int NegrosEnFila(int y, int x0, int x1)
    {
        // Counts exact black only, with x1 excluded, so smoothed or coloured pixels do not add to
        // it.
        int n = 0;
        for (int x = x0; x < x1; x++)
            n += v.DCPantalla()->GetPixel(x, y) == NEGRO;
        return n;
    }
    // Compares the sides in the order minimum x, minimum y, maximum x, maximum y, in world metres.
    // The margin absorbs rounding from the conversions between pixels and metres.
    bool MismaVentana(double x1, double y1, double x2, double y2) const
    {
        const RectanguloEnvolvente& w = v.VentanaVista();
        return std::fabs(w.XMin() - x1) < 1e-6 && std::fabs(w.YMin() - y1) < 1e-6 && std::fabs(w.XMax() - x2) < 1e-6
               && std::fabs(w.YMax() - y2) < 1e-6;
    }

    // Built after the base class has forgotten the remembered layer visibility, and destroyed
    // before it is forgotten again, so no test inherits another's layers.
    VentanaPrueba v{200, 150};
};

TEST_F(Interaccion, ZonesOfTheWindow)
{
    // With a menu of 24 rows and the state layer shown, the drawing keeps rows 24 to 129 of the
    // 150. Each zone includes its first row and excludes the row after its last.
    v.FijarAltoMenu(24);
    v.FijarVisibilidadCapa(v.NombreCapaEstado(), true);
    const struct {
        int x, y, zona;
        const char* por;
    } casos[] = {
        {-1, 10, ZONA_FUERA, "left of the window"},   {200, 10, ZONA_FUERA, "right edge excluded"},
        {10, 0, ZONA_MENU, "top row: the menu strip"}, {10, 23, ZONA_MENU, "last row of the strip"},
        {10, 24, ZONA_DIBUJO, "first row of drawing"}, {10, 129, ZONA_DIBUJO, "last row of drawing"},
        {10, 130, ZONA_FRANJA, "the bottom strip"},    {10, 150, ZONA_FUERA, "below the window"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(v.ZonaEnPunto(CPoint(c.x, c.y)), c.zona) << c.por;
}

TEST_F(Interaccion, ZoomWindowDragShowsTheRectangleAndZoomsToIt)
{
    CBrenzCAD::MenuZoomVentana(&v, 0);
    ASSERT_EQ(v.Modo(), MODO_ZOOM_VENTANA);
    v.ReenviarBotonPulsado(PULSADO, 40, 40);
    v.ReenviarRatonMovido(PULSADO, 140, 100);
    // Starting at x = 41 leaves out the rectangle's left side. A solid top side would fill all 99
    // pixels counted, so a number between 20 and 99 means dashes.
    EXPECT_GT(NegrosEnFila(40, 41, 140), 20) << "the dashed top side of the rectangle";
    EXPECT_LT(NegrosEnFila(40, 41, 140), 99) << "dashed, not solid";
    v.ReenviarBotonSoltado(0, 140, 100);
    // The box (40, 50)-(140, 110) at the largest scale that shows it whole: 2 pixels a metre.
    EXPECT_DOUBLE_EQ(v.Escala(), 2.0);
    // The scale is the smaller of 200 / 100 and 150 / 60. At 2 pixels a metre the window covers
    // 100 x 75 m, centred on the dragged box's centre (90, 80), so y runs from 42.5 to 117.5 and
    // shows more than was dragged.
    EXPECT_TRUE(MismaVentana(40, 42.5, 140, 117.5));
    EXPECT_EQ(v.Modo(), MODO_DESPLAZAR) << "back in the default mode";
    EXPECT_FALSE(v.HayCopiaDibujo());
    EXPECT_EQ(NegrosEnFila(40, 0, 200), 0) << "the rectangle is gone";
    v.ZoomPrevio();
    EXPECT_TRUE(MismaVentana(0, 0, 200, 150)) << "the view before the zoom is in the history";
}

TEST_F(Interaccion, ZoomWindowLeftOutsideRemovesTheRectangleAndDoesNotZoom)
{
    CBrenzCAD::MenuZoomVentana(&v, 0);
    v.ReenviarBotonPulsado(PULSADO, 40, 40);
    v.ReenviarRatonMovido(PULSADO, 140, 100);
    // x = 250 is past the window's 200 pixels, so both this move and the release fall outside the
    // drawing.
    v.ReenviarRatonMovido(PULSADO, 250, 100);
    EXPECT_EQ(NegrosEnFila(40, 41, 140), 0) << "leaving the drawing takes the rectangle off";
    v.ReenviarBotonSoltado(0, 250, 100);
    EXPECT_TRUE(MismaVentana(0, 0, 200, 150));
    EXPECT_EQ(v.Modo(), MODO_ZOOM_VENTANA) << "the drag is not ended";
    // The next touch starts a new one.
    Arrastrar(100, 20, 160, 60);
    // The new rectangle is 60 x 40 pixels; the width decides, since 200 / 60 is less than 150 /
    // 40.
    EXPECT_DOUBLE_EQ(v.Escala(), 200.0 / 60.0);
}

TEST_F(Interaccion, ZoomWindowClickWithoutDragRedrawsWithoutNewView)
{
    CBrenzCAD::MenuZoomVentana(&v, 0);
    // Press and release on one pixel give a rectangle without size, which has no scale to zoom to.
    // The mode still ends, unlike after a release outside.
    Arrastrar(60, 60, 60, 60);
    EXPECT_TRUE(MismaVentana(0, 0, 200, 150));
    EXPECT_EQ(v.Modo(), MODO_DESPLAZAR);
    v.ZoomPrevio();
    EXPECT_TRUE(MismaVentana(0, 0, 200, 150)) << "no view was pushed";
}

TEST_F(Interaccion, PanMovesThePictureWhileDraggingAndTheViewOnRelease)
{
    ASSERT_EQ(v.Modo(), MODO_DESPLAZAR);
    const CRect antes = CajaPintada(v.DCPantalla(), 200, 150);
    v.ReenviarBotonPulsado(PULSADO, 100, 75);
    v.ReenviarRatonMovido(PULSADO, 130, 85);
    const CRect durante = CajaPintada(v.DCPantalla(), 200, 150);
    // The picture moves by the drag itself: 130 - 100 to the right and 85 - 75 down.
    EXPECT_EQ(durante.left, antes.left + 30);
    EXPECT_EQ(durante.top, antes.top + 10) << "the drawing copy shifted by the drag";
    v.ReenviarBotonSoltado(0, 130, 85);
    // The view moves against the picture in x: 30 pixels right take its sides 30 m west. World y
    // grows upwards, so 10 pixels down raise it by 10 m.
    EXPECT_TRUE(MismaVentana(-30, 10, 170, 160));
    EXPECT_EQ(v.Modo(), MODO_DESPLAZAR) << "pan stays on";
    Punto3D p;
    v.MundoAPantalla(&p, Punto3D{50, 50, 0});
    // With the new view, P1 is at 50 - (-30) = 80 across and 160 - 50 = 110 down.
    EXPECT_DOUBLE_EQ(p.x, 80.0);
    EXPECT_DOUBLE_EQ(p.y, 110.0);
    v.ZoomPrevio();
    EXPECT_TRUE(MismaVentana(0, 0, 200, 150));
}

TEST_F(Interaccion, TouchesWhileRegenerationIsPendingAreIgnored)
{
    // Leaves the picture out of date, so the whole drag that follows must be dropped, its release
    // included.
    v.Regenerar();
    Arrastrar(100, 75, 130, 85);
    EXPECT_TRUE(MismaVentana(0, 0, 200, 150));
    v.Redibujar();
    // A release that ends no drag begun in the drawing does nothing either.
    v.ReenviarBotonSoltado(0, 130, 85);
    EXPECT_TRUE(MismaVentana(0, 0, 200, 150));
}

// What a host keeps of a designation: the usual callback of the Part.
struct Anfitrion {
    int llamadas = 0;
    CBrenzCAD* ventana = nullptr;
    double x = 0, y = 0;
    // The host's own record of the answer, which the test can read after the callback has
    // returned.
    InfoElementoCAD info;
};

// The argument is the host record's address passed as an integer. The callback reads the
// designated point, asks the window which element lies there among the names in the list, and
// hands the answer back. The test then finds that answer through InfoElementoDesignado and in the
// box on the screen.
void AlDesignarInteraccion(CBrenzCAD* ventana, std::intptr_t argumento)
{
    auto* anfitrion = reinterpret_cast<Anfitrion*>(argumento);
    anfitrion->llamadas++;
    anfitrion->ventana = ventana;
    ventana->PuntoDesignado(&anfitrion->x, &anfitrion->y);
    Vector<codigo_t> todas(128);
    codigo_t nombre{};
    std::strcpy(nombre.texto, LeeMensaje(0, 4, 148));
    todas.Anadir(nombre);
    ventana->InfoElementoEnPunto(&anfitrion->info, anfitrion->x, anfitrion->y, todas);
    ventana->FijarInfoElemento(anfitrion->info);
}

TEST_F(Interaccion, DesignationReturnsTheElementToTheHost)
{
    Anfitrion anfitrion;
    // The window is given the address of a local, so the record must outlive the touches that can
    // call back.
    v.FijarCallbackDesignar(AlDesignarInteraccion, reinterpret_cast<std::intptr_t>(&anfitrion), 1);
    v.ReenviarBotonPulsado(PULSADO, 52, 98);
    EXPECT_EQ(anfitrion.llamadas, 0) << "designation needs its mode";
    v.ConmutarModoDesignar();
    ASSERT_EQ(v.Modo(), MODO_DESIGNAR);
    // Pixel (52, 98) is the world point (52, 52), two metres from P1 on each axis. The host
    // receives the touch's position, while the information carries the element's own (50, 50).
    v.ReenviarBotonPulsado(PULSADO, 52, 98);
    ASSERT_EQ(anfitrion.llamadas, 1);
    EXPECT_EQ(anfitrion.ventana, &v);
    EXPECT_DOUBLE_EQ(anfitrion.x, 52.0);
    EXPECT_DOUBLE_EQ(anfitrion.y, 52.0);
    InfoElementoCAD designado;
    ASSERT_TRUE(v.InfoElementoDesignado(&designado));
    const std::string texto = designado.texto;
    // A find from the end limited to position 0 is a test of how the text starts: a catalogue
    // label, the layer and a line break.
    EXPECT_EQ(texto.rfind(std::string(LeeMensaje(0, 4, 113)) + ": " + CapaPuntos() + "\n", 0), 0u) << texto;
    EXPECT_NE(texto.find("P1"), std::string::npos) << texto;
    EXPECT_DOUBLE_EQ(designado.x, 50.0) << "the element's own position";
    EXPECT_DOUBLE_EQ(designado.y, 50.0);
    // PixelesPintados counts the pixels that differ from the given colour, so the rest are those
    // of the box's background. A count of 200 * 150 further down therefore means no box.
    EXPECT_GT(200 * 150 - PixelesPintados(v.DCPantalla(), 0, 0, 200, 150, FONDO_CUADRO), 0)
        << "the information box is shown";

    // Away from every element: the point's coordinates, no element.
    v.ReenviarBotonPulsado(PULSADO, 190, 10);
    EXPECT_EQ(anfitrion.llamadas, 2);
    // An empty text is the sign that no element was found; the coordinates are then the touch's,
    // 150 - 10 = 140 in y.
    EXPECT_EQ(anfitrion.info.texto[0], '\0');
    EXPECT_DOUBLE_EQ(anfitrion.info.x, 190.0);
    EXPECT_DOUBLE_EQ(anfitrion.info.y, 140.0);
    EXPECT_FALSE(v.InfoElementoDesignado(&designado));

    v.ConmutarModoDesignar();
    EXPECT_EQ(v.Modo(), MODO_DESPLAZAR);
    EXPECT_FALSE(v.HayCopiaDibujo());
    EXPECT_EQ(PixelesPintados(v.DCPantalla(), 0, 0, 200, 150, FONDO_CUADRO), 200 * 150) << "no box any more";
}

TEST_F(Interaccion, InformationTouchTakesOnlyElementsWithinTenPixels)
{
    v.ConmutarModoInfo();
    // P1 is drawn at pixel (50, 100). A touch at x = 60 searches from 50 up to but not including
    // 70 and finds it; one at x = 40 stops short of 50. The touch at (41, 91) is nearly 13 pixels
    // away and still counts, because the area is a square and not a circle.
    const struct {
        int x, y;
        bool elemento;
        const char* por;
    } casos[] = {
        {59, 100, true, "9 pixels right of P1"},
        {60, 100, true, "10 pixels right: the square's left side counts"},
        {40, 100, false, "10 pixels left: its right side does not"},
        {50, 90, false, "10 pixels above: nor its bottom"},
        {41, 91, true, "9 pixels up and left"},
        {150, 50, true, "on P2"},
    };
    for (const auto& c : casos) {
        v.ReenviarBotonPulsado(PULSADO, c.x, c.y);
        const InfoElementoCAD& d = v.ElementoDesignado();
        EXPECT_EQ(d.texto[0] != '\0', c.elemento) << c.por;
        if (!c.elemento) {
            EXPECT_DOUBLE_EQ(d.x, c.x) << c.por;
            EXPECT_DOUBLE_EQ(d.y, 150.0 - c.y) << c.por;
        }
    }
}

TEST_F(Interaccion, InformationBoxSizeAndPlace)
{
    v.ConmutarModoInfo();
    int ancho = 0, alto = 0;
    // The longest line has 20 characters, 7 * 20 + 4 = 144, and three lines are left without the
    // empty one, 12 * 3 + 4 = 40.
    TamanoCuadroInfo("abcdefghijklmnopqrst\nab\n\nabc", &ancho, &alto);
    EXPECT_EQ(ancho, 144) << "7 pixels a character of the longest line, and 4";
    EXPECT_EQ(alto, 40) << "12 pixels a line (empty ones dropped), and 4";
    TamanoCuadroInfo(std::string(80, 'x').c_str(), &ancho, &alto);
    EXPECT_EQ(ancho, 7 * 63 + 4) << "a long line is cut to 63 characters";

    // A touch where the box would stand (top-left) puts it just below.
    v.ReenviarBotonPulsado(PULSADO, 5, 5);
    // The height of a box with two lines of text, 28 pixels. Moved below its usual place, the box
    // has its background at row 31 and leaves row 3 free.
    const int h = 2 * 12 + 4;
    EXPECT_EQ(v.DCPantalla()->GetPixel(3, h + 3), FONDO_CUADRO);
    EXPECT_NE(v.DCPantalla()->GetPixel(3, 3), FONDO_CUADRO);
    v.ReenviarBotonPulsado(PULSADO, 150, 120);
    EXPECT_EQ(v.DCPantalla()->GetPixel(3, 3), FONDO_CUADRO);
}

struct Linea {
    int llamadas = 0;
    Punto3D inicio, fin;
};

// Reads both ends from the window while the callback runs, already in world metres.
void AlTerminarLinea(CBrenzCAD* ventana, std::intptr_t argumento)
{
    auto* linea = reinterpret_cast<Linea*>(argumento);
    linea->llamadas++;
    linea->inicio = ventana->InicioLineaElastica();
    linea->fin = ventana->FinLineaElastica();
}

TEST_F(Interaccion, RubberLineEndsInTheHostsCallback)
{
    Linea linea;
    v.FijarCallbackLineaElastica(AlTerminarLinea, reinterpret_cast<std::intptr_t>(&linea));
    CBrenzCAD::MenuLineaElastica(&v, 0);
    ASSERT_EQ(v.Modo(), MODO_LINEA_ELASTICA);
    v.ReenviarBotonPulsado(PULSADO, 20, 20);
    v.ReenviarRatonMovido(PULSADO, 100, 60);
    // The line from (20, 20) to (100, 60) crosses this area from (40, 30) to (80, 50), clear of
    // the places where P1 and P2 are marked. It is dashed, so only a few pixels are asked for.
    EXPECT_GT(PixelesPintados(v.DCPantalla(), 40, 25, 80, 55), 5) << "the dashed line while dragging";
    v.ReenviarBotonSoltado(0, 100, 60);
    ASSERT_EQ(linea.llamadas, 1);
    EXPECT_DOUBLE_EQ(linea.inicio.x, 20.0);
    // Screen rows are turned into world heights: 150 - 20 = 130 at the start and 150 - 60 = 90 at
    // the end.
    EXPECT_DOUBLE_EQ(linea.inicio.y, 130.0);
    EXPECT_DOUBLE_EQ(linea.fin.x, 100.0);
    EXPECT_DOUBLE_EQ(linea.fin.y, 90.0);
    EXPECT_EQ(v.Modo(), MODO_DESPLAZAR);
}

} // namespace
