/*
 * Leads the user through staking out design points one at a time. A setter fills the target and
 * marks it ready, OnInitDialog refuses to open without that mark, and PrepararObjetivo then works
 * out direction and distance, aims the instrument where it can and redraws. Readings come in two
 * ways, through Medir and EvaluarLectura for a single measurement or through LecturaContinua for
 * the remote cycles, and both leave the rod in puntoMedido and a copy of the target it was
 * compared with. Grabar writes that pair, so moving to another target must go through
 * PrepararObjetivo, which discards the old reading. Instrument calls and dialogs started from here
 * are mostly bracketed by Pausar and Reanudar, which count nesting.
 */
#include "roadwork/legacy/CRepPuntosDlg.h"

#include <cmath>
#include <utility>

#include "app/Colores.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Sonido.h"
#include "app/Unidades.h"
#include "app/Validacion.h"
#include "app/dialogs/TextoControl.h"
#include "calc/ReduccionObservaciones.h"
#include "common/ObjetoDibujo.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroResultados.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UltimaBase.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "roadwork/DescomposicionDesplazamiento.h"
#include "stakeout/ComparacionReplanteo.h"
#include "stakeout/ObjetivosReplanteo.h"
#include "stakeout/PasosReplanteo.h"
#include "stakeout/ResultadoReplanteo.h"

namespace {

constexpr double DISTANCIA_MINIMA = 0.1;
// Remote mode redraws the picture every this many cycles.
constexpr int CICLOS_POR_REDIBUJO = 10;

// Bitmaps of the picture buttons.
constexpr int BMP_PUNTOS_COORDENADAS[3] = {286, 532, 533};
constexpr int BMP_PUNTOS_EDITAR[3] = {490, 491, 492};
constexpr int BMP_PUNTOS_TOMAR = 503;

// The picture's symbols.

const char* const NOMBRE_MANUAL = "Manual";
const char* const NOMBRE_CAD = "CAD";

std::string Metros(double valor) { return FormatearTexto("%0.3lf", valor); }

// The rod off the line of sight: how far to turn the instrument onto the
// target (left up to 200 gon of turn, else right), the height to go, the
// distance to go along the line and how far the rod stands across it.
std::string AvisoFueraDeVisual(const DiferenciasReplanteo_t& d, int unidad)
{
    // The turn runs from 0 to 400 gon and the shorter way round is shown: 0.5 is told as left 0.5,
    // while 399.5 becomes right 400 - 399.5 = 0.5. Exactly 200 counts as left.
    const bool izquierda = d.giro <= 200.0;
    std::string aviso = FormatearTexto("%s %0.4lf %s %0.3lf", LeeMensaje(CATALOGO_TUNEL, 9, 138),
                                       GonAAngulo(unidad, izquierda ? d.giro : 400.0 - d.giro),
                                       LeeMensaje(CATALOGO_TUNEL, 9, izquierda ? 139 : 140), d.desnivel);
    // A short rod moves away from the instrument, a long one towards it.
    if (d.longitudinal < 0.0)
        aviso += FormatearTexto("\n%s %0.3lf.", LeeMensaje(CATALOGO_TUNEL, 9, 141), std::fabs(d.longitudinal));
    else
        aviso += FormatearTexto("\n%s %0.3lf.", LeeMensaje(CATALOGO_TUNEL, 9, 134), d.longitudinal);
    // The side word follows the same flag as the turn, because the lateral distance is printed as
    // it stands and carries no side of its own here.
    aviso += FormatearTexto("%s: %0.3lf", LeeMensaje(CATALOGO_EST, 8, izquierda ? 52 : 53), d.lateral);
    return aviso;
}

// Turns `arriba` and `otro` about `centro` so that `arriba` lies straight
// above it; plan distances from the centre and heights are kept.
void OrientarVista(const Punto3D& centro, Punto3D& arriba, Punto3D& otro)
{
    // Both distances and the angle are taken before either point is overwritten, as each of them
    // depends on the original positions.
    const double dArriba = DistanciaPlana(&centro, &arriba);
    const double dOtro = DistanciaPlana(&centro, &otro);
    // The angle from `arriba` to `otro`, clockwise as azimuths run. With azimuths 50 and 150 gon
    // it is 100 gon, a right angle, so `otro` ends up directly to the right of the centre once
    // `arriba` is placed on top.
    const double a =
        NormalizarAngulo(CalcularAzimut(&centro, &otro) - CalcularAzimut(&centro, &arriba)) * GON_A_RADIANES;
    arriba = Punto3D{centro.x, centro.y + dArriba, arriba.z};
    otro = Punto3D{centro.x + dOtro * std::sin(a), centro.y + dOtro * std::cos(a), otro.z};
}

// One row of "Mover" after "Medir" (a signed difference in metres): within
// the tolerance, the row's own label and the difference as EST 9/181 shows
// it, answering 1; else the label of the way to go (`negativo` for a
// negative difference) and the distance, answering 0.
int FilaMedida(double diferencia, double tolerancia, const char* etiquetaDentro, int negativo, int positivo,
               CString& etiqueta, CString& valor)
{
    // The comparison is strict, so a difference equal to the tolerance is still outside. With a
    // tolerance of 0.02, 0.015 answers 1, while -0.035 takes the `negativo` label and shows 0.035.
    if (std::fabs(diferencia) < tolerancia) {
        etiqueta = etiquetaDentro;
        valor = FormatearMensaje(CATALOGO_EST, 9, 181, diferencia).c_str();
        return 1;
    }
    etiqueta = LeeMensaje(CATALOGO_TUNEL, 9, diferencia < 0.0 ? negativo : positivo);
    // The sign is dropped because the label already tells the direction.
    valor = Metros(std::fabs(diferencia)).c_str();
    return 0;
}

// What this screen does its own way within the frame.
DiferenciasMarco DiferenciasPuntos()
{
    DiferenciasMarco d;
    d.idMedir = IDC_RPU_MEDIR;
    d.idGrabar = IDC_RPU_GRABAR;
    d.idCoordenadas = IDC_RPU_COORDENADAS;
    d.idFocoTecla = IDC_MR_JALON;
    d.estadoDiferencia = 1;
    d.ciclosParaPerder = 10;
    d.bloquearMedir = 1;
    d.jalonTrasConfig = 1;
    // Because of this, OnInitDialog can't use the ordinary cancel to report that the dialog did
    // not open; it calls the base class instead.
    d.cancelarComoAceptar = 1;
    return d;
}

} // namespace

// MostrarCoordenadas has no body here and comes from the frame, while Medir is this class's
// override, which may question the pole height before handing over to the frame.
BEGIN_MESSAGE_MAP(CRepPuntosDlg, CMarcoReplanteo)
    ON_BN_CLICKED(IDC_RPU_MEDIR, Medir)
    ON_BN_CLICKED(IDC_RPU_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_RPU_COORDENADAS, MostrarCoordenadas)
    ON_BN_CLICKED(IDC_RPU_ANTERIOR, PasarAnterior)
    ON_BN_CLICKED(IDC_RPU_SIGUIENTE, PasarSiguiente)
    ON_BN_CLICKED(IDC_RPU_EDITAR, EditarPunto)
    ON_BN_CLICKED(IDC_RPU_TOMAR, ApuntarObjetivo)
    ON_BN_CLICKED(IDC_RPU_ZOOM_MAS, AumentarZoom)
    ON_BN_CLICKED(IDC_RPU_ZOOM_MENOS, ReducirZoom)
END_MESSAGE_MAP()

CRepPuntosDlg::CRepPuntosDlg(CWnd* padre) : CMarcoReplanteo(IDD_REP_PUNTOS, padre, DiferenciasPuntos()) {}

void CRepPuntosDlg::DoDataExchange(CDataExchange* dx)
{
    CMarcoReplanteo::DoDataExchange(dx);
    DDX_Control(dx, IDC_RPU_MEDIR, botonMedir);
    DDX_Control(dx, IDC_RPU_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_RPU_COORDENADAS, botonCoordenadas);
    DDX_Control(dx, IDC_RPU_EDITAR, botonEditar);
    DDX_Control(dx, IDC_RPU_ZOOM_MAS, botonZoomMas);
    DDX_Control(dx, IDC_RPU_ZOOM_MENOS, botonZoomMenos);
    DDX_Control(dx, IDC_MR_CONFIG, botonConfig);
    DDX_Control(dx, IDC_RPU_TOMAR, botonTomar);
    DDX_Control(dx, IDC_RPU_INICIAR, botonIniciar);
    // The name is the one text the user types and the code reads back, in Pasar and EditarPunto.
    // UpdateData(FALSE) rewrites every text in this exchange, so calling it while the user types
    // would replace the name with the member's old value.
    DDX_Text(dx, IDC_RPU_NOMBRE, textoNombre);
    DDX_Text(dx, IDC_RPU_AZIMUT, textoAzimut);
    DDX_Text(dx, IDC_RPU_DISTANCIA, textoDistancia);
    DDX_Text(dx, IDC_RPU_COTA, textoCota);
    DDX_Text(dx, IDC_RPU_ETIQUETA_AVANCE, etiquetaAvance);
    DDX_Text(dx, IDC_RPU_AVANCE, textoAvance);
    DDX_Text(dx, IDC_RPU_ETIQUETA_LADO, etiquetaLado);
    DDX_Text(dx, IDC_RPU_LADO, textoLado);
    DDX_Text(dx, IDC_RPU_ETIQUETA_ALTURA, etiquetaAltura);
    DDX_Text(dx, IDC_RPU_ALTURA, textoAltura);
}

// Targets.

void CRepPuntosDlg::VaciarObjetivos(int modo)
{
    // Everything a former target left is dropped before a setter stores its own. objetivoListo
    // goes back to 0 and is raised only once a target is complete, so a setter that gives up
    // halfway leaves the dialog unable to open.
    puntos.Vaciar();
    rutaPuntos[0] = '\0';
    indiceInicial = indiceFinal = paso = 0;
    codigoSerie.clear();
    indiceActual = -1;
    modoObjetivo = modo;
    objetivoListo = 0;
}

int CRepPuntosDlg::FijarObjetivosFichero(int modo, int primero, int ultimo, int pasoSerie, const char* codigo)
{
    // Has to come before the assignments below, since it zeroes the range, the step and the code.
    VaciarObjetivos(modo);
    indiceInicial = primero;
    indiceFinal = ultimo;
    paso = pasoSerie;
    codigoSerie = codigo != nullptr ? codigo : "";
    if (!RutaPuntos(rutaPuntos))
        return 0;
    // After a failed read the list is emptied again, so that no partly read series can be stepped
    // through.
    if (!LeerObjetivosReplanteo(puntos, rutaPuntos)) {
        MensajeError(CATALOGO_EST, 8, 5);
        puntos.Vaciar();
        return 0;
    }
    // Only the start is checked here; Pasar checks each later position as it reaches it. With 5
    // points the valid starts are 0 to 4, and an empty file refuses any start.
    if (primero < 0 || primero >= puntos.NumElementos()) {
        MensajeError(CATALOGO_EST, 8, 8);
        return 0;
    }
    indiceActual = primero;
    nombreActual = puntos.Nombre(primero);
    puntoObjetivo = Punto3D{puntos.X(primero), puntos.Y(primero), puntos.Z(primero)};
    objetivoListo = 1;
    return 1;
}

void CRepPuntosDlg::FijarObjetivoCoordenadas(int modo, double x, double y, double z)
{
    VaciarObjetivos(modo);
    // Other modes return with objetivoListo still 0, so they give no target.
    if (modo != OBJETIVO_COORDENADAS && modo != OBJETIVO_DIBUJO)
        return;
    puntoObjetivo = Punto3D{x, y, z};
    nombreActual = modo == OBJETIVO_COORDENADAS ? NOMBRE_MANUAL : NOMBRE_CAD;
    objetivoListo = 1;
}

void CRepPuntosDlg::FijarObjetivoNombrado(int modo, double x, double y, double z)
{
    // The shared setter decides whether the mode is accepted and gives its fixed name; the
    // catalogue's word replaces that name only when a target was really set.
    FijarObjetivoCoordenadas(modo, x, y, z);
    if (objetivoListo)
        nombreActual = LeeMensaje(CATALOGO_EST, 9, modo == OBJETIVO_COORDENADAS ? 176 : 177);
}

// Opening.

BOOL CRepPuntosDlg::OnInitDialog()
{
    CMarcoReplanteo::OnInitDialog();
    PrepararFuenteGuia({IDC_RPU_AVANCE, IDC_RPU_LADO, IDC_RPU_ALTURA, IDC_RPU_ETIQUETA_AVANCE, IDC_RPU_ETIQUETA_LADO,
                        IDC_RPU_ETIQUETA_ALTURA, IDC_RPU_AZIMUT, IDC_RPU_DISTANCIA, IDC_RPU_COTA});
    // A series given from a file that could not be read has no target.
    char ruta[256];
    // Only typed coordinates do without the points file; a point picked on a drawing still needs
    // its path to be found. `ruta` serves just for this check.
    if ((modoObjetivo != OBJETIVO_COORDENADAS && !RutaPuntos(ruta)) || !objetivoListo) {
        // The call is qualified to go past the frame's own handling, where cancelling closes like
        // OK, so the opener can tell that the dialog never ran.
        CDialogoConEstado::OnCancel();
        return TRUE;
    }
    SetWindowText(LeeMensaje(CATALOGO_TUNEL, 9, 133));
    FijarTextoControl(this, IDC_RPU_ETIQUETA_NOMBRE, LeeMensaje(CATALOGO_TUNEL, 3, 13));
    FijarTextoControl(this, IDC_MR_ETIQUETA_JALON, LeeMensaje(CATALOGO_TUNEL, 6, 6));
    FijarTextoControl(this, IDC_RPU_GRUPO_TEORICOS, LeeMensaje(CATALOGO_TUNEL, 9, 89));
    FijarTextoControl(this, IDC_RPU_TOMAR, LeeMensaje(CATALOGO_TUNEL, 9, 90));
    FijarTextoControl(this, IDC_MR_FINO, LeeMensaje(CATALOGO_EST, 9, 72));

    // The view must be bound before the first DibujarReplanteo, which returns without drawing
    // while the view has no window.
    vista.Iniciar(GetDlgItem(IDC_MR_PANEL), 0);
    vista.ElegirPasoEscala(puntoObjetivo, PuntoEstacion);
    // The tolerances are copied here and not read again for each reading.
    tolLongitudinal = ConfiguracionActual.TolLongitudinal;
    tolTransversal = ConfiguracionActual.TolTransversal;

    LlenarJalones();
    const int remoto = EquipoTieneSoportaRC2();
    botonMedir.LoadBitmaps(remoto ? BMP_MARCO_MEDIR_REMOTO : BMP_MARCO_MEDIR);
    botonGrabar.LoadBitmaps(BMP_MARCO_GRABAR);
    botonCoordenadas.LoadBitmaps(BMP_PUNTOS_COORDENADAS[0], BMP_PUNTOS_COORDENADAS[1], BMP_PUNTOS_COORDENADAS[2]);
    botonEditar.LoadBitmaps(BMP_PUNTOS_EDITAR[0], BMP_PUNTOS_EDITAR[1], BMP_PUNTOS_EDITAR[2]);
    botonZoomMas.LoadBitmaps(BMP_MARCO_ZOOM_MAS);
    botonZoomMenos.LoadBitmaps(BMP_MARCO_ZOOM_MENOS);
    botonConfig.LoadBitmaps(BMP_MARCO_CONFIG);
    botonTomar.LoadBitmaps(BMP_PUNTOS_TOMAR);
    botonIniciar.LoadBitmaps(BMP_PUNTOS_TOMAR);
    textoNombre = nombreActual.c_str();

    PrepararModoFino();
    // The sideways row is filled only by the remote cycles. With Medir, a rod off the line is told
    // in a message box, so the row stays hidden.
    GetDlgItem(IDC_RPU_ETIQUETA_LADO)->ShowWindow(remoto ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_RPU_LADO)->ShowWindow(remoto ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_RPU_INICIAR)->ShowWindow(SW_HIDE);
    if (EquipoEsRobotizada() && !remoto)
        GetDlgItem(IDC_RPU_TOMAR)->ShowWindow(SW_SHOW);
    MostrarEstacion();
    // Shows the name and the other members first; PrepararObjetivo comes last because it writes to
    // the controls and draws in the view prepared above.
    UpdateData(FALSE);
    PrepararObjetivo();
    return TRUE;
}

// The instrument's share of aiming.

void CRepPuntosDlg::Pausar()
{
    // Only the step from 0 to 1 stops the poller. ApuntarObjetivo pauses (1), PrepararObjetivo may
    // pause again inside it (2), and the poller resumes when the outer Reanudar brings the count
    // back to 0.
    if (pausas++ == 0)
        PausarLecturaEstado();
}

void CRepPuntosDlg::Reanudar()
{
    // The test for a positive count keeps an extra call from driving it below zero, which would
    // make the next Pausar miss its step from 0 to 1.
    if (pausas > 0 && --pausas == 0)
        ReanudarLecturaEstado();
}

int CRepPuntosDlg::HablaConEquipo() const
{
    // True exactly when at least one of the two instrument calls in PrepararObjetivo will be made,
    // so the two conditions must be changed together.
    return (EquipoEsRobotizada() && !EquipoTieneSoportaRC2()) || EquipoTieneSoportaAzimutReplanteo();
}

void CRepPuntosDlg::PosicionarEnObjetivo()
{
    double distancia = 0.0, horizontal = 0.0, cenital = 0.0;
    // Only the two angles are used; the distance is worked out because the function returns all
    // three.
    CalcularLecturasTeoricas(&distancia, &horizontal, &cenital, &puntoObjetivo, &PuntoEstacion, FactorEscala);
    EquipoPosicionar(horizontal, cenital, 1, 1, 1);
}

void CRepPuntosDlg::PrepararObjetivo()
{
    // Clear the values of the previous target, and what its last reading left.
    textoAzimut = textoDistancia = textoCota = "-";
    // The old reading must go before the new target is shown, or Grabar would stay enabled for a
    // rod that was compared with another point.
    OlvidarGuia();
    UpdateData(FALSE);
    // The direction is the horizontal reading that points at the
    // target, as readings are reduced with azimuth = reading + correction.
    CalcularAzimutDistancia(&azimutObjetivo, &distanciaObjetivo, &PuntoEstacion, &puntoObjetivo, FactorEscala,
                            -CorreccionOrientacion);
    // Only the text is converted to the user's unit; azimutObjetivo stays in gon for the
    // comparison and for the instrument.
    textoAzimut = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, azimutObjetivo)).c_str();
    textoDistancia = Metros(distanciaObjetivo).c_str();
    textoCota = Metros(puntoObjetivo.z).c_str();
    FijarObjetivo(azimutObjetivo, distanciaObjetivo);
    UpdateData(FALSE);
    // Turn the instrument to the target, or send it the azimuth, where it can.
    if (HablaConEquipo()) {
        Pausar();
        if (EquipoEsRobotizada() && !EquipoTieneSoportaRC2())
            PosicionarEnObjetivo();
        if (EquipoTieneSoportaAzimutReplanteo())
            EquipoAzimutReplanteo(azimutObjetivo);
        Reanudar();
    }
    HabilitarMedir(1);
    // The scale step is chosen again because the new target may lie much nearer to or farther from
    // the station than the last one.
    vista.ElegirPasoEscala(puntoObjetivo, PuntoEstacion);
    DibujarReplanteo();
}

void CRepPuntosDlg::ApuntarObjetivo()
{
    // The outer pause spans the whole preparation, so the poller stays stopped during the redraw
    // too and not just during the instrument calls.
    Pausar();
    PrepararObjetivo();
    Reanudar();
}

void CRepPuntosDlg::Pasar(int sentido)
{
    // Reads the name box first: a name the user typed over the current one takes precedence over
    // stepping, in either direction.
    UpdateData(TRUE);
    const std::string texto = static_cast<const char*>(textoNombre);
    if (CompararNombres(texto.c_str(), nombreActual.c_str()) != 0) {
        const int i = BuscarNombreObjetivo(texto.c_str(), puntos);
        if (i >= 0) {
            // A target reached by name stands outside the series, which -1 records. The next step,
            // forwards or backwards, then starts again at indiceInicial.
            indiceActual = -1;
            nombreActual = texto;
            puntoObjetivo = Punto3D{puntos.X(i), puntos.Y(i), puntos.Z(i)};
            UpdateData(FALSE);
            PrepararObjetivo();
            return;
        }
        // The general message appears only when the call has not already warned about a line of
        // the file that may hold the point.
        if (!AvisarLineaQuePuedeTenerPunto(rutaPuntos, texto.c_str()))
            MensajeError(CATALOGO_EST, 8, 8);
        // The name was not found, so the current one is put back in the box; the step below then
        // goes ahead from the current target.
        textoNombre = nombreActual.c_str();
        UpdateData(FALSE);
    }
    int nuevo = indiceInicial;
    if (indiceActual != -1)
        nuevo = sentido < 0
                    ? IndiceObjetivoAnterior(modoObjetivo, indiceActual, indiceInicial, paso, codigoSerie.c_str(),
                                             puntos)
                    : IndiceObjetivoSiguiente(modoObjetivo, indiceActual, indiceFinal, paso, codigoSerie.c_str(),
                                              puntos);
    // An index outside the list means there is nowhere to go and the target stays. This also
    // covers a single point given by coordinates: the list is empty, so the starting index 0 is
    // already past its end.
    if (nuevo < 0 || nuevo >= puntos.NumElementos())
        return;
    IrAPosicion(nuevo);
}

// Expects an index already checked by the caller. The target's fields are set before
// PrepararObjetivo, which computes everything from them.
void CRepPuntosDlg::IrAPosicion(int indice)
{
    indiceActual = indice;
    nombreActual = puntos.Nombre(indice);
    puntoObjetivo = Punto3D{puntos.X(indice), puntos.Y(indice), puntos.Z(indice)};
    textoNombre = nombreActual.c_str();
    UpdateData(FALSE);
    PrepararObjetivo();
}

// Measuring.

void CRepPuntosDlg::Medir()
{
    // A zero pole height in prism mode is questioned, once, before the
    // frame measures.
    const CString jalon = TextoJalon();
    // Starts at -1 so that a text which is not a number can't pass for a zero height.
    double altura = -1.0;
    const bool jalonCero = !EquipoTieneSoportaRC2() && EsReal(jalon, &altura) && altura == 0.0;
    if (jalonCero && preguntarJalonCero && ConfiguracionActual.lecturaConPrisma != 0) {
        PausarLecturaEstado();
        if (!PreguntaSiNo(CATALOGO_TUNEL, 6, 16)) {
            // Answering no also uses up the question: the next Medir goes ahead with the zero
            // height unasked.
            preguntarJalonCero = 0;
            ReanudarLecturaEstado();
            return;
        }
    }
    if (jalonCero)
        preguntarJalonCero = 0;
    CMarcoReplanteo::Medir();
}

void CRepPuntosDlg::EvaluarLectura(double distancia, double horizontal, double cenital)
{
    if (distancia < DISTANCIA_MINIMA)
        return;
    // Worked out in a local first, so that a failed reduction leaves the last good point in
    // puntoMedido.
    Punto3D medido{};
    if (!CalcularCoordenadasPolares(&medido, distancia, horizontal, cenital, &PuntoEstacion, AlturaAparato,
                                    AlturaPrisma, CorreccionOrientacion, FactorEscala)) {
        MensajeError(CATALOGO_EST, 8, 7);
        return;
    }
    puntoMedido = medido;
    // Gives the reading a new number, by which Grabar knows whether the field book already holds
    // it.
    lecturas.Nueva();
    // Compares distanciaMedida and horizontalMedido, which this method does not set from its
    // parameters; they must already hold this reading when it is called.
    EvaluarMedida();
    GetDlgItem(IDC_RPU_COORDENADAS)->EnableWindow(TRUE);
    GetDlgItem(IDC_RPU_GRABAR)->EnableWindow(TRUE);
    DibujarReplanteo();
}

void CRepPuntosDlg::EvaluarMedida()
{
    // Kept apart from the current target so that Grabar records the point and name this reading
    // was really compared with.
    objetivoComparado = puntoObjetivo;
    nombreComparado = nombreActual;
    const DiferenciasReplanteo_t d = CalcularDiferenciasReplanteo(
        distanciaObjetivo, azimutObjetivo, distanciaMedida, horizontalMedido, puntoObjetivo.z, puntoMedido.z);
    // Both stay 0 when the rod is off the line, so the beep can't sound even if the height fits.
    int ladoDentro = 0, avanceDentro = 0;
    // The rod off the line of sight.
    if (d.lateral > tolTransversal) {
        MensajeAviso(AvisoFueraDeVisual(d, UnidadAngulos));
        // Off the line, the distance along it is no instruction to follow, so the forward row is
        // emptied and the message carries the figures.
        etiquetaAvance = textoAvance = textoLado = "";
        if (EquipoEsRobotizada() && !EquipoTieneSoportaRC2() && PreguntaSiNo(CATALOGO_EST, 9, 180)) {
            // After the instrument turns, this reading gives no further guidance and the height
            // row is not worked out. Answering no goes on to the height.
            PosicionarEnObjetivo();
            UpdateData(FALSE);
            return;
        }
    } else {
        // On the line: how far to move forward or back.
        ladoDentro = 1;
        avanceDentro =
            FilaMedida(d.longitudinal, tolLongitudinal, LeeMensaje(CATALOGO_EST, 9, 40), 141, 142, etiquetaAvance, textoAvance);
    }
    // And how far up or down.
    const int alturaDentro =
        FilaMedida(d.desnivel, tolLongitudinal, LeeMensaje(CATALOGO_TUNEL, 2, 55), 145, 146, etiquetaAltura, textoAltura);
    // A beep when the rod is within every tolerance.
    if (ladoDentro && avanceDentro && alturaDentro)
        ReproducirSonido("aviso.wav");
    UpdateData(FALSE);
}

// Straight into the controls, so that a name being typed is not undone;
// the members follow for the next exchange.
void CRepPuntosDlg::OlvidarGuia()
{
    etiquetaAvance = etiquetaAltura = "";
    textoAvance = textoLado = textoAltura = "-";
    const std::pair<int, const CString*> textos[] = {{IDC_RPU_ETIQUETA_AVANCE, &etiquetaAvance},
                                                     {IDC_RPU_AVANCE, &textoAvance},
                                                     {IDC_RPU_LADO, &textoLado},
                                                     {IDC_RPU_ETIQUETA_ALTURA, &etiquetaAltura},
                                                     {IDC_RPU_ALTURA, &textoAltura}};
    // The side label is not in the table, so its control keeps its text; the values go back to a
    // dash.
    for (const auto& [id, texto] : textos)
        SetDlgItemText(id, *texto);
    // Grabar stays disabled until EvaluarLectura or LecturaContinua accepts another reading.
    GetDlgItem(IDC_RPU_GRABAR)->EnableWindow(FALSE);
    CMarcoReplanteo::OlvidarGuia();
}

// Remote mode.

int CRepPuntosDlg::LecturaContinua(double distancia, double horizontal, double cenital)
{
    Punto3D medido{};
    if (!CalcularCoordenadasPolares(&medido, distancia, horizontal, cenital, &PuntoEstacion, AlturaAparato,
                                    AlturaPrisma, CorreccionOrientacion, FactorEscala))
        return 0;
    // Reached only when the reduction worked; a failed cycle answers 0 and leaves the last point,
    // its number and the guidance as they were.
    puntoMedido = medido;
    lecturas.Nueva();
    // Unlike EvaluarLectura, this path stores the raw reading itself, because Grabar passes these
    // three values to the field book.
    distanciaMedida = distancia;
    horizontalMedido = horizontal;
    verticalMedido = cenital;
    ActualizarGuiaContinua();
    // The rod read in the cycle can be recorded like one of "Medir".
    GetDlgItem(IDC_RPU_COORDENADAS)->EnableWindow(TRUE);
    GetDlgItem(IDC_RPU_GRABAR)->EnableWindow(TRUE);
    // The counter starts at 0 and goes up after the test, so the first picture comes on the 11th
    // good cycle. It is then reset and raised to 1, which puts the following ones on the 21st and
    // the 31st.
    if (ciclosRedibujo == CICLOS_POR_REDIBUJO) {
        RedibujarContinuo();
        ciclosRedibujo = 0;
    }
    ++ciclosRedibujo;
    return 1;
}

void CRepPuntosDlg::FilaContinua(int idEtiqueta, CString& etiqueta, int idValor, CString& valor, double x,
                                 double tolerancia, const char* etiquetaDentro, int numeroFuera)
{
    // Strict as in FilaMedida. With a tolerance of 0.02, -0.25 shows the outside label and 0.250;
    // the caller has already put the direction into `numeroFuera`, since the sign is lost here.
    const bool dentro = std::fabs(x) < tolerancia;
    etiqueta = dentro ? etiquetaDentro : LeeMensaje(CATALOGO_TUNEL, 9, numeroFuera);
    valor = dentro ? LeeMensaje(CATALOGO_EST, 9, 117) : Metros(std::fabs(x)).c_str();
    // Straight into the controls, so that a name being typed is not undone;
    // the members follow for the next exchange.
    SetDlgItemText(idEtiqueta, etiqueta);
    SetDlgItemText(idValor, valor);
}

void CRepPuntosDlg::ActualizarGuiaContinua()
{
    objetivoComparado = puntoObjetivo;
    nombreComparado = nombreActual;
    int codigoAvance = 0, codigoLado = 0;
    double avance = 0.0, lado = 0.0;
    // Takes the offset apart along and across the line between station and target, as a direction
    // code and an amount for each; the codes choose the labels below.
    DescomponerSegunPunto(&puntoMedido, &puntoObjetivo, &PuntoEstacion, &codigoAvance, &avance, &codigoLado, &lado);
    FilaContinua(IDC_RPU_ETIQUETA_AVANCE, etiquetaAvance, IDC_RPU_AVANCE, textoAvance, avance, tolLongitudinal,
                 LeeMensaje(CATALOGO_EST, 9, 40), codigoAvance == GUIA_DETRAS ? 141 : 142);
    FilaContinua(IDC_RPU_ETIQUETA_LADO, etiquetaLado, IDC_RPU_LADO, textoLado, lado, tolTransversal,
                 LeeMensaje(CATALOGO_TUNEL, 3, 35), codigoLado == GUIA_IZQUIERDA ? 143 : 144);
    // Target minus rod: with the target at 100.000 and the rod at 100.120 it is -0.120, which
    // picks label 145 and shows 0.120. The height is judged by the longitudinal tolerance, as it
    // is after Medir.
    const double dz = puntoObjetivo.z - puntoMedido.z;
    FilaContinua(IDC_RPU_ETIQUETA_ALTURA, etiquetaAltura, IDC_RPU_ALTURA, textoAltura, dz, tolLongitudinal,
                 LeeMensaje(CATALOGO_TUNEL, 2, 55), dz < 0.0 ? 145 : 146);
}

// Recording.

void CRepPuntosDlg::Grabar()
{
    // Held through all the questions below, so no remote cycle changes the reading while the user
    // answers. Each way out must call Reanudar once.
    Pausar();
    // The measurement may have been forgotten by the remote mode since
    // "Grabar" was enabled: a line without coordinates is no result.
    if (!HayPuntoMarco(puntoMedido)) {
        MensajeAviso(CATALOGO_EST, 8, 43);
        Reanudar();
        return;
    }
    const std::string descripcion = PedirDescripcion(1, CATALOGO_TUNEL, 9, 137, 2, 6);
    // Brings a name typed meanwhile into its member, so that the UpdateData(FALSE) further down
    // writes it back instead of undoing it. The record itself uses nombreComparado.
    UpdateData(TRUE);
    PuntoRes_t resultado =
        ResultadoReplanteo(puntoMedido, objetivoComparado, descripcion.c_str(), nombreComparado.c_str());
    // The reading and its number are copied before OlvidarGuia can run, because the field book is
    // asked about them afterwards.
    const double lectura[3] = {distanciaMedida, horizontalMedido, verticalMedido};
    const int numero = lecturas.Ultima();
    // One measurement is one record: Grabar waits for the next.
    if (GrabarResultadoReplanteo(resultado))
        OlvidarGuia();
    // Runs whether or not the record was written, and replaces the dashes OlvidarGuia may just
    // have set.
    textoAltura = etiquetaAltura = textoAvance = textoLado = etiquetaAvance = "";
    textoDistancia = textoAzimut = textoCota = "";
    UpdateData(FALSE);
    // A results line the file did not take leaves the reading to record
    // again: the field book is asked about it once.
    if (!lecturas.Anotada(numero) && AnotarEnLibreta(9, 138, 9, 139, lectura))
        lecturas.MarcarAnotada(numero);
    Reanudar();
}

void CRepPuntosDlg::EditarPunto()
{
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) != 1)
        return;
    const int registros = ContarRegistros(ruta);
    UpdateData(TRUE);
    int indice = -1;
    // The tests run in order: an empty file or an empty name stops here before any search, and a
    // name that is not found opens no editor.
    if (registros <= 0 || textoNombre.IsEmpty() ||
        !BuscarPuntoPorNombreYCodigo(textoNombre, "", rutaPuntos, indice))
        return;
    // Placed after the early returns, so none of them needs a matching Reanudar.
    Pausar();
    CEditarPuntoDLG editor(this);
    CopiarTexto(editor.RutaFichero, ruta, sizeof editor.RutaFichero - 1);
    editor.RegistroActual = indice;
    editor.ModoApertura = 2;
    editor.DoModal();
    Reanudar();
}

// The picture.

void CRepPuntosDlg::AumentarZoom()
{
    vista.AumentarPasoEscala();
    DibujarReplanteo();
}

void CRepPuntosDlg::ReducirZoom()
{
    vista.ReducirPasoEscala();
    DibujarReplanteo();
}

void CRepPuntosDlg::AnadirObjetos(VistaDibujo& v)
{
    // Works on copies, because the rotation below is only for the picture and must not touch the
    // real coordinates.
    Punto3D objetivo = puntoObjetivo, estacion = PuntoEstacion, medido = puntoMedido;
    const bool hayMedida = HayPuntoMarco(medido);
    if (hayMedida) {
        // In remote mode the operator is at the rod: the station is drawn
        // straight above it; otherwise the rod straight above the station.
        if (EquipoTieneSoportaRC2())
            OrientarVista(medido, estacion, objetivo);
        else
            OrientarVista(estacion, medido, objetivo);
    }
    // Only the dialog's own view is framed with the zoom step: on target and rod once there is a
    // reading, before that on station and target. The temporary view of RedibujarContinuo skips
    // this.
    if (&v == &vista) {
        Punto3D a, b;
        if (hayMedida)
            v.EncuadrarConPasoEscala(objetivo, medido, 0, &a, &b);
        else
            v.EncuadrarConPasoEscala(estacion, objetivo, 0, &a, &b);
    }
    v.Anadir(new CPunto(objetivo, FIGURA_DIANA, NEGRO, 6, 1));
    v.Anadir(new CPunto(estacion, FIGURA_TRIANGULO, ROJO, 6, 2));
    if (hayMedida)
        v.Anadir(new CPunto(medido, FIGURA_BANDERA, AZUL, 8, 2));
}

void CRepPuntosDlg::DibujarReplanteo()
{
    CWnd* pane = GetDlgItem(IDC_MR_PANEL);
    if (pane == nullptr || vista.Ventana() == nullptr)
        return;
    // AnadirObjetos adds a full new set each time, so the previous objects must be removed first
    // or they would pile up.
    vista.BorrarObjetos(1);
    vista.Limpiar();
    AnadirObjetos(vista);
    vista.Redibujar(0);
    // The scale bar is drawn through a view of its own that takes its scale from `vista`, which
    // keeps the bar out of the picture's objects.
    VistaDibujo barra;
    barra.Iniciar(pane, 0);
    barra.AnadirBarraEscala(vista);
}

void CRepPuntosDlg::RedibujarContinuo()
{
    CWnd* pane = GetDlgItem(IDC_MR_PANEL);
    if (pane == nullptr)
        return;
    // A view made for this one drawing, so `vista` keeps its objects and the zoom step the user
    // chose.
    VistaDibujo continua;
    continua.Iniciar(pane, 0);
    continua.Limpiar();
    AnadirObjetos(continua);
    continua.Redibujar(1);
    VistaDibujo barra;
    barra.Iniciar(pane, 0);
    barra.AnadirBarraEscala(continua);
}

// Closing.

void CRepPuntosDlg::AlCerrar() { GuardarUltimaBase(); }
