#pragma once
// Reduction of total-station observations to X, Y, Z from the current
// station, and the readings expected towards a point. Distances and heights
// in metres, angles in gon; the zenith angle is 0 at the zenith, 100 level,
// above 200 on the second face; the distance of a reading is horizontal.
//
// The switches of the configuration apply: earth curvature with refraction
// on heights (CoefEsfericidad), reduction of distances to sea level with a
// scale factor other than 1 (CorNivelMar), and the target height only when
// measuring with a prism (lecturaConPrisma).
#include "app/Vector.h"
#include "geometria/CurvaturaRefraccion.h"
#include "geometria/Punto3D.h"

// A level sight is nudged by this much so that its height difference is finite.
constexpr double DESVIO_VISUAL_HORIZONTAL = 1e-6;

// A reading locates a point only with a distance. An angles-only reading
// (distance 0), or a typed one no longer than an instrument ever measures,
// gives a direction alone: reduced, it would put the point on the station.
constexpr double DISTANCIA_MINIMA_PUNTO = 0.1;  // metres
inline int LecturaConDistancia(double distancia) { return distancia > DISTANCIA_MINIMA_PUNTO ? 1 : 0; }

// The observed point: direction Hz + c from station S, distance reduced to
// sea level and scaled by k on the grid, height S.z + hi + dh - ht (+ the
// curvature and refraction term). Always 1.
int CalcularCoordenadasPolares(Punto3D* punto, double distancia, double horizontal, double cenital,
                               const Punto3D* estacion, double alturaAparato, double alturaPrisma,
                               double correccion, double k);
// D / tan V, with the first-face angle for second-face readings; 0 at distance 0.
double CalcularDesnivel(double distancia, double cenital);
// The correction to add to D (0 when switched off or with k exactly 1).
double CalcularReduccionNivelMar(double alturaEstacion, double desnivel, double distancia, double k);
// The readings the instrument at S shows towards P (the target height not
// counted): reduced with the same station state and switches they give P back.
void CalcularLecturasTeoricas(double* distancia, double* horizontal, double* cenital, const Punto3D* punto,
                              const Punto3D* estacion, double k);

int EstaEstacionado();
// Appends the pole heights of "jalon.dat" in the program folder; 1 when the
// vector then holds at least one.
int LeerFicheroJalones(Vector<double>& alturas);
// Atmospheric correction of distances in ppm at a temperature (°C) and altitude (m).
double CalcularCorreccionAtmosferica(double temperatura, double altitud);
// Standard air pressure in Pa at an altitude in metres (table to 10000 m).
double CalcularPresionAltitud(double altitud);
