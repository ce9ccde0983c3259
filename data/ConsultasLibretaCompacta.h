#pragma once
// The set-up, point and reading selections of a field book held compactly,
// as the record indices of the book in the order the Vector queries of the
// same names give their records (ConsultasLevantamiento), so that a listing
// of the whole book keeps no copy of its records.
#include "app/Vector.h"
#include "data/LevantamientoCompacto.h"

// The set-ups, in book order.
int IndicesEstaciones(const LevantamientoCompacto& libreta, Vector<int>& indices);
// The point readings, of every station or of `estacion` only, by number.
int IndicesPuntos(const LevantamientoCompacto& libreta, Vector<int>& indices, const char* estacion = nullptr);
// The readings to targets, one of each face pair, by station and name.
int IndicesLecturas(const LevantamientoCompacto& libreta, Vector<int>& indices);
// The same as MayorNumeroPuntoLevantamiento, BuscarPuntoEnLevantamiento and
// AnadirPuntoLevantamiento for a book held compactly.
int MayorNumeroPuntoLevantamiento(const LevantamientoCompacto& libreta);
int BuscarPuntoEnLevantamiento(const char* nombre, const LevantamientoCompacto& libreta, int& indice);
int AnadirPuntoLevantamiento(LevantamientoCompacto& libreta, int numero, double horizontal, double vertical,
                             double distancia, double alturaPrisma, const char* codigo);
// The same as AnadirLecturaLevantamiento for a book held compactly; -1 when
// no storage could be had.
int AnadirLecturaLevantamiento(LevantamientoCompacto& libreta, const char* nombre, double horizontal, double vertical,
                               double distancia, double alturaPrisma, const char* codigo, int posicion);
// The same as PromediarDireccionesEstacion (ConsultasLevantamiento) for a
// book held compactly.
int PromediarDireccionesEstacion(const LevantamientoCompacto& libreta, const char* estacion, const char* objetivo,
                                 Lev_t& lectura, Lev_t& registroEstacion);
// Removes every set-up equal to `estacion` (name, height and correction)
// with the readings to targets that follow it.
void EliminarEstacion(LevantamientoCompacto& libreta, const Lev_t& estacion);
