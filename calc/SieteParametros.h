#pragma once
// Spatial similarity between two three-dimensional systems: a scale, three
// rotations and three shifts, estimated by iterated linearised least squares.
// The target coordinates a partial pair lacks (X and Y of a height-only pair,
// Z of a plan-only pair) are estimated with the parameters.
#include <vector>

#include "app/Vector.h"
#include "calc/TransformacionCoords.h"

// The estimate stops when no correction exceeds this (scale, radians and
// metres alike).
constexpr double TOLERANCIA_SIETE_PARAMETROS = 0.001;
constexpr int MAXIMO_PASADAS_SIETE_PARAMETROS = 50;

class SieteParametros : public TransCoords3D {
public:
    explicit SieteParametros(int tamano = 128) : TransCoords3D(tamano) {}

    int CalcularParametros() override;
    // destino = (tx, ty, tz) + escala R(rx, ry, rz) origen.
    void Transformar(const Punto3D& origen, Punto3D& destino) override;

    // R = Rx Ry Rz, counter-clockwise rotations about each axis, row by row.
    static void MatrizRotacion(double rx, double ry, double rz, double R[9]);
    static Punto3D TransformarConParametros(double escala, const double R[9], double tx, double ty, double tz,
                                            const Punto3D& punto);
    // Starting values of the parameters (escala, rx, ry, rz, tx, ty, tz, then
    // the extra target coordinates named by `extras`); also stored in the
    // object's parameters. Always 1.
    int ValoresIniciales(std::vector<double>& v, const Vector<int>& extras);

    double tx = 0.0, ty = 0.0, tz = 0.0;  // metres
    double escala = 0.0;
    double rx = 0.0, ry = 0.0, rz = 0.0;  // radians
};
