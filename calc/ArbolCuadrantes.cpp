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
    ArbolCuadrantes* hoja = Hoja(p);
    while (hoja->numEntradas >= hoja->capacidad) {
        if (!hoja->Dividir())
            return 0;
        hoja = hoja->Hoja(p);
    }
    hoja->entradas[hoja->numEntradas++] = {p.x, p.y, indice};
    return 1;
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

// The nearest entry of this subtree at any distance (index -1 when empty).
void ArbolCuadrantes::Mejor(const Punto3D& p, int& indice, double& distancia) const
{
    indice = -1;
    distancia = 0.0;
    if (entradas != nullptr) {
        for (int i = 0; i < numEntradas; i++) {
            const double d = std::hypot(entradas[i].x - p.x, entradas[i].y - p.y);
            if (indice == -1 || d < distancia) {
                indice = entradas[i].indice;
                distancia = d;
            }
        }
        return;
    }
    const int q = Cuadrante(p);
    hijos[q]->Mejor(p, indice, distancia);
    for (int k = 0; k < 4 && indice == -1; k++) {
        if (k != q)
            hijos[k]->Mejor(p, indice, distancia);
    }
    if (indice == -1)
        return;
    const double d = distancia;
    const bool cruzaVertical = (p.x - d - centro.x) * (p.x + d - centro.x) < 0.0;
    const bool cruzaHorizontal = (p.y - d - centro.y) * (p.y + d - centro.y) < 0.0;
    auto probar = [&](int hijo) {
        int i;
        double di;
        hijos[hijo]->Mejor(p, i, di);
        if (i != -1 && di < distancia) {
            indice = i;
            distancia = di;
        }
    };
    // The circle of the best distance reaches the quadrants across the centre
    // lines it crosses, counted from the point's own quadrant.
    if (cruzaVertical)
        probar(q ^ 1);
    if (cruzaHorizontal)
        probar(q ^ 2);
    if (cruzaVertical && cruzaHorizontal)
        probar(q ^ 3);
}

// Unlike a leaf-by-leaf cut-off, the tolerance is judged on the true nearest
// entry, so a vertex within it in a neighbouring leaf is not missed.
int ArbolCuadrantes::BuscarCercano(const Punto3D& p, double tolerancia) const
{
    int indice;
    double distancia;
    Mejor(p, indice, distancia);
    if (indice == -1)
        return -1;
    return (tolerancia == 0.0 || tolerancia > distancia) ? indice : -1;
}
