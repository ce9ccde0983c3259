#pragma once
// The number typed into an edit of the data dialogs. An empty or non-numeric
// text ("--", "1.8o", "1,8") is refused with the field warning, so that a
// field left blank never turns into a stored 0, nor a slip of the finger into
// the number before it.
#include "app/Validacion.h"

class CDialog;

// 1 with the value when the text is a real number; else 0 after the warning.
int LeerValorCampo(const char* texto, double& valor);
// After the user was told why a field is refused: the cursor back in edit
// `id` of `dialogo`. Answers 0, the refusal.
int RehusarCampo(CDialog& dialogo, int id);
