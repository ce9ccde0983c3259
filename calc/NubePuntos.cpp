/*
 * Keeps a growing array of points and searches it by exact position, by nearness or along a
 * segment. The flag ordenada links the methods: adding a point clears it, Ordenar sets it after
 * sorting by x and then y, and the point searches sort on demand before bisecting. Sorting moves
 * the points, so an index obtained earlier may then refer to another one. With mantenerOrden set
 * the searches leave an unsorted set as it is: the exact and near ones scan it from the start, and
 * the segment search finds nothing.
 */
#include "calc/NubePuntos.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"

// Carries the tolerance into CompararPuntosXYTolerancia, whose signature, the one qsort uses, has
// no room for it. EliminarRepetidos sets it before comparing.
double ToleranciaRepetidos = 0.0;

int CompararPuntosXY(const void* a, const void* b)
{
    const Punto3D* p = static_cast<const Punto3D*>(a);
    const Punto3D* q = static_cast<const Punto3D*>(b);
    if (p->x < q->x)
        return -1;
    if (p->x > q->x)
        return 1;
    if (p->y < q->y)
        return -1;
    if (p->y > q->y)
        return 1;
    return 0;
}

int CompararPuntosXYTolerancia(const void* a, const void* b)
{
    if (DistanciaPlana(static_cast<const Punto3D*>(a), static_cast<const Punto3D*>(b))
        < ToleranciaRepetidos)
        return 0;
    return CompararPuntosXY(a, b);
}

NubePuntos::NubePuntos() = default;

NubePuntos::NubePuntos(int c) : capacidad(std::max(c, CAPACIDAD_MINIMA_NUBE)) {}

NubePuntos::NubePuntos(const NubePuntos& otra)
{
    Copiar(otra);
}

NubePuntos::~NubePuntos()
{
    Liberar();
}

NubePuntos& NubePuntos::operator=(const NubePuntos& otra)
{
    if (this != &otra) {
        Liberar();
        Copiar(otra);
    }
    return *this;
}

// capacidad is kept, so the next point added allocates an array of the same size as before.
void NubePuntos::Liberar()
{
    delete[] puntos;
    puntos = nullptr;
    numPuntos = 0;
}

void NubePuntos::Copiar(const NubePuntos& otra)
{
    // The new array is filled before the old one is deleted, so a failed allocation leaves the
    // object as it was on entry.
    Punto3D* nuevos = nullptr;
    if (otra.puntos != nullptr) {
        nuevos = new (std::nothrow) Punto3D[otra.capacidad];
        if (nuevos == nullptr)
            return;
        std::copy(otra.puntos, otra.puntos + otra.numPuntos, nuevos);
    }
    delete[] puntos;
    puntos = nuevos;
    numPuntos = nuevos ? otra.numPuntos : 0;
    capacidad = otra.capacidad;
    ordenada = otra.ordenada;
}

Punto3D* NubePuntos::Anadir(const Punto3D& p)
{
    if (puntos == nullptr || numPuntos == capacidad) {
        // Storage is allocated with the first point, at capacidad, and doubles whenever it is
        // full: 100 places become 200.
        const int nueva = puntos == nullptr ? capacidad : capacidad * 2;
        Punto3D* array = new (std::nothrow) Punto3D[nueva];
        if (array == nullptr)
            return nullptr;
        if (puntos != nullptr)
            std::copy(puntos, puntos + numPuntos, array);
        delete[] puntos;
        puntos = array;
        capacidad = nueva;
    }
    puntos[numPuntos] = p;
    ordenada = 0;
    // The pointer refers into the array, so it holds only until the array is replaced or freed,
    // and sorting may put another point there.
    return &puntos[numPuntos++];
}

void NubePuntos::AnadirNube(const NubePuntos& otra)
{
    // A set appended to itself adds its points once.
    const int n = otra.numPuntos;
    for (int i = 0; i < n; i++)
        Anadir(otra.puntos[i]);
}

// ordenada can stay as it is, since the beginning of a sorted array is itself sorted. An n that is
// negative or not below the current count changes nothing.
void NubePuntos::Truncar(int n)
{
    if (n >= 0 && n < numPuntos)
        numPuntos = n;
}

Punto3D* NubePuntos::Punto(int i) const
{
    static Punto3D fuera;
    if (i < 0 || i >= numPuntos)
        return &fuera;
    return &puntos[i];
}

void NubePuntos::Ordenar()
{
    if (puntos != nullptr)
        std::qsort(puntos, numPuntos, sizeof(Punto3D), CompararPuntosXY);
    ordenada = 1;
}

int NubePuntos::Buscar(const Punto3D& p)
{
    if (puntos == nullptr || numPuntos == 0)
        return -1;
    if (!ordenada && mantenerOrden) {
        for (int i = 0; i < numPuntos; i++)
            if (CompararPuntosXY(&puntos[i], &p) == 0)
                return i;
        return -1;
    }
    if (!ordenada)
        Ordenar();
    const void* hallado =
        std::bsearch(&p, puntos, numPuntos, sizeof(Punto3D), CompararPuntosXY);
    // Among several points at the same position bsearch may give any one, whereas the linear scan
    // above gives the first.
    return hallado ? static_cast<int>(static_cast<const Punto3D*>(hallado) - puntos) : -1;
}

int NubePuntos::BuscarCercano(const Punto3D& p, double tolerancia)
{
    if (puntos == nullptr || numPuntos == 0)
        return -1;
    if (!ordenada && mantenerOrden) {
        // Tolerance 0 asks for the very position, as the sorted search does.
        for (int i = 0; i < numPuntos; i++)
            if (tolerancia == 0.0 ? IgualesXY(&puntos[i], &p)
                                  : CoincidenXYTolerancia(&puntos[i], &p, tolerancia))
                return i;
        return -1;
    }
    if (!ordenada)
        Ordenar();
    // Only a starting place near the left edge of the tolerance band; the search from there looks
    // both ways.
    const int inicio = BuscarIndiceInferior(p.x - tolerancia, 0, numPuntos - 1);
    return BuscarCercanoDesde(p, tolerancia, inicio);
}

// Needs points sorted by x and a range that is not empty. Rounding down makes medio equal bajo
// once the two ends are adjacent, which ends the loop. For x values 1, 3, 5, 7 and valor 4 it
// returns index 1, the point just before.
int NubePuntos::BuscarIndiceInferior(double valor, int bajo, int alto) const
{
    for (;;) {
        const int medio = (bajo + alto) / 2;
        if (medio == bajo)
            return valor > puntos[alto].x ? alto : bajo;
        if (puntos[medio].x <= valor)
            bajo = medio;
        else
            alto = medio;
    }
}

// Mirror of BuscarIndiceInferior: for x values 1, 3, 5, 7 and valor 4 it returns index 2, the
// point just after.
int NubePuntos::BuscarIndiceSuperior(double valor, int bajo, int alto) const
{
    for (;;) {
        const int medio = (bajo + alto) / 2;
        if (medio == bajo)
            return valor < puntos[bajo].x ? bajo : alto;
        if (!(valor < puntos[medio].x))
            bajo = medio;
        else
            alto = medio;
    }
}

int NubePuntos::BuscarCercanoDesde(const Punto3D& p, double tolerancia, int inicio) const
{
    if (inicio < 0 || inicio >= numPuntos)
        return -1;
    double mejor = DistanciaPlana(&p, &puntos[inicio]);
    int elegido = inicio;
    auto examinar = [&](int i) {
        const double d = DistanciaPlana(&p, &puntos[i]);
        if (d < mejor) {
            mejor = d;
            elegido = i;
        }
    };
    for (int i = inicio - 1; i >= 0; i--) {
        const Punto3D& q = puntos[i];
        // The points are sorted by x, so once the gap in x alone exceeds the best distance, no
        // point further this way can be nearer.
        if ((tolerancia > 0.0 && q.x < p.x - tolerancia) || std::fabs(q.x - p.x) > mejor)
            break;
        if (std::fabs(q.y - p.y) <= mejor)
            examinar(i);
    }
    for (int i = inicio + 1; i < numPuntos; i++) {
        const Punto3D& q = puntos[i];
        if ((tolerancia > 0.0 && q.x > p.x + tolerancia) || std::fabs(q.x - p.x) > mejor)
            break;
        if (std::fabs(q.y - p.y) <= mejor)
            examinar(i);
    }
    // The nearest point counts only now against the tolerance, and a distance equal to it is
    // accepted.
    return mejor <= tolerancia ? elegido : -1;
}

int NubePuntos::BuscarEnSegmento(const Punto3D& a, const Punto3D& b, double tolerancia)
{
    if (puntos == nullptr || numPuntos == 0)
        return -1;
    if (!ordenada) {
        if (mantenerOrden)
            return -1;
        Ordenar();
    }
    const Punto3D& l = b.x < a.x ? b : a;
    const Punto3D& r = b.x < a.x ? a : b;
    double yMin, yMax;
    OrdenarValores(l.y, r.y, &yMin, &yMax);
    const int i0 = BuscarIndiceInferior(l.x - tolerancia, 0, numPuntos - 1);
    const int i1 = BuscarIndiceSuperior(r.x + tolerancia, 0, numPuntos - 1);
    // Gives the first match in order of x, which need not be the one nearest to a.
    for (int i = i0; i <= i1; i++) {
        const Punto3D& q = puntos[i];
        if (q.y >= yMin && q.y <= yMax && EstaEnInteriorSegmento(&l, &r, &q, tolerancia))
            return i;
    }
    return -1;
}

void NubePuntos::EliminarRepetidos(double tolerancia)
{
    if (puntos == nullptr)
        return;
    // Sorts even when mantenerOrden is set, because repeated points are only recognised next to
    // each other.
    if (!ordenada)
        Ordenar();
    if (numPuntos == 0)
        return;
    ToleranciaRepetidos = tolerancia;
    auto comparar = tolerancia != 0.0 ? CompararPuntosXYTolerancia : CompararPuntosXY;
    int guardados = 1;
    for (int i = 1; i < numPuntos; i++) {
        // Compares with the last point kept, not with the previous one. With tolerance 1 and x
        // values 0, 0.8, 1.6 at the same y, 0.8 is dropped and 1.6 stays, being 1.6 away from 0.
        if (comparar(&puntos[i], &puntos[guardados - 1]) != 0)
            puntos[guardados++] = puntos[i];
    }
    numPuntos = guardados;
}
