/*
 * Gives a dialog a drawing panel with view tools. Toolbar buttons choose a mode, which runs at
 * once or after mouse input, as m_herramientas decides. Drawing goes through Dibujar, which has
 * ConstruirDibujo rebuild the content before m_vista redraws it. A derived dialog calls
 * IniciarVista once its controls are attached.
 */
#include "datamgmt/CDialogoVista.h"

#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(CDialogoVista, CDialogoZUVEX)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VISTA_ACERCAR, OnAcercar)
ON_BN_CLICKED(IDC_VISTA_ALEJAR, OnAlejar)
ON_BN_CLICKED(IDC_VISTA_VENTANA, OnVentana)
ON_BN_CLICKED(IDC_VISTA_EXTENSION, OnExtension)
ON_BN_CLICKED(IDC_VISTA_ANTERIOR, OnAnterior)
ON_BN_CLICKED(IDC_VISTA_DESPLAZAR, OnDesplazar)
ON_BN_CLICKED(IDC_VISTA_INFORMACION, OnInformacion)
END_MESSAGE_MAP()

CDialogoVista::CDialogoVista(UINT plantilla, CWnd* padre, int idPanel)
    : CDialogoZUVEX(plantilla, padre), m_idPanel(idPanel)
{
}

void CDialogoVista::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    EnlazarBotones(dx, m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
    DDX_Control(dx, m_idPanel, m_panel);
}

void CDialogoVista::IniciarVista()
{
    m_vista.Iniciar(&m_panel, 0);
    CargarBotones(m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
}

void CDialogoVista::CambiarDibujoBoton(const BotonHerramienta& boton)
{
    // m_botones and BOTONES_HERRAMIENTA run in parallel, so the index found by id selects the
    // control; an unknown id changes nothing.
    for (int i = 0; i < NUM_BOTONES_HERRAMIENTA; i++)
        if (BOTONES_HERRAMIENTA[i].id == boton.id)
            m_botones[i].LoadBitmaps(boton.normal, boton.seleccionado, boton.foco);
}

void CDialogoVista::Dibujar()
{
    if (m_panel.GetSafeHwnd() == nullptr)
        return;
    ConstruirDibujo();
    m_vista.Redibujar(m_herramientas.AjustarAlPintar);
}

void CDialogoVista::EjecutarModo()
{
    // The tools receive both steps as callbacks: rebuilding the content alone, or rebuilding and
    // redrawing.
    m_herramientas.Ejecutar(m_vista, [this] { ConstruirDibujo(); }, [this] { Dibujar(); });
}

void CDialogoVista::ElegirHerramienta(int modo)
{
    if (m_herramientas.ElegirModo(modo))
        EjecutarModo();
}

void CDialogoVista::OnAcercar() { ElegirHerramienta(MODO_VISTA_ACERCAR); }
void CDialogoVista::OnAlejar() { ElegirHerramienta(MODO_VISTA_ALEJAR); }
void CDialogoVista::OnVentana() { ElegirHerramienta(MODO_VISTA_VENTANA); }
void CDialogoVista::OnExtension() { ElegirHerramienta(MODO_VISTA_EXTENSION); }
void CDialogoVista::OnAnterior() { ElegirHerramienta(MODO_VISTA_ANTERIOR); }
void CDialogoVista::OnDesplazar() { ElegirHerramienta(MODO_VISTA_DESPLAZAR); }
void CDialogoVista::OnInformacion() { ElegirHerramienta(MODO_VISTA_INFORMACION); }

void CDialogoVista::OnPaint()
{
    // Constructing the CPaintDC validates the dialog's update region; without it Windows would
    // keep sending WM_PAINT.
    CPaintDC dc(this);
    // Validating the whole panel cancels its own pending paint, which could otherwise cover what
    // Dibujar draws next.
    m_panel.ValidateRect(nullptr);
    Dibujar();
}

void CDialogoVista::OnDestroy()
{
    CDialogoZUVEX::OnDestroy();
    m_vista.LiberarDC();
}

Punto3D CDialogoVista::PuntoEnPanel(CPoint punto) const
{
    // The leading :: selects the free function; without it the name would resolve to this member.
    return ::PuntoEnPanel(*this, m_panel, m_vista, punto);
}

void CDialogoVista::OnMouseMove(UINT, CPoint punto)
{
    if (m_herramientas.PrimerPuntoFijado)
        m_herramientas.Mover(PuntoEnPanel(punto), m_vista);
}

void CDialogoVista::OnLButtonUp(UINT, CPoint punto)
{
    // A true answer from Soltar means the chosen mode can now run.
    if (m_herramientas.Soltar(PuntoEnPanel(punto)))
        EjecutarModo();
}
