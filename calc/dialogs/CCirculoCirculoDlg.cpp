#include "calc/dialogs/CCirculoCirculoDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/Intersecciones.h"
#include "calc/dialogs/CRectaCirculoDtDlg.h"
#include "geometria/Geometria.h"

ClaveMensaje ResolverCirculos(const PuntoDato_t& c1, const PuntoDato_t& c2, double r1, double r2,
                     SolucionesInterseccion_t& s)
{
    if (CoincidenPuntos(&c1.punto, &c2.punto))
        return {0, 3, 11};
    if (!c1.elegido || !c2.elegido)
        return {0, 3, 12};
    if (r1 <= 0.0 || r2 <= 0.0)
        return {0, 3, 13};
    // Centres in one plan position at different heights meet nowhere either.
    IntersectarCirculos(&c1.punto, r1, &c2.punto, r2, &s.f1, &s.s1, &s.f2, &s.s2);
    if (!s.f1 && !s.f2)
        return {0, 4, 104};
    s.s1.z = s.s2.z = 0.0;
    return {};
}

BEGIN_MESSAGE_MAP(CCirculoCirculoDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CC_ELEGIR_C1, OnElegirC1)
    ON_BN_CLICKED(IDC_CC_ELEGIR_C2, OnElegirC2)
END_MESSAGE_MAP()

CCirculoCirculoDlg::CCirculoCirculoDlg(CWnd* padre) : CDialogoBRENZO(IDD_CIRCULO_CIRCULO, padre) {}

void CCirculoCirculoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CC_ETIQUETA_C1, m_c1.etiqueta);
    DDX_Text(dx, IDC_CC_ETIQUETA_C2, m_c2.etiqueta);
    DDX_Text(dx, IDC_CC_RADIO1, m_radio1);
    DDX_Text(dx, IDC_CC_RADIO2, m_radio2);
}

BOOL CCirculoCirculoDlg::OnInitDialog()
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(0, 1, 56));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_CC_GRUPO_C1, LeeMensaje(0, 1, 57));
    SetDlgItemText(IDC_CC_GRUPO_C2, LeeMensaje(0, 1, 58));
    SetDlgItemText(IDC_CC_TEXTO_RADIO1, LeeMensaje(0, 1, 59));
    SetDlgItemText(IDC_CC_TEXTO_RADIO2, LeeMensaje(0, 1, 59));
    SetDlgItemText(IDC_CC_TEXTO_CENTRO1, LeeMensaje(0, 1, 60));
    SetDlgItemText(IDC_CC_TEXTO_CENTRO2, LeeMensaje(0, 1, 60));
    UpdateData(FALSE);
    return TRUE;
}

void CCirculoCirculoDlg::OnOK()
{
    UpdateData(TRUE);
    // The radii are read once the centres pass, as their checks come after those.
    double r1 = 0.0, r2 = 0.0;
    if (!CoincidenPuntos(&m_c1.punto, &m_c2.punto) && m_c1.elegido && m_c2.elegido &&
        !LeerCamposTecleados(this, {{.id = IDC_CC_RADIO1, .texto = m_radio1, .valor = &r1},
                                    {.id = IDC_CC_RADIO2, .texto = m_radio2, .valor = &r2}}))
        return;
    SolucionesInterseccion_t s;
    if (const ClaveMensaje error = ResolverCirculos(m_c1, m_c2, r1, r2, s)) {
        MostrarError(error);
        return;
    }
    CRectaCirculoDtDlg soluciones(this);
    soluciones.FijarSoluciones(s.f1, s.s1, s.f2, s.s2, FIGURA_CIRCULOS);
    soluciones.FijarCirculo1(m_c1.punto, r1);
    soluciones.FijarCirculo2(m_c2.punto, r2);
    soluciones.TituloVentana = LeeMensaje(0, 1, 56);
    soluciones.DoModal();
    CDialogoBRENZO::OnOK();
}
