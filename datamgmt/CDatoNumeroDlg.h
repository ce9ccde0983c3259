#pragma once
// The one-value box asking for a number (a UTM zone, a chainage): OK refuses
// a text that does not read whole as a number of its kind, with the field's
// warning and the cursor left in the edit, so the caller never reads "30x"
// as 30. An empty text keeps the box's own meaning (the value shown first,
// or none).
#include "app/dialogs/CDatoDlg.h"

class CDatoNumeroDlg : public CDatoDlg {
public:
    // `tipo`: CAMPO_ENTERO_CORTO or CAMPO_REAL of app/Validacion.h.
    explicit CDatoNumeroDlg(int tipo, CWnd* padre = nullptr);

    void OnOK() override;

private:
    int tipo;
};
