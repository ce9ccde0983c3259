/*
 * Fills in the title and the angle label from the message texts.
 */
#include "instrument/COrientarEnviar.h"

#include "app/Mensajes.h"

BOOL COrientarEnviar::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(3, 9, 32));
    SetDlgItemText(IDC_OE_ETIQUETA_ANGULO, LeeMensaje(3, 9, 35));
    return TRUE;
}
