// The light drawing view and its drawables, painted on a memory surface: the
// transform, the fits, the zoom steps, the scale bar, "vble.dat", and what
// each kind of drawable paints, pixel by pixel.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "app/CarpetasPrograma.h"
#include "common/ObjetoDibujo.h"
#include "common/Polilinea.h"
#include "common/VistaDibujo.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "platform/testing/TestEnvironment.h"

namespace {

// Pixels are compared with these exact values, so a smoothed edge of a text counts as neither
// white nor black.
constexpr COLORREF BLANCO = RGB(255, 255, 255);
constexpr COLORREF NEGRO = RGB(0, 0, 0);

// A white memory surface with a view bound to it.
struct Lienzo {
    // Declared before vista and so destroyed after it: the view does not outlive the surface it is
    // bound to.
    CDC dc;
    CBitmap bitmap;
    VistaDibujo vista;
    Lienzo(int ancho, int alto)
    {
        dc.CreateCompatibleDC(nullptr);
        // At 32 bits a pixel the colours read back exactly as painted, which the comparisons in
        // Negro and Mapa need.
        bitmap.CreateBitmap(ancho, alto, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
        dc.SetBkColor(BLANCO);
        // A bitmap created without data has no defined contents, so it is filled before anything
        // is counted on it.
        dc.FillSolidRect(0, 0, ancho, alto, BLANCO);
        vista.IniciarEnSuperficie(&dc, RECT{0, 0, ancho, alto});
    }
    bool Negro(int x, int y) { return dc.GetPixel(x, y) == NEGRO; }
    // Rows of the surface: K black, . white, ? anything else.
    std::string Mapa()
    {
        // Each row ends in a line break, the last one too, so an expected map must end in one as
        // well.
        std::string m;
        const RECT& r = vista.RectCliente();
        for (int y = 0; y < r.bottom; y++, m += '\n')
            for (int x = 0; x < r.right; x++) {
                const COLORREF c = dc.GetPixel(x, y);
                m += c == NEGRO ? 'K' : c == BLANCO ? '.' : '?';
            }
        return m;
    }
    // Counts whatever is not background, including the half-tones of smoothed text that Negro
    // would miss.
    int Pintados()
    {
        int n = 0;
        const RECT& r = vista.RectCliente();
        for (int y = 0; y < r.bottom; y++)
            for (int x = 0; x < r.right; x++)
                n += dc.GetPixel(x, y) != BLANCO;
        return n;
    }
};

Punto3D P(double x, double y) { return Punto3D{x, y, 0.0}; }

TEST(VistaDibujo, TransformIsTruncatedWithIntegerHalves)
{
    Lienzo l(300, 201);
    ParametrosVista& p = l.vista.parametros;
    p.escala = 2.0;
    p.centroX = 1000.0;
    p.centroY = 500.0;
    int px, py;
    // From the halves 150 and 100: px = 150 + 10 * 2 = 170 and py = 100 - 5 * 2 = 90. World y
    // grows upwards and pixel y downwards, hence the minus.
    l.vista.MundoAPantalla(1010.0, 505.0, &px, &py);
    EXPECT_EQ(px, 170);
    EXPECT_EQ(py, 90) << "the integer half of 201 is 100";
    double x, y;
    // The inverse uses the same halves: 1000 - 150 / 2 = 925 and 500 + 100 / 2 = 550. This top
    // left corner then serves as the edge for the visibility checks.
    l.vista.PantallaAMundo(0, 0, &x, &y);
    EXPECT_DOUBLE_EQ(x, 925.0);
    EXPECT_DOUBLE_EQ(y, 550.0);
    EXPECT_EQ(l.vista.EsPuntoVisible(P(925.0, 550.0), 0), 1) << "bounds included";
    EXPECT_EQ(l.vista.EsPuntoVisible(P(924.9, 550.0), 0), 0);
    p.factorVertical = 5;
    l.vista.MundoAPantalla(1010.0, 505.0, &px, &py);
    EXPECT_EQ(py, 100 - 50) << "the vertical factor multiplies the heights";
    // In pixel mode the coordinates are pixels already: they are truncated, and neither the
    // centre, the scale nor the flip of y applies.
    p.modoPixel = 1;
    l.vista.MundoAPantalla(12.7, 30.2, &px, &py);
    EXPECT_EQ(px, 12);
    EXPECT_EQ(py, 30);
}

TEST(VistaDibujo, FitsToTheObjectsAndToTwoPoints)
{
    Lienzo l(200, 100);
    l.vista.Anadir(new Recta(P(0, 0), P(100, 0), 1, NEGRO, 0, 1, 1));
    // The fourth of the trailing arguments, 0 here, keeps the segment out of the extent. Counted,
    // its height of 1000 would give a scale of 0.08 in place of 1.8.
    l.vista.Anadir(new Recta(P(0, 0), P(0, 1000), 1, NEGRO, 0, 0, 1));  // does not count
    // The margin of 10 is taken off both sides, leaving 180 x 80 pixels. The smaller of the two
    // scales is used, so the whole width of 100 fits.
    l.vista.AjustarAExtension();
    const ParametrosVista& p = l.vista.parametros;
    EXPECT_EQ(p.margen, 10);
    EXPECT_DOUBLE_EQ(p.escalaX, 180.0 / 100.0);
    EXPECT_DOUBLE_EQ(p.escalaY, 80.0) << "a zero height is taken as 1";
    EXPECT_DOUBLE_EQ(p.escala, 1.8);
    EXPECT_DOUBLE_EQ(p.centroX, 50.0);

    Lienzo vacio(200, 100);
    // With no object to measure, the fit falls back on a span of 200,000,000 centred on 0, over
    // the 80 usable pixels of height.
    vacio.vista.AjustarAExtension();
    EXPECT_DOUBLE_EQ(vacio.vista.parametros.centroX, 0.0);
    EXPECT_NEAR(vacio.vista.parametros.escala, 80.0 / 200000000.0, 1e-15) << "nothing counts: a tiny scale";

    Lienzo cuadrado(100, 100);
    cuadrado.vista.FijarVentana(P(0, 0), P(100, 100));
    EXPECT_DOUBLE_EQ(cuadrado.vista.parametros.escala, 0.8);
    // At 0.8 the 100 pixels show 125 m. Panning fits that window again into the 80 pixels inside
    // the margins, so the scale becomes 80 / 125 = 0.64 though nothing has moved.
    cuadrado.vista.Desplazar(P(5, 5), P(5, 5));
    EXPECT_NEAR(cuadrado.vista.parametros.escala, 0.64, 1e-12) << "a zero pan still loses the margins";
    EXPECT_NEAR(cuadrado.vista.parametros.centroX, 50.0, 1e-9);
    cuadrado.vista.VolverVistaAnterior();
    EXPECT_DOUBLE_EQ(cuadrado.vista.parametros.escala, 0.8);
}

TEST(VistaDibujo, ZoomStepsNeverLeaveTheTable)
{
    Lienzo l(100, 100);
    VistaDibujo& v = l.vista;
    // The index grows as the step shrinks, from 0 for the largest to 14 for the smallest. A
    // distance equal to a step goes to the next larger one: 5000 gives index 0, 4999 index 1.
    const struct {
        double distancia;
        int indice, cambiada;
    } casos[] = {{5000, 0, 0}, {4999, 1, 0}, {0.1, 14, 0}, {0.3, 13, 0}, {10000, 14, 1}, {25000, 14, 1}};
    for (const auto& c : casos) {
        // Cleared before each case, so a 1 found afterwards was set by that call.
        v.cambiada = 0;
        v.ElegirPasoEscala(P(0, 0), P(c.distancia, 0));
        EXPECT_EQ(v.indicePaso, c.indice) << c.distancia;
        EXPECT_EQ(v.cambiada, c.cambiada) << c.distancia;
    }
    v.indicePaso = 14;
    v.cambiada = 0;
    // At the end of the table the index stays at 14, yet cambiada is set all the same.
    v.AumentarPasoEscala();
    EXPECT_EQ(v.indicePaso, 14);
    EXPECT_EQ(v.cambiada, 1);
    v.indicePaso = 0;
    v.ReducirPasoEscala();
    EXPECT_EQ(v.indicePaso, 0);

    Punto3D a, b;
    v.indicePaso = 9;  // 10 m: too small for points 300 m apart
    // Framing moves to larger steps until both points show: from index 9 it takes five of them to
    // reach 500 m at index 4.
    EXPECT_DOUBLE_EQ(v.EncuadrarConPasoEscala(P(0, 0), P(300, 0), 0, &a, &b), 500.0);
    EXPECT_EQ(v.indicePaso, 4);
    EXPECT_EQ(v.EsPuntoVisible(P(300, 0), 0), 1);
    v.indicePaso = 0;
    // 20000 is beyond the largest step of 10000, so no step frames it and the distance itself is
    // returned.
    EXPECT_DOUBLE_EQ(v.EncuadrarConPasoEscala(P(0, 0), P(20000, 0), 0, &a, &b), 20000.0) << "the distance";
    EXPECT_EQ(v.indicePaso, 0) << "a framing that fails at the largest step leaves it there";
    // Framing does not go back to a smaller step when the points already fit, so 300 m apart still
    // gives 10000.
    EXPECT_DOUBLE_EQ(v.EncuadrarConPasoEscala(P(0, 0), P(300, 0), 0, &a, &b), 10000.0) << "and frames again";
}

TEST(VistaDibujo, ScaleBarSteps)
{
    // Between the ends, the bar is the largest step of the 1, 2, 5 series not above half the
    // width: 30 gives 10, 7000 gives 2000. At the ends, widths of 0.2 and 0.3 take 0.2, widths
    // from 10000 take 10000, and below 0.2 there is no bar, told by -1.
    const struct {
        double ancho, paso;
    } barras[] = {{0.199, -1}, {0.2, 0.2}, {0.3, 0.2}, {1, 0.5}, {1.5, 0.5}, {2, 1},
                  {30, 10},    {7000, 2000}, {10000, 10000}, {12000, 10000}};
    for (const auto& c : barras)
        EXPECT_DOUBLE_EQ(ElegirPasoBarraEscala(c.ancho), c.paso) << c.ancho;
    // Values are rounded up, more coarsely as they grow: 9.5 to 10, 11 to 15, 51 to 100. One
    // already on a step, such as 1 or 1500, stays.
    const struct {
        double x, redondeo;
    } redondeos[] = {{0.5, 1}, {1, 1}, {9.5, 10}, {11, 15}, {51, 100}, {999, 1000}, {1500, 1500}};
    for (const auto& c : redondeos)
        EXPECT_DOUBLE_EQ(RedondearPasoEscala(c.x), c.redondeo) << c.x;
}

TEST(VistaDibujo, ScaleBarIsDrawnAndPaintedOutPerView)
{
    Lienzo l(200, 100);
    l.vista.parametros.escala = 1.0;  // 196 m measured across: a bar of 50 m, 51 pixels
    // Half of 196 m is 98, and the largest step within it is 50.
    l.vista.DibujarBarraEscala();
    EXPECT_TRUE(l.Negro(10, 85)) << "the bar's outline";
    EXPECT_TRUE(l.Negro(58, 85));
    EXPECT_FALSE(l.Negro(30, 90)) << "white inside";
    EXPECT_FALSE(l.Negro(150, 50));
    EXPECT_EQ(l.vista.barras[0].texto, "50m.");
    l.vista.parametros.escala = 10.0;  // 20 m across: 5 m, 50 pixels again
    // Drawn again on the same view, which has to paint out its former bar first. Now 196 pixels
    // are 19.6 m, half is 9.8, and the step is 5.
    l.vista.DibujarBarraEscala();
    EXPECT_EQ(l.vista.barras[0].texto, "5m.");

    Lienzo otra(200, 100);
    // 196 pixels at this scale are 392 m, half is 196, so the bar is of 100 m.
    otra.vista.parametros.escala = 0.5;
    otra.vista.DibujarBarraEscala();
    EXPECT_EQ(otra.vista.barras[0].dibujada, 1);
    EXPECT_EQ(otra.vista.barras[0].texto, "100m.") << "another view keeps its own memory";

    Lienzo diminuta(200, 100);
    diminuta.vista.parametros.escala = 2000.0;  // 0.1 m across
    // 196 / 2000 is 0.098 m, below the smallest step, so the text gives the limit and not a
    // length.
    diminuta.vista.DibujarBarraEscala();
    EXPECT_EQ(diminuta.vista.barras[0].texto, "< 0.2m.");
    EXPECT_DOUBLE_EQ(diminuta.vista.barras[0].posicionTexto.x, 12.0);
}

TEST(VistaDibujo, StateFileIsEightyBytesAndReadsBack)
{
    const std::string carpeta = std::string(ostrel::testing::PrivateFolder()) + "vista/";
    ostrel::platform::CreateFolder(carpeta);
    // Copied into a string of its own, because the global buffer is overwritten on the next line
    // and has to be put back at the end.
    const std::string programa = CarpetaPrograma;
    std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s", carpeta.c_str());
    Lienzo l(300, 201);
    l.vista.parametros.escala = 2.5;
    // The fraction .125 is exact in binary, so the value read back can be compared without
    // tolerance.
    l.vista.parametros.centroY = 4321.125;
    l.vista.parametros.factorVertical = 5;
    ASSERT_EQ(l.vista.GuardarEstado(), 1);
    std::string datos;
    ASSERT_TRUE(ostrel::platform::ReadFileContents(carpeta + FICHERO_ESTADO_VISTA, datos));
    EXPECT_EQ(datos.size(), 80u);
    double centroY;
    // Offset 60 is no multiple of 8, so the bytes are copied out and not read through a double
    // pointer.
    std::memcpy(&centroY, datos.data() + 60, sizeof centroY);
    EXPECT_DOUBLE_EQ(centroY, 4321.125) << "unaligned, right after centroX";
    // Starts at 10 x 10, so the width of 300 checked below can only have come from the file.
    Lienzo otra(10, 10);
    ASSERT_EQ(otra.vista.LeerEstado(), 1);
    EXPECT_DOUBLE_EQ(otra.vista.parametros.escala, 2.5);
    EXPECT_EQ(otra.vista.parametros.ancho, 300);
    EXPECT_EQ(otra.vista.parametros.factorVertical, 5);
    // Cut to 70 of the 80 bytes, the file ends inside the record and must be refused.
    ostrel::platform::ReplaceFileContents(carpeta + FICHERO_ESTADO_VISTA, datos.substr(0, 70));
    EXPECT_EQ(otra.vista.LeerEstado(), 0) << "a short file";
    std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s", programa.c_str());
}

TEST(VistaDibujo, DeletesObjectsByNameAndRepaintsOnlyWhatIsNotPainted)
{
    Lienzo l(100, 100);
    for (const char* n : {"MARCA", "marca", "otro"}) {
        auto* r = new Recta(P(0, 0), P(1, 1), 1, NEGRO, 0, 1, 1);
        r->FijarNombre(n);
        l.vista.Anadir(r);
    }
    // The name matches whatever its case. The two matches are neighbours, so removing the first
    // must not make the search step over the second.
    l.vista.BorrarObjetosPorNombre("Marca");
    ASSERT_EQ(l.vista.NumObjetos(), 1);
    EXPECT_STREQ(l.vista.Objeto(0)->nombre, "otro");
    l.vista.Redibujar(1);
    EXPECT_EQ(l.vista.Objeto(0)->Pintado(), 1);
    // Clearing the surface also takes back the painted mark; otherwise the object would count as
    // painted on a surface that no longer shows it.
    l.vista.Limpiar();
    EXPECT_EQ(l.vista.Objeto(0)->Pintado(), 0);
    EXPECT_EQ(l.Pintados(), 0) << "cleared to the background";
}

// A view of 1 pixel per metre with (0, 0) at pixel (50, 50).
struct LienzoMetrico : Lienzo {
    // No parameters are set: a newly bound view starts at scale 1 and centre (0, 0), and half of
    // 100 puts that centre at pixel 50.
    LienzoMetrico() : Lienzo(100, 100) {}
    // The drawable stays with the view while the canvas lives, so a test may keep the pointer and
    // look at its fields after painting.
    void Pintar(ObjetoDibujo* o)
    {
        vista.Anadir(o);
        vista.Redibujar(0);
    }
};

TEST(ObjetoDibujo, PointSymbolsPaintTheirPixels)
{
    {
        LienzoMetrico l;
        // Size 4 reaches 3 pixels each way: rows 47 to 53, but columns 47 to 52, since a line does
        // not paint its end pixel.
        l.Pintar(new CPunto(P(0, 0), FIGURA_CUADRADO, NEGRO, 4, 1));
        EXPECT_EQ(l.Pintados(), 7 * 6) << "7 rows from px - 3, the last pixel left out";
        EXPECT_TRUE(l.Negro(47, 47));
        EXPECT_TRUE(l.Negro(52, 53));
        EXPECT_FALSE(l.Negro(53, 50));
    }
    {
        LienzoMetrico l;
        // The arms run from 43 to 56; 57 would be the end pixel.
        l.Pintar(new CPunto(P(0, 0), FIGURA_MAS, NEGRO, 4, 1));
        EXPECT_TRUE(l.Negro(43, 50)) << "a plus of half-length 7";
        EXPECT_TRUE(l.Negro(50, 43));
        EXPECT_FALSE(l.Negro(42, 50));
        EXPECT_FALSE(l.Negro(57, 50));
    }
    {
        LienzoMetrico l;
        l.Pintar(new CPunto(P(0, 0), FIGURA_ASPA, NEGRO, 4, 1));
        EXPECT_TRUE(l.Negro(44, 44)) << "a cross of half-length 6";
        EXPECT_FALSE(l.Negro(43, 43));
    }
    {
        LienzoMetrico l;
        // Raised to 1, the size gives 3 rows of 2 pixels by the same rule as above.
        auto* cero = new CPunto(P(0, 0), FIGURA_CUADRADO, NEGRO, 0, 1);
        l.Pintar(cero);
        EXPECT_EQ(cero->tamano, 1) << "a size of 0 is raised to 1 and kept";
        EXPECT_EQ(l.Pintados(), 3 * 2);
    }
    {
        LienzoMetrico l;
        // 80 m east is pixel 130, past the last column, 99.
        l.Pintar(new CPunto(P(80, 0), FIGURA_CUADRADO, NEGRO, 4, 1));
        EXPECT_EQ(l.Pintados(), 0) << "outside the window";
    }
}

TEST(ObjetoDibujo, PointLabelsFollowTheOptions)
{
    LienzoMetrico l;
    Pun_t punto{};
    std::strcpy(punto.nombre, "");
    punto.z = 12.5;
    const int opciones[NUM_OPCIONES_PUNTO] = {1, 1, 1, 0, 0, 0};
    const int etiquetas = 1;
    // The label flag, the point and the options are handed over as pointers to locals, which are
    // still alive because Pintar paints at once.
    l.Pintar(new CPunto(P(-40, 0), FIGURA_CUADRADO, NEGRO, 1, 1, nullptr, &etiquetas, &punto, opciones));
    // Text is smoothed: a pixel is told by the colour it leans to.
    int rojos = 0, otros = 0;
    // The symbol sits at pixel 10; starting at column 14 keeps its black out of the counts.
    for (int y = 30; y < 70; y++)
        for (int x = 14; x < 100; x++) {
            const COLORREF c = l.dc.GetPixel(x, y);
            const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
            // Red must lead both other colours by more than 40. A faint fringe such as (255, 230,
            // 230) leads by 25 and is neither dark nor bluish, so it falls in neither count.
            if (r - g > 40 && r - b > 40)
                rojos++;
            else if (c != BLANCO && (r < 160 || b - r > 40))
                otros++;
        }
    EXPECT_GT(rojos, 10) << "the elevation";
    EXPECT_EQ(otros, 0) << "no name, no codes: only the red elevation";
}

TEST(ObjetoDibujo, SegmentsCirclesRectanglesAndPolylines)
{
    {
        // A width of 0 or less asks for a dashed line, and the 0 is then stored as a width of 1.
        Recta fina(P(0, 0), P(1, 1), 0, NEGRO, 0, 1, 1), negativa(P(0, 0), P(1, 1), -3, NEGRO, 0, 1, 1),
            solida(P(0, 0), P(1, 1), 1, NEGRO, 0, 1, 1);
        EXPECT_EQ(fina.discontinua, 1);
        EXPECT_EQ(fina.grosor, 1);
        EXPECT_EQ(negativa.discontinua, 1);
        EXPECT_EQ(solida.discontinua, 0);
    }
    {
        LienzoMetrico l;
        l.Pintar(new Recta(P(-80, 10), P(80, 10), 1, NEGRO, 0, 1, 1));
        EXPECT_TRUE(l.Negro(50, 40)) << "a segment crossing the window with both ends outside is drawn";
        // This one lies off the view and its last argument is 0, so the total stays at the 100
        // pixels of row 40 from the segment before.
        l.Pintar(new Recta(P(-80, -80), P(-70, -80), 1, NEGRO, 0, 1, 0));
        EXPECT_EQ(l.Pintados(), 100);
    }
    {
        LienzoMetrico l;
        auto* c = new Circulo(20.0, 1, NEGRO, PS_SOLID);
        c->FijarCentro(P(0, 0));
        l.Pintar(c);
        // Either row is accepted, as the lowest pixel depends on whether the bottom of the
        // circle's box is painted.
        EXPECT_TRUE(l.Negro(50, 70) || l.Negro(50, 69));
        EXPECT_FALSE(l.Negro(50, 50));
    }
    {
        LienzoMetrico l;
        l.Pintar(new Rectangulo(P(-10, 10), P(10, -10), 1, NEGRO, 1));
        EXPECT_TRUE(l.Negro(40, 40));
        EXPECT_TRUE(l.Negro(60, 45));
        EXPECT_FALSE(l.Negro(50, 50)) << "white inside";
    }
    {
        LienzoMetrico l;
        Polilinea* p = new Polilinea(1, NEGRO, 5);
        p->Anadir(VerticePolilinea(-20.0, 0.0, 0.0));
        p->Anadir(VerticePolilinea(20.0, 0.0, 0.0));
        p->Anadir(VerticePolilinea(20.0, 20.0, 0.0));
        l.Pintar(p);
        EXPECT_TRUE(l.Negro(30, 50));
        EXPECT_TRUE(l.Negro(70, 35));
        // The extent follows from the vertices added: y from 0 to 20 and x from -20 to 20.
        EXPECT_DOUBLE_EQ(p->MaxY(), 20.0);
        EXPECT_DOUBLE_EQ(p->MinX(), -20.0);
    }
}

// Collects what a drawable writes as a string. One byte is held back from the stream so the zeroed
// buffer keeps its end mark, and the file is closed before the buffer is read, because the text
// may still wait in the stream until then.
std::string Lisp(ObjetoDibujo& o)
{
    char buffer[1024] = {};
    std::FILE* f = fmemopen(buffer, sizeof buffer - 1, "w");
    o.EscribirLisp(f);
    std::fclose(f);
    return buffer;
}

TEST(ObjetoDibujo, LispCommandsAndExtents)
{
    Polilinea uno;
    uno.Anadir(VerticePolilinea(1.0, 2.0, 0.0));
    EXPECT_EQ(Lisp(uno), "(command \"pline\", \"1.000,2.000\", \"\")\n");
    Poliline plana(1, NEGRO, 3);
    // Poliline is filled by hand: the count is set separately from the vertices, and the two have
    // to agree.
    plana.numVertices = 3;
    // The minus acts on the integer i, so the first y is a plain 0 and prints as 0.000, not as
    // -0.000.
    for (int i = 0; i < 3; i++)
        plana.vertices[i] = VerticePolilinea(i * 1.5, -i * 1.0, 0.0);
    EXPECT_EQ(Lisp(plana), "(command \"pline\", \"0.000,0.000\", \"1.500,-1.000\", \"3.000,-2.000\", \"\")\n");
    Recta recta(P(0, 0), P(3, 4), 1, NEGRO, 0, 1, 1);
    EXPECT_EQ(Lisp(recta), "(command \"line\", \"0.000,0.000\", \"3.000,4.000\", \"\")\n");
    // A hidden drawable writes nothing at all, not even an empty command.
    recta.visible = 0;
    EXPECT_EQ(Lisp(recta), "");
    Circulo circulo(2.5, 1, NEGRO, PS_SOLID);
    circulo.FijarCentro(P(1, 1));
    EXPECT_EQ(Lisp(circulo), "(command \"circle\", \"1.000,1.000\", \"2.500\")\n");
    CPunto punto(P(7, 8), 0, NEGRO, 2, 1);
    EXPECT_EQ(Lisp(punto), "(command \"point\", \"7.000,8.000\", \"\")\n");

    Texto texto(P(100, 200), "0123456789", NEGRO, 1, 0, 12, 0, 0.0, 0);
    // The ten characters count one unit each, so the text reaches from 100 to 110.
    EXPECT_DOUBLE_EQ(texto.MaxX(), 110.0);
    EXPECT_DOUBLE_EQ(texto.MinX(), 100.0);
    EXPECT_DOUBLE_EQ(texto.MaxY(), 200.0);
    Texto numero(P(0, 0), 1.23456, NEGRO, 1, 0, 12, 0, 0.0, 0);
    EXPECT_STREQ(numero.texto, "1.235");
}

// Drawables whose coordinates lie far beyond the view, or are no numbers at
// all, as a file or a computation may hand them over: drawn without a fault
// (the sanitized build reports any conversion that overflows), and what
// reaches into the view is drawn where it belongs.

constexpr double DOS_61 = 2305843009213693952.0;
// Twice DOS_61, and both are exact as doubles, so a segment from the origin to (DOS_62, DOS_61)
// has a slope of exactly one half.
constexpr double DOS_62 = 4611686018427387904.0;

// A 12 x 8 view at one pixel a metre: world (x, y) is pixel (6 + x, 4 - y).
struct LienzoPequeno : Lienzo {
    LienzoPequeno() : Lienzo(12, 8) {}
    std::string Pintar(ObjetoDibujo* o)
    {
        vista.Anadir(o);
        vista.Redibujar(0);
        return Mapa();
    }
};

TEST(VistaDibujo, FarCoordinatesBecomePixelsWithinBounds)
{
    Lienzo l(100, 100);
    // Pixels are held within 2^20 either way, and each axis on its own: 25.5 still gives 50 - 25.5
    // = 24.5, cut to 24, beside an x out of range. What is not a number goes to the lower bound.
    const struct {
        double x, y;
        int px, py;
    } casos[] = {
        {2.2e117, -2.2e117, 1 << 20, 1 << 20},
        {-1e300, 1e300, -(1 << 20), -(1 << 20)},
        {-1e18, 25.5, -(1 << 20), 24},
        {std::nan(""), 0.0, -(1 << 20), 50},
        {HUGE_VAL, -HUGE_VAL, 1 << 20, 1 << 20},
    };
    for (const auto& c : casos) {
        int px, py;
        l.vista.MundoAPantalla(c.x, c.y, &px, &py);
        EXPECT_EQ(px, c.px) << c.x;
        EXPECT_EQ(py, c.py) << c.y;
    }
    l.vista.parametros.modoPixel = 1;
    int px, py;
    // Pixel mode skips the transform but not the bounds, so the same limits are expected without
    // the flip of y.
    l.vista.MundoAPantalla(1e18, std::nan(""), &px, &py);
    EXPECT_EQ(px, 1 << 20) << "pixel mode too";
    EXPECT_EQ(py, -(1 << 20));
}

TEST(ObjetoDibujo, SegmentsToFarPointsCrossTheViewWhereTheyBelong)
{
    // Powers of two keep each crossing of the box exact, so the pixels are
    // those of the segment to the crossing.
    const struct {
        const char* por;
        // A function and not an object, so each drawable is created when its case runs and goes
        // straight to the view.
        std::function<ObjetoDibujo*()> objeto;
        const char* pixeles;
    } casos[] = {
        {"east to 2.2e117 from the centre", [] { return new Recta(P(0, 0), P(2.2e117, 0), 1, NEGRO, 0, 1, 1); },
         "............\n"
         "............\n"
         "............\n"
         "............\n"
         "......KKKKKK\n"
         "............\n"
         "............\n"
         "............\n"},
        {"the same from its far end: the centre is its last pixel, left out",
         [] { return new Recta(P(2.2e117, 0), P(0, 0), 1, NEGRO, 0, 1, 1); },
         "............\n"
         "............\n"
         "............\n"
         "............\n"
         ".......KKKKK\n"
         "............\n"
         "............\n"
         "............\n"},
        {"half a slope to 2^62, always drawn",
         [] { return new Recta(P(0, 0), P(DOS_62, DOS_61), 1, NEGRO, 1, 1, 1); },
         "............\n"
         "...........K\n"
         ".........KK.\n"
         ".......KK...\n"
         "......K.....\n"
         "............\n"
         "............\n"
         "............\n"},
        {"back from 2^62 to (-2, -1): walked from the far end, the crossing measured from the near one",
         [] { return new Recta(P(DOS_62, DOS_61), P(-2, -1), 1, NEGRO, 0, 1, 1); },
         "............\n"
         "............\n"
         "..........KK\n"
         "........KK..\n"
         "......KK....\n"
         ".....K......\n"
         "............\n"
         "............\n"},
        {"a polyline in from 2.2e117 east at 2, then down to -1e18",
         [] {
             // y = 2 is row 4 - 2 = 2 and x = -3 is column 6 - 3 = 3, where the line turns down
             // and leaves through the bottom.
             auto* p = new Polilinea(1, NEGRO, 5);
             p->Anadir(VerticePolilinea(2.2e117, 2.0, 0.0));
             p->Anadir(VerticePolilinea(-3.0, 2.0, 0.0));
             p->Anadir(VerticePolilinea(-3.0, -1e18, 0.0));
             return p;
         },
         "............\n"
         "............\n"
         "...KKKKKKKKK\n"
         "...K........\n"
         "...K........\n"
         "...K........\n"
         "...K........\n"
         "...K........\n"},
        {"a rectangle from -1e9 to 1e9, the files' farthest, shows its bottom edge",
         [] { return new Rectangulo(P(-1e9, -2), P(1e9, 1e9), 1, NEGRO, 1); },
         "............\n"
         "............\n"
         "............\n"
         "............\n"
         "............\n"
         "............\n"
         "KKKKKKKKKKKK\n"
         "............\n"},
    };
    for (const auto& c : casos) {
        // A new canvas for each case, as the map would otherwise also show the drawables before
        // it.
        LienzoPequeno l;
        EXPECT_EQ(l.Pintar(c.objeto()), c.pixeles) << c.por;
    }
}

// A dashed segment (width 0) the view cuts: its dashes (18 pixels on, 6 off)
// counted from its uncut end, or from its first end's place when both are
// cut, stay where they are on the line as the view's centre moves east.
TEST(ObjetoDibujo, ADashedSegmentTheViewCutsKeepsItsDashesAsTheViewMoves)
{
    // The period is 24 pixels. In the first case a whole one ends at pixel 60: 36 to 53 black, 54
    // to 59 white. In the second, 9e8 is 37,500,000 whole periods, so from pixel -9e8 + 7 a dash
    // starts again at pixel 7.
    const struct {
        const char* por;
        Punto3D desde, hasta;
        std::string fila;  // row 50 before the view moves: K black
    } casos[] = {
        {"in from -9e8 to pixel 60, left out",
         P(-9e8, 0),
         P(10, 0),
         std::string(6, 'K') + std::string(6, '.') + std::string(18, 'K') + std::string(6, '.') + std::string(18, 'K')
             + std::string(46, '.')},
        {"across from pixel -9e8 + 7",
         P(-9e8 + 7 - 50, 0),
         P(9e8, 0),
         "K" + std::string(6, '.') + std::string(18, 'K') + std::string(6, '.') + std::string(18, 'K')
             + std::string(6, '.') + std::string(18, 'K') + std::string(6, '.') + std::string(18, 'K')
             + std::string(3, '.')},
    };
    for (const auto& c : casos)
        for (const int paso : {0, 5, 13}) {
            SCOPED_TRACE(std::string(c.por) + ", the view moved " + std::to_string(paso) + " pixels east");
            LienzoMetrico l;
            l.vista.parametros.centroX = paso;
            l.Pintar(new Recta(c.desde, c.hasta, 0, NEGRO, 1, 1, 1));
            std::string fila;
            for (int x = 0; x < 100; x++)
                fila += l.Negro(x, 50) ? 'K' : '.';
            // Moving the view east by paso shifts the drawing as many columns to the left, so the
            // row is compared from column paso of the expected one. The last paso columns are
            // newly uncovered and are left out.
            EXPECT_EQ(fila.substr(0, 100 - paso), c.fila.substr(paso));
        }
}

TEST(ObjetoDibujo, DrawablesAtFarCoordinatesOrNoneDrawWithoutFault)
{
    const double valores[] = {2.2e117, 1e300, -1e18, std::nan(""), HUGE_VAL, -HUGE_VAL};
    // Drawables wholly off the view, or that cannot be placed: nothing shows,
    // in world coordinates and in pixel mode (but for a text there: far right
    // or below, it moves in to show whole, as a label at the pane's edge does).
    const struct {
        // False for the text alone, which in pixel mode would move into the view and paint there.
        bool enPixeles;
        std::function<ObjetoDibujo*(double)> crear;
    } fuera[] = {
        {true, [](double v) { return new Recta(P(v, v), P(v, -v), 1, NEGRO, 1, 1, 1); }},
        {true,
         [](double v) {
             auto* c = new Circulo(10, 1, NEGRO, PS_SOLID);
             c->FijarCentro(P(v, 0));
             return c;
         }},
        {true, [](double v) { return new Circulo(v, 1, NEGRO, PS_SOLID); }},
        {true, [](double v) { return new CPunto(P(v, v), FIGURA_DIANA, NEGRO, 4, 1); }},
        {true, [](double v) { return new Rectangulo(P(v, v), P(v, -v), 2, NEGRO, 1); }},
        {false, [](double v) { return new Texto(P(v, 0), "Lejos", NEGRO, 1, 0, 12, 0, 0.0, 0); }},
        {true,
         [](double v) {
             auto* p = new Poliline(1, NEGRO, 3);
             p->numVertices = 3;
             p->vertices[0] = VerticePolilinea(v, 0.0, 0.0);
             p->vertices[1] = VerticePolilinea(v, v, 0.0);
             p->vertices[2] = VerticePolilinea(-v, v, 0.0);
             return p;
         }},
    };
    for (double v : valores)
        for (int pixel : {0, 1})
            for (std::size_t i = 0; i < std::size(fuera); i++) {
                if (pixel && !fuera[i].enPixeles)
                    continue;
                // Each combination gets a fresh canvas, so a painted pixel can be put down to one
                // drawable, value and mode.
                Lienzo l(100, 100);
                l.vista.parametros.modoPixel = pixel;
                l.vista.Anadir(fuera[i].crear(v));
                l.vista.Redibujar(0);
                EXPECT_EQ(l.Pintados(), 0) << "drawable " << i << " at " << v << (pixel ? " in pixel mode" : "");
            }

    // Drawables that reach into the view from far away or are far too large
    // there: something shows, nothing faults. Then the view fitted to all of
    // them, zoomed to a scale of the far value, and its scale bar.
    for (double v : valores) {
        Lienzo l(100, 100);
        auto* poli = new Polilinea(1, NEGRO, 5);
        // One end is near and the others far on one axis or both, so the segments leave the view
        // along x and along y and also run wholly outside it.
        for (const Punto3D& p : {P(0, 0), P(v, 0), P(0, v), P(v, v)})
            poli->Anadir(VerticePolilinea(p));
        l.vista.Anadir(poli);
        l.vista.Anadir(new Recta(P(v, -v), P(10, 10), 1, NEGRO, 1, 1, 1));
        l.vista.Anadir(new Rectangulo(P(-5, -5), P(v, v), 1, NEGRO, 1));
        // The extreme sizes test the arithmetic on sizes, apart from that on coordinates: INT_MAX
        // here, INT_MIN for the next one, and INT_MAX again as the height of a text.
        l.vista.Anadir(new CPunto(P(20, 20), FIGURA_ESTRELLA, NEGRO, INT_MAX, 1));
        l.vista.Anadir(new CPunto(P(-20, 20), FIGURA_DIANA, NEGRO, INT_MIN, 1));
        auto* alto = new Texto(P(-30, -30), "Alto", NEGRO, 1, 0, INT_MAX, 0, v, 1);
        alto->alineacionInferior = 1;
        l.vista.Anadir(alto);
        l.vista.Anadir(new Texto(P(-40, -40), "Giro", NEGRO, 1, 0, 12, 0, v, 0));
        l.vista.Redibujar(0);
        EXPECT_GT(l.Pintados(), 0) << v;
        // Cleared first, so the drawables lose their painted mark and the next pass goes through
        // them again.
        l.vista.Limpiar();
        l.vista.Redibujar(1);
        // From here on nothing is compared: the steps pass if they finish without a fault. The
        // scale becomes huge, infinite or not a number, according to v.
        l.vista.parametros.escala = std::fabs(v);
        l.vista.Limpiar();
        l.vista.Redibujar(0);
        l.vista.DibujarBarraEscala();
        // The opposite extreme: for an infinite v the scale is 0, so the width the bar has to
        // measure is a division by zero.
        l.vista.parametros.escala = 1.0 / std::fabs(v);
        l.vista.DibujarBarraEscala();
    }
}

} // namespace

