// The compact items of a loaded project (the survey points as one item, the
// coded lines as one item of segments) against the same drawing made of one
// CPuntoCAD or CLineaCAD per element: two windows side by side must show the
// same pixels (labels, symbols, hidden layers, the layer look options) and
// answer the same snap, information and designation.
#include <cstring>
#include <memory>
#include <string>

#include "EntornoCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "cad/CPuntosProyectoCAD.h"
#include "cad/CSegmentosCAD.h"
#include "stakeout/DesignacionReplanteo.h"

using namespace prueba_cad;

namespace {

// Each row of the table feeds two windows: one gets an element per point, the other a single item
// holding them all. Tests apply the same view and layer settings to both, then count differing
// pixels in their drawings or ask both for the element at a place and compare the answers field by
// field. The answers are also passed to PuntoDeElemento, as stake-out does. The last test repeats
// the comparison for segments with two windows of its own. Because two equally wrong drawings
// would agree, the drawing tests also check that something expected was painted.
struct PuntoPrueba {
    Punto3D p;
    const char* nombre;
    const char* codigo;
    const char* texto;  // the code's symbol; "" for none
    const char* capa;   // its layer; "" follows the code
};

// Around (10, 10) within 20 m; P3 and P4 the same distance from (14, 10);
// P7 just outside the view (9, 6)-(17, 14), P8 just inside.
const PuntoPrueba PUNTOS[] = {
    {{2, 3, 100.25}, "P1", "ARBOL", "A", "VEGETACION"},
    {{8, 16, 101.5}, "P2", "POZO", "", ""},
    {{12, 10, 99.125}, "P3", "ARBOL 2", "A", "VEGETACION"},
    {{16, 10, 98.0}, "P4", "FAROLA", "F", ""},
    {{18, 4, 97.75}, "", "", "", ""},
    {{5, 12, 102.0}, "P6", "BORDE I", "", ""},
    {{8.9, 14.1, 96.0}, "P7", "POZO", "", ""},
    {{9.2, 13.7, 95.0}, "P8", "POZO", "", ""},
};

constexpr int LADO = 240;

// The scale and the window are adjusted after the view is set and before the redraw, so any view
// handed in is the one drawn. Both windows of a pair go through here, so they get the same steps
// in the same order.
void VerEn(CBrenzCAD* v, const RectanguloEnvolvente& vista)
{
    v->FijarVentana(vista);
    v->AjustarEscala();
    v->AjustarVentana();
    v->Redibujar();
}

// The two forms of the same drawing, layers made in the same order.
class PuntosProyecto : public PruebaCAD {
protected:
    PuntosProyecto()
    {
        // Layers are made up front for both windows, so that their order does not depend on which
        // elements arrive first, which differs between the two forms.
        for (CBrenzCAD* v : {&porItem, &compacto}) {
            for (const char* c : {CapaPuntos(), CapaNombres(), CapaCotas(), CapaCodigos(), "VEGETACION", "FAROLA"})
                v->AnadirCapa(c);
        }
        auto puntos = std::make_unique<CPuntosProyectoCAD>();
        for (const PuntoPrueba& p : PUNTOS) {
            // A point without a symbol gets an empty font as well; in the compact form it is
            // simply given no symbol.
            const char* fuente = p.texto[0] ? "Sans Serif" : "";
            porItem.AnadirElemento(CapaPuntos(), new CPuntoCAD(p.p, p.nombre, p.codigo, p.texto, fuente, p.capa));
            // The index returned by Anadir ties the symbol to its point, as the name, code and
            // position are stored first and the symbol is attached afterwards.
            const int i = puntos->Anadir(p.p, p.nombre, p.codigo);
            if (p.texto[0])
                puntos->FijarSimboloPunto(i, puntos->AnadirSimbolo(p.texto, fuente, p.capa));
        }
        // The item is complete before it is handed over; release() gives up the pointer, so the
        // fixture must not use or delete it afterwards.
        compacto.AnadirElemento(CapaPuntos(), puntos.release());
    }

    // Both windows on the same view, redrawn from scratch.
    void Ver(const RectanguloEnvolvente& vista)
    {
        for (CBrenzCAD* v : {&porItem, &compacto})
            VerEn(v, vista);
    }

    // Pixels that differ between the two drawings.
    int Diferencias()
    {
        // Every one of the 240 by 240 pixels is compared, each difference adding one, so a result
        // of 0 means identical drawings.
        int n = 0;
        for (int y = 0; y < LADO; y++)
            for (int x = 0; x < LADO; x++)
                n += porItem.DCDibujo()->GetPixel(x, y) != compacto.DCDibujo()->GetPixel(x, y);
        return n;
    }

    static Vector<codigo_t> Capas(const char* nombre)
    {
        Vector<codigo_t> capas(4);
        codigo_t c{};
        std::strcpy(c.texto, nombre);
        capas.Anadir(c);
        return capas;
    }

    // The same information from both windows at (x, y); answers it.
    InfoElementoCAD MismaInfo(double x, double y, const char* capa)
    {
        InfoElementoCAD a, b;
        porItem.InfoElementoEnPunto(&a, x, y, Capas(capa));
        compacto.InfoElementoEnPunto(&b, x, y, Capas(capa));
        EXPECT_STREQ(a.texto, b.texto);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.tipo, b.tipo);
        EXPECT_EQ(a.tipoItem, b.tipoItem);
        EXPECT_EQ(a.detalle.NumElementos(), b.detalle.NumElementos());
        // The loop stops at the shorter list: a difference in length has already been reported by
        // the check above, which does not end the function, and must not lead to reading past the
        // end.
        for (int k = 0; k < a.detalle.NumElementos() && k < b.detalle.NumElementos(); k++) {
            EXPECT_STREQ(a.detalle[k].etiqueta, b.detalle[k].etiqueta);
            EXPECT_STREQ(a.detalle[k].valor, b.detalle[k].valor);
            EXPECT_EQ(a.detalle[k].z, b.detalle[k].z);
        }
        return b;
    }

    VentanaPrueba porItem{LADO, LADO};
    VentanaPrueba compacto{LADO, LADO};
};

TEST_F(PuntosProyecto, DrawsTheSamePixelsAsOneItemPerPoint)
{
    const RectanguloEnvolvente todo(0, 0, 20, 20), parte(9, 6, 17, 14);
    const struct {
        const char* porque;
        RectanguloEnvolvente vista;
        // The limit is set far beyond any scale in use, 1e12, to have labels, or next to zero,
        // 1e-6, to have none.
        double limiteEtiquetas;
        std::vector<const char*> ocultas;
        bool alturas;  // height labels are expected in the picture
    } casos[] = {
        {"labels, every layer shown", todo, 1e12, {}, true},
        {"above the label limit: symbols only", todo, 1e-6, {}, false},
        {"names and heights hidden", todo, 1e12, {CapaNombres(), CapaCotas()}, false},
        {"codes and a symbol layer hidden", todo, 1e12, {CapaCodigos(), "VEGETACION"}, true},
        {"the layer a symbol follows by its code hidden", todo, 1e12, {"FAROLA"}, true},
        {"part of the points out of view", parte, 1e12, {}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        for (CBrenzCAD* v : {&porItem, &compacto}) {
            // The windows are reused from case to case, so all layers are shown again before this
            // case hides its own.
            v->FijarVisibilidadTodas(true);
            for (const char* capa : c.ocultas)
                v->FijarVisibilidadCapa(capa, false);
            v->FijarEscalaMaximaEtiquetas(c.limiteEtiquetas);
        }
        Ver(c.vista);
        EXPECT_EQ(Diferencias(), 0);
        EXPECT_GT(PixelesPintados(compacto.DCDibujo(), 0, 0, LADO, LADO), 20) << "something is drawn";
        // Height labels are recognised by colour 1 of the table: an empty box means none were
        // painted. This catches labels missing from both windows, which a comparison alone would
        // let through.
        const CRect alturas = CajaDeColor(compacto.DCDibujo(), LADO, LADO, ColorTablaACI(1));
        EXPECT_EQ(!alturas.IsRectEmpty(), c.alturas) << "the height labels";
    }
}

TEST_F(PuntosProyecto, TheLayerLookOptionsApplyToEveryPoint)
{
    for (CBrenzCAD* v : {&porItem, &compacto}) {
        v->FijarColorACICapa(CapaPuntos(), 3);
        v->FijarSimboloCapa(CapaPuntos(), SIMBOLO_CUADRADO);
        v->FijarTamanoCapa(CapaPuntos(), 3);
        // With labels out of the way, what is left to compare is the symbols that the three
        // options above change.
        v->FijarEscalaMaximaEtiquetas(1e-6);
    }
    Ver(RectanguloEnvolvente(0, 0, 20, 20));
    EXPECT_EQ(Diferencias(), 0);
    const CRect verdes = CajaDeColor(compacto.DCDibujo(), LADO, LADO, ColorTablaACI(3));
    // The points run from x = 2 to x = 18 in a view 20 m wide, so green must span much of the 240
    // pixels; a single square of size 3 would not reach 100.
    EXPECT_GT(verdes.Width(), 100) << "the squares in the layer's colour across the drawing";

    for (CBrenzCAD* v : {&porItem, &compacto})
        v->FijarVisibilidadCapa(CapaPuntos(), false);
    Ver(RectanguloEnvolvente(0, 0, 20, 20));
    EXPECT_EQ(PixelesPintados(compacto.DCDibujo(), 0, 0, LADO, LADO), 0) << "the points layer hidden";
}

TEST_F(PuntosProyecto, SnapInformationAndDesignationAsOneItemPerPoint)
{
    // An empty name and a null one mean different things: "" is a point that is found but has no
    // name, null is no point at all. The tie uses a view 60 m wide, about 4 pixels a metre, which
    // brings P3 and P4, 2 m either side of the touch, to some 8 pixels from it. In the last case
    // P7 is 0.14 m away but outside the view, and P8, 0.36 m away, is inside.
    const struct {
        const char* porque;
        RectanguloEnvolvente vista;
        Punto3D tocado;
        const char* nombre;  // of the point answered; null: none
    } casos[] = {
        {"a touch beside P2", {0, 0, 20, 20}, {8.1, 15.9, 0}, "P2"},
        {"halfway between P3 and P4, both within the touch: the first", {-20, -20, 40, 40}, {14, 10, 0}, "P3"},
        {"a point without name", {0, 0, 20, 20}, {18, 4.1, 0}, ""},
        {"nothing within the touch radius", {0, 0, 20, 20}, {2, 18, 0}, nullptr},
        {"the nearest point is out of view: the nearest in view", {9, 6, 17, 14}, {9.0, 14.0, 0}, "P8"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        Ver(c.vista);
        const InfoElementoCAD info = MismaInfo(c.tocado.x, c.tocado.y, CapaPuntos());
        Punto3D designado;
        if (c.nombre == nullptr) {
            EXPECT_STREQ(info.texto, "");
            // With nothing found there is no target either, and no detail row to look at, so the
            // case ends here.
            EXPECT_EQ(PuntoDeElemento(info, &designado), 0);
            continue;
        }
        EXPECT_EQ(info.tipoItem, ITEM_PUNTO);
        ASSERT_EQ(info.detalle.NumElementos(), 1);
        EXPECT_STREQ(info.detalle[0].etiqueta, c.nombre);
        ASSERT_EQ(PuntoDeElemento(info, &designado), 1) << "a survey point is a stake-out target";
        EXPECT_EQ(designado.x, info.detalle[0].x);
        EXPECT_EQ(designado.z, info.detalle[0].z);
    }
}

// Two kerbs and a closed outline, as the coded lines are loaded, against a
// line item per segment.
TEST_F(PuntosProyecto, SegmentsDrawAndAnswerAsOneLinePerSegment)
{
    // The segments number 3 + 1 + 3 + 0 = 7. The closed outline repeats its first vertex to close,
    // and the lone vertex makes no segment.
    const std::vector<std::vector<Punto3D>> polilineas = {
        {{1, 1, 0}, {6, 2, 0}, {11, 1, 0}, {19, 5, 0}},
        {{3, 18, 0}, {3, 8, 0}},
        {{12, 12, 0}, {16, 12, 0}, {16, 16, 0}, {12, 12, 0}},
        {{7, 7, 0}},
    };
    VentanaPrueba lineas{LADO, LADO}, segmentos{LADO, LADO};
    auto item = std::make_unique<CSegmentosCAD>();
    item->FijarColorACI(1);
    for (const auto& p : polilineas) {
        // Starting a new polyline keeps the last vertex of one from being joined to the first of
        // the next; the line items are likewise made from pairs within one polyline.
        item->NuevaPolilinea();
        for (std::size_t k = 0; k < p.size(); k++) {
            item->AnadirVertice(p[k].x, p[k].y);
            if (k + 1 < p.size())
                lineas.AnadirElemento("BORDES", (new CLineaCAD(p[k], p[k + 1]))->FijarColorACI(1));
        }
    }
    // Checked before the item is handed over, since release() leaves this pointer null.
    EXPECT_EQ(item->NumSegmentos(), 7);
    segmentos.AnadirElemento("BORDES", item.release());

    // The second view cuts through several segments, so lines that cross the edge of the drawing
    // are compared as well.
    for (const RectanguloEnvolvente& vista : {RectanguloEnvolvente(0, 0, 20, 20), RectanguloEnvolvente(4, 4, 14, 14)}) {
        for (CBrenzCAD* v : {&lineas, &segmentos})
            VerEn(v, vista);
        int diferentes = 0;
        for (int y = 0; y < LADO; y++)
            for (int x = 0; x < LADO; x++)
                diferentes += lineas.DCDibujo()->GetPixel(x, y) != segmentos.DCDibujo()->GetPixel(x, y);
        EXPECT_EQ(diferentes, 0);
        EXPECT_GT(PixelesPintados(segmentos.DCDibujo(), 0, 0, LADO, LADO), 50);

        // The touches fall beside the vertex two segments share, beside the middle of two others,
        // and on the lone vertex, where neither window has a line.
        for (const Punto3D& tocado : {Punto3D{6, 2.2, 0}, Punto3D{3.1, 12, 0}, Punto3D{14, 12.1, 0}, Punto3D{7, 7, 0}}) {
            SCOPED_TRACE(tocado.x);
            InfoElementoCAD a, b;
            lineas.InfoElementoEnPunto(&a, tocado.x, tocado.y, Capas("BORDES"));
            segmentos.InfoElementoEnPunto(&b, tocado.x, tocado.y, Capas("BORDES"));
            EXPECT_STREQ(a.texto, b.texto);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(a.tipo, b.tipo);
            EXPECT_EQ(a.tipoItem, b.tipoItem);
            // Stops the test if the counts differ, so the loop below can index both lists by the
            // length of one.
            ASSERT_EQ(a.detalle.NumElementos(), b.detalle.NumElementos());
            for (int k = 0; k < a.detalle.NumElementos(); k++)
                EXPECT_EQ(a.detalle[k].x, b.detalle[k].x);
        }
    }
}

} // namespace
