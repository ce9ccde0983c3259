/*
 * Each button, and closing the dialog, stores its own choice before the common OK ending.
 */
#include "roadwork/CLeaEstRepDlg.h"

BEGIN_MESSAGE_MAP(CLeaEstRepDlg, CDialog)
    ON_BN_CLICKED(IDC_LER_INSERTAR, OnInsertar)
    ON_BN_CLICKED(IDC_LER_REEMPLAZAR, OnReemplazar)
    ON_BN_CLICKED(IDC_LER_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

void CLeaEstRepDlg::Elegir(int eleccion)
{
    Eleccion = eleccion;
    CDialog::OnOK();
}
