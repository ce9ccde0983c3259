/*
 * Analyses a point, measured with the instrument or typed: it is projected onto the project's axis
 * and its elevation compared with the surface and the design. Opening the dialog requires a
 * station, then loads the project tables and last the current cross section. Measuring and typing
 * both end in AnalizarPunto, which fills the fields, writes a result record and adds the point to
 * a list that the destructor offers to save as text. TransversalActual, shared outside the dialog,
 * names the chosen section file. Measuring and calculating pause the instrument's status reading
 * until they finish.
 */
#include "road/dialogs/CCalculoAnaPuntoDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ReduccionObservaciones.h"
#include "calc/Utilidades.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "data/CamposLinea.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/SeleccionFichero.h"
#include "data/TransversalActual.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Files.h"
#include "road/TablaEje.h"
#include "common/CCotaReferenciaDlg.h"
#include "common/CJalonDlg.h"
#include "common/TeclaRapida.h"
#include "instrument/InicioEquipo.h"

namespace {

// First entry of the section list. It takes position 0, so file i stands at position i + 1, which
// holds only while the combo does not sort its entries.
const char* const LINEA_VACIA = "- - - - - - - - - - - - - - - - - - - - - - - -";
const char* const NO_PROYECTA = "No Proyecta";
const char* const SIN_VALOR = "-";

// The path as the current cross-section file, cut to its buffer.
void FijarTransversalActual(const char* ruta)
{
    const std::size_t n = strnlen(ruta, sizeof TransversalActual - 1);
    std::memcpy(TransversalActual, ruta, n);
    TransversalActual[n] = '\0';
}

// The file's name without folder and extension.
std::string NombreCorto(const char* ruta)
{
    char nombre[257];
    NombreSinCarpeta(nombre, ruta);
    QuitarExtension(nombre);
    return nombre;
}

} // namespace

BEGIN_MESSAGE_MAP(CCalculoAnaPuntoDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_AP_MEDIR, OnMedir)
    ON_BN_CLICKED(IDC_AP_CALCULAR, OnCalcular)
    ON_CBN_SELCHANGE(IDC_AP_TRANSVERSAL, OnCambiarTransversal)
    ON_BN_CLICKED(IDC_AP_OPCIONES, OnOpcionesEquipo)
END_MESSAGE_MAP()

CCalculoAnaPuntoDlg::CCalculoAnaPuntoDlg(CWnd* padre) : CDialogoBRENZO(IDD_ANALISIS_PUNTOS, padre) {}

// The body runs before the members are destroyed, so m_analizados is still whole when the listing
// is offered, whichever way the dialog was closed.
CCalculoAnaPuntoDlg::~CCalculoAnaPuntoDlg()
{
    GrabarListado();
    LiberarTablas();
}

void CCalculoAnaPuntoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_AP_TRANSVERSAL, m_transversales);
    DDX_Control(dx, IDC_AP_JALON, m_jalones);
    DDX_Control(dx, IDC_AP_MEDIR, m_medir);
    DDX_Control(dx, IDC_AP_OPCIONES, m_opciones);
    DDX_Control(dx, IDC_AP_CALCULAR, m_calcular);
    DDX_Text(dx, IDC_AP_X, m_x);
    DDX_Text(dx, IDC_AP_Y, m_y);
    DDX_Text(dx, IDC_AP_PK, m_pk);
    DDX_Text(dx, IDC_AP_DESP, m_desplazamiento);
    DDX_Text(dx, IDC_AP_RASANTE, m_cotaRasante);
    DDX_Text(dx, IDC_AP_COTA, m_cota);
    DDX_Text(dx, IDC_AP_SUPERFICIE, m_cotaSuperficie);
    DDX_Text(dx, IDC_AP_RAS_COTA, m_rasanteMenosCota);
    DDX_Text(dx, IDC_AP_SUP_COTA, m_superficieMenosCota);
}

BOOL CCalculoAnaPuntoDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(0, 2, 39));
    SetWindowText(LeeMensaje(0, 2, 39));
    ActivarEstadoEquipo(IDC_AP_ESTADO);
    // The base call runs DoDataExchange, which attaches the control members; the combos and bitmap
    // buttons cannot be used before it.
    CDialogoBRENZO::OnInitDialog();

    const struct {
        int id, c, g, n;
    } etiquetas[] = {
        {IDC_AP_ETIQUETA_JALON, 3, 2, 4},       {IDC_AP_CALCULAR, 3, 2, 49},
        {IDC_AP_GRUPO, 3, 7, 9},                {IDC_AP_ETIQUETA_PK, 3, 4, 18},
        {IDC_AP_ETIQUETA_DESP, 3, 9, 85},       {IDC_AP_ETIQUETA_RAS_COTA, 3, 9, 88},
        {IDC_AP_ETIQUETA_RASANTE, 3, 9, 86},    {IDC_AP_ETIQUETA_COTA, 3, 9, 87},
        {IDC_AP_ETIQUETA_TRANSVERSAL, 0, 10, 70}, {IDC_AP_ETIQUETA_X, 2, 9, 182},
        {IDC_AP_ETIQUETA_Y, 2, 9, 183},         {IDC_AP_ETIQUETA_SUP_COTA, 2, 9, 184},
    };
    for (const auto& e : etiquetas)
        SetDlgItemText(e.id, LeeMensaje(e.c, e.g, e.n));

    // Measured coordinates are reckoned from the station, so without one the orientation comes
    // first. Giving it up closes the dialog before any table is loaded.
    if (!EstaEstacionado()) {
        LecturaReferencia referencia;
        const int fin = EjecutarOrientacionAngular(&referencia);
        if (fin == -2000 || fin == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
    }
    if (!CargarConfiguracion(&ConfiguracionActual) || !CargarDatosProyecto(1)) {
        OnCancel();
        return TRUE;
    }
    CargarJalones();
    m_medir.LoadBitmaps(251, 0, 251);
    m_opciones.LoadBitmaps(277, 278, 279);
    // Has to follow CargarDatosProyecto(1), which may make the project's first section file the
    // current one.
    LeerTransversalActual();
    UpdateData(FALSE);
    return TRUE;
}

// Pointers and counts return to empty together, so this can run before a reload and again in the
// destructor. The tables must come from an allocator whose memory std::free can release.
void CCalculoAnaPuntoDlg::LiberarTablas()
{
    std::free(m_rasante);
    m_rasante = nullptr;
    m_nRasante = 0;
    std::free(m_peraltes);
    m_peraltes = nullptr;
    m_nPeraltes = 0;
}

// Returns 0 when the analysis cannot go on. A project without a vertical alignment or
// superelevation file is no error: that table stays null with count 0. A path lookup of -1 is one,
// and stops the load. primeroPorDefecto allows the first section file to become current when none
// is.
int CCalculoAnaPuntoDlg::CargarDatosProyecto(int primeroPorDefecto)
{
    LiberarTablas();
    m_hayEje = RutaEje(m_rutaEje, 0);
    if (!m_hayEje)
        m_rutaEje[0] = '\0';

    char ruta[256] = {};
    int r = LeerRutaProyecto(ruta, TIPO_RASANTE, ProyectoActual);
    if (r == -1) {
        MensajeError(LeeMensaje(2, 6, 9));
        return 0;
    }
    if (r == 1 && ruta[0] != '\0') {
        const int n = ContarRegistros(ruta);
        // Room for one record more than counted, and for at least one: a count of 0 or below still
        // reserves 1, so an empty file does not ask for a block of size zero.
        m_rasante = static_cast<Ras_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(std::max(n, 0)) + 1,
                                                                sizeof(Ras_t)));
        if (m_rasante == nullptr)
            return 0;
        if (!LeerFicheroRasante(m_rasante, ruta, std::max(n, 0) + 1)) {
            MensajeError(LeeMensaje(2, 6, 10));
            return 0;
        }
        m_nRasante = n;
    }

    ruta[0] = '\0';
    r = LeerRutaProyecto(ruta, TIPO_PERALTES, ProyectoActual);
    if (r == -1) {
        MensajeError(LeeMensaje(2, 6, 11));
        return 0;
    }
    if (r == 1 && ruta[0] != '\0') {
        const int n = ContarRegistros(ruta);
        m_peraltes = static_cast<Per_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(std::max(n, 0)) + 1,
                                                                 sizeof(Per_t)));
        if (m_peraltes == nullptr)
            return 0;
        if (!LeerPeraltesTabla(m_peraltes, ruta, std::max(n, 0) + 1)) {
            MensajeError(LeeMensaje(2, 6, 12));
            return 0;
        }
        m_nPeraltes = n;
    }

    // The surface is kept once it has loaded, so changing the cross section reloads the other
    // tables but not this one.
    if (!m_haySuperficie && HaySuperficie()) {
        ruta[0] = '\0';
        if (LeerRutaProyecto(ruta, TIPO_SUPERFICIE, ProyectoActual) == 1)
            m_haySuperficie = m_superficie.LeerFichero(ruta);
    }
    // Either one is enough: without an axis the point still gets its surface difference, and
    // without a surface its design figures.
    if (!m_hayEje && !m_haySuperficie) {
        MensajeError("No existe eje ni superficie en el proyecto");
        return 0;
    }

    m_ficherosTransversales.Reiniciar();
    LeerTransversalesProyecto(m_ficherosTransversales);
    if (m_ficherosTransversales.NumElementos() > 0) {
        m_transversales.ResetContent();
        m_transversales.AddString(LINEA_VACIA);
        for (int i = 0; i < m_ficherosTransversales.NumElementos(); i++)
            m_transversales.AddString(NombreCorto(m_ficherosTransversales[i].texto).c_str());
        if (TransversalActual[0] == '\0' && primeroPorDefecto)
            FijarTransversalActual(m_ficherosTransversales[0].texto);
        int elegido = 0;
        for (int i = 0; i < m_ficherosTransversales.NumElementos(); i++) {
            if (MismoTextoSinMayusculas(m_ficherosTransversales[i].texto, TransversalActual)) {
                elegido = i + 1;
                break;
            }
        }
        m_transversales.SetCurSel(elegido);
        m_transversales.EnableWindow(TRUE);
    } else {
        m_transversales.EnableWindow(FALSE);
    }
    return 1;
}

void CCalculoAnaPuntoDlg::LeerTransversalActual()
{
    // Emptying first means that no current file, or one that is gone, leaves no section points,
    // and AnalizarPunto then skips its first design calculation.
    m_transversal.puntos.Reiniciar();
    m_transversal.indice.Reiniciar();
    if (TransversalActual[0] == '\0' || !ostrel::platform::FileExists(TransversalActual))
        return;
    m_transversal.Leer(TransversalActual);
    if (m_transversal.puntos.NumElementos() == 0)
        MensajeError(LeeMensaje(2, 7, 81));
}

void CCalculoAnaPuntoDlg::CargarJalones()
{
    RellenarComboJalones(m_jalones);
}

void CCalculoAnaPuntoDlg::HabilitarBotones(BOOL habilitar)
{
    m_medir.EnableWindow(habilitar);
    m_calcular.EnableWindow(habilitar);
}

// conCota at 0 marks a point without height: its differences show as a dash, or "No Proyecta" off
// the axis, and are stored as 0. Each call adds to the list and writes a record, also when the
// same point is analysed again.
void CCalculoAnaPuntoDlg::AnalizarPunto(double x, double y, double z, int conCota)
{
    const Punto3D punto{x, y, z};
    double pk = 0.0, desplazamiento = 0.0;
    const int proyecta = m_hayEje && CalcularPkDesplazamientoFichero(m_rutaEje, &punto, &pk, &desplazamiento, 0);
    if (proyecta) {
        m_pk = FormatearTexto("%0.3lf", pk).c_str();
        m_desplazamiento = FormatearTexto("%0.3lf", desplazamiento).c_str();
    } else {
        pk = desplazamiento = 0.0;
        m_pk = NO_PROYECTA;
        m_desplazamiento = NO_PROYECTA;
    }
    m_cota = conCota ? FormatearTexto("%0.3lf", z).c_str() : "";

    double s = 0.0, sMenosZ = 0.0;
    if (m_haySuperficie && m_superficie.CotaEnPunto(punto, &s)) {
        m_cotaSuperficie = FormatearTexto("%0.3lf", s).c_str();
        if (conCota) {
            // Positive when the point lies below the surface: 102.5 - 100 = 2.5. The design
            // difference further down has the same sense.
            sMenosZ = s - z;
            m_superficieMenosCota = FormatearTexto("%0.3lf", sMenosZ).c_str();
        } else {
            m_superficieMenosCota = SIN_VALOR;
        }
    } else {
        s = 0.0;
        m_cotaSuperficie = SIN_VALOR;
        m_superficieMenosCota = SIN_VALOR;
    }

    double c = 0.0, cMenosZ = 0.0;
    if (proyecta) {
        CCotaReferenciaDlg referencia(nullptr);
        char titulo[256] = {}, texto[256] = {};
        c = COTA_REFERENCIA_SIN_VALOR;
        int hay = 0;
        // Cross sections have priority. The second call, with mode -1, runs when none are loaded
        // or when they give no elevation at this point.
        if (m_transversal.puntos.NumElementos() > 0)
            hay = referencia.CalcularCotaPkDesp(&c, titulo, texto, 0.0, pk, desplazamiento, m_transversal,
                                                MODO_COTA_TRANSVERSALES, m_rasante, m_nRasante, m_peraltes,
                                                m_nPeraltes);
        if (!hay)
            hay = referencia.CalcularCotaPkDesp(&c, titulo, texto, 0.0, pk, desplazamiento, m_transversal, -1,
                                                m_rasante, m_nRasante, m_peraltes, m_nPeraltes);
        // A successful return is not enough, as c may still hold the mark for no value. Setting it
        // to 0 keeps that mark out of the list and the result record.
        if (!hay || c == COTA_REFERENCIA_SIN_VALOR) {
            c = 0.0;
            m_cotaRasante = SIN_VALOR;
            m_rasanteMenosCota = SIN_VALOR;
        } else {
            m_cotaRasante = FormatearTexto("%0.3lf", c).c_str();
            if (conCota) {
                cMenosZ = c - z;
                m_rasanteMenosCota = FormatearTexto("%0.3lf", cMenosZ).c_str();
            } else {
                m_rasanteMenosCota = SIN_VALOR;
            }
        }
    } else {
        m_cotaRasante = NO_PROYECTA;
        m_rasanteMenosCota = NO_PROYECTA;
    }
    UpdateData(FALSE);

    // Values reach the fields by position, so reordering dtlectura_t would silently change what
    // the figures mean. The pole height is stored with the point because it can change before the
    // next one.
    m_analizados.Anadir(dtlectura_t{x, y, AlturaPrisma, pk, desplazamiento, conCota ? z : 0.0, c, sMenosZ, cMenosZ,
                                    s});

    PuntoRes_t resultado{};
    resultado.xMedido = x;
    resultado.yMedido = y;
    // A point without elevation is recorded at the design elevation, so that
    // the file shows no difference that was never measured.
    resultado.zMedido = conCota ? z : c;
    std::snprintf(resultado.descripcion, sizeof resultado.descripcion, "COTAS: Punto-Ras:%0.3lf Punto-Sup:%0.3lf",
                  cMenosZ, sMenosZ);
    std::snprintf(resultado.notas, sizeof resultado.notas, "CalPunto PK:%0.3lf Desp:%0.3lf", pk, desplazamiento);
    resultado.xProyecto = x;
    resultado.yProyecto = y;
    resultado.zProyecto = c;
    GrabarResultadoReplanteo(resultado);
}

void CCalculoAnaPuntoDlg::OnMedir()
{
    GotoDlgCtrl(&m_calcular);
    HabilitarBotones(FALSE);
    // Read on entry, before the pause; after a finished analysis tracking starts again only if it
    // was on here.
    const bool tracking = Linea()->trackingActivo.load() != 0;
    PausarLecturaEstado();
    // Early returns must call this, or the buttons stay disabled and the status reading stays
    // paused.
    auto terminar = [&] {
        HabilitarBotones(TRUE);
        ReanudarLecturaEstado();
    };
    // The pole is settled before the reading is taken, because AlturaPrisma enters the reduction
    // to coordinates below.
    if (!TomarAlturaJalon(this, IDC_AP_JALON, 6, 8) || !ConfirmarJalonCero(&preguntarJalonCero)) {
        terminar();
        return;
    }
    double d = 0.0, hz = 0.0, v = 0.0;
    if (!EquipoLecturaCompleta(&d, &hz, &v, 1, 0)) {
        terminar();
        return;
    }
    Punto3D punto;
    if (!CalcularCoordenadasPolares(&punto, d, hz, v, &PuntoEstacion, AlturaAparato, AlturaPrisma,
                                    CorreccionOrientacion, FactorEscala)) {
        terminar();
        return;
    }
    m_x = FormatearTexto("%0.3lf", punto.x).c_str();
    m_y = FormatearTexto("%0.3lf", punto.y).c_str();
    UpdateData(FALSE);
    AnalizarPunto(punto.x, punto.y, punto.z, 1);
    HabilitarBotones(TRUE);
    if (tracking)
        IniciarTracking();
    ReanudarLecturaEstado();
}

// Works on the member strings, so callers must run UpdateData(TRUE) first. If a number cannot be
// read it returns 0 and nothing is analysed or recorded.
int CCalculoAnaPuntoDlg::AnalizarPuntoTecleado()
{
    // An empty Z, or the dash of a point without one, leaves the height out.
    const char* cota = m_cota;
    const int conCota = cota[0] != '\0' && std::strcmp(cota, SIN_VALOR) != 0;
    double x = 0.0, y = 0.0, z = 0.0;
    if (!LeerCamposTecleados(this, {{.id = IDC_AP_X, .texto = m_x, .valor = &x},
                                    {.id = IDC_AP_Y, .texto = m_y, .valor = &y}}) ||
        (conCota && !LeerCamposTecleados(this, {{.id = IDC_AP_COTA, .texto = cota, .valor = &z}})))
        return 0;
    AnalizarPunto(x, y, z, conCota);
    return 1;
}

void CCalculoAnaPuntoDlg::OnCalcular()
{
    PausarLecturaEstado();
    HabilitarBotones(FALSE);
    UpdateData(TRUE);
    AnalizarPuntoTecleado();
    HabilitarBotones(TRUE);
    ReanudarLecturaEstado();
    UpdateData(FALSE);
}

// The quick key measures whichever control has the focus; returning TRUE keeps the key from
// reaching that control.
BOOL CCalculoAnaPuntoDlg::PreTranslateMessage(MSG* msg)
{
    if (EsTeclaRapida(msg)) {
        GotoDlgCtrl(&m_calcular);
        OnMedir();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

void CCalculoAnaPuntoDlg::OnCambiarTransversal()
{
    UpdateData(TRUE);
    const int elegido = m_transversales.GetCurSel();
    // GetCurSel gives -1 without a selection and 0 for the dashed entry; both clear the path.
    // Position 3 takes file index 2. The path is copied now because CargarDatosProyecto empties
    // and refills the file list.
    if (elegido < 1 || elegido > m_ficherosTransversales.NumElementos())
        TransversalActual[0] = '\0';
    else
        FijarTransversalActual(m_ficherosTransversales[elegido - 1].texto);
    LeerTransversalActual();
    // The dashed entry stays chosen: no cross sections, the design comes
    // from the vertical alignment.
    if (!CargarDatosProyecto(0))
        return;
    // Before any point is typed or measured there is nothing to analyse again.
    if (!m_x.IsEmpty() || !m_y.IsEmpty())
        AnalizarPuntoTecleado();
    UpdateData(FALSE);
}

void CCalculoAnaPuntoDlg::OnOpcionesEquipo()
{
    PausarLecturaEstado();
    UpdateData(TRUE);
    ConfigEquipoEstacion opciones(this);
    opciones.DoModal();
    // DoDataExchange does not exchange the pole's text, so UpdateData would not show a height
    // changed in the equipment dialog; it is written to the combo directly.
    m_jalones.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
    UpdateData(FALSE);
    ReanudarLecturaEstado();
}

// Asks nothing when no point was analysed. Declining, cancelling the file choice or a failed write
// ends without a message; a completed write is confirmed.
void CCalculoAnaPuntoDlg::GrabarListado()
{
    if (m_analizados.NumElementos() == 0)
        return;
    if (!PreguntaSiNo(LeeMensaje(3, 9, 152)))
        return;
    char titulo[256] = {}, ruta[256] = {};
    // The listing is added to a file already there.
    if (!SeleccionarFichero(titulo, ruta, "Información", "txt", SELECCION_NOMBRAR, "", 0, ""))
        return;
    // The headings follow the argument order of the format below, not the field order of
    // dtlectura_t, so both must change together. Saving to an existing file adds this heading row
    // again.
    std::string texto = "P.K.\tDesp.\tCoord X\tCoord Y\tAlt.Jalón\tCota\tCotaSup\tSup-Cota\tRas-Cota\n";
    for (int i = 0; i < m_analizados.NumElementos(); i++) {
        const dtlectura_t& p = m_analizados[i];
        // Figures that the dialog left empty or showed as a dash or "No Proyecta" are listed as
        // 0.000.
        texto += FormatearTexto("%6.3lf\t%6.3lf\t%8.3lf\t%8.3lf\t%5.3lf\t%6.3lf\t%6.3lf\t%6.3lf\t%6.3lf\n", p.pk,
                                p.desplazamiento, p.x, p.y, p.jalon, p.z, p.cotaSuperficie, p.superficieMenosZ,
                                p.rasanteMenosZ);
    }
    if (!ostrel::platform::AppendFileContents(ruta, texto))
        return;
    MensajeInformacion(LeeMensaje(3, 9, 153));
}
