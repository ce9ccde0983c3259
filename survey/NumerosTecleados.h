#pragma once
// Numbers typed into the fields of the data-collection dialogs, read whole
// or refused: a text that is not all of it a number ("--", "1.8o", "1,8") is
// never read as its leading digits or as 0. A refusal shows the field's
// warning (ValidarCampoNumerico) and leaves the cursor in the field.
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"

class CWnd;

// A point number asked in its own box with `titulo` and `etiqueta`, showing
// `inicial` first: a whole number from 1 to NUMERO_PUNTO_MAXIMO, refused in
// the box with the warning until it is one. 1 with the number; 0 when the
// box is cancelled or gives back an empty text (or a first text that is no
// point number, after the warning), `numero` untouched.
int PedirNumeroPunto(CWnd* padre, const char* titulo, const char* etiqueta, const char* inicial, int* numero);
