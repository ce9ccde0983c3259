/*
 * Checks rod readings against the design cross sections of a road project. Opening loads
 * configuration, sections, alignment and vertical alignment, and a failure there closes the
 * dialog. Single and continuous readings meet in ProcesarLectura, which turns a reading into a
 * point, finds its chainage and offset, works out the design elevation and draws the section. The
 * measured point, its chainage, its offset and the design elevation are kept as members that
 * drawing and recording use afterwards. The point doubles as the validity flag: while it is
 * SIN_PUNTO_MARCO nothing can be recorded.
 */
#include "roadwork/legacy/CRepVerticeDlg.h"

#include <cmath>
#include <string>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Vector.h"
#include "app/dialogs/TextoControl.h"
#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "data/FicheroResultados.h"
#include "instrument/Equipo.h"
#include "road/PkDesplazamiento.h"
#include "roadwork/TablasCarretera.h"
#include "roadwork/TextoPkDesplazamientoSeccion.h"
#include "roadwork/legacy/DibujoSeccionesAnteriores.h"
#include "roadwork/legacy/FicherosSeccionesProyecto.h"
#include "stakeout/PasosReplanteo.h"
#include "stakeout/ResultadoReplanteo.h"

BEGIN_MESSAGE_MAP(CRepVerticeDlg, CMarcoReplanteo)
    ON_BN_CLICKED(IDC_RV_MEDIR, Medir)
    ON_BN_CLICKED(IDC_RV_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_RV_COORDENADAS, MostrarCoordenadas)
END_MESSAGE_MAP()

namespace {

DiferenciasMarco DiferenciasVertice()
{
    DiferenciasMarco d;
    d.idMedir = IDC_RV_MEDIR;
    d.idGrabar = IDC_RV_GRABAR;
    d.idCoordenadas = IDC_RV_COORDENADAS;
    d.idFocoTecla = IDC_RV_GRABAR;
    d.jalonVacio[0] = 8;
    d.jalonVacio[1] = 13;
    d.jalonVacioContinuo[0] = 8;
    d.jalonVacioContinuo[1] = 2;
    d.finoSiempreEnLectura = 1;
    d.recargarConfiguracion = 1;
    d.sinMedidaCoordenadas[0] = 8;
    d.sinMedidaCoordenadas[1] = 14;
    d.sinMedidaComoError = 1;
    return d;
}

} // namespace

CRepVerticeDlg::CRepVerticeDlg(CWnd* padre) : CMarcoReplanteo(IDD_REP_VERTICE, padre, DiferenciasVertice()) {}

void CRepVerticeDlg::DoDataExchange(CDataExchange* dx)
{
    CMarcoReplanteo::DoDataExchange(dx);
    DDX_Control(dx, IDC_MR_CONFIG, botonConfig);
    DDX_Control(dx, IDC_RV_MEDIR, botonMedir);
    DDX_Control(dx, IDC_RV_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_RV_COORDENADAS, botonCoordenadas);
    DDX_Check(dx, IDC_RV_CODIGO, pedirCodigo);
    DDX_Text(dx, IDC_MR_LINEA_ESTADO, textoEstado);
}

// Loading.

int CRepVerticeDlg::CargarDatos()
{
    // The configuration comes first and the pictures last, so a failed load returns before any
    // control is touched.
    if (!CargarConfiguracion(&ConfiguracionActual))
        return 0;
    toleranciaNivel = TOLERANCIA_NIVEL_SECCION;

    char modificadas[256], transversales[256];
    if (FicherosSeccionesProyecto(modificadas, transversales) < 0)
        return 0;
    // The two file names are not treated alike: without modified sections the load ends here,
    // while an empty name for the plain ones is accepted further down and set B simply stays
    // empty.
    if (modificadas[0] == '\0') {
        MensajeAviso(2, 8, 42);
        return 0;
    }
    // Starts set B afresh, since it is not read at all when the project has no plain sections.
    seccionesB = Transversal();
    if (seccionesA.Leer(modificadas) <= 0) {
        MensajeError(2, 8, 15);
        return 0;
    }
    if (transversales[0] != '\0' && seccionesB.Leer(transversales) <= 0) {
        MensajeError(2, 8, 16);
        return 0;
    }

    const int lecturaEje[2] = {8, 17}, lecturaRasante[2] = {8, 19}, proyectoIlegible[2] = {8, 18};
    // The vertical alignment is read only once the alignment has loaded, because the || stops at
    // the first failure.
    if (!CargarEjeCarretera(eje, &numEje, lecturaEje) ||
        !CargarRasanteCarretera(rasante, &numRasante, lecturaRasante, proyectoIlegible))
        return 0;
    // ProcesarLectura hands this index over together with `eje` and `numEje`, so it has to be
    // rebuilt whenever those change.
    indiceEje.Construir(numEje, eje.data());

    CargarBitmapsMarco(botonGrabar, botonMedir, botonCoordenadas, botonConfig);

    LlenarJalones();
    UpdateData(FALSE);
    return 1;
}

// Opening.

BOOL CRepVerticeDlg::OnInitDialog()
{
    // The base is called by name at CDialogoConEstado, so an OnInitDialog in CMarcoReplanteo would
    // not run from here; the fine mode and the station are prepared below instead.
    CDialogoConEstado::OnInitDialog();
    PrepararFuenteGuia({IDC_RV_PK, IDC_RV_MENSAJE, IDC_RV_COTA});
    if (!CargarDatos()) {
        EndDialog(RESULTADO_SIN_DATOS_VERTICE);
        return FALSE;
    }
    SetWindowText(LeeMensaje(2, 2, 75));
    FijarTextoControl(this, IDC_MR_FINO, LeeMensaje(2, 9, 72));
    FijarTextoControl(this, IDC_RV_CODIGO, LeeMensaje(2, 2, 76));
    FijarTextoControl(this, IDC_MR_ETIQUETA_JALON, LeeMensaje(2, 2, 42));
    PrepararModoFino();
    MostrarEstacion();
    UpdateData(FALSE);
    return TRUE;
}

// Measuring.

void CRepVerticeDlg::EvaluarLectura(double distancia, double horizontal, double vertical)
{
    ProcesarLectura(distancia, horizontal, vertical);
}

int CRepVerticeDlg::LecturaContinua(double distancia, double horizontal, double vertical)
{
    ProcesarLectura(distancia, horizontal, vertical);
    // The answer is 1 even for a reading that could not be placed; that failure has already been
    // shown by ProcesarLectura.
    return 1;
}

void CRepVerticeDlg::TextosVacios()
{
    for (int id : {IDC_RV_PK, IDC_RV_MENSAJE, IDC_RV_COTA})
        SetDlgItemText(id, "");
}

void CRepVerticeDlg::OlvidarGuia()
{
    TextosVacios();
    CMarcoReplanteo::OlvidarGuia();
}

void CRepVerticeDlg::AvisarMedida(int grupoRemoto, int numeroRemoto, int grupo, int numero)
{
    // The first pair of numbers is the status line's text and the second the box's, so that a
    // failure in remote mode does not stop the work with a box at each cycle.
    if (!EquipoTieneSoportaRC2()) {
        MensajeError(2, grupo, numero);
        return;
    }
    // The status line shows it at once; the poller's next line replaces it.
    textoEstado = LeeMensaje(2, grupoRemoto, numeroRemoto);
    SetDlgItemText(IDC_MR_LINEA_ESTADO, textoEstado);
}

void CRepVerticeDlg::ProcesarLectura(double distancia, double horizontal, double vertical)
{
    // Cleared before anything can fail, so that the early returns leave no chainage or elevation
    // of an earlier reading on screen.
    TextosVacios();

    // A reading that cannot be placed on the alignment leaves nothing to
    // record: the previous reading's chainage must not go with it.
    int reducida = 0;
    Punto3D medido = ReducirLecturaJalon(distancia, horizontal, vertical, &reducida);
    if (!reducida) {
        // Grabar and MostrarCoordenadas refuse to go on while the point is this mark. The chainage
        // and offset members keep their old values, so they mean something only beside a valid
        // point.
        puntoMedido = SIN_PUNTO_MARCO;
        AvisarMedida(6, 97, 8, 7);
        LimpiarPanel();
        return;
    }
    Eje_t pie{};
    double desplazamiento = 0.0;
    // `pie` receives the foot of the rod on the alignment, whose pk is the chainage.
    if (!CalcularPkDesplazamientoEnEje(&medido, numEje, eje.data(), &pie, &desplazamiento, 1, 1, &indiceEje)) {
        puntoMedido = SIN_PUNTO_MARCO;
        AvisarMedida(8, 11, 8, 11);
        LimpiarPanel();
        return;
    }
    // Stored only after both steps have succeeded, so point, chainage and offset belong to the
    // same reading.
    puntoMedido = medido;
    pkMedido = pie.pk;
    desplazamientoMedido = desplazamiento;

    std::string textoPk;
    TextoPkDesplazamientoSeccion(textoPk, pkMedido, desplazamientoMedido);
    char mensaje[256] = "";
    // Only set A and the vertical alignment enter the design elevation. `mensaje` starts empty, so
    // the message control stays blank when there is nothing to say.
    cotaProyecto =
        CotaProyectoSeccion(mensaje, pkMedido, desplazamientoMedido, seccionesA, rasante.data(), numRasante);
    int dentro = 0;
    const std::string textoCota = TextoCotaSeccion(medido.z, cotaProyecto, toleranciaNivel, &dentro);

    SetDlgItemText(IDC_RV_PK, textoPk.c_str());
    SetDlgItemText(IDC_RV_COTA, textoCota.c_str());
    SetDlgItemText(IDC_RV_MENSAJE, mensaje);

    // A section that cannot be drawn does not undo the reading: its texts stay and it can still be
    // recorded.
    if (!DibujarSeccion()) {
        AvisarMedida(8, 12, 8, 12);
        LimpiarPanel();
    }
}

// Drawing.

void CRepVerticeDlg::LimpiarPanel()
{
    if (CWnd* panel = GetDlgItem(IDC_MR_PANEL)) {
        VistaDibujo vista(panel, 0);
        vista.Limpiar();
    }
}

int CRepVerticeDlg::DibujarSeccion()
{
    CWnd* panel = GetDlgItem(IDC_MR_PANEL);
    if (panel == nullptr)
        return 0;
    VistaDibujo vista(panel, 0);
    vista.Limpiar();
    vista.BorrarObjetos(1);

    // The pane has already been cleared, so a failure here leaves it blank rather than showing an
    // older section.
    if (!AnadirSeccionesAnteriores(vista, seccionesA, seccionesB, pkMedido, puntoMedido, desplazamientoMedido))
        return 0;
    vista.Redibujar(1);
    return 1;
}

void CRepVerticeDlg::DibujarReplanteo()
{
    // The first paint only blanks the pane; later ones draw the section again from the stored
    // reading, without a message if that fails.
    if (primerPintado) {
        primerPintado = 0;
        LimpiarPanel();
        return;
    }
    DibujarSeccion();
}

// Recording.

void CRepVerticeDlg::Grabar()
{
    if (!HayPuntoMarco(puntoMedido)) {
        MensajeError(2, 8, 14);
        LimpiarPanel();
        return;
    }
    // What is recorded is the measurement on screen now, whatever a remote
    // cycle brings while the description is asked.
    const Punto3D medido = puntoMedido;
    const double pk = pkMedido, desplazamiento = desplazamientoMedido, cota = cotaProyecto;
    PausarLecturaEstado();
    // Brings the state of the check box into `pedirCodigo`, which PedirDescripcion receives on the
    // next line.
    UpdateData(TRUE);
    const std::string descripcion = PedirDescripcion(pedirCodigo, 2, 2, 86, 9, 107);
    PuntoRes_t r = ResultadoReplanteo(medido, PuntoProyectoSeccion(medido, cota), descripcion.c_str(), "");
    FormatearEn(r.notas, sizeof r.notas, LeeMensaje(2, 9, 137), pk, desplazamiento);
    GrabarResultadoReplanteo(r);
    // The reading is used up, so pressing the button again without a new one stops at the check at
    // the top.
    puntoMedido = SIN_PUNTO_MARCO;
    TextosVacios();
    LimpiarPanel();
    ReanudarLecturaEstado();
}

void CRepVerticeDlg::MostrarCoordenadas()
{
    if (!HayPuntoMarco(puntoMedido)) {
        MensajeError(2, 8, 14);
        LimpiarPanel();
        return;
    }
    CMarcoReplanteo::MostrarCoordenadas();
    // Draws the section again once the frame has shown the coordinates.
    DibujarSeccion();
}
