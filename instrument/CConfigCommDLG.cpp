#include "instrument/CConfigCommDLG.h"

BEGIN_MESSAGE_MAP(CConfigCommDLG, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_CC_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

CConfigCommDLG::CConfigCommDLG(CWnd* parent) : CDialogoZUVEX(IDD_CONFIG_COMM, parent) {}

void CConfigCommDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Radio(dx, IDC_CC_VELOCIDAD, velocidad);
    DDX_Radio(dx, IDC_CC_BITS_DATOS, bitsDatos);
    DDX_Radio(dx, IDC_CC_PUERTO, puerto);
    DDX_Radio(dx, IDC_CC_PARIDAD, paridad);
    DDX_Radio(dx, IDC_CC_CONTROL_FLUJO, controlFlujo);
    DDX_Radio(dx, IDC_CC_BITS_PARO, bitsParo);
}

BOOL CConfigCommDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    if (!CargarConfiguracion(&configuracion))
        EndDialog(-2000);
    return TRUE;
}
