#pragma once
// What the Sokkia SET libraries share: their reply lines, the reply parsers
// and the circle set-up.
#include "drivers/common/PuertoSerie.h"

namespace ostrel::drivers::sokkia {

constexpr int LIMITE_LINEA = 80;
constexpr int ESPERA_LINEA_S = 10;

// How the library's AbreCom (EntradasSokkia.cpp) opens over Bluetooth:
// defined by each library.
extern const VarianteAbreCom VarianteAbreComSet;

// One reply line (up to CR) into `linea` (LIMITE_LINEA + 1 bytes); 0 and an
// empty line when none came in time or it was too long.
int LeerLinea(char* linea);
// No characters but the line end.
bool LineaVacia(const char* linea);

// SET 3100 angle reply: fields split at commas, blanks and line ends; the
// second is the vertical and the third the horizontal angle, in 1/10000 gon.
void ParsearAngulosDC1(const char* linea, double* horizontal, double* vertical);

// SET 3100 "A" reply, fixed columns: the angles (gon) with one column
// skipped inside each, and the slope distance (m); a short reply gives 0 for
// the fields it does not reach.
void ParsearLecturaFija(const char* linea, double* horizontal, double* vertical, double* inclinada);
// The horizontal distance of a slope distance at zenith angle `vertical` (gon).
double DistanciaReducida(double vertical, double inclinada);

// SET 3110 replies: the comma-separated fields counted, and the `indice`-th
// (from 0) read as a decimal number up to a blank. false when it is missing.
int ContarCampos(const char* linea);
bool CampoNumerico(const char* linea, int indice, double* valor);

// The circle command of the SET 3110: the angle with three whole digits.
void ComandoCirculo3110(double horizontal, char* texto, int tamano);

// Sets the circle: "%", the circle command `orden`, then "Xg", with the
// pauses (ms) the dialect needs before and after the command. 0 without a
// port or when a part was not written.
int EnviarCirculo(const char* orden, DWORD pausaAntes, DWORD pausaDespues);

} // namespace ostrel::drivers::sokkia
