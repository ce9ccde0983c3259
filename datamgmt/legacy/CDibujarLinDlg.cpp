#include "datamgmt/legacy/CDibujarLinDlg.h"

#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(CDibujarLinDlg, CDialogoZUVEX)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VISTA_ACERCAR, OnAcercar)
ON_BN_CLICKED(IDC_VISTA_ALEJAR, OnAlejar)
ON_BN_CLICKED(IDC_VISTA_VENTANA, OnVentana)
ON_BN_CLICKED(IDC_VISTA_EXTENSION, OnExtension)
ON_BN_CLICKED(IDC_VISTA_ANTERIOR, OnAnterior)
ON_BN_CLICKED(IDC_VISTA_DESPLAZAR, OnDesplazar)
ON_BN_CLICKED(IDC_VISTA_INFORMACION, OnInfo)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDibujarLinDlg::CDibujarLinDlg(CWnd* padre) : CDialogoZUVEX(IDD_DIBUJAR_LINEAS, padre)
{
    // Every tool but the information takes two presses; there is no rubber figure.
    m_herramientas.DosPulsaciones = 1;
}

void CDibujarLinDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    EnlazarBotones(dx, m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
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
    CargarBotones(m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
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

// The information tool shows nothing in this view.
void CDibujarLinDlg::EjecutarModo()
{
    m_herramientas.Ejecutar(m_vista, [] {}, [this] { Dibujar(); });
}

void CDibujarLinDlg::Boton(int modo, bool actuar)
{
    m_herramientas.ElegirModo(modo);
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

void CDibujarLinDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    if (m_herramientas.Pulsar(PuntoEnPanel(*this, m_panel, m_vista, punto)) != PULSACION_NADA)
        EjecutarModo();
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}
