#include "stakeout/DialogoReplanteoEt.h"

#include <utility>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "platform/UiThread.h"
#include "stakeout/PasosReplanteo.h"

BEGIN_MESSAGE_MAP(DialogoReplanteoEt, CDialogoBRENZO)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

int DialogoReplanteoEt::TeclaMedir() const { return ConfiguracionActual.TeclaRapida; }

BOOL DialogoReplanteoEt::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == TeclaMedir()) {
        CWnd* foco = FocoAntesDeMedir();
        if (foco != nullptr)
            GotoDlgCtrl(foco);
        Medir();
        // Grabar lost the focus while it waited, disabled, for the reading.
        if (foco != nullptr && foco->IsWindowEnabled())
            GotoDlgCtrl(foco);
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

void DialogoReplanteoEt::OnLButtonDown(UINT flags, CPoint punto)
{
    PulsarRaton(flags, punto, VentanaReplanteo());
    CDialogoBRENZO::OnLButtonDown(flags, punto);
}

void DialogoReplanteoEt::OnLButtonUp(UINT flags, CPoint punto)
{
    SoltarRaton(flags, punto, VentanaReplanteo());
    CDialogoBRENZO::OnLButtonUp(flags, punto);
}

void DialogoReplanteoEt::OnOK()
{
    if (Ocupado())
        return;
    DetenerSeguimiento(this, seguidor);
    CDialogoBRENZO::OnOK();
}

void DialogoReplanteoEt::OnDestroy()
{
    CerrarSeguimiento(this, seguidor);
    CDialogoBRENZO::OnDestroy();
}

// Reading functions.

DialogoReplanteoEt::LecturaDelCiclo::LecturaDelCiclo(DialogoReplanteoEt& dialogo, bool soloConTracking)
    : entrada(dialogo.seguidor)
{
    // Nothing of the dialog but its follower is touched before this: a
    // function that comes after the stop leaves at once.
    if (!entrada)
        return;
    const std::shared_ptr<EstadoLinea> linea = dialogo.Linea();
    if (soloConTracking && EquipoTieneActivaTracking() && linea->trackingActivo.load() == 0)
        return;
    distancia = linea->ultimaDistancia;
    horizontal = linea->ultimoHorizontal;
    vertical = linea->ultimoVertical;
    tomada = true;
}

void DialogoReplanteoEt::EntregarLectura(const LecturaDelCiclo& lectura, AlRecibirLectura recibir, bool esperar)
{
    if (!seguidor.Publicar(lectura.distancia, lectura.horizontal, lectura.vertical))
        return;
    EntregarAVentana(
        [this, recibir = std::move(recibir)] {
            double l[3];
            if (!seguidor.Tomar(l))
                return;
            const AvisosLectura::Sondeo sondeo(avisos);
            // An orientation that stopped standing while the dialog is open
            // (its reference check) guides nothing more.
            if (!OrientacionEnVigor()) {
                OlvidarGuia();
                MensajeErrorLectura(2, 7, 6);
                return;
            }
            recibir(l[0], l[1], l[2]);
        },
        esperar);
}

void DialogoReplanteoEt::OlvidarGuiaSiNoOrientada()
{
    if (!OrientacionEnVigor())
        OlvidarGuia();
}

void DialogoReplanteoEt::BuscarPrisma(int (*buscar)())
{
    // The follower takes no reading until the search has started: one taken
    // before, or meanwhile, is of the rod the instrument turns from.
    seguidor.PedirParada();
    ostrel::platform::ServeWindowCallsUntil([this] { return seguidor.EnCurso() == 0; });
    OlvidarGuia();
    buscar();
    seguidor.Reanudar();
}

void DialogoReplanteoEt::SeguirCiclo(const LecturaDelCiclo& lectura, AlRecibirLectura recibir,
                                     std::function<bool()> guiando, bool esperar)
{
    switch (recepcion.Ciclo(lectura.distancia, lectura.horizontal, lectura.vertical)) {
    case CICLO_CON_LECTURA:
        EntregarLectura(lectura, std::move(recibir), esperar);
        break;
    case CICLO_JALON_PERDIDO:
        // The rod lost: nothing of where it stood goes on guiding.
        EntregarAVentana(
            [this, guiando = std::move(guiando)] {
                if (!recepcion.Procesando() && guiando())
                    OlvidarGuia();
            },
            esperar);
        break;
    case CICLO_SIN_NADA:
        break;
    }
}

int DialogoReplanteoEt::OrientacionParaMedir()
{
    if (AvisarSiNoOrientada())
        return 1;
    OlvidarGuia();
    return 0;
}

int DialogoReplanteoEt::LeerJalonNuevo(CWnd* medir, int* preguntarAlturaCero, int modoLectura, double lectura[3])
{
    return LeerJalon(this, medir, preguntarAlturaCero, modoLectura, lectura, [this] { OlvidarGuia(); });
}

int DialogoReplanteoEt::LeerLecturaNueva(double lectura[3], int modo)
{
    PausarLecturaEstado();
    if (preguntarAlturaCeroLectura && ConfiguracionActual.lecturaConPrisma && AlturaPrisma == 0.0 &&
        !PreguntaSiNo(3, 6, 16)) {
        preguntarAlturaCeroLectura = 0;
        ReanudarLecturaEstado();
        return 0;
    }
    if (AlturaPrisma == 0.0)
        preguntarAlturaCeroLectura = 0;
    OlvidarGuia();
    const int leida = EquipoLecturaCompleta(&lectura[0], &lectura[1], &lectura[2], 1, modo);
    ReanudarLecturaEstado();
    return leida;
}

int DialogoReplanteoEt::OrientacionParaGrabarEnLibreta()
{
    if (!OrientacionParaMedir())
        return 0;
    // Without a project there is no field book to note the point in.
    if (ProyectoActual[0] == '\0')
        return 1;
    char ruta[256];
    const int hayLibreta = LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual);
    if (hayLibreta < 0)
        return 0;
    return hayLibreta == 0 || ActualizarEstacionLibreta(ruta, nullptr);
}

void DialogoReplanteoEt::EntregarAVentana(std::function<void()> trabajo, bool esperar)
{
    ostrel::platform::RunOnUiThread(
        [this, vigencia = seguidor.Vigencia(), trabajo = std::move(trabajo)] {
            // The token first: the dialog may be gone, and another may
            // stand where it stood. Then a stop asked for after the call
            // was handed over, then the window.
            if (!SeguidorLecturas::Vigente(vigencia) || seguidor.Parando() || GetSafeHwnd() == nullptr)
                return;
            trabajo();
        },
        esperar);
}

void DialogoReplanteoEt::MensajeErrorLectura(const std::string& texto)
{
    avisos.Avisar(texto, [](const std::string& t) { MensajeError(t); });
}

void DialogoReplanteoEt::MensajeErrorLectura(int catalogo, int grupo, int numero)
{
    MensajeErrorLectura(std::string(LeeMensaje(catalogo, grupo, numero)));
}
