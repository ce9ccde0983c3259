#include "instrument/CIntInvConfDlg.h"

#include <cstdio>

#include "app/Formato.h"

CIntInvConfDlg::CIntInvConfDlg(const char* nombreBase, int planimetria, int altimetria, CWnd* padre)
    : CDialogoBRENZO(IDD_INT_INV_CONF, padre), marcaPlanimetria(planimetria), marcaAltimetria(altimetria),
      checkPlanimetria(planimetria ? 1 : 0), checkAltimetria(altimetria ? 1 : 0)
{
    std::snprintf(nombre, sizeof nombre, "%s", nombreBase ? nombreBase : "");
}

void CIntInvConfDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Check(dx, IDC_IIC_PLANIMETRIA, checkPlanimetria);
    DDX_Check(dx, IDC_IIC_ALTIMETRIA, checkAltimetria);
}

BOOL CIntInvConfDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarPantallaCompleta(0);
    FijarTitulo("Configurar Cálculo");
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_IIC_BASE, FormatearTexto("Base: %s", nombre).c_str());
    UpdateData(FALSE);
    return TRUE;
}

void CIntInvConfDlg::OnOK()
{
    UpdateData(TRUE);
    marcaPlanimetria = checkPlanimetria;
    marcaAltimetria = checkAltimetria;
    CDialogoBRENZO::OnOK();
}

void CIntInvConfDlg::OnCancel() { CDialogoBRENZO::OnCancel(); }
