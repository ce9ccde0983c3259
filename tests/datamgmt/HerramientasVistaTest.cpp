// The tool set of the data views without a window: which buttons act at once,
// the two clicks of the one-point tools, the press, drag and release of the
// window and pan tools with their rubber figures, and what each mode runs.
#include <gtest/gtest.h>

#include "common/ObjetoDibujo.h"
#include "datamgmt/HerramientasVista.h"
#include "tests/datamgmt/LienzoMemoria.h"

namespace ostrel::testing {
namespace {

Punto3D P(double x, double y) { return Punto3D{x, y, 0.0}; }

TEST(HerramientasVista, ButtonsSetTheModeAndDropTheHeldPoint)
{
    const struct {
        int modo, inmediato;
    } casos[] = {{MODO_VISTA_ACERCAR, 1},   {MODO_VISTA_ALEJAR, 1},     {MODO_VISTA_VENTANA, 0},
                 {MODO_VISTA_EXTENSION, 1}, {MODO_VISTA_ANTERIOR, 1},   {MODO_VISTA_DESPLAZAR, 0},
                 {MODO_VISTA_INFORMACION, 0}};
    for (const auto& c : casos) {
        HerramientasVista h;
        h.PrimerPuntoFijado = 1;
        EXPECT_EQ(h.ElegirModo(c.modo), c.inmediato) << c.modo;
        EXPECT_EQ(h.Modo, c.modo);
        EXPECT_EQ(h.PrimerPuntoFijado, 0);
    }
    HerramientasVista nueva;
    EXPECT_EQ(nueva.Modo, MODO_VISTA_EXTENSION);
    EXPECT_EQ(nueva.AjustarAlPintar, 1);
}

TEST(HerramientasVista, OnePointToolsActAtEverySecondClick)
{
    HerramientasVista h;
    h.ElegirModo(MODO_VISTA_ACERCAR);
    EXPECT_EQ(h.Pulsar(P(1, 1)), PULSACION_NADA);
    EXPECT_EQ(h.Pulsar(P(2, 2)), PULSACION_EJECUTAR);
    EXPECT_DOUBLE_EQ(h.SegundoPunto.x, 2.0);
    EXPECT_EQ(h.Pulsar(P(3, 3)), PULSACION_NADA);
    EXPECT_EQ(h.Pulsar(P(4, 4)), PULSACION_EJECUTAR);

    h.ElegirModo(MODO_VISTA_INFORMACION);
    EXPECT_EQ(h.Pulsar(P(5, 5)), PULSACION_CONSULTA);
    EXPECT_EQ(h.Pulsar(P(6, 6)), PULSACION_CONSULTA) << "every click asks";
}

TEST(HerramientasVista, WindowByPressDragAndRelease)
{
    LienzoMemoria l(100, 100);
    l.vista.FijarVentana(P(0, 0), P(100, 100));
    HerramientasVista h;
    h.ElegirModo(MODO_VISTA_VENTANA);
    EXPECT_EQ(h.Pulsar(P(10, 10)), PULSACION_NADA);
    EXPECT_EQ(h.Soltar(P(10, 10)), 0) << "a release without a drag does nothing";
    EXPECT_EQ(h.PrimerPuntoFijado, 1) << "and keeps the first point";
    EXPECT_EQ(h.Pulsar(P(50, 50)), PULSACION_NADA);
    EXPECT_DOUBLE_EQ(h.PrimerPunto.x, 10.0) << "the next press changes nothing";

    EXPECT_EQ(h.Mover(P(30, 40), l.vista), 1);
    ASSERT_EQ(l.vista.NumObjetos(), 1);
    auto* goma = static_cast<Rectangulo*>(l.vista.Objeto(0));
    EXPECT_EQ(goma->tipo, OBJETO_RECTANGULO);
    EXPECT_EQ(goma->color, static_cast<std::int32_t>(RGB(0, 0, 0)));
    EXPECT_DOUBLE_EQ(goma->esquina2.y, 40.0);

    EXPECT_EQ(h.Mover(P(60, 70), l.vista), 1);
    ASSERT_EQ(l.vista.NumObjetos(), 2);
    auto* borrado = static_cast<Rectangulo*>(l.vista.Objeto(0));
    EXPECT_EQ(borrado->color, static_cast<std::int32_t>(RGB(255, 255, 255))) << "the old figure wiped in white";
    EXPECT_DOUBLE_EQ(borrado->esquina2.x, 30.0);
    EXPECT_DOUBLE_EQ(static_cast<Rectangulo*>(l.vista.Objeto(1))->esquina2.x, 60.0);

    EXPECT_EQ(h.Soltar(P(60, 70)), 1);
    EXPECT_EQ(h.PrimerPuntoFijado, 0);
    EXPECT_EQ(h.GomaVentana, 0);
    EXPECT_DOUBLE_EQ(h.SegundoPunto.y, 70.0);
}

TEST(HerramientasVista, PanRubberIsALine)
{
    LienzoMemoria l(100, 100);
    l.vista.FijarVentana(P(0, 0), P(100, 100));
    HerramientasVista h;
    h.ElegirModo(MODO_VISTA_DESPLAZAR);
    EXPECT_EQ(h.Mover(P(5, 5), l.vista), 0) << "no point held, no rubber";
    h.Pulsar(P(10, 10));
    h.Mover(P(20, 20), l.vista);
    ASSERT_EQ(l.vista.NumObjetos(), 1);
    EXPECT_EQ(l.vista.Objeto(0)->tipo, OBJETO_RECTA);
    EXPECT_EQ(h.GomaDesplazar, 1);
    EXPECT_EQ(h.Soltar(P(20, 20)), 1);
    EXPECT_EQ(h.GomaDesplazar, 0);
}

// Without a rubber figure a drag only marks itself: the drawing stays in the
// view, so the pan that ends it rebuilds nothing.
TEST(HerramientasVista, DragWithoutRubberFigure)
{
    LienzoMemoria l(100, 100);
    l.vista.FijarVentana(P(0, 0), P(100, 100));
    HerramientasVista h;
    h.SinGoma = 1;
    h.ElegirModo(MODO_VISTA_DESPLAZAR);
    h.Pulsar(P(10, 10));
    EXPECT_EQ(h.Mover(P(20, 20), l.vista), 0);
    EXPECT_EQ(l.vista.NumObjetos(), 0) << "nothing drawn over the view";
    ASSERT_EQ(h.Soltar(P(30, 10)), 1) << "the release ends the drag";
    const double centro = l.vista.parametros.centroX;
    int reconstruido = 0;
    h.Ejecutar(l.vista, [&] { reconstruido++; }, [] {});
    EXPECT_EQ(reconstruido, 0);
    EXPECT_DOUBLE_EQ(l.vista.parametros.centroX, centro - 20.0);
}

TEST(HerramientasVista, EachModeRunsItsViewOperation)
{
    LienzoMemoria l(100, 100);
    l.vista.FijarVentana(P(0, 0), P(100, 100));
    const double escala = l.vista.parametros.escala;
    int reconstruido = 0, repintado = 0;
    auto reconstruir = [&] { reconstruido++; };
    auto repintar = [&] { repintado++; };
    HerramientasVista h;
    h.ElegirModo(MODO_VISTA_ACERCAR);
    h.Ejecutar(l.vista, reconstruir, repintar);
    EXPECT_DOUBLE_EQ(l.vista.parametros.escala, 2 * escala);
    h.ElegirModo(MODO_VISTA_ALEJAR);
    h.Ejecutar(l.vista, reconstruir, repintar);
    EXPECT_DOUBLE_EQ(l.vista.parametros.escala, escala);
    h.ElegirModo(MODO_VISTA_ANTERIOR);
    h.Ejecutar(l.vista, reconstruir, repintar);
    EXPECT_DOUBLE_EQ(l.vista.parametros.escala, 2 * escala) << "back to the view before";

    h.ElegirModo(MODO_VISTA_DESPLAZAR);
    h.PrimerPunto = P(50, 50);
    h.SegundoPunto = P(60, 50);
    const double centro = l.vista.parametros.centroX;
    h.Ejecutar(l.vista, reconstruir, repintar);
    EXPECT_NEAR(l.vista.parametros.centroX, centro - 10.0, 1e-9) << "the drawing follows the hand";
    EXPECT_EQ(reconstruido, 1);

    h.ElegirModo(MODO_VISTA_VENTANA);
    h.PrimerPunto = P(10, 10);
    h.SegundoPunto = P(30, 30);
    h.Ejecutar(l.vista, reconstruir, repintar);
    EXPECT_EQ(reconstruido, 2);
    EXPECT_EQ(l.vista.EsPuntoVisible(P(20, 20), 0), 1);
    EXPECT_EQ(l.vista.EsPuntoVisible(P(80, 80), 0), 0);

    h.AjustarAlPintar = 0;
    h.ElegirModo(MODO_VISTA_EXTENSION);
    h.Ejecutar(l.vista, reconstruir, repintar);
    EXPECT_EQ(h.AjustarAlPintar, 1);
    EXPECT_EQ(repintado, 1);
    h.ElegirModo(MODO_VISTA_INFORMACION);
    h.Ejecutar(l.vista, reconstruir, repintar);
    EXPECT_EQ(reconstruido + repintado, 3) << "the information mode does nothing here";
}

} // namespace
} // namespace ostrel::testing
