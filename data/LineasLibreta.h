#pragma once
// The lines every feature appends to the field book, formatted here and
// nowhere else, and the one way they reach the file. The field book's own
// record formatter (FormatearLevantamiento) writes the records it rewrites;
// these are the forms the measuring and set-up features append.
#include <string>
#include <string_view>

// Station set-up: "S name instrument-height correction" with the correction
// (gon) to four decimals; with `lineaVaciaAntes` an empty line first, which
// sets a new station apart when the book is read by eye.
std::string LineaEstacionLibreta(const char* estacion, double alturaAparato, double correccion,
                                 bool lineaVaciaAntes = true);

// The station a stake-out writes before its first point: "S base height 0.000".
std::string LineaEstacionReplanteoLibreta(const char* base, double alturaAparato);

// A reading to a station or base: "E name Hz V d h code" (gon, metres). An
// empty code leaves the blank before the line feed; `codigo` nullptr writes
// no code field. The distance to three decimals, or four with
// `decimalesDistancia` 4.
std::string LineaLecturaLibreta(const char* objetivo, double horizontal, double vertical, double distancia,
                                double alturaPrisma, const char* codigo, int decimalesDistancia = 3);

// A reading of angles only: "E name Hz V - h", no code field.
std::string LineaLecturaAngularLibreta(const char* objetivo, double horizontal, double vertical,
                                       double alturaPrisma);

// A measured point: "P name Hz V d h code", the distance written even when it
// is 0; an empty code leaves the blank before the line feed.
std::string LineaPuntoLibreta(const char* nombre, double horizontal, double vertical, double distancia,
                              double alturaPrisma, const char* codigo);

// 1 when the readers take back whole, as written, every line of `lineas`
// as a writer formats it (blank lines aside). Otherwise the user is told
// which record the book cannot keep and why: its name or its code past the
// room it has there, or a value past what a line holds; and the answer is 0.
int LineasLibretaLegibles(std::string_view lineas);

// AnadirLineasLibreta's answer for lines LineasLibretaLegibles refused: the
// user has been told why, and nothing was written.
inline constexpr int LIBRETA_LINEA_RECHAZADA = -2;

// Appends field-book lines to the file at `ruta` (created when missing),
// through the platform's file names and look-up like every other access to
// the book, whole or not at all. 1 written; 0 the file cannot be opened for
// appending; -1 the write failed and the book is as it was: the callers tell
// the user. LIBRETA_LINEA_RECHAZADA for lines its readers would not take
// back whole, told here.
int AnadirLineasLibreta(const char* ruta, std::string_view lineas);

// ReemplazarUltimaLineaLibreta's answer when the book's last line is not the
// one to replace (another writer came between): nothing was written.
inline constexpr int LIBRETA_LINEA_NO_HALLADA = -3;

// Replaces the book's last line, when it reads `anterior` (one line as a
// writer formats it), by `nueva`, in one rewrite of the file: the book holds
// one or the other, never both, and a failure leaves it as it was. 1
// replaced; 0 the file cannot be read; -1 the rewrite failed (the callers
// tell the user); LIBRETA_LINEA_RECHAZADA for a line its readers would not
// take back whole, told here; LIBRETA_LINEA_NO_HALLADA.
int ReemplazarUltimaLineaLibreta(const char* ruta, std::string_view anterior, std::string_view nueva);
