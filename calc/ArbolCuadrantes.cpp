#include "calc/ArbolCuadrantes.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "calc/UtilidadesPlano.h"

namespace {
// Below this depth a full leaf divides; at it, or when every entry shares one
// plan position, the leaf grows instead. Dividing could never separate
// identical points, nor points lying outside the root's box in one direction
// (they keep landing in the same corner child), and would not end.
constexpr int PROFUNDIDAD_MAXIMA = 48;
}

ArbolCuadrantes::ArbolCuadrantes(const Punto3D& esquina1, const Punto3D& esquina2, int cap)
    : capacidad(std::max(cap, 1))
{
    AsignarPunto3D(&minimo, esquina1.x, esquina1.y, 0.0);
    AsignarPunto3D(&maximo, esquina2.x, esquina2.y, 0.0);
    ObtenerPuntoMedio(&minimo, &maximo, &centro);
    entradas = new (std::nothrow) EntradaCuadrante[capacidad];
}

ArbolCuadrantes::~ArbolCuadrantes()
{
    for (ArbolCuadrantes* hijo : hijos)
        delete hijo;
    delete[] entradas;
}

int ArbolCuadrantes::Cuadrante(const Punto3D& p) const
{
    if (entradas != nullptr)
        return -1;
    return (p.x > centro.x ? 1 : 0) + (p.y > centro.y ? 2 : 0);
}

ArbolCuadrantes* ArbolCuadrantes::Hoja(const Punto3D& p)
{
    ArbolCuadrantes* nodo = this;
    while (nodo->entradas == nullptr && nodo->hijos[0] != nullptr)
        nodo = nodo->hijos[nodo->Cuadrante(p)];
    return nodo;
}

const ArbolCuadrantes* ArbolCuadrantes::Hoja(const Punto3D& p) const
{
    return const_cast<ArbolCuadrantes*>(this)->Hoja(p);
}

int ArbolCuadrantes::Insertar(const Punto3D& p, int indice)
{
    ArbolCuadrantes* nodo = this;
    for (;;) {
        nodo->Extender(p);
        if (nodo->entradas == nullptr) {
            nodo = nodo->hijos[nodo->Cuadrante(p)];
        } else if (nodo->numEntradas < nodo->capacidad) {
            nodo->entradas[nodo->numEntradas++] = {p.x, p.y, indice};
            return 1;
        } else if (!nodo->Dividir()) {
            return 0;
        }
    }
}

// The extent of what lies below a node: a point outside the root's box still
// lands in some leaf, so the nodes' own boxes cannot bound the searches.
void ArbolCuadrantes::Extender(const Punto3D& p)
{
    if (!hayExtension) {
        extensionMinima = extensionMaxima = Punto3D{p.x, p.y, 0.0};
        hayExtension = true;
        return;
    }
    extensionMinima.x = std::min(extensionMinima.x, p.x);
    extensionMinima.y = std::min(extensionMinima.y, p.y);
    extensionMaxima.x = std::max(extensionMaxima.x, p.x);
    extensionMaxima.y = std::max(extensionMaxima.y, p.y);
}

// Divides a full leaf into four, or grows it where dividing cannot help.
bool ArbolCuadrantes::Dividir()
{
    bool iguales = true;
    for (int i = 1; i < numEntradas && iguales; i++)
        iguales = entradas[i].x == entradas[0].x && entradas[i].y == entradas[0].y;
    if (iguales || profundidad >= PROFUNDIDAD_MAXIMA) {
        EntradaCuadrante* mayor = new (std::nothrow) EntradaCuadrante[capacidad * 2];
        if (mayor == nullptr)
            return false;
        std::copy(entradas, entradas + numEntradas, mayor);
        delete[] entradas;
        entradas = mayor;
        capacidad *= 2;
        return true;
    }
    Punto3D mn, mx;
    const Punto3D esquinas[2] = {minimo, maximo};
    CalcularEnvolventePlanta(&mn, &mx, esquinas, 2);
    const Punto3D xMaxYMin{mx.x, mn.y, 0.0};
    const Punto3D xMinYMax{mn.x, mx.y, 0.0};
    const Punto3D* esquina[4] = {&mn, &xMaxYMin, &xMinYMax, &mx};
    for (int q = 0; q < 4; q++) {
        hijos[q] = new (std::nothrow) ArbolCuadrantes(*esquina[q], centro, capacidad);
        if (hijos[q] == nullptr || hijos[q]->entradas == nullptr) {
            for (ArbolCuadrantes*& hijo : hijos) {
                delete hijo;
                hijo = nullptr;
            }
            return false;
        }
        hijos[q]->profundidad = profundidad + 1;
    }
    EntradaCuadrante* separadas = entradas;
    const int n = numEntradas;
    entradas = nullptr;
    numEntradas = 0;
    for (int i = 0; i < n; i++) {
        const Punto3D p{separadas[i].x, separadas[i].y, 0.0};
        Insertar(p, separadas[i].indice);
    }
    delete[] separadas;
    return true;
}

int ArbolCuadrantes::Eliminar(const Punto3D& p)
{
    ArbolCuadrantes* hoja = Hoja(p);
    for (int i = 0; i < hoja->numEntradas; i++) {
        if (hoja->entradas[i].x == p.x && hoja->entradas[i].y == p.y) {
            hoja->entradas[i] = hoja->entradas[--hoja->numEntradas];
            return 1;
        }
    }
    return 0;
}

int ArbolCuadrantes::BuscarExacto(const Punto3D& p) const
{
    const ArbolCuadrantes* hoja = Hoja(p);
    for (int i = 0; i < hoja->numEntradas; i++) {
        if (hoja->entradas[i].x == p.x && hoja->entradas[i].y == p.y)
            return hoja->entradas[i].indice;
    }
    return -1;
}

// Squared plan distance from p to the extent of the entries below (0 inside it).
double ArbolCuadrantes::DistanciaAExtension(const Punto3D& p) const
{
    const double dx = std::max({extensionMinima.x - p.x, 0.0, p.x - extensionMaxima.x});
    const double dy = std::max({extensionMinima.y - p.y, 0.0, p.y - extensionMaxima.y});
    return dx * dx + dy * dy;
}

// The nearest entry of this subtree when nearer than the best found so far
// (index -1: none yet; distances squared). The child that covers p goes first; a child whose
// entries lie no nearer than the best is not entered, which keeps a search
// from far outside the surface from visiting every leaf.
void ArbolCuadrantes::Mejor(const Punto3D& p, int& indice, double& distancia) const
{
    if (entradas != nullptr) {
        for (int i = 0; i < numEntradas; i++) {
            const double dx = entradas[i].x - p.x, dy = entradas[i].y - p.y;
            const double d = dx * dx + dy * dy;
            if (indice == -1 || d < distancia) {
                indice = entradas[i].indice;
                distancia = d;
            }
        }
        return;
    }
    const int q = Cuadrante(p);
    for (int k = 0; k < 4; k++) {
        const ArbolCuadrantes* hijo = hijos[k == 0 ? q : (k == q ? 0 : k)];
        if (hijo->hayExtension && (indice == -1 || hijo->DistanciaAExtension(p) < distancia))
            hijo->Mejor(p, indice, distancia);
    }
}

// Unlike a leaf-by-leaf cut-off, the tolerance is judged on the true nearest
// entry, so a vertex within it in a neighbouring leaf is not missed.
int ArbolCuadrantes::BuscarCercano(const Punto3D& p, double tolerancia) const
{
    int indice = -1;
    double distancia = 0.0;
    Mejor(p, indice, distancia);
    if (indice == -1)
        return -1;
    return (tolerancia == 0.0 || tolerancia > std::sqrt(distancia)) ? indice : -1;
}
