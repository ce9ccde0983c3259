#include "datamgmt/CDibujarLinDlg.h"

#include "datamgmt/ModosVistaDatos.h"
#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(CDibujarLinDlg, CDialogoZUVEX)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_DL_ACERCAR, OnAcercar)
ON_BN_CLICKED(IDC_DL_ALEJAR, OnAlejar)
ON_BN_CLICKED(IDC_DL_VENTANA, OnVentana)
ON_BN_CLICKED(IDC_DL_EXTENSION, OnExtension)
ON_BN_CLICKED(IDC_DL_ANTERIOR, OnAnterior)
ON_BN_CLICKED(IDC_DL_DESPLAZAR, OnDesplazar)
ON_BN_CLICKED(IDC_DL_INFO, OnInfo)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

struct BotonLineas {
    int id;
    UINT normal, seleccionado, foco;
};
const BotonLineas BOTONES[7] = {
    {IDC_DL_ACERCAR, 311, 311, 311},   {IDC_DL_ALEJAR, 310, 310, 310},   {IDC_DL_VENTANA, 272, 272, 252},
    {IDC_DL_EXTENSION, 270, 270, 270}, {IDC_DL_ANTERIOR, 271, 271, 271}, {IDC_DL_DESPLAZAR, 338, 338, 337},
    {IDC_DL_INFO, 334, 334, 257},
};

} // namespace

CDibujarLinDlg::CDibujarLinDlg(CWnd* padre) : CDialogoZUVEX(IDD_DIBUJAR_LINEAS, padre) {}

void CDibujarLinDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    for (int i = 0; i < 7; i++)
        DDX_Control(dx, BOTONES[i].id, m_botones[i]);
    DDX_Control(dx, IDC_DL_AREA, m_panel);
}

BOOL CDibujarLinDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    m_vista.Iniciar(&m_panel, 0);
    if (!m_lineas.Leer(RutaFichero)) {
        EndDialog(-2000);
        return TRUE;
    }
    // The buttons show their pictures even over an empty file's empty view.
    for (int i = 0; i < 7; i++)
        m_botones[i].LoadBitmaps(BOTONES[i].normal, BOTONES[i].seleccionado, BOTONES[i].foco);
    if (m_lineas.lineas.NumElementos() == 0)
        return TRUE;
    for (int i = 0; i < m_lineas.lineas.NumElementos(); i++)
        m_pksSecciones.AnadirSinRepetir(m_lineas.lineas[i].pk);
    AgruparLineas();
    return TRUE;
}

void CDibujarLinDlg::AgruparLineas()
{
    AnadirSufijosLado(m_lineas.lineas);
    ::AgruparLineas(m_lineas.lineas, m_grupos);
}

void CDibujarLinDlg::OnDestroy()
{
    CDialogoZUVEX::OnDestroy();
    m_vista.LiberarDC();
}

void CDibujarLinDlg::Dibujar()
{
    if (m_panel.GetSafeHwnd() == nullptr)
        return;
    AnadirObjetosLineas(m_vista, m_grupos, m_pksSecciones);
    m_vista.Redibujar(1);
}

void CDibujarLinDlg::OnPaint()
{
    CPaintDC dc(this);
    m_panel.ValidateRect(nullptr);
    Dibujar();
}

void CDibujarLinDlg::EjecutarModo()
{
    switch (m_modo) {
    case MODO_VISTA_ACERCAR:
        m_vista.Acercar();
        break;
    case MODO_VISTA_ALEJAR:
        m_vista.Alejar();
        break;
    case MODO_VISTA_VENTANA:
        m_vista.ZoomVentana(m_primerPunto, m_segundoPunto, 1);
        break;
    case MODO_VISTA_EXTENSION:
        m_ajustarAlPintar = 1;
        Dibujar();
        break;
    case MODO_VISTA_ANTERIOR:
        m_vista.VolverVistaAnterior();
        break;
    case MODO_VISTA_DESPLAZAR:
        m_vista.Desplazar(m_primerPunto, m_segundoPunto);
        break;
    default:
        break;  // the information tool shows nothing in this view
    }
}

void CDibujarLinDlg::Boton(int modo, bool actuar)
{
    m_primerPuntoFijado = 0;
    m_modo = modo;
    if (actuar)
        EjecutarModo();
}

void CDibujarLinDlg::OnAcercar() { Boton(MODO_VISTA_ACERCAR, true); }
void CDibujarLinDlg::OnAlejar() { Boton(MODO_VISTA_ALEJAR, true); }
void CDibujarLinDlg::OnVentana() { Boton(MODO_VISTA_VENTANA, false); }
void CDibujarLinDlg::OnExtension() { Boton(MODO_VISTA_EXTENSION, true); }
void CDibujarLinDlg::OnAnterior() { Boton(MODO_VISTA_ANTERIOR, true); }
void CDibujarLinDlg::OnDesplazar() { Boton(MODO_VISTA_DESPLAZAR, false); }
void CDibujarLinDlg::OnInfo() { Boton(MODO_VISTA_INFORMACION, false); }

Punto3D CDibujarLinDlg::PuntoEnPanel(CPoint punto) const
{
    RECT panel;
    m_panel.GetWindowRect(&panel);
    ScreenToClient(&panel);
    Punto3D p;
    m_vista.PantallaAPunto(punto.x - panel.left, punto.y - panel.top, &p);
    return p;
}

// Every tool but the information takes two clicks; there is no rubber figure.
void CDibujarLinDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    const Punto3D p = PuntoEnPanel(punto);
    if (m_modo == MODO_VISTA_INFORMACION)
        EjecutarModo();
    else if (!m_primerPuntoFijado) {
        m_primerPunto = p;
        m_primerPuntoFijado = 1;
    } else {
        m_segundoPunto = p;
        m_primerPuntoFijado = 0;
        EjecutarModo();
    }
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}
