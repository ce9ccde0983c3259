/*
 * Edits a reference code and a setback as text and hands them back as typed values. The public
 * members are copied into the field texts on opening and are written again only when both fields
 * have passed validation, so a refusal or a cancel leaves the caller's values unchanged.
 */
#include "roadwork/CCodigoRefDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "data/LineasFichero.h"

BEGIN_MESSAGE_MAP(CCodigoRefDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CF_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

const TextoControl TEXTOS_CODIGO_REF[] = {
    {IDC_CF_GRUPO, 0, 1, 62},
    {IDC_CF_ETIQUETA_CODIGO, 0, 1, 63},
    {IDC_CF_ETIQUETA_RETRANQUEO, 0, 1, 64},
    {IDC_CF_CANCELAR, 0, 1, 35},
};

} // namespace

CCodigoRefDlg::CCodigoRefDlg(CWnd* padre) : CDialogoBRENZO(IDD_CODIGO_REFERENCIA, padre)
{
    FijarPantallaCompleta(0);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CCodigoRefDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CF_CODIGO, textoCodigo);
    DDX_Text(dx, IDC_CF_RETRANQUEO, textoRetranqueo);
}

BOOL CCodigoRefDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, 61));
    CDialogoBRENZO::OnInitDialog();
    // Copied once, while the dialog opens, so the caller has to set both members before running
    // it.
    textoCodigo = codigo;
    textoRetranqueo = FormatearTexto("%0.3lf", retranqueo);
    FijarTextosControles(this, TEXTOS_CODIGO_REF);
    UpdateData(FALSE);
    EnfocarAlAbrir(IDC_CF_CODIGO);
    return TRUE;
}

// The code: a name of at most 256 characters; the setback: a real number,
// into `retranqueoLeido`. The first field refused takes the focus.
int CCodigoRefDlg::ValidarDatos(double* retranqueoLeido)
{
    UpdateData(TRUE);
    // The code is checked first; when it is refused, the setback is not looked at.
    if (!ValidarCampoNumerico(textoCodigo, CAMPO_NOMBRE_FICHERO, SIN_LIMITE_ENTERO, 0, 0.0,
                              LONGITUD_CODIGO_REFERENCIA, 0, 0.0)) {
        GotoDlgCtrl(GetDlgItem(IDC_CF_CODIGO));
        return 0;
    }
    return LeerRealTecleado(this, IDC_CF_RETRANQUEO, textoRetranqueo, retranqueoLeido);
}

void CCodigoRefDlg::OnOK()
{
    double leido = 0.0;
    if (!ValidarDatos(&leido))
        return;
    // The limit is one less than the size of the array, which leaves room for the closing zero.
    CopiarTexto(codigo, textoCodigo.Str(), LONGITUD_CODIGO_REFERENCIA);
    retranqueo = leido;
    CDialogoBRENZO::OnOK();
}
