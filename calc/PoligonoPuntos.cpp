#include "calc/PoligonoPuntos.h"

#include <cmath>

#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"

namespace {

Punto3D Coordenadas(const Pun_t& p)
{
    return Punto3D{p.x, p.y, p.z};
}

} // namespace

void CalcularEnvolventePuntos(Vector<Pun_t>& puntos, Punto3D* minimo, Punto3D* maximo)
{
    const int n = puntos.NumElementos();
    if (n == 0)
        return;
    *minimo = *maximo = Coordenadas(puntos[0]);
    for (int i = 1; i < n; i++)
        ExtenderEnvolvente(minimo, maximo, Coordenadas(puntos[i]));
}

// A crossing test along the north-south line through P. Two departures from
// a crossing test with a line of slope 1 / 0.0001: that line leans east by
// 0.1 mm per metre north, so an edge a few metres south of P could be missed
// for a P on or near the west edge, and such points counted as outside while
// their mirror images on the east edge counted as inside. Here a point on any
// edge (within 0.0001) is inside at once, and the crossings are those of the
// exactly north-south line, each edge counted on the half-open rule so that a
// vertex on the line is neither lost nor counted twice.
int PuntoEnPoligono(Vector<Pun_t>& vertices, const Punto3D* p)
{
    // 1-2. Empty polygon, or P outside its box.
    const int n = vertices.NumElementos();
    if (n == 0)
        return 0;
    Punto3D minimo, maximo;
    CalcularEnvolventePuntos(vertices, &minimo, &maximo);
    if (!EstaEnRectangulo(&minimo, p, &maximo))
        return 0;
    // The boundary counts as inside.
    const Punto3D plano{p->x, p->y, 0.0};
    for (int i = 0; i < n; i++) {
        const Punto3D a = Coordenadas(vertices[i]);
        const Punto3D b = Coordenadas(vertices[(i + 1) % n]);
        if (EstaEnSegmento(&a, &b, &plano) || CoincidenXY(&a, &plano))
            return 1;
    }
    // Crossings south of P of the north-south line through P.
    int alSur = 0;
    for (int i = 0; i < n; i++) {
        const Punto3D a = Coordenadas(vertices[i]);
        const Punto3D b = Coordenadas(vertices[(i + 1) % n]);
        if ((a.x <= p->x) == (b.x <= p->x))
            continue;  // the edge does not straddle the line
        const double y = a.y + (p->x - a.x) * (b.y - a.y) / (b.x - a.x);
        if (y < p->y)
            alSur++;
    }
    return alSur % 2;
}
