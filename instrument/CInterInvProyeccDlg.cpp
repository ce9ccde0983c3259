/*
 * Asks for the projection of the resection: plane coordinates with a scale factor, or UTM with a
 * zone. OnInitDialog fills the controls from the remembered ProyeccionUTMInversa, EscalaInversa
 * and HusoInversa, and OnPlanas and OnUTM enable the one field that goes with the choice. OnOK
 * hands the choice and both texts to AceptarProyeccionInversa and ends the dialog only if that
 * accepts them, with utm, factorEscala and huso then set for the caller.
 */
#include "instrument/CInterInvProyeccDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "instrument/ProyeccionInversa.h"

BEGIN_MESSAGE_MAP(CInterInvProyeccDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_IIP_PLANAS, OnPlanas)
    ON_BN_CLICKED(IDC_IIP_UTM, OnUTM)
    ON_BN_CLICKED(IDC_IIP_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

CInterInvProyeccDlg::CInterInvProyeccDlg(CWnd* padre) : CDialogoBRENZO(IDD_INTER_INV_PROYECCION, padre) {}

void CInterInvProyeccDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    // The radio group gives eleccion its position, 0 for plane and 1 for UTM. Zone and scale stay
    // text, so AceptarProyeccionInversa judges them as typed.
    DDX_Radio(dx, IDC_IIP_PLANAS, eleccion);
    DDX_Text(dx, IDC_IIP_HUSO, textoHuso);
    DDX_Text(dx, IDC_IIP_ESCALA, textoEscala);
}

BOOL CInterInvProyeccDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(0, 6, 121));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_IIP_PREGUNTA, LeeMensaje(0, 6, 120));
    SetDlgItemText(IDC_IIP_PLANAS, LeeMensaje(0, 6, 37));
    SetDlgItemText(IDC_IIP_ETIQUETA_HUSO, LeeMensaje(0, 6, 36));
    SetDlgItemText(IDC_IIP_ETIQUETA_ESCALA, LeeMensaje(0, 1, 83));
    SetDlgItemText(IDC_IIP_CANCELAR, LeeMensaje(0, 1, 35));
    eleccion = ProyeccionUTMInversa;
    textoEscala = FormatearTexto("%0.7lf", EscalaInversa);
    textoHuso = FormatearTexto("%d", HusoInversa);
    UpdateData(FALSE);
    // Setting a radio button from code sends no click, so the handler is called by hand; otherwise
    // the enabled field might not match the choice.
    if (eleccion == 1)
        OnUTM();
    else
        OnPlanas();
    return TRUE;
}

void CInterInvProyeccDlg::OnPlanas()
{
    GetDlgItem(IDC_IIP_ESCALA)->EnableWindow(TRUE);
    GetDlgItem(IDC_IIP_HUSO)->EnableWindow(FALSE);
}

void CInterInvProyeccDlg::OnUTM()
{
    GetDlgItem(IDC_IIP_ESCALA)->EnableWindow(FALSE);
    GetDlgItem(IDC_IIP_HUSO)->EnableWindow(TRUE);
}

void CInterInvProyeccDlg::OnOK()
{
    UpdateData(TRUE);
    // Only the field of the choice is enabled: it is the one refused.
    if (!AceptarProyeccionInversa(eleccion, textoHuso, textoEscala, &utm, &factorEscala, &huso)) {
        GetDlgItem(eleccion == 1 ? IDC_IIP_HUSO : IDC_IIP_ESCALA)->SetFocus();
        return;
    }
    CDialogoBRENZO::OnOK();
}

void CInterInvProyeccDlg::OnCancel() { CDialogoBRENZO::OnCancel(); }
