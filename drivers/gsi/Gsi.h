#pragma once
// The GSI online commands the Leica libraries share: word values, reply
// words, the circle, station and height set-up and the positioning commands.

namespace ostrel::drivers::gsi {

constexpr int LIMITE_LINEA = 80;
constexpr int ESPERA_LINEA_S = 5;

// The TC800 measuring types 0..3, in the order of the settings dialog.
extern const char* const ComandosTipoMedida[4];

// One reply line (up to CR) into `linea` (LIMITE_LINEA + 1 bytes); 0 and an
// empty line when none came in time or it was too long.
int LeerLinea(char* linea);

// A word value: the digits of `valor` (not negative) with zeros in front up
// to 8 characters; longer values keep all their digits.
void FormatearOchoDigitos(long long valor, char* texto, int tamano);

// `valor` in units of 1/`escala`, cut towards zero as the words take it.
long long UnidadesTruncadas(double valor, double escala);

// Replies to earlier requests passed over before the reply to this one.
constexpr int RESPUESTAS_AJENAS = 2;

// Reads the reply that carries the words `indices`, their values (gon,
// metres) into `valores`; 0 on an error word, a garbled or empty line, a
// word missing or in an unknown unit, or no reply in time.
int LeerValores(const int* indices, int cuantos, double* valores);

// The set-up commands, each ended by " \r". A negative coordinate puts its
// sign where the word's "+" goes, so that it is never sent as positive.
void ComandoCirculo(double horizontal, char* texto, int tamano);
void ComandoCoordenada(int palabra, double valor, char* texto, int tamano);

// Shared entries; `pausa` sleeps 100 ms after the angle reply.
int LecturaAngular(double* horizontal, double* vertical, bool pausa);
// Sends `tipo` (the 10-byte measuring type command, unchecked), then reads
// the distance and the angles.
int LecturaCompleta(const char* tipo, double* horizontal, double* vertical, double* distancia, bool pausa);
int OrientaAparato(double horizontal);
int EnviaCoordsBase(double x, double y, double z);
int EnviaAlturaAparato(double altura);
int BusquedaPrisma(const double* horizontal, const double* vertical);
int Posicionar(double horizontal, double vertical);

} // namespace ostrel::drivers::gsi
