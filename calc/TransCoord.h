#pragma once
// Point pairs of a coordinate transformation: a point known in the source
// system (origen) and in the target system (destino), with the residuals the
// last estimate left on it, metres.
#include "geometria/Punto3D.h"

class TransCoord {
public:
    TransCoord();
    // A pair with known heights and no plan position.
    TransCoord(const char* nombre, const Punto3D& origen, const Punto3D& destino);
    TransCoord(const TransCoord&) = default;
    TransCoord& operator=(const TransCoord&) = default;
    virtual ~TransCoord() = default;

    char nombre[257];
    Punto3D origen;
    Punto3D destino;
    double residuoX;
    double residuoY;
    int activo;          // non-zero: takes part in estimates
    int conAltimetria;   // non-zero: the heights are known and used
    int conPlanimetria;  // non-zero: the plan positions are known and used
};

class TransCoord3D : public TransCoord {
public:
    TransCoord3D() = default;
    // A pair with plan position and height.
    TransCoord3D(const char* nombre, const Punto3D& origen, const Punto3D& destino);

    double residuoZ = 0.0;
};

class TransCoord2D : public TransCoord {
public:
    TransCoord2D() = default;
    // A plan pair whose residuals start as the plain difference of its points.
    TransCoord2D(const char* nombre, const Punto3D& origen, const Punto3D& destino);
};

// 1 when the names are equal without regard to case.
int TransCoordNombreIgual(const TransCoord& a, const TransCoord& b);
// 1 when the first name sorts after the second without regard to case.
int TransCoordNombreMayor(const TransCoord& a, const TransCoord& b);
