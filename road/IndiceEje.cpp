#include "road/IndiceEje.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

// Rows of a leaf: scanned one by one, as cheap as descending further.
constexpr int FILAS_POR_HOJA = 8;
// A node is passed over when its elements' box lies this much farther than
// the best offset found: the per-element bounds that decide within it carry
// margins of their own, far above the rounding of a box.
constexpr double HOLGURA_NODO_EJE = 1e-3;

constexpr double INFINITO_EJE = std::numeric_limits<double>::infinity();

void AmpliarCaja(double& x0, double& y0, double& x1, double& y1, double x, double y, double r)
{
    x0 = std::min(x0, x - r);
    y0 = std::min(y0, y - r);
    x1 = std::max(x1, x + r);
    y1 = std::max(y1, y + r);
}

// The bounds below are no larger (no smaller) than Distancia2FilaEje of any
// row inside the box: the rounded differences and squares grow with the
// exact ones, so the window decided through boxes is the one decided row by
// row.
template <class C>
double Minima2(const C& c, const Punto3D* p)
{
    const double dx = p->x < c.x0 ? c.x0 - p->x : (p->x > c.x1 ? p->x - c.x1 : 0.0);
    const double dy = p->y < c.y0 ? c.y0 - p->y : (p->y > c.y1 ? p->y - c.y1 : 0.0);
    return dx * dx + dy * dy;
}

template <class C>
double Maxima2(const C& c, const Punto3D* p)
{
    const double dx = std::max(std::fabs(c.x0 - p->x), std::fabs(c.x1 - p->x));
    const double dy = std::max(std::fabs(c.y0 - p->y), std::fabs(c.y1 - p->y));
    return dx * dx + dy * dy;
}

} // namespace

void IndiceEje::Vaciar()
{
    filas = nullptr;
    n = 0;
    construido = false;
    radioBusqueda = 0.0;
    alcance.clear();
    limites.clear();
    nodos.clear();
}

void IndiceEje::Construir(int n, Eje_t* tabla)
{
    Vaciar();
    if (n < 2 || tabla == nullptr)
        return;
    CompletarLongitudesEje(tabla, n);
    alcance.resize(static_cast<std::size_t>(n) - 1);
    limites.resize(static_cast<std::size_t>(n) - 1);
    for (int i = 0; i < n; i++) {
        if (!std::isfinite(tabla[i].x) || !std::isfinite(tabla[i].y))
            return;
        if (i < n - 1) {
            alcance[i] = AlcanceElementoEje(tabla, i);
            if (!std::isfinite(alcance[i]))
                return;
            limites[i] = CalcularLimitesElementoEje(tabla, i);
        }
    }
    filas = tabla;
    this->n = n;
    radioBusqueda = RadioBusquedaEje(n, tabla);
    // Leaves hold at least half a leaf's rows: at most n/2 + 2 nodes.
    nodos.reserve(static_cast<std::size_t>(n) / 2 + 2);
    nodos.emplace_back();
    Llenar(0, 0, n);
    construido = true;
}

void IndiceEje::Llenar(int k, int inicio, int fin)
{
    Caja f{INFINITO_EJE, INFINITO_EJE, -INFINITO_EJE, -INFINITO_EJE};
    Caja e = f;
    if (fin - inicio <= FILAS_POR_HOJA) {
        for (int i = inicio; i < fin; i++) {
            AmpliarCaja(f.x0, f.y0, f.x1, f.y1, filas[i].x, filas[i].y, 0.0);
            if (i < n - 1)
                AmpliarCaja(e.x0, e.y0, e.x1, e.y1, filas[i].x, filas[i].y, alcance[i]);
        }
    } else {
        const int hijo = static_cast<int>(nodos.size());
        nodos.resize(nodos.size() + 2);
        const int medio = inicio + (fin - inicio) / 2;
        Llenar(hijo, inicio, medio);
        Llenar(hijo + 1, medio, fin);
        for (const Nodo* h : {&nodos[hijo], &nodos[hijo + 1]}) {
            AmpliarCaja(f.x0, f.y0, f.x1, f.y1, h->filas.x0, h->filas.y0, 0.0);
            AmpliarCaja(f.x0, f.y0, f.x1, f.y1, h->filas.x1, h->filas.y1, 0.0);
            AmpliarCaja(e.x0, e.y0, e.x1, e.y1, h->elementos.x0, h->elementos.y0, 0.0);
            AmpliarCaja(e.x0, e.y0, e.x1, e.y1, h->elementos.x1, h->elementos.y1, 0.0);
        }
        nodos[k].hijo = hijo;
    }
    nodos[k].filas = f;
    nodos[k].elementos = e;
    nodos[k].inicio = inicio;
    nodos[k].fin = fin;
}

int IndiceEje::PrimeraFilaDentro(const Punto3D* punto, double r2) const
{
    return construido ? PrimeraDentro(0, punto, r2) : -1;
}

int IndiceEje::PrimeraDentro(int k, const Punto3D* punto, double r2) const
{
    const Nodo& nodo = nodos[k];
    if (!(Minima2(nodo.filas, punto) < r2))
        return -1;
    if (nodo.hijo < 0) {
        for (int i = nodo.inicio; i < nodo.fin; i++) {
            if (Distancia2FilaEje(filas[i], punto) < r2)
                return i;
        }
        return -1;
    }
    if (Maxima2(nodo.filas, punto) < r2)
        return nodo.inicio;
    const int i = PrimeraDentro(nodo.hijo, punto, r2);
    return i >= 0 ? i : PrimeraDentro(nodo.hijo + 1, punto, r2);
}

int IndiceEje::PrimeraFilaFuera(const Punto3D* punto, double r2, int desde) const
{
    if (!construido)
        return n;
    const int i = PrimeraFuera(0, punto, r2, desde);
    return i >= 0 ? i : n;
}

int IndiceEje::PrimeraFuera(int k, const Punto3D* punto, double r2, int desde) const
{
    const Nodo& nodo = nodos[k];
    if (nodo.fin <= desde + 1 || !(Maxima2(nodo.filas, punto) > r2))
        return -1;
    if (nodo.hijo < 0) {
        for (int i = std::max(nodo.inicio, desde + 1); i < nodo.fin; i++) {
            if (Distancia2FilaEje(filas[i], punto) > r2)
                return i;
        }
        return -1;
    }
    if (nodo.inicio > desde && Minima2(nodo.filas, punto) > r2)
        return nodo.inicio;
    const int i = PrimeraFuera(nodo.hijo, punto, r2, desde);
    return i >= 0 ? i : PrimeraFuera(nodo.hijo + 1, punto, r2, desde);
}

void IndiceEje::RecorrerElementos(const Punto3D* punto, int primero, int ultimo, ExamenElementosEje& examen) const
{
    if (!construido)
        return;
    // Nodes by the squared distance of their elements' box, elements (entered
    // as -1 - j) by the square of their bound: the smallest on top.
    thread_local std::vector<std::pair<double, int>> monton;
    monton.clear();
    const auto mayor = std::greater<std::pair<double, int>>();
    const auto meter = [&](double clave, int k) {
        monton.emplace_back(clave, k);
        std::push_heap(monton.begin(), monton.end(), mayor);
    };
    // Until an element is solved, any can be the answer.
    double mejor = INFINITO_EJE;
    meter(Minima2(nodos[0].elementos, punto), 0);
    while (!monton.empty()) {
        std::pop_heap(monton.begin(), monton.end(), mayor);
        const auto [clave, k] = monton.back();
        monton.pop_back();
        if (k < 0) {
            if (clave <= mejor * mejor)
                mejor = examen.Resolver(-1 - k);
            continue;
        }
        const double alcanzable = mejor + HOLGURA_NODO_EJE;
        if (clave > alcanzable * alcanzable)
            break;
        const Nodo& nodo = nodos[k];
        if (nodo.hijo >= 0) {
            for (int h = nodo.hijo; h <= nodo.hijo + 1; h++) {
                if (nodos[h].fin > primero && nodos[h].inicio < ultimo)
                    meter(Minima2(nodos[h].elementos, punto), h);
            }
            continue;
        }
        const int hasta = std::min(nodo.fin, ultimo);
        for (int j = std::max(nodo.inicio, primero); j < hasta; j++) {
            // Skipped as the pass over every row skips them, by their reach
            // from their row and their bound, and by the lines across them.
            const double a = mejor + alcance[j];
            if (Distancia2FilaEje(filas[j], punto) > a * a || limites[j].Descarta(punto, filas[j], filas[j + 1]))
                continue;
            const double cota = examen.Cota(j);
            if (cota >= 0.0 && cota <= mejor)
                meter(cota * cota, -1 - j);
        }
    }
}
