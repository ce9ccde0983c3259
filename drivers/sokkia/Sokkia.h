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
// The same for the reply to a data request: a late reply to an earlier one is passed over.
int LeerDatos(char* linea);
// No characters but the line end.
bool LineaVacia(const char* linea);

// The check sum the instrument adds when it is set to: two hexadecimal
// digits after the last `separador` (a blank or a comma), the sum of every
// byte before them. 1 when it holds (the line is then cut before it, and
// before a comma), -1 when it does not, 0 when the line carries none.
int QuitarSuma(char* linea, char separador);
// The instrument's error reply ("E" and three digits), alone or in place of a field.
bool RespuestaDeError(const char* linea);

// SET 3100 angle reply: fields split at commas, blanks and line ends; the
// second is the vertical and the third the horizontal angle, in 1/10000 gon.
// 0 unless there are exactly three numbers.
int ParsearAngulosDC1(const char* linea, double* horizontal, double* vertical);

// SET 3100 "A" reply, fixed columns: the angles (gon) with one column
// skipped inside each, and the slope distance (m); 0 when the reply does
// not reach the distance or a field holds no number.
int ParsearLecturaFija(const char* linea, double* horizontal, double* vertical, double* inclinada);
// The horizontal distance of a slope distance at zenith angle `vertical` (gon).
double DistanciaReducida(double vertical, double inclinada);

// SET 3110 replies: the comma-separated fields counted, and the `indice`-th
// (from 0) read as a decimal number. false when it is missing or holds
// anything but a number.
int ContarCampos(const char* linea);
bool CampoNumerico(const char* linea, int indice, double* valor);

// The circle command of the SET 3110: the angle with three whole digits.
void ComandoCirculo3110(double horizontal, char* texto, int tamano);

// How long the reception code of a set-up command may take (the instrument
// answers about 0.7 s after the command).
constexpr int ESPERA_CODIGO_MS = 1500;

// Sets the circle: "%", the circle command `orden`, then "Xg", with the
// pauses (ms) the dialect needs before and after the command. 0 without a
// port, when a part was not written, or when the instrument refused the
// circle command (NAK).
int EnviarCirculo(const char* orden, DWORD pausaAntes, DWORD pausaDespues);

} // namespace ostrel::drivers::sokkia
