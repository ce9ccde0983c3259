#include "plugins/tabvix/CRejillaDlg.h"

#include <algorithm>
#include <cstring>

#include "platform/ListSelection.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "plugins/tabvix/CBuscarDlg.h"
#include "plugins/tabvix/Plantillas.h"

namespace tabvix {
namespace {

// Column widths in pixels: from the longest text of the column.
constexpr int PixelesPorCaracter = 7;
constexpr int AnchoMinimo = 40;
constexpr int AnchoMaximo = 170;
constexpr int FilasMedidas = 200;
constexpr int CaracteresHolgura = 2;
// A cell's text typed and left by a stylus tap elsewhere is stored once the
// tap has been handled.
constexpr UINT WM_GUARDAR_RECORDADO = WM_APP + 1;

// A caption button's picture: its text on a light face.
void DibujarBotonTitulo(CWnd& ventana, CBitmap& imagen, const char* texto)
{
    CClientDC cliente(&ventana);
    CDC dc;
    dc.CreateCompatibleDC(&cliente);
    // Wide enough for the word in the font it is drawn with.
    const int largo = static_cast<int>(std::strlen(texto));
    const int ancho = 8 + std::max(7 * largo, static_cast<int>(dc.GetTextExtent(texto, largo).cx));
    imagen.CreateCompatibleBitmap(&cliente, ancho, 16);
    CBitmap* anterior = dc.SelectObject(&imagen);
    dc.FillSolidRect(0, 0, ancho, 16, RGB(230, 230, 230));
    dc.Draw3dRect(0, 0, ancho, 16, RGB(255, 255, 255), RGB(96, 96, 96));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    CRect r(0, 0, ancho, 16);
    dc.DrawText(texto, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(anterior);
}

} // namespace

BEGIN_MESSAGE_MAP(CRejillaDlg, CDialog)
    ON_BN_CLICKED(IDC_ANADIR, OnAnadir)
    ON_BN_CLICKED(IDC_BORRAR, OnBorrar)
    ON_BN_CLICKED(IDC_DESHACER, OnDeshacer)
    ON_BN_CLICKED(IDC_BUSCAR, OnBuscar)
    ON_BN_CLICKED(IDC_BOTON_EXTRA, OnBotonExtra)
    ON_BN_CLICKED(IDC_APLICAR, OnAplicar)
    ON_COMMAND(ID_MENU_TITULO, OnMenuTitulo)
    ON_NOTIFY(NM_CLICK, IDC_LISTA, OnClickLista)
    ON_NOTIFY(NM_DBLCLK, IDC_LISTA, OnDobleClickLista)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LISTA, OnCambioLista)
    ON_MESSAGE(WM_GUARDAR_RECORDADO, OnGuardarRecordado)
END_MESSAGE_MAP()

CRejillaDlg::CRejillaDlg(EstadoTabvix& e) : CDialog(IDD_REJILLA), estado(e) {}

BOOL CRejillaDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    lista.SubclassDlgItem(IDC_LISTA, this);
    texto.SubclassDlgItem(IDC_TEXTO_CELDA, this);
    opciones.SubclassDlgItem(IDC_OPCIONES_CELDA, this);
    SetWindowText(estado.nombreFichero.c_str());
    DibujarBotonTitulo(*this, imagenAceptar, "OK");
    ostrel::platform::AddCaptionButton(*this, IDOK, 2, imagenAceptar);
    if (!estado.opcionesMenu.empty()) {
        DibujarBotonTitulo(*this, imagenMenu, "Menú");
        ostrel::platform::AddCaptionButton(*this, ID_MENU_TITULO, 2, imagenMenu);
    }
    lista.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    if (estado.sinEdicionMultiple)
        lista.ModifyStyle(0, LVS_SINGLESEL);
    PrepararColumnas();
    lista.SetOwnerDataSource([this](int elemento, int columna) {
        const int registro = RegistroDeElemento(elemento);
        return estado.modelo.Valido(registro) && columna < estado.modelo.NumColumnas() ? TextoLista(registro, columna)
                                                                                      : std::string();
    });
    RefrescarLista();
    AjustarColumnas();
    PrepararBotones();
    const int registros = estado.modelo.NumRegistros();
    if (estado.filaResaltada >= 1 && estado.filaResaltada <= registros)
        ElegirCelda(estado.filaResaltada - 1, 0);
    else if (registros > 0)
        ElegirCelda(estado.mostrarUltimos ? registros - 1 : 0, 0);
    else
        ElegirCelda(-1, 0);
    // The keys move the highlight from the start.
    lista.SetFocus();
    return FALSE;
}

void CRejillaDlg::PrepararColumnas()
{
    const ModeloRejilla& m = estado.modelo;
    for (int c = 0; c < m.NumColumnas(); ++c) {
        std::size_t largo = m.ColumnaEn(c).titulo.size();
        for (int r = 0; r < std::min(m.NumRegistros(), FilasMedidas); ++r)
            largo = std::max(largo, TextoLista(r, c).size());
        const int ancho = std::clamp(static_cast<int>(largo) * PixelesPorCaracter + 12, AnchoMinimo, AnchoMaximo);
        lista.InsertColumn(c, m.ColumnaEn(c).titulo.c_str(),
                           m.ColumnaEn(c).tipoValor == 1 ? LVCFMT_RIGHT : LVCFMT_LEFT, ancho);
    }
}

void CRejillaDlg::AjustarColumnas()
{
    const ModeloRejilla& m = estado.modelo;
    for (int c = 0; c < m.NumColumnas(); ++c) {
        lista.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
        // A column the user types into keeps room for a value a little longer
        // than those shown, since it will not widen while he types.
        const int holgura = m.ColumnaEn(c).editable ? CaracteresHolgura * PixelesPorCaracter : 0;
        lista.SetColumnWidth(c, std::max(lista.GetColumnWidth(c) + holgura, AnchoMinimo));
    }
}

void CRejillaDlg::PrepararBotones()
{
    // Rows deleted in the grid are still the listing's until it is handed
    // them: with none left on the list there is nothing to delete or find.
    const bool hayRegistros = !registrosLista.empty() && estado.operaciones.TieneRegistros &&
                              estado.operaciones.TieneRegistros(estado.listado.contexto) != 0;
    GetDlgItem(IDC_ANADIR)->EnableWindow(!estado.sinInsertar);
    GetDlgItem(IDC_BORRAR)->EnableWindow(!estado.sinEliminar && hayRegistros);
    GetDlgItem(IDC_DESHACER)->EnableWindow(!estado.sinDeshacer && estado.modelo.PuedeDeshacer());
    GetDlgItem(IDC_BUSCAR)->EnableWindow(!estado.sinBuscar && hayRegistros);
    CWnd* extra = GetDlgItem(IDC_BOTON_EXTRA);
    extra->SetWindowText(estado.textoBoton.c_str());
    extra->ShowWindow(estado.textoBoton.empty() ? SW_HIDE : SW_SHOW);
    extra->EnableWindow(registroActual >= 0);
}

std::string CRejillaDlg::TextoLista(int registro, int columna) const
{
    const Fila& f = estado.modelo.Registro(registro);
    const std::string& extra = f.Extra(static_cast<std::size_t>(columna));
    // A symbol cell names its font beside the character.
    return extra.empty() ? f.textos[static_cast<std::size_t>(columna)]
                         : f.textos[static_cast<std::size_t>(columna)] + " (" + extra + ")";
}

void CRejillaDlg::RefrescarLista()
{
    const int actual = registroActual;
    const ModeloRejilla& m = estado.modelo;
    registrosLista.clear();
    for (int r = 0; r < m.NumRegistros(); ++r)
        if (!m.Registro(r).borrada)
            registrosLista.push_back(r);
    // The list holds no texts of its own: it asks for the rows it shows.
    lista.SetItemCountEx(static_cast<int>(registrosLista.size()));
    if (actual >= 0 && ElementoDeRegistro(actual) >= 0)
        SeleccionarRegistro(actual);
}

void CRejillaDlg::RefrescarRegistro(int registro)
{
    const int elemento = ElementoDeRegistro(registro);
    if (elemento < 0) {
        RefrescarLista();
        return;
    }
    lista.RedrawItems(elemento, elemento);
    if (registro == registroActual)
        ElegirCelda(registroActual, columnaActual);
}

int CRejillaDlg::RegistroDeElemento(int elemento) const
{
    return elemento < 0 || elemento >= static_cast<int>(registrosLista.size())
               ? -1
               : registrosLista[static_cast<std::size_t>(elemento)];
}

int CRejillaDlg::ElementoDeRegistro(int registro) const
{
    // Rows keep the records' order: a binary search finds the row.
    const auto i = std::lower_bound(registrosLista.begin(), registrosLista.end(), registro);
    return i != registrosLista.end() && *i == registro ? static_cast<int>(i - registrosLista.begin()) : -1;
}

void CRejillaDlg::SeleccionarRegistro(int registro)
{
    const int elemento = ElementoDeRegistro(registro);
    if (elemento < 0)
        return;
    lista.SetItemState(-1, 0, LVIS_SELECTED);
    lista.SetItemState(elemento, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    lista.EnsureVisible(elemento, FALSE);
}

void CRejillaDlg::InformarFilaActual(int registro)
{
    if (registro < 0 || registro == filaInformada)
        return;
    filaInformada = registro;
    estado.operaciones.FijarFilaActual(estado.listado.contexto, registro);
}

void CRejillaDlg::ElegirCelda(int registro, int columna)
{
    FijarCelda(registro, columna);
    if (registroActual >= 0)
        SeleccionarRegistro(registroActual);
}

void CRejillaDlg::FijarCelda(int registro, int columna)
{
    const ModeloRejilla& m = estado.modelo;
    registroActual = m.Valido(registro) && !m.Registro(registro).borrada ? registro : -1;
    columnaActual = std::clamp(columna, 0, std::max(0, m.NumColumnas() - 1));
    MostrarCelda();
}

void CRejillaDlg::MostrarCelda()
{
    const ModeloRejilla& m = estado.modelo;
    const bool hayCelda = registroActual >= 0 && m.NumColumnas() > 0;
    const Columna* c = hayCelda ? &m.ColumnaEn(columnaActual) : nullptr;
    const bool desplegable = c && c->tipoCelda == 1;
    SetDlgItemText(IDC_ETIQUETA_CELDA, c ? c->titulo.c_str() : "");
    texto.ShowWindow(desplegable ? SW_HIDE : SW_SHOW);
    opciones.ShowWindow(desplegable ? SW_SHOW : SW_HIDE);
    const std::string valor = hayCelda ? m.Texto(registroActual, columnaActual) : "";
    if (desplegable) {
        opciones.ResetContent();
        for (const std::string& o : c->opciones)
            opciones.AddString(o.c_str());
        opciones.SetWindowText(valor.c_str());
    } else {
        MostrarEnLinea(valor);
    }
    const bool editable = c && c->editable;
    texto.EnableWindow(editable);
    opciones.EnableWindow(editable);
    GetDlgItem(IDC_APLICAR)->EnableWindow(editable);
    if (hayCelda)
        InformarFilaActual(registroActual);
    PrepararBotones();
}

void CRejillaDlg::MostrarEnLinea(const std::string& valor)
{
    // The cell tapped is shown again when the tap stores the cell left: the
    // text the line already holds keeps its selection, so that what the user
    // types replaces it; a new text in the focused line is selected whole.
    CString mostrado;
    texto.GetWindowText(mostrado);
    if (mostrado.GetString() == valor)
        return;
    texto.SetWindowText(valor.c_str());
    if (CWnd* foco = GetFocus(); foco && foco->GetDlgCtrlID() == IDC_TEXTO_CELDA)
        texto.SetSel(0, -1);
}

bool CRejillaDlg::LineaEditable() const
{
    return registroActual >= 0 && estado.modelo.NumColumnas() > 0 && estado.modelo.ColumnaEn(columnaActual).editable;
}

void CRejillaDlg::FocoEnLinea()
{
    if (!LineaEditable())
        return;
    if (estado.modelo.ColumnaEn(columnaActual).tipoCelda == 1)
        opciones.SetFocus();
    else
        texto.SetFocus();
}

bool CRejillaDlg::FocoEnLineaActual() const
{
    CWnd* foco = GetFocus();
    return foco && (foco->GetDlgCtrlID() == IDC_TEXTO_CELDA || foco->GetDlgCtrlID() == IDC_OPCIONES_CELDA ||
                    foco->GetParent() == &opciones);
}

std::string CRejillaDlg::TextoEditado() const
{
    CString escrito;
    const bool desplegable = estado.modelo.ColumnaEn(columnaActual).tipoCelda == 1;
    (desplegable ? static_cast<const CWnd&>(opciones) : static_cast<const CWnd&>(texto)).GetWindowText(escrito);
    return escrito.GetString();
}

std::vector<int> CRejillaDlg::RegistrosSeleccionados() const
{
    std::vector<int> registros;
    for (int i = lista.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = lista.GetNextItem(i, LVNI_SELECTED))
        registros.push_back(RegistroDeElemento(i));
    return registros;
}

void CRejillaDlg::OnClickLista(NMHDR* nm, LRESULT* resultado)
{
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(nm);
    *resultado = 0;
    if (n->iItem < 0)
        return;
    const int registro = RegistroDeElemento(n->iItem);
    if (registro != registroActual || n->iSubItem != columnaActual)
        RecordarEdicion();
    // The list has selected the row as the tap asked (with the keys held).
    FijarCelda(registro, n->iSubItem);
    FocoEnLinea();
}

void CRejillaDlg::OnCambioLista(NMHDR* nm, LRESULT* resultado)
{
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(nm);
    *resultado = 0;
    if (n->iItem < 0 || !(n->uNewState & LVIS_FOCUSED))
        return;
    const int registro = RegistroDeElemento(n->iItem);
    if (registro < 0 || registro == registroActual)
        return;
    RecordarEdicion();
    FijarCelda(registro, columnaActual);
}

void CRejillaDlg::OnDobleClickLista(NMHDR* nm, LRESULT* resultado)
{
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(nm);
    *resultado = 0;
    if (!estado.dobleClick || n->iItem < 0)
        return;
    ElegirFilaLista(n->iItem);
}

void CRejillaDlg::ElegirFilaLista(int elemento)
{
    const int registro = RegistroDeElemento(elemento);
    InformarFilaActual(registro);
    estado.operaciones.SeleccionarFila(estado.listado.contexto, registro);
}

bool CRejillaDlg::Guardar(int registro, int columna, std::string valor, bool enSeleccion)
{
    const Columna& c = estado.modelo.ColumnaEn(columna);
    std::string mensaje;
    if (!estado.modelo.Validar(columna, valor, mensaje)) {
        AfxMessageBox(mensaje.c_str(), MB_OK | MB_ICONWARNING);
        return false;
    }
    // An emptied cell the column allows is blanks only, or nothing at all.
    valor = Recortado(valor);
    std::vector<int> registros = enSeleccion ? RegistrosSeleccionados() : std::vector<int>{};
    const bool varios = registros.size() > 1 && c.edicionMultiple && !estado.sinEdicionMultiple;
    if (!varios)
        registros = {registro};
    for (int r : registros) {
        const std::string antes = estado.modelo.Texto(r, columna);
        if (!estado.modelo.Valido(r) || estado.modelo.TextoMostrado(columna, valor) == antes)
            continue;
        estado.MarcarModificado();
        // The listing hears of the text while the cell still shows what it
        // holds: a box it puts up to refuse the text has the row painted
        // behind it as it stands, not with the text refused.
        estado.entregada = {r, columna, false};
        estado.operaciones.ModificarCampo(estado.listado.contexto, r, columna, valor.c_str());
        const bool puesta = estado.entregada.puesta;
        estado.entregada = {};
        if (!puesta) {
            estado.modelo.Editar(r, columna, valor);
            RefrescarRegistro(r);
            continue;
        }
        // The listing put a text of its own in the cell. Its own text again:
        // it refused the typed one and told the user why, so no other row is
        // offered it. Another: the text as the listing keeps it, a step to undo.
        RefrescarRegistro(r);
        const std::string puesto = estado.modelo.Texto(r, columna);
        if (puesto == antes)
            return false;
        estado.modelo.Cambiada(r, columna, antes);
    }
    return true;
}

bool CRejillaDlg::GuardarEdicion()
{
    if (!GuardarRecordado()) {
        FocoEnLinea();
        return false;
    }
    if (!LineaEditable())
        return true;
    const std::string valor = TextoEditado();
    if (valor == estado.modelo.Texto(registroActual, columnaActual))
        return true;
    const bool guardado = Guardar(registroActual, columnaActual, valor, false);
    MostrarCelda();
    // The refusal's box took the focus: the cursor goes back to the line,
    // its text selected to be typed over.
    if (!guardado)
        FocoEnLinea();
    return guardado;
}

void CRejillaDlg::RecordarEdicion()
{
    if (!LineaEditable())
        return;
    const std::string valor = TextoEditado();
    if (valor == estado.modelo.Texto(registroActual, columnaActual))
        return;
    GuardarRecordado();
    recordado = {registroActual, columnaActual, valor};
    PostMessage(WM_GUARDAR_RECORDADO);
}

bool CRejillaDlg::GuardarRecordado()
{
    const Recordado r = recordado;
    recordado = Recordado();
    if (!estado.modelo.Valido(r.registro) || estado.modelo.Registro(r.registro).borrada)
        return true;
    return Guardar(r.registro, r.columna, r.texto, false);
}

LRESULT CRejillaDlg::OnGuardarRecordado(WPARAM, LPARAM)
{
    if (!GuardarRecordado())
        FocoEnLinea();
    return 0;
}

void CRejillaDlg::MoverDesdeLinea(UINT tecla)
{
    const int filas = static_cast<int>(registrosLista.size());
    const int pagina = lista.GetCountPerPage();
    const int paso = tecla == VK_UP ? -1 : tecla == VK_DOWN ? 1 : tecla == VK_PRIOR ? -pagina : pagina;
    const int desde = ElementoDeRegistro(registroActual);
    if (desde < 0 || std::clamp(desde + paso, 0, filas - 1) == desde)
        return;
    // The text typed stays with the row it was typed for.
    if (!GuardarEdicion())
        return;
    ElegirCelda(RegistroDeElemento(std::clamp(ElementoDeRegistro(registroActual) + paso, 0, filas - 1)),
                columnaActual);
    FocoEnLinea();
}

bool CRejillaDlg::FilasCompletas()
{
    const ModeloRejilla& m = estado.modelo;
    for (int r = 0; r < m.NumRegistros(); ++r) {
        for (int c = 0; c < m.NumColumnas() && !m.Registro(r).borrada; ++c) {
            if (!m.NecesitaTexto(c) || !Recortado(m.Texto(r, c)).empty())
                continue;
            const std::string pregunta = "La fila " + std::to_string(ElementoDeRegistro(r) + 1) +
                                         " no se puede guardar: el campo \"" + m.ColumnaEn(c).titulo +
                                         "\" está vacío.\n\n¿Quitar la fila? Responda No para completarla.";
            if (AfxMessageBox(pregunta.c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
                ElegirCelda(r, c);
                FocoEnLinea();
                return false;
            }
            estado.modelo.Borrar(r);
            estado.MarcarModificado();
            RefrescarLista();
        }
    }
    return true;
}

void CRejillaDlg::OnAplicar()
{
    if (!LineaEditable())
        return;
    GuardarRecordado();
    Guardar(registroActual, columnaActual, TextoEditado(), true);
    ElegirCelda(registroActual, columnaActual);
    FocoEnLinea();
}

void CRejillaDlg::OnAnadir()
{
    if (!GuardarEdicion())
        return;
    const int nuevo = estado.modelo.NumRegistros();
    estado.MarcarModificado();
    estado.operaciones.AnadirRegistro(estado.listado.contexto);
    estado.modelo.Anadida(nuevo);
    RefrescarLista();
    ElegirCelda(nuevo, 0);
    FocoEnLinea();
}

void CRejillaDlg::OnBorrar()
{
    std::vector<int> registros = RegistrosSeleccionados();
    if (registros.empty() && registroActual >= 0)
        registros = {registroActual};
    if (registros.empty())
        return;
    // What was typed for a row that goes is of no use; for another it is kept.
    recordado = Recordado();
    if (std::find(registros.begin(), registros.end(), registroActual) == registros.end() && !GuardarEdicion())
        return;
    for (int r : registros)
        estado.modelo.Borrar(r);
    estado.MarcarModificado();
    // The next row that remains becomes the current one.
    int siguiente = -1;
    for (int r = registros.back() + 1; r < estado.modelo.NumRegistros() && siguiente < 0; ++r)
        if (!estado.modelo.Registro(r).borrada)
            siguiente = r;
    registroActual = -1;
    RefrescarLista();
    ElegirCelda(siguiente, columnaActual);
}

void CRejillaDlg::OnDeshacer()
{
    // Undoing also drops what was typed and not stored.
    recordado = Recordado();
    Paso paso;
    if (!estado.modelo.Deshacer(paso)) {
        MostrarCelda();
        return;
    }
    if (paso.tipo == Paso::Celda)
        estado.operaciones.ModificarCampo(estado.listado.contexto, paso.registro, paso.columna, paso.texto.c_str());
    RefrescarLista();
    ElegirCelda(paso.tipo == Paso::Anadida ? -1 : paso.registro, paso.columna);
}

void CRejillaDlg::OnBuscar()
{
    const ModeloRejilla& m = estado.modelo;
    if (estado.campoBusqueda < 0 || estado.campoBusqueda >= m.NumColumnas() || !GuardarEdicion())
        return;
    CBuscarDlg buscar(m.ColumnaEn(estado.campoBusqueda).titulo, this);
    if (buscar.DoModal() != IDOK)
        return;
    const int encontrado = m.Buscar(estado.campoBusqueda, buscar.Texto(), registroActual);
    if (encontrado < 0) {
        AfxMessageBox(("No se ha encontrado \"" + buscar.Texto() + "\"").c_str(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    ElegirCelda(encontrado, estado.campoBusqueda);
}

int CRejillaDlg::ConfirmarBorrados()
{
    const std::vector<int> borradas = estado.modelo.RetirarBorradas();
    // Records after a deleted one move up by one.
    int actual = registroActual;
    for (int r : borradas)
        if (r < registroActual)
            --actual;
    // The list shows the rows that remain before the listing hears of the
    // deletions: it may put up a box or a dialog, and the grid is painted
    // behind it.
    registroActual = -1;
    RefrescarLista();
    MostrarCelda();
    for (int r : borradas)
        estado.operaciones.BorrarRegistro(estado.listado.contexto, r);
    // The listing's current row is told by its new number, or as none.
    filaInformada = actual;
    estado.operaciones.FijarFilaActual(estado.listado.contexto, actual);
    return actual;
}

void CRejillaDlg::OnBotonExtra()
{
    if (registroActual < 0 || !GuardarEdicion())
        return;
    // The listing's action may read its file again, or close the grid: it
    // gets the rows deleted so far first, and the highlighted record's number
    // as it then stands. Without deletions the steps stay to be undone.
    if (estado.modelo.HayBorradas()) {
        const int actual = ConfirmarBorrados();
        if (estado.dialogo)
            ElegirCelda(actual, columnaActual);
    }
    if (registroActual < 0)
        return;
    estado.operaciones.EditarCampo(estado.listado.contexto, registroActual, 0);
    if (estado.dialogo)
        RefrescarRegistro(registroActual);
}

void CRejillaDlg::OnMenuTitulo()
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (std::size_t i = 0; i < estado.opcionesMenu.size(); ++i)
        menu.AppendMenu(MF_STRING, 1 + i, estado.opcionesMenu[i].c_str());
    // Below the caption's buttons, at the window's right edge, where the
    // caption's "Menú" button sits.
    CRect r;
    GetWindowRect(&r);
    CPoint cliente(0, 0);
    ClientToScreen(&cliente);
    if (menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTALIGN, r.right, cliente.y, this) == 0)
        return;
    // The listing's own action may write and read its file again: every row
    // must read back, and it gets every row deleted so far first; the rows it
    // asks to delete come back through EliminarFila.
    if (!GuardarEdicion() || !FilasCompletas())
        return;
    // The listing's action may change any row: none stays highlighted.
    registroActual = -1;
    ConfirmarBorrados();
    estado.operaciones.BorrarSeleccion(estado.listado.contexto);
    if (estado.dialogo) {
        RefrescarLista();
        ElegirCelda(-1, columnaActual);
    }
}

BOOL CRejillaDlg::PreTranslateMessage(MSG* msg)
{
    // Where a double tap chooses a row, Return in the list chooses the
    // highlighted one rather than closing the grid on none.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && estado.dobleClick) {
        CWnd* foco = GetFocus();
        const int elemento = lista.GetNextItem(-1, LVNI_SELECTED);
        if (foco != nullptr && foco->GetDlgCtrlID() == IDC_LISTA && elemento >= 0) {
            ElegirFilaLista(elemento);
            return TRUE;
        }
    }
    if (msg->message == WM_KEYDOWN && FocoEnLineaActual()) {
        switch (msg->wParam) {
        case VK_RETURN:
            OnAplicar();
            return TRUE;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            MoverDesdeLinea(static_cast<UINT>(msg->wParam));
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

bool CRejillaDlg::GuardarEnListado()
{
    if (!estado.guardado.Guardar)
        return true;
    const std::vector<int> borradas = estado.modelo.Borradas();
    const int resultado =
        estado.guardado.Guardar(estado.listado.contexto, borradas.data(), static_cast<int>(borradas.size()));
    if (resultado == TABVIX_GUARDADO || resultado == TABVIX_RELEIDO) {
        estado.cierre = resultado;
        return true;
    }
    // The listing has said why; every edit, the highlighted row and the
    // steps to undo stay for the user to save again once he can.
    estado.guardadoFallido = true;
    return false;
}

void CRejillaDlg::OnOK()
{
    if (!GuardarEdicion() || !FilasCompletas() || !GuardarEnListado())
        return;
    EndDialog(IDOK);
}

void CRejillaDlg::OnCancel()
{
    // Closing the grid keeps what was done in it, however it is closed; once
    // a save has failed, leaving without it is the user's word.
    if (!estado.guardadoFallido) {
        OnOK();
        return;
    }
    if (estado.guardado.Salir(estado.listado.contexto))
        EndDialog(IDCANCEL);
}

} // namespace tabvix
