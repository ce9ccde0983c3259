/*
 * Edits the visibility of a list of layers. The caller loads them with CargarCapas, runs the
 * dialog and fetches the result with ObtenerCapas. Each tap or button changes m_capas first and
 * then rebuilds the whole grid from it, so the grid holds no state of its own.
 */
#include "datamgmt/CListaCapasDlg.h"

#include <string>

#include "app/Mensajes.h"

BEGIN_MESSAGE_MAP(CListaCapasDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_LC_OCULTAS, OnTodasOcultas)
    ON_BN_CLICKED(IDC_LC_VISIBLES, OnTodasVisibles)
    ON_NOTIFY(NM_CLICK, IDC_LCA_LISTA, OnClickLista)
END_MESSAGE_MAP()

CListaCapasDlg::CListaCapasDlg(CWnd* padre) : CDialogoBRENZO(IDD_LISTA_CAPAS, padre)
{
    FijarPantallaCompleta(0);
    AnadirBotonCancelar();
}

void CListaCapasDlg::CargarCapas(const Vector<CapaCartografia>& capas)
{
    // Nothing is emptied first: loading the same layers twice would list them twice.
    for (int i = 0; i < capas.NumElementos(); i++)
        m_capas.Anadir(capas.ElementoConst(i));
}

void CListaCapasDlg::ObtenerCapas(Vector<CapaCartografia>& capas) const
{
    capas.Vaciar();
    for (int i = 0; i < m_capas.NumElementos(); i++)
        capas.Anadir(m_capas.ElementoConst(i));
}

void CListaCapasDlg::ConmutarFila(int fila)
{
    if (fila < 0 || fila >= m_capas.NumElementos())
        return;
    // Any value other than 0 counts as visible and becomes 0; 0 becomes 1.
    m_capas[fila].visible = m_capas[fila].visible ? 0 : 1;
}

void CListaCapasDlg::FijarTodas(int visible)
{
    for (int i = 0; i < m_capas.NumElementos(); i++)
        m_capas[i].visible = visible;
}

void CListaCapasDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_LCA_LISTA, m_lista);
}

BOOL CListaCapasDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 2, 32));
    CDialogoBRENZO::OnInitDialog();
    RellenarLista();
    SetDlgItemText(IDC_LC_OCULTAS, LeeMensaje(0, 2, 33));
    SetDlgItemText(IDC_LC_VISIBLES, LeeMensaje(0, 2, 34));
    return TRUE;
}

void CListaCapasDlg::RellenarLista()
{
    m_lista.DeleteAllItems();
    // The columns are created again at each refill, so the old ones must go. Column 0 is deleted
    // until none is left, as the rest move down one place each time.
    while (m_lista.GetColumnCount() > 0)
        m_lista.DeleteColumn(0);
    CRect rect;
    m_lista.GetWindowRect(&rect);
    // A grid 400 wide gets columns of 206 and 100.
    m_lista.InsertColumn(0, LeeMensaje(1, 6, 113), LVCFMT_LEFT, rect.Width() / 2 + 6);
    m_lista.InsertColumn(1, LeeMensaje(1, 6, 114), LVCFMT_LEFT, rect.Width() / 4);
    const std::string visible = LeeMensaje(1, 2, 78), oculta = LeeMensaje(1, 2, 79);
    for (int i = 0; i < m_capas.NumElementos(); i++) {
        const CapaCartografia& capa = m_capas[i];
        const int fila = m_lista.InsertItem(i, capa.nombre);
        m_lista.SetItemText(fila, 1, capa.visible ? visible.c_str() : oculta.c_str());
    }
}

void CListaCapasDlg::OnClickLista(NMHDR* nm, LRESULT* resultado)
{
    *resultado = 0;
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(nm);
    // A tap outside the rows arrives with index -1.
    if (n->iItem < 0 || n->iItem >= m_capas.NumElementos())
        return;
    ConmutarFila(n->iItem);
    RellenarLista();
}

void CListaCapasDlg::OnTodasOcultas()
{
    FijarTodas(0);
    RellenarLista();
}

void CListaCapasDlg::OnTodasVisibles()
{
    FijarTodas(1);
    RellenarLista();
}
