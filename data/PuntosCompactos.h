#pragma once
// A whole points file held compactly for the code that keeps every point of
// a project at once (listings, drawings, stake-out lists): each point's
// coordinates as they are and its texts in one shared store, about 50 bytes
// a point with its texts instead of the width of a Pun_t. A point is
// expanded to a Pun_t only when it is asked for.
#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "data/TextosCompactos.h"

class PuntosCompactos {
public:
    PuntosCompactos() : registros(4096) {}

    int NumElementos() const { return registros.NumElementos(); }
    // Answers the index of the new point, or -1 when no storage could be had.
    int Anadir(const Pun_t& punto);
    // Point i as a whole record; 0 (and a cleared point) when i is out of range.
    int Punto(int i, Pun_t& punto) const;
    const char* Nombre(int i) const { return textos.Texto(registros[i].nombre); }
    const char* Codigo(int i) const { return textos.Texto(registros[i].codigo); }
    const char* Marca(int i) const { return textos.Texto(registros[i].marca); }
    double X(int i) const { return registros[i].x; }
    double Y(int i) const { return registros[i].y; }
    double Z(int i) const { return registros[i].z; }
    // Only lowers the count: the points from n on are dropped.
    void Recortar(int n) { registros.FijarNumElementos(n < NumElementos() ? n : NumElementos()); }
    void Vaciar();
    // Bytes the collection holds.
    std::size_t Memoria() const;

private:
    struct Registro {
        double x, y, z;
        TextosCompactos::Clave nombre, codigo, marca, simbolo, atributoSimbolo;
    };
    Vector<Registro> registros;
    TextosCompactos textos;
};

// Appends the points of a file to the collection, read and parsed as
// LeerFicheroPuntos reads them into a Vector (`noLeidas` and `lineaNoLeida`
// the same); on a failed read nothing is added and the answer is 0.
int LeerFicheroPuntos(PuntosCompactos& puntos, const char* ruta, LineasNoLeidas& noLeidas);
int LeerFicheroPuntos(PuntosCompactos& puntos, const char* ruta, int* lineaNoLeida = nullptr);
