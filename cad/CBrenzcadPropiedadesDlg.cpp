#include "cad/CBrenzcadPropiedadesDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "cad/CBrenzCAD.h"

int AceptarPropiedades(const char* textoEscala, const char* textoTamano, double* escala, int* tamano,
                       int* controlFallido)
{
    double e = 0.0;
    int t = 0;
    if (!LeerRealTecleado(nullptr, 0, textoEscala, &e, 0.0)) {
        *controlFallido = IDC_PROP_ESCALA;
        return 0;
    }
    if (!LeerEnteroCortoTecleado(nullptr, 0, textoTamano, &t, 1)) {
        *controlFallido = IDC_PROP_TAMANO;
        return 0;
    }
    *escala = e;
    *tamano = t;
    return 1;
}

CBrenzcadPropiedadesDlg::CBrenzcadPropiedadesDlg(CWnd* padre) : CDialogoBRENZO(IDD_PROPIEDADES_CAD, padre)
{
    FijarPantallaCompleta(0);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CBrenzcadPropiedadesDlg::LeerPropiedades(CBrenzCAD* ventana)
{
    m_escalaEtiquetas = ventana->EscalaMaximaEtiquetas();
    m_tamanoTexto = ventana->TamanoTexto();
}

void CBrenzcadPropiedadesDlg::EscribirPropiedades(CBrenzCAD* ventana)
{
    ventana->FijarEscalaMaximaEtiquetas(m_escalaEtiquetas);
    ventana->FijarTamanoTexto(m_tamanoTexto);
}

void CBrenzcadPropiedadesDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_PROP_ESCALA, m_textoEscala);
    DDX_Text(dx, IDC_PROP_TAMANO, m_textoTamano);
}

BOOL CBrenzcadPropiedadesDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 3, 103));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_PROP_MARCO_TEXTOS, LeeMensaje(0, 3, 111));
    SetDlgItemText(IDC_PROP_ETIQUETA_ESCALA, LeeMensaje(0, 3, 112));
    SetDlgItemText(IDC_PROP_ETIQUETA_TAMANO, LeeMensaje(0, 10, 23));
    m_textoEscala = FormatearTexto("%0.0lf", m_escalaEtiquetas).c_str();
    m_textoTamano = FormatearTexto("%d", m_tamanoTexto).c_str();
    UpdateData(FALSE);
    return TRUE;
}

void CBrenzcadPropiedadesDlg::OnOK()
{
    UpdateData(TRUE);
    int fallido = 0;
    if (!AceptarPropiedades(m_textoEscala, m_textoTamano, &m_escalaEtiquetas, &m_tamanoTexto, &fallido)) {
        GotoDlgCtrl(GetDlgItem(fallido));
        return;
    }
    CDialogoBRENZO::OnOK();
}
