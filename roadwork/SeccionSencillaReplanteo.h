#pragma once
// The simple section at a measured chainage, in section coordinates
// (offset, negative to the left, and elevation, metres): the axis point,
// the two platform edges and the side slope of the rod's side, 100 m long
// from the platform edge; and what the stake-out reads off it for a rod of
// elevation Zm: the offset where that slope meets Zm, and the level
// difference of the rod.
#include "geometria/Punto3D.h"
#include "roadwork/DatosSeccionSencilla.h"
#include "roadwork/LadoSeccion.h"

// Within a tenth of a millimetre of the axis the rod is on it.
constexpr double BANDA_EJE_SECCION = 0.0001;
LadoSeccion LadoDesplazamiento(double desplazamiento);

// The side slopes reach this far out from the platform edge, metres.
constexpr double LONGITUD_TALUD_SECCION = 100.0;

struct SeccionSencillaCalculada_t {
    double cotaEje = 0.0;
    double cotaBordeIzquierdo = 0.0, cotaBordeDerecho = 0.0;
    // The slope of the rod's side: start at the platform edge, end 100 m out.
    Punto3D arranque{}, fin{};
    double pendiente = 0.0;
};

// The section on side `lado` for a rod at elevation `zMedida`, given the
// axis elevation E (increment included) and the cross slopes as fractions:
// the cut slope when the rod stands above the platform edge, else the fill
// slope (so a rod at the edge's elevation takes the fill slope).
SeccionSencillaCalculada_t ConstruirSeccionSencilla(const SeccionReplanteo_t& datos, double cotaEje,
                                                   double peralteIzquierdo, double peralteDerecho, int lado,
                                                   double zMedida);

// 1 and the offset where the slope of the rod's side meets the elevation
// `zMedida`, within its 100 m; 0 when it does not.
int DesplazamientoObjetivoSeccion(double* desplazamiento, const SeccionSencillaCalculada_t& s, double zMedida);

// The design elevation the rod is compared with: in mode 0 the platform
// edge where the slope starts; in mode 1 the section under the rod (its
// slope, else its platform half). 0 when the section has nothing under it.
int CotaComparacionSeccion(double* cota, const SeccionSencillaCalculada_t& s, int modo, double desplazamiento);

// The five points of the section view: both slopes' first stretch (twice
// the platform half out), both edges and the axis, left to right.
void PuntosVistaSeccionSencilla(Punto3D puntos[5], const SeccionSencillaCalculada_t& s, double anchoIzquierdo,
                                double anchoDerecho);
