#include "drivers/quidan/CLecturaDlg.h"

#include "drivers/common/PuertoSerie.h"
#include "drivers/quidan/Medicion.h"

namespace {

constexpr UINT_PTR TEMPORIZADOR_PROGRESO = 1;
constexpr UINT PERIODO_PROGRESO_MS = 500;
constexpr int PRIMERA_POSICION = 1;
constexpr int ULTIMA_POSICION = 10;
// Posted by the worker once its results are in the dialog.
constexpr UINT WM_LECTURA_TERMINADA = WM_USER + 1;

} // namespace

BEGIN_MESSAGE_MAP(CLecturaDlg, CNonFSDialog)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_LECTURA_TERMINADA, OnLecturaTerminada)
END_MESSAGE_MAP()

CLecturaDlg::CLecturaDlg() : CNonFSDialog(IDD_LECTURA) {}

CLecturaDlg::~CLecturaDlg()
{
    Terminar();
}

void CLecturaDlg::DoDataExchange(CDataExchange* dx)
{
    CNonFSDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LECTURA_PROGRESO, m_progreso);
}

BOOL CLecturaDlg::OnInitDialog()
{
    CNonFSDialog::OnInitDialog();
    m_progreso.SetRange(PRIMERA_POSICION, ULTIMA_POSICION);
    m_posicion = PRIMERA_POSICION;
    m_progreso.SetPos(m_posicion);
    m_idTemporizador = SetTimer(TEMPORIZADOR_PROGRESO, PERIODO_PROGRESO_MS);
    // Started through a lambda: the thread's state type then stays inside
    // the library instead of joining its exported names.
    m_hilo = std::thread([this] { Trabajar(); });
    return TRUE;
}

void CLecturaDlg::OnTimer(UINT_PTR)
{
    m_posicion = m_posicion >= ULTIMA_POSICION ? PRIMERA_POSICION : m_posicion + 1;
    m_progreso.SetPos(m_posicion);
}

void CLecturaDlg::OnDestroy()
{
    {
        std::lock_guard cerrojo(m_cerrojo);
        m_ventanaAbierta = false;
    }
    CNonFSDialog::OnDestroy();
}

LRESULT CLecturaDlg::OnLecturaTerminada(WPARAM, LPARAM)
{
    KillTimer(m_idTemporizador);
    EndDialog(IDOK);
    return 0;
}

void CLecturaDlg::Trabajar()
{
    using namespace ostrel::drivers;
    double vertical = 0, horizontal = 0, inclinada = 0;
    int leida = 0;
    if (PuertoListo())
        leida = quidan::MedirEtiquetas(&horizontal, &vertical, &inclinada, m_parar);
    // Posted, never waited for: Terminar may wait for this thread while
    // holding the user-interface thread.
    std::lock_guard cerrojo(m_cerrojo);
    if (!m_ventanaAbierta)
        return;
    m_vertical = vertical;
    m_horizontal = horizontal;
    m_inclinada = inclinada;
    m_leida = leida;
    PostMessage(WM_LECTURA_TERMINADA);
}

void CLecturaDlg::Terminar()
{
    {
        std::lock_guard cerrojo(m_cerrojo);
        m_ventanaAbierta = false;
    }
    m_parar = true;
    if (m_hilo.joinable())
        m_hilo.join();
}
