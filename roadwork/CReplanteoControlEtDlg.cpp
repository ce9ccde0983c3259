/*
 * Takes readings of the rod, compares them with the design slope and leaves the result ready to be
 * drawn and recorded. A reading enters through Medir or the status line's poll callback; both
 * paths meet in ControlarTalud, which runs Comparar. That fills the measured point, its offset,
 * its chainage and the reference elevation, which DibujarSeccion and Grabar read later, with
 * SIN_VALOR_REPLANTEO marking what is absent. The view's chainage pk can go back to the first
 * section while pkJalon keeps the rod's own. The settings must be in place before OnInitDialog,
 * which gets the sections from them.
 */
#include "roadwork/CReplanteoControlEtDlg.h"

#include <cmath>
#include <cstdlib>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "data/CamposLinea.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "platform/Clock.h"
#include "platform/WaitCursor.h"
#include "roadwork/CargaControlTalud.h"
#include "roadwork/SeccionControlTalud.h"
#include "roadwork/TextosCota.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "stakeout/PasosReplanteo.h"
#include "stakeout/ResultadoReplanteo.h"

std::atomic<int> LecturasFallidasControl{0};

BEGIN_MESSAGE_MAP(CReplanteoControlEtDlg, DialogoReplanteoEt)
    ON_BN_CLICKED(IDC_RC_MEDIR, Medir)
    ON_BN_CLICKED(IDC_RC_GRABAR, Grabar)
END_MESSAGE_MAP()

namespace {

const char* const CAPA_SECCION = "TRA";
constexpr int SIMBOLO_MEDIDO = 3;
// The drawing window: left of the texts, just below the title bar, so that
// a touch moved up 22 pixels falls on its own coordinates.
constexpr int CAD_RC_X = 0;
constexpr int CAD_RC_Y = 22;
constexpr int CAD_RC_ANCHO = 198;
constexpr int CAD_RC_ALTO = 258;
// Bitmaps: Grabar; Medir (normal, pressed, focused; the remote mode's own).
constexpr int BMP_GRABAR_CONTROL = 306;
constexpr int BMP_MEDIR_CONTROL[3] = {672, 670, 671};
constexpr int BMP_MEDIR_REMOTO_CONTROL = 594;

} // namespace

CReplanteoControlEtDlg::CReplanteoControlEtDlg(CWnd* padre) : DialogoReplanteoEt(IDD_REPLANTEO_CONTROL, padre)
{
    FijarPantallaCompleta(1);
    // Each dialog counts its own misses: a run never inherits the last one's.
    LecturasFallidasControl = 0;
}

CReplanteoControlEtDlg::~CReplanteoControlEtDlg()
{
    // Called in this destructor's body, while the members and overrides of this class still exist;
    // they are gone by the time a base destructor runs.
    CerrarSeguimiento(this, seguidor);
}

void CReplanteoControlEtDlg::FijarAjustes(const AjustesControlTalud_t& ajustes)
{
    manual = ajustes.manual;
    automatico = ajustes.automatico;
    cotaEje = ajustes.cotaEje;
    anchoPlataforma = ajustes.anchoPlataforma;
    talud = ajustes.talud;
    // The limit is 256 for the 257-byte buffer, which keeps the last byte for the terminator.
    CopiarTexto(codigoReferencia, ajustes.codigo, sizeof codigoReferencia - 1);
}

// The dialog changes none of these settings while it runs, so the caller gets back what
// FijarAjustes stored, or zeros and an empty code if it was not called.
AjustesControlTalud_t CReplanteoControlEtDlg::Ajustes() const
{
    AjustesControlTalud_t ajustes;
    ajustes.manual = manual;
    ajustes.automatico = automatico;
    ajustes.cotaEje = cotaEje;
    ajustes.anchoPlataforma = anchoPlataforma;
    ajustes.talud = talud;
    CopiarTexto(ajustes.codigo, codigoReferencia, sizeof ajustes.codigo - 1);
    return ajustes;
}

void CReplanteoControlEtDlg::DoDataExchange(CDataExchange* dx)
{
    // Binds controls but no values here: the three text lines are written straight to the window
    // by EscribirLineas.
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_RC_MEDIR, botonMedir);
    DDX_Control(dx, IDC_RC_CAD, cad);
    DDX_Control(dx, IDC_RC_GRABAR, botonGrabar);
}

// Opening.

BOOL CReplanteoControlEtDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(0, 9, 103));
    AnadirBotonTitulo(MenuOpcionesEquipo, static_cast<CDialogoBRENZO*>(this), 0);
    ActivarEstadoEquipo(IDC_RC_LINEA);
    cad.FijarPosicionVentana(CAD_RC_X, CAD_RC_Y);
    cad.FijarTamanoVentana(CAD_RC_ANCHO, CAD_RC_ALTO);
    CDialogoBRENZO::OnInitDialog();
    CrearFuenteNegrita(ALTO_FUENTE_NEGRITA);
    for (int id : {IDC_RC_LINEA, IDC_RC_PK, IDC_RC_GUIA, IDC_RC_COTA})
        GetDlgItem(id)->SetFont(FuenteNegrita(), FALSE);
    // The qualified OnCancel matters: this class's own override ends as OK does, and a dialog
    // whose data did not load must not close that way.
    if (!CargarDatos()) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    // Registered after the load has succeeded, because a poll reading is compared against the
    // axis, grade and sections. The callback casts its context back to this same class.
    if (EquipoTieneSoportaRC2() || EquipoTieneActivaTracking())
        FijarFuncionLectura(ActualizarLecturaContinua, this);
    MostrarInfoEstacion(GetDlgItem(IDC_RC_ESTACION));
    GetDlgItem(IDC_RC_ESTACION)->SetFont(FuenteNegrita(), FALSE);
    UpdateData(FALSE);
    IniciarVista();
    return TRUE;
}

int CReplanteoControlEtDlg::CargarDatos()
{
    toleranciaDesplazamiento = ConfiguracionActual.TolTransversal;
    teclaRapida = ConfiguracionActual.TeclaRapida;

    // A failure here returns 0 without a message from this method, unlike a section that cannot be
    // prepared, which is reported below.
    if (!CargarEjeControlTalud(eje, &nEje) || !CargarRasanteControlTalud(rasante, &nRasante))
        return 0;
    indiceEje.Construir(nEje, eje.data());

    if (!PrepararSeccion(manual, automatico, cotaEje, anchoPlataforma, talud)) {
        MensajeError(2, 7, 28);
        return 0;
    }
    botonGrabar.LoadBitmaps(BMP_GRABAR_CONTROL, 0, BMP_GRABAR_CONTROL);
    if (EquipoTieneSoportaRC2())
        botonMedir.LoadBitmaps(BMP_MEDIR_REMOTO_CONTROL, 0, BMP_MEDIR_REMOTO_CONTROL);
    else
        botonMedir.LoadBitmaps(BMP_MEDIR_CONTROL[0], BMP_MEDIR_CONTROL[1], BMP_MEDIR_CONTROL[2]);
    // Reading element 0 relies on PrepararSeccion, which answers 0 when there are no section
    // points.
    pkPrimeraSeccion = transversales.puntos[0].pk;
    UpdateData(FALSE);
    return 1;
}

// Gets the sections from the current cross-section file or builds them from the manual settings,
// and leaves pk on the first one. An automatic axis elevation needs a vertical alignment: with
// esManual = 1, esAutomatico = 1 and nRasante = 0 neither branch runs, the set stays empty and the
// answer is 0. A fixed elevation z0 works without one.
int CReplanteoControlEtDlg::PrepararSeccion(int esManual, int esAutomatico, double z0, double a, double b)
{
    BeginWaitCursor();
    int leido = 0;
    if (!esManual)
        leido = transversales.Leer(FicheroTransversalActual) > 0;
    else if (!esAutomatico || nRasante > 0)
        ConstruirSeccionManual(transversales, eje.data(), nEje, rasante.data(), nRasante, esAutomatico, z0, a, b);
    EndWaitCursor();
    if ((!esManual && !leido) || transversales.puntos.NumElementos() == 0)
        return 0;
    pk = transversales.puntos[0].pk;
    return 1;
}

void CReplanteoControlEtDlg::IniciarVista()
{
    // Taken before the pause, so that the restart below depends on whether tracking was on at
    // entry, whatever the pause does to it.
    const bool tracking = m_linea->trackingActivo.load() != 0;
    PausarLecturaEstado();
    Sleep(MS_ANTES_DE_VISTA);
    // Ocupado() answers true while this is set. It is cleared before tracking and polling start
    // again, so the first new cycle does not find the view busy.
    vistaOcupada = 1;
    PrepararVistaCAD();
    cad.ZoomExtension();
    vistaOcupada = 0;
    if (tracking)
        IniciarTracking();
    ReanudarLecturaEstado();
}

void CReplanteoControlEtDlg::PrepararVistaCAD()
{
    cad.FijarVisibilidadCapa(LeeMensaje(0, 4, 141), false);
    cad.CrearMenuPrincipal();
    cad.MostrarMenu();
    cad.Regenerar();
    DibujarSeccion();
}

// The section drawn.

void CReplanteoControlEtDlg::DibujarSeccion()
{
    // The layer is rebuilt from nothing on each call; otherwise old profiles, axis marks and rods
    // would pile up. In the drawing x is the offset from the axis and y the elevation.
    cad.EliminarCapa(CAPA_SECCION);
    Vector<double> desplazamientos, cotas;
    if (!transversales.PerfilSeccionCercana(desplazamientos, cotas, pk))
        return;
    const int n = desplazamientos.NumElementos();
    if (n == 0)
        return;
    double suma = 0.0;
    for (int i = 0; i < n; ++i)
        suma += cotas[i];
    // Joins neighbouring points, so 5 points give 4 lines and a single point gives none.
    for (int i = 0; i + 1 < n; ++i) {
        auto* linea = new CLineaCAD(Punto3D{desplazamientos[i], cotas[i], 0.0},
                                    Punto3D{desplazamientos[i + 1], cotas[i + 1], 0.0});
        linea->FijarColor(COLOR_SECCION_AZUL)->FijarGrosor(GROSOR_SECCION);
        cad.AnadirElemento(CAPA_SECCION, linea);
    }
    // The axis mark, as tall as the outer offset is wide.
    const double media = suma / n, largo = std::fabs(desplazamientos[n - 1]);
    // Centred on the mean elevation of the profile: with a mean of 100 and a last offset of -8 or
    // 8 it runs from 96 to 104 at offset 0. This local eje hides the member that holds the
    // alignment.
    auto* eje = new CLineaCAD(Punto3D{0.0, media - largo / 2, 0.0}, Punto3D{0.0, media + largo / 2, 0.0});
    eje->FijarColor(0)->FijarGrosor(GROSOR_SECCION);
    cad.AnadirElemento(CAPA_SECCION, eje);
    // One coordinate away from the marker is enough to draw the rod. Its offset is not reset when
    // the point is forgotten, so this test is what keeps an old offset off the drawing.
    if (puntoMedido.x != SIN_VALOR_REPLANTEO || puntoMedido.y != SIN_VALOR_REPLANTEO ||
        puntoMedido.z != SIN_VALOR_REPLANTEO) {
        auto* p = new CPuntoCAD(Punto3D{desplazamientoMedido, puntoMedido.z, 0.0}, NOMBRE_MEDIDO, "");
        p->FijarSimbolo(SIMBOLO_MEDIDO)->FijarTamano(TAMANO_MEDIDO);
        cad.AnadirElemento(CAPA_SECCION, p);
    }
    cad.Redibujar();
    cad.ZoomExtension();
}

// Measuring.

void CReplanteoControlEtDlg::Medir()
{
    if (!OrientacionParaMedir())
        return;
    MedidaPedida();
    // With a remote-controlled instrument the button only starts the prism search; the readings
    // then come through ActualizarLecturaContinua.
    if (EquipoTieneSoportaRC2()) {
        BuscarPrisma(IniciarBusquedaPrisma);
        return;
    }
    UpdateData(TRUE);
    double lectura[3] = {0.0, 0.0, 0.0};
    if (!LeerJalonNuevo(&botonMedir, &preguntarAlturaCero, ConfiguracionActual.modoAltaPrecision, lectura)) {
        VolverAPrimeraSeccion();
        return;
    }
    botonMedir.EnableWindow(TRUE);
    // Polling runs again before the comparison, so a cycle can deliver a reading while this
    // comparison has a message box open.
    ReanudarLecturaEstado();
    ControlarTalud(&lectura[0], &lectura[1], &lectura[2]);
}

// The markers are set before going back to the first section, because that redraws and would still
// show the rod.
void CReplanteoControlEtDlg::OlvidarGuia()
{
    puntoMedido = Punto3D{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
    cotaReferencia = SIN_VALOR_REPLANTEO;
    EscribirLineas("", "", "");
    VolverAPrimeraSeccion();
}

void CReplanteoControlEtDlg::VolverAPrimeraSeccion()
{
    // Moves the view alone: pkJalon stays, so a point that is kept can still be recorded under its
    // own chainage.
    pk = pkPrimeraSeccion;
    DibujarSeccion();
}

void CReplanteoControlEtDlg::EscribirLineas(const char* textoPk, const char* guia, const char* cota)
{
    SetDlgItemText(IDC_RC_PK, textoPk);
    SetDlgItemText(IDC_RC_GUIA, guia);
    SetDlgItemText(IDC_RC_COTA, cota);
}

// Every comparison runs on the interface thread, one at a time: one that
// arrives while another waits on its message box is dropped.
void CReplanteoControlEtDlg::ControlarTalud(double* distancia, double* horizontal, double* vertical)
{
    // A plain int is enough: the second entry comes on the same thread, from the messages a modal
    // box goes on dispatching.
    if (comparando)
        return;
    comparando = 1;
    Comparar(*distancia, *horizontal, *vertical);
    comparando = 0;
}

void CReplanteoControlEtDlg::Comparar(double distancia, double horizontal, double vertical)
{
    // Cleared first, so that the early returns below leave no guidance or reference from the
    // previous reading.
    EscribirLineas("", "", "");
    cotaReferencia = SIN_VALOR_REPLANTEO;
    const DisenoControlTalud_t diseno{eje.data(), nEje, &transversales, rasante.data(), nRasante, toleranciaDesplazamiento,
                                      codigoReferencia, &indiceEje};
    ComparacionTalud_t c;
    const int resultado = CompararControlTalud(distancia, horizontal, vertical, diseno, &c);
    // Runs for every result, and pkJalon is copied before the failure cases move pk. With the
    // first section at 0 and the rod on the axis at 120, pk goes back to 0 while pkJalon stays
    // 120, and that is what Grabar notes.
    SituarJalonTalud(c, &puntoMedido, &pk, &desplazamientoMedido);
    pkJalon = pk;
    switch (resultado) {
    // A reading without a chainage leaves no measured point: Grabar would
    // store it, or the one before it, under the first section's chainage.
    case TALUD_SIN_COORDENADAS:
        puntoMedido = Punto3D{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
        MensajeErrorLectura(2, 7, 32);
        VolverAPrimeraSeccion();
        return;
    case TALUD_FUERA_EJE:
        puntoMedido = Punto3D{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
        MensajeErrorLectura(2, 7, 33);
        VolverAPrimeraSeccion();
        return;
    // On the axis there is no side to compare, but the point is valid and is kept; it can be
    // recorded, with no reference elevation.
    case TALUD_EN_EJE:
        SetDlgItemText(IDC_RC_PK, c.infoPk);
        MensajeErrorLectura(2, 7, 34);
        VolverAPrimeraSeccion();
        return;
    // Also keeps the point. The explanation goes to the guidance line instead of a message box.
    case TALUD_SIN_SEGMENTO:
        SetDlgItemText(IDC_RC_PK, c.infoPk);
        SetDlgItemText(IDC_RC_GUIA, c.titulo);
        VolverAPrimeraSeccion();
        return;
    default:
        break;
    }
    // Set here alone with a real elevation, so a value in it means that the last comparison was
    // completed.
    cotaReferencia = c.cotaReferencia;
    EscribirLineas(c.infoPk, c.infoMov, c.infoCota);
    DibujarSeccion();
}

// On the status line's worker: a reading is handed to the interface thread
// for its comparison; misses are counted here, the only place that counts.
void CReplanteoControlEtDlg::ActualizarLecturaContinua(void* contexto)
{
    auto* dlg = static_cast<CReplanteoControlEtDlg*>(contexto);
    const LecturaDelCiclo lectura(*dlg);
    if (!lectura)
        return;
    if (LecturaSondeoValida(lectura.distancia, lectura.horizontal, lectura.vertical)) {
        LecturasFallidasControl = 0;
        dlg->EntregarLectura(lectura, [dlg](double d, double hz, double v) {
            double l[3] = {d, hz, v};
            dlg->ControlarTalud(&l[0], &l[1], &l[2]);
        });
        return;
    }
    // Five misses raise the counter from 0 to 5; the sixth finds 5 and goes on to forget the rod.
    // The counter then stays at 5, so later misses come through here too until a valid reading
    // sets it back to 0.
    if (LecturasFallidasControl.load() < MAXIMO_LECTURAS_FALLIDAS_CONTROL) {
        ++LecturasFallidasControl;
        return;
    }
    // The rod lost: nothing of where it stood goes on guiding.
    dlg->EntregarAVentana([dlg] {
        // Tested on the interface thread, which owns both members. Once the point is gone repeated
        // misses do nothing, and if a comparison is under way the next miss tries again.
        if (!dlg->comparando && dlg->puntoMedido.x != SIN_VALOR_REPLANTEO)
            dlg->OlvidarGuia();
    });
}

// Recording.

void CReplanteoControlEtDlg::Grabar()
{
    if (!OrientacionParaMedir())
        return;
    // Copies taken before the description is asked for, so that point, chainage and elevation
    // belong to one reading even if a new one replaces the members meanwhile.
    const Punto3D p = puntoMedido;
    const double pkGrabado = pkJalon, cotaProyecto = cotaReferencia;
    if (p.x == SIN_VALOR_REPLANTEO && p.y == SIN_VALOR_REPLANTEO && p.z == SIN_VALOR_REPLANTEO) {
        MensajeAviso(2, 8, 43);
        DibujarSeccion();
        return;
    }
    const std::string descripcion = PedirDescripcion(1, 2, 9, 107, 2, 86);
    // The design point compared with: the rod's plan position at the design
    // elevation; without one (beyond the sections) none is recorded.
    const Punto3D proyecto{p.x, p.y, cotaProyecto};
    PuntoRes_t resultado = ResultadoReplanteo(p, proyecto, descripcion.c_str(), "");
    CopiarTexto(resultado.notas, FormatearMensaje(2, 9, 158, pkGrabado), sizeof resultado.notas - 1);
    GrabarResultadoReplanteo(resultado);
    EscribirLineas("", "", "");
    // Forgetting the point keeps the same reading from being stored twice: another press without a
    // new one gets the notice above. pk is untouched, so the view stays on its section.
    puntoMedido = Punto3D{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
    cotaReferencia = SIN_VALOR_REPLANTEO;
    DibujarSeccion();
}

// Cancel closes as OK does.

void CReplanteoControlEtDlg::OnCancel() { OnOK(); }
