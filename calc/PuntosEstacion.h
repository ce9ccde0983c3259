#pragma once
// Coordinates of the points read from a station, reduced from the field book
// with the station's base.
#include "app/Vector.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPuntos.h"
#include "data/LevantamientoCompacto.h"

// Each answers the number of field-book records read.
int CalcularPuntosEstacionAFichero(const Bse_t& base, const Vector<Lev_t>& registros, const char* rutaPuntos);
int CalcularPuntosEstacionAFichero(const Bse_t& base, const LevantamientoCompacto& registros, const char* rutaPuntos);
int CalcularPuntosEstacion(const Bse_t& base, const char* rutaLevantamiento, Vector<Pun_t>& puntos);
int CalcularPuntosEstaciones(const Vector<Bse_t>& bases, const char* rutaLevantamiento, Vector<Pun_t>& puntos);
