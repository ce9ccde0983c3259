#include "cad/CCadDlg.h"

#include "app/Configuracion.h"
#include "platform/Clock.h"
#include "platform/UiThread.h"

double UltimaTeclaCad = 0.0;

BEGIN_MESSAGE_MAP(CCadDlg, CDialogoBRENZO)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CCadDlg::CCadDlg(CWnd* padre) : CCadDlg(IDD_CAD, IDC_CAD_TEXTO, padre) {}

CCadDlg::CCadDlg(UINT plantilla, int idTexto, CWnd* padre) : CDialogoBRENZO(plantilla, padre), m_idTexto(idTexto)
{
    FijarPantallaCompleta(0);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

CCadDlg::~CCadDlg()
{
    // A modeless dialog still has its window here; the base class destroys
    // it only after this class's members have gone.
    TerminarDibujo();
}

// However the dialog ends (its own OK or cancel, EndDialog from its caller,
// its destruction), the window goes only after the worker: the drawing
// callback works on the drawing window and reads its handle.
void CCadDlg::OnDestroy()
{
    TerminarDibujo();
    CDialogoBRENZO::OnDestroy();
}

void CCadDlg::TerminarDibujo()
{
    if (!m_hilo.joinable())
        return;
    m_cerrando = 1;
    ostrel::platform::ServeWindowCallsUntil([this] { return Dibujando.load() == 0; });
    m_hilo.join();
}

void CCadDlg::FijarCallbackDibujo(FuncionDibujoCad funcion, void* argumento)
{
    m_dibujo = funcion;
    m_argumentoDibujo = argumento;
}

void CCadDlg::FijarCallbackAceptar(FuncionAceptarCad funcion, void* argumento)
{
    m_aceptar = funcion;
    m_argumentoAceptar = argumento;
}

void CCadDlg::FijarCallbackCancelar(FuncionAceptarCad funcion, void* argumento)
{
    m_cancelar = funcion;
    m_argumentoCancelar = argumento;
}

void CCadDlg::FijarCallbackTecla(FuncionDibujoCad funcion, void* argumento)
{
    m_tecla = funcion;
    m_argumentoTecla = argumento;
}

void CCadDlg::FijarRecordarVista(bool recordar, int vista)
{
    RecordarVista = recordar;
    VistaGuardada = vista;
}

void CCadDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CAD_DIBUJO, m_cad);
    DDX_Text(dx, m_idTexto, Texto);
}

BOOL CCadDlg::OnInitDialog()
{
    if (Titulo[0] != '\0')
        FijarTitulo(Titulo);
    // Before the control is bound, so that the drawing starts from the saved view.
    if (RecordarVista)
        m_cad.RecuperarVistaEstatica(VistaGuardada);
    Dibujando = 1;
    if (!MostrarEstado)
        SuspenderBarraEstado();
    CDialogoBRENZO::OnInitDialog();
    UltimaTeclaCad = GetTickCount();
    m_cerrando = 0;
    m_hilo = std::thread(HiloDibujo, this);
    return TRUE;
}

void CCadDlg::HiloDibujo(CCadDlg* dlg)
{
    Sleep(MS_ANTES_DE_DIBUJAR);
    if (dlg->m_dibujo != nullptr && dlg->m_cerrando.load() == 0)
        dlg->m_dibujo(&dlg->m_cad, dlg->m_argumentoDibujo);
    dlg->Dibujando = 0;
    ostrel::platform::WakeWindowCallServer();
}

void CCadDlg::OnOK()
{
    if (Dibujando)
        return;
    if (m_aceptar != nullptr && !m_aceptar(&m_cad, m_argumentoAceptar))
        return;
    if (RecordarVista)
        m_cad.GuardarVistaEstatica(VistaGuardada);
    CDialogoBRENZO::OnOK();
}

void CCadDlg::OnCancel()
{
    if (Dibujando)
        return;
    if (m_cancelar != nullptr && !m_cancelar(&m_cad, m_argumentoCancelar))
        return;
    if (RecordarVista)
        m_cad.GuardarVistaEstatica(VistaGuardada);
    CDialogoBRENZO::OnCancel();
}

// The measure key never reaches the controls. It counts 500 ms after the
// last one (or after the dialog opened), and not while the drawing is being
// filled, since the key callback and the drawing callback both work on it.
BOOL CCadDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == ConfiguracionActual.TeclaRapida) {
        if (Dibujando || GetTickCount() - UltimaTeclaCad < MS_ENTRE_TECLAS_CAD)
            return TRUE;
        if (m_tecla != nullptr)
            m_tecla(&m_cad, m_argumentoTecla);
        UltimaTeclaCad = GetTickCount();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

bool CCadDlg::PuntoEnDibujo(const CPoint& punto, CPoint* enDibujo) const
{
    if (!m_cad.GetSafeHwnd())
        return false;
    CRect rect;
    m_cad.GetWindowRect(&rect);
    ScreenToClient(&rect);
    enDibujo->x = punto.x - rect.left;
    enDibujo->y = punto.y - rect.top;
    CRect cliente;
    m_cad.GetClientRect(&cliente);
    return enDibujo->x >= cliente.left && enDibujo->x < cliente.right && enDibujo->y >= cliente.top
           && enDibujo->y < cliente.bottom;
}

void CCadDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    if (Dibujando)
        return;
    CPoint p;
    if (PuntoEnDibujo(punto, &p))
        m_cad.ReenviarBotonPulsado(flags, p.x, p.y);
    else
        CDialogoBRENZO::OnLButtonDown(flags, punto);
}

void CCadDlg::OnLButtonUp(UINT flags, CPoint punto)
{
    if (Dibujando)
        return;
    CPoint p;
    if (PuntoEnDibujo(punto, &p))
        m_cad.ReenviarBotonSoltado(flags, p.x, p.y);
    else
        CDialogoBRENZO::OnLButtonUp(flags, punto);
}

void CCadDlg::OnMouseMove(UINT flags, CPoint punto)
{
    if (Dibujando)
        return;
    CPoint p;
    if (PuntoEnDibujo(punto, &p))
        m_cad.ReenviarRatonMovido(flags, p.x, p.y);
    else
        CDialogoBRENZO::OnMouseMove(flags, punto);
}
