#pragma once
// The alignment design engine's settings, section "Eje" of the registry.
// Each call reads the store again (a missing value is created with its
// default, one that is no number is told and replaced by it), so a changed
// value takes effect at the next operation. A number past its limits is
// used at the nearest limit.
#include <string>

double ToleranciaAngularEje();    // gon, tangency of two elements, 0.000001 to 1
double ToleranciaDistanciaEje();  // m, joined ends; closing of the arc fits, 0.000001 to 1
double ToleranciaRadiosEje();     // m, continuous radii, 0.000001 to 1
int IteracionesEncajeEje();       // passes of a fitting loop, 0 to 10000
double DistClotoideEje();         // m, chord step of a clothoid scan, 0.001 to 100000
int FinalRectaFijoEje();
int Curvas200Eje();               // split arcs of more than 199 gon before writing
int CriterioEje();
std::string PrefijoEje();         // "Eje_Prefijo"
std::string CapaErrorEje();       // layer name with the common prefix
int ColorErrorEje();              // 1 to 255
double VelocidadEje();            // km/h, 0 to 1000
std::string FicheroNormaEje();
