#pragma once
// A growable contiguous array of points (the vertices of a surface, the points
// of a profile) with sorting by x then y and searches: exact, nearest within a
// tolerance and on a segment. Searches of an unsorted set sort it first unless
// the set keeps its order (a surface's points are referred to by position).
#include "geometria/Punto3D.h"

constexpr int CAPACIDAD_MINIMA_NUBE = 1000;

// Tolerance of CompararPuntosXYTolerancia, set by NubePuntos::EliminarRepetidos.
extern double ToleranciaRepetidos;

// qsort comparisons of two Punto3D: by x, then y, exactly; z is ignored. The
// second is 0 for points closer than ToleranciaRepetidos in plan.
int CompararPuntosXY(const void* a, const void* b);
int CompararPuntosXYTolerancia(const void* a, const void* b);

class NubePuntos {
public:
    NubePuntos();
    explicit NubePuntos(int capacidad);
    NubePuntos(const NubePuntos& otra);
    ~NubePuntos();
    NubePuntos& operator=(const NubePuntos& otra);

    void Liberar();
    void LiberarMemoria() { Liberar(); }
    void Copiar(const NubePuntos& otra);

    // Answers the stored point, or nullptr when no memory could be had for it.
    Punto3D* Anadir(const Punto3D& p);
    void AnadirNube(const NubePuntos& otra);
    void Vaciar() { numPuntos = 0; }
    void Truncar(int n);

    int NumPuntos() const { return numPuntos; }
    // Point i, or a shared static point outside 0..count-1.
    Punto3D* Punto(int i) const;
    const Punto3D* Puntos() const { return puntos; }

    void Ordenar();
    void MarcarDesordenada() { ordenada = 0; }
    void FijarMantenerOrden(int mantener) { mantenerOrden = mantener; }
    int AdmiteBusquedaOrdenada() const { return (ordenada || !mantenerOrden) ? 1 : 0; }

    int Buscar(const Punto3D& p);
    int BuscarCercano(const Punto3D& p, double tolerancia);
    int BuscarEnSegmento(const Punto3D& a, const Punto3D& b, double tolerancia);
    void EliminarRepetidos(double tolerancia);

    int BuscarIndiceInferior(double valor, int bajo, int alto) const;
    int BuscarIndiceSuperior(double valor, int bajo, int alto) const;
    int BuscarCercanoDesde(const Punto3D& p, double tolerancia, int inicio) const;

private:
    int numPuntos = 0;
    int capacidad = CAPACIDAD_MINIMA_NUBE;
    Punto3D* puntos = nullptr;
    int ordenada = 0;
    int mantenerOrden = 0;
};
