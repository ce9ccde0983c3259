/*
 * Lets OK through to CDatoDlg only when the text is empty or ValidarCampoNumerico accepts it for
 * the box's tipo, with no limits set; otherwise the box stays open.
 */
#include "datamgmt/CDatoNumeroDlg.h"

#include "app/Validacion.h"
#include "datamgmt/ValorCampo.h"

CDatoNumeroDlg::CDatoNumeroDlg(int tipo, CWnd* padre) : CDatoDlg(padre), tipo(tipo) {}

void CDatoNumeroDlg::OnOK()
{
    UpdateData(TRUE);
    if (!textoValor.IsEmpty() && !ValidarCampoNumerico(textoValor, tipo, SIN_LIMITE_ENTERO, SIN_LIMITE_ENTERO,
                                                       SIN_LIMITE_REAL, SIN_LIMITE_ENTERO, SIN_LIMITE_ENTERO,
                                                       SIN_LIMITE_REAL)) {
        RehusarCampo(*this, IDC_DATO_VALOR);
        return;
    }
    CDatoDlg::OnOK();
}
