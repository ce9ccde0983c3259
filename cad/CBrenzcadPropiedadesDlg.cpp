#include "cad/CBrenzcadPropiedadesDlg.h"

#include <cstdlib>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "cad/CBrenzCAD.h"

int AceptarPropiedades(const char* textoEscala, const char* textoTamano, double* escala, int* tamano,
                       int* controlFallido)
{
    if (!ValidarCampoNumerico(textoEscala, CAMPO_REAL, SIN_LIMITE_ENTERO, 0, 0.0, SIN_LIMITE_ENTERO, 0,
                              SIN_LIMITE_REAL)) {
        *controlFallido = IDC_PROP_ESCALA;
        return 0;
    }
    if (!ValidarCampoNumerico(textoTamano, CAMPO_ENTERO_CORTO, 1, 0, 0.0, SIN_LIMITE_ENTERO, 0, SIN_LIMITE_REAL)) {
        *controlFallido = IDC_PROP_TAMANO;
        return 0;
    }
    *escala = std::atof(textoEscala);
    *tamano = static_cast<int>(std::atof(textoTamano));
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
