#pragma once
// The number typed into an edit of the data dialogs. An empty or non-numeric
// text ("--", "1.8o", "1,8") is refused with the field warning, so that a
// field left blank never turns into a stored 0, nor a slip of the finger into
// the number before it.
#include "app/Validacion.h"

class CDialog;
class CWnd;

// 1 with the value when the text is a real number; else 0 after the warning.
int LeerValorCampo(const char* texto, double& valor);
// The number of a field its check has already read whole (CampoReal), or of
// a text the editor wrote itself, by the same rule and with no warning; 0
// for a text that is none.
double NumeroDeCampo(const char* texto);
// After the user was told why a field is refused: the cursor back in edit
// `id` of `dialogo`. Answers 0, the refusal.
int RehusarCampo(CDialog& dialogo, int id);

// A number of a data file's record typed into edit `id` of `dialogo`: read
// whole as LeerRealTecleado reads it, and within what the readers of the
// project's files take back (app/CamposNumericos.h), or the field's warning
// and 0. A value past that limit would be written to a line no reader
// takes, and the file could no longer be opened.
int LeerValorRegistro(CWnd* dialogo, int id, const char* texto, double* valor);
// The same for an angle typed in the user's unit; `gon` receives it in gon,
// as the files hold it.
int LeerAnguloRegistro(CWnd* dialogo, int id, const char* texto, double* gon);
// The limit of an angle field in the user's unit: what the files take in gon.
double LimiteAnguloRegistro();
