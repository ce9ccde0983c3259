/*
 * Intersects a line given by two points with a circle and passes the result to a second dialog
 * that shows it. The deciding part, ResolverRectaCirculo, is a free function without any window:
 * it answers a message key, and OnOK shows that message or opens the solutions. A refusal keeps
 * this dialog open, while returning from the solutions closes it.
 */
#include "calc/dialogs/CRectaCirculoDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/Intersecciones.h"
#include "calc/dialogs/CRectaCirculoDtDlg.h"
#include "geometria/Geometria.h"

ClaveMensaje ResolverRectaCirculo(const PuntoDato_t& p1, const PuntoDato_t& p2, const PuntoDato_t& centro, double radio,
                         SolucionesInterseccion_t& s)
{
    if (!p1.elegido || !p2.elegido || !centro.elegido)
        return {0, 4, 26};
    if (radio <= 0.0)
        return {0, 4, 27};
    IntersectarRectaCirculo(&p1.punto, &p2.punto, &centro.punto, radio, &s.f1, &s.s1, &s.f2, &s.s2);
    // One solution is enough to go on; the flags travel with the points so that the view knows
    // which of the two exists.
    if (!s.f1 && !s.f2)
        return {0, 4, 28};
    // Each solution at the height of the line there.
    const double longitud = DistanciaPlana(&p1.punto, &p2.punto);
    for (Punto3D* solucion : {&s.s1, &s.s2})
        solucion->z = InterpolarLineal(0.0, longitud, p1.punto.z, p2.punto.z, DistanciaPlana(&p1.punto, solucion));
    // The empty key tests false, which OnOK takes as success.
    return {};
}

BEGIN_MESSAGE_MAP(CRectaCirculoDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_RC_ELEGIR_P1, OnElegirP1)
    ON_BN_CLICKED(IDC_RC_ELEGIR_P2, OnElegirP2)
    ON_BN_CLICKED(IDC_RC_ELEGIR_CENTRO, OnElegirCentro)
END_MESSAGE_MAP()

CRectaCirculoDlg::CRectaCirculoDlg(CWnd* padre) : CDialogoBRENZO(IDD_RECTA_CIRCULO, padre) {}

void CRectaCirculoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_RC_ETIQUETA_P1, m_p1.etiqueta);
    DDX_Text(dx, IDC_RC_ETIQUETA_P2, m_p2.etiqueta);
    DDX_Text(dx, IDC_RC_ETIQUETA_CENTRO, m_centro.etiqueta);
    DDX_Text(dx, IDC_RC_RADIO, m_radio);
}

BOOL CRectaCirculoDlg::OnInitDialog()
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(3, 3, 20));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_RC_GRUPO_RECTA, LeeMensaje(3, 3, 21));
    SetDlgItemText(IDC_RC_GRUPO_CIRCULO, LeeMensaje(3, 3, 22));
    SetDlgItemText(IDC_RC_TEXTO_P1, LeeMensaje(3, 3, 23));
    SetDlgItemText(IDC_RC_TEXTO_P2, LeeMensaje(3, 3, 24));
    SetDlgItemText(IDC_RC_TEXTO_CENTRO, LeeMensaje(3, 3, 25));
    SetDlgItemText(IDC_RC_TEXTO_RADIO, LeeMensaje(3, 3, 26));
    return TRUE;
}

void CRectaCirculoDlg::OnOK()
{
    UpdateData(TRUE);
    // The radius is read once the points are there, as its check comes after theirs.
    double radio = 0.0;
    // With a point missing the radius stays 0.0, but that message is not the one shown, as
    // ResolverRectaCirculo refuses the points first.
    if (m_p1.elegido && m_p2.elegido && m_centro.elegido &&
        !LeerCamposTecleados(this, {{.id = IDC_RC_RADIO, .texto = m_radio, .valor = &radio}}))
        return;
    SolucionesInterseccion_t s;
    if (const ClaveMensaje error = ResolverRectaCirculo(m_p1, m_p2, m_centro, radio, s)) {
        MostrarError(error);
        return;
    }
    CRectaCirculoDtDlg soluciones(this);
    // Solutions, line and circle must all be set before DoModal, since the view checks on opening
    // that its figure is complete and otherwise cancels itself.
    soluciones.FijarSoluciones(s.f1, s.s1, s.f2, s.s2, FIGURA_RECTA_CIRCULO);
    soluciones.FijarRecta(m_p1.punto, m_p2.punto);
    soluciones.FijarCirculo1(m_centro.punto, radio);
    soluciones.TituloVentana = LeeMensaje(3, 3, 20);
    soluciones.DoModal();
    CDialogoBRENZO::OnOK();
}
