// The instrument status line: a worker polls the instrument and sets the
// text of one control of the dialog; the dialog pauses it around its own
// measurements and stops it when it closes. The worker shares only the
// EstadoLinea with the dialog and never calls a window itself: its texts are
// posted to the interface thread, which drops them once the dialog is gone.
// The instrument sits above this layer: it is reached through the table
// start-up installs (EquipoLineaEstado.h).
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/Sonido.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/EquipoLineaEstado.h"
#include "app/dialogs/VentanaMarcadorLectura.h"
#include "geometria/Geometria.h"
#include "platform/Clock.h"
#include "platform/UiThread.h"
#include "platform/WaitNotice.h"

namespace {

// Indexed by the battery level the instrument reports, 0 to 3, so both battery functions check
// that range before using it.
constexpr int BateriaNiveles[4] = {213, 168, 167, 161};
constexpr int MsRefrescoBateria = 10000;
constexpr int AltoBarraBateria = 24;
constexpr DWORD MsPausa = 1000;
// A distance at or below this counts as no distance: the texts fall back to angles and the marker
// cycle counts as one without the rod.
constexpr double DistanciaMinima = 0.1;
const char* const EsperandoDatos = "Esperando Datos...";
// With MsEsperaCierre this gives the closing limit: 10 * 500 = 5000 ms.
constexpr int EsperasCierre = 10;
constexpr DWORD MsEsperaCierre = 500;

// The remote-mode start sequence runs once per program run; the aiming
// sounds never overlap.
std::atomic<int> InicioModoRemoto{1};
std::atomic<int> AvisoSonoroOcupado{0};

} // namespace

// The text function runs later, on the interface thread, not in the caller. The captured shared
// pointer keeps the EstadoLinea alive until then, even if the dialog has gone.
void PonerTextoEstadoCon(const std::shared_ptr<EstadoLinea>& linea, std::function<std::string()> texto)
{
    ostrel::platform::RunOnUiThread(
        [linea, texto = std::move(texto)] {
            // Tested when the posted call runs, because the dialog may have closed since it was
            // posted; an idControl of -1 means there is no control to write to.
            if (linea->dialogo != nullptr && linea->idControl != -1)
                linea->dialogo->SetDlgItemText(linea->idControl, texto().c_str());
        },
        false);
}

void PonerTextoEstado(const std::shared_ptr<EstadoLinea>& linea, const std::string& texto)
{
    PonerTextoEstadoCon(linea, [texto] { return texto; });
}

void PonerTextoEstadoRemoto(const std::shared_ptr<EstadoLinea>& linea, double distancia, double horizontal,
                            double vertical)
{
    // The three readings are captured by value, while AlturaPrisma and AlturaAparato are read when
    // the text is built on the interface thread.
    PonerTextoEstadoCon(linea, [distancia, horizontal, vertical] {
        return TextoEstadoRemoto(distancia, horizontal, vertical);
    });
}

void LlamarFuncionLectura(EstadoLinea& linea)
{
    // Must come before the function pointer is read. SoltarFuncionLectura clears the pointer and
    // then waits for a count of zero, so a call that still got the old pointer is already counted.
    ++linea.lecturasEnCurso;
    const FuncionLectura f = linea.funcionLectura.load();
    void* contexto = linea.contextoLectura.load();
    // Taken while being cleared, the two may not belong together: a
    // function without its context is not called.
    if (f != nullptr && contexto != nullptr)
        f(contexto);
    --linea.lecturasEnCurso;
    ostrel::platform::WakeWindowCallServer();
}

// Once this returns, no counted call is still using the old function or context, so the owner of
// the context may destroy it. Clearing has to precede the wait, or a new call could start just
// after the count reached zero.
void SoltarFuncionLectura(EstadoLinea& linea)
{
    linea.funcionLectura = nullptr;
    linea.contextoLectura = nullptr;
    ostrel::platform::ServeWindowCallsUntil([&linea] { return linea.lecturasEnCurso.load() == 0; });
}

std::string FormatearEstado(const char* formato, double a, double b, double c, double d, double e)
{
    char texto[128];
    // Arguments beyond those the format uses are ignored, which lets one helper serve formats with
    // two to five numbers. Text over 127 characters is cut.
    std::snprintf(texto, sizeof texto, formato, a, b, c, d, e);
    return texto;
}

void AnularAvisoSonoro(EstadoLinea& linea)
{
    linea.avisoArmado = 0;
    linea.direccionAviso = SinObjetivo;
}

// Tells by sound on which side of the target direction the telescope points.
void AvisoSonoroPunteria(EstadoLinea& linea, double horizontal)
{
    // The armed test comes first, so an unarmed call leaves without taking the busy flag. A caller
    // that finds the flag taken skips its sound instead of waiting, and the next cycle tries
    // again.
    if (!linea.avisoArmado || AvisoSonoroOcupado.exchange(1) != 0)
        return;
    const double direccion = linea.direccionAviso;
    const double p = CalcularDistanciaPerpendicular(linea.distanciaObjetivo, direccion, horizontal);
    const double c = NormalizarAngulo(NormalizarAngulo(horizontal) - NormalizarAngulo(direccion));
    const double t = linea.toleranciaAviso;
    // On target the sound plays once, because it also disarms the warning until
    // FijarDireccionAviso arms it again. Otherwise the angle chooses: with t = 0.01 and p above
    // it, c = 0.03 plays ori1, c = 3 plays ori2 and c = 8 plays ori3.
    if (p <= t) {
        ReproducirSonido("mejor.wav");
        AnularAvisoSonoro(linea);
    } else if (c > t && c <= 0.05) {
        ReproducirSonido("ori1.wav");
    } else if (c > 0.05 && c < 5) {
        ReproducirSonido("ori2.wav");
    } else {
        ReproducirSonido("ori3.wav");
    }
    AvisoSonoroOcupado = 0;
}

void CopiarAjustesLectura(EstadoLinea& linea)
{
    const AjustesLectura ajustes = AjustesLecturaDe(ConfiguracionActual);
    // The configuration is read before the lock is taken, which then covers only the assignment. A
    // worker in AjustesLecturaLinea so gets a whole copy, not one half replaced.
    std::lock_guard bloqueo(linea.cerrojoAjustes);
    linea.ajustesLectura = ajustes;
}

AjustesLectura AjustesLecturaLinea(const EstadoLinea& linea)
{
    std::lock_guard bloqueo(linea.cerrojoAjustes);
    return linea.ajustesLectura;
}

// Clears the reading function, the target and the sound warning, so FijarFuncionLectura and
// FijarObjetivo must be called after the line is activated or initialised, not before.
void ReiniciarLineaEstado(EstadoLinea& linea, int diferencia)
{
    linea.funcionLectura = nullptr;
    linea.contextoLectura = nullptr;
    linea.pausado = 0;
    linea.ultimaDistancia = 0.0;
    linea.ultimoHorizontal = 0.0;
    linea.ultimoVertical = 0.0;
    // Reloaded before the copy below, so that the worker's settings come from the stored
    // configuration.
    CargarConfiguracion(&ConfiguracionActual);
    CopiarAjustesLectura(linea);
    AnularAvisoSonoro(linea);
    linea.mostrarDiferencia = diferencia;
    linea.direccionObjetivo = SinObjetivo;
    linea.distanciaObjetivo = SinObjetivo;
}

bool EmpezarCicloEstado(EstadoLinea& linea)
{
    // The sleep keeps a paused worker from spinning. Both workers go round their loop again on
    // false, which also makes them look at peticionFin.
    if (linea.pausado) {
        Sleep(200);
        return false;
    }
    linea.ultimaDistancia = 0.0;
    linea.ultimoHorizontal = 0.0;
    linea.ultimoVertical = 0.0;
    // Looks at the pause a second time, so one requested while the readings were being cleared
    // still stops this cycle before it uses the instrument.
    return linea.pausado == 0;
}

std::string TextoEstadoRemoto(double d, double h, double v)
{
    // With d = 12.5 the distance form is used; with d = 0, h = 100, v = 95 only the angles are
    // shown; a reading left at 0, 0, 0 gives the waiting text, since v must be above zero.
    if (d > DistanciaMinima)
        return FormatearEstado("D=%6.3lf H=%7.3lf V=%7.3lf\nJ=%0.2lf AP=%0.2lf", d, h, v, AlturaPrisma, AlturaAparato);
    if (h >= 0 && v > 0)
        return FormatearEstado("H=%7.4lf V=%7.4lf\nJ=%0.2lf AP=%0.2lf", h, v, AlturaPrisma, AlturaAparato);
    return EsperandoDatos;
}

std::string TextoEstadoAngulos(const EstadoLinea& linea, double h, double v, bool prisma)
{
    const double objetivo = linea.direccionObjetivo;
    // A negative target direction leaves the difference out. Angles are in a circle of 400: h = 10
    // with a target of 390 gives -380, which folds to 20.
    if (linea.mostrarDiferencia == 1 && objetivo >= 0) {
        double diferencia = h - objetivo;
        // Fold both ways, so the difference always reads as the nearer turn.
        if (diferencia > 200)
            diferencia = std::fabs(diferencia - 400);
        else if (diferencia < -200)
            diferencia = std::fabs(diferencia + 400);
        return FormatearEstado(prisma ? "H=%7.4lf V=%7.4lf (%7.4lf) (P)" : "H=%7.4lf V=%7.4lf (%7.4lf) (NP)", h, v,
                               diferencia);
    }
    return FormatearEstado(prisma ? "H=%7.4lf V=%7.4lf (P)" : "H=%7.4lf V=%7.4lf (NP)", h, v);
}

void TerminarHiloEstado(EstadoLinea& linea)
{
    // Set before the wake-up, so that the closing thread waiting on this flag finds it raised when
    // it looks again. The worker does nothing after this call.
    linea.hiloTerminado = 1;
    ostrel::platform::WakeClockWaiters();
}

// Waits on a thread of its own, leaving the interface thread free to run what the worker posted.
// The order is fixed: wait for the worker, close the port if asked, then end the dialog on the
// interface thread. After the time limit it goes on even if the worker has not finished.
void IniciarHiloCierre(const std::shared_ptr<EstadoLinea>& linea, int resultado, bool avisar, bool cerrarPuerto)
{
    // Taken in the caller, so the time the new thread needs to start counts towards the limit.
    const DWORD inicio = GetTickCount();
    std::thread([linea, resultado, avisar, cerrarPuerto, inicio] {
        // Ends with the worker: a wait counted in sleeps of its own would run
        // out while a busy machine keeps the worker off the processor.
        const bool terminado = ostrel::platform::WaitOnClock(
            [&linea] { return linea->hiloTerminado.load() != 0; }, inicio, EsperasCierre * MsEsperaCierre);
        const bool agotado = avisar && !terminado;
        if (cerrarPuerto)
            EquipoDeLineaEstado().CerrarPuerto();
        ostrel::platform::RunOnUiThread(
            [linea, resultado, agotado] {
                if (linea->dialogo != nullptr && agotado)
                    MensajeError("Ventana Finalizada");
                // Tested again because the dialog may have gone while the message was on screen.
                if (linea->dialogo != nullptr)
                    linea->dialogo->EndDialog(resultado);
            },
            false);
    }).detach();
}

namespace {

using Linea = std::shared_ptr<EstadoLinea>;

void PausarDesdeHilo(EstadoLinea& linea) { linea.pausado = 1; }

// The drawing window of an open data-collection dialog follows each reading
// with a distance, and takes its marker off once the rod has gone unseen
// for as many cycles as a stake-out takes to count it lost. Both are handed
// to the interface thread, which alone sets and clears that window, so the
// worker never reaches a closed one.
void MoverMarcadorDesdeHilo(EstadoLinea& linea, double distancia, double horizontal, double vertical)
{
    if (distancia <= DistanciaMinima) {
        // Compares for equality, so the marker is hidden once, on the cycle that reaches the
        // limit; later cycles without a distance only go on counting. A distance sets the count
        // back to zero.
        if (++linea.ciclosSinJalon != CICLOS_SIN_LECTURA)
            return;
        ostrel::platform::RunOnUiThread(
            [] {
                if (CADLecturaActual != nullptr)
                    CADLecturaActual->OcultarMarcadorLectura();
            },
            false);
        return;
    }
    linea.ciclosSinJalon = 0;
    ostrel::platform::RunOnUiThread(
        [distancia, horizontal, vertical] {
            if (CADLecturaActual != nullptr)
                CADLecturaActual->MoverMarcadorLectura(distancia, horizontal, vertical);
        },
        false);
}

void ReanudarDesdeHilo(EstadoLinea& linea)
{
    linea.pausado = 0;
    // The answer decides whether the angle text ends in (P) or (NP); an instrument that can't be
    // asked keeps the mode already set.
    if (EquipoDeLineaEstado().TieneSoportaConsultas())
        linea.modoPrisma = EquipoDeLineaEstado().ConsultaModoPrisma();
}

void IniciarModoRemoto(EstadoLinea& linea)
{
    // The exchange lets exactly one caller see the 1, so the sequence runs once even if a second
    // dialog starts its own worker.
    if (InicioModoRemoto.exchange(0) == 0)
        return;
    PausarDesdeHilo(linea);
    EquipoDeLineaEstado().DirectReflect(0);
    Sleep(500);
    EquipoDeLineaEstado().EstadoEstacion(1);
    ReanudarDesdeHilo(linea);
}

void HiloEstadoRemoto(Linea linea)
{
    while (!linea->peticionFin) {
        if (!EmpezarCicloEstado(*linea))
            continue;
        if (EquipoDeLineaEstado().TieneSoportaRC2()) {
            IniciarModoRemoto(*linea);
            double d = 0, h = 0, v = 0;
            EquipoDeLineaEstado().EjecutaLectura();
            EquipoDeLineaEstado().LecturaCompleta(AjustesLecturaLinea(*linea), &d, &h, &v, 0, 0);
            // The reading may take long enough for the dialog to ask for the end meanwhile;
            // leaving here stores and posts nothing and skips the reading function.
            if (linea->peticionFin)
                break;
            linea->ultimaDistancia = d;
            linea->ultimoHorizontal = h;
            linea->ultimoVertical = v;
            if (linea->peticionFin)
                break;
            Sleep(30);
            PonerTextoEstadoRemoto(linea, d, h, v);
            MoverMarcadorDesdeHilo(*linea, d, h, v);
        }
        LlamarFuncionLectura(*linea);
    }
    TerminarHiloEstado(*linea);
}

// One cycle of the angle worker; false when it must end.
bool CicloAngular(const Linea& linea)
{
    // Tracking replaces the angle reading for the whole cycle: the target difference and the
    // aiming sound belong only to the path below.
    if (EquipoDeLineaEstado().TieneActivaTracking() && linea->trackingActivo) {
        double d = 0, h = 0, v = 0;
        EquipoDeLineaEstado().LecturaTracking(&d, &h, &v);
        linea->ultimaDistancia = d;
        linea->ultimoHorizontal = h;
        linea->ultimoVertical = v;
        std::string texto = EsperandoDatos;
        if (d > DistanciaMinima) {
            texto = FormatearEstado("D=%6.3lf H=%7.3lf V=%7.3lf", d, h, v);
            Sleep(50);
        } else if (h >= 0 && v > 0) {
            texto = FormatearEstado("H=%7.4lf V=%7.4lf", h, v);
            Sleep(50);
        }
        PonerTextoEstado(linea, texto);
        MoverMarcadorDesdeHilo(*linea, d, h, v);
        return true;
    }
    // These instruments are not asked for angles here, but true keeps the loop going, so the
    // reading function is still called.
    if (EquipoDeLineaEstado().TieneSoportaRC2() || EquipoDeLineaEstado().TieneLocalizarPrismaTracking())
        return true;
    double h = 0, v = 0;
    // A failed or out-of-range reading leaves the previous text on screen, while the stored
    // readings stay at the zeros set at the start of the cycle.
    if (!EquipoDeLineaEstado().LecturaAngular(&h, &v) || h < 0 || v <= 0)
        return true;
    if (linea->peticionFin)
        return false;
    linea->ultimoHorizontal = h;
    linea->ultimoVertical = v;
    const std::string texto = TextoEstadoAngulos(*linea, h, v, linea->modoPrisma != 0);
    if (linea->peticionFin)
        return false;
    Sleep(50);
    PonerTextoEstado(linea, texto);
    AvisoSonoroPunteria(*linea, h);
    return !linea->peticionFin;
}

void HiloEstadoAngular(Linea linea)
{
    while (!linea->peticionFin) {
        // At the head of the loop, so cycles that return early, paused or without angles, are
        // still spaced by at least 100 ms.
        Sleep(100);
        if (!EmpezarCicloEstado(*linea))
            continue;
        if (linea->peticionFin || !CicloAngular(linea))
            break;
        if (linea->peticionFin)
            break;
        LlamarFuncionLectura(*linea);
    }
    TerminarHiloEstado(*linea);
}

void IniciarIconoBateria(void* contexto, int)
{
    auto* dlg = static_cast<CDialogoBRENZO*>(contexto);
    dlg->FijarAltoBarraEstado(AltoBarraBateria);
    // Starts outside the valid range, so a query that fails without setting it is not taken for
    // level 0.
    int nivel = -1;
    if (EquipoDeLineaEstado().TieneBateria() && EquipoDeLineaEstado().Bateria(&nivel) && nivel >= 0 && nivel <= 3)
        dlg->AnadirIconoEstado(IdIconoBateria, 2, 2, BateriaNiveles[nivel], nullptr, nullptr, 0);
    else
        dlg->CambiarIconoEstado(IdIconoBateria, BateriaNiveles[0]);
    dlg->ReanudarLecturaEstado();
}

void ActualizarIconoBateria(void* contexto, int)
{
    auto* dlg = static_cast<CDialogoBRENZO*>(contexto);
    // Keeps the polling worker off the instrument during the battery query. The pause lasts 1000
    // ms and the sleep below 500 ms, so each refresh holds its caller for at least 1.5 seconds.
    dlg->PausarLecturaEstado();
    Sleep(500);
    int nivel = -1;
    if (EquipoDeLineaEstado().Bateria(&nivel) && nivel >= 0 && nivel <= 3)
        dlg->CambiarIconoEstado(IdIconoBateria, BateriaNiveles[nivel]);
    dlg->ReanudarLecturaEstado();
}

} // namespace

// Only prepares the line; ArrancarEstado starts the worker, and only if idControl has been set.
void CDialogoBRENZO::ActivarEstado(int idControl, int diferencia)
{
    if (EquipoDeLineaEstado().TieneSoportaRC2())
        EquipoDeLineaEstado().AbrirPuerto();
    m_linea->peticionFin = 0;
    m_linea->idControl = idControl;
    ReiniciarLineaEstado(*m_linea, diferencia);
    // Must follow the reset, which reloads ConfiguracionActual.
    m_linea->modoPrisma = ConfiguracionActual.lecturaConPrisma;
    if (EquipoDeLineaEstado().TieneBateria()) {
        m_mostrarEstado = 1;
        // Set before ArrancarEstado starts the timer, replacing the default of 1000 ms.
        m_intervaloEstado = MsRefrescoBateria;
        FijarFuncionesBarraEstado(IniciarIconoBateria, this, 0, ActualizarIconoBateria, this, 0, nullptr, nullptr,
                                  0);
    }
}

void CDialogoBRENZO::ActivarEstadoEquipo(int idControl) { ActivarEstado(idControl, 0); }

void CDialogoBRENZO::ActivarEstadoEquipoDiferencia(int idControl) { ActivarEstado(idControl, 1); }

void CDialogoBRENZO::InicializarEstado()
{
    m_linea->peticionFin = 0;
    m_linea->hiloTerminado = 0;
    ReiniciarLineaEstado(*m_linea, 0);
    // Unlike ActivarEstado, which takes the prism mode from the configuration, this asks the
    // instrument when it can answer.
    if (EquipoDeLineaEstado().TieneSoportaConsultas())
        m_linea->modoPrisma = EquipoDeLineaEstado().ConsultaModoPrisma();
}

void CDialogoBRENZO::FijarObjetivo(double direccion, double distancia)
{
    m_linea->direccionObjetivo = direccion;
    m_linea->distanciaObjetivo = distancia;
    // With the sound switched off the target still feeds the difference shown in the text; only
    // the warning stays unarmed.
    if (ConfiguracionActual.sonidoReplanteo != 0)
        FijarDireccionAviso(direccion);
}

void CDialogoBRENZO::FijarDireccionAviso(double direccion)
{
    m_linea->direccionAviso = direccion;
    m_linea->toleranciaAviso = ConfiguracionActual.TolTransversal;
    // Armed last, because the worker tests this first and then uses the direction and tolerance
    // set above.
    m_linea->avisoArmado = 1;
}

// The :: is required: inside the class the plain name finds this member, which takes no argument.
void CDialogoBRENZO::AnularAvisoSonoro() { ::AnularAvisoSonoro(*m_linea); }

void CDialogoBRENZO::FijarFuncionLectura(FuncionLectura funcion, void* contexto)
{
    // The context goes in first: the worker reads the function and then the context, so once it
    // sees the new function its context is there. A null context means the function is not called.
    m_linea->contextoLectura = contexto;
    m_linea->funcionLectura = funcion;
}

void CDialogoBRENZO::PausarLecturaEstado()
{
    m_linea->pausado = 1;
    {
        // The keys and taps of the pause are dropped: the screen says so.
        const ostrel::platform::WaitNotice aviso(LeeMensaje(2, 8, 75));
        // The worker looks at the pause only at the start of a cycle, so this gives a reading
        // already under way time to finish before the caller uses the instrument.
        Sleep(MsPausa);
    }
    if (EquipoDeLineaEstado().TieneActivaTracking() && m_linea->trackingActivo) {
        EquipoDeLineaEstado().DetieneTracking();
        // Writes the dialog's members back to its controls, which needs an existing window.
        if (GetSafeHwnd() != nullptr)
            UpdateData(FALSE);
    }
}

void CDialogoBRENZO::ReanudarLecturaEstado()
{
    // Copied before the pause is lifted, so the next cycle already reads with settings the dialog
    // has just changed.
    CopiarAjustesLectura(*m_linea);
    ReanudarDesdeHilo(*m_linea);
}

void CDialogoBRENZO::IniciarTracking()
{
    PausarLecturaEstado();
    Sleep(200);
    EquipoDeLineaEstado().ActivaTracking();
    // Raised only after the instrument has been switched and while the worker is paused, so no
    // cycle asks for a tracking reading too early.
    m_linea->trackingActivo = 1;
    if (CWnd* control = GetDlgItem(m_linea->idControl))
        control->ShowWindow(SW_SHOW);
    Sleep(200);
    ReanudarLecturaEstado();
}

void CDialogoBRENZO::DetenerTracking()
{
    // Without tracking it leaves at once, sparing the caller the pause of a second.
    if (!m_linea->trackingActivo)
        return;
    PausarLecturaEstado();
    m_linea->trackingActivo = 0;
    EquipoDeLineaEstado().DetieneTracking();
    if (CWnd* control = GetDlgItem(m_linea->idControl))
        control->ShowWindow(SW_HIDE);
    Sleep(200);
    ReanudarLecturaEstado();
}

void CDialogoBRENZO::ArrancarEstado()
{
    if (m_linea->pausado || ConfiguracionActual.mostrarBarraEstado == 0 || m_linea->idControl == -1) {
        // No worker will run, so it is marked as finished; otherwise closing would wait the full 5
        // seconds for it.
        m_linea->hiloTerminado = 1;
        return;
    }
    IniciarTemporizadorEstado();
    // Lowered before the thread exists: done afterwards, it could erase the mark of a worker that
    // had already ended.
    m_linea->hiloTerminado = 0;
    if (EquipoDeLineaEstado().TieneSoportaRC2()) {
        std::thread(HiloEstadoRemoto, m_linea).detach();
        return;
    }
    // Tracking starts before the worker does, so its first cycle already takes the tracking path.
    if (ConfiguracionActual.TrabModoTracking != 0)
        IniciarTracking();
    // The thread gets its own copy of the shared pointer, so the state outlives the dialog if the
    // worker ends later.
    std::thread(HiloEstadoAngular, m_linea).detach();
}
