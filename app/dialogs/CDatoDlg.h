#pragma once
// One value asked with a title and a label: a name for a new file or
// project, or a single number that the caller parses itself. The typed text
// must be a valid file name, so a number passes as it is typed; a caller that
// asks a number says so, and a text that is none is refused in the dialog.
#include "app/Validacion.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

constexpr int IDD_DATO = 358;
constexpr int IDC_DATO_ETIQUETA = 1663;
constexpr int IDC_DATO_VALOR = 1664;
constexpr int LONGITUD_DATO = 257;

class CDatoDlg : public CDialogoBRENZO {
public:
    explicit CDatoDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    char Titulo[LONGITUD_DATO] = {};
    char Etiqueta[LONGITUD_DATO] = {};
    // In: the text shown first. Out, after OK: the text typed, or the first
    // one when the edit was left empty.
    char Valor[LONGITUD_DATO] = {};
    // Set when the value is a number, to its kind (CAMPO_REAL,
    // CAMPO_ENTERO_CORTO or CAMPO_ENTERO): a typed text must then read whole
    // as a number of that kind within these inclusive limits
    // (SIN_LIMITE_REAL: none), else its warning and the dialog stays open
    // with the cursor in the edit.
    int Numero = 0;
    double Minimo = SIN_LIMITE_REAL;
    double Maximo = SIN_LIMITE_REAL;
    // The most characters a typed text may have (SIN_LIMITE_ENTERO: as many
    // as Valor holds); a longer one is refused with this limit.
    int LongitudMaxima = SIN_LIMITE_ENTERO;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CString textoValor;
    CString textoEtiqueta;
};

// The acceptance of a typed text: 0 after the file-name warning when it holds
// one of \ / : * ? < > |, or after the length warning when it has more than
// `longitudMaxima` characters; else 1, and a non-empty text is copied into
// `valor` (LONGITUD_DATO characters, a longer text cut to fit).
int AceptarDato(const char* texto, char* valor, int longitudMaxima = SIN_LIMITE_ENTERO);
