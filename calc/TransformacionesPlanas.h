#pragma once
// Plane transformations estimated by least squares from point pairs, and the
// plain shift. Angles (giro, anguloEjes) in gon, shifts in metres.
#include "calc/TransformacionCoords.h"

// Similarity in plan (X' = a x + b y + tx, Y' = -b x + a y + ty) with a height
// shift; two or more active pairs.
class Helmert : public TransCoords3D {
public:
    explicit Helmert(int tamano = 128) : TransCoords3D(tamano) {}
    int CalcularParametros() override;
    void Transformar(const Punto3D& origen, Punto3D& destino) override;

    double tx = 0.0, ty = 0.0, a = 0.0, b = 0.0, escala = 1.0, giro = 0.0, tz = 0.0;
};

// Affine map in plan with a height shift, about the reduction point; three or
// more active pairs and more than six equations (two per plan pair, one per
// height pair).
class Helmert3D : public TransCoords3D {
public:
    explicit Helmert3D(int tamano = 128) : TransCoords3D(tamano) {}
    int CalcularParametros() override;
    void Transformar(const Punto3D& origen, Punto3D& destino) override;

    double tx = 0.0, ty = 0.0, tz = 0.0, escalaX = 0.0, escalaY = 0.0, a = 0.0, b = 0.0, c = 0.0, d = 0.0,
           giro = 0.0, anguloEjes = 0.0;
};

// Affine map in plan about the reduction point; three or more active pairs.
class Afin : public TransCoords2D {
public:
    explicit Afin(int tamano = 128) : TransCoords2D(tamano) {}
    int CalcularParametros() override;
    void Transformar(const Punto3D& origen, Punto3D& destino) override;

    double tx = 0.0, ty = 0.0, a = 0.0, b = 0.0, c = 0.0, d = 0.0, escalaX = 1.0, escalaY = 1.0, giro = 0.0,
           anguloEjes = 0.0;
};

// The difference of the first pair's points, whatever its flags.
class CDesplazamiento : public TransCoords3D {
public:
    CDesplazamiento() = default;
    int CalcularParametros() override;
    void Transformar(const Punto3D& origen, Punto3D& destino) override;

    double tx = 0.0, ty = 0.0, tz = 0.0;
};
