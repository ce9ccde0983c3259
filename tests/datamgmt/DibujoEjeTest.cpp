// The alignment drawn into a light view: the curve group around a row, the
// stretch near the window shown, the sampled line closed 0.1 m before the end,
// the extent segments, the tick lines and the view framed on two points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/ObjetoDibujo.h"
#include "datamgmt/DibujoEje.h"
#include "tests/datamgmt/LienzoMemoria.h"

namespace ostrel::testing {
namespace {

Eje_t Fila(double pk, double x, double y, double azimut, double parametro, double radio)
{
    Eje_t e;
    e.pk = pk;
    e.x = x;
    e.y = y;
    e.azimut = azimut;
    e.parametro = parametro;
    e.radio = radio;
    // The kind follows from the two values: any parameter other than 0 makes a clothoid whatever
    // the radius, a radius alone makes an arc, and neither makes a straight. So (100, 200) is a
    // clothoid, (0, -300) an arc and (0, 0) a straight.
    e.tipo = radio != 0.0 && parametro == 0.0 ? EJE_ARCO : parametro != 0.0 ? EJE_CLOTOIDE : EJE_RECTA;
    return e;
}

// A straight along +x from x = 0, a row every 100 m up to 1000.
std::vector<Eje_t> RectaEste()
{
    std::vector<Eje_t> t;
    for (int i = 0; i <= 10; i++)
        t.push_back(Fila(100.0 * i, 100.0 * i, 0.0, 100.0, 0.0, 0.0));
    return t;
}

// The type is checked before the cast, as the view mixes lines, texts and points in one list. The
// lines keep the order in which they were added, which lets tests index them, and nothing here
// frees them.
std::vector<Recta*> Rectas(VistaDibujo& v)
{
    std::vector<Recta*> r;
    for (int i = 0; i < v.NumObjetos(); i++)
        if (v.Objeto(i)->tipo == OBJETO_RECTA)
            r.push_back(static_cast<Recta*>(v.Objeto(i)));
    return r;
}

int Contar(VistaDibujo& v, int tipo)
{
    int n = 0;
    for (int i = 0; i < v.NumObjetos(); i++)
        n += v.Objeto(i)->tipo == tipo;
    return n;
}

TEST(TramoCurvo, TheCurveGroupAroundARow)
{
    // Straight, entry clothoid (end radius 200), arc, exit clothoid, straight,
    // a plain arc, straight, end.
    const Eje_t t[] = {Fila(0, 0, 0, 100, 0, 0),     Fila(100, 0, 0, 100, 100, 200), Fila(150, 0, 0, 100, 0, 200),
                       Fila(250, 0, 0, 100, 100, 0), Fila(300, 0, 0, 100, 0, 0),     Fila(400, 0, 0, 100, 0, -300),
                       Fila(500, 0, 0, 100, 0, 0),   Fila(600, 0, 0, 100, 0, 0)};
    // The index i is a row, but inicio and fin are chainages. For row 3, the exit clothoid at 250,
    // the group goes from 100, where the entry clothoid starts, to 300, where the next straight
    // starts.
    const struct {
        int i;
        double inicio, fin;
        const char* por;
    } casos[] = {
        {0, 0, 150, "the start is the first row; the end passes the clothoid to the arc"},
        {1, 0, 150, "row i - 1 is the first row"},
        {2, 100, 300, "back to the clothoid that has both values, on over the exit clothoid"},
        {3, 100, 300, "an arc after a clothoid is passed over"},
        {4, 100, 400, "forward: the plain arc that follows stops the walk"},
        {5, 300, 500, "back to the straight before the arc"},
        {6, 400, 600, "an arc after a straight stops the walk back; the row before the last gives the end"},
        {7, 500, 600, "the last row"},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(InicioTramoCurvo(t, 8, c.i), c.inicio) << c.i << ": " << c.por;
        EXPECT_DOUBLE_EQ(FinTramoCurvo(t, 8, c.i), c.fin) << c.i << ": " << c.por;
    }
    // With no rows the answer is 0 whatever the index, although row 3 does exist in the array
    // passed.
    EXPECT_EQ(InicioTramoCurvo(t, 0, 3), 0.0);
    EXPECT_EQ(FinTramoCurvo(t, 0, 3), 0.0);

    double inicio = 0.0, fin = 0.0;
    BuscarTramoCercano(t, 0, Punto3D{}, &inicio, &fin);
    // With nothing to search the range comes back inverted, its start greater than its end, so a
    // caller can tell it from a real stretch.
    EXPECT_EQ(inicio, 100000000.0) << "no row";
    EXPECT_EQ(fin, -100000000.0);
}

TEST(TramoCurvo, FourValueExtremes)
{
    EXPECT_EQ(Minimo4(3e8, 5, 7, 9), 5);
    // The search starts from 100000000, so the result is never above it; values that large cannot
    // be told apart.
    EXPECT_EQ(Minimo4(3e8, 4e8, 5e8, 6e8), 1e8) << "a first value above 100000000 counts as 100000000";
    EXPECT_EQ(Minimo4(1, 5, -7, 9), -7);
    // The mirror of the minimum: the search starts from -100000000, so the result is never below
    // it.
    EXPECT_EQ(Maximo4(-3e8, -5, -7, -9), -5);
    EXPECT_EQ(Maximo4(-3e8, -4e8, -5e8, -6e8), -1e8);
    EXPECT_EQ(Maximo4(1, 5, 70, 9), 70);
}

TEST(EjeMuestreado, StepsOfTheSpanClosedJustBeforeTheEnd)
{
    std::vector<Eje_t> t = {Fila(0, 0, 0, 100, 0, 0), Fila(100, 100, 0, 100, 0, 0)};
    LienzoMemoria l(200, 200);
    // The third argument is the number of steps, so a span of 100 m in 50 steps is sampled every 2
    // m.
    DibujarEjeMuestreado(t.data(), 2, &l.vista, 50);
    std::vector<Recta*> r = Rectas(l.vista);
    ASSERT_EQ(r.size(), 51u) << "50 steps of 2 m and the closing piece";
    for (Recta* s : r) {
        EXPECT_EQ(s->grosor, 2);
        EXPECT_EQ(s->color, static_cast<std::int32_t>(RGB(0, 0, 0)));
        EXPECT_EQ(s->dibujarSiempre, 1);
        EXPECT_EQ(s->visible, 1);
    }
    EXPECT_NEAR(r[0]->p1.x, 0.0, 1e-9);
    EXPECT_NEAR(r[0]->p2.x, 2.0, 1e-9);
    EXPECT_NEAR(r.back()->p2.x, 99.9, 1e-9) << "the line closes 0.1 before the last chainage";

    LienzoMemoria tres(200, 200);
    // With three steps of 33.33 m the step is not exact. The number of pieces is not checked here,
    // only that the line still ends at 99.9.
    DibujarEjeMuestreado(t.data(), 2, &tres.vista, 3);
    r = Rectas(tres.vista);
    ASSERT_FALSE(r.empty());
    EXPECT_NEAR(r.back()->p2.x, 99.9, 1e-9);

    const struct {
        std::vector<Eje_t> tabla;
        const char* por;
    } vacios[] = {
        {{Fila(50, 0, 0, 100, 0, 0)}, "one row"},
        {{Fila(100, 0, 0, 100, 0, 0), Fila(100, 0, 0, 100, 0, 0)}, "one chainage"},
        {{Fila(100, 0, 0, 100, 0, 0), Fila(0, 100, 0, 100, 0, 0)}, "the last chainage before the first"},
    };
    for (const auto& c : vacios) {
        LienzoMemoria v(100, 100);
        // The drawing functions take a pointer to rows that can be written, and the case is const,
        // so they are given a copy.
        std::vector<Eje_t> copia = c.tabla;
        DibujarEjeMuestreado(copia.data(), static_cast<int>(copia.size()), &v.vista, 50);
        DibujarEjeTramos(copia.data(), static_cast<int>(copia.size()), &v.vista);
        EXPECT_EQ(v.vista.NumObjetos(), 0) << c.por;
    }
}

TEST(EjeMuestreado, ExtentSegmentsAreInvisibleAndFrameTheWholeAlignment)
{
    std::vector<Eje_t> t = RectaEste();
    LienzoMemoria l(200, 200);
    DibujarEjeTramos(t.data(), static_cast<int>(t.size()), &l.vista);
    const std::vector<Recta*> r = Rectas(l.vista);
    ASSERT_EQ(r.size(), 20u);
    for (Recta* s : r) {
        // These segments are never painted but count for the extent, so the view can be framed on
        // the whole alignment while only a stretch of it is drawn.
        EXPECT_EQ(s->visible, 0);
        EXPECT_EQ(s->dibujarSiempre, 0);
        EXPECT_EQ(s->cuentaExtension, 1);
    }
    l.vista.Redibujar(1);
    EXPECT_EQ(l.vista.EsPuntoVisible(Punto3D{0.0, 0.0, 0.0}, 0), 1);
    EXPECT_EQ(l.vista.EsPuntoVisible(Punto3D{1000.0, 0.0, 0.0}, 0), 1);
    int pintados = 0;
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 200; x++)
            pintados += l.Pixel(x, y) != RGB(255, 255, 255);
    EXPECT_EQ(pintados, 0) << "invisible segments are never drawn";
}

TEST(TramoVisible, TheStretchNearTheWindow)
{
    std::vector<Eje_t> t = RectaEste();
    const int n = static_cast<int>(t.size());
    // The range starts inverted, so a view with no lines leaves 1e9 and -1e9 and fails the checks
    // that follow, rather than passing by chance.
    auto extremos = [](VistaDibujo& v, double* minimo, double* maximo) {
        *minimo = 1e9;
        *maximo = -1e9;
        for (Recta* s : Rectas(v)) {
            *minimo = std::min({*minimo, s->p1.x, s->p2.x});
            *maximo = std::max({*maximo, s->p1.x, s->p2.x});
        }
    };
    {
        LienzoMemoria l(200, 200);
        // The window shows about x 820 to 1130: the last point, not the first.
        l.vista.FijarVentana(Punto3D{850.0, -125.0, 0.0}, Punto3D{1100.0, 125.0, 0.0});
        Punto3D a, b;
        // The window asked for is widened to fit the canvas, so the corners passed on must be
        // those really shown, not the ones given to FijarVentana.
        l.vista.VentanaVisible(&a, &b);
        DibujarTramoEjeVisible(t.data(), n, a, b, &l.vista, 0);
        double minimo, maximo;
        extremos(l.vista, &minimo, &maximo);
        // The nearest row is the one at 800, and on a straight the group starts one row earlier,
        // at 700.
        EXPECT_NEAR(minimo, 700.0, 1e-6) << "from the start of the group of the row nearest the left corners (800)";
        EXPECT_NEAR(maximo, 1000.0, 1e-6) << "up to the last row";
    }
    {
        LienzoMemoria l(200, 200);
        l.vista.FijarVentana(Punto3D{-100.0, -600.0, 0.0}, Punto3D{1100.0, 600.0, 0.0});
        Punto3D a, b;
        l.vista.VentanaVisible(&a, &b);
        DibujarTramoEjeVisible(t.data(), n, a, b, &l.vista, 1);
        double minimo, maximo;
        extremos(l.vista, &minimo, &maximo);
        EXPECT_NEAR(minimo, 0.0, 1e-6) << "both ends visible: the whole alignment";
        EXPECT_NEAR(maximo, 1000.0, 1e-6);
        const std::vector<Recta*> linea = Rectas(l.vista);
        // The span of 1000 m over 50 steps gives 20 m, so piece 0 goes from 0 to 20 and piece 49
        // from 980 to 1000. The indices hold because the sampled line is added before the ticks.
        for (int k = 0; k < 50; k++) {
            EXPECT_NEAR(linea[k]->p1.x, 20.0 * k, 1e-6) << "samples every 20 m, fifty steps";
            EXPECT_NEAR(linea[k]->p2.x, 20.0 * (k + 1), 1e-6);
        }
        // Span 1000: labelled ticks every 200 m from 200 to 800 (not at the
        // last row), plus an unlabelled tick at each of the eleven rows.
        EXPECT_EQ(Contar(l.vista, OBJETO_TEXTO), 4);
        // The sampled line gives 50 steps and a closing piece, 51 in all; the ticks are 4 labelled
        // ones and 11 at the rows, 15 in all.
        EXPECT_EQ(Contar(l.vista, OBJETO_RECTA), 51 + 15);
    }
    LienzoMemoria vacio(100, 100);
    DibujarTramoEjeVisible(t.data(), 0, Punto3D{}, Punto3D{}, &vacio.vista, 1);
    EXPECT_EQ(vacio.vista.NumObjetos(), 0);
}

TEST(MarcasTransversales, LinesAndTheirLabels)
{
    Vector<transver_t> marcas(128);
    transver_t m;
    m.izquierda = Punto3D{0.0, -5.0, 0.0};
    m.derecha = Punto3D{0.0, 5.0, 0.0};
    marcas.Anadir(m);
    // The first mark was added before this value was set and gets no text; only the second has a
    // label.
    m.etiqueta = 120;
    marcas.Anadir(m);
    LienzoMemoria l(100, 100);
    // The result counts marks, not objects: two marks give two lines and one text, with the text
    // last.
    EXPECT_EQ(DibujarMarcasTransversales(marcas, &l.vista), 2);
    ASSERT_EQ(l.vista.NumObjetos(), 3);
    auto* linea = static_cast<Recta*>(l.vista.Objeto(0));
    EXPECT_EQ(linea->grosor, 1);
    EXPECT_EQ(linea->dibujarSiempre, 0);
    auto* texto = static_cast<Texto*>(l.vista.Objeto(2));
    ASSERT_EQ(texto->tipo, OBJETO_TEXTO);
    EXPECT_STREQ(texto->texto, "120");
    EXPECT_EQ(texto->altura, 10);
    EXPECT_EQ(texto->negrita, 1);
    EXPECT_DOUBLE_EQ(texto->posicion.y, 5.0) << "at the right end";
}

TEST(EjeConPuntos, FramesBothPointsAndMarksThem)
{
    std::vector<Eje_t> t = RectaEste();
    const int n = static_cast<int>(t.size());
    // The points lie on both sides of the straight, 10 m off it and 20 m either way from chainage
    // 500, so framing them also shows the axis between them.
    const Punto3D a{480.0, 10.0, 0.0}, b{520.0, -10.0, 0.0};
    for (int conA : {1, 0}) {
        // A new canvas for each case, since the marks are counted and those of the previous case
        // would add to them.
        LienzoMemoria l(200, 200);
        EXPECT_EQ(DibujarEjeConPuntos(t.data(), n, a, b, &l.vista, 1, &conA), 1);
        EXPECT_EQ(l.vista.EsPuntoVisible(a, 0), 1);
        EXPECT_EQ(l.vista.EsPuntoVisible(b, 0), 1);
        // The flag only decides whether A is marked. Both points are framed in either case, and B
        // is marked last, which is why the last object is taken as its mark.
        EXPECT_EQ(Contar(l.vista, OBJETO_PUNTO), conA ? 2 : 1);
        auto* ultimo = static_cast<CPunto*>(l.vista.Objeto(l.vista.NumObjetos() - 1));
        EXPECT_EQ(ultimo->simbolo, FIGURA_BANDERA);
        EXPECT_EQ(ultimo->tamano, 8);
        EXPECT_DOUBLE_EQ(ultimo->posicion.x, 520.0);
        EXPECT_GT(Contar(l.vista, OBJETO_RECTA), 0) << "the stretch around the points";
    }
    LienzoMemoria l(200, 200);
    // A null flag is accepted and counts as 1, so both marks are present. This variant marks B
    // with a red triangle where the other uses a flag.
    EXPECT_EQ(DibujarEjeConPuntos2(7, t.data(), n, a, b, &l.vista, 0, nullptr), 1);
    auto* ultimo = static_cast<CPunto*>(l.vista.Objeto(l.vista.NumObjetos() - 1));
    EXPECT_EQ(ultimo->simbolo, FIGURA_TRIANGULO);
    EXPECT_EQ(ultimo->color, static_cast<std::int32_t>(RGB(255, 0, 0)));
    EXPECT_EQ(Contar(l.vista, OBJETO_PUNTO), 2) << "A is shown when no flag is given";
}

} // namespace
} // namespace ostrel::testing
