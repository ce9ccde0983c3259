#pragma once
// The transformation the program uses between two coordinate systems,
// chosen by the number of point pairs: a shift for one pair, a Helmert for
// two (or for more when the first source height is 0 or below), seven
// parameters for three to one hundred. One process-wide instance, used from
// the user-interface thread only.
#include <memory>

#include "calc/SieteParametros.h"
#include "calc/TransformacionesPlanas.h"

constexpr int MAXIMO_PARES_TRANSFORMACION = 100;

class CTransforma : public TransCoords3D {
public:
    CTransforma() = default;
    ~CTransforma() override = default;
    CTransforma(const CTransforma&) = delete;
    CTransforma& operator=(const CTransforma&) = delete;

    // -1 none, 0 shift, 1 Helmert, 2 seven parameters.
    int EleccionTransformacion();
    int CalcularParametros() override;
    // Without a usable transformation (see HayTransformacion) the point is
    // copied unchanged.
    void Transformar(const Punto3D& origen, Punto3D& destino) override;
    // 1 when the last estimate chose a transformation and it succeeded.
    int HayTransformacion() const;

    TransCoords3D* actual = nullptr;
    std::unique_ptr<CDesplazamiento> desplazamiento;
    std::unique_ptr<Helmert> helmert;
    std::unique_ptr<SieteParametros> sieteParametros;
};

// Estimates the process-wide transformation from the pairs; on 1 its
// root-mean-square residual goes to *emc.
int CalcularTransformacion(double* emc, const Vector<TransCoord3D>& pares);
// Transforms with the process-wide transformation: 1, or 0 with the point
// copied unchanged when there is no usable transformation (none estimated
// yet, or the last estimate failed).
int TransformarPunto(const Punto3D& origen, Punto3D& destino);
// The process-wide instance.
CTransforma& TransformacionActual();
