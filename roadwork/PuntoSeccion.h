#pragma once
// A rod checked against the design cross sections: the design elevation
// under it, the elevation line that compares the two, and the design point
// a checked point is recorded against. Elevations in metres.
#include <string>

#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"
#include "road/Transversal.h"

// The rod is at the design level within a millimetre.
constexpr double TOLERANCIA_NIVEL_SECCION = 0.001;

// The design elevation of the sections at the chainage and offset, shifted
// by the vertical alignment when one is given (`nRasante` 0: none). No value
// (-99999999.0) when there is none there, with the first line of the reason
// in `mensaje` (256 characters); otherwise `mensaje` is left empty.
double CotaProyectoSeccion(char* mensaje, double pk, double desplazamiento, Transversal& secciones,
                           const Ras_t* rasante, int nRasante);

// The design point a checked point is recorded against: its own plan
// position with the design elevation (no value when there is none).
Punto3D PuntoProyectoSeccion(const Punto3D& medido, double cotaProyecto);

// The elevation line of a checked point: the design elevation with the cut
// (rod above it) or the fill, or "Z Sit" when the two differ by less than
// `tolerancia`, which sets *dentro to 1 (else 0); "*" for a missing height.
std::string TextoCotaSeccion(double zMedida, double zProyecto, double tolerancia, int* dentro);
