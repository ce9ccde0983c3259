/*
 * Surveys cross sections one at a time over a drawing, storing each measured point and saving the
 * section in hand into the cross-section file. Preparar loads the alignment and section list,
 * PrepararDibujo builds the drawing, and CargarSeccion brings in the current section. Medir writes
 * points to the points file and field book at once, while the section waits in m_puntosSeccion
 * until GuardarSeccion. Moving, editing and closing go through that save. m_actual, m_lineaSeccion
 * and the two point lists describe the same section and have to change together.
 */
#include "roadwork/CTomarTransversalesDLG.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/Sonido.h"
#include "app/dialogs/CDatoDlg.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "calc/ReduccionObservaciones.h"
#include "calc/Utilidades.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/LineasLibreta.h"
#include "data/ListaCodigos.h"
#include "data/NumerosPunto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoTransversal.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "platform/WaitCursor.h"
#include "road/ComprobacionesEje.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/TablaEje.h"
#include "app/dialogs/NumeroTecleado.h"
#include "instrument/InicioEquipo.h"
#include "roadwork/TablasCarretera.h"
#include "stakeout/MenuOpcionesEquipo.h"

namespace {

// Callbacks carry the dialog as a void pointer. It must have been registered as a
// CTomarTransversalesDLG pointer, because the cast back does not check the type.
CTomarTransversalesDLG* Dialogo(void* contexto) { return static_cast<CTomarTransversalesDLG*>(contexto); }

// The chainage to go to, read whole or refused in the box itself, the
// cursor left in its field; emptied, it gives back the one shown.
class CDatoPkDlg : public CDatoDlg {
public:
    using CDatoDlg::CDatoDlg;
    void OnOK() override
    {
        UpdateData(TRUE);
        if (!textoValor.IsEmpty() && !LeerRealTecleado(this, IDC_DATO_VALOR, textoValor))
            return;
        CDatoDlg::OnOK();
    }
};

// The message serves as the format and the configured reserved code as its argument, so both marks
// follow the configuration.
std::string MarcaInicio(const Configuracion_t& c) { return FormatearTexto(LeeMensaje(0, 10, 34), c.codReservTra); }
std::string MarcaFin(const Configuracion_t& c) { return FormatearTexto(LeeMensaje(0, 10, 35), c.codReservTra); }

// The status strip suspended while a menu action runs.
struct BarraSuspendida {
    // The destructor resumes the strip, so the early returns of the menu actions need no call of
    // their own.
    explicit BarraSuspendida(CDialogoBRENZO* d) : dlg(d) { dlg->SuspenderBarraEstado(); }
    ~BarraSuspendida() { dlg->ReanudarBarraEstado(); }
    CDialogoBRENZO* dlg;
};

void OrdenarPuntos(Vector<perfilpk_t>& puntos)
{
    // DibujarSeccion takes the first and last points as the left and right ends, so the list has
    // to be sorted after an insertion or an edit. The sort works on a plain array, hence the
    // contiguous storage.
    OrdenarPuntosTransversal(puntos.HacerContiguo(), puntos.NumElementos());
}

// The project's field book, where each point measured is noted too; empty
// when the project names none.
std::string RutaLibreta()
{
    char libreta[256];
    return LeerRutaProyecto(libreta, TIPO_LEVANTAMIENTO, ProyectoActual) == 1 ? libreta : "";
}

// The next point number of a points file and the project's field book
// (SiguienteNumeroFicheroPuntos), so that no point of either is numbered
// again. A points file or field book that cannot be read is told now; it
// gives no number, and a measurement reads it again before it stores
// anything.
int NumeroInicial(const char* ruta)
{
    // The two "unread" markers are returned as they are, so m_numero can hold one of them; Medir
    // passes it through NumeroPuntoParaGuardar before using it.
    const std::string libreta = RutaLibreta();
    const int numero = SiguienteNumeroFicheroPuntos(ruta, libreta.c_str());
    if (numero == NUMERO_PUNTO_SIN_LEER)
        MensajeError(1, 7, 4);
    else if (numero == NUMERO_PUNTO_LIBRETA_SIN_LEER)
        AvisarLibretaSinLeer(libreta.c_str());
    return numero;
}

} // namespace

BEGIN_MESSAGE_MAP(CTomarTransversalesDLG, CCadDlg)
    ON_MESSAGE(WM_ACCION_DIBUJO_TRANSVERSALES, OnAccionDibujo)
END_MESSAGE_MAP()

CTomarTransversalesDLG::CTomarTransversalesDLG(CWnd* padre) : CCadDlg(IDD_TOMAR_TRANSVERSALES, IDC_TT_ESTADO, padre)
{
    RecordarVista = false;
    m_ultimoPunto.x = m_ultimoPunto.y = m_ultimoPunto.z = COORDENADA_DESCONOCIDA;
    // The callbacks keep a bare pointer to this dialog, so it has to outlive the drawing's use of
    // them. The key callback calls Medir directly, whereas the menu button goes through a posted
    // message and MedirYDibujar.
    FijarCallbackDibujo([](CBrenzCAD*, void* d) { Dialogo(d)->PrepararDibujo(); }, this);
    FijarCallbackTecla([](CBrenzCAD*, void* d) { Dialogo(d)->Medir(); }, this);
    m_guardado.Fijar([this] { return GuardarSeccion(); });
}

CTomarTransversalesDLG::~CTomarTransversalesDLG() = default;

// Has to answer 1 before the dialog is shown: loading the first section and FijarCargador both
// take it for granted that the list has a section 0.
int CTomarTransversalesDLG::Preparar(const char* eje, const char* transversal, const char* puntos,
                                     const Vector<DatosTra_t>& secciones, double tolerancia, int pedirCodigo,
                                     const char* referencia, double excesoIzquierdo, double excesoDerecho)
{
    CopiarTexto(m_puntos, puntos, sizeof m_puntos - 1);
    CopiarTexto(m_transversal, transversal, sizeof m_transversal - 1);
    // Comes after the copy of the path, which it reads the points from.
    m_numero = NumeroInicial(m_puntos);
    m_actual = 0;
    m_tolerancia = tolerancia;
    m_pedirCodigo = pedirCodigo;
    CopiarTexto(m_nombreTransversal, NombreSinCarpetaNiExtension(transversal), sizeof m_nombreTransversal - 1);
    CopiarTexto(m_referencia, referencia, sizeof m_referencia - 1);
    m_excesoIzquierdo = excesoIzquierdo;
    m_excesoDerecho = excesoDerecho;

    if (!LeerEjeCarretera(eje, m_eje, &m_numEje, {1, 5, 52}))
        return 0;
    if (!m_fichero.CrearIndice(m_transversal)) {
        MensajeError(1, 8, 89);
        return 0;
    }
    m_secciones = secciones;
    if (m_secciones.NumElementos() == 0)
        return 0;
    return CrearLineaSeccion(m_secciones[0].pk);
}

// Lays a short alignment across the road at the chainage given, with its own chainages running
// from minus to plus SEMILONGITUD_LINEA_SECCION. A position along it is therefore an offset from
// the axis, and Situar reads it as such.
int CTomarTransversalesDLG::CrearLineaSeccion(double pk)
{
    Eje_t linea[3] = {};
    if (!CrearEjeTransversalEnPk(linea, pk, -SEMILONGITUD_LINEA_SECCION, SEMILONGITUD_LINEA_SECCION, m_eje.data(), m_numEje))
        return 0;
    // Copied only on success, so a failure leaves the line of the section still in hand.
    std::memcpy(m_lineaSeccion, linea, sizeof linea);
    return 1;
}

BOOL CTomarTransversalesDLG::OnInitDialog()
{
    // While this is set OnOK and OnCancel do nothing, so the window cannot be closed halfway
    // through its preparation. PrepararDibujo sets it again for its own work.
    m_iniciando = 1;
    FijarTitulo(LeeMensaje(1, 3, 80));
    AnadirBotonTitulo(MenuTitulo, this, 0);
    AmpliarTextoEstado();
    CCadDlg::OnInitDialog();
    PonerFuenteControl(IDC_TT_ESTADO);
    ActivarEstadoEquipo(IDC_TT_LINEA);
    m_iniciando = 0;
    return TRUE;
}

// The status text of a measured point runs to four lines: the template's
// text, made for two, grows upwards by its own height into the drawing
// window, before the drawing window takes its size.
void CTomarTransversalesDLG::AmpliarTextoEstado()
{
    CWnd* dibujo = GetDlgItem(IDC_TT_DIBUJO);
    CWnd* estado = GetDlgItem(IDC_TT_ESTADO);
    if (dibujo == nullptr || estado == nullptr)
        return;
    CRect rd, re;
    dibujo->GetWindowRect(&rd);
    ScreenToClient(&rd);
    estado->GetWindowRect(&re);
    ScreenToClient(&re);
    // With the text at 200 to 220 and the drawing at 0 to 200, extra is 20: the drawing shrinks to
    // 180 and the text runs from 180 to 220.
    const int extra = re.bottom - re.top;
    dibujo->MoveWindow(rd.left, rd.top, rd.right - rd.left, rd.bottom - rd.top - extra);
    estado->MoveWindow(re.left, re.top - extra, re.right - re.left, re.bottom - re.top + extra);
}

// Runs in the drawing worker of the window: the project's data, the menu,
// then the first section.
void CTomarTransversalesDLG::PrepararDibujo()
{
    m_iniciando = 1;
    // Without a configuration the contents and the menu are left out, but the first section is
    // still loaded below.
    if (CargarConfiguracion(&ConfiguracionLeida)) {
        ConstruirLineasSecciones();
        CargarContenidos({CONTENIDO_IMAGENES, CONTENIDO_CARTOGRAFIA, CONTENIDO_SHAPES, CONTENIDO_WMS, CONTENIDO_EJE,
                          CONTENIDO_TRANSVERSAL_ACTUAL, CONTENIDO_SECCIONES_TOMA, CONTENIDO_TOMA_TRANSVERSALES});
        CBrenzCAD& cad = Dibujo();
        cad.FijarObjetoMovil(1);
        cad.MostrarBrujula();
        cad.AnadirCapa(cad.NombreCapaEstado());
        cad.FijarVisibilidadCapa(cad.NombreCapaEstado(), true);
        cad.DesactivarMedir();
        cad.AnadirOpcionMenu(BMP_ZOOM_EXTENSION, BMP_ZOOM_EXTENSION_PULSADO, CBrenzCAD::MenuZoomExtension, &cad, 0, 0,
                             0);
        cad.AnadirOpcionMenu(BMP_ZOOM_VENTANA, BMP_ZOOM_VENTANA_PULSADO, CBrenzCAD::MenuZoomVentana, &cad, 0, 0, 0);
        cad.AnadirOpcionMenu(BMP_AMPLIAR_ZOOM, BMP_AMPLIAR_ZOOM_PULSADO, CBrenzCAD::MenuAmpliarZoom, &cad, 0, 0, 0);
        cad.AnadirOpcionMenu(BMP_REDUCIR_ZOOM, BMP_REDUCIR_ZOOM_PULSADO, CBrenzCAD::MenuReducirZoom, &cad, 0, 0, 0);
        cad.AnadirOpcionMenu(BMP_ZOOM_PREVIO, BMP_ZOOM_PREVIO_PULSADO, CBrenzCAD::MenuZoomPrevio, &cad, 0, 0, 0);
        // The drawing's address travels with the three survey buttons as an integer; their
        // callbacks ignore it and use the dialog pointer.
        const auto ventana = reinterpret_cast<std::intptr_t>(&cad);
        cad.AnadirOpcionMenu(BMP_TT_MEDIR, BMP_TT_MEDIR, MedirDesdeDibujo, this, ventana, 0, 0);
        cad.AnadirOpcionMenu(BMP_TT_SECCION_ANTERIOR, BMP_TT_SECCION_ANTERIOR_PULSADO, SeccionAnteriorDibujo, this,
                             ventana, 0, 0);
        cad.AnadirOpcionMenu(BMP_TT_SECCION_SIGUIENTE, BMP_TT_SECCION_SIGUIENTE_PULSADO, SeccionSiguienteDibujo, this,
                             ventana, 0, 0);
        cad.MostrarMenu();
        cad.Regenerar();
        cad.Redibujar();
    }
    CargarSeccion();
    m_iniciando = 0;
}

void CTomarTransversalesDLG::ConstruirLineasSecciones()
{
    Vector<Pun_t> puntos(128);
    // An unreadable points file returns before m_lineas is reset, so the lines already built are
    // kept.
    if (!LeerFicheroPuntos(puntos, m_puntos))
        return;
    Vector<Pun_t> capturados(128);
    ExtraerPuntosTransversales(puntos, &capturados);
    // The drawing code expects a list of reserved codes; only the configured cross-section code is
    // given, the same one Medir uses to build the codes of its points.
    Vector<def_codigo_t> reservados(1);
    def_codigo_t r{};
    CopiarTexto(r.codigo, ConfiguracionLeida.codReservTra, sizeof r.codigo - 1);
    r.tipo = 1;
    reservados.Anadir(r);
    m_lineas.Reiniciar();
    ConstruirDibujoTransversales(reservados, &capturados, &m_lineas, FicheroTransversalActual);
}

void CTomarTransversalesDLG::FijarCargador(CBrenzcadLeyendoDlg& cargador)
{
    // With a reference file its name and the two margins are enough. Without one the loader gets
    // every section's chainage, and the first section's left and right limits serve for the whole
    // list.
    if (m_referencia[0] != '\0') {
        cargador.FijarEjeActual(m_referencia, m_excesoIzquierdo, m_excesoDerecho);
        return;
    }
    for (int i = 0; i < m_secciones.NumElementos(); i++)
        cargador.PksSecciones.Anadir(m_secciones[i].pk);
    cargador.FijarEjeActual("", m_secciones[0].izquierda, m_secciones[0].derecha);
}

void CTomarTransversalesDLG::CargarContenidos(std::initializer_list<int> codigos)
{
    Vector<int> lista(16);
    for (int c : codigos)
        lista.Anadir(c);
    CBrenzcadLeyendoDlg cargador;
    // A new loader knows nothing of the survey, so it has to be set up before Cargar.
    FijarCargador(cargador);
    cargador.Cargar(&Dibujo(), &lista, "");
}

void CTomarTransversalesDLG::CargarSeccion()
{
    // m_puntosSeccion is the working copy and m_puntosLeidos is what the file held. GuardarSeccion
    // compares them to see whether there is anything to write, so they are reset together.
    m_puntosSeccion.Reiniciar();
    m_puntosLeidos.Reiniciar();
    Dibujo().AnadirCapa(LeeMensaje(0, 4, 146));
    const double pk = Seccion().pk;
    // IrAPk may have left a typed chainage here; this puts back the one the section really has.
    std::snprintf(TextoPk, sizeof TextoPk, "%0.3lf", pk);
    // Every section a save here would replace is read, a hair's breadth off
    // the list's chainage too: one that is in the file but could not be read
    // is not written over with this visit's points (the user is told once).
    const int indice = m_fichero.LeerIndice(m_transversal);
    // A negative result means that a section could not be read, 0 that the file has none at this
    // chainage, and a positive one that points were read.
    const int leida = indice ? m_fichero.LeerSeccionesEnPk(m_puntosSeccion, m_transversal, pk) : 0;
    if (indice)
        m_seccionEntera.Anotar(leida >= 0 ? 1 : 0, m_transversal, [](const char*) { return -1; });
    else
        m_seccionEntera.Anotar(0, m_transversal);
    // An absent section and an unreadable one both start empty, but with different messages. For
    // the unreadable one Entera() is false, and GuardarSeccion then leaves the file alone.
    if (leida <= 0) {
        m_puntosSeccion.Reiniciar();
        std::snprintf(m_estado, sizeof m_estado, "%s %s\n%s", LeeMensaje(1, 1, 76), TextoPk,
                      LeeMensaje(1, 8, m_seccionEntera.Entera() ? 86 : 113));
        Dibujo().VaciarCapa(LeeMensaje(0, 4, 146));
        Dibujo().Redibujar();
        MostrarEstado();
        return;
    }
    // Taken before any measurement or edit, as the base for later comparisons.
    m_puntosLeidos = m_puntosSeccion;
    DibujarSeccion();
}

void CTomarTransversalesDLG::MostrarEstado()
{
    // Copied because the text is set from a function run on the window's thread, while callers
    // such as PrepararDibujo work in the drawing thread and m_estado can change.
    const std::string texto = m_estado;
    ostrel::platform::RunOnUiThread(
        [this, texto] {
            Texto = texto.c_str();
            // Without a window only the member text is updated.
            if (GetSafeHwnd())
                SetDlgItemText(IDC_TT_ESTADO, texto.c_str());
        },
        true);
}

void CTomarTransversalesDLG::DibujarSeccion()
{
    CBrenzCAD& cad = Dibujo();
    const char* capa = LeeMensaje(0, 4, 146);
    cad.AnadirCapa(capa);
    // Emptied before drawing, or the lines of the previous state would remain under the new ones.
    cad.VaciarCapa(capa);
    std::string linea = LeeMensaje(1, 8, 87);
    const int n = m_puntosSeccion.NumElementos();
    const double pk = Seccion().pk;
    if (n > 0) {
        double azimut, radio;
        Punto3D eje, izquierda, derecha;
        const bool hayEje = CalcularPuntoPkDesplazamiento(m_numEje, m_eje.data(), pk, 0.0, &eje, &azimut, &radio) != 0;
        // The points are sorted by offset, so these are the extremes. Offsets -5, 0 and 4 give a
        // line from the axis to each side; offsets 1 and 4 give only the right one, since 1 is not
        // below 0.
        const double dIzq = m_puntosSeccion[0].desplazamiento;
        const double dDer = m_puntosSeccion[n - 1].desplazamiento;
        const bool hayIzq =
            dIzq < 0 && CalcularPuntoPkDesplazamiento(m_numEje, m_eje.data(), pk, dIzq, &izquierda, &azimut, &radio) != 0;
        const bool hayDer =
            dDer > 0 && CalcularPuntoPkDesplazamiento(m_numEje, m_eje.data(), pk, dDer, &derecha, &azimut, &radio) != 0;
        linea = FormatearTexto(LeeMensaje(1, 8, 88), n);
        const auto segmento = [&](const Punto3D& a, const Punto3D& b) {
            auto* l = new CLineaCAD(a, b);
            l->FijarColor(RGB(0, 0, 255));
            cad.AnadirElemento(capa, l);
        };
        // If the axis point cannot be calculated, the two ends are joined directly; with just one
        // end there is nothing to join and no line is drawn.
        if (hayEje) {
            if (hayIzq)
                segmento(eje, izquierda);
            if (hayDer)
                segmento(eje, derecha);
        } else if (hayIzq && hayDer) {
            segmento(izquierda, derecha);
        }
        cad.Redibujar();
    }
    std::snprintf(TextoPk, sizeof TextoPk, "%0.3lf", pk);
    std::snprintf(m_estado, sizeof m_estado, "%s %s\n%s", LeeMensaje(1, 1, 76), TextoPk, linea.c_str());
    MostrarEstado();
}

bool CTomarTransversalesDLG::Situar(const Punto3D& punto, double* desplazamiento, double* distancia)
{
    Eje_t resultado{};
    double fuera = 0.0;
    // The projected chainage on m_lineaSeccion is the offset from the axis, and the distance from
    // that line is how far the point lies before or beyond the section. On failure neither output
    // is written.
    if (!CalcularPkDesplazamientoEnEje(&punto, 2, m_lineaSeccion, &resultado, &fuera, 0, 0))
        return false;
    *desplazamiento = resultado.pk;
    *distancia = fuera;
    return true;
}

bool CTomarTransversalesDLG::PedirCodigoUsuario()
{
    // The code is cleared so that an earlier one is not put on points measured without the
    // question.
    if (!m_pedirCodigo) {
        m_ultimoCodigo[0] = '\0';
        return true;
    }
    for (;;) {
        CDatoDlg dato(this);
        CopiarTexto(dato.Titulo, LeeMensaje(1, 8, 95), sizeof dato.Titulo - 1);
        CopiarTexto(dato.Etiqueta, LeeMensaje(1, 2, 61), sizeof dato.Etiqueta - 1);
        CopiarTexto(dato.Valor, m_ultimoCodigo, sizeof dato.Valor - 1);
        // Cancelling the box keeps the last code and still answers true, so the point is stored
        // with it.
        if (dato.DoModal() != 1)
            return true;
        // A comma or a blank would split the code list the point carries.
        if (CodigoUsuarioValido(dato.Valor)) {
            CopiarTexto(m_ultimoCodigo, dato.Valor, sizeof m_ultimoCodigo - 1);
            return true;
        }
        // The loop asks again after a refused code such as "A B" or "A,B", proposing the last
        // accepted code, not the refused text.
        MensajeAviso(1, 8, 97);
    }
}

void CTomarTransversalesDLG::AnotarLibreta(double horizontal, double vertical, double distancia, const char* codigo)
{
    // A project without a field book is a normal case and gives no message. The line carries
    // m_numero, so this has to run before Medir advances it, or the two files would disagree on
    // the number.
    const std::string libreta = RutaLibreta();
    if (libreta.empty())
        return;
    const std::string numero = FormatearTexto("%d", m_numero);
    const std::string linea =
        LineaPuntoLibreta(numero.c_str(), horizontal, vertical, distancia, AlturaPrisma, codigo);
    // Zero and negative results have separate messages; a rejected line gets none here.
    const int escrito = AnadirLineasLibreta(libreta.c_str(), linea);
    if (escrito == 0)
        MensajeError(2, 6, 86);
    else if (escrito < 0 && escrito != LIBRETA_LINEA_RECHAZADA)
        MensajeError(2, 6, 87);
}

int CTomarTransversalesDLG::Medir()
{
    if (!CargarConfiguracion(&ConfiguracionLeida))
        return 0;
    // The key and the menu can both start a measurement. The exchange sets the flag and tests it
    // in one step, so a second call during a reading returns 1 without measuring.
    if (m_midiendo.exchange(1) != 0)
        return 1;
    // Clears the flag on every later return. It is declared after the test on purpose: a call
    // turned away above must not clear the flag of the measurement still running.
    struct Fin {
        std::atomic<int>& f;
        ~Fin() { f = 0; }
    } fin{m_midiendo};

    // Past the last point number, or from a points file or field book that
    // cannot be read, nothing is measured.
    if (!NumeroPuntoParaGuardar(m_numero, m_puntos, RutaLibreta().c_str()))
        return 0;
    // The previous point is wiped before the checks, so a measurement that stops early does not
    // leave its coordinates and code here.
    std::snprintf(m_ultimoPunto.nombre, sizeof m_ultimoPunto.nombre, "%d", m_numero);
    m_ultimoPunto.x = m_ultimoPunto.y = m_ultimoPunto.z = 0.0;
    m_ultimoPunto.codigo[0] = m_ultimoPunto.marca[0] = '\0';
    // The closing mark is looked up in the points file, so a section finished on an earlier visit
    // is refused as well.
    if (SeccionCerrada()) {
        MensajeError(0, 10, 41);
        return 0;
    }
    // Nothing from a station whose orientation does not stand, and the
    // point noted under the station line of the set-up it is read from.
    char libreta[256];
    // Without a field book the station line is skipped and the survey goes on; with one, a station
    // line that cannot be brought up to date stops it.
    if (!AvisarSiNoOrientada()
        || (LeerRutaProyecto(libreta, TIPO_LEVANTAMIENTO, ProyectoActual) == 1
            && !ActualizarEstacionLibreta(libreta, nullptr)))
        return 0;
    if (!ConfirmarJalonCero(&preguntarJalonCero))
        return 0;

    PausarLecturaEstado();
    // Resumes the status reading on all the returns below, including those after an error message.
    struct Reanudar {
        CDialogoBRENZO* d;
        ~Reanudar() { d->ReanudarLecturaEstado(); }
    } reanudar{this};
    // The old point leaves the drawing before the instrument is asked, so it cannot pass for the
    // result of a failed reading.
    OlvidarMedido();
    double distancia = 0.0, horizontal = 0.0, vertical = 0.0;
    if (!EquipoLecturaCompleta(&distancia, &horizontal, &vertical, 1, 0))
        return 0;
    // A reading without distance (one typed so) locates no section point.
    if (!LecturaConDistancia(distancia)) {
        MensajeError(2, 6, 100);
        return 0;
    }
    Punto3D punto{};
    // Station, instrument height and correction all come from the last orientation and have to be
    // used together.
    const Punto3D estacion = PuntoUltimaOrientacion;
    if (!CalcularCoordenadasPolares(&punto, distancia, horizontal, vertical, &estacion, AlturaAparatoUltimaOrientacion,
                                    AlturaPrisma, CorreccionUltimaOrientacion, FactorEscala)) {
        MensajeError(2, 6, 88);
        return 0;
    }
    double desplazamiento = 0.0, fuera = 0.0;
    if (!Situar(punto, &desplazamiento, &fuera)) {
        MensajeError(1, 8, 90);
        return 0;
    }
    // The sign only tells the side, so the size is compared. With a tolerance of 0.5, a point at
    // -0.6 is off the line and one at exactly 0.5 is not. Being off the line, outside the width or
    // both picks message 92, 93 or 91, and answering no drops the point before anything is stored.
    const bool fueraLinea = std::fabs(fuera) > m_tolerancia;
    const bool fueraAncho = FueraDeSeccion(desplazamiento, Seccion());
    const int aviso = fueraLinea && fueraAncho ? 91 : fueraLinea ? 92 : fueraAncho ? 93 : 0;
    if (aviso != 0 && !PreguntaSiNo(std::string(LeeMensaje(1, 8, aviso)) + LeeMensaje(1, 8, 94)))
        return 0;
    if (!PedirCodigoUsuario())
        return 0;

    const double pk = Seccion().pk;
    // The record takes the section's chainage, not the measured position: a point accepted 0.3 off
    // the line is still stored at the section itself.
    perfilpk_t nuevo{};
    nuevo.pk = pk;
    nuevo.desplazamiento = desplazamiento;
    nuevo.cota = punto.z;
    CopiarTexto(nuevo.codigo, m_ultimoCodigo, sizeof nuevo.codigo - 1);
    m_puntosSeccion.Anadir(nuevo);
    OrdenarPuntos(m_puntosSeccion);

    const std::string inicio = MarcaInicio(ConfiguracionLeida);
    // A count of 1 after the insertion means that this is the section's first point, and that
    // decides how its code is built. Two codes come back: one for the points file and one for the
    // point kept in memory for the drawing.
    const CodigosPuntoSeccion codigos =
        CodigosPuntoMedido(m_puntosSeccion.NumElementos() == 1, ConfiguracionLeida.codReservTra, inicio.c_str(),
                           m_nombreTransversal, LeeMensaje(0, 10, 40), static_cast<int>(pk), m_ultimoCodigo);
    Pun_t registro{};
    std::snprintf(registro.nombre, sizeof registro.nombre, "%d", m_numero);
    registro.x = punto.x;
    registro.y = punto.y;
    registro.z = punto.z;
    CopiarTexto(registro.codigo, codigos.fichero, sizeof registro.codigo - 1);
    m_ultimoPunto = registro;
    CopiarTexto(m_ultimoPunto.codigo, codigos.ultimoPunto, sizeof m_ultimoPunto.codigo - 1);
    m_ultimoMedido = punto;

    char linea[LONGITUD_LINEA_FORMATEADA];
    // The points file takes the point now; the cross-section file gets the section later, in
    // GuardarSeccion.
    if (FormatearPunto(linea, registro) && AnadirAlFichero(m_puntos, linea))
        ReproducirSonido("aviso.wav");
    else
        MensajeError(1, 8, 51);
    AnotarLibreta(horizontal, vertical, distancia, registro.codigo);

    DibujarSeccion();
    // Advanced last, since the points file and the field book both had to use the same number.
    m_numero = NumeroPuntoSiguiente(m_numero);
    ActualizarEstadoMedicion();
    return 1;
}

void CTomarTransversalesDLG::OlvidarMedido()
{
    // With no measured point there is nothing to erase, so the redraw is spared. The comparison is
    // exact because the marker is assigned, not calculated.
    if (m_ultimoMedido.x == COORDENADA_DESCONOCIDA)
        return;
    m_ultimoMedido = Punto3D{COORDENADA_DESCONOCIDA, COORDENADA_DESCONOCIDA, COORDENADA_DESCONOCIDA};
    DibujarSeccion();
}

void CTomarTransversalesDLG::ActualizarEstadoMedicion()
{
    if (!CargarConfiguracion(&ConfiguracionLeida))
        return;
    double desplazamiento = 0.0, distancia = 0.0;
    // Reached when the point cannot be placed on the section line; the message then gives the
    // line's half-length as the limit.
    if (!Situar(m_ultimoMedido, &desplazamiento, &distancia)) {
        std::snprintf(m_estado, sizeof m_estado, "%s %s\n  \n%s", LeeMensaje(1, 1, 76), TextoPk,
                      FormatearTexto(LeeMensaje(1, 8, 85), static_cast<int>(SEMILONGITUD_LINEA_SECCION)).c_str());
        MostrarEstado();
        return;
    }
    std::string situacion;
    // Two tolerances are at work. The configuration's chooses the wording: at 0.10, a distance of
    // -0.25 takes the text for the negative side with 0.25. The survey's own m_tolerancia decides
    // below whether the warning line is added.
    if (std::fabs(distancia) < ConfiguracionLeida.TolLongitudinal)
        situacion = FormatearTexto(LeeMensaje(1, 8, 78), desplazamiento);
    else if (distancia > 0)
        situacion = FormatearTexto(LeeMensaje(1, 8, 79), distancia, desplazamiento);
    else
        situacion = FormatearTexto(LeeMensaje(1, 8, 80), std::fabs(distancia), desplazamiento);
    const bool fueraLinea = std::fabs(distancia) > m_tolerancia;
    const bool fueraAncho = FueraDeSeccion(desplazamiento, Seccion());
    const int aviso = fueraLinea && fueraAncho ? 82 : fueraLinea ? 83 : fueraAncho ? 84 : 0;
    const std::string texto =
        FormatearTexto("%s %s\n%s\n", LeeMensaje(1, 1, 76), TextoPk, situacion.c_str())
        + FormatearTexto(LeeMensaje(1, 8, 81), m_ultimoMedido.z, m_puntosSeccion.NumElementos()) + "\n"
        + (aviso != 0 ? LeeMensaje(1, 8, aviso) : "");
    CopiarTexto(m_estado, texto, sizeof m_estado - 1);
    MostrarEstado();
}

bool CTomarTransversalesDLG::SeccionCerrada()
{
    Configuracion_t c;
    if (!CargarConfiguracion(&c))
        return false;
    Vector<Pun_t> puntos(128);
    // A points file that cannot be read counts as closed, so Medir stores nothing while the state
    // of the section is unknown.
    if (!LeerFicheroPuntos(puntos, m_puntos))
        return true;
    Vector<Pun_t> capturados(128);
    ExtraerPuntosTransversales(puntos, &capturados);
    const std::string rotulo = RotuloSeccion(LeeMensaje(0, 10, 40), Seccion().pk);
    return SeccionCerradaEnPuntos(capturados, m_nombreTransversal, rotulo.c_str(), MarcaFin(c).c_str());
}

// Puts the end mark on the last point of the project's points file, which ends the line of points
// of the section being left.
void CTomarTransversalesDLG::FinalizarLineaSeccion()
{
    Configuracion_t c;
    char ruta[256];
    if (!CargarConfiguracion(&c) || LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) != 1)
        return;
    Vector<Pun_t> puntos(128);
    if (!LeerFicheroPuntos(puntos, ruta) || puntos.NumElementos() == 0)
        return;
    std::string nuevo;
    Pun_t& ultimo = puntos[puntos.NumElementos() - 1];
    // When no new code results, the file is not rewritten.
    if (!CodigoFinLinea(ultimo.codigo, c.codReservTra, MarcaFin(c).c_str(), nuevo))
        return;
    // ultimo is a reference into puntos, so this changes the list that is written next.
    CopiarTexto(ultimo.codigo, nuevo, sizeof ultimo.codigo - 1);
    // Through a temporary file, keeping the lines that are no points.
    EscribirFicheroPuntos(ruta, puntos);
}

int CTomarTransversalesDLG::GuardarSeccion()
{
    // Nothing is written when the points equal those loaded or when the section could not be read
    // in full. Both answer 1, so the user can still move on or leave.
    if (MismosPuntosSeccion(m_puntosSeccion, m_puntosLeidos) || !m_seccionEntera.Entera())
        return 1;
    // Another program's change is kept: the section is shown as the file has it.
    if (!SeccionGuardable()) {
        // Loading again replaces the points in hand with the file's, and the answer is 1 because
        // nothing is left to save.
        CargarSeccion();
        return 1;
    }
    BeginWaitCursor();
    // At the section's own chainage, whatever its points now say.
    const int escrita = m_fichero.SustituirSeccionEnPk(m_puntosSeccion, Seccion().pk, m_transversal);
    if (escrita) {
        // The saved points become the new base for comparison, and the file's state is noted again
        // so that this write is not taken for another program's change.
        m_puntosLeidos = m_puntosSeccion;
        m_seccionEntera.Renovar();
    }
    EndWaitCursor();
    // The writer has told the user why the file is as it was; the section's
    // points stay here, to be saved again.
    if (!escrita)
        return 0;
    RefrescarTrasGuardar();
    return 1;
}

bool CTomarTransversalesDLG::SeccionGuardable()
{
    // A changed file is not yet a conflict. The section is read again through a separate object,
    // leaving m_fichero as it is, and if its points equal those first loaded the change lies
    // elsewhere and the save can go on. Otherwise the user is asked.
    if (m_seccionEntera.SinCambios())
        return true;
    Transversal ahora;
    Vector<perfilpk_t> enFichero;
    if (ahora.LeerIndice(m_transversal) && ahora.LeerSeccionesEnPk(enFichero, m_transversal, Seccion().pk) >= 0 &&
        MismosPuntosSeccion(enFichero, m_puntosLeidos))
        return true;
    // The answer is inverted: yes keeps the file's version, and GuardarSeccion then loads it over
    // the points in hand.
    return !PreguntaSiNo(2, 8, 210, m_transversal);
}

void CTomarTransversalesDLG::RefrescarTrasGuardar()
{
    CBrenzCAD& cad = Dibujo();
    if (!cad.GetSafeHwnd())
        return;
    // These layers are removed before the contents are loaded again, so that nothing is drawn
    // twice.
    for (int capa : {144, 142, 134, 138, 136, 137})
        cad.EliminarCapa(LeeMensaje(0, 4, capa));
    CargarContenidos({CONTENIDO_EJE, CONTENIDO_TRANSVERSAL_ACTUAL, CONTENIDO_TOMA_TRANSVERSALES});
    cad.EliminarCapa(LeeMensaje(0, 4, 146));
    cad.Redibujar();
}

void CTomarTransversalesDLG::CambiarSeccion(int sentido)
{
    BarraSuspendida barra(this);
    int nueva = m_actual;
    // The list does not wrap round: going back from the first section or on from the last one does
    // nothing.
    if (sentido == SECCION_ANTERIOR) {
        if (m_actual == 0)
            return;
        nueva = m_actual - 1;
    } else if (sentido == SECCION_SIGUIENTE) {
        if (m_actual >= m_secciones.NumElementos() - 1)
            return;
        nueva = m_actual + 1;
    } else {
        // The target is read from TextoPk, where IrAPk has just put the typed chainage. A negative
        // index means that no section answers to it.
        double pk = 0.0;
        if (!EsReal(TextoPk, &pk))
            return;
        nueva = SeccionParaPk(m_secciones, pk);
        if (nueva < 0)
            return;
    }
    // Points of this section that could not be written are not left behind
    // for another section: the survey stays here, at this chainage.
    if (!GuardarSeccion()) {
        std::snprintf(TextoPk, sizeof TextoPk, "%0.3lf", Seccion().pk);
        return;
    }
    // The line is made before m_actual changes. If it fails, index and line still belong to the
    // old section; otherwise offsets would be measured on one section and stored under another.
    if (!CrearLineaSeccion(m_secciones[nueva].pk))
        return;
    m_actual = nueva;
    CargarSeccion();
}

void CTomarTransversalesDLG::EditarPuntosSeccion()
{
    Configuracion_t c;
    if (!CargarConfiguracion(&c))
        return;
    BarraSuspendida barra(this);
    if (m_puntosSeccion.NumElementos() == 0) {
        MensajeAviso(1, 8, 99);
        return;
    }
    const int antes = m_puntosSeccion.NumElementos();
    CListadoTransversal listado;
    listado.PkSeccion = Seccion().pk;
    // The listing works on a copy, and its result is taken back once it closes.
    listado.Seccion.puntos = m_puntosSeccion;
    listado.Mostrar(0);
    m_puntosSeccion = listado.Seccion.puntos;
    // Only a different number of points opens the points file's own list for editing too; a
    // changed offset or height alone does not.
    if (m_puntosSeccion.NumElementos() != antes) {
        CListadoPuntos puntos(m_puntos);
        MostrarYGuardar(puntos);
    }
    // An edited offset may have broken the order, so the list is sorted before it is drawn and
    // saved.
    OrdenarPuntos(m_puntosSeccion);
    DibujarSeccion();
    GuardarSeccion();
    Vector<Pun_t> leidos(128);
    if (LeerFicheroPuntos(leidos, m_puntos))
        ConstruirLineasSecciones();
}

void CTomarTransversalesDLG::RecargarTrasEdicion()
{
    CBrenzCAD& cad = Dibujo();
    // All layers are emptied and the contents loaded anew, because the edit may have changed both
    // the sections and the points.
    cad.VaciarCapas();
    CargarContenidos({CONTENIDO_IMAGENES, CONTENIDO_CARTOGRAFIA, CONTENIDO_EJE, CONTENIDO_TRANSVERSAL_ACTUAL,
                      CONTENIDO_SECCIONES_TOMA, CONTENIDO_TOMA_TRANSVERSALES});
    ReanudarBarraEstado();
    cad.Redibujar();
    ReanudarLecturaEstado();
}

void CTomarTransversalesDLG::MedirDesdeDibujo(void* dialogo, std::intptr_t)
{
    // Posting returns at once and lets the dialog's own thread do the work in OnAccionDibujo, so
    // the drawing's callback does not wait for a reading or a question.
    Dialogo(dialogo)->PostMessage(WM_ACCION_DIBUJO_TRANSVERSALES, ACCION_MEDIR);
}

void CTomarTransversalesDLG::SeccionAnteriorDibujo(void* dialogo, std::intptr_t)
{
    Dialogo(dialogo)->PostMessage(WM_ACCION_DIBUJO_TRANSVERSALES, ACCION_ANTERIOR);
}

void CTomarTransversalesDLG::SeccionSiguienteDibujo(void* dialogo, std::intptr_t)
{
    Dialogo(dialogo)->PostMessage(WM_ACCION_DIBUJO_TRANSVERSALES, ACCION_SIGUIENTE);
}

LRESULT CTomarTransversalesDLG::OnAccionDibujo(WPARAM accion, LPARAM)
{
    if (accion == ACCION_MEDIR) {
        MedirYDibujar();
        return 0;
    }
    BarraSuspendida barra(this);
    // A section the file could not take keeps the survey at it, its line of
    // points still open for the next point measured.
    if (!GuardarSeccion())
        return 0;
    // The section is already saved, so the save inside CambiarSeccion finds no difference and
    // writes nothing more.
    FinalizarLineaSeccion();
    CambiarSeccion(accion == ACCION_ANTERIOR ? SECCION_ANTERIOR : SECCION_SIGUIENTE);
    return 0;
}

void CTomarTransversalesDLG::MedirYDibujar()
{
    CTomarTransversalesDLG* dlg = this;
    // Drawing goes on only after Medir answers other than 0, and takes the point from
    // m_ultimoPunto, not from the file.
    if (!CargarConfiguracion(&ConfiguracionLeida) || !dlg->Medir())
        return;
    CBrenzCAD& cad = dlg->Dibujo();
    const Pun_t& p = dlg->m_ultimoPunto;
    cad.AnadirElemento(LeeMensaje(0, 4, 134), new CPuntoCAD(Punto3D{p.x, p.y, p.z}, p.nombre, p.codigo));
    Vector<def_codigo_t> reservados(1);
    def_codigo_t r{};
    CopiarTexto(r.codigo, ConfiguracionLeida.codReservTra, sizeof r.codigo - 1);
    r.tipo = 1;
    reservados.Anadir(r);
    // Adds the point to the lines in memory, so that only the newest segment needs drawing and not
    // the whole survey.
    AnadirDibujoTransversal(reservados, p, &dlg->m_lineas, dlg->m_transversal, dlg->TextoPk);
    const int n = dlg->m_lineas.NumElementos();
    if (n > 0 && dlg->m_lineas[n - 1].NumLineas() > 0) {
        const Polilinea& linea = dlg->m_lineas[n - 1].Linea(dlg->m_lineas[n - 1].NumLineas() - 1);
        const int v = linea.NumElementos();
        // A line with one vertex has no segment yet. With three, the segment drawn joins vertices
        // 1 and 2, the last two.
        if (v >= 2) {
            const VerticePolilinea& a = linea.ElementoConst(v - 2);
            const VerticePolilinea& b = linea.ElementoConst(v - 1);
            auto* segmento = new CLineaCAD(Punto3D{a.x, a.y, a.z}, Punto3D{b.x, b.y, b.z});
            segmento->FijarColorACI(1);
            segmento->FijarGrosor(2);
            cad.AnadirElemento(LeeMensaje(0, 4, 144), segmento);
        }
    }
    cad.Pintar();
}

void CTomarTransversalesDLG::MenuTitulo(void* dialogo, int)
{
    CTomarTransversalesDLG* dlg = Dialogo(dialogo);
    dlg->IniciarMenu();
    dlg->AnadirOpcionMenu(OPCION_TITULO, LeeMensaje(0, 9, 2), nullptr, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(1, 9, 10), IrAPk, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 1, 20)).c_str(), EditarPuntos, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_SEPARADOR, "", nullptr, dlg, 0);
    // These two options are handed the base class pointer. A void pointer has to be cast back to
    // the type it was made from, so the conversion is done here, before the type is lost.
    CDialogoBRENZO* base = dlg;
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 33), OpcionAlturaJalon, base, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 34), OpcionPrecisionLectura, base, 0);
    dlg->AnadirOpcionMenu(OPCION_SEPARADOR, "", nullptr, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(0, 9, 8), Propiedades, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(0, 9, 9), Capas, dlg, 0);
    dlg->MostrarMenu();
}

void CTomarTransversalesDLG::IrAPk(void* dialogo, int)
{
    CTomarTransversalesDLG* dlg = Dialogo(dialogo);
    BarraSuspendida barra(dlg);
    CDatoPkDlg dato(dlg);
    CopiarTexto(dato.Titulo, LeeMensaje(0, 1, 5), sizeof dato.Titulo - 1);
    CopiarTexto(dato.Etiqueta, LeeMensaje(0, 3, 107), sizeof dato.Etiqueta - 1);
    CopiarTexto(dato.Valor, dlg->TextoPk, sizeof dato.Valor - 1);
    if (dato.DoModal() != 1 || dato.Valor[0] == '\0')
        return;
    // CambiarSeccion reads its target from this member. If it stays at the present section after a
    // failed save, it puts the old chainage back.
    CopiarTexto(dlg->TextoPk, dato.Valor, sizeof dlg->TextoPk - 1);
    dlg->CambiarSeccion(SECCION_EN_PK);
}

void CTomarTransversalesDLG::EditarPuntos(void* dialogo, int)
{
    CTomarTransversalesDLG* dlg = Dialogo(dialogo);
    // Paused here and resumed at the end of RecargarTrasEdicion, so the three calls belong
    // together.
    dlg->PausarLecturaEstado();
    dlg->EditarPuntosSeccion();
    dlg->RecargarTrasEdicion();
}

void CTomarTransversalesDLG::Propiedades(void* dialogo, int)
{
    CTomarTransversalesDLG* dlg = Dialogo(dialogo);
    BarraSuspendida barra(dlg);
    CBrenzCAD::MenuPropiedades(&dlg->Dibujo(), 0);
}

void CTomarTransversalesDLG::Capas(void* dialogo, int)
{
    CTomarTransversalesDLG* dlg = Dialogo(dialogo);
    BarraSuspendida barra(dlg);
    CBrenzCAD::MenuCapas(&dlg->Dibujo(), 0);
}

// The survey ends once the section in hand is saved: a failed save keeps it
// open with the section's points, to save again once the disk allows.
void CTomarTransversalesDLG::OnOK()
{
    // Closing is ignored while the window is being prepared or drawn, since the drawing thread
    // still uses this dialog.
    if (m_iniciando || EstaDibujando())
        return;
    FinalizarLineaSeccion();
    if (!m_guardado.Guardar())
        return;
    CCadDlg::OnOK();
}

// Cancel ends the survey as accept does, keeping the section in hand; after
// a failed save, leaving without it is the user's word.
void CTomarTransversalesDLG::OnCancel()
{
    // The first cancel goes through OnOK and tries to save. Only once a save has failed does
    // cancel reach PuedeSalir, which decides whether the dialog may close with the points unsaved.
    if (!m_guardado.Fallido()) {
        OnOK();
        return;
    }
    if (!m_iniciando && !EstaDibujando() && m_guardado.PuedeSalir())
        CCadDlg::OnCancel();
}
