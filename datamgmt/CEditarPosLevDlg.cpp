#include "datamgmt/CEditarPosLevDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "app/dialogs/NumeroTecleado.h"
#include "datamgmt/ValorCampo.h"

CEditarPosLevDlg::CEditarPosLevDlg(CWnd* padre) : CDialogoBRENZO(IDD_EDITAR_POS_LEV, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CEditarPosLevDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_PSL_ALTURA, altura);
    DDX_Text(dx, IDC_PSL_CORRECCION, correccion);
    DDX_Text(dx, IDC_PSL_ESTACION, estacion);
    DDX_Text(dx, IDC_PSL_PUNTOS, puntos);
}

BOOL CEditarPosLevDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    FijarTitulo(LeeMensaje(0, 4, 122));
    CDialogoBRENZO::OnInitDialog();
    altura = FormatearTexto("%0.3lf", Registro.horizontal).c_str();
    // The correction is an angle: four decimals, or OK would round the
    // stored value away.
    correccion = FormatearTexto("%0.4lf", Registro.vertical).c_str();
    puntos = FormatearTexto("%s: %s-%s", LeeMensaje(0, 4, 124), Registro.primerPunto, Registro.ultimoPunto).c_str();
    estacion = FormatearTexto("%s: %s", LeeMensaje(2, 1, 6), Registro.nombre).c_str();
    static const TextoControl textos[] = {
        {IDC_PSL_ETIQUETA_ALTURA, 2, 2, 8},
        {IDC_PSL_ETIQUETA_CORRECCION, 2, 2, 19},
    };
    FijarTextosControles(this, textos);
    UpdateData(FALSE);
    return TRUE;
}

void CEditarPosLevDlg::OnOK()
{
    UpdateData(TRUE);
    double a = 0, c = 0;
    // As high as an instrument can stand, as it is typed at the set-up.
    if (!LeerAlturaAparatoTecleada(this, IDC_PSL_ALTURA, altura, &a))
        return;
    if (a < 0) {
        MensajeError(2, 6, 42);
        RehusarCampo(*this, IDC_PSL_ALTURA);
        return;
    }
    if (!LeerValorRegistro(this, IDC_PSL_CORRECCION, correccion, &c))
        return;
    if (c < 0) {
        MensajeError(2, 6, 43);
        RehusarCampo(*this, IDC_PSL_CORRECCION);
        return;
    }
    Registro.horizontal = a;
    Registro.vertical = c;
    CDialogoBRENZO::OnOK();
}
