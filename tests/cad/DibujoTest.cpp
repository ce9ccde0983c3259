// The drawing window's pipeline and what its items put on the screen: the
// progressive redraw, point symbols, labels at the scale limit, texts, the
// scale bar, the north arrow, the grid and the moving marker.
#include <atomic>
#include <cstring>
#include <thread>

#include "EntornoCAD.h"
#include "cad/CBaseCAD.h"
#include "cad/CLineaElastica.h"
#include "cad/CObjetivoCAD.h"
#include "cad/CPtConTextoCAD.h"
#include "cad/CPuntoCAD.h"
#include "cad/CTextoCAD.h"
#include "app/CuadrosMensaje.h"
#include "platform/MessageBox.h"

using namespace prueba_cad;

namespace {

// An item that counts its drawings.
class ItemContadoDibujo : public CPtCAD {
public:
    // The counter is borrowed and read only in Dibujar(). It is atomic because the worker test
    // draws these items from two threads at once.
    ItemContadoDibujo(const Punto3D& p, std::atomic<int>* dibujos) : CPtCAD(p), dibujos_(dibujos) {}
    void Dibujar(CBrenzCAD* v) override
    {
        // One increment per call, so the total tells how often the window drew the item, not how
        // many items it holds.
        ++*dibujos_;
        CPtCAD::Dibujar(v);
    }

private:
    std::atomic<int>* dibujos_;
};

// A 100 x 100 window showing world (0, 0)-(100, 100) at one pixel a metre:
// world (x, 100 - y) is pixel (x, y).
class DibujoPrueba : public PruebaCAD {
protected:
    // The view is set first and the scale second; the redraw then brings the drawing buffer to
    // that view before a test adds its first item.
    DibujoPrueba()
    {
        ventana.FijarVentana(RectanguloEnvolvente(0, 0, 100, 100));
        ventana.FijarEscala(1.0);
        ventana.Redibujar();
    }

    // Turns the y axis round, because world y grows upwards and pixel rows grow downwards:
    // EnPixel(10, 10) is world (10, 90).
    static Punto3D EnPixel(double x, double y, double z = 0) { return {x, 100 - y, z}; }
    // The buffer that holds the items alone. The marker and the north arrow are looked for in
    // DCComposicion(), the finished picture in DCPantalla().
    CDC* Dibujado() { return ventana.DCDibujo(); }
    // Hands over the item and asks for a paint, not a full redraw, so whatever the buffer already
    // shows stays under it. The tests don't delete an item after passing it to the window.
    void Mostrar(const char* capa, CItemCAD* item)
    {
        ventana.AnadirElemento(capa, item);
        ventana.Pintar();
    }
    // The three layers that decide whether names, heights and codes are written. The layer named
    // after a point's code is a fourth one, which a test adds itself when it wants the code's
    // symbol.
    void CapasDeEtiquetas()
    {
        for (const char* c : {CapaNombres(), CapaCotas(), CapaCodigos()})
            ventana.AnadirCapa(c);
    }

    VentanaPrueba ventana{100, 100};
};

// Follows one counter through the whole sequence: five items drawn by the redraw, a sixth by the
// next paint, nothing new by a second paint or a redraw of a hidden layer, then six more once the
// layer shows again, which makes 12.
TEST_F(DibujoPrueba, ProgressiveRedrawDrawsOnlyNewItems)
{
    std::atomic<int> dibujos{0};
    for (int i = 0; i < 5; i++)
        ventana.AnadirElemento(CapaPuntos(), new ItemContadoDibujo(EnPixel(10 + i, 10), &dibujos));
    ventana.Redibujar();
    EXPECT_EQ(dibujos, 5);
    ventana.AnadirElemento(CapaPuntos(), new ItemContadoDibujo(EnPixel(50, 50), &dibujos));
    ventana.Pintar();
    EXPECT_EQ(dibujos, 6) << "a paint draws the new item only";
    EXPECT_NE(Dibujado()->GetPixel(10, 10), BLANCO) << "over the existing drawing";
    // With no item added since the last paint there is nothing left to draw, so the count must
    // stand still.
    ventana.Pintar();
    EXPECT_EQ(dibujos, 6);
    ventana.FijarVisibilidadCapa(CapaPuntos(), false);
    // The redraw, unlike a paint, goes through items already drawn, so an unchanged count here can
    // only come from the hidden layer.
    ventana.Redibujar();
    EXPECT_EQ(dibujos, 6) << "hidden layers are not drawn";
    ventana.FijarVisibilidadCapa(CapaPuntos(), true);
    ventana.Redibujar();
    EXPECT_EQ(dibujos, 12) << "a full redraw draws everything again";
}

// Two threads paint the same window while one of them also adds to it. An item drawn by both would
// push the count over 200, and one skipped by both would leave it short.
TEST_F(DibujoPrueba, AWorkerFillsAndPaintsWhileTheWindowIsPainted)
{
    std::atomic<int> dibujos{0};
    std::atomic<bool> fin{false};
    // The layer name is copied before the thread starts, so the worker reads its own constant
    // string and does not call CapaPuntos() itself.
    const std::string capa = CapaPuntos();
    std::thread trabajador([&] {
        for (int i = 0; i < 200; i++) {
            // Columns run from 5 to 94 and rows from 5 to 71 (199 / 3 + 5), so all the items lie
            // inside the view and none is left out for being outside it.
            ventana.AnadirElemento(capa.c_str(), new ItemContadoDibujo(EnPixel(i % 90 + 5, i / 3 + 5), &dibujos));
            if (i % 10 == 0)
                ventana.Pintar();
        }
        // The last paint inside the loop comes at i = 190, so the items 191 to 199 may still be
        // waiting. This paint has to come before fin is set, or the main loop could stop with some
        // of them undrawn.
        ventana.Pintar();
        fin = true;
    });
    while (!fin)
        ventana.Pintar();
    // The count is read after the join, when neither thread can still be drawing.
    trabajador.join();
    EXPECT_EQ(dibujos, 200) << "every item drawn exactly once";
}

// Size 3 reaches 3 pixels each way from the centre: columns and rows 7 to 12, with 13 left out.
// That is 6 x 6 = 36 pixels, and the right and bottom of the box returned by CajaDeColor() are
// exclusive too.
TEST_F(DibujoPrueba, FilledSquareSymbolCoversItsBoxWithoutRightAndBottomEdge)
{
    auto* p = new CPtCAD(EnPixel(10, 10));
    p->FijarSimbolo(SIMBOLO_CUADRADO)->FijarTamano(3)->FijarColor(ROJO);
    Mostrar(CapaPuntos(), p);
    EXPECT_EQ(CajaDeColor(Dibujado(), 100, 100, ROJO), CRect(7, 7, 13, 13));
    EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100), 36);
}

// Each case names one pixel its symbol must paint and one it must leave blank. For the two crosses
// these are the same two pixels exchanged: (17, 20) lies on the horizontal arm and (17, 17) on the
// diagonal.
TEST_F(DibujoPrueba, CrossAndDiagonalCrossSymbols)
{
    const struct {
        int simbolo;
        CPoint pintado, blanco;
    } casos[] = {
        {SIMBOLO_CRUZ, {20 - 3, 20}, {20 - 3, 20 - 3}},
        {SIMBOLO_ASPA, {20 - 3, 20 - 3}, {20 - 3, 20}},
        {17, {20 - 3, 20}, {20 - 3, 20 - 3}},  // unknown symbols draw the cross
    };
    for (const auto& c : casos) {
        // A window of its own for each case, since a symbol left from the previous one would paint
        // the pixel that has to be blank.
        VentanaPrueba v(100, 100);
        v.FijarVentana(RectanguloEnvolvente(0, 0, 100, 100));
        v.FijarEscala(1.0);
        auto* p = new CPtCAD(EnPixel(20, 20));
        p->FijarSimbolo(c.simbolo)->FijarTamano(3)->FijarGrosor(1);
        v.AnadirElemento(CapaPuntos(), p);
        v.Redibujar();
        EXPECT_EQ(v.DCDibujo()->GetPixel(c.pintado.x, c.pintado.y), NEGRO) << c.simbolo;
        EXPECT_EQ(v.DCDibujo()->GetPixel(c.blanco.x, c.blanco.y), BLANCO) << c.simbolo;
    }
}

// The cross is black because the background is white. Its box ends at 58, exclusive, so the arms
// cover 42 to 57: 8 pixels to the left of the centre and 7 to the right.
TEST_F(DibujoPrueba, StationIsABlueDiamondWithACrossInTheContrastColour)
{
    auto* b = new CBaseCAD(EnPixel(50, 50), "B1");
    EXPECT_EQ(b->Color(), AZUL);
    Mostrar(LeeMensaje(0, 4, 135), b);
    EXPECT_EQ(CajaDeColor(Dibujado(), 100, 100, NEGRO), CRect(42, 42, 58, 58)) << "a cross 8 pixels out";
    // On the diamond's side the horizontal and vertical distances from the centre add up to 4:
    // pixel (47, 49) gives 3 + 1. The next pixel tested, (45, 49), gives 5 + 1 = 6 and lies
    // outside.
    EXPECT_EQ(Dibujado()->GetPixel(47, 49), AZUL) << "the diamond's side, 4 pixels from the centre";
    EXPECT_EQ(Dibujado()->GetPixel(45, 49), BLANCO);
}

// The colour set on the item must leave no trace. The red box covers 42 to 58, both ends painted,
// one pixel more on the right and at the bottom than the station's cross.
TEST_F(DibujoPrueba, TargetIsRedWhateverItsColour)
{
    auto* t = new CObjetivoCAD(EnPixel(50, 50), "");
    t->FijarColor(AZUL);
    Mostrar(CapaPuntos(), t);
    EXPECT_EQ(CajaDeColor(Dibujado(), 100, 100, ROJO), CRect(42, 42, 59, 59));
    EXPECT_EQ(Dibujado()->GetPixel(47, 49), ROJO) << "the inner diamond";
    // An empty rectangle is what CajaDeColor() returns when no pixel has the colour.
    EXPECT_EQ(CajaDeColor(Dibujado(), 100, 100, AZUL), CRect(0, 0, 0, 0));
}

// White on the white background is drawn in black. The second half checks the indexed colours: 7
// and 255 give black, and so do -1 and 256, which lie just outside the range 0 to 255.
TEST_F(DibujoPrueba, ItemsNeverVanishAgainstTheBackground)
{
    auto* p = new CPtCAD(EnPixel(30, 30));
    p->FijarColor(BLANCO)->FijarSimbolo(SIMBOLO_CUADRADO)->FijarTamano(2);
    Mostrar(CapaPuntos(), p);
    EXPECT_EQ(Dibujado()->GetPixel(30, 30), NEGRO);
    // A COLORREF keeps red in its low byte, so 0x0000FF is red (index 1) and 0xFF0000 is blue
    // (index 5).
    const struct {
        int indice;
        COLORREF color;
    } indices[] = {{7, 0}, {255, 0}, {-1, 0}, {256, 0}, {1, 0x0000FF}, {5, 0xFF0000}};
    for (const auto& i : indices)
        EXPECT_EQ(p->FijarColorACI(i.indice)->Color(), i.color) << i.indice;
}

// Both items have the same symbol and size and differ in how their point is read. World (500, 500)
// is outside the view and paints nothing; the other one paints 4 x 4 = 16 pixels.
TEST_F(DibujoPrueba, WindowPixelItemsIgnoreTheViewWorldItemsOutsideItDrawNothing)
{
    auto* fuera = new CPtCAD(Punto3D{500, 500, 0});
    fuera->FijarSimbolo(SIMBOLO_CUADRADO)->FijarTamano(2);
    auto* pantalla = new CPtCAD(Punto3D{70, 70, 0});
    // From here the point is a pixel of the window, with no turned y axis. As a world point (70,
    // 70) would appear at pixel (70, 30), so the check at (70, 70) tells the two readings apart.
    pantalla->FijarCoordenadasMundo(false);
    pantalla->FijarSimbolo(SIMBOLO_CUADRADO)->FijarTamano(2)->FijarColor(ROJO);
    ventana.AnadirElemento(CapaPuntos(), fuera);
    Mostrar(CapaPuntos(), pantalla);
    EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100), 16) << "only the window-pixel square";
    EXPECT_EQ(Dibujado()->GetPixel(70, 70), ROJO);
}

// The labels need a map scale strictly below the limit. The first case sets the limit equal to the
// scale and must show none, the second raises it by a ten-thousandth and must show them all.
TEST_F(DibujoPrueba, SurveyPointLabelsShowOnlyBelowTheLabelScaleLimit)
{
    CapasDeEtiquetas();
    // Metres of world height over the physical height of the window, worked out from the window
    // itself so that the limit can be placed exactly on it.
    const double escalaMapa = ventana.VentanaVista().Alto() / ventana.AltoFisico();
    const struct {
        double limite;
        bool etiquetas;
    } casos[] = {{escalaMapa, false}, {escalaMapa * 1.0001, true}};
    for (const auto& c : casos) {
        ventana.VaciarCapas();
        ventana.FijarEscalaMaximaEtiquetas(c.limite);
        auto* p = new CPuntoCAD(EnPixel(30, 50, 0), "P17", "ABC", "X", "Sans Serif", "");
        // The layer named after the code must be there before the redraw, since without it the
        // code's symbol is not drawn.
        ventana.AnadirCapa("ABC");
        ventana.AnadirElemento(CapaPuntos(), p);
        ventana.Redibujar();
        // Labels of 12 pixels at x + 6: name above, height level, code below.
        const int nombre = PixelesPintados(Dibujado(), 36, 38, 70, 50);
        // The point stands at pixel (30, 50), so the labels start at column 36. Three rows of 12
        // pixels follow each other: the name from 38, the height from 50 and the code from 62.
        const int cota = PixelesPintados(Dibujado(), 36, 50, 80, 62);
        const int codigo = PixelesPintados(Dibujado(), 36, 62, 70, 74);
        // A patch to the left of the point and above it, clear of the three labels, so that only
        // the symbol can paint it.
        const int simbolo = PixelesPintados(Dibujado(), 24, 44, 28, 49);
        EXPECT_EQ(nombre > 10, c.etiquetas) << nombre;
        EXPECT_EQ(cota > 10, c.etiquetas) << "the height 0.000: " << cota;
        EXPECT_EQ(codigo > 10, c.etiquetas) << codigo;
        EXPECT_EQ(simbolo > 3, c.etiquetas) << "the code's symbol: " << simbolo;
        EXPECT_STREQ(p->CapaSimbolo(), c.etiquetas ? "ABC" : "") << "the code becomes the symbol layer once drawn";
    }
}

// Name, height and code are switched by three separate layers, and the symbol by the layer that
// carries its name.
TEST_F(DibujoPrueba, EachLabelFollowsItsLayer)
{
    CapasDeEtiquetas();
    // A limit far above the window's scale, so that a missing label can only be due to its layer.
    ventana.FijarEscalaMaximaEtiquetas(1e12);
    ventana.FijarVisibilidadCapa(CapaCotas(), false);
    ventana.FijarVisibilidadCapa(CapaNombres(), false);
    Mostrar(CapaPuntos(), new CPuntoCAD(EnPixel(30, 50, 0), "P17", "ABC", "X", "Sans Serif", "ABC"));
    EXPECT_EQ(PixelesPintados(Dibujado(), 36, 38, 70, 62), 0) << "no name, no height";
    EXPECT_GT(PixelesPintados(Dibujado(), 36, 62, 70, 74), 10) << "the code";
    EXPECT_EQ(PixelesPintados(Dibujado(), 24, 44, 28, 49), 0) << "no layer ABC: no symbol";
}

// Heights given in pixels are tried on both sides of the limit, 4 and 5. The last part reaches 4
// pixels through a height in metres.
TEST_F(DibujoPrueba, TextsUnderFivePixelsAreNotDrawn)
{
    for (int altura : {4, 5}) {
        ventana.VaciarCapas();
        auto* t = new CTextoCAD(EnPixel(10, 10), "ABCD");
        t->FijarTamano(altura);
        ventana.AnadirElemento("Textos", t);
        ventana.Redibujar();
        EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100) > 0, altura == 5) << altura;
    }
    // Fresh buffers in the background colour, the view kept.
    ventana.Regenerar();
    // Drawn directly on the window without joining a layer, so the item can live on the stack.
    CTextoCAD t(EnPixel(10, 10), "ABCD");
    t.FijarAlturaEnMundo(true);
    t.FijarAlturaMundo(2.0);
    // 50 pixels would be plainly visible. An empty buffer therefore shows that the height in
    // metres decides and this size is not used.
    t.FijarTamano(50);
    t.Dibujar(&ventana);
    EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100), 0) << "2 x 2 m x 100 px / 100 m = 4 pixels";
}

// An unknown alignment such as 7 falls back to centred. The rest follows a context lent to a text:
// it is used up by the first drawing that gets past the view test, and not by a call that stops
// before it.
TEST_F(DibujoPrueba, TextSettersAndItsOneShotDeviceContext)
{
    CTextoCAD t(EnPixel(10, 30), "ABCD");
    EXPECT_FALSE(t.EsNegrita());
    t.FijarNegrita(true);
    EXPECT_TRUE(t.EsNegrita());
    t.FijarAlineacion(7);
    EXPECT_EQ(t.Alineacion(), ALINEACION_CENTRO);
    t.FijarAlineacion(1);
    EXPECT_EQ(t.Alineacion(), ALINEACION_DERECHA);

    // A second image with a white background, so that ink in it can be told from ink in the
    // window's own buffer.
    ImagenMemoria otra;
    otra.Crear(100, 100);
    otra.Rellenar(BLANCO);
    CTextoCAD fuera(Punto3D{500, 500, 0}, "ABCD");
    fuera.FijarDC(otra.DC());
    fuera.Dibujar(&ventana);
    // Moves the text into the view without setting the context again. The next drawing must still
    // go to the lent image, and the one after it to the window.
    fuera.FijarPunto(EnPixel(10, 30));
    fuera.Dibujar(&ventana);
    EXPECT_GT(PixelesPintados(otra.DC(), 0, 0, 100, 100), 10) << "stopped at the view test, it kept the context";
    EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100), 0);
    fuera.Dibujar(&ventana);
    EXPECT_GT(PixelesPintados(Dibujado(), 0, 0, 100, 100), 10) << "then the drawing buffer";
}

// A value with its background drawn over the old one in its place, after a
// label that left the context transparent: only the new value shows, as a
// whole redraw shows it.
TEST_F(DibujoPrueba, ATextWithItsBackgroundCoversTheOldValueUnderIt)
{
    // Values are placed in window pixels, so old and new start at exactly the same place whatever
    // the view is.
    const auto texto = [](double x, double y, const char* valor, bool transparente) {
        auto* t = new CTextoCAD(Punto3D{x, y, 0}, valor);
        t->FijarFondoTransparente(transparente)->FijarTamano(15);
        t->FijarCoordenadasMundo(false);
        return t;
    };
    Mostrar("Valor", texto(5, 20, "111", false));
    // Drawn between the two values so that the second one starts from a context whose background
    // mode is transparent. It has to set its own mode to cover the old digits.
    Mostrar("Etiqueta", texto(60, 80, "x", true));
    // No redraw is asked for here, so the new value meets the pixels of 111 in the buffer.
    ventana.EliminarCapa("Valor");
    Mostrar("Valor", texto(5, 20, "888", false));
    // The area takes in the value and leaves out the label at (60, 80). Pixels of 111 showing
    // beside 888 would make this count larger than the one taken after the full redraw, which
    // draws 888 on a clean background.
    const int encima = PixelesPintados(Dibujado(), 0, 10, 55, 45);
    ventana.Redibujar();
    EXPECT_EQ(encima, PixelesPintados(Dibujado(), 0, 10, 55, 45));
}

// The text's rectangle is 48 pixels wide and 12 high, and its middle column is (10 + 58) / 2 = 34.
// The ink may be 2 pixels off, because letters do not fill their cells evenly.
TEST_F(DibujoPrueba, CentredTextStandsInTheMiddleOfItsRectangle)
{
    CTextoCAD t(Punto3D{10, 20, 0}, "MMMM");
    t.FijarCoordenadasMundo(false);
    t.FijarAlineacion(ALINEACION_CENTRO);
    t.Dibujar(&ventana);
    const CRect tinta = CajaPintada(Dibujado(), 100, 100);
    EXPECT_NEAR((tinta.left + tinta.right) / 2.0, 34, 2) << "the middle of (10, 20)-(58, 32)";
    EXPECT_GE(tinta.top, 20);
    EXPECT_LE(tinta.bottom, 33);
}

// A text of an imported drawing at 30 degrees runs up to the right from its
// anchor; a text of several lines (a stake-out screen's target) shows them
// all below its one-line rectangle.
TEST_F(DibujoPrueba, TextsTurnWithTheirAngleAndShowEveryLine)
{
    CTextoCAD girado(Punto3D{10, 80, 0}, "MMMMMM");
    girado.FijarCoordenadasMundo(false);
    girado.FijarAngulo(30.0);
    girado.Dibujar(&ventana);
    const CRect tinta = CajaPintada(Dibujado(), 100, 100);
    ASSERT_FALSE(tinta.IsRectEmpty());
    EXPECT_GE(tinta.left, 9);
    EXPECT_GT(tinta.Height(), 30) << "six letters at 30 degrees rise about half their width";
    // The anchor is the top left of the upright text, whose cell is 12 pixels high. Text turned
    // upwards must not reach below row 92.
    EXPECT_LE(tinta.bottom, 80 + 12) << "no lower than the anchor's upright cell";
    // The ink's middle height at its left and right ends.
    const auto altura = [&](int x0, int x1) {
        // Averages the rows of the painted pixels in columns x0 to x1 - 1, and gives -1 if there
        // are none.
        double suma = 0;
        int n = 0;
        for (int y = 0; y < 100; y++)
            for (int x = x0; x < x1; x++)
                if (Dibujado()->GetPixel(x, y) != BLANCO) {
                    suma += y;
                    n++;
                }
        return n ? suma / n : -1.0;
    };
    // The outer quarters of the ink are compared. Rows count downwards, so the higher end has the
    // smaller average, and it must be smaller by more than 15 rows.
    const int cuarto = tinta.Width() / 4;
    EXPECT_LT(altura(tinta.right - cuarto, tinta.right), altura(tinta.left, tinta.left + cuarto) - 15)
        << "the right end stands higher";

    // Clears away the turned text, whose ink would otherwise enter the box measured next.
    ventana.Regenerar();
    CTextoCAD objetivo(Punto3D{0, 0, 0}, "Dist. 53.488\nHz 148.1424\nZ 712.830");
    objetivo.FijarCoordenadasMundo(false);
    objetivo.FijarFondoTransparente(false)->FijarNegrita(true);
    objetivo.Dibujar(&ventana);
    const CRect lineas = CajaPintada(Dibujado(), 100, 100);
    // Lines are 12 pixels high, so the third begins at row 24. Ink beyond row 30 must belong to
    // it; a text cut to its one-line rectangle would end at row 12.
    EXPECT_GT(lineas.bottom, 2 * 12 + 6) << "the Hz and Z lines below the first";
}

// Out-of-range settings are brought back into range: a negative text height becomes 0, and the
// unknown position 4 becomes above the point. A height of 0 writes no name, which leaves the
// symbol's 2 x 2 = 4 pixels.
TEST_F(DibujoPrueba, PointWithTextWritesItsNameOnlyWithAHeight)
{
    CPtConTextoCAD p(EnPixel(20, 50), "Marca");
    p.FijarAlturaTexto(0)->FijarAlturaTexto(-3)->FijarPosicionTexto(4);
    EXPECT_EQ(p.AlturaTexto(), 0);
    EXPECT_EQ(p.PosicionTexto(), TEXTO_ENCIMA);
    p.FijarSimbolo(SIMBOLO_CUADRADO)->FijarTamano(1);
    p.Dibujar(&ventana);
    EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100), 4) << "its symbol only";
    p.FijarAlturaTexto(12)->FijarPosicionTexto(TEXTO_DEBAJO);
    // Drawn over the first drawing without clearing it. The symbol is painted again around (20,
    // 50), outside the area counted, which starts 6 pixels to the right of the point and 12 below
    // it.
    p.Dibujar(&ventana);
    EXPECT_GT(PixelesPintados(Dibujado(), 26, 62, 80, 74), 10) << "below the point";
}

// First the choice of the bar's length, then its place on the screen. In these cases the result is
// a round length not above the value, at most 100000, and 0 for a value under 0.01. There is no
// step at 2: 0.2 gives 0.1 and 25000 gives 10000.
TEST_F(DibujoPrueba, ScaleBarLengthsAndWhatItShows)
{
    CEscala escala;
    escala.Inicializar(&ventana);
    const struct {
        double v, longitud;
    } casos[] = {{0.009, 0},  {0.01, 0.01}, {0.03, 0.01},   {0.19, 0.1},      {0.2, 0.1},
                 {15000, 10000}, {25000, 10000}, {60000, 50000}, {100000, 100000}, {500000, 100000}};
    for (const auto& c : casos)
        EXPECT_EQ(escala.LongitudBarra(c.v), c.longitud) << c.v;

    VentanaPrueba v(200, 100);
    // The bar depends on the status layer. Whenever this test changes that layer it calls
    // Regenerar() first and Redibujar() after it.
    v.FijarVisibilidadCapa(v.NombreCapaEstado(), true);
    v.Regenerar();
    v.Redibujar();
    EXPECT_GT(PixelesPintados(v.DCPantalla(), 4, 84, 40, 96), 5) << "an empty window shows the length text only";
    EXPECT_EQ(PixelesPintados(v.DCPantalla(), 60, 80, 200, 100), 0);

    v.FijarVisibilidadCapa(v.NombreCapaEstado(), false);
    v.Regenerar();
    // The two points fix the extent the window frames. Of its 200 pixels 178 are left for 250 m,
    // which is 0.712 pixels a metre, so a bar of 100 m is 71 pixels long.
    v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{0, 50, 0}));
    v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{250, 100, 0}));
    v.Redibujar();
    EXPECT_EQ(PixelesPintados(v.DCPantalla(), 0, 80, 200, 100), 0) << "no status layer: no strip";
    v.FijarVisibilidadCapa(v.NombreCapaEstado(), true);
    v.Regenerar();
    v.Redibujar();
    // 250 m framed with 11 pixels clear each side: a bar of 100 m, 71
    // pixels, from x = 4.
    EXPECT_EQ(v.DCPantalla()->GetPixel(50, 84), NEGRO);
    // The bar starts at x = 4 and 4 + 71 = 75, so this column is its right side and the next one
    // must be blank.
    EXPECT_EQ(v.DCPantalla()->GetPixel(75, 90), NEGRO) << "its right end";
    EXPECT_EQ(v.DCPantalla()->GetPixel(76, 90), BLANCO) << "past its right end";
    EXPECT_EQ(v.DCPantalla()->GetPixel(50, 90), BLANCO) << "an outline";
}

// The shaft starts at (160, 40) and is 25 pixels long. Pointing up it covers rows 15 to 40, which
// gives the box a bottom of 41, exclusive.
TEST_F(DibujoPrueba, NorthArrowPointsUpAndTurnsWithTheView)
{
    VentanaPrueba v(200, 100);
    v.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{1000, 1000, 0}));
    v.MostrarBrujula();
    v.Redibujar();
    const CRect flecha = CajaDeColor(v.DCComposicion(), 200, 100, AZUL);
    EXPECT_EQ(flecha.top, 15);
    EXPECT_EQ(flecha.bottom, 41);
    EXPECT_LE(flecha.Width(), 9) << "wings on both sides below the tip";
    EXPECT_EQ(v.DCComposicion()->GetPixel(160, 30), AZUL) << "from (160, 40) up to (160, 15)";
    EXPECT_EQ(v.DCComposicion()->GetPixel(160, 14), BLANCO);
    EXPECT_GT(PixelesPintados(v.DCComposicion(), 150, 0, 175, 14), 5) << "the letter above the tip";
    // 100 gon is a quarter of a full turn of 400, so the tip moves from 25 pixels above the base
    // to 25 pixels to its left, x = 135.
    v.FijarRotacion(100);
    v.Redibujar();
    const CRect izquierda = CajaDeColor(v.DCComposicion(), 200, 100, AZUL);
    EXPECT_EQ(izquierda.left, 135) << "a view turned by 100 gon: the arrow points left, to (135, 40)";
    EXPECT_EQ(izquierda.right, 161);
    EXPECT_LE(izquierda.Height(), 9);
    // This pixel belonged to the upright shaft. It must be blank again, so the composed picture
    // cannot keep the arrow of the earlier view.
    EXPECT_EQ(v.DCComposicion()->GetPixel(160, 30), BLANCO);
    v.OcultarBrujula();
    v.Redibujar();
    EXPECT_EQ(CajaDeColor(v.DCComposicion(), 200, 100, AZUL), CRect(0, 0, 0, 0));
}

// Separations become whole metres: the sign and the decimals are dropped, so -12.7 gives 12, and
// 0.4 is raised to the minimum of 1.
TEST_F(DibujoPrueba, GridDotsAtWholeMetresUnlessTooDense)
{
    // The point lies far outside the view of 0 to 100, so it adds nothing to the pixel counts
    // below.
    ventana.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{1000, 1000, 0}));
    ventana.FijarSeparacionRejilla(-12.7, 0.4);
    double dx, dy;
    ventana.SeparacionRejilla(&dx, &dy);
    EXPECT_EQ(dx, 12);
    EXPECT_EQ(dy, 1);
    ventana.MostrarRejilla();
    ventana.FijarSeparacionRejilla(1, 1);
    ventana.Redibujar();
    // At one pixel a metre, neighbouring dots would be 1 pixel apart along each axis and about
    // 1.41 along the diagonal.
    EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100), 0) << "dots 1.4 pixels apart: too dense";
    ventana.FijarSeparacionRejilla(10, 10);
    ventana.Redibujar();
    EXPECT_EQ(Dibujado()->GetPixel(10, 90), NEGRO) << "world (10, 10)";
    EXPECT_EQ(Dibujado()->GetPixel(11, 90), BLANCO);
    // Nine columns at x = 10 to 90 and ten rows: world y = 100 falls on pixel row 0 and y = 10 on
    // row 90. World y = 0 would be row 100, already outside the buffer.
    EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100), 9 * 10) << "x 10..90 and y 10..100 in the buffer";
}

// The square reaches 5 pixels from the marker's place and the cross 10. Both belong to the
// composed picture and the screen, and the drawing buffer must stay blank.
TEST_F(DibujoPrueba, MarkerSquareWithItsCrossAndTargetLine)
{
    ventana.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{1000, 1000, 0}));
    ventana.FijarObjetoMovil(0);
    ventana.FijarDestinoObjetoMovil(EnPixel(90, 50));
    // The move composes and shows the picture by itself; the checks that follow read it without a
    // call to Pintar().
    ventana.MoverObjetoMovil(EnPixel(40, 50), 0);
    CDC* dc = ventana.DCComposicion();
    EXPECT_EQ(dc->GetPixel(35, 45), AZUL) << "the square's corner";
    EXPECT_EQ(dc->GetPixel(45, 55), AZUL);
    EXPECT_EQ(dc->GetPixel(30, 50), NEGRO) << "the cross reaches 10 pixels";
    EXPECT_EQ(dc->GetPixel(40, 40), NEGRO);
    EXPECT_EQ(dc->GetPixel(70, 50), ROJO) << "the dashed line to the target";
    EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100), 0) << "the marker is not part of the drawing";
    EXPECT_EQ(ventana.DCPantalla()->GetPixel(35, 45), AZUL);
    ventana.FijarModo(MODO_DESIGNAR);
    ventana.Pintar();
    EXPECT_EQ(PixelesPintados(ventana.DCPantalla(), 0, 0, 100, 100), 0) << "designating shows the bare drawing";
    // Back to panning before the marker is hidden, so that the blank picture at the end comes from
    // hiding it and not from the designating mode.
    ventana.FijarModo(MODO_DESPLAZAR);
    ventana.OcultarObjetoMovil();
    ventana.Pintar();
    EXPECT_EQ(PixelesPintados(dc, 0, 0, 100, 100), 0);
}

// The strip takes its 24 rows from the drawing area, which keeps 76. The centre of that area is
// (60, 38), and on the screen the strip's height is added to its row.
TEST_F(DibujoPrueba, TheMenuStripStandsAboveTheDrawingArea)
{
    VentanaPrueba v(120, 100);
    v.CrearMenuPrincipal();
    v.DesactivarMedir();
    v.MostrarMenu();
    // The buffers are made again once the menu is visible, because the drawing area is now lower
    // than the window.
    v.Regenerar();
    v.AnadirElemento(CapaPuntos(), (new CPtCAD(Punto3D{0, 0, 0}))->FijarSimbolo(SIMBOLO_CUADRADO)->FijarTamano(3));
    v.Redibujar();
    int ancho, alto;
    v.TamanoDibujo(&ancho, &alto);
    EXPECT_EQ(v.AltoMenu(), 24) << "five options in one row of a window 120 pixels wide";
    EXPECT_EQ(alto, 100 - 24);
    CDC* franja = v.MenuPrincipal().DCFranja();
    int distintos = 0;
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 120; x++)
            distintos += v.DCPantalla()->GetPixel(x, y) != franja->GetPixel(x, y);
    EXPECT_EQ(distintos, 0) << "the strip image at the top";
    // A negative right side marks a box that is still empty. The first black pixel then replaces
    // it, and later ones are joined to it.
    CRect punto(120, 100, -1, -1);
    for (int y = 24; y < 100; y++)
        for (int x = 0; x < 120; x++)
            if (v.DCPantalla()->GetPixel(x, y) == NEGRO)
                punto.UnionRect(punto.right < 0 ? CRect(x, y, x + 1, y + 1) : punto, CRect(x, y, x + 1, y + 1));
    EXPECT_EQ(punto, CRect(57, 24 + 35, 63, 24 + 41)) << "the point in the middle of the drawing area below the strip";
}

// An item whose drawing fails and says so, as a background image may.
class ItemConError : public CPtCAD {
public:
    explicit ItemConError(int* dibujos) : CPtCAD(Punto3D{50, 50, 0}), dibujos_(dibujos) {}
    void Dibujar(CBrenzCAD*) override
    {
        // Counted before the message box opens, because the window is painted again while
        // MensajeError() is still running.
        ++*dibujos_;
        MensajeError("La imagen no se puede leer");
    }

private:
    int* dibujos_;
};

// The box opens in the middle of a paint and causes another one inside it. That inner paint must
// not draw the failing item, or each box would open the next.
TEST_F(DibujoPrueba, AnErrorShownWhileDrawingIsShownOnceNotInALoop)
{
    int dibujos = 0, cuadros = 0;
    // The box's own message loop paints the window again, as the window system does.
    ostrel::platform::SetMessageBoxResponder([&](const ostrel::platform::MessageBoxRequest&) {
        // The limit ends the recursion if the item is drawn again, so that a failure shows up as a
        // wrong count and not as a test without end.
        if (++cuadros < 5)
            ventana.Pintar();
        return IDOK;
    });
    ventana.AnadirElemento(CapaPuntos(), new ItemConError(&dibujos));
    ventana.Pintar();
    // The responder refers to local variables of this test, so it is removed before they go out of
    // scope.
    ostrel::platform::SetMessageBoxResponder(nullptr);
    EXPECT_EQ(cuadros, 1) << "the paint during the box shows what is composed, it does not draw again";
    EXPECT_EQ(dibujos, 1);
    ventana.Pintar();
    EXPECT_EQ(dibujos, 1) << "once drawn, the item waits for the next full redraw";
}

// The corners are window pixels, as the painted box shows: (10, 10) to (50, 30), both included. A
// solid outline would have about 2 x (40 + 20) = 120 pixels, and a dashed one must stay below
// that.
TEST_F(DibujoPrueba, RubberBandDrawsADashedOutlineUnlessItsCornersMeet)
{
    CLineaElastica(Punto3D{10, 10, 0}, Punto3D{10, 10, 0}).Dibujar(&ventana);
    EXPECT_EQ(PixelesPintados(Dibujado(), 0, 0, 100, 100), 0);
    CLineaElastica(Punto3D{10, 10, 0}, Punto3D{50, 30, 0}).Dibujar(&ventana);
    EXPECT_EQ(CajaDeColor(Dibujado(), 100, 100, NEGRO), CRect(10, 10, 51, 31));
    EXPECT_LT(PixelesPintados(Dibujado(), 0, 0, 100, 100), 2 * (40 + 20)) << "dashed";
}

} // namespace
