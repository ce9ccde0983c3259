#pragma once
// The one reader of the numbers in the program's files, and below it the one
// check of a number typed into a field. A field of a file is a number
// only when all of it is: an optional sign, decimal digits with at most one
// point, an optional exponent. Nothing else ("12abc", "nan", "inf", "0x10",
// a blank) is taken, and a number that is not finite or is out of its range
// is refused as well, so that bad input can never turn into a record of
// zeros or of nonsense values.
#include <string>
#include <string_view>

// The largest magnitude a real of a data file may hold: beyond any
// coordinate, chainage or elevation, and small enough that "%0.3lf" still
// writes it into a line that reads back (the unknown-coordinate mark
// -99999999.0 fits).
inline constexpr double VALOR_MAXIMO_CAMPO = 1.0e9;

// The least magnitude of a real the program keeps other than 0: below a
// millionth of a millimetre is no value anyone sets, it is what stray bytes
// decode to, so a setting that small is taken for damage and a field refuses it.
inline constexpr double MAGNITUD_MINIMA_REAL = 1.0e-9;

// A number longer than this is no number the program writes or a person types.
inline constexpr int LONGITUD_MAXIMA_NUMERO = 64;

// 1 with the value when the whole field is a decimal number within
// -maximo..maximo; 0 otherwise, with `valor` untouched.
int LeerCampoReal(std::string_view campo, double& valor, double maximo = VALOR_MAXIMO_CAMPO);

// 1 with the value when the whole field is an integer (optional sign,
// digits) within minimo..maximo; 0 otherwise, with `valor` untouched.
int LeerCampoEntero(std::string_view campo, long long& valor, long long minimo, long long maximo);
int LeerCampoEntero(std::string_view campo, int& valor, int minimo, int maximo);

// The field without the blanks and tabs around it, for files whose number
// lines may carry them ("8 " as a version, " 25" as a group).
std::string_view SinBlancos(std::string_view campo);

// A number as a person types it into a field, read the same way by the
// program's dialogs and by the plug-ins' cells: an optional '-', then digits
// with at most one decimal point, at least one digit ("-", "." are none).
// Nothing else is taken (no '+', exponent or blank, no "nan", "inf" or
// "0x1A", no decimal comma), so what a slip of the keys leaves is refused
// instead of being read as something else. 1 with the value (`valor` may be
// null, for a check alone) when the text is such a number and finite; 0
// otherwise, with `valor` untouched.
int EsRealTecleado(std::string_view texto, double* valor);
// The same for a whole number (no point) within the 32-bit range.
int EsEnteroTecleado(std::string_view texto, int* valor);

// The greatest point number typed: the next one still fits a whole number.
inline constexpr int NUMERO_PUNTO_MAXIMO = 2147483646;
// The same for a point number: a whole number from 1 to NUMERO_PUNTO_MAXIMO.
int EsNumeroPuntoTecleado(std::string_view texto, int* numero);

// The warning a whole number typed into a field gets, the same in the
// program's dialogs and in a driver library's own: "Debe introducir un
// valor" for an empty text, "Número inválido" for one EsEnteroTecleado does
// not take, "Mínimo %d" or "Máximo %d" for one past the inclusive limits.
// Empty, with the value in `valor` (may be null), when the text is taken.
std::string AvisoEnteroTecleado(std::string_view texto, int minimo, int maximo, int* valor);
