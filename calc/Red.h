#pragma once
// A survey network: unknown points adjusted from field-book readings to known
// points by iterated weighted least squares, in plan from distances,
// directions and angles, and separately in height from height differences.
//
// Use: Red::Inicializar; fill `puntos` (the unknown points first, in the
// order of `incognitas`, then the known ones) and `incognitas`; set `modo`,
// `usarDistancias`, `usarDirecciones` and `correccionOrientacion`; then
// Red::FormarEcuaciones and Red::Ajustar with the readings.
#include <memory>

#include "app/Vector.h"
#include "calc/Ecuacion.h"
#include "calc/MinimosCuadrados.h"

enum ModoRed { RED_PLANIMETRIA = 0, RED_ALTIMETRIA = 1, RED_PLANIMETRIA_ALTIMETRIA = 2 };

class Red {
public:
    Red();
    virtual ~Red();
    Red(const Red&) = delete;
    Red& operator=(const Red&) = delete;

    void Inicializar();
    int FormarEcuaciones(const Vector<Lev_t>* lecturas);
    int Ajustar(const Vector<Lev_t>* lecturas);

    std::unique_ptr<Vector<Bse_t>> puntos;
    std::unique_ptr<Vector<Bse_t>> incognitas;
    std::unique_ptr<MinimosCuadrados> ajustePlanimetrico;
    std::unique_ptr<MinimosCuadrados> ajusteAltimetrico;
    std::unique_ptr<Vector<EcuacionAzimut>> azimutes;
    std::unique_ptr<Vector<EcuacionAngular>> angulos;
    std::unique_ptr<Vector<EcuacionDistancia>> distancias;
    std::unique_ptr<Vector<EcuacionVertical>> verticales;
    // Added to every horizontal reading to give its azimuth, gon. The caller
    // gives a first value; every forming of the equations estimates it again
    // from the current coordinates (see FormarEcuaciones).
    double correccionOrientacion;
    int inicializada;
    int modo;
    int resultado;
    int usarDistancias;
    int usarDirecciones;

private:
    void OrientarDirecciones();
};
