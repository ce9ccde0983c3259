#pragma once
// The slope control's computations that need no window: the manual section
// built from a platform width and a slope, the side of the rod, the design
// offset on a slope segment, and which polled readings are readings.
// Chainages, offsets and elevations in metres, offsets negative left.
#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"
#include "road/Transversal.h"

// Steps between the manual section's chainages.
constexpr double PASO_SECCION_MANUAL = 5.0;
// A rod nearer the axis than this has no side.
constexpr double TOLERANCIA_EJE_TALUD = 0.0001;
// Half the length of the level line the slope segment is cut with.
constexpr double SEMIANCHO_HORIZONTAL_TALUD = 100.0;
// Codes of the manual section's points.
inline const char* const CODIGO_EJE_MANUAL = "0";
inline const char* const CODIGO_FIN_PLATAFORMA = "40";
inline const char* const CODIGO_FIN_TALUD_DESMONTE = "79";
inline const char* const CODIGO_FIN_TALUD = "99";

// The manual section at every 5 m from the alignment's first row chainage
// while the last row's chainage is not passed: the axis at offset 0 and the
// platform ends at -a and +a at the axis elevation z0 (or, with
// `automatico` and a vertical alignment, its elevation there; chainages
// where it has none are left out), and the slope ends w further out
// (w = a / 2, 1 when a < 1) and w / b higher, b kept 0.0001 away from 0.
// Five points per chainage, left to right. The set's points are replaced.
void ConstruirSeccionManual(Transversal& transversales, const Eje_t* eje, int nEje, const Ras_t* rasante,
                            int nRasante, int automatico, double cotaEje, double anchoPlataforma, double talud);

// 0 left, 1 right; -1 within TOLERANCIA_EJE_TALUD of the axis.
int LadoJalonTalud(double desplazamiento);

// The offset at which the segment p1-p2 (x offset, y elevation) reaches the
// elevation `cota`; 0 when it is level or does not reach it.
int DesplazamientoEnTalud(const Punto3D& p1, const Punto3D& p2, double cota, double* desplazamiento);

// A poll cycle's reading that measured the rod: a cycle that read nothing
// leaves zeros (or negative values) behind.
bool LecturaSondeoValida(double distancia, double horizontal, double vertical);
