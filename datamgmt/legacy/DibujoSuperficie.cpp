/*
 * Draws the edges of a surface as a single object of the view. Cargar gathers the index pairs and
 * their extent once, and RectasSuperficie reads them for each draw, for the Lisp output and for
 * its own limits. The list keeps a pointer to the surface's points instead of a copy, so the
 * surface must stay alive and its points in place while the list is in use. After a change to the
 * surface, Cargar has to run again.
 */
#include "datamgmt/legacy/DibujoSuperficie.h"

#include <algorithm>

#include "app/Colores.h"
#include "calc/Superficie.h"
#include "calc/Triangulacion.h"
#include "common/VistaDibujo.h"
#include "platform/Gdi.h"

void AristasSuperficie::Cargar(const Superficie& superficie)
{
    // Emptied before the early return, so a surface without points does not leave the edges of an
    // earlier load.
    extremos.clear();
    puntos = superficie.Puntos();
    const int n = superficie.NumeroPuntos();
    if (puntos == nullptr || n <= 0)
        return;
    // Two indices per edge. Edges skipped later are counted too, so this is room enough for all
    // those that are kept.
    if (superficie.Aristas() != nullptr)
        extremos.reserve(2 * static_cast<std::size_t>(superficie.Aristas()->NumElementos()));
    bool primera = true;
    TIteradorAristas it(superficie);
    for (RefArista a = it.Siguiente(); a.EsValida(); a = it.Siguiente()) {
        const TArista& arista = a.Arista();
        const int i = arista.extremos[0], j = arista.extremos[1];
        // Dropping these indices here lets the drawing and writing loops read the points without a
        // check of their own.
        if (i < 0 || i >= n || j < 0 || j >= n)
            continue;
        extremos.push_back(i);
        extremos.push_back(j);
        for (int k : {i, j}) {
            const Punto3D& p = puntos[k];
            // The first accepted point starts both corners, so the origin does not slip into the
            // extent. An edge from (10, 5) to (4, 8) gives (4, 5) and (10, 8). Points that no kept
            // edge uses do not count.
            if (primera) {
                minimo = maximo = Punto3D{p.x, p.y, 0.0};
                primera = false;
            }
            minimo.x = std::min(minimo.x, p.x);
            minimo.y = std::min(minimo.y, p.y);
            maximo.x = std::max(maximo.x, p.x);
            maximo.y = std::max(maximo.y, p.y);
        }
    }
}

int AristasSuperficie::Extension(Punto3D* min, Punto3D* max) const
{
    // Tested on the edges because minimo and maximo may still hold the values of an earlier load;
    // the outputs are then left untouched.
    if (extremos.empty())
        return 0;
    *min = minimo;
    *max = maximo;
    return 1;
}

RectasSuperficie::RectasSuperficie(const AristasSuperficie& lista) : aristas(lista)
{
    tipo = OBJETO_RECTA;
    grosor = 1;
    color = static_cast<std::int32_t>(NEGRO);
    cuentaExtension = 1;
}

void RectasSuperficie::Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer,
                               CDC* dcMemoria)
{
    CDC* dc = vista->Superficie(dcMemoria);
    const int n = aristas.NumAristas();
    if (dc == nullptr || n == 0)
        return;
    CPen pluma(PS_SOLID, grosor, static_cast<COLORREF>(color));
    CPen* anterior = dc->SelectObject(&pluma);
    const Punto3D* p = aristas.Puntos();
    const std::int32_t* e = aristas.Extremos();
    // In pixel mode the window test is skipped and SegmentoAPantalla alone decides. The test takes
    // y as growing upwards: esqSupIzq holds the smallest x and the largest y.
    const bool recortar = !vista->parametros.modoPixel;
    const RectanguloEnvolvente caja = vista->CajaRecorte(false);
    for (int k = 0; k < n; k++) {
        // Pair k sits at positions 2k and 2k + 1: edge 3 joins the points numbered in e[6] and
        // e[7].
        const Punto3D& a = p[e[2 * k]];
        const Punto3D& b = p[e[2 * k + 1]];
        // An edge whose box misses the window is not drawn.
        if (recortar && (std::max(a.x, b.x) < esqSupIzq.x || std::min(a.x, b.x) > esqInfDer.x ||
                         std::max(a.y, b.y) < esqInfDer.y || std::min(a.y, b.y) > esqSupIzq.y))
            continue;
        // One that reaches far beyond it is cut first: it crosses the view
        // where it belongs.
        CPoint pa, pb;
        if (!vista->SegmentoAPantalla(caja, a, b, &pa, &pb))
            continue;
        dc->MoveTo(pa.x, pa.y);
        dc->LineTo(pb.x, pb.y);
    }
    // The pen must leave the context before pluma goes out of scope and is deleted.
    dc->SelectObject(anterior);
}

void RectasSuperficie::EscribirLisp(std::FILE* fichero)
{
    const Punto3D* p = aristas.Puntos();
    const std::int32_t* e = aristas.Extremos();
    // Writes every edge in the list, whatever the window shows, with x and y only.
    for (int k = 0; k < aristas.NumAristas(); k++) {
        const Punto3D& a = p[e[2 * k]];
        const Punto3D& b = p[e[2 * k + 1]];
        // As each edge's own segment writes itself.
        std::fprintf(fichero, "(command \"line\", \"%0.3lf,%0.3lf\", \"%0.3lf,%0.3lf\", \"\")\n", a.x, a.y, b.x,
                     b.y);
    }
}

namespace {

double Extremo(const AristasSuperficie& aristas, bool maximo, bool enX)
{
    Punto3D min, max;
    // Without edges the limits are inverted, the maximum hugely negative and the minimum hugely
    // positive, so they lose to ordinary coordinates in a max or min comparison.
    if (!aristas.Extension(&min, &max))
        return maximo ? -100000000.0 : 100000000.0;
    const Punto3D& q = maximo ? max : min;
    return enX ? q.x : q.y;
}

} // namespace

double RectasSuperficie::MaxX() { return Extremo(aristas, true, true); }
double RectasSuperficie::MaxY() { return Extremo(aristas, true, false); }
double RectasSuperficie::MinX() { return Extremo(aristas, false, true); }
double RectasSuperficie::MinY() { return Extremo(aristas, false, false); }

void AnadirObjetosSuperficie(VistaDibujo& vista, const AristasSuperficie& aristas)
{
    vista.Limpiar();
    vista.BorrarObjetos(1);
    // A list without edges leaves the view empty.
    if (aristas.NumAristas() > 0)
        vista.Anadir(new RectasSuperficie(aristas));
}
