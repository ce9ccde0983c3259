#pragma once
// The common interface of every coordinate transformation and the two pair
// sets the transformations are built on: a transformation is itself the
// growable list of its point pairs.
#include "app/Vector.h"
#include "calc/TransCoord.h"
#include "geometria/Punto3D.h"

class TransformacionCoords {
public:
    virtual ~TransformacionCoords() = default;

    virtual void EliminarPar(int) {}
    virtual void Vaciar() {}
    virtual int NumParesActivos() = 0;
    // 1 when the parameters could be estimated from the pairs, else 0.
    virtual int CalcularParametros() = 0;
    virtual void Transformar(const Punto3D& origen, Punto3D& destino) = 0;

    int parametrosCalculados = 0;  // 1 after a successful estimate
    double emc = 0.0;              // root-mean-square residual of that estimate, metres
    Punto3D puntoReduccion;        // subtracted before and added back after the affine maps
};

class TransCoords3D : public TransformacionCoords, public Vector<TransCoord3D> {
public:
    explicit TransCoords3D(int tamano = 128) : Vector<TransCoord3D>(tamano) {}

    void EliminarPar(int i) override { Eliminar(i, 1); }
    // Forgets the pairs and keeps their storage.
    void Vaciar() override { Reiniciar(); }
    int NumParesActivos() override;

protected:
    // For every pair, active or not: target minus transformed source, in plan
    // and, with conZ, in height.
    void CalcularResiduos(int conZ);
    // sqrt(sum of the squared plan and height residuals of the active pairs / d);
    // 0 when d is below 2.
    double ErrorMedioCuadratico(int d);
};

class TransCoords2D : public TransformacionCoords, public Vector<TransCoord2D> {
public:
    explicit TransCoords2D(int tamano = 128) : Vector<TransCoord2D>(tamano) {}

    void EliminarPar(int i) override { Eliminar(i, 1); }
    void Vaciar() override { Reiniciar(); }
    int NumParesActivos() override;

    int NumPares() const { return NumElementos(); }
    // The point number after the greatest a pair is named with, by the rule
    // of every numbering (NumerosPunto.h): 1 when none is; 0 when no number
    // is left.
    int SiguienteNumero() const;
    int Activo(int i);
    void FijarActivo(int i, int valor);
    void FijarActivoTodos(int valor);
    // The mean plan position of the source and target points of the active
    // pairs, height 0; (0, 0, 0) when no pair is active.
    void CalcularPuntoReduccion();

protected:
    // For every pair, active or not: target minus transformed source, in plan.
    void CalcularResiduos();
    // sqrt(sum of the squared plan residuals / number of active pairs); 0 when
    // d is below 2.
    double ErrorMedioCuadratico(int d);
};
