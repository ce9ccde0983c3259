#pragma once
// Numbers the user typed into a dialog's edits. A text that does not read
// whole as a number, such as "1,5", "1.5m" or "--", is refused instead of
// being read as its leading digits or as 0.
#include <initializer_list>
#include <string>

#include "app/Validacion.h"
#include "compartido/CamposNumericos.h"

class CWnd;

// 1 with the value (0 for an empty text); else the warning that the value is
// not a valid number, and 0 with `valor` untouched. For a box whose empty
// text means 0 (a pole height, a prism constant).
int LeerNumeroTecleado(const char* texto, double* valor);

// The text a field shows for a stored value: `decimales` decimals, or as
// many more as the value needs to read back whole, so that a dialog OK'd
// unchanged stores again what it held (a setting of 0.0004 m is not shown,
// and then stored, as 0.000).
std::string TextoValorGuardado(double valor, int decimales);

// One edit of a dialog that holds a number.
struct CampoTecleado {
    int id = 0;                 // the edit (or the drop-down whose text it is)
    const char* texto = "";     // what was typed in it
    double* valor = nullptr;    // where its value goes
    double minimo = SIN_LIMITE_REAL;  // inclusive limits; SIN_LIMITE_REAL: none
    double maximo = SIN_LIMITE_REAL;
    int entero = 0;             // a whole number (an optional '-', digits)
    int vacioEsCero = 0;        // an empty text means 0 instead of being refused
};

// Checks the fields in order as ValidarCampoNumerico does. At the first one
// refused its warning has been shown, the keyboard focus is put in it and the
// answer is 0 with no value written, so nothing is computed or stored from a
// half-read dialog. 1 when every field holds a number, each value written.
int LeerCamposTecleados(CWnd* dialogo, std::initializer_list<CampoTecleado> campos);

// One edit of a dialog: 1 with its value (also when `valor` is null, for a
// check alone) when `texto` reads whole as a number within the inclusive
// limits (SIN_LIMITE_REAL: none); else the field's warning, the cursor back
// in edit `id`, and 0 with `valor` untouched.
int LeerRealTecleado(CWnd* dialogo, int id, const char* texto, double* valor = nullptr,
                     double minimo = SIN_LIMITE_REAL, double maximo = SIN_LIMITE_REAL);
// The same for a pole height (app/LimitesAltura.h).
int LeerAlturaTecleada(CWnd* dialogo, int id, const char* texto, double* valor);
// The same for an instrument height.
int LeerAlturaAparatoTecleada(CWnd* dialogo, int id, const char* texto, double* valor);
// The same for an angle in the user's unit, its limits told as angles are
// shown (ValidarCampoAngulo); the value stays in the user's unit.
int LeerAnguloTecleado(CWnd* dialogo, int id, const char* texto, double* valor, double minimo, double maximo);
// The same for a whole number from `minimo` to `maximo`.
int LeerEnteroTecleado(CWnd* dialogo, int id, const char* texto, int* valor, int minimo, int maximo);
// The same for a point number (EsNumeroPuntoTecleado).
int LeerNumeroPuntoTecleado(CWnd* dialogo, int id, const char* texto, int* numero);
// The same for a short whole number (-32768 to 32767) within the inclusive
// limits (SIN_LIMITE_ENTERO: none), with that kind's warnings.
int LeerEnteroCortoTecleado(CWnd* dialogo, int id, const char* texto, int* valor, int minimo = SIN_LIMITE_ENTERO,
                            int maximo = SIN_LIMITE_ENTERO);
