#pragma once
// A spatial index of an alignment table for the chainage look-up of many
// readings against one table: a tree of boxes over runs of consecutive rows
// (a road is a chain, so neighbouring rows make tight boxes), each node with
// the box of its rows and the box of every foot its elements can give, and
// for each element the lines across it that hold every point it accepts.
// The look-up finds its window through the row boxes and solves the elements
// with the smallest bound first, and gives the answer of the pass over every
// row, at a cost that no longer grows with the table.
//
// Who owns it: whoever holds a table for many readings (a stake-out screen's
// loaded alignment, the held alignment file) builds it where the rows are
// loaded, and again whenever they are loaded again or changed. The look-up
// cannot tell cheaply that rows were changed in place or read again into the
// same memory (checking them costs the pass the index saves), so an index is
// never found by the table's address: the holder hands it to the look-up,
// which uses it only for the rows and count it was built for and otherwise
// searches every row. One-off look-ups (a click on a view, a two-row line)
// keep that search: building costs several of them.
#include <vector>

#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"
#include "road/PkDesplazamiento.h"

// Squared horizontal distance from a row to the point: the one expression the
// window of the look-up is decided by, with or without the index.
inline double Distancia2FilaEje(const Eje_t& fila, const Punto3D* punto)
{
    const double dx = fila.x - punto->x, dy = fila.y - punto->y;
    return dx * dx + dy * dy;
}

// What the look-up answers the index about the elements it is handed.
class ExamenElementosEje {
public:
    // A lower bound of the absolute offset element j can give; negative when
    // it can give none.
    virtual double Cota(int j) const = 0;
    // Solves element j; answers the best absolute offset found so far.
    virtual double Resolver(int j) = 0;

protected:
    ~ExamenElementosEje() = default;
};

class IndiceEje {
public:
    // Completes the table's missing lengths, as the look-up does, and indexes
    // rows 0..n-1. A table with a row that is no finite number is not indexed.
    void Construir(int n, Eje_t* tabla);
    void Vaciar();
    // Built for these rows.
    bool Para(int n, const Eje_t* tabla) const { return construido && tabla == filas && n == this->n; }
    double RadioBusqueda() const { return radioBusqueda; }

    // The first row whose squared distance from the point is below r2; -1 none.
    int PrimeraFilaDentro(const Punto3D* punto, double r2) const;
    // The first row after `desde` whose squared distance exceeds r2; n none.
    int PrimeraFilaFuera(const Punto3D* punto, double r2, int desde) const;
    // Solves elements of primero..ultimo-1, those with the smallest bound
    // first, until no other can give an offset as small as the best found:
    // every element left unsolved has a bound beyond it.
    void RecorrerElementos(const Punto3D* punto, int primero, int ultimo, ExamenElementosEje& examen) const;

private:
    struct Caja {
        double x0, y0, x1, y1;
    };
    struct Nodo {
        Caja filas;
        Caja elementos;
        int inicio = 0, fin = 0;  // rows and elements inicio..fin-1
        int hijo = -1;            // the first of its two children; -1 a leaf
    };

    void Llenar(int k, int inicio, int fin);
    int PrimeraDentro(int k, const Punto3D* punto, double r2) const;
    int PrimeraFuera(int k, const Punto3D* punto, double r2, int desde) const;

    const Eje_t* filas = nullptr;
    int n = 0;
    bool construido = false;
    double radioBusqueda = 0.0;
    std::vector<double> alcance;  // per element: how far from its row a foot can lie
    std::vector<LimitesElementoEje> limites;
    std::vector<Nodo> nodos;      // nodos[0] is the root
};
