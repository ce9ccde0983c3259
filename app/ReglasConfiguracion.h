#pragma once
// What each setting of the configuration record may hold: the values its
// choices offer, the numbers its screen takes, texts a person can read. A
// record read from disk is held to them, so that a cut write or a wrong file
// never runs the program with values no setting can hold.
#include <string>
#include <vector>

#include "app/Configuracion.h"

// Closes every text of `c` at its last byte, then gives every field that
// holds a value outside its range the value of `defecto` (the reserved
// codes their catalogue texts); answers the names of those fields in record
// order, none when all were in range.
std::vector<std::string> SanearConfiguracion(Configuracion_t& c, const Configuracion_t& defecto);

// A key that can trigger a measurement: a virtual-key code of 1 to 255 that
// does not edit, modify or leave (Backspace, Shift, Control, Escape, Delete,
// and 193).
bool TeclaRapidaAdmitida(int tecla);
