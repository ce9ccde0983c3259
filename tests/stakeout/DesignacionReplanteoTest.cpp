// A design point taken from the element designated on a stake-out map: a
// point, or the end or vertex of a line under the touch, with its own
// height; texts, circles and the target mark give none. The window is one
// without a control; the touches go through its information mode as a
// user's do.
#include <gtest/gtest.h>

#include "cad/CCirculoCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CObjetivoCAD.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "cad/CTextoCAD.h"
#include "stakeout/DesignacionReplanteo.h"
#include "tests/app/Catalogos.h"

namespace ostrel::testing {
namespace {

class VentanaDesignacion : public CBrenzCAD {
public:
    VentanaDesignacion()
    {
        FijarTamanoVentana(240, 240);
        Inicializar();
        Regenerar();
    }
    // A touch on the world point in the information mode.
    void Tocar(const Punto3D& mundo)
    {
        Punto3D p;
        MundoAPantalla(&p, mundo);
        ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, static_cast<int>(p.x), static_cast<int>(p.y) + AltoMenu());
    }
};

TEST(DesignacionReplanteo, OnlyPointsAndVerticesGiveATarget)
{
    CatalogosDelPrograma catalogos;
    VentanaDesignacion v;
    v.AnadirElemento(LeeMensaje(0, 4, 134), new CPuntoCAD(Punto3D{10, 10, 5.25}, "A", "ESTACA"));
    v.AnadirElemento("LINEA", new CLineaCAD(Punto3D{30, 10, 1.5}, Punto3D{50, 10, 2.5}));
    auto* bordillo = new CPolilineaCAD;
    for (const Punto3D& p : {Punto3D{10, 60, 7.0}, Punto3D{30, 70, 8.0}, Punto3D{50, 60, 9.0}})
        bordillo->AnadirVertice(p, &v);
    v.AnadirElemento("BORDILLO", bordillo);
    v.AnadirElemento("CIRCULO", new CCirculoCAD(Punto3D{10, 35, 0}, 4));
    v.AnadirElemento("OBJETIVO", new CObjetivoCAD(Punto3D{30, 35, 3.0}, ""));
    v.AnadirElemento("TEXTO", new CTextoCAD(Punto3D{50, 35, 0}, "Muro"));
    v.Redibujar();
    v.ZoomExtension();
    v.ReducirZoomPaso();  // room around the plan's edges
    v.ConmutarModoInfo();

    const struct {
        const char* porque;
        Punto3D tocado;
        int resultado;  // 1 a point, 0 nothing designated, -1 designated but refused
        Punto3D punto;
    } casos[] = {
        {"a point, with its height", {10.1, 10.1, 0}, 1, {10, 10, 5.25}},
        {"a line near its end: the end", {49, 10, 0}, 1, {50, 10, 2.5}},
        {"a polyline near a vertex: the vertex", {30.2, 69.8, 0}, 1, {30, 70, 8.0}},
        {"a circle: nothing to stake out", {14, 35, 0}, 0, {}},
        {"a text: nothing to stake out", {50, 35, 0}, 0, {}},
        {"the target mark itself is no point of the plan", {30, 35, 0}, -1, {}},
        {"empty ground", {40, 45, 0}, 0, {}},
    };
    for (const auto& c : casos) {
        v.Tocar(c.tocado);
        Punto3D p{-1, -1, -1};
        EXPECT_EQ(PuntoDesignado(&v, &p), c.resultado) << c.porque << ": " << v.ElementoDesignado().texto;
        if (c.resultado == 1) {
            EXPECT_EQ(p.x, c.punto.x) << c.porque;
            EXPECT_EQ(p.y, c.punto.y) << c.porque;
            EXPECT_EQ(p.z, c.punto.z) << c.porque;
        }
    }
}

} // namespace
} // namespace ostrel::testing
