#pragma once
// The design engine's use of the alignment-table geometry: the point at a
// chainage and offset, and the chainage and offset of a point, on arrays of
// Eje_t. Two rules set it apart from the road computations: a clothoid that
// follows a curve turning the other way starts straight (its inflection lies
// at its start), and the records' lengths are used as they are held.
#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"

// For a record of type 1 the centre of its arc; 0 for other types.
int CentroArcoEje(Punto3D* centro, const Eje_t& r);

void CalcularPuntoElementoClotoideEje(const Eje_t* tabla, int i, double pk, Punto3D* punto, double desplazamiento,
                                      double* azimut, double* radio);
int CalcularPuntoPkDesplazamientoEje(int n, const Eje_t* tabla, double pk, double desplazamiento, Punto3D* punto,
                                     double* azimut, double* radio);

// Chainage and signed offset of p (right positive) on the table, with the
// alignment's record at the foot; 0 when no element holds p or the foot lies
// outside the table.
int CalcularPkDesplazamientoEje(const Punto3D& p, int n, const Eje_t* tabla, Eje_t* resultado,
                                double* desplazamiento);
// The first element that answers, without the vertex rule.
int CalcularPkDesplazamientoPrimero(const Punto3D& p, int n, const Eje_t* tabla, Eje_t* resultado,
                                    double* desplazamiento);
// The first element that answers at or after pkMinimo.
int CalcularPkDesplazamientoDesdePk(const Punto3D& p, int n, const Eje_t* tabla, Eje_t* resultado,
                                    double* desplazamiento, double pkMinimo);
