/*
 * Runs a stake-out dialog against one design point: it shows where to aim, takes or follows
 * readings of the rod, and records the result. Opening builds the drawing and then aims, which
 * also registers the follower if the instrument can feed it. Readings from Medir and from the
 * follower are both stored by TomarLectura, and consumers take a copy through LecturaActual. The
 * mutex cerrojo guards the target, the last reading and the difference text, which are shared with
 * the status line's worker. Each reading has a number, by which Grabar knows what was already
 * recorded.
 */
#include "stakeout/ReplanteoLineaEt.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Sonido.h"
#include "app/Unidades.h"
#include "calc/ReduccionObservaciones.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "platform/Clock.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "stakeout/ComparacionReplanteo.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "stakeout/PasosReplanteo.h"
#include "stakeout/ResultadoReplanteo.h"

BEGIN_MESSAGE_MAP(ReplanteoLineaEt, DialogoReplanteoEt)
    ON_BN_CLICKED(IDC_RP_MEDIR, Medir)
    ON_BN_CLICKED(IDC_RP_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_RP_DATOS, MostrarDatosObjetivo)
    ON_BN_CLICKED(IDC_RP_DIFERENCIAS, MostrarDiferencias)
    ON_BN_CLICKED(IDC_RP_RADIO, Nada)
    ON_BN_CLICKED(IDC_RP_RADIO2, Nada)
    ON_BN_CLICKED(IDC_RP_D, Nada)
END_MESSAGE_MAP()

namespace {

// The view is built after the status line has settled.
constexpr DWORD MS_ANTES_VISTA = 500;

} // namespace

ReplanteoLineaEt::ReplanteoLineaEt(CWnd* padre) : DialogoReplanteoEt(IDD_REPLANTEO_PUNTOS, padre)
{
    // The precision mode is copied when the dialog is built, not looked up again at each reading.
    modoLectura = ConfiguracionActual.modoAltaPrecision;
    // Code that locks through cerrojoGuia thereby uses the same mutex as the methods here that
    // lock cerrojo.
    cerrojoGuia = &cerrojo;
    FijarPantallaCompleta(1);
}

ReplanteoLineaEt::~ReplanteoLineaEt()
{
    // Must run in the destructor's body, while the mutex, the texts and the controls still exist,
    // because the follower's callback uses them.
    CerrarSeguimiento(this, seguidor);
}

void ReplanteoLineaEt::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    // DDX_Control ties each member to its window on the first exchange; before that the members
    // have no control to act on.
    DDX_Control(dx, IDC_RP_CAD, cad);
    DDX_Control(dx, IDC_RP_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_RP_MEDIR, botonMedir);
    DDX_Control(dx, IDC_RP_DATOS, botonDatos);
    DDX_Control(dx, IDC_RP_DIFERENCIAS, botonDiferencias);
}

Punto3D ReplanteoLineaEt::Objetivo()
{
    // The copy is made under the lock so that a change of target cannot leave a point with
    // coordinates from two targets.
    std::lock_guard bloqueo(cerrojo);
    return puntoObjetivo;
}

void ReplanteoLineaEt::FijarObjetivoLinea(const Punto3D& objetivo)
{
    std::lock_guard bloqueo(cerrojo);
    puntoObjetivo = objetivo;
}

// Opening.

BOOL ReplanteoLineaEt::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(TituloDialogo());
    // The explicit cast matters: the menu's callbacks turn the void* straight back into a
    // CDialogoBRENZO*.
    AnadirBotonTitulo(MenuOpcionesEquipo, static_cast<CDialogoBRENZO*>(this), 0);
    ActivarEstadoEquipoDiferencia(IDC_RP_LINEA);
    cad.FijarPosicionVentana(CAD_RP_X, CAD_RP_Y);
    cad.FijarTamanoVentana(CAD_RP_ANCHO, CAD_RP_ALTO);
    CDialogoBRENZO::OnInitDialog();

    CrearFuenteNegrita(ALTO_FUENTE_NEGRITA);
    for (int id : {IDC_RP_LINEA, IDC_RP_GUIA, IDC_RL_DIFERENCIAS, IDC_RP_COTA, IDC_RP_ESTACION, IDC_RL_AUXILIAR})
        GetDlgItem(id)->SetFont(FuenteNegrita(), FALSE);
    PrepararTextos();
    CrearVistaReplanteo();
    // Aiming comes last because it fills in the controls, may turn the instrument and starts the
    // follower, all of which need the dialog and its view ready.
    ApuntarObjetivo();
    return TRUE;
}

void ReplanteoLineaEt::PrepararTextos()
{
    botonGrabar.LoadBitmaps(BMP_ET_GRABAR);
    // The remote picture goes with the other way of measuring: with such an instrument Medir hands
    // over to MedirRemoto.
    if (EquipoTieneSoportaRC2())
        botonMedir.LoadBitmaps(BMP_ET_MEDIR_REMOTO);
    else
        botonMedir.LoadBitmaps(BMP_ET_MEDIR[0], BMP_ET_MEDIR[1], BMP_ET_MEDIR[2]);
    MostrarInfoEstacion(GetDlgItem(IDC_RP_ESTACION));
    for (int id : {IDC_RP_NOMBRE, IDC_RP_ETIQUETA_NOMBRE, IDC_RP_D, IDC_RP_RADIO, IDC_RP_RADIO2})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
}

void ReplanteoLineaEt::CrearVistaReplanteo()
{
    // Noted before the polling is paused, so that tracking that was on is started again once the
    // view is built.
    const bool tracking = m_linea->trackingActivo.load() != 0;
    PausarLecturaEstado();
    Sleep(MS_ANTES_VISTA);
    // Marks the view as busy while its layers, menu and contents are put together; it is cleared
    // before the polling resumes.
    vistaOcupada = 1;
    cad.FijarVisibilidadCapa(cad.NombreCapaEstado(), false);
    cad.CrearMenuPrincipal();
    {
        std::lock_guard bloqueo(cerrojo);
        LlenarVista();
    }
    vistaOcupada = 0;
    if (tracking)
        IniciarTracking();
    ReanudarLecturaEstado();
}

// Aiming.

void ReplanteoLineaEt::MostrarDatosObjetivo()
{
    double az = 0.0, d = 0.0;
    const Punto3D objetivo = Objetivo();
    // The orientation correction goes in with its sign reversed, whereas ReducirLecturaJalon
    // passes it unchanged when it turns a reading into coordinates.
    CalcularAzimutDistancia(&az, &d, &PuntoEstacion, &objetivo, FactorEscala, -CorreccionOrientacion);
    SetDlgItemText(IDC_RP_GUIA, TextoDatosObjetivo(d, az, objetivo.z, UnidadAngulos).c_str());
    // The two buttons take turns: the one left visible leads to the view that is not on screen.
    botonDatos.ShowWindow(SW_HIDE);
    botonDiferencias.ShowWindow(SW_SHOW);
}

void ReplanteoLineaEt::MostrarDiferencias()
{
    std::string texto;
    {
        // The text is copied under the lock and shown after it is released, so no window call is
        // made while another thread may be waiting for the mutex.
        std::lock_guard bloqueo(cerrojo);
        texto = textoDiferencias;
    }
    // Before the first reading the text is empty, and the guidance line keeps what it had, though
    // the buttons still change over.
    if (!texto.empty())
        SetDlgItemText(IDC_RP_GUIA, texto.c_str());
    botonDiferencias.ShowWindow(SW_HIDE);
    botonDatos.ShowWindow(SW_SHOW);
}

void ReplanteoLineaEt::GirarHaciaObjetivo(const Punto3D& objetivo)
{
    double distancia = 0.0, hz = 0.0, v = 0.0;
    CalcularLecturasTeoricas(&distancia, &hz, &v, &objetivo, &PuntoEstacion, FactorEscala);
    EquipoPosicionar(hz, v, 1, 1, 1);
}

void ReplanteoLineaEt::ApuntarObjetivo()
{
    double az = 0.0, d = 0.0;
    const Punto3D objetivo = Objetivo();
    CalcularAzimutDistancia(&az, &d, &PuntoEstacion, &objetivo, FactorEscala, -CorreccionOrientacion);
    SetDlgItemText(IDC_RP_GUIA, TextoDatosObjetivo(d, az, objetivo.z, UnidadAngulos).c_str());
    {
        std::lock_guard bloqueo(cerrojo);
        // The old differences belong to the previous target; left in place, MostrarDiferencias
        // would show them against the new one.
        textoDiferencias.clear();
    }
    SetDlgItemText(IDC_RL_DIFERENCIAS, "");
    FijarObjetivo(az, d);
    UpdateData(FALSE);
    if (GirarAlApuntar())
        GirarHaciaObjetivo(objetivo);
    if (EquipoTieneSoportaAzimutReplanteo())
        EquipoAzimutReplanteo(az);
    botonMedir.EnableWindow(TRUE);
    {
        std::lock_guard bloqueo(cerrojo);
        // Distance and direction are stored before the follower is registered below, so that its
        // first comparison already has the values of this target.
        distanciaObjetivo = d;
        direccionObjetivo = az;
    }
    if (EquipoTieneSoportaRC2() || EquipoTieneActivaTracking())
        FijarFuncionLectura(ActualizarSeguimiento, this);
    MostrarDatosObjetivo();
}

// Measuring.

bool ReplanteoLineaEt::Atendido() const
{
    // True only when the instrument has no remote support and tracking is off; either one alone
    // makes it false.
    return !EquipoTieneSoportaRC2() && m_linea->trackingActivo.load() == 0;
}

ReplanteoLineaEt::Lectura ReplanteoLineaEt::LecturaActual()
{
    // Everything is copied under one lock, so the point, the angles and the number belong to the
    // same reading. Taken piece by piece, an old point could be paired with a newer number.
    std::lock_guard bloqueo(cerrojo);
    return Lectura{puntoMedido,      puntoObjetivo,     ultimaLectura[0],  ultimaLectura[1],
                   ultimaLectura[2], distanciaObjetivo, direccionObjetivo, lecturas.Ultima()};
}

void ReplanteoLineaEt::TomarLectura(const Punto3D& medido, double distancia, double horizontal, double vertical)
{
    std::lock_guard bloqueo(cerrojo);
    puntoMedido = medido;
    ultimaLectura[0] = distancia;
    ultimaLectura[1] = horizontal;
    ultimaLectura[2] = vertical;
    medida = 1;
    // The number advances under the same lock as the values, so even a reading with identical
    // coordinates counts as new and can be recorded.
    lecturas.Nueva();
}

void ReplanteoLineaEt::Medir()
{
    if (!OrientacionParaMedir())
        return;
    if (EquipoTieneSoportaRC2()) {
        MedirRemoto();
        return;
    }
    double lectura[3] = {0.0, 0.0, 0.0};
    if (!LeerJalonNuevo(&botonMedir, &preguntarAlturaCero, modoLectura, lectura))
        return;
    int reducida = 0;
    const Punto3D medido = ReducirLecturaJalon(lectura[0], lectura[1], lectura[2], &reducida);
    // Nothing has been stored yet, so the previous reading stays the last one. The button and the
    // polling must be restored here, or the dialog could not measure again.
    if (!reducida) {
        MensajeError(2, 8, 7);
        botonMedir.EnableWindow(TRUE);
        ReanudarLecturaEstado();
        return;
    }
    // Stored before Grabar is enabled, so that a press finds this reading and not the one before
    // it.
    TomarLectura(medido, lectura[0], lectura[1], lectura[2]);
    botonGrabar.EnableWindow(TRUE);
    botonMedir.EnableWindow(TRUE);
    TrasMedir();
    ReanudarLecturaEstado();
}

void ReplanteoLineaEt::OlvidarGuia()
{
    {
        std::lock_guard bloqueo(cerrojo);
        // Clearing the flag makes Grabar refuse even though the old values stay in memory; the
        // target itself is kept.
        medida = 0;
        textoDiferencias.clear();
        OlvidarMedido(&cad);
    }
    for (int id : {IDC_RL_DIFERENCIAS, IDC_RP_COTA})
        SetDlgItemText(id, "");
    botonGrabar.EnableWindow(FALSE);
    // The aim at the target stands as long as the orientation does.
    if (OrientacionEnVigor())
        MostrarDatosObjetivo();
    else
        SetDlgItemText(IDC_RP_GUIA, "");
}

void ReplanteoLineaEt::MostrarGuia(const Guia& guia)
{
    if (!guia.mostrar)
        return;
    {
        std::lock_guard bloqueo(cerrojo);
        textoDiferencias = guia.diferencias;
    }
    SetDlgItemText(IDC_RL_DIFERENCIAS, guia.diferencias.c_str());
    // Here Grabar is enabled only for an accepted position. A later reading that is not accepted
    // does not disable it again in this method.
    if (guia.aceptado) {
        ReproducirSonido("aviso.wav");
        botonGrabar.EnableWindow(TRUE);
    }
    MostrarDiferencias();
}

// On the status line's worker: a reading of the rod goes to the interface
// thread, which reduces it, works out its guidance and shows it; a rod the
// cycles have lost takes the guidance off (SeguirCiclo).
void ReplanteoLineaEt::ActualizarSeguimiento(void* contexto)
{
    auto* dlg = static_cast<ReplanteoLineaEt*>(contexto);
    // When this object tests false the cycle ends here, with no reading passed on and no guidance
    // removed.
    const LecturaDelCiclo lectura(*dlg);
    if (!lectura)
        return;
    dlg->SeguirCiclo(
        lectura, [dlg](double d, double hz, double v) { dlg->SeguirLectura(d, hz, v); },
        [dlg] {
            std::lock_guard bloqueo(dlg->cerrojo);
            return dlg->medida != 0;
        });
}

void ReplanteoLineaEt::SeguirLectura(double distancia, double horizontal, double vertical)
{
    int reducida = 0;
    const Punto3D medido = ReducirLecturaJalon(distancia, horizontal, vertical, &reducida);
    // A failed reduction is dropped without the message Medir gives, because following repeats by
    // itself and a message box would interrupt it.
    if (!reducida)
        return;
    TomarLectura(medido, distancia, horizontal, vertical);
    // The reading has to be stored first, since LecturaActual returns the stored one. MostrarGuia
    // locks cerrojo itself, so the lock for drawing is taken only after it returns; a plain mutex
    // cannot be taken twice by one thread.
    MostrarGuia(Comparar(LecturaActual(), 0));
    std::lock_guard bloqueo(cerrojo);
    DibujarMedido(&cad, ConfiguracionActual.ModoReplanteo, 1, 1);
}

// Recording.

void ReplanteoLineaEt::Grabar()
{
    if (!OrientacionParaGrabarEnLibreta())
        return;
    // The whole recording works on this copy, because readings may keep arriving while the user
    // types. If number 7 is copied and 8 arrives meanwhile, 7 is what gets written and marked, and
    // the button stays enabled for 8.
    const Lectura l = LecturaActual();
    if (!medida || lecturas.Grabada(l.numero))
        return;
    const std::string descripcion = PedirDescripcion(pedirCodigo, 2, 9, 107, 2, 86);
    PuntoRes_t resultado = ResultadoReplanteo(l.medido, l.objetivo, descripcion.c_str(), "");
    // The text is passed as an argument and not as the format, so a percent sign in it is copied
    // literally.
    FormatearEn(resultado.notas, sizeof resultado.notas, "%s", TextoObjetivoResultado());
    // Only a successful write marks the reading, so after a failure it can be tried again.
    if (GrabarResultadoReplanteo(resultado))
        lecturas.MarcarGrabada(l.numero);
    // Grabar again waits for a new reading (one that came meanwhile may
    // already be recorded).
    if (LecturaActual().numero == l.numero)
        botonGrabar.EnableWindow(FALSE);
    // A results line the file did not take leaves the reading to record
    // again: the field book is asked about it once.
    if (lecturas.Anotada(l.numero))
        return;
    // The order is the one AnotarEnLibreta reads by index: distance, horizontal angle, vertical
    // angle.
    const double lectura[3] = {l.distancia, l.horizontal, l.vertical};
    if (AnotarEnLibreta(9, 108, 9, 109, lectura))
        lecturas.MarcarAnotada(l.numero);
}
