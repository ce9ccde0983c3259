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
        return registro >= 0 && columna < estado.modelo.NumColumnas() ? TextoLista(registro, columna) : std::string();
    });
    RefrescarLista();
    PrepararBotones();
    const int registros = estado.modelo.NumRegistros();
    if (registros > 0)
        ElegirCelda(estado.mostrarUltimos ? registros - 1 : 0, 0);
    else
        ElegirCelda(-1, 0);
    return TRUE;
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
    for (int c = 0; c < estado.modelo.NumColumnas(); ++c) {
        lista.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
        if (lista.GetColumnWidth(c) < AnchoMinimo)
            lista.SetColumnWidth(c, AnchoMinimo);
    }
}

void CRejillaDlg::PrepararBotones()
{
    const bool hayRegistros = estado.operaciones.TieneRegistros &&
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
    AjustarColumnas();
}

void CRejillaDlg::RefrescarRegistro(int registro)
{
    const int elemento = ElementoDeRegistro(registro);
    if (elemento < 0) {
        RefrescarLista();
        return;
    }
    lista.RedrawItems(elemento, elemento);
    AjustarColumnas();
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
    const ModeloRejilla& m = estado.modelo;
    registroActual = m.Valido(registro) && !m.Registro(registro).borrada ? registro : -1;
    columnaActual = std::clamp(columna, 0, std::max(0, m.NumColumnas() - 1));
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
        texto.SetWindowText(valor.c_str());
    }
    const bool editable = c && c->editable;
    texto.EnableWindow(editable);
    opciones.EnableWindow(editable);
    GetDlgItem(IDC_APLICAR)->EnableWindow(editable);
    if (hayCelda) {
        SeleccionarRegistro(registroActual);
        InformarFilaActual(registroActual);
    }
    PrepararBotones();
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
    if (n->iItem >= 0)
        ElegirCelda(RegistroDeElemento(n->iItem), n->iSubItem);
    *resultado = 0;
}

void CRejillaDlg::OnCambioLista(NMHDR* nm, LRESULT* resultado)
{
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(nm);
    if (n->iItem >= 0 && (n->uNewState & LVIS_FOCUSED))
        InformarFilaActual(RegistroDeElemento(n->iItem));
    *resultado = 0;
}

void CRejillaDlg::OnDobleClickLista(NMHDR* nm, LRESULT* resultado)
{
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(nm);
    *resultado = 0;
    if (!estado.dobleClick || n->iItem < 0)
        return;
    const int registro = RegistroDeElemento(n->iItem);
    InformarFilaActual(registro);
    estado.operaciones.SeleccionarFila(estado.listado.contexto, registro);
}

void CRejillaDlg::OnAplicar()
{
    if (registroActual < 0 || !estado.modelo.ColumnaEn(columnaActual).editable)
        return;
    const Columna& c = estado.modelo.ColumnaEn(columnaActual);
    CString escrito;
    (c.tipoCelda == 1 ? static_cast<CWnd&>(opciones) : static_cast<CWnd&>(texto)).GetWindowText(escrito);
    std::string valor = escrito.GetString();
    std::string mensaje;
    if (!estado.modelo.Validar(columnaActual, valor, mensaje)) {
        AfxMessageBox(mensaje.c_str(), MB_OK | MB_ICONWARNING);
        return;
    }
    // An emptied cell the column allows is blanks only, or nothing at all.
    const std::size_t inicio = valor.find_first_not_of(" \t");
    valor = inicio == std::string::npos ? std::string()
                                        : valor.substr(inicio, valor.find_last_not_of(" \t") - inicio + 1);
    std::vector<int> registros = RegistrosSeleccionados();
    const bool varios = registros.size() > 1 && c.edicionMultiple && !estado.sinEdicionMultiple;
    if (!varios)
        registros = {registroActual};
    for (int r : registros) {
        if (!estado.modelo.Editar(r, columnaActual, valor))
            continue;
        const std::string puesto = estado.modelo.Texto(r, columnaActual);
        estado.MarcarModificado();
        estado.operaciones.ModificarCampo(estado.listado.contexto, r, columnaActual, valor.c_str());
        RefrescarRegistro(r);
        // A listing that puts the cell back has refused the text and told the
        // user why: the edit is no step to undo, and no other row is offered it.
        if (estado.modelo.Texto(r, columnaActual) != puesto) {
            estado.modelo.OlvidarUltimoPaso();
            break;
        }
    }
    ElegirCelda(registroActual, columnaActual);
}

void CRejillaDlg::OnAnadir()
{
    const int nuevo = estado.modelo.NumRegistros();
    estado.MarcarModificado();
    estado.operaciones.AnadirRegistro(estado.listado.contexto);
    estado.modelo.Anadida(nuevo);
    RefrescarLista();
    ElegirCelda(nuevo, 0);
    texto.SetFocus();
}

void CRejillaDlg::OnBorrar()
{
    std::vector<int> registros = RegistrosSeleccionados();
    if (registros.empty() && registroActual >= 0)
        registros = {registroActual};
    if (registros.empty())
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
    Paso paso;
    if (!estado.modelo.Deshacer(paso))
        return;
    if (paso.tipo == Paso::Celda)
        estado.operaciones.ModificarCampo(estado.listado.contexto, paso.registro, paso.columna, paso.texto.c_str());
    RefrescarLista();
    ElegirCelda(paso.tipo == Paso::Anadida ? -1 : paso.registro, paso.columna);
}

void CRejillaDlg::OnBuscar()
{
    const ModeloRejilla& m = estado.modelo;
    if (estado.campoBusqueda < 0 || estado.campoBusqueda >= m.NumColumnas())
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

void CRejillaDlg::OnBotonExtra()
{
    if (registroActual < 0)
        return;
    estado.operaciones.EditarCampo(estado.listado.contexto, registroActual, 0);
    if (estado.dialogo)
        RefrescarRegistro(registroActual);
}

void CRejillaDlg::ConfirmarBorrados()
{
    for (int r : estado.modelo.RetirarBorradas())
        estado.operaciones.BorrarRegistro(estado.listado.contexto, r);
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
    // The listing's own action may read its file again: it gets every row
    // deleted so far first, and the rows it asks to delete come back through
    // EliminarFila.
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
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* foco = GetFocus();
        if (foco && (foco->GetDlgCtrlID() == IDC_TEXTO_CELDA || foco->GetParent() == &opciones ||
                     foco->GetDlgCtrlID() == IDC_OPCIONES_CELDA)) {
            OnAplicar();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

void CRejillaDlg::OnOK()
{
    EndDialog(IDOK);
}

void CRejillaDlg::OnCancel()
{
    // Closing the grid keeps what was done in it, however it is closed.
    EndDialog(IDOK);
}

} // namespace tabvix
