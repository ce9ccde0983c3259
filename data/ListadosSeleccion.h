#pragma once
// The grid listings of the points and bases files in choosing mode
// (CListadoPuntos or CListadoBases, Mostrar with 1). They belong to data
// management, above every subsystem that lets the user pick a point or a
// base from a file; start-up hands them down here. One not handed down
// answers that it is not available.
#include "data/FicheroBases.h"
#include "data/FicheroPuntos.h"

// 1 with the record of the row chosen, 0 when the listing was left without one.
using ListadoPuntosSeleccion = int (*)(const char* ruta, Pun_t* elegido);
using ListadoBasesSeleccion = int (*)(const char* ruta, Bse_t* elegido);
ListadoPuntosSeleccion FijarListadoPuntos(ListadoPuntosSeleccion listado);
ListadoBasesSeleccion FijarListadoBases(ListadoBasesSeleccion listado);

// The full listing of points, bases and set-ups (CListadoCompletoDlg) in
// choosing mode on `ruta` with listing kind `tipoListado` (1 bases, 14 bases
// of an orientation): 1 with the name of the row chosen (33 characters).
using ListadoCompletoSeleccion = int (*)(const char* ruta, int tipoListado, char* nombreElegido);
ListadoCompletoSeleccion FijarListadoCompleto(ListadoCompletoSeleccion listado);

// Without the listing handed down, an information box says it is not
// available and the answer is 0.
int ElegirEnListadoPuntos(const char* ruta, Pun_t* elegido);
int ElegirEnListadoBases(const char* ruta, Bse_t* elegido);
int ElegirEnListadoCompleto(const char* ruta, int tipoListado, char* nombreElegido);
