#pragma once
// Numbers typed into the fields of the data-collection dialogs, read whole
// or refused: a text that is not all of it a number ("--", "1.8o", "1,8") is
// never read as its leading digits or as 0. A refusal shows the field's
// warning (ValidarCampoNumerico) and leaves the cursor in the field.
#include "app/Validacion.h"

class CWnd;

// 1 with the value of field `id` of `dialogo`, whose text is `texto`, within
// the limits (SIN_LIMITE_REAL for none); else the warning, the cursor in the
// field, and 0 with `valor` untouched.
int LeerRealTecleado(CWnd* dialogo, int id, const char* texto, double* valor, double minimo = SIN_LIMITE_REAL,
                     double maximo = SIN_LIMITE_REAL);
// The same for a pole or instrument height (app/LimitesAltura.h).
int LeerAlturaTecleada(CWnd* dialogo, int id, const char* texto, double* valor);
// The same for a whole number from `minimo` to `maximo`.
int LeerEnteroTecleado(CWnd* dialogo, int id, const char* texto, int* valor, int minimo, int maximo);

// The greatest point number typed: the next one still fits.
inline constexpr int NUMERO_PUNTO_MAXIMO = 2147483646;

// A point number asked in its own box with `titulo` and `etiqueta`, showing
// `inicial` first: a whole number from 1 to NUMERO_PUNTO_MAXIMO, asked again
// with the warning until it is one. 1 with the number; 0 when the box is
// cancelled or gives back an empty text, `numero` untouched.
int PedirNumeroPunto(CWnd* padre, const char* titulo, const char* etiqueta, const char* inicial, int* numero);
