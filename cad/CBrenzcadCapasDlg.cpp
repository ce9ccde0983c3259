/*
 * Lets the user switch the layers of a drawing window on and off in a two-column list of name and
 * state. The dialog works on its own set, m_capas: LeerCapas fills it from the window and must run
 * before the dialog opens, since OnInitDialog builds the list from it, and EscribirCapas hands the
 * choices back. Taps, Space and the two buttons change m_capas first and then the list. The row
 * number serves as the layer's index, so the list has to keep the order of m_capas.
 */
#include "cad/CBrenzcadCapasDlg.h"

#include <string>

#include "app/CuadrosMensaje.h"
#include "cad/CBrenzCAD.h"
#include "platform/WaitCursor.h"

BEGIN_MESSAGE_MAP(CBrenzcadCapasDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CAPAS_OCULTAS, OnTodasOcultas)
    ON_BN_CLICKED(IDC_CAPAS_VISIBLES, OnTodasVisibles)
    ON_NOTIFY(NM_CLICK, IDC_CAPAS_LISTA, OnClickLista)
END_MESSAGE_MAP()

CBrenzcadCapasDlg::CBrenzcadCapasDlg(CWnd* padre) : CDialogoBRENZO(IDD_CAPAS_CAD, padre)
{
    FijarPantallaCompleta(0);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

bool CBrenzcadCapasDlg::LeerCapas(CBrenzCAD* ventana)
{
    BeginWaitCursor();
    ventana->CopiarCapas(&m_capas);
    EndWaitCursor();
    // Without layers there is nothing to list: the user gets the message here, and false tells the
    // caller so.
    if (m_capas.NumCapas() == 0) {
        MensajeError(0, 3, 99);
        return false;
    }
    return true;
}

void CBrenzcadCapasDlg::EscribirCapas(CBrenzCAD* ventana)
{
    for (int i = 0; i < m_capas.NumCapas(); i++) {
        const CCapaCAD& capa = m_capas.Capa(i);
        // Layers are matched by name, not by index, and each one is written, changed or not.
        ventana->ElegirVisibilidadCapa(capa.Nombre(), capa.Visible());
    }
}

void CBrenzcadCapasDlg::ConmutarFila(int fila)
{
    // Rows outside the list are ignored. Only m_capas changes here; MostrarEstadoFila has to
    // follow for the user to see it.
    if (fila < 0 || fila >= m_capas.NumCapas())
        return;
    CCapaCAD& capa = m_capas.Capa(fila);
    capa.FijarVisible(!capa.Visible());
}

void CBrenzcadCapasDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CAPAS_LISTA, m_lista);
}

BOOL CBrenzcadCapasDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 2, 32));
    // The base's start-up sets off DoDataExchange, which binds m_lista to its control; the list
    // can be filled only after that.
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_CAPAS_VISIBLES, LeeMensaje(0, 2, 34));
    SetDlgItemText(IDC_CAPAS_OCULTAS, LeeMensaje(0, 2, 33));
    RellenarLista();
    // The list has the keys from the start, its first layer highlighted:
    // the arrows move, Space switches, Return accepts without a tap.
    m_lista.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_lista.SetSelectionMark(0);
    EnfocarAlAbrir(IDC_CAPAS_LISTA);
    return TRUE;
}

void CBrenzcadCapasDlg::RellenarLista()
{
    m_lista.DeleteAllItems();
    // The columns go too, as this method runs again after each of the two buttons and would
    // otherwise add another pair every time.
    while (m_lista.GetColumnCount() > 0)
        m_lista.DeleteColumn(0);
    CRect rect;
    m_lista.GetWindowRect(&rect);
    const int mitad = rect.Width() / 2;
    const int titulos[2][3] = {{0, 6, 22}, {0, 3, 100}};
    for (int c = 0; c < 2; c++) {
        const std::string titulo = std::string(LeeMensaje(titulos[c][0], titulos[c][1], titulos[c][2]))
                                       .substr(0, LONGITUD_TITULO_COLUMNA_CAPAS);
        m_lista.InsertColumn(c, titulo.c_str(), LVCFMT_LEFT, mitad);
    }
    const std::string visible = LeeMensaje(0, 3, 101), oculta = LeeMensaje(0, 3, 102);
    for (int i = 0; i < m_capas.NumCapas(); i++) {
        const CCapaCAD& capa = m_capas.Capa(i);
        const int fila = m_lista.InsertItem(i, capa.Nombre());
        m_lista.SetItemText(fila, 1, capa.Visible() ? visible.c_str() : oculta.c_str());
    }
}

void CBrenzcadCapasDlg::OnClickLista(NMHDR* nm, LRESULT* resultado)
{
    *resultado = 0;
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(nm);
    // A tap on the empty part of the list comes with iItem -1. MostrarEstadoFila does not check
    // its row, so the test is needed here.
    if (n->iItem < 0 || n->iItem >= m_capas.NumCapas())
        return;
    ConmutarFila(n->iItem);
    MostrarEstadoFila(n->iItem);
}

// Only the row's state changes: the list keeps its scroll position, so a
// long list does not jump back to its top after each toggle.
void CBrenzcadCapasDlg::MostrarEstadoFila(int fila)
{
    const CCapaCAD& capa = m_capas.Capa(fila);
    m_lista.SetItemText(fila, 1, capa.Visible() ? LeeMensaje(0, 3, 101) : LeeMensaje(0, 3, 102));
}

// Space in the list switches the row the keys have reached, as a tap on it
// does, and highlights it so that the user sees which layer changed.
BOOL CBrenzcadCapasDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_SPACE && msg->hwnd != nullptr &&
        msg->hwnd == m_lista.GetSafeHwnd()) {
        const int fila = m_lista.GetSelectionMark();
        if (fila >= 0 && fila < m_capas.NumCapas()) {
            m_lista.SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ConmutarFila(fila);
            MostrarEstadoFila(fila);
        }
        // Space is swallowed even when no valid row is marked, so the list never handles it
        // itself.
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

void CBrenzcadCapasDlg::OnTodasOcultas()
{
    m_capas.FijarVisibleTodas(false);
    RellenarLista();
}

void CBrenzcadCapasDlg::OnTodasVisibles()
{
    m_capas.FijarVisibleTodas(true);
    RellenarLista();
}
