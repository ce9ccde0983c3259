#pragma once
// Checks of what the user typed into an edit field.

// Field kinds of ValidarCampoNumerico.
enum {
    CAMPO_ENTERO_CORTO = 1,  // -32768 to 32767
    CAMPO_REAL = 2,
    CAMPO_NOMBRE_FICHERO = 3,
    CAMPO_ENTERO = 4,  // 32 bits
};

// Limits that mean "no limit".
inline constexpr int SIN_LIMITE_ENTERO = -32768;
inline constexpr double SIN_LIMITE_REAL = -99999999.0;

// 1 when `texto` is valid for its kind and within that kind's inclusive
// limits (short or length limits for kinds 1 and 3, integer limits for kind 4,
// real limits for kind 2); else a warning box says why and the answer is 0.
// Kinds other than 1 to 4 are always valid.
int ValidarCampoNumerico(const char* texto, int tipo, int minimoCorto, int minimoEntero, double minimoReal,
                         int maximoCorto, int maximoEntero, double maximoReal);
// As ValidarCampoNumerico for a real (kind 2), for an angle in the user's
// unit: a limit broken is shown as angles are shown, with four decimals.
int ValidarCampoAngulo(const char* texto, double minimo, double maximo);

// 1 when a typed real is 0 or of a magnitude the program keeps
// (MAGNITUD_MINIMA_REAL); else a warning box says so and the answer is 0.
// ValidarCampoNumerico checks it for every real field.
int MagnitudGuardable(double valor);

// A whole number as EsEnteroTecleado (compartido/CamposNumericos.h) reads
// it; an empty text is valid, value 0.
int EsEntero(const char* texto, int* valor);
// As EsEntero, within -32768 to 32767.
int EsEnteroCorto(const char* texto, int* valor);
// A number as EsRealTecleado reads it: an optional '-', digits and at most
// one '.', finite; an empty text is valid, value 0.
int EsReal(const char* texto, double* valor);
// No \ / : * ? < > | in the name.
int NombreFicheroCorrecto(const char* texto);
