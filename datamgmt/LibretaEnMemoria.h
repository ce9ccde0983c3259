#pragma once
// The field book held in memory by the listings that edit it: rows listed
// from it carry their record's position in it (`orden`), and these keep the
// positions true across deletions, so that a later edit or deletion through
// a row reaches the record the row shows.
#include <initializer_list>
#include <string>

#include "app/Vector.h"
#include "data/FicheroLevantamiento.h"
#include "data/LevantamientoCompacto.h"

// Numbers the records by their position.
void NumerarLibreta(Vector<Lev_t>& libreta);

// Removes the record at `orden` and numbers again the records after it, in
// the field book and in each listed copy. 0 when there is no such record.
int QuitarRegistroLibreta(Vector<Lev_t>& libreta, int orden, std::initializer_list<Vector<Lev_t>*> filas);

// The same for a field book held compactly, whose listed rows are record
// indices: row `fila` and its record go, and the rows after the record keep
// pointing at theirs. 0 when there is no such row.
int QuitarFilaLibreta(LevantamientoCompacto& libreta, Vector<int>& filas, int fila);

// Writes an edited copy back over the record at its position; 0 when the
// position is outside the field book.
int ReemplazarEnLibreta(Vector<Lev_t>& libreta, const Lev_t& registro);

// The texts of a reading or point reading row: station, target name (with
// "+" after the first reading of a face pair when `marcarPar`), horizontal
// and vertical angle in the display unit, distance, target height, code.
void TextosFilaLectura(const Lev_t& registro, int marcarPar, std::string textos[7]);
// The same for record i of a field book held compactly, read in place.
void TextosFilaLectura(const LevantamientoCompacto& libreta, int i, int marcarPar, std::string textos[7]);

// "first-last": the points taken from a set-up.
std::string PuntosEstacion(const Lev_t& estacion);
