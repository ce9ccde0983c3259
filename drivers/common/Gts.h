#pragma once
// What the Topcon GTS libraries share: their reply lines, the data line
// with its acknowledgement, the angle and distance fields, and the station
// coordinate and height commands (also spoken by another family).

namespace ostrel::drivers::gts {

constexpr int LIMITE_LINEA = 80;
constexpr int ESPERA_LINEA_S = 20;
// The closing frame's acknowledgement comes at once; this is ample even at 1200 baud.
constexpr int ESPERA_CIERRE_S = 2;
// Late lines passed over before a request's acknowledgement.
constexpr int LINEAS_AJENAS = 2;

// One reply line (up to LF) into `linea` (LIMITE_LINEA + 1 bytes); empty when none came.
int LeerLinea(char* linea);
// No characters but the line end.
bool LineaVacia(const char* linea);
// The text of a received line before its check, into `texto` (LIMITE_LINEA
// + 1 bytes); 0 (and an empty text) when the line carries no check or a
// wrong one.
int TextoVerificado(const char* linea, char* texto);

enum class ReglaAngulos {
    Completa,  // a line that starts with "R" or "?" carries the distance before its angles
    Simple,    // vertical and horizontal right after the first character
};

// Reads the data line: an empty one is refused (angles 0, result 0), any
// other acknowledged; then the angles are parsed from the text before its
// check. 0 when the check is wrong, a field is missing or both angles are
// exactly zero (an instrument that sent no reading).
int LeerLineaAngulos(double* horizontal, double* vertical, ReglaAngulos regla, char* linea);

// The angle fields of a data line, in gon; 0 when one is missing.
int ParsearAngulos(const char* linea, ReglaAngulos regla, double* horizontal, double* vertical);
// A field's leading digits, the first three being whole gon.
bool ConvertirAngulo(const char* campo, double* angulo);

// What the instrument answered to a command frame.
enum class Acuse { Aceptada, Rechazada, Ninguno };
// A command frame followed by its acknowledgement (ACK, NAK, or none: no
// acknowledgement line in time). Late data lines before it are passed over.
Acuse EnviarOrden(const char* comando);
// The same: 1 for ACK; 0 for NAK, anything else or nothing in time.
int Orden(const char* comando);
// The closing frame of a reading ("Z10", angles again), its acknowledgement read.
void TerminarLectura();
// The distance of a distance record's text ("?+00012345m..."), in metres;
// 0 when it is no distance record or its unit is not metres.
int DistanciaMedida(const char* texto, double* distancia);

// Sets the horizontal circle (negative angles wrapped) with the circle
// text's printf format for the wrapped value; 0 when the port is not ready
// or the instrument refused (NAK) the prefix or the circle.
int FijarCirculo(double horizontal, const char* (*formato)(double normalizado));

// Reads the distance line: an empty one is refused (distance 0, result 0),
// any other acknowledged; 1 when its check holds and it is a distance record
// in metres with a distance above 0.
int LeerLineaDistancia(double* distancia);

// Station coordinates and instrument height: three plain lines, no reply.
int EnviarCoordenadasBase(double x, double y, double z);
int EnviarAlturaAparato(double altura);

} // namespace ostrel::drivers::gts
