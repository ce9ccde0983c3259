#pragma once
// A straight alignment taken in the field: two rows of the alignment table
// from a start point to an end point, starting at a given chainage, appended
// to an alignment file together. Metres and gon.
#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"

// Start and end closer than this in plan give no direction: the alignment
// table keeps chainages and coordinates to the millimetre.
constexpr double LONGITUD_MINIMA_EJE = 0.001;

// The start row (chainage pk, the start point, the azimuth to the end point,
// the plan length d) and the end row (chainage pk + d, the end point, the
// same azimuth, length 0); both straights with no parameter or radius.
void ConstruirEjeTomado(Eje_t* inicio, Eje_t* fin, double pk, const Punto3D& a, const Punto3D& b);

// 1 when the alignment table's reader takes both rows' lines back: no
// chainage or coordinate past what its fields hold.
int EjeTomadoLegible(const Eje_t& inicio, const Eje_t& fin);

// Appends both rows' lines to the file in one write: both or neither, and
// neither when they would not read back.
int AnadirEjeTomado(const char* ruta, const Eje_t& inicio, const Eje_t& fin);
