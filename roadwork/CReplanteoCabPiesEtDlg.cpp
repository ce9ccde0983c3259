/*
 * Guides the user, reading by reading, to the slope head or foot of each design section and
 * records the points reached. A reading arrives from the Medir button or from the status line's
 * continuous cycle, is computed into estado, and is then shown as texts and as a drawing of the
 * section. The stepping methods change the current section and discard the last reading; Grabar
 * stores that reading and moves on. estado is shared between threads, so cerrojo is held for its
 * accesses while the dialog is running. The drawing and several display methods take the lock
 * themselves and must be called with it released.
 */
#include "roadwork/CReplanteoCabPiesEtDlg.h"

#include <cmath>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "data/FicheroResultados.h"
#include "data/LineasFichero.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "platform/Clock.h"
#include "app/dialogs/NumeroTecleado.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "common/CCotaReferenciaDlg.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "stakeout/PasosReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoCabPiesEtDlg, DialogoReplanteoEt)
    ON_BN_CLICKED(IDC_CP_MEDIR, Medir)
    ON_BN_CLICKED(IDC_CP_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_CP_ANTERIOR, PkAnterior)
    ON_BN_CLICKED(IDC_CP_SIGUIENTE, PkSiguiente)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF COLOR_TALUD_OPCIONAL = RGB(255, 0, 0);

const TextoControl ETIQUETAS[] = {
    {IDC_CP_ETIQUETA_PK, 0, 1, 93},
    {IDC_CP_ETIQUETA_AZ_IZQUIERDA, 2, 9, 148}, {IDC_CP_ETIQUETA_D_IZQUIERDA, 2, 9, 151},
    {IDC_CP_ETIQUETA_Z_IZQUIERDA, 2, 9, 152},  {IDC_CP_ETIQUETA_AZ_DERECHA, 2, 9, 149},
    {IDC_CP_ETIQUETA_D_DERECHA, 2, 9, 150},    {IDC_CP_ETIQUETA_Z_DERECHA, 2, 9, 153},
};

// Marks "no point" in estado and in the dialog's copies. HayPunto looks at x alone, so a point
// must be set or cleared as a whole.
const Punto3D SIN_PUNTO{SIN_VALOR, SIN_VALOR, SIN_VALOR};

bool HayPunto(const Punto3D& p) { return p.x != SIN_VALOR; }

} // namespace

CReplanteoCabPiesEtDlg::CReplanteoCabPiesEtDlg(CWnd* padre) : DialogoReplanteoEt(IDD_CABEZAS_PIES, padre)
{
    FijarPantallaCompleta(1);
    // The dialog owns the calculator, while estado keeps only a plain pointer to it; that pointer
    // is good only as long as this dialog exists.
    calculoCota = std::make_unique<CCotaReferenciaDlg>();
    estado.cotaReferencia = calculoCota.get();
}

CReplanteoCabPiesEtDlg::~CReplanteoCabPiesEtDlg()
{
    // A callback may be waiting for the interface thread to show its
    // reading: that work is let run (it finds the dialog gone) until none is left.
    CerrarSeguimiento(this, seguidor);
}

// To be called before DoModal: OnInitDialog loads the project and computes the first section from
// what is stored here.
void CReplanteoCabPiesEtDlg::FijarDatos(const DatosCabezasPies_t& datos)
{
    FijarDatosCabezasPies(estado, datos);
    pedirCodigo = datos.pedirCodigo;
}

void CReplanteoCabPiesEtDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CP_CAD, cad);
    DDX_Control(dx, IDC_CP_MEDIR, botonMedir);
    DDX_Control(dx, IDC_CP_GRABAR, botonGrabar);
    DDX_Text(dx, IDC_CP_PK, textoPk);
    DDX_Text(dx, IDC_CP_AZ_IZQUIERDA, textosIzquierda[0]);
    DDX_Text(dx, IDC_CP_D_IZQUIERDA, textosIzquierda[1]);
    DDX_Text(dx, IDC_CP_Z_IZQUIERDA, textosIzquierda[2]);
    DDX_Text(dx, IDC_CP_AZ_DERECHA, textosDerecha[0]);
    DDX_Text(dx, IDC_CP_D_DERECHA, textosDerecha[1]);
    DDX_Text(dx, IDC_CP_Z_DERECHA, textosDerecha[2]);
    DDX_Text(dx, IDC_CP_LINEA, textoEstado);
}

// Opening.

BOOL CReplanteoCabPiesEtDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 2, 43));
    AnadirBotonTitulo(MenuOpcionesEquipo, static_cast<CDialogoBRENZO*>(this), 0);
    ActivarEstadoEquipo(IDC_CP_LINEA);
    // Position and size are given before the base class initialises the dialog, which is when the
    // exchange attaches the CAD control.
    cad.FijarPosicionVentana(CAD_CP_X, CAD_CP_Y);
    cad.FijarTamanoVentana(CAD_CP_ANCHO, CAD_CP_ALTO);
    CDialogoBRENZO::OnInitDialog();

    CrearFuenteNegrita(ALTO_FUENTE_NEGRITA);
    for (int id : {IDC_CP_LINEA, IDC_CP_PK_MEDIDO, IDC_CP_GUIA, IDC_CP_COTA})
        GetDlgItem(id)->SetFont(FuenteNegrita(), FALSE);
    if (!CargarDatos()) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    SetWindowText(LeeMensaje(2, 2, 43));
    FijarTextosControles(this, ETIQUETAS);
    // The continuous reading is hooked in only after CargarDatos has succeeded, so that no cycle
    // finds the sections still unloaded.
    if (EquipoTieneSoportaRC2() || EquipoTieneActivaTracking())
        FijarFuncionLectura(ActualizarLecturaContinua, this);
    MostrarInfoEstacion(GetDlgItem(IDC_CP_ESTACION));
    GetDlgItem(IDC_CP_ESTACION)->SetFont(FuenteNegrita(), FALSE);
    UpdateData(FALSE);
    IniciarVista();
    return TRUE;
}

// Loads the project into estado, then prepares the buttons, the prism height, the tolerances and
// the first section's points. A return of 0 means the project could not be loaded, and
// OnInitDialog then closes the dialog.
int CReplanteoCabPiesEtDlg::CargarDatos()
{
    {
        std::lock_guard bloqueo(cerrojo);
        if (!CargarProyectoCabezasPies(estado, FicheroTransversalActual))
            return 0;
    }
    if (EquipoTieneSoportaRC2()) {
        botonMedir.LoadBitmaps(BMP_ET_MEDIR_REMOTO, 0, BMP_ET_MEDIR_REMOTO);
    } else {
        botonMedir.LoadBitmaps(BMP_ET_MEDIR[0], BMP_ET_MEDIR[1], BMP_ET_MEDIR[2]);
    }
    botonGrabar.LoadBitmaps(BMP_ET_GRABAR, 0, BMP_ET_GRABAR);
    // Without a prism there is no height to allow for; a value left from earlier work would
    // otherwise remain in the shared AlturaPrisma.
    if (!ConfiguracionActual.lecturaConPrisma)
        AlturaPrisma = 0.0;
    {
        // The lock is taken in short blocks because PonerTextosDiseno, just below, takes it again.
        std::lock_guard bloqueo(cerrojo);
        CalcularPuntosPk(estado, estado.pkActual);
        estado.toleranciaLinea = ConfiguracionActual.TolLongitudinal;
        estado.toleranciaDesplazamiento = ConfiguracionActual.TolTransversal;
        textoPk = FormatearTexto("%0.3lf", estado.pkActual);
    }
    PonerTextosDiseno();
    teclaCaptura = ConfiguracionActual.TeclaRapida;
    UpdateData(FALSE);
    return 1;
}

// Copies the design texts from estado to the bound members only; they reach the screen with the
// caller's UpdateData(FALSE).
void CReplanteoCabPiesEtDlg::PonerTextosDiseno()
{
    std::lock_guard bloqueo(cerrojo);
    for (int i = 0; i < 3; ++i) {
        textosIzquierda[i] = estado.textosIzquierda[i];
        textosDerecha[i] = estado.textosDerecha[i];
    }
}

void CReplanteoCabPiesEtDlg::IniciarVista()
{
    // Noted before the pause, so that tracking is started again only if it was active when the
    // view began to be built. vistaOcupada is set for as long as the CAD view is being prepared.
    const bool tracking = m_linea->trackingActivo.load() != 0;
    PausarLecturaEstado();
    Sleep(MS_ANTES_DE_VISTA);
    vistaOcupada = 1;
    PrepararVistaCAD();
    cad.ZoomExtension();
    vistaOcupada = 0;
    if (tracking)
        IniciarTracking();
    ReanudarLecturaEstado();
}

void CReplanteoCabPiesEtDlg::PrepararVistaCAD()
{
    cad.FijarVisibilidadCapa(LeeMensaje(0, 4, 141), false);
    cad.CrearMenuPrincipal();
    cad.MostrarMenu();
    cad.Regenerar();
    // The chainage is copied out and the lock released first, since DibujarSeccion locks for
    // itself.
    double pk;
    {
        std::lock_guard bloqueo(cerrojo);
        pk = estado.pkActual;
    }
    DibujarSeccion(pk);
}

// The section in section coordinates (offset along X, elevation along Y):
// its segments, the outer one replaced by the optional slope where that is
// in use on the side of the last reading, the axis mark and the rod.
void CReplanteoCabPiesEtDlg::DibujarSeccion(double pk)
{
    cad.EliminarCapa(CAPA_SECCION_CABEZAS_PIES);
    // While the follower is stopping, drawing is given up here and again between segments, so that
    // closing need not wait for a whole section.
    if (EquipoTieneSoportaRC2() && seguidor.Parando())
        return;
    Vector<double> desplazamientos, cotas;
    int lado, opcional;
    double talud;
    Punto3D medido;
    double desplazamientoMedido;
    {
        std::lock_guard bloqueo(cerrojo);
        if (!estado.secciones.PerfilSeccionCercana(desplazamientos, cotas, pk))
            return;
        lado = estado.lado;
        opcional = estado.taludOpcional;
        talud = estado.taludEnUso;
        medido = estado.puntoMedido;
        desplazamientoMedido = estado.desplazamientoMedido;
    }
    const int n = desplazamientos.NumElementos();
    if (n == 0)
        return;
    double suma = 0.0;
    for (int i = 0; i < n; ++i)
        suma += cotas[i];
    // The mean of the design elevations, used only to centre the axis mark vertically.
    const double media = suma / n;
    for (int i = 0; i + 1 < n; ++i) {
        if (EquipoTieneSoportaRC2() && seguidor.Parando())
            return;
        Punto3D a{desplazamientos[i], cotas[i], 0.0};
        Punto3D b{desplazamientos[i + 1], cotas[i + 1], 0.0};
        COLORREF color = COLOR_SECCION;
        if (i == 0 && opcional && lado == 0) {
            // From the edge (the second point) outwards on the slope in use.
            const double o = b.x, z = b.y;
            // The outer end is placed as far again from the edge as the edge is from the axis.
            // With the edge at offset -8, elevation 100 and a slope of 0.5, it falls at -16 and
            // 100 + 8 * 0.5 = 104; a slope of -0.5 gives 96.
            a = Punto3D{o - std::fabs(o), std::fabs(z) + std::fabs(o) * talud, 0.0};
            color = COLOR_TALUD_OPCIONAL;
        }
        if (i == n - 2 && opcional && lado == 1) {
            const double o = a.x, z = a.y;
            // The same on the right: an edge at offset 8, elevation 100 and slope 0.5 puts the end
            // at 16 and 104.
            b = Punto3D{std::fabs(o) + std::fabs(o), std::fabs(z) + std::fabs(o) * talud, 0.0};
            color = COLOR_TALUD_OPCIONAL;
        }
        auto* linea = new CLineaCAD(a, b);
        linea->FijarColor(color)->FijarGrosor(GROSOR_SECCION);
        cad.AnadirElemento(CAPA_SECCION_CABEZAS_PIES, linea);
        // Keeps the end actually drawn, which the optional slope may have moved, because the
        // height of the axis mark is taken from it.
        if (i == n - 2)
            desplazamientos[n - 1] = b.x;
    }
    // The axis mark is as tall as the last offset is wide, centred on the mean elevation: an
    // offset of 16 and a mean of 100 draw it from 92 to 108.
    const double h = std::fabs(desplazamientos[n - 1]);
    auto* eje = new CLineaCAD(Punto3D{0.0, media - h / 2, 0.0}, Punto3D{0.0, media + h / 2, 0.0});
    eje->FijarColor(COLOR_EJE)->FijarGrosor(GROSOR_SECCION);
    cad.AnadirElemento(CAPA_SECCION_CABEZAS_PIES, eje);
    // The rod only where its offset is known: a reading off the alignment
    // has none.
    const Punto3D rod{desplazamientoMedido, medido.z, 0.0};
    if (HayPunto(medido) && desplazamientoMedido != SIN_VALOR) {
        auto* punto = new CPuntoCAD(rod, NOMBRE_MEDIDO, "");
        punto->FijarSimbolo(SIMBOLO_ASPA)->FijarTamano(TAMANO_MEDIDO);
        cad.AnadirElemento(CAPA_SECCION_CABEZAS_PIES, punto);
    }
    cad.Redibujar();
    // A rod beyond the section's ends would be drawn outside the view: the
    // view takes it in.
    if (HayPunto(medido) && desplazamientoMedido != SIN_VALOR) {
        Punto3D enPantalla;
        cad.MundoAPantalla(&enPantalla, rod);
        CRect ventana;
        cad.GetClientRect(&ventana);
        if (enPantalla.x < 0 || enPantalla.y < 0 || enPantalla.x > ventana.Width() || enPantalla.y > ventana.Height())
            cad.ZoomExtension();
    }
}

// Measuring.

void CReplanteoCabPiesEtDlg::Medir()
{
    if (!OrientacionParaMedir())
        return;
    MedidaPedida();
    // These instruments start a prism search and the method ends without a reading of its own; the
    // others are read at once, here.
    if (EquipoTieneSoportaRC2()) {
        BuscarPrisma(IniciarBusquedaPrisma);
        return;
    }
    // Brings in a chainage the user may have typed; otherwise the UpdateData(FALSE) in
    // MostrarLectura would overwrite it with the old text.
    UpdateData(TRUE);
    double lectura[3] = {0.0, 0.0, 0.0};
    if (LeerLecturaNueva(lectura, ConfiguracionActual.modoAltaPrecision))
        ProcesarLectura(lectura[0], lectura[1], lectura[2]);
}

void CReplanteoCabPiesEtDlg::ProcesarLectura(double distancia, double horizontal, double vertical)
{
    VaciarGuia();
    LecturaCabezasPies_t lectura;
    {
        std::lock_guard bloqueo(cerrojo);
        // The leading :: selects the free function that does the computing; without it the name
        // would mean this method. The results are copied to the dialog's members under the same
        // lock, so both copies agree.
        lectura = ::ProcesarLectura(estado, distancia, horizontal, vertical, EquipoTieneSoportaRC2());
        puntoMedido = estado.puntoMedido;
        puntoObjetivo = estado.puntoObjetivo;
    }
    MostrarLectura(lectura);
}

// Shows what a reading has to report besides its guidance. Each part is optional, and an empty
// text leaves what is on display. The state text goes into the bound member only, so the caller
// has to bring it to the screen.
void CReplanteoCabPiesEtDlg::AplicarFallos(const LecturaCabezasPies_t& l)
{
    if (!l.estado.empty())
        textoEstado = l.estado.c_str();
    if (l.mostrarPk)
        SetDlgItemText(IDC_CP_PK_MEDIDO, l.textoPk.c_str());
    if (!l.error.empty())
        MensajeErrorLectura(l.error);
}

void CReplanteoCabPiesEtDlg::MostrarLectura(const LecturaCabezasPies_t& l)
{
    AplicarFallos(l);
    double pk;
    {
        std::lock_guard bloqueo(cerrojo);
        // A complete reading is drawn against the section nearest the rod; an incomplete one falls
        // back to the section being staked out.
        pk = l.completa ? estado.pkMedido : estado.pkActual;
    }
    if (l.completa) {
        SetDlgItemText(IDC_CP_PK_MEDIDO, l.textoPk.c_str());
        SetDlgItemText(IDC_CP_GUIA, l.textoGuia.c_str());
        SetDlgItemText(IDC_CP_COTA, l.textoCota.c_str());
        UpdateData(FALSE);
    }
    DibujarSeccion(pk);
}

// The polled reading's texts, and nothing from the edit fields: the user
// may be typing a chainage meanwhile.
void CReplanteoCabPiesEtDlg::MostrarLecturaContinua(const LecturaCabezasPies_t& l)
{
    VaciarGuia();
    AplicarFallos(l);
    // Written straight to the control because there is no UpdateData here to carry textoEstado to
    // it.
    if (!l.estado.empty())
        SetDlgItemText(IDC_CP_LINEA, l.estado.c_str());
    SetDlgItemText(IDC_CP_PK_MEDIDO, l.textoPk.c_str());
    SetDlgItemText(IDC_CP_GUIA, l.textoGuia.c_str());
    SetDlgItemText(IDC_CP_COTA, l.textoCota.c_str());
    double pk;
    {
        std::lock_guard bloqueo(cerrojo);
        pk = l.completa ? estado.pkMedido : estado.pkActual;
    }
    DibujarSeccion(pk);
}

// On the status line's worker: the cycle goes to the interface thread,
// which counts it as a miss or computes the reading, and shows it; the
// worker waits for it.
void CReplanteoCabPiesEtDlg::ActualizarLecturaContinua(void* contexto)
{
    auto* dlg = static_cast<CReplanteoCabPiesEtDlg*>(contexto);
    // This object stands for the cycle's reading and lives until the end of the function, so it
    // outlasts the delivery below.
    const LecturaDelCiclo lectura(*dlg);
    if (!lectura)
        return;
    dlg->EntregarLectura(
        lectura, [dlg](double d, double hz, double v) { dlg->SeguirLectura(d, hz, v); }, true);
}

void CReplanteoCabPiesEtDlg::SeguirLectura(double distancia, double horizontal, double vertical)
{
    if (!LecturaCicloValida(distancia, horizontal, vertical)) {
        bool perdido;
        {
            std::lock_guard bloqueo(cerrojo);
            // Whether there was a rod is noted before counting. The count comes first in the
            // expression so that a miss is counted even with no rod to lose; the guidance is
            // dropped only when both hold.
            const bool habia = HayPunto(estado.puntoMedido);
            perdido = ContarLecturaFallida(estado) && habia;
        }
        // The rod lost: nothing of where it stood goes on guiding.
        if (perdido)
            OlvidarGuia();
        LecturaVacia();
        return;
    }
    LecturaCabezasPies_t lectura;
    {
        std::lock_guard bloqueo(cerrojo);
        lectura = ProcesarLecturaContinua(estado, distancia, horizontal, vertical, EquipoTieneSoportaRC2());
        // A valid reading clears the count, so only misses in a row add up to a lost rod.
        estado.lecturasFallidas = 0;
        puntoMedido = estado.puntoMedido;
        puntoObjetivo = estado.puntoObjetivo;
    }
    MostrarLecturaContinua(lectura);
}

// Stepping and recording.

void CReplanteoCabPiesEtDlg::VaciarGuia()
{
    for (int id : {IDC_CP_PK_MEDIDO, IDC_CP_GUIA, IDC_CP_COTA})
        SetDlgItemText(id, "");
}

// Drops the measured point from estado and from the dialog's copy, then redraws without the rod.
// The target stays, but Grabar refuses until a new reading supplies the measured point.
void CReplanteoCabPiesEtDlg::OlvidarGuia()
{
    double pk;
    {
        std::lock_guard bloqueo(cerrojo);
        estado.puntoMedido = SIN_PUNTO;
        puntoMedido = SIN_PUNTO;
        pk = estado.pkActual;
    }
    VaciarGuia();
    DibujarSeccion(pk);
}

// Moves to the previous section when sentido is 0 and to the next one otherwise, starting from the
// chainage in the edit field and not from estado.pkActual. If there is none, the message is shown
// and the current section stays.
void CReplanteoCabPiesEtDlg::CambiarSeccion(int sentido)
{
    UpdateData(TRUE);
    // The chainage typed is the base of the step: read whole or refused.
    double base = 0.0;
    if (!LeerRealTecleado(this, IDC_CP_PK, textoPk, &base))
        return;
    double nuevo = base;
    char titulo[256] = {}, texto[256] = {};
    int hay;
    {
        std::lock_guard bloqueo(cerrojo);
        hay = sentido == 0 ? estado.secciones.PkAnteriorConMensaje(base, &nuevo, titulo, texto)
                           : estado.secciones.PkSiguienteConMensaje(base, &nuevo, titulo, texto);
    }
    if (!hay) {
        MensajeError(texto);
        return;
    }
    {
        std::lock_guard bloqueo(cerrojo);
        // The points and pkActual change under one lock, so a continuous reading cannot meet the
        // new points with the old chainage. This must precede OlvidarGuia, which redraws the
        // section at pkActual.
        CalcularPuntosPk(estado, nuevo);
        estado.pkActual = nuevo;
    }
    // The rod was measured against the section left.
    OlvidarGuia();
    textoPk = FormatearTexto("%0.3lf", nuevo);
    PonerTextosDiseno();
    UpdateData(FALSE);
    cad.ZoomExtension();
}

void CReplanteoCabPiesEtDlg::Grabar()
{
    if (!OrientacionParaMedir())
        return;
    // Working copies: the description question below may stay open for long, and readings arriving
    // meanwhile neither wait for the lock nor alter what is recorded. The chainage is that of the
    // section being staked out, not the measured one.
    Punto3D medido, objetivo;
    double pk;
    {
        std::lock_guard bloqueo(cerrojo);
        medido = estado.puntoMedido;
        objetivo = estado.puntoObjetivo;
        pk = estado.pkActual;
    }
    if (!HayPunto(medido) || !HayPunto(objetivo)) {
        MensajeAviso(2, 8, 46);
        return;
    }
    const std::string descripcion = PedirDescripcion(pedirCodigo, 2, 9, 107, 2, 86);
    PuntoRes_t resultado = ResultadoCabezasPies(medido, objetivo, pk, descripcion);
    // One measurement is one record, also when there is no next section and
    // this one stays.
    if (GrabarResultadoReplanteo(resultado))
        OlvidarGuia();
    else
        VaciarGuia();
    PkSiguiente();
}

// Running it.

void ReplantearCabezasPies(const DatosCabezasPies_t& datos)
{
    CReplanteoCabPiesEtDlg replanteo;
    replanteo.FijarDatos(datos);
    replanteo.DoModal();
}
