/*
 * Offers two orientation angles, given through FijarAngulos before the dialog is shown, and leaves
 * the chosen one in AnguloElegido. The angles stay in gon throughout, and only the displayed texts
 * are converted to the user's unit.
 */
#include "instrument/CSeleccionaAnguloDlg.h"

#include "app/Formato.h"
#include "app/Unidades.h"

BEGIN_MESSAGE_MAP(CSeleccionaAnguloDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_SA_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

void CSeleccionaAnguloDlg::FijarAngulos(double segunLecturas, double segunCoordenadas)
{
    anguloLecturas = segunLecturas;
    anguloCoordenadas = segunCoordenadas;
}

void CSeleccionaAnguloDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Radio(dx, IDC_SA_LECTURAS, eleccion);
}

BOOL CSeleccionaAnguloDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    // The readings angle is preselected each time the dialog opens.
    eleccion = 0;
    UpdateData(FALSE);
    SetDlgItemText(IDC_SA_TEXTO_LECTURAS,
                   FormatearTexto("%0.3lf (según Lecturas)", GonAAngulo(UnidadAngulos, anguloLecturas)).c_str());
    SetDlgItemText(IDC_SA_TEXTO_COORDENADAS,
                   FormatearTexto("%0.3lf (según Coordenadas)", GonAAngulo(UnidadAngulos, anguloCoordenadas)).c_str());
    return TRUE;
}

void CSeleccionaAnguloDlg::OnOK()
{
    UpdateData(TRUE);
    // Takes the unrounded value, not the three decimals shown: 123.45678 gon is returned whole.
    AnguloElegido = eleccion == 1 ? anguloCoordenadas : anguloLecturas;
    EndDialog(IDOK);
}

void CSeleccionaAnguloDlg::OnCancel()
{
    UpdateData(TRUE);
    EndDialog(IDCANCEL);
}
