/*
 * Runs the choice of a WMS map: server, layers, reference system and image format. A worker reads
 * the stored settings and the server list; LlenarServidores fills the server combo and ends in
 * CambioServidor, which asks the selected server for its capabilities and preselects what is
 * stored. ComprobarSeleccion turns the controls back into settings: OK writes them to the
 * configuration, while the map window gets them through m_seleccion and stores nothing. The flag
 * m_ocupado keeps the buttons out while the worker or a reload is changing the lists.
 */
#include "datamgmt/CGestionWmsDlg.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "app/CamposNumericos.h"
#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CCadDlg.h"
#include "data/LineasFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "exchange/CWmsCAD.h"
#include "exchange/CWmsEditarDlg.h"
#include "exchange/ClienteWMS.h"
#include "exchange/TextoErrorWMS.h"
#include "exchange/InfoTodasCapas.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/ListSelection.h"
#include "platform/TextCompare.h"
#include "platform/UiThread.h"
#include "platform/WaitCursor.h"

namespace {

// With this code the server has answered with exception texts, which MostrarErrorCapacidades
// gathers and shows in place of the general error.
constexpr int ERROR_EXCEPCIONES_WMS = 17;
// The list file holds no server: LlenarServidores takes this as an empty list and shows no error.
constexpr int ERROR_SIN_SERVIDORES_WMS = 11;
constexpr const char* CAPA_WMS_GESTION = "WMS";

bool MismoNombreSinCaso(const std::string& a, const std::string& b)
{
    return ostrel::platform::CompareNoCase(a.c_str(), b.c_str()) == 0;
}

// A stored layer list selects the layers it names whole: "roads" does not
// select "road".
bool CapaGuardada(const char* guardadas, const std::string& capa)
{
    std::string lista = guardadas;
    std::size_t inicio = 0;
    // Cuts the list at its commas: "roads,rivers" gives the piece of 5 characters at 0 and then
    // the one of 6 at position 6. The `<=` also runs an empty list once, with an empty piece that
    // no named layer equals. Case counts here, unlike in the comparison of servers and formats.
    while (inicio <= lista.size()) {
        const std::size_t fin = std::min(lista.find(',', inicio), lista.size());
        if (lista.compare(inicio, fin - inicio, capa) == 0)
            return true;
        inicio = fin + 1;
    }
    return false;
}

// The map is drawn from JPEG images only; the check is on the lower-case
// names the standard gives ("image/jpeg").
bool EsFormatoJPEG(const std::string& formato)
{
    return formato.find("jpeg") != std::string::npos || formato.find("jpg") != std::string::npos;
}

// A limit of a bounding box as the server sent it: a number whole, in degrees
// or metres, that the configuration keeps (within VALOR_MAXIMO_CAMPO). A
// server that reprojects its extent sends rounding noise for a limit that
// is 0 ("-1.2246467991473532E-16"): below MAGNITUD_MINIMA_REAL, which the
// configuration would not read back, the limit is 0.
bool LimiteWMS(const std::string& texto, double* valor)
{
    double v = 0.0;
    // On a text that is not accepted `*valor` keeps what it had, and LeerLimite tells the user.
    if (!LeerCampoReal(SinBlancos(texto), v))
        return false;
    *valor = std::fabs(v) < MAGNITUD_MINIMA_REAL ? 0.0 : v;
    return true;
}

// Drawing window of "Ver Mapa". The map is the dialog's selection, not the
// stored settings, which stay as they are until OK.
void RecargarCapaWMS(void* propietario, std::intptr_t argumento)
{
    auto* dlg = static_cast<CGestionWmsDlg*>(propietario);
    auto* ventana = reinterpret_cast<CBrenzCAD*>(argumento);
    const ConfiguracionWMS_t& wms = dlg->SeleccionMapa();
    // The zoom-extension button runs this function again: if the layer were not removed first,
    // each press would add one more map to it.
    ventana->EliminarCapa(CAPA_WMS_GESTION);
    char fichero[512];
    FormatearEn(fichero, sizeof fichero, "%swms.jpg", CarpetaPrograma);
    auto* mapa = new CWmsCAD;
    // The limits go in as minX, minY, maxX, maxY, which is not the order of the fields in
    // Extension.
    mapa->Configurar(ventana, fichero, wms.url, wms.src, wms.capas, wms.minX, wms.minY, wms.maxX, wms.maxY);
    ventana->AnadirElemento(CAPA_WMS_GESTION, mapa);
    ventana->Regenerar();
    ventana->ZoomExtension();
}

// Runs in the drawing window dialog's worker.
void DibujarMapaWMS(CBrenzCAD* ventana, void* argumento)
{
    auto* dlg = static_cast<CGestionWmsDlg*>(argumento);
    RecargarCapaWMS(dlg, reinterpret_cast<std::intptr_t>(ventana));
    ventana->FijarVisibilidadCapa(ventana->NombreCapaEstado(), false);
    const auto v = reinterpret_cast<std::intptr_t>(ventana);
    // This button carries the dialog as owner and the window as argument, so it builds the map
    // anew and then zooms to it. The other buttons call the window's own commands and need only
    // the window.
    ventana->AnadirOpcionMenu(BMP_ZOOM_EXTENSION, BMP_ZOOM_EXTENSION_PULSADO, RecargarCapaWMS, dlg, v, 0, 0);
    ventana->AnadirOpcionMenu(BMP_ZOOM_VENTANA, BMP_ZOOM_VENTANA_PULSADO, CBrenzCAD::MenuZoomVentana, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_AMPLIAR_ZOOM, BMP_AMPLIAR_ZOOM_PULSADO, CBrenzCAD::MenuAmpliarZoom, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_REDUCIR_ZOOM, BMP_REDUCIR_ZOOM_PULSADO, CBrenzCAD::MenuReducirZoom, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_ZOOM_PREVIO, BMP_ZOOM_PREVIO_PULSADO, CBrenzCAD::MenuZoomPrevio, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_CAPAS, BMP_CAPAS_PULSADO, CBrenzCAD::MenuCapas, ventana, 0, 0, 0);
    ventana->FijarCallbackDesignar(InfoElementoTodasCapas, 0, 1);
    ventana->MostrarMenu();
    ventana->Regenerar();
    ventana->Redibujar();
}

} // namespace

// Of the lists, only the server combo has a handler, because a new server refills the others. What
// is selected in those is read when a button needs it.
BEGIN_MESSAGE_MAP(CGestionWmsDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_GW_NUEVO, BotonNuevo)
    ON_BN_CLICKED(IDC_GW_EDITAR, BotonEditar)
    ON_BN_CLICKED(IDC_GW_BORRAR, BotonBorrar)
    ON_BN_CLICKED(IDC_GW_MAS, BotonMas)
    ON_BN_CLICKED(IDC_GW_VER_MAPA, BotonVerMapa)
    ON_CBN_SELCHANGE(IDC_GW_SERVIDOR, CambioServidor)
END_MESSAGE_MAP()

CGestionWmsDlg::CGestionWmsDlg(CWnd* padre) : CDialogoBRENZO(IDD_GESTION_WMS, padre)
{
    FijarTitulo("WMS");
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FormatearEn(m_ficheroLista, sizeof m_ficheroLista, "%swms.xml", CarpetaMsl);
}

// The worker uses the dialog's controls: it is waited for before they go.
CGestionWmsDlg::~CGestionWmsDlg()
{
    if (m_hilo.joinable()) {
        // Events go on being processed during this wait, which is limited; the join after it is
        // not. The worker raises m_hiloTerminado as its last act, so once the flag is seen the
        // join has next to nothing to wait for.
        ostrel::platform::ProcessEventsUntil([this] { return m_hiloTerminado.load() != 0; }, 30000);
        m_hilo.join();
    }
}

void CGestionWmsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    // The address is exchanged as text, not as a control: UpdateData(TRUE) brings the field into
    // m_direccion, from which ComprobarSeleccion takes the URL.
    DDX_Control(dx, IDC_GW_SERVIDOR, m_servidores);
    DDX_Control(dx, IDC_GW_CAPAS, m_capas);
    DDX_Control(dx, IDC_GW_SISTEMA, m_sistemas);
    DDX_Control(dx, IDC_GW_FORMATO, m_formatos);
    DDX_Text(dx, IDC_GW_DIRECCION, m_direccion);
}

BOOL CGestionWmsDlg::OnInitDialog()
{
    // Set before the worker exists, so that a button pressed during its initial pause already
    // finds the dialog busy. LlenarServidores clears it at its end, or Cerrar if the configuration
    // cannot be read.
    m_ocupado = 1;
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_GW_ETIQUETA_SERVIDOR, LeeMensaje(0, 10, 86));
    SetDlgItemText(IDC_GW_NUEVO, LeeMensaje(0, 1, 25));
    SetDlgItemText(IDC_GW_EDITAR, LeeMensaje(0, 1, 20));
    SetDlgItemText(IDC_GW_BORRAR, LeeMensaje(0, 1, 6));
    // The catalogue's word for layers is lower case, as in "(12 capas)"; as a
    // label it starts with a capital.
    std::string capas = LeeMensaje(0, 1, 102);
    // An empty text has no first character to change. The cast is needed because toupper is
    // undefined for a negative char, which an accented letter can be.
    if (!capas.empty())
        capas[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capas[0])));
    SetDlgItemText(IDC_GW_ETIQUETA_CAPAS, capas.c_str());
    SetDlgItemText(IDC_GW_ETIQUETA_SISTEMA, LeeMensaje(1, 9, 180));
    SetDlgItemText(IDC_GW_ETIQUETA_FORMATO, LeeMensaje(0, 10, 87));
    SetDlgItemText(IDC_GW_VER_MAPA, LeeMensaje(0, 10, 84));
    // Lowered before the thread starts: done afterwards, it could wipe out the 1 of a worker that
    // had already finished, and the destructor would wait for nothing.
    m_hiloTerminado = 0;
    m_hilo = std::thread(HiloCargarServidores, this);
    return TRUE;
}

void CGestionWmsDlg::HiloCargarServidores(CGestionWmsDlg* dlg)
{
    // The pause comes first and the flag last: once m_hiloTerminado is 1 the worker no longer
    // touches the dialog, which may then be destroyed.
    Sleep(MS_ANTES_DE_CARGAR_WMS);
    dlg->CargarListaServidores();
    dlg->m_hiloTerminado = 1;
}

void CGestionWmsDlg::Cerrar(int resultado)
{
    // Ends the dialog directly, since OnCancel would refuse while the dialog is busy, which it is
    // when the worker's own loading fails.
    m_ocupado = 0;
    EndDialog(resultado);
}

void CGestionWmsDlg::CargarListaServidores()
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion)) {
        Cerrar(IDCANCEL);
        return;
    }
    ConfiguracionWMS_t wms;
    LeerConfiguracionWMS(configuracion, &wms);
    // The settings keep the address of the server and not its name, so the first selection goes by
    // address; later reloads go by name.
    LlenarServidores(wms.url, true);
}

void CGestionWmsDlg::RecargarServidores(const char* nombre)
{
    // A null name becomes the empty key, which LlenarServidores matches with no server, so
    // position 0 is selected.
    LlenarServidores(nombre != nullptr ? nombre : "", false);
}

void CGestionWmsDlg::LlenarServidores(const std::string& clave, bool porDireccion)
{
    m_ocupado = 1;
    m_servidores.ResetContent();
    m_lista.clear();
    // Position 0 is a fixed text that stands for no server; the servers start at 1, which is why
    // ServidorElegido subtracts 1.
    m_servidores.InsertString(0, LeeMensaje(0, 6, 144));
    BeginWaitCursor();
    int elegido = 0;
    ClienteWMS cliente;
    if (!cliente.LeerServidores(m_ficheroLista)) {
        EndWaitCursor();
        // No list yet, or every server deleted: an empty list, which "Nuevo"
        // starts. A list file that cannot be read is an error.
        const bool sinLista = !ostrel::platform::FileExists(m_ficheroLista);
        if (cliente.CodigoError() != ERROR_SIN_SERVIDORES_WMS && !sinLista)
            MensajeError(TextoErrorWMS(cliente));
    } else {
        for (int i = 0; i < cliente.NumServidores(); i++) {
            char nombre[LONGITUD_SERVIDOR_WMS] = "";
            char direccion[LONGITUD_SERVIDOR_WMS] = "";
            if (!cliente.Servidor(nombre, direccion, i))
                continue;
            // The position comes from the size of m_lista and not from `i`, as a server that
            // cannot be read is skipped: if entry 1 of 0, 1 and 2 fails, entry 2 goes to position
            // 2 and is m_lista[1].
            m_lista.push_back({nombre, direccion});
            const int posicion = static_cast<int>(m_lista.size());
            // The entry shows the name only; the address stays beside the list.
            m_servidores.InsertString(posicion, nombre);
            // The search does not stop at the first match, so of several servers with the same
            // address or name the last is selected.
            if (!clave.empty() && MismoNombreSinCaso(porDireccion ? direccion : nombre, clave))
                elegido = posicion;
        }
        EndWaitCursor();
    }
    m_servidores.SetCurSel(elegido);
    m_direccion.Empty();
    SetDlgItemText(IDC_GW_DIRECCION, "");
    // SetCurSel sends no selection-change notice, so the handler is called by hand. It asks the
    // server while the dialog is still busy; the flag is cleared only after the answer has been
    // dealt with.
    CambioServidor();
    m_ocupado = 0;
}

const CGestionWmsDlg::Servidor* CGestionWmsDlg::ServidorElegido() const
{
    // With nothing selected the index is -1 and fails the same test as position 0. The pointer
    // leads into m_lista and is valid only until the next reload, which empties that list.
    const int i = m_servidores.GetCurSel();
    return i >= 1 && i <= static_cast<int>(m_lista.size()) ? &m_lista[i - 1] : nullptr;
}

void CGestionWmsDlg::MostrarErrorCapacidades(ClienteWMS& cliente)
{
    // Taken first: the exception queries clear the error code.
    const std::string error = TextoErrorWMS(cliente);
    if (cliente.CodigoError() != ERROR_EXCEPCIONES_WMS) {
        MensajeError(error);
        return;
    }
    // One box for the whole report, however many texts the server sent.
    std::string textos;
    // With 11 exceptions, the first 8 are joined one per line and the box ends in "(+3)".
    const int n = cliente.NumExcepciones();
    for (int i = 0; i < n && i < MAX_EXCEPCIONES_WMS; i++) {
        char texto[LONGITUD_SERVIDOR_WMS] = "";
        if (!cliente.Excepcion(texto, i))
            break;
        if (!textos.empty())
            textos += "\n";
        textos += texto;
    }
    // The server announced exceptions but none gave any text: the general error, taken at the
    // start, is shown instead.
    if (textos.empty()) {
        MensajeError(error);
        return;
    }
    if (n > MAX_EXCEPCIONES_WMS)
        textos += FormatearTexto("\n(+%d)", n - MAX_EXCEPCIONES_WMS);
    MensajeError(textos);
}

void CGestionWmsDlg::CambioServidor()
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion)) {
        Cerrar(IDCANCEL);
        return;
    }
    if (m_servidores.GetCount() == 0)
        return;
    // Everything is emptied before the server is asked, so position 0 or a failed request leaves
    // no layers, systems or formats of the previous server. m_extensiones goes together with
    // m_sistemas, since they are paired by position.
    m_sistemas.ResetContent();
    m_extensiones.clear();
    m_capas.ResetContent();
    m_formatos.ResetContent();
    m_direccion.Empty();
    SetDlgItemText(IDC_GW_DIRECCION, "");
    const Servidor* servidor = ServidorElegido();
    if (servidor == nullptr)
        return;
    m_direccion = servidor->direccion.c_str();
    SetDlgItemText(IDC_GW_DIRECCION, servidor->direccion.c_str());

    ConfiguracionWMS_t wms;
    LeerConfiguracionWMS(configuracion, &wms);
    BeginWaitCursor();
    ClienteWMS cliente;
    if (!cliente.ObtenerCapacidades(servidor->direccion.c_str(), CarpetaPrograma)) {
        EndWaitCursor();
        MostrarErrorCapacidades(cliente);
        return;
    }
    // The stored format, else the first the map accepts (a JPEG), else the
    // first offered.
    int elegido = -1;
    int primeraJPEG = -1;
    for (int i = 0; i < cliente.NumFormatos(); i++) {
        char formato[LONGITUD_ENTRADA_WMS] = "";
        if (!cliente.Formato(formato, i))
            continue;
        // AddString gives the position in the combo, which differs from `i` once a format has been
        // skipped.
        const int posicion = m_formatos.AddString(formato);
        if (MismoNombreSinCaso(formato, wms.formato))
            elegido = posicion;
        if (primeraJPEG < 0 && EsFormatoJPEG(formato))
            primeraJPEG = posicion;
    }
    // With "image/png" and "image/jpeg" offered and "image/gif" stored, `elegido` stays -1 and
    // `primeraJPEG` is 1, so the JPEG is selected.
    m_formatos.SetCurSel(elegido >= 0 ? elegido : primeraJPEG >= 0 ? primeraJPEG : 0);
    for (int i = 0; i < cliente.NumCapas(); i++) {
        char capa[LONGITUD_ENTRADA_WMS] = "";
        if (!cliente.Capa(capa, i))
            continue;
        const int posicion = m_capas.AddString(capa);
        if (CapaGuardada(wms.capas, capa))
            ListBoxSetSel(m_capas, posicion, TRUE);
    }
    // Reused for the reference systems: the first one is selected unless the stored one is on
    // offer.
    elegido = 0;
    for (int i = 0; i < cliente.NumExtensiones(); i++) {
        char sistema[LONGITUD_ENTRADA_WMS] = "";
        char minX[LONGITUD_ENTRADA_WMS] = "";
        char minY[LONGITUD_ENTRADA_WMS] = "";
        char maxX[LONGITUD_ENTRADA_WMS] = "";
        char maxY[LONGITUD_ENTRADA_WMS] = "";
        if (!cliente.Extension(sistema, minX, minY, maxX, maxY, i))
            continue;
        // The braces follow the order of the struct, both x limits and then both y limits, while
        // the call above delivers minX, minY, maxX, maxY. Swapping them would compile, as all are
        // texts.
        m_extensiones.push_back({sistema, minX, maxX, minY, maxY});
        // The limits stay beside the list: a combo line shows one line of text.
        const int posicion = m_sistemas.AddString(sistema);
        if (MismoNombreSinCaso(sistema, wms.src))
            elegido = posicion;
    }
    m_sistemas.SetCurSel(elegido);
    EndWaitCursor();
}

void CGestionWmsDlg::BotonNuevo()
{
    if (Ocupado())
        return;
    UpdateData(TRUE);
    CWmsEditarDlg editar(this);
    if (editar.DoModal() != IDOK)
        return;
    ClienteWMS cliente;
    // A new server has no earlier name, so its own is passed twice; BotonEditar passes the earlier
    // one first.
    if (cliente.GuardarServidor(m_ficheroLista, editar.Nombre, editar.Nombre, editar.Direccion))
        RecargarServidores(editar.Nombre);
    else
        MensajeError(1, 9, 225);
}

void CGestionWmsDlg::BotonEditar()
{
    if (Ocupado())
        return;
    const Servidor* servidor = ServidorElegido();
    if (servidor == nullptr)
        return;
    // Copied because the user may change the name in the editor, and the entry in the file is
    // still found by the earlier one.
    const std::string anterior = servidor->nombre;
    CWmsEditarDlg editar(this);
    CopiarTexto(editar.Nombre, anterior, sizeof editar.Nombre - 1);
    CopiarTexto(editar.Direccion, servidor->direccion, sizeof editar.Direccion - 1);
    if (editar.DoModal() != IDOK)
        return;
    ClienteWMS cliente;
    if (cliente.GuardarServidor(m_ficheroLista, anterior.c_str(), editar.Nombre, editar.Direccion))
        RecargarServidores(editar.Nombre);
    else
        MensajeError(1, 9, 226);
}

void CGestionWmsDlg::BotonBorrar()
{
    if (Ocupado())
        return;
    const Servidor* servidor = ServidorElegido();
    if (servidor == nullptr)
        return;
    // The question has No as its default answer, as the server is taken out of the list file at
    // once and not on OK.
    if (!PreguntaSiNo(POR_DEFECTO_NO, 1, 9, 227))
        return;
    const std::string nombre = servidor->nombre;
    ClienteWMS cliente;
    if (cliente.BorrarServidor(m_ficheroLista, nombre.c_str()))
        RecargarServidores(nullptr);
    else
        MensajeError(1, 9, 224);
}

void CGestionWmsDlg::BotonMas()
{
    if (Ocupado() || m_sistemas.GetCount() == 0)
        return;
    const int i = m_sistemas.GetCurSel();
    if (i < 0 || i >= static_cast<int>(m_extensiones.size()))
        return;
    // Shows the limits as the server sent them, before LimiteWMS turns rounding noise into 0.
    const Extension& e = m_extensiones[i];
    const std::string limites = "minX:\t" + e.minX + "\nmaxX:\t" + e.maxX + "\nminY:\t" + e.minY + "\nmaxY:\t" + e.maxY;
    MensajeInformacion(FormatearTexto("%s\n\n%s", e.sistema, limites));
}

int CGestionWmsDlg::LeerLimite(const Extension& e, const char* nombre, const std::string& texto, double* valor)
{
    if (LimiteWMS(texto, valor))
        return 1;
    const Servidor* servidor = ServidorElegido();
    MensajeError(0, 10, 215, nombre, e.sistema.c_str(), servidor != nullptr ? servidor->nombre.c_str() : "",
                 VALOR_MAXIMO_CAMPO, texto.c_str());
    return 0;
}

int CGestionWmsDlg::ComprobarSeleccion(ConfiguracionWMS_t* wms)
{
    // Fills `wms` step by step, so after a 0 it may be half changed. Both callers pass a local
    // copy and drop it in that case.
    UpdateData(TRUE);
    CopiarTexto(wms->url, m_direccion.GetString(), sizeof wms->url - 1);
    if (ListBoxGetSelCount(m_capas) <= 0) {
        MensajeAviso(1, 9, 228);
        return 0;
    }
    std::string capas;
    // Joins the selected layers in list order, "roads" and "rivers" as "roads,rivers", the form
    // that CapaGuardada takes apart when the dialog is next opened.
    for (int i = 0; i < m_capas.GetCount(); i++) {
        if (ListBoxGetSel(m_capas, i) <= 0)
            continue;
        CString capa;
        m_capas.GetText(i, capa);
        if (!capas.empty())
            capas += ",";
        capas += capa.GetString();
    }
    // The layer list must fit whole: a cut list would name another layer.
    if (capas.size() >= sizeof wms->capas) {
        MensajeAviso(1, 9, 228);
        return 0;
    }
    CopiarTexto(wms->capas, capas, sizeof wms->capas - 1);
    const int s = m_sistemas.GetCurSel();
    if (s < 0 || s >= static_cast<int>(m_extensiones.size()))
        return 0;
    const Extension& e = m_extensiones[s];
    double minX, maxX, minY, maxY;
    // The limits are read into locals, and the `||` stops at the first that fails: the user gets
    // one message, and `wms` takes either all four limits or none.
    if (!LeerLimite(e, "minX", e.minX, &minX) || !LeerLimite(e, "maxX", e.maxX, &maxX) ||
        !LeerLimite(e, "minY", e.minY, &minY) || !LeerLimite(e, "maxY", e.maxY, &maxY))
        return 0;
    CopiarTexto(wms->src, e.sistema, sizeof wms->src - 1);
    wms->minX = minX;
    wms->maxX = maxX;
    wms->minY = minY;
    wms->maxY = maxY;
    CString formato;
    // With no format selected the text stays empty, fails the JPEG check and gives the same error
    // as a format the map cannot use.
    const int f = m_formatos.GetCurSel();
    if (f >= 0)
        m_formatos.GetLBText(f, formato);
    const std::string texto = formato.GetString();
    if (!EsFormatoJPEG(texto)) {
        MensajeError(0, 10, 82);
        return 0;
    }
    CopiarTexto(wms->formato, texto, sizeof wms->formato - 1);
    return 1;
}

void CGestionWmsDlg::OnOK()
{
    if (Ocupado())
        return;
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion)) {
        Cerrar(IDCANCEL);
        return;
    }
    ConfiguracionWMS_t wms;
    // Starts from the stored settings, so whatever the dialog does not set is written back as it
    // was.
    LeerConfiguracionWMS(configuracion, &wms);
    if (ServidorElegido() == nullptr) {
        // Position 0 is a valid choice: the texts are emptied, which stores that no map is chosen,
        // and the limits stay.
        wms.capas[0] = wms.formato[0] = wms.src[0] = wms.url[0] = '\0';
    } else if (!ComprobarSeleccion(&wms)) {
        return;
    }
    GuardarConfiguracionWMS(&configuracion, wms);
    GuardarConfiguracion(configuracion);
    EndDialog(IDOK);
}

void CGestionWmsDlg::OnCancel()
{
    if (Ocupado())
        return;
    EndDialog(IDCANCEL);
}

void CGestionWmsDlg::BotonVerMapa()
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion)) {
        Cerrar(IDCANCEL);
        return;
    }
    if (Ocupado() || ServidorElegido() == nullptr)
        return;
    ConfiguracionWMS_t wms;
    LeerConfiguracionWMS(configuracion, &wms);
    if (!ComprobarSeleccion(&wms))
        return;
    // Copied only after the checks have passed. RecargarCapaWMS reads it on the first drawing and
    // again at each press of its button.
    m_seleccion = wms;
    CCadDlg mapa(this);
    mapa.FijarCallbackDibujo(DibujarMapaWMS, this);
    mapa.MostrarEstado = false;
    CopiarTexto(mapa.Titulo, "WMS", sizeof mapa.Titulo - 1);
    // Modal, so the dialog handed to the drawing callback outlives the window that uses it.
    mapa.DoModal();
}
