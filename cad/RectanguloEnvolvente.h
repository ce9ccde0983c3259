#pragma once
// The axis-aligned box of the drawing window: item extents, the view window,
// layer extents. Two-dimensional: tests and sizes use x and y only, the z of
// each corner is carried along. Only the two-point constructor sorts the
// corners; every other setter stores what it is given, so a box may be left
// with its minimum above its maximum, and then contains no point at all.
#include "geometria/Punto3D.h"

class RectanguloEnvolvente {
public:
    RectanguloEnvolvente() = default;
    RectanguloEnvolvente(const Punto3D& a, const Punto3D& b);
    RectanguloEnvolvente(double x1, double y1, double x2, double y2);

    void Fijar(double x1, double y1, double x2, double y2);

    Punto3D EsquinaMinima() const { return minimo; }
    Punto3D EsquinaMaxima() const { return maximo; }
    void FijarEsquinaMinima(const Punto3D& p) { minimo = p; }
    void FijarEsquinaMaxima(const Punto3D& p) { maximo = p; }

    double XMin() const { return minimo.x; }
    double YMin() const { return minimo.y; }
    double XMax() const { return maximo.x; }
    double YMax() const { return maximo.y; }
    void FijarXMin(double v) { minimo.x = v; }
    void FijarYMin(double v) { minimo.y = v; }
    void FijarXMax(double v) { maximo.x = v; }
    void FijarYMax(double v) { maximo.y = v; }

    double Ancho() const { return maximo.x - minimo.x; }
    double Alto() const { return maximo.y - minimo.y; }
    Punto3D Centro() const;

    void CentrarEnX(double x);
    void CentrarEnY(double y);
    void CentrarEn(const Punto3D& p);
    void Desplazar(double dx, double dy);
    // Lowers the minimum and raises the maximum where `otra` reaches further.
    void Ampliar(const RectanguloEnvolvente& otra);

    bool Contiene(const Punto3D& p) const { return Contiene(p.x, p.y); }
    bool Contiene(double x, double y) const
    {
        return minimo.x <= x && x <= maximo.x && minimo.y <= y && y <= maximo.y;
    }
    bool CentroDentroDe(const RectanguloEnvolvente& otro) const;
    // Cheap, generous visibility of `otro` (an item's box) in this one (the
    // view): a corner of it inside, or this box's whole extent along one axis
    // within its range. A false "visible" only costs a clipped drawing.
    bool Solapa(const RectanguloEnvolvente& otro) const
    {
        return Contiene(otro.minimo) || Contiene(otro.maximo) || Contiene(otro.minimo.x, otro.maximo.y)
               || Contiene(otro.maximo.x, otro.minimo.y)
               || (minimo.x >= otro.minimo.x && maximo.x <= otro.maximo.x)
               || (minimo.y >= otro.minimo.y && maximo.y <= otro.maximo.y);
    }

    bool operator==(const RectanguloEnvolvente& otro) const;

private:
    Punto3D minimo;
    Punto3D maximo;
};
