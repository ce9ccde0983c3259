/*
 * Wraps a CComboSufCodigos entry in a modal dialog of its own. OnInitDialog hides the template's
 * combo and line buttons and builds the entry in the combo's place, OnCommand offers the entry
 * each command before the message map sees it, and OnOK copies the results into public members for
 * the caller. The dialog owns the entry and deletes it in its destructor.
 */
#include "survey/CCodigosDlg.h"

#include "app/Mensajes.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"
#include "platform/Gdi.h"
#include "survey/CComboSufCodigos.h"

BEGIN_MESSAGE_MAP(CCodigosDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CO_INICIO, OnInicioLinea)
    ON_BN_CLICKED(IDC_CO_FIN, OnFinLinea)
    ON_BN_CLICKED(IDC_CO_CIERRE, OnCierreLinea)
    ON_BN_CLICKED(IDC_CO_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

CCodigosDlg::CCodigosDlg(CWnd* padre) : CDialogoBRENZO(IDD_CODIGOS, padre)
{
    FijarPantallaCompleta(0);
}

CCodigosDlg::~CCodigosDlg() { delete entrada; }

BOOL CCodigosDlg::OnInitDialog()
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(1, 2, 44));
    CDialogoBRENZO::OnInitDialog();
    for (int id : {IDC_CO_INICIO, IDC_CO_FIN, IDC_CO_CIERRE})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    CRect rect;
    CWnd* combo = GetDlgItem(IDC_CO_COMBO);
    combo->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, while the entry creates its controls in the
    // client coordinates of this dialog.
    ScreenToClient(&rect);
    combo->ShowWindow(SW_HIDE);
    // The composite's own layout needs the room on a portrait screen.
    if (GetSystemMetrics(SM_CXSCREEN) < GetSystemMetrics(SM_CYSCREEN))
        rect.right -= 40;
    entrada = new CComboSufCodigos(this, rect, tipoDatos, mostrarMas, mostrarSufijo, codigo);
    GetDlgItem(IDC_CO_CANCELAR)->SetFocus();
    SetDlgItemText(IDC_CO_FIN, LeeMensaje(1, 5, 73));
    SetDlgItemText(IDC_CO_CANCELAR, LeeMensaje(1, 1, 53));
    // FALSE keeps the focus set above; TRUE would let the system move it to the first control.
    return FALSE;
}

BOOL CCodigosDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Commands can arrive while the dialog is still being built, before the entry exists.
    if (entrada != nullptr && entrada->Notificar(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    return CDialogoBRENZO::OnCommand(wParam, lParam);
}

void CCodigosDlg::OnOK()
{
    char texto[256];
    entrada->LeerCodigos(texto);
    estadoSufijo = entrada->EstadoSufijo();
    if (entrada->TieneSufijo())
        CopiarListaNombres(entrada->ComboSufijo()->estados, listaSufijos);
    CopiarTexto(codigo, texto, sizeof codigo - 1);
    RecortarCodigo(codigo);
    CDialogoBRENZO::OnOK();
}

void CCodigosDlg::OnCancel() { CDialogoBRENZO::OnCancel(); }

void CCodigosDlg::MarcarLinea(void (*anadir)(char*))
{
    char texto[256] = {};
    GetDlgItemText(IDC_CO_COMBO, texto, sizeof texto);
    char probado[256];
    CopiarTexto(probado, texto, sizeof probado - 1);
    // An empty text gets no suffix, and one that already has a suffix does not get a second.
    if (texto[0] == '\0' || TieneSufijoCodigo(probado))
        return;
    anadir(texto);
    SetDlgItemText(IDC_CO_COMBO, texto);
}

void CCodigosDlg::OnInicioLinea() { MarcarLinea(AnadirSufijoInicio); }
void CCodigosDlg::OnFinLinea() { MarcarLinea(AnadirSufijoFin); }
void CCodigosDlg::OnCierreLinea() { MarcarLinea(AnadirSufijoCierre); }
