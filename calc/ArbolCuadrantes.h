#pragma once
// Plan quadtree over a surface's points: exact and nearest searches answer
// point indices. Built once over the envelope of the points it will hold;
// leaves divide when full and are never merged.
#include "geometria/Punto3D.h"

struct EntradaCuadrante {
    double x;
    double y;
    int indice;
};

class ArbolCuadrantes {
public:
    ArbolCuadrantes(const Punto3D& minimo, const Punto3D& maximo, int capacidad);
    ~ArbolCuadrantes();
    ArbolCuadrantes(const ArbolCuadrantes&) = delete;
    ArbolCuadrantes& operator=(const ArbolCuadrantes&) = delete;

    // 0 only when no memory could be had for the entry.
    int Insertar(const Punto3D& p, int indice);
    int Eliminar(const Punto3D& p);
    int BuscarExacto(const Punto3D& p) const;
    // Nearest entry in plan; tolerance 0 means any distance, otherwise the
    // entry must be nearer than the tolerance. -1 when none.
    int BuscarCercano(const Punto3D& p, double tolerancia) const;

    ArbolCuadrantes* Hoja(const Punto3D& p);
    const ArbolCuadrantes* Hoja(const Punto3D& p) const;
    int Cuadrante(const Punto3D& p) const;

private:
    bool Dividir();
    void Mejor(const Punto3D& p, int& indice, double& distancia) const;
    double DistanciaAExtension(const Punto3D& p) const;
    void Extender(const Punto3D& p);

    Punto3D minimo;
    Punto3D maximo;
    Punto3D centro;
    ArbolCuadrantes* hijos[4] = {nullptr, nullptr, nullptr, nullptr};
    int profundidad = 0;
    int numEntradas = 0;
    int capacidad;
    EntradaCuadrante* entradas = nullptr;  // null in an inner node
    bool hayExtension = false;
    Punto3D extensionMinima;
    Punto3D extensionMaxima;
};
