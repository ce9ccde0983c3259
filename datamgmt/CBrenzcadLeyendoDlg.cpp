/*
 * Loads the chosen contents of a project into a drawing window on a worker thread, while a modal
 * dialog shows a message and a progress bar. Cargar copies the requested codes and runs the
 * dialog, whose initialisation starts the worker; CargarDatos then calls one loader per code, and
 * each loader reads a project file and adds items to layers. When the worker is done it queues
 * Terminar on the interface thread, and a timer closes the dialog. m_conDialogo tells whether the
 * controls may be used, m_hecho that the work is over, and m_vivo whether the dialog object still
 * exists.
 */
#include "datamgmt/CBrenzcadLeyendoDlg.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "app/CamposNumericos.h"
#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/ConfiguracionWMS.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Ficheros.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "cad/CBaseCAD.h"
#include "cad/CEjeCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "cad/CPuntosProyectoCAD.h"
#include "cad/CSegmentosCAD.h"
#include "cad/CTextoCAD.h"
#include "calc/Superficie.h"
#include "calc/Utilidades.h"
#include "calc/Triangulacion.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/LineasFichero.h"
#include "data/ListaCartografia.h"
#include "data/Proyecto.h"
#include "data/SimbolosCodigos.h"
#include "data/TransversalActual.h"
#include "data/UtilidadesFichero.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroPerfil.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/DibujoCodigos.h"
#include "datamgmt/EjesPerfil.h"
#include "datamgmt/FuentesSimbolos.h"
#include "datamgmt/PerfilRasante.h"
#include "exchange/CImagenEcw.h"
#include "exchange/CImagenGeoJPG.h"
#include "exchange/CWmsCAD.h"
#include "platform/Clock.h"
#include "platform/UiThread.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"

namespace {

// Colour indices of what the loader draws.
constexpr int ACI_CAPTURA_LONGITUDINAL = 94;
constexpr int ACI_SECCION_TOMA = 0;
constexpr int ACI_SECCION_ACTUAL = 1;
constexpr int ACI_EJE = 12;
constexpr int ACI_ARISTA_SUPERFICIE = 6;
// A COLORREF keeps red in its lowest byte, so 255 is pure red.
constexpr COLORREF COLOR_BASE_ACTUAL = 255;
// The progress bar moves in steps of this fraction of its range, so that a
// big project does not queue a window call per item.
constexpr int PASOS_PROGRESO = 200;

// A catalogue text copied at once: the worker must not keep a pointer into
// the catalogue's rotating buffers, which the user-interface thread shares.
std::string TextoCatalogo(int catalogo, int grupo, int numero)
{
    char texto[256] = "";
    // An empty copy falls back on LeeMensaje, whose text goes straight into the returned string,
    // so no pointer leaves this function.
    if (CopiaMensaje(texto, catalogo, grupo, numero)[0] == '\0')
        return LeeMensaje(catalogo, grupo, numero);
    return texto;
}

bool RutaDeProyecto(char* ruta, int tipo)
{
    // A path that reads as empty counts as no file of that type, so the loaders need only one
    // test.
    return LeerRutaProyecto(ruta, tipo, ProyectoActual) == 1 && ruta[0] != '\0';
}

// The three label layers every point kind shows its texts on.
void CrearCapasEtiquetas(CBrenzCAD* ventana, const std::string& capaPuntos)
{
    ventana->AnadirCapa(capaPuntos.c_str());
    ventana->AnadirCapa(ventana->NombreCapaNombres());
    ventana->AnadirCapa(ventana->NombreCapaCotas());
    ventana->AnadirCapa(ventana->NombreCapaCodigos());
}

// The line comes back without an owner; callers hand it to the window's AnadirElemento, directly
// or after setting its style.
CLineaCAD* Linea(double x1, double y1, double z1, double x2, double y2, double z2, int aci)
{
    auto* linea = new CLineaCAD(Punto3D{x1, y1, z1}, Punto3D{x2, y2, z2});
    linea->FijarColorACI(aci);
    return linea;
}

// A segment of a profile, in profile coordinates, of a direct colour.
CLineaCAD* LineaColor(double x1, double y1, double x2, double y2, COLORREF color)
{
    auto* linea = new CLineaCAD(Punto3D{x1, y1, 0.0}, Punto3D{x2, y2, 0.0});
    linea->FijarColor(color);
    return linea;
}

// The profile records of a file in an array of their count plus one: none
// when the file has no record or cannot be held or read.
template <class Registro>
int LeerRegistrosPerfil(const char* ruta, Registro*& registros, int (*leer)(Registro*, const char*, int))
{
    const int n = ContarRegistros(ruta);
    // Cleared before any return, so an answer of 0 leaves the caller nothing to free. With an
    // answer above 0 the array belongs to the caller, who releases it with std::free.
    registros = nullptr;
    if (n < 1)
        return 0;
    // One element more than the records counted: a file of 10 records gets 11 elements, and the
    // reader is given 11 as its limit.
    registros = static_cast<Registro*>(ReservarMemoriaConAviso(static_cast<std::size_t>(n) + 1, sizeof(Registro)));
    if (registros == nullptr)
        return 0;
    if (!leer(registros, ruta, n + 1)) {
        std::free(registros);
        registros = nullptr;
        return 0;
    }
    return n;
}

} // namespace

BEGIN_MESSAGE_MAP(CBrenzcadLeyendoDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CBrenzcadLeyendoDlg::CBrenzcadLeyendoDlg(CWnd* padre) : CDialog(IDD_LEYENDO, padre)
{
    // Set before the window exists; the data exchange of OnInitDialog puts it on the message line.
    m_mensaje = TextoCatalogo(0, 6, 13).c_str();
}

CBrenzcadLeyendoDlg::~CBrenzcadLeyendoDlg()
{
    // Destroying a std::thread that is still joinable ends the program, and the worker uses
    // members of this object until it finishes, so it is joined first. Clearing the shared pointer
    // afterwards makes a Terminar call that is still queued do nothing.
    if (m_hilo.joinable())
        m_hilo.join();
    m_vivo->store(nullptr);
}

void CBrenzcadLeyendoDlg::FijarEjeActual(const char* transversal, double anchoIzquierdo, double anchoDerecho)
{
    // A null path is stored as an empty one, which sends CargarEje to the chainages of
    // PksSecciones instead of a file. The worker reads these three members, so they have to be set
    // before Cargar.
    CopiarTexto(m_transversal, transversal ? transversal : "", sizeof m_transversal - 1);
    m_anchoIzquierdo = anchoIzquierdo;
    m_anchoDerecho = anchoDerecho;
}

int CBrenzcadLeyendoDlg::Cargar(CBrenzCAD* ventana, Vector<int>* codigos, const char* nombre)
{
    m_ventana = ventana;
    m_puntosNoLeidos = LineasNoLeidas{};
    // The codes are copied, so the worker does not depend on the caller's vector, which may be
    // null. They are appended to those already held by this object.
    for (int i = 0; codigos != nullptr && i < codigos->NumElementos(); i++)
        m_codigos.Anadir((*codigos)[i]);
    CopiarTexto(m_nombre, nombre ? nombre : "", sizeof m_nombre - 1);
    // OnInitDialog assigns a new thread to m_hilo, and assigning over a joinable std::thread ends
    // the program, so an earlier worker is joined first.
    if (m_hilo.joinable())
        m_hilo.join();
    // Returns once the dialog has ended. The value is 1 when the worker ran to its end, also when
    // some codes found nothing to load, so it does not tell what was drawn.
    const int resultado = static_cast<int>(DoModal());
    // A dialog ended from outside before its work was done: the worker
    // leaves its controls alone and is waited for, with the window calls it
    // may be waiting on served meanwhile.
    m_conDialogo = false;
    if (m_hilo.joinable()) {
        // A plain join could deadlock, with the worker waiting for this thread to serve a window
        // call and this thread waiting for the worker. After a normal end m_hecho is already 1 and
        // only the join is left to do.
        ostrel::platform::WaitServingWindowCalls([this] { return m_hecho.load() != 0; });
        m_hilo.join();
    }
    return resultado;
}

void CBrenzcadLeyendoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LEYENDO_PROGRESO, m_progreso);
    DDX_Text(dx, IDC_LEYENDO_MENSAJE, m_mensaje);
}

BOOL CBrenzcadLeyendoDlg::OnInitDialog()
{
    CRect cliente;
    GetClientRect(&cliente);
    // The position 0, 0 is provisional: CenterWindow moves the dialog as soon as its size is set.
    SetWindowPos(&wndTopMost, 0, 0, cliente.Width(), cliente.Height(), SWP_SHOWWINDOW);
    CenterWindow();
    // The base class runs DoDataExchange, which attaches m_progreso to its control, so this call
    // has to come before the bar is used.
    CDialog::OnInitDialog();
    m_progreso.SetPos(0);
    // These three are set before the thread starts. Set after it, they could overwrite the result
    // of a load that had already finished, and Cargar would wait for a flag that nobody sets
    // again.
    m_hecho = 0;
    m_resultado = 2;
    m_conDialogo = true;
    m_hilo = std::thread(HiloCarga, this);
    return TRUE;
}

// The worker loads at once; the dialog's own steps reach the controls on the
// interface thread, and its end is handed there when the work is done.
void CBrenzcadLeyendoDlg::HiloCarga(CBrenzcadLeyendoDlg* dlg)
{
    dlg->CargarDatos();
    // Stored before m_hecho, so that whoever sees the work as done also finds the final result.
    dlg->m_resultado = 1;
    dlg->m_hecho = 1;
    // A dialog ended and destroyed meanwhile (by its owner) clears the handle.
    std::shared_ptr<std::atomic<CBrenzcadLeyendoDlg*>> vivo = dlg->m_vivo;
    // The closure holds its own copy of the shared pointer, not the dialog's address. If the
    // dialog is destroyed before the call is served, the pointer inside is null and the call ends
    // there.
    ostrel::platform::RunOnUiThread(
        [vivo] {
            if (CBrenzcadLeyendoDlg* d = vivo->load())
                d->Terminar();
        },
        false);
}

// The end waits for the window system's turn once (a timer of no delay, set
// once), so that a dialog whose work was done at once is still shown before
// it closes.
void CBrenzcadLeyendoDlg::Terminar()
{
    // Once Cargar has taken the dialog as ended there may be no window left to own a timer, so
    // nothing is set.
    if (m_conDialogo)
        SetTimer(ID_FIN_LEYENDO, 0);
}

void CBrenzcadLeyendoDlg::OnTimer(UINT_PTR id)
{
    if (id != ID_FIN_LEYENDO)
        return;
    // A window timer repeats until it is killed, and one message is enough here.
    KillTimer(ID_FIN_LEYENDO);
    if (!m_conDialogo)
        return;
    // Cleared before the dialog ends, so that no later step touches its controls. m_resultado is 1
    // by now, because HiloCarga stores it before it queues Terminar.
    m_conDialogo = false;
    EndDialog(m_resultado);
}

void CBrenzcadLeyendoDlg::AvisarLineasPuntosNoLeidas() const
{
    // For use after Cargar, since CargarPuntos fills in both the unread lines and the path. An
    // empty text means there is nothing to report, and no box is shown.
    const std::string aviso = TextoLineasNoLeidas(m_puntosNoLeidos, m_rutaPuntos.c_str(), {230, 304, 305});
    if (!aviso.empty())
        MensajeError(aviso);
}

// The values come from CargarTomaTransversales. After a capture has been read they hold
// COORDENADA_NO_FIJADA when there is no point to go on from, so the caller has to test for it
// before using them.
void CBrenzcadLeyendoDlg::UltimoPunto(double* x, double* y, double* z) const
{
    *x = m_transversalCapturado[0];
    *y = m_transversalCapturado[1];
    *z = m_transversalCapturado[2];
}

// CargarPuntos fills these in when the longitudinal capture was requested; the coordinates are
// COORDENADA_NO_FIJADA when the capture had no points, which has to be tested before use.
void CBrenzcadLeyendoDlg::UltimoPuntoLongitudinal(double* x, double* y, double* z, double* pk) const
{
    *x = m_longitudinal[0];
    *y = m_longitudinal[1];
    *z = m_longitudinal[2];
    *pk = m_ultimoPkLongitudinal;
}

// The last row of the axis table as CargarEje read it, with the real elevation and not the 0 the
// axis is drawn at.
void CBrenzcadLeyendoDlg::UltimoPuntoEje(double* x, double* y, double* z, double* pk) const
{
    *x = m_ultimaFilaEje[0];
    *y = m_ultimaFilaEje[1];
    *z = m_ultimaFilaEje[2];
    *pk = m_ultimaFilaEje[3];
}

// Steps of the message line and the progress bar.

void CBrenzcadLeyendoDlg::Mensaje(const std::string& texto)
{
    // Without a dialog the text is dropped and the load goes on, so the loaders can call this
    // without checking.
    if (m_conDialogo)
        SetDlgItemText(IDC_LEYENDO_MENSAJE, texto.c_str());
}

void CBrenzcadLeyendoDlg::Mensaje(int catalogo, int grupo, int numero)
{
    Mensaje(TextoCatalogo(catalogo, grupo, numero));
}

void CBrenzcadLeyendoDlg::IniciarProgreso(int total)
{
    m_totalProgreso = total;
    // No position gives step -1, so the first Progreso call after this one moves the bar even at
    // position 0.
    m_ultimoPaso = -1;
    if (!m_conDialogo)
        return;
    m_progreso.SetPos(0);
    // With a total of 0 the range is left alone, and Progreso returns before it would divide by
    // that total.
    if (total > 0) {
        m_progreso.SetRange32(0, total);
        m_progreso.SetStep(1);
    }
}

void CBrenzcadLeyendoDlg::Progreso(int posicion)
{
    if (!m_conDialogo || m_totalProgreso <= 0)
        return;
    // With a total of 50000, positions 0 to 249 give step 0 and position 250 gives step 1, so the
    // bar moves once every 250 items. The product is taken in long long because a position above
    // 10737418 times 200 does not fit an int.
    const int paso = static_cast<int>(static_cast<long long>(posicion) * PASOS_PROGRESO / m_totalProgreso);
    if (paso == m_ultimoPaso)
        return;
    m_ultimoPaso = paso;
    m_progreso.SetPos(posicion);
}

// Besides the codes that CargarDatos runs, some only switch on a part of another loader, which
// asks for them here; the search is linear, so it is used once per loader part and not per item.
bool CBrenzcadLeyendoDlg::Pide(int codigo) const
{
    for (int i = 0; i < m_codigos.NumElementos(); i++)
        if (m_codigos.ElementoConst(i) == codigo)
            return true;
    return false;
}

// The loading routine. A code that finds nothing to load, or a file it
// cannot read, is skipped and the next code loads.
void CBrenzcadLeyendoDlg::CargarDatos()
{
    Configuracion_t configuracion;
    // Without a window or a configuration nothing is loaded, yet the worker still ends normally
    // and Cargar gives 1.
    if (m_ventana == nullptr || !CargarConfiguracion(&configuracion))
        return;
    // The codes run in the order the caller gave them, which is therefore the order in which
    // layers and items reach the window. A code given twice loads twice.
    for (int i = 0; i < m_codigos.NumElementos(); i++) {
        switch (m_codigos[i]) {
        case CONTENIDO_IMAGENES:
            CargarImagenes();
            break;
        case CONTENIDO_PUNTOS:
            CargarPuntos();
            break;
        case CONTENIDO_BASES:
            CargarBases();
            break;
        case CONTENIDO_EJE:
            CargarEje();
            break;
        case CONTENIDO_TOMA_TRANSVERSALES:
            CargarTomaTransversales();
            break;
        case CONTENIDO_CARTOGRAFIA:
            CargarCartografia();
            break;
        case CONTENIDO_ARISTAS_SUPERFICIE:
            CargarAristasSuperficie();
            break;
        case CONTENIDO_SHAPES:
            CargarShapes();
            break;
        case CONTENIDO_WMS:
            if (configuracion.wmsUrl[0] != '\0')
                CargarWms(configuracion);
            break;
        case CONTENIDO_LONGITUDINAL:
            if (!CargarLongitudinal())
                return;
            break;
        case CONTENIDO_PERALTES:
            if (!CargarPeraltes())
                return;
            break;
        case CONTENIDO_SECCION_SUPERFICIE:
            CargarSeccionSuperficie();
            break;
        case CONTENIDO_RASANTE:
            CargarRasante();
            break;
        // CONTENIDO_LINEAS_CODIGOS, CONTENIDO_TOMA_LONGITUDINAL, CONTENIDO_SECCIONES_TOMA and
        // CONTENIDO_TRANSVERSAL_ACTUAL end up here: they have no loader of their own and act
        // through Pide inside the points, axis and capture loaders.
        default:
            break;
        }
    }
}

namespace {

// The coded lines, one item of their segments per code: on each line's own
// layer, or all on `capaUnica` when it is given.
void AnadirLineasCodigos(CBrenzCAD* ventana, Vector<DibujoCodigos>& lineas, const char* capaUnica,
                         const std::function<void(int)>& progreso)
{
    for (int d = 0; d < lineas.NumElementos(); d++) {
        const DibujoCodigos& dibujo = lineas[d];
        if (!dibujo.TieneLineas())
            continue;
        auto segmentos = std::make_unique<CSegmentosCAD>();
        segmentos->FijarColorACI(dibujo.color);
        for (int l = 0; l < dibujo.NumLineas(); l++) {
            const Polilinea& p = dibujo.Linea(l);
            // Separates the lines, so that the first vertex of one is not joined to the last
            // vertex of the one before.
            segmentos->NuevaPolilinea();
            for (int k = 0; k < p.NumElementos(); k++) {
                segmentos->AnadirVertice(p.Vertice(k).x, p.Vertice(k).y);
                progreso(k);
            }
        }
        // Lines of a single vertex give no segment. When a code has only such lines no item is
        // added and the unique_ptr frees it; otherwise release hands it over to the window.
        if (segmentos->NumSegmentos() > 0)
            ventana->AnadirElemento(capaUnica ? capaUnica : dibujo.capa, segmentos.release());
    }
}

// The whole records of the points, for the capture extractions that read them.
void ExpandirPuntos(const CPuntosProyectoCAD& puntos, Vector<Pun_t>* registros)
{
    for (int i = 0; i < puntos.NumPuntos(); i++) {
        // The braces zero the whole record, so the symbol fields, which are not filled in here,
        // read as empty.
        Pun_t p{};
        const Punto3D xyz = puntos.Punto(i);
        p.x = xyz.x;
        p.y = xyz.y;
        p.z = xyz.z;
        CopiarTexto(p.nombre, puntos.NombrePunto(i), sizeof p.nombre - 1);
        CopiarTexto(p.codigo, puntos.CodigoPunto(i), sizeof p.codigo - 1);
        registros->Anadir(p);
    }
}

// The cross-section capture's points of a points file, read a block of
// records at a time so that a big project is never held whole; 0 when the
// file cannot be read.
int LeerPuntosTransversales(const char* ruta, Vector<Pun_t>* capturados)
{
    constexpr int BLOQUE = 4096;
    Vector<Pun_t> bloque(BLOQUE), hallados(128);
    // Moves the points found in the current block to the result and empties the block. The
    // temporary vector is cleared each time, so that the finds of one block are not added again
    // with the next.
    const auto extraer = [&] {
        hallados.Reiniciar();
        ExtraerPuntosTransversales(bloque, &hallados);
        for (int i = 0; i < hallados.NumElementos(); i++)
            capturados->Anadir(hallados[i]);
        bloque.Reiniciar();
    };
    const int leido = RecorrerPuntosFichero(ruta, [&](const Pun_t& p) {
        bloque.Anadir(p);
        if (bloque.NumElementos() == BLOQUE)
            extraer();
    });
    // Points taken from blocks completed before the failure stay in the result, so the caller must
    // not use it after a 0.
    if (!leido)
        return 0;
    // The last block is usually not full and has not been extracted yet: with 10000 points the
    // callback handles two blocks of 4096, and this call handles the remaining 1808.
    extraer();
    return 1;
}

// Each point's code symbol, as AsignarSimbolosPuntos gives a point record
// its symbol and layer; worked out once per code list, for as many distinct
// lists as a project usually has.
void AsignarSimbolos(CPuntosProyectoCAD& puntos, const AsignacionSimbolos& asignacion,
                     const std::function<void(int)>& progreso)
{
    // Puts a limit on the memory used: beyond this many distinct code lists, a new one is worked
    // out again at each point that has it instead of being remembered.
    constexpr std::size_t CODIGOS_RECORDADOS = 4096;
    std::unordered_map<std::string, int> porCodigo;
    for (int i = 0; i < puntos.NumPuntos(); i++) {
        const char* codigo = puntos.CodigoPunto(i);
        const auto hallado = porCodigo.find(codigo);
        // -1 stands for no symbol. It is remembered like any other result, so a code list without
        // a symbol is looked up only once while there is room in the map.
        int simbolo = -1;
        if (hallado != porCodigo.end()) {
            simbolo = hallado->second;
        } else {
            char texto[sizeof(Pun_t::simbolo)] = "", fuente[sizeof(Pun_t::atributoSimbolo)] = "";
            codigo_t capa{};
            asignacion.Asignar(codigo, texto, sizeof texto, fuente, sizeof fuente, capa);
            // A symbol needs both its text and its font; with only one of them the point stays
            // without a symbol.
            if (texto[0] != '\0' && fuente[0] != '\0')
                simbolo = puntos.AnadirSimbolo(texto, fuente, capa.texto);
            if (porCodigo.size() < CODIGOS_RECORDADOS)
                porCodigo.emplace(codigo, simbolo);
        }
        puntos.FijarSimboloPunto(i, simbolo);
        progreso(i);
    }
}

} // namespace

void CBrenzcadLeyendoDlg::CargarPuntos()
{
    Mensaje(0, 6, 13);
    char ruta[512];
    // Held by a unique_ptr until the end of the method, so the early return below and a file
    // without points both free it.
    auto puntos = std::make_unique<CPuntosProyectoCAD>();
    if (!RutaDeProyecto(ruta, TIPO_PUNTOS) || !LeerFicheroPuntos(*puntos, ruta, m_puntosNoLeidos))
        return;
    m_rutaPuntos = ruta;
    const int n = puntos->NumPuntos();
    char rutaBiblioteca[512] = "";
    Vector<def_codigo_t> biblioteca(128);
    int cuantos = 0;
    // The code library is optional: without it the points are still drawn, but with neither
    // symbols nor coded lines.
    if (RutaCodigos(rutaBiblioteca) && LeerBibliotecaCodigos(cuantos, biblioteca, rutaBiblioteca) > 0) {
        CargarFuentesSimbolos();
        AsignacionSimbolos asignacion;
        if (asignacion.Leer(rutaBiblioteca)) {
            IniciarProgreso(n);
            AsignarSimbolos(*puntos, asignacion, [this](int i) { Progreso(i); });
        }
        if (Pide(CONTENIDO_LINEAS_CODIGOS)) {
            Mensaje(0, 6, 76);
            Vector<DibujoCodigos> lineas(128);
            const CPuntosProyectoCAD& leidos = *puntos;
            // The points are read in place through the callback, without building a full record
            // for each. The reference it captures is good only until puntos is released at the end
            // of the method.
            ConstruirDibujoCodigos(
                biblioteca, n,
                [&leidos](int i) {
                    return PuntoConCodigo{leidos.Punto(i), leidos.CodigoPunto(i), leidos.NombrePunto(i)};
                },
                &lineas);
            AnadirLineasCodigos(m_ventana, lineas, nullptr, [this](int k) { Progreso(k); });
        }
    }
    char rutaPerfil[512];
    if (Pide(CONTENIDO_TOMA_LONGITUDINAL) && RutaDeProyecto(rutaPerfil, TIPO_LONGITUDINAL)) {
        Mensaje(0, 6, 77);
        Vector<Pun_t> registros(4096);
        // The extraction works on whole point records, so they are built only when this capture is
        // requested.
        ExpandirPuntos(*puntos, &registros);
        Vector<Pun_t> capturados(128);
        ExtraerPuntosLongitudinal(&capturados, &m_ultimoPkLongitudinal, &registros, rutaPerfil);
        const int m = capturados.NumElementos();
        IniciarProgreso(m);
        const std::string capa = TextoCatalogo(0, 4, 143);
        // Joins each captured point to the next: m points give m - 1 lines, and none when m is 0
        // or 1.
        for (int i = 0; i + 1 < m; i++) {
            const Pun_t& a = capturados[i];
            const Pun_t& b = capturados[i + 1];
            m_ventana->AnadirElemento(capa.c_str(), Linea(a.x, a.y, a.z, b.x, b.y, b.z, ACI_CAPTURA_LONGITUDINAL));
            Progreso(i);
        }
        // Reset before the test below, so that a capture without points reports unset coordinates
        // and not those of an earlier load.
        for (int k = 0; k < 3; k++)
            m_longitudinal[k] = COORDENADA_NO_FIJADA;
        if (m > 0) {
            m_longitudinal[0] = capturados[m - 1].x;
            m_longitudinal[1] = capturados[m - 1].y;
            m_longitudinal[2] = capturados[m - 1].z;
        }
    }
    Mensaje(0, 6, 78);
    const std::string capaPuntos = TextoCatalogo(0, 4, 134);
    CrearCapasEtiquetas(m_ventana, capaPuntos);
    // The symbol layers in the order their points come.
    for (int s = 0; s < puntos->NumSimbolos(); s++)
        m_ventana->AnadirCapa(puntos->CapaSimbolo(s));
    // The whole set goes in as a single item that the window takes over. puntos is null after
    // release, which is why its symbol layers are read before this point.
    if (n > 0)
        m_ventana->AnadirElemento(capaPuntos.c_str(), puntos.release());
}

void CBrenzcadLeyendoDlg::CargarBases()
{
    Mensaje(0, 6, 13);
    char ruta[512];
    if (!RutaDeProyecto(ruta, TIPO_BASES))
        return;
    Mensaje(0, 6, 79);
    Vector<Bse_t> bases(128);
    if (!LeerFicheroBases(bases, ruta) || bases.NumElementos() == 0)
        return;
    IniciarProgreso(bases.NumElementos());
    // Runs parallel to the bases: capas[i] is the symbol layer of bases[i]. It stays empty when
    // there is no code library.
    Vector<codigo_t> capas(128);
    char rutaBiblioteca[512] = "";
    if (RutaCodigos(rutaBiblioteca)) {
        CargarFuentesSimbolos();
        AsignarSimbolosBases(bases, rutaBiblioteca, capas);
    }
    const std::string capaBases = TextoCatalogo(0, 4, 135);
    CrearCapasEtiquetas(m_ventana, capaBases);
    // A local copy, so that one and the same name is compared with each base during the whole
    // loop.
    char baseActual[LONGITUD_BASE_ACTUAL];
    CopiarTexto(baseActual, BaseActual, sizeof baseActual - 1);
    for (int i = 0; i < bases.NumElementos(); i++) {
        const Bse_t& b = bases[i];
        // The index test covers the case without a library, where a base that already has a symbol
        // would otherwise read past the end of the empty layer vector.
        const bool conSimbolo = b.simbolo[0] != '\0' && b.atributoSimbolo[0] != '\0' && i < capas.NumElementos();
        const char* capaSimbolo = conSimbolo ? capas[i].texto : "";
        if (conSimbolo)
            m_ventana->AnadirCapa(capaSimbolo);
        auto* base = new CBaseCAD(Punto3D{b.x, b.y, b.z}, b.nombre, b.texto, b.simbolo, b.atributoSimbolo,
                                  capaSimbolo);
        if (CompararNombres(b.nombre, baseActual) == 0)
            base->FijarColor(COLOR_BASE_ACTUAL);
        m_ventana->AnadirElemento(capaBases.c_str(), base);
        Progreso(i);
    }
}

void CBrenzcadLeyendoDlg::CargarEje()
{
    Mensaje(0, 6, 13);
    char ruta[512];
    Vector<Eje_t> tabla(128);
    if (!RutaDeProyecto(ruta, TIPO_EJE) || !LeerFicheroEje(tabla, ruta))
        return;
    const int n = tabla.NumElementos();
    // Gives the plan position of a chainage and offset on the axis just read. An empty table gives
    // false before the calculation is tried, and the azimuth and radius it also produces are
    // dropped.
    const auto puntoEnPk = [&](double pk, double desplazamiento, Punto3D* p) {
        double azimut, radio;
        return n > 0 && CalcularPuntoPkDesplazamientoVector(tabla, pk, desplazamiento, p, &azimut, &radio);
    };

    // Sections being taken: from the cross-section file, or at the chainages given.
    if (Pide(CONTENIDO_SECCIONES_TOMA) && (ExisteFichero(m_transversal) || PksSecciones.NumElementos() > 0)) {
        Mensaje(0, 6, 81);
        const std::string capa = TextoCatalogo(0, 4, 145);
        // The path alone chooses the source: once one is set the chainages of PksSecciones are not
        // used, even when the file cannot be indexed.
        if (m_transversal[0] != '\0') {
            Transversal secciones;
            if (secciones.CrearIndice(m_transversal)) {
                const int m = secciones.NumeroSecciones();
                IniciarProgreso(m);
                m_ventana->AnadirCapa(capa.c_str());
                for (int k = 0; k < m; k++) {
                    const double pk = secciones.PkSeccion(k);
                    Vector<perfilpk_t> p(128);
                    Punto3D a, b;
                    // The line runs past both ends of the section by the widths, whose sign does
                    // not matter here. Offsets from -8 to 12 with widths of 5 give a line from -13
                    // to 17. A section with fewer than two points, or an end that cannot be placed
                    // on the axis, is left out.
                    if (secciones.LeerSeccion(p, m_transversal, pk) && p.NumElementos() >= 2
                        && puntoEnPk(pk, p[0].desplazamiento - std::fabs(m_anchoIzquierdo), &a)
                        && puntoEnPk(pk, p.Ultimo().desplazamiento + std::fabs(m_anchoDerecho), &b))
                        m_ventana->AnadirElemento(capa.c_str(), Linea(a.x, a.y, 0.0, b.x, b.y, 0.0, ACI_SECCION_TOMA));
                    Progreso(k);
                }
            }
        } else {
            IniciarProgreso(PksSecciones.NumElementos());
            m_ventana->AnadirCapa(capa.c_str());
            for (int i = 0; i < PksSecciones.NumElementos(); i++) {
                const double pk = PksSecciones[i];
                Punto3D a, b;
                // Here the widths are the offsets themselves and keep their sign, unlike in the
                // file branch, so the two sides of the axis need values of opposite sign.
                if (puntoEnPk(pk, m_anchoIzquierdo, &a) && puntoEnPk(pk, m_anchoDerecho, &b)) {
                    CLineaCAD* linea = Linea(a.x, a.y, 0.0, b.x, b.y, 0.0, ACI_SECCION_TOMA);
                    // The dashes set these lines apart from the sections read from a file.
                    linea->FijarEstiloLinea(PS_DASH);
                    m_ventana->AnadirElemento(capa.c_str(), linea);
                }
                Progreso(i);
            }
        }
    }

    // The current cross sections.
    char actual[LONGITUD_TRANSVERSAL_ACTUAL];
    CopiarTexto(actual, TransversalActual, sizeof actual - 1);
    if (Pide(CONTENIDO_TRANSVERSAL_ACTUAL) && actual[0] != '\0') {
        Mensaje(0, 6, 81);
        Transversal secciones;
        if (secciones.CrearIndice(actual)) {
            const int m = secciones.NumeroSecciones();
            IniciarProgreso(m);
            const std::string capa = TextoCatalogo(0, 4, 144);
            m_ventana->AnadirCapa(capa.c_str());
            for (int k = 0; k < m; k++) {
                const double pk = secciones.PkSeccion(k);
                Vector<perfilpk_t> p(128);
                Punto3D a, b;
                // Drawn exactly from the first offset to the last, without the extra widths used
                // for the sections being taken.
                if (secciones.LeerSeccion(p, actual, pk) && p.NumElementos() >= 2
                    && puntoEnPk(pk, p[0].desplazamiento, &a) && puntoEnPk(pk, p.Ultimo().desplazamiento, &b))
                    m_ventana->AnadirElemento(capa.c_str(), Linea(a.x, a.y, 0.0, b.x, b.y, 0.0, ACI_SECCION_ACTUAL));
                Progreso(k);
            }
        }
    }

    Mensaje(0, 6, 82);
    auto* eje = new CEjeCAD;
    eje->FijarColorACI(ACI_EJE);
    const std::string capaEje = TextoCatalogo(0, 4, 142);
    m_ventana->AnadirCapa(capaEje.c_str());
    IniciarProgreso(n);
    // A table of one row gives its row as the last point too.
    if (n >= 1) {
        // Kept for UltimoPuntoEje, together with the chainage of the row.
        const Eje_t& ultima = tabla[n - 1];
        m_ultimaFilaEje[0] = ultima.x;
        m_ultimaFilaEje[1] = ultima.y;
        m_ultimaFilaEje[2] = ultima.z;
        m_ultimaFilaEje[3] = ultima.pk;
    }
    for (int i = 0; i < n; i++) {
        const Eje_t& f = tabla[i];
        // The vertex is drawn at elevation 0, while the real one, f.z, goes along with the rest of
        // the row's data.
        eje->AnadirVertice(Punto3D{f.x, f.y, 0.0}, m_ventana, f.tipo, f.pk, f.x, f.y, f.z, f.azimut, f.parametro,
                           f.radio, f.longitud);
        Progreso(i);
    }
    m_ventana->AnadirElemento(capaEje.c_str(), eje);
}

void CBrenzcadLeyendoDlg::CargarTomaTransversales()
{
    char actual[LONGITUD_TRANSVERSAL_ACTUAL];
    CopiarTexto(actual, TransversalActual, sizeof actual - 1);
    // Needs the current cross sections both requested and named, because their file is passed on
    // to build the drawing.
    if (!Pide(CONTENIDO_TRANSVERSAL_ACTUAL) || actual[0] == '\0')
        return;
    // Without a points file the capture is skipped; the codes after it load.
    char ruta[512];
    Vector<Pun_t> capturados(128);
    if (!RutaDeProyecto(ruta, TIPO_PUNTOS) || !LeerPuntosTransversales(ruta, &capturados))
        return;
    Vector<def_codigo_t> reservados(128);
    char rutaBiblioteca[512] = "";
    Vector<def_codigo_t> biblioteca(128);
    int cuantos = 0;
    // Without a library the reserved codes stay empty; the captured points are drawn all the same.
    if (RutaCodigos(rutaBiblioteca) && LeerBibliotecaCodigos(cuantos, biblioteca, rutaBiblioteca) > 0)
        AnadirCodigoReservado(biblioteca, &reservados);
    Vector<DibujoCodigos> lineas(128);
    ConstruirDibujoTransversales(reservados, &capturados, &lineas, actual);

    const int n = capturados.NumElementos();
    IniciarProgreso(n);
    const std::string capaPuntos = TextoCatalogo(0, 4, 134);
    CrearCapasEtiquetas(m_ventana, capaPuntos);
    for (int i = 0; i < n; i++) {
        // These are plain points, without the names, codes or symbols of CargarPuntos, although
        // they go on the same layer.
        m_ventana->AnadirElemento(capaPuntos.c_str(), new CPuntoCAD(Punto3D{capturados[i].x, capturados[i].y,
                                                                            capturados[i].z}));
        Progreso(i);
    }
    const std::string capaSecciones = TextoCatalogo(0, 4, 144);
    // All the lines go on one layer, the one CargarEje uses for the current cross sections, and
    // not on the layers of their codes.
    AnadirLineasCodigos(m_ventana, lineas, capaSecciones.c_str(), [this](int k) { Progreso(k); });

    // Reset before the returns below, so that each of them leaves the coordinates unset.
    for (int k = 0; k < 3; k++)
        m_transversalCapturado[k] = COORDENADA_NO_FIJADA;
    if (n == 0)
        return;
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return;
    // The catalogue text serves as the format, and the reserved cross-section code of the
    // configuration is its argument. The result is the code that marks the end of a section.
    const std::string marcaFin = FormatearTexto(TextoCatalogo(0, 10, 35).c_str(), configuracion.codReservTra);
    const Pun_t& ultimo = capturados[n - 1];
    Vector<codigo_t> codigos(128);
    SepararListaCodigos(ultimo.codigo, codigos);
    // The first code of the last point decides. With the end mark the section is closed and there
    // is nothing to go on from, so the coordinates stay unset; a last point without codes leaves
    // them unset too.
    if (codigos.NumElementos() > 0 && CompararNombres(codigos[0].texto, marcaFin.c_str()) != 0) {
        m_transversalCapturado[0] = ultimo.x;
        m_transversalCapturado[1] = ultimo.y;
        m_transversalCapturado[2] = ultimo.z;
    }
}

void CBrenzcadLeyendoDlg::CargarCartografia()
{
    Mensaje(0, 6, 13);
    char lista[512];
    if (!RutaDeProyecto(lista, TIPO_CARTOGRAFIA))
        return;
    char cartografia[512] = "";
    int hayCartografia = 0;
    Vector<ficheroimg_t> imagenes(128);
    ParsearListaCartografia(lista, cartografia, &hayCartografia, imagenes);
    // The list may name no drawing, or one that is no longer there. The images it names are not
    // used here; CargarImagenes obtains its own.
    if (!hayCartografia || !ComprobarFichero(cartografia))
        return;
    Mensaje(0, 6, 83);
    // The import shows its own progress on the controls it is given, so once the dialog has ended
    // it gets null pointers instead.
    if (m_conDialogo)
        m_ventana->ImportarDXF(cartografia, this, IDC_LEYENDO_MENSAJE, &m_progreso);
    else
        m_ventana->ImportarDXF(cartografia, nullptr, IDC_LEYENDO_MENSAJE, nullptr);
}

void CBrenzcadLeyendoDlg::CargarAristasSuperficie()
{
    Mensaje(0, 6, 13);
    char ruta[512];
    if (!RutaDeProyecto(ruta, TIPO_SUPERFICIE))
        return;
    Mensaje(0, 6, 84);
    Superficie superficie;
    if (!superficie.LeerFichero(ruta, 0))
        return;
    IniciarProgreso(superficie.NumeroPuntos());
    const std::string capa = TextoCatalogo(0, 4, 147);
    TIteradorAristas aristas(superficie);
    int dibujadas = 0;
    for (RefArista a = aristas.Siguiente(); a.EsValida(); a = aristas.Siguiente()) {
        // The x, y and z of one end, followed by those of the other.
        double extremos[6];
        a.Arista().Extremos(extremos, superficie.Puntos());
        m_ventana->AnadirElemento(capa.c_str(), Linea(extremos[0], extremos[1], extremos[2], extremos[3],
                                                      extremos[4], extremos[5], ACI_ARISTA_SUPERFICIE));
        Progreso(++dibujadas);
    }
}

// Backgrounds. JPEG images are placed by their world files, the other
// raster kinds (JPEG 2000) by their own georeference; the WMS map is fetched
// for the view. An image that does not load stays out of the drawing.

namespace {

// Gives a loaded image that the caller owns, or null when it does not load, in which case the
// object has already been freed.
template <class Imagen>
CItemCAD* ImagenCargada(const char* ruta)
{
    auto* imagen = new Imagen;
    if (imagen->Cargar(ruta))
        return imagen;
    delete imagen;
    return nullptr;
}

} // namespace

void CBrenzcadLeyendoDlg::CargarImagenes()
{
    Mensaje(0, 9, 30);
    Vector<Cadena_t> imagenes(128);
    if (!LeerImagenesProyecto(imagenes) || imagenes.NumElementos() == 0)
        return;
    for (int i = 0; i < imagenes.NumElementos(); i++) {
        char extension[256];
        ExtensionFichero(extension, imagenes[i].texto);
        CItemCAD* item = CompararNombres(extension, "jpg") == 0 ? ImagenCargada<CImagenGeoJPG>(imagenes[i].texto)
                                                                : ImagenCargada<CImagenEcw>(imagenes[i].texto);
        if (item == nullptr)
            continue;
        char capa[256];
        // The layer takes the file's name, so images of the same name from different folders share
        // one.
        NombreSinCarpeta(capa, imagenes[i].texto);
        m_ventana->AnadirElemento(capa, item);
    }
}

void CBrenzcadLeyendoDlg::CargarShapes()
{
    Vector<Cadena_t> shapes(128);
    if (!LeerShapesProyecto(shapes))
        return;
    const int n = shapes.NumElementos();
    const std::string formato = TextoCatalogo(0, 10, 80);
    for (int i = 0; i < n; i++) {
        // The second of five files shows the catalogue text followed by "(2/5)...".
        Mensaje(FormatearTexto("%s (%d/%d)...", formato, i + 1, n));
        if (m_conDialogo)
            m_ventana->ImportarShape(shapes[i].texto, this, IDC_LEYENDO_MENSAJE, &m_progreso);
        else
            m_ventana->ImportarShape(shapes[i].texto, nullptr, IDC_LEYENDO_MENSAJE, nullptr);
    }
}

// The map of the stored server; its stored window is the item's extent, which
// the drawing window's first view takes in.
void CBrenzcadLeyendoDlg::CargarWms(const Configuracion_t& configuracion)
{
    Mensaje("WMS");
    ConfiguracionWMS_t wms;
    LeerConfiguracionWMS(configuracion, &wms);
    char fichero[512];
    // The file name is fixed, so successive maps use the same file in the program folder.
    FormatearEn(fichero, sizeof fichero, "%swms.jpg", CarpetaPrograma);
    auto* mapa = new CWmsCAD;
    mapa->Configurar(m_ventana, fichero, wms.url, wms.src, wms.capas, wms.minX, wms.minY, wms.maxX, wms.maxY);
    m_ventana->AnadirElemento("WMS", mapa);
}

// Profiles. Each is drawn with x along it and y the elevation times the
// window's vertical factor, on a layer of its own, with its axes.

namespace {

constexpr int ACI_LONGITUDINAL = 94;
constexpr int ACI_RASANTE = 5;
constexpr COLORREF COLOR_PERALTE_IZQUIERDO = RGB(255, 0, 0);
constexpr COLORREF COLOR_PERALTE_DERECHO = RGB(0, 0, 255);
constexpr COLORREF COLOR_SECCION_CARGA = RGB(0, 255, 0);
constexpr double ALTURA_VALOR_PERALTE = 2.0;
// Starting value of the minimum, and negated of the maximum, so that the first value read replaces
// both.
constexpr double COTA_INICIAL_MINIMA = 1e8;

} // namespace

// True when there is no file of this type or its profile was drawn. False when the file gives no
// records, which makes CargarDatos stop without running the codes that follow.
bool CBrenzcadLeyendoDlg::CargarLongitudinal()
{
    char ruta[512];
    if (!RutaDeProyecto(ruta, TIPO_LONGITUDINAL))
        return true;
    Mensaje(0, 6, 77);
    Lon_t* perfil = nullptr;
    const int n = LeerRegistrosPerfil(ruta, perfil, LeerPerfilTabla);
    if (n < 1)
        return false;
    const double f = m_ventana->FactorVertical();
    double minima = COTA_INICIAL_MINIMA, maxima = -COTA_INICIAL_MINIMA;
    for (int i = 0; i < n; i++) {
        minima = std::min(minima, perfil[i].cota);
        maxima = std::max(maxima, perfil[i].cota);
    }
    const std::string capa = TextoCatalogo(0, 4, 143);
    m_ventana->AnadirCapa(capa.c_str());
    const double primero = perfil[0].pk, ultimo = perfil[n - 1].pk;
    // The limits carry the vertical factor and the steps do not: with elevations from 100 to 104
    // and a factor of 10 the limits passed are 1000 and 1040, while a quarter of the range goes in
    // as 1.
    DibujarEjesPerfil(m_ventana, primero, f * minima, ultimo, f * maxima, (maxima - minima) / 4,
                      (ultimo - primero) / 100, capa.c_str(), false);
    for (int i = 0; i + 1 < n; i++)
        m_ventana->AnadirElemento(capa.c_str(), Linea(perfil[i].pk, f * perfil[i].cota, 0.0, perfil[i + 1].pk,
                                                      f * perfil[i + 1].cota, 0.0, ACI_LONGITUDINAL));
    // The records are plain memory owned by this method, so a return added between the read and
    // this line would have to free them too.
    std::free(perfil);
    return true;
}

// Answers like CargarLongitudinal: false, which ends the whole load, only when the file gives no
// records.
bool CBrenzcadLeyendoDlg::CargarPeraltes()
{
    // Cross slopes in percent are never exaggerated; the codes after this
    // one keep the window's factor.
    double minima = COTA_INICIAL_MINIMA, maxima = -COTA_INICIAL_MINIMA;
    Mensaje(0, 9, 37);
    char ruta[512];
    if (!RutaDeProyecto(ruta, TIPO_PERALTES))
        return true;
    Per_t* peraltes = nullptr;
    const int n = LeerRegistrosPerfil(ruta, peraltes, LeerPeraltesTabla);
    if (n < 1)
        return false;
    struct Peralte {
        double pk, izquierdo, derecho;
    };
    std::vector<Peralte> valores;
    for (int i = 0; i < n; i++) {
        // The table reader has turned the crown marker "B" into the standard
        // slope and refused the file for any other text: each slope reads.
        Peralte p{peraltes[i].pk, 0.0, 0.0};
        LeerCampoReal(SinBlancos(peraltes[i].izquierda), p.izquierdo);
        LeerCampoReal(SinBlancos(peraltes[i].derecha), p.derecho);
        // Both sides share one frame, so the limits cover the left and the right slopes together.
        minima = std::min(minima, std::min(p.izquierdo, p.derecho));
        maxima = std::max(maxima, std::max(p.izquierdo, p.derecho));
        valores.push_back(p);
    }
    // The slopes are copied as numbers by now, so the text records can go before the drawing
    // starts.
    std::free(peraltes);
    IniciarProgreso(n);
    const std::string capa = TextoCatalogo(1, 9, 104);
    m_ventana->AnadirCapa(capa.c_str());
    const double primero = valores.front().pk, ultimo = valores.back().pk;
    // Unlike the other profiles, the limits go in without the vertical factor.
    DibujarEjesPerfil(m_ventana, primero, minima, ultimo, maxima, (maxima - minima) / 4, (ultimo - primero) / 100,
                      capa.c_str(), true);
    // Writes a slope at its own place in the profile, rounded to a whole number: 6.7 shows as "7".
    // Its height is set in drawing units, so the text scales with the view.
    auto valor = [&](double pk, double pendiente) {
        auto* texto = new CTextoCAD(Punto3D{pk, pendiente, 0.0}, FormatearTexto("%0.0lf", pendiente).c_str());
        texto->FijarAlturaMundo(ALTURA_VALOR_PERALTE)->FijarAlturaEnMundo(true);
        texto->FijarColor(m_ventana->ColorContraste());
        m_ventana->AnadirElemento(capa.c_str(), texto);
    };
    for (int i = 0; i + 1 < n; i++) {
        const Peralte& a = valores[static_cast<std::size_t>(i)];
        const Peralte& b = valores[static_cast<std::size_t>(i) + 1];
        // A value is written only where it changes, at the chainage of the new one: left slopes of
        // -2, -2 and 5 give a single label, at the third record. The first record gets none.
        if (b.izquierdo != a.izquierdo)
            valor(b.pk, b.izquierdo);
        if (b.derecho != a.derecho)
            valor(b.pk, b.derecho);
        m_ventana->AnadirElemento(capa.c_str(), LineaColor(a.pk, a.izquierdo, b.pk, b.izquierdo, COLOR_PERALTE_IZQUIERDO));
        m_ventana->AnadirElemento(capa.c_str(), LineaColor(a.pk, a.derecho, b.pk, b.derecho, COLOR_PERALTE_DERECHO));
        Progreso(i);
    }
    return true;
}

void CBrenzcadLeyendoDlg::CargarSeccionSuperficie()
{
    char ruta[512];
    if (!RutaDeProyecto(ruta, TIPO_SUPERFICIE))
        return;
    Superficie superficie;
    superficie.LeerFichero(ruta, 0);
    // The section follows the line held by the window from its start to its end, in plan only, so
    // both ends are taken at elevation 0.
    const Punto3D a{m_ventana->InicioLineaElastica().x, m_ventana->InicioLineaElastica().y, 0.0};
    const Punto3D b{m_ventana->FinLineaElastica().x, m_ventana->FinLineaElastica().y, 0.0};
    NubePuntos cortes;
    superficie.CalcularPerfil(a, b, cortes);
    const std::string capa = TextoCatalogo(1, 9, 106);
    m_ventana->AnadirCapa(capa.c_str());
    const int c = cortes.NumPuntos();
    if (c < 1)
        return;
    // x is each crossing's distance along the section from the first one.
    const Punto3D inicio = *cortes.Punto(0);
    const double f = m_ventana->FactorVertical();
    double minima = COTA_INICIAL_MINIMA, maxima = -COTA_INICIAL_MINIMA;
    int conCota = 0;
    double xAnterior = 0.0, zAnterior = 0.0;
    bool anterior = false;
    double largo = 0.0;
    for (int i = 0; i < c; i++) {
        const Punto3D p = *cortes.Punto(i);
        // Measured straight from the first crossing, which gives the distance along the section
        // because the crossings lie on one line. From (100, 200) to (103, 204) x is 5.
        const double x = std::hypot(p.x - inicio.x, p.y - inicio.y);
        // Crossings without an elevation count as well, so the frame covers the whole length of
        // the section.
        largo = std::max(largo, x);
        double z = 0.0;
        const bool hallada = superficie.CotaEnPunto(Punto3D{p.x, p.y, 0.0}, &z) != 0;
        if (hallada) {
            minima = std::min(minima, z);
            maxima = std::max(maxima, z);
            conCota++;
            // Only two crossings in a row that both have an elevation are joined. With the third
            // of five missing, the first is joined to the second and the fourth to the fifth, and
            // the gap stays open.
            if (anterior)
                m_ventana->AnadirElemento(capa.c_str(), LineaColor(xAnterior, f * zAnterior, x, f * z, COLOR_SECCION_CARGA));
            xAnterior = x;
            zAnterior = z;
        }
        anterior = hallada;
    }
    // Without two elevations there is no profile to frame.
    if (conCota < 2)
        return;
    DibujarEjesPerfil(m_ventana, 0.0, f * minima, largo, f * maxima, 3 * (maxima - minima) / 4, 2 * largo / 100,
                      capa.c_str(), false);
}

void CBrenzcadLeyendoDlg::CargarRasante()
{
    char ruta[512];
    if (!RutaDeProyecto(ruta, TIPO_RASANTE))
        return;
    Mensaje(0, 9, 36);
    PerfilRasante rasante;
    CopiarTexto(rasante.ruta, ruta, sizeof rasante.ruta - 1);
    // Reads the file named in rasante.ruta, so the path has to be copied in first. The code below
    // goes by the counts it leaves, and with no data it draws nothing.
    rasante.Cargar();
    const std::string capa = TextoCatalogo(1, 9, 103);
    m_ventana->AnadirCapa(capa.c_str());
    const double f = m_ventana->FactorVertical();
    const Ras_t* v = rasante.vertices;
    // First the straight lines from vertex to vertex, in black; the computed grade line comes
    // after them in its own colour.
    for (int i = 0; i + 1 < rasante.numVertices; i++)
        m_ventana->AnadirElemento(capa.c_str(),
                                  LineaColor(v[i].pk, f * v[i].cota, v[i + 1].pk, f * v[i + 1].cota, RGB(0, 0, 0)));
    // pks and cotas run parallel: cotas[i] is the elevation at chainage pks[i].
    const int n = rasante.pks.NumElementos();
    for (int i = 0; i + 1 < n; i++)
        m_ventana->AnadirElemento(capa.c_str(), Linea(rasante.pks[i], f * rasante.cotas[i], 0.0, rasante.pks[i + 1],
                                                      f * rasante.cotas[i + 1], 0.0, ACI_RASANTE));
    // The axes take their ends from the first and last chainage, so without any there is no frame
    // to draw.
    if (n > 0) {
        const double primero = rasante.pks[0], ultimo = rasante.pks[n - 1];
        DibujarEjesPerfil(m_ventana, primero, f * rasante.cotaMinima, ultimo, f * rasante.cotaMaxima,
                          (rasante.cotaMaxima - rasante.cotaMinima) / 4, (ultimo - primero) / 100, capa.c_str(),
                          false);
    }
}
