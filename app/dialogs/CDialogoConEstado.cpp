/*
 * Keeps a status line refreshed from a detached poller thread while the dialog is open.
 * OnInitDialog picks the loop, remote readings for RC2 equipment and angles otherwise, and shares
 * one EstadoLinea with it through a shared_ptr, so that state survives whichever side finishes
 * first. The interface thread steers the loop through flags in it: PausarLecturaEstado and
 * ReanudarLecturaEstado bracket the dialog's own measurements, and Cerrar raises peticionFin
 * before starting the closing worker. A control must have been named by the time OnInitDialog
 * runs, since an idControl of -1 starts no poller.
 */
#include "app/dialogs/CDialogoConEstado.h"

#include <cmath>
#include <string>
#include <thread>

#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/dialogs/EquipoLineaEstado.h"
#include "platform/Clock.h"
#include "platform/WaitNotice.h"

namespace {

using Linea = std::shared_ptr<EstadoLinea>;

constexpr DWORD MsPausaLigera = 500;

// The reflector and station-state set-up of the remote-control mode runs
// once per program run.
std::atomic<int> PrimeraLecturaRC2{1};

bool Pausado(const Linea& l) { return l->pausado.load() != 0; }
bool Detenido(const Linea& l) { return l->peticionFin.load() != 0; }

// Runs on the poller thread itself. The run-once flag is cleared at the very end, so later calls
// return without touching pausado. An altaPrecision of 1 becomes station state 0, and other values
// become 1.
void IniciarModoRemotoLigero(const Linea& l, int altaPrecision)
{
    if (!EquipoDeLineaEstado().TieneSoportaRC2() || PrimeraLecturaRC2.load() == 0)
        return;
    l->pausado = 1;
    Sleep(MsPausaLigera);
    EquipoDeLineaEstado().DirectReflect(0);
    Sleep(500);
    EquipoDeLineaEstado().EstadoEstacion(altaPrecision == 1 ? 0 : 1);
    l->pausado = 0;
    l->modoPrisma = EquipoDeLineaEstado().ConsultaModoPrisma();
    PrimeraLecturaRC2 = 0;
}

// The settings the worker needs are taken as it starts, or copied into the
// line by the interface thread: that thread reloads the live ones meanwhile.
void HiloEstadoRemotoLigero(Linea l, int altaPrecision)
{
    while (!Detenido(l)) {
        if (!EmpezarCicloEstado(*l))
            continue;
        if (EquipoDeLineaEstado().TieneSoportaRC2()) {
            IniciarModoRemotoLigero(l, altaPrecision);
            double d = 0, h = 0, v = 0;
            EquipoDeLineaEstado().EjecutaLectura();
            EquipoDeLineaEstado().LecturaCompleta(AjustesLecturaLinea(*l), &d, &h, &v, 0, 0);
            // The dialog may have asked to stop during the reading; its results are then dropped
            // rather than stored or shown.
            if (Detenido(l))
                break;
            // Kept for the dialog's function run after the cycle, as the
            // angle poller keeps its angles.
            l->ultimaDistancia = d;
            l->ultimoHorizontal = h;
            l->ultimoVertical = v;
            if (Detenido(l))
                break;
            Sleep(30);
            PonerTextoEstadoRemoto(l, d, h, v);
        }
        LlamarFuncionLectura(*l);
    }
    // The loop is left with break, not return, so that this closing step runs on each way out.
    TerminarHiloEstado(*l);
}

void HiloEstadoAngularLigero(Linea l)
{
    while (!Detenido(l)) {
        if (!EmpezarCicloEstado(*l))
            continue;
        double h = 0, v = 0;
        // A failed reading, or one with a zero vertical angle, keeps the previous angles and text,
        // but the reading function is still called. With h = 0 and v = 100 the reading counts; the
        // initial 0 and 0 do not.
        if (EquipoDeLineaEstado().LecturaAngular(&h, &v) && h >= 0 && v > 0) {
            // The pause is tested again between steps because the dialog can raise it at any
            // moment. The reading in hand is then discarded and the cycle starts over.
            if (Pausado(l))
                continue;
            if (Detenido(l))
                break;
            l->ultimoHorizontal = h;
            l->ultimoVertical = v;
            if (Detenido(l))
                break;
            if (Pausado(l))
                continue;
            Sleep(50);
            // The prism setting is the interface thread's: the text is made there.
            PonerTextoEstadoCon(l, [l, h, v] {
                // The captures are copies, so the text can be made later, when this cycle's
                // variables are gone.
                return TextoEstadoAngulos(*l, h, v, ConfiguracionActual.lecturaConPrisma != 0);
            });
            if (Detenido(l))
                break;
            if (Pausado(l))
                continue;
        }
        LlamarFuncionLectura(*l);
    }
    TerminarHiloEstado(*l);
}

} // namespace

BEGIN_MESSAGE_MAP(CDialogoConEstado, CDialogoZUVEX)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDialogoConEstado::CDialogoConEstado() : m_linea(std::make_shared<EstadoLinea>())
{
    m_linea->dialogo = this;
    InicializarEstado();
    // With -1 OnInitDialog starts no poller unless an activation call has named a control before
    // it.
    m_linea->idControl = -1;
}

// Every dialog of the family shows its line in 1710: naming it here lets the
// poller start at initialisation, before the dialog names it again.
CDialogoConEstado::CDialogoConEstado(UINT plantilla, CWnd* padre)
    : CDialogoZUVEX(plantilla, padre), m_linea(std::make_shared<EstadoLinea>())
{
    m_linea->dialogo = this;
    m_linea->idControl = IdLineaEstadoLigera;
    InicializarEstado();
}

CDialogoConEstado::~CDialogoConEstado()
{
    // A loop still running holds its own reference to the line: it sees the stop request there,
    // and the pointer to this dialog is cleared before the object goes.
    m_linea->peticionFin = 1;
    m_linea->dialogo = nullptr;
    FuenteEstado.DeleteObject();
}

void CDialogoConEstado::Reiniciar(int diferencia) { ReiniciarLineaEstado(*m_linea, diferencia); }

void CDialogoConEstado::InicializarEstado()
{
    m_linea->hiloTerminado = 0;
    m_linea->modoPrisma = 1;
    Reiniciar(0);
    if (EquipoDeLineaEstado().TieneSoportaConsultas())
        m_linea->modoPrisma = EquipoDeLineaEstado().ConsultaModoPrisma();
}

// With RC2 equipment the port is opened first, ahead of the prism mode query further down.
void CDialogoConEstado::ActivarEstadoEquipo(int idControl)
{
    if (EquipoDeLineaEstado().TieneSoportaRC2())
        EquipoDeLineaEstado().AbrirPuerto();
    m_linea->peticionFin = 0;
    m_linea->modoPrisma = 1;
    Reiniciar(0);
    m_linea->idControl = idControl;
    m_linea->modoPrisma = EquipoDeLineaEstado().ConsultaModoPrisma();
    // The old font is released first, so the method can be called repeatedly on the same dialog.
    FuenteEstado.DeleteObject();
    FuenteEstado.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, FF_SWISS, "Arial");
    if (CWnd* control = GetDlgItem(IdLineaEstadoLigera))
        control->SetFont(&FuenteEstado, FALSE);
}

void CDialogoConEstado::ActivarEstadoEquipoDiferencia(int idControl)
{
    if (EquipoDeLineaEstado().TieneSoportaRC2())
        EquipoDeLineaEstado().AbrirPuerto();
    m_linea->peticionFin = 0;
    Reiniciar(1);
    m_linea->idControl = idControl;
}

void CDialogoConEstado::FijarObjetivo(double direccion, double distancia)
{
    m_linea->direccionObjetivo = direccion;
    m_linea->distanciaObjetivo = distancia;
    // The alert is armed last, when its direction and tolerance are already in place. With the
    // sound setting off, an earlier alert stays as it was.
    if (ConfiguracionActual.sonidoReplanteo != 0) {
        m_linea->direccionAviso = direccion;
        m_linea->toleranciaAviso = ConfiguracionActual.TolTransversal;
        m_linea->avisoArmado = 1;
    }
}

void CDialogoConEstado::FijarFuncionLectura(FuncionLectura funcion, void* contexto)
{
    // The context goes in before the function, so that a new function is not paired with the old
    // context.
    m_linea->contextoLectura = contexto;
    m_linea->funcionLectura = funcion;
}

void CDialogoConEstado::PausarLecturaEstado()
{
    m_linea->pausado = 1;
    // The keys and taps of the pause are dropped: the screen says so.
    const ostrel::platform::WaitNotice aviso(LeeMensaje(2, 8, 75));
    Sleep(MsPausaLigera);
}

int CDialogoConEstado::ReanudarLecturaEstado()
{
    // The settings are copied while the poller is still paused, so its next reading does not mix
    // old and new ones.
    CopiarAjustesLectura(*m_linea);
    m_linea->pausado = 0;
    m_linea->modoPrisma = EquipoDeLineaEstado().ConsultaModoPrisma();
    return m_linea->modoPrisma;
}

void CDialogoConEstado::AnularAvisoSonoro() { ::AnularAvisoSonoro(*m_linea); }

VentanaMarcadorLectura* CADLecturaActual = nullptr;

void CDialogoConEstado::MoverMarcadorLectura(double distancia, double horizontal, double cenital)
{
    // The drawing window does the reduction: the computations stand above
    // these dialogs.
    if (CADLecturaActual != nullptr)
        CADLecturaActual->MoverMarcadorLectura(distancia, horizontal, cenital);
}

BOOL CDialogoConEstado::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    // When no poller is started the line is marked as finished, so LecturaTerminada does not
    // report a thread that never ran.
    if (m_linea->pausado || ConfiguracionActual.mostrarBarraEstado == 0 || m_linea->idControl == -1) {
        m_linea->hiloTerminado = 1;
        return TRUE;
    }
    m_linea->hiloTerminado = 0;
    if (EquipoDeLineaEstado().TieneSoportaRC2())
        std::thread(HiloEstadoRemotoLigero, m_linea, ConfiguracionActual.modoAltaPrecision).detach();
    else
        std::thread(HiloEstadoAngularLigero, m_linea).detach();
    return TRUE;
}

void CDialogoConEstado::Cerrar(int resultado)
{
    const bool conRC2 = EquipoDeLineaEstado().TieneSoportaRC2() != 0;
    if (!conRC2 && ConfiguracionActual.mostrarBarraEstado == 0) {
        // The qualified base calls avoid this class's OnOK and OnCancel, which would call Cerrar
        // again without end.
        if (resultado == IDOK)
            CDialog::OnOK();
        else
            CDialog::OnCancel();
        return;
    }
    m_linea->peticionFin = 1;
    IniciarHiloCierre(m_linea, resultado, conRC2, conRC2);
}

void CDialogoConEstado::OnDestroy()
{
    SoltarFuncionLectura(*m_linea);
    CDialogoZUVEX::OnDestroy();
}

void CDialogoConEstado::OnOK() { Cerrar(IDOK); }

void CDialogoConEstado::OnCancel() { Cerrar(IDCANCEL); }

BOOL CDialogoConEstado::PreTranslateMessage(MSG* msg)
{
    // Home applies the station state again from the current precision setting. The reading is
    // stopped before the change and started after it, all within a pause so that the poller does
    // not interfere.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_HOME && EquipoDeLineaEstado().TieneSoportaRC2()) {
        PausarLecturaEstado();
        EquipoDeLineaEstado().DetieneLectura();
        EquipoDeLineaEstado().EstadoEstacion(ConfiguracionActual.modoAltaPrecision == 0 ? 1 : 0);
        EquipoDeLineaEstado().EjecutaLectura();
        ReanudarLecturaEstado();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
