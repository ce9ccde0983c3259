#pragma once
// Design elevations that the road stake-outs take from the cross sections,
// with the vertical alignment where one is given. Chainages, offsets and
// elevations in metres; side 0 left, 1 right. On failure the title and text
// buffers (LONGITUD_MENSAJE_CARRETERA characters each) hold the reason.
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"
#include "road/Transversal.h"

// The slope point of a side (the point inside the section's outer end) at
// the chainage: on a section its own values, between sections the axis
// elevation interpolated at the chainage plus the interpolated height of the
// point over the axis. `nVertices` 0: no vertical alignment.
int CalcularCotaTaludSeccion(double* cota, double* desplazamiento, double pk, int lado, const Ras_t* vertices,
                             int nVertices, Transversal& transversal, char* titulo, char* texto);

// The two section points (offset, elevation, 0) between which the level
// `cota` cuts the section on the side, the one nearer the axis first; between
// sections interpolated, shifted by the vertical alignment when one is given.
int CalcularCotaProyectoSeccion(Punto3D* p1, Punto3D* p2, double pk, double cota, int lado,
                                Transversal& transversal, const Ras_t* vertices, int nVertices, char* titulo,
                                char* texto);
