/*
 * Shows a table in a list view and lets the user change it through buttons, asking the table
 * object to do the real work. Opening builds the columns and cells; after that each handler takes
 * the selected rows, calls the table and rewrites the list only when the table answers that it
 * changed. A row has the same number in the list and in the table, so whatever adds or removes a
 * row must keep the two in step.
 */
#include "exchange/CTopoGeo.h"

#include <vector>

#include "app/CuadrosMensaje.h"
#include "platform/ListSelection.h"

BEGIN_MESSAGE_MAP(CTopoGeo, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_TG_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_TG_INSERTAR, OnInsertar)
    ON_BN_CLICKED(IDC_TG_ELIMINAR, OnEliminar)
    ON_BN_CLICKED(IDC_TG_COPIAR, OnCopiar)
END_MESSAGE_MAP()

namespace {

// The selected rows in list order.
std::vector<int> FilasElegidas(const CListCtrl& lista)
{
    // The row numbers are copied out first, so a handler can change the list while it goes through
    // them.
    std::vector<int> filas;
    for (int i = lista.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = lista.GetNextItem(i, LVNI_SELECTED))
        filas.push_back(i);
    return filas;
}

} // namespace

CTopoGeo::CTopoGeo(TablaTopoGeo* tabla, CWnd* padre) : CDialogoBRENZO(IDD_TOPO_GEO, padre), m_tabla(tabla)
{
    AnadirBotonCancelar();
}

void CTopoGeo::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_TG_LISTA, m_lista);
    DDX_Control(dx, IDC_TG_EDITAR, m_editar);
    DDX_Control(dx, IDC_TG_INSERTAR, m_insertar);
    DDX_Control(dx, IDC_TG_ELIMINAR, m_eliminar);
    DDX_Control(dx, IDC_TG_COPIAR, m_copiar);
}

BOOL CTopoGeo::OnInitDialog()
{
    FijarTitulo(TituloTabla.GetString());
    CDialogoBRENZO::OnInitDialog();
    m_lista.DeleteAllItems();
    CRect rect;
    m_lista.GetClientRect(&rect);
    // Twenty pixels are held back before the shares are applied: a client width of 520 leaves 500,
    // and a column with a share of 0.25 gets 125.
    const int ancho = rect.Width() - 20;
    for (int i = 0; i < m_tabla->NumColumnas(); i++)
        m_lista.InsertColumn(i, m_tabla->TituloColumna(i), LVCFMT_LEFT,
                             static_cast<int>(ancho * m_tabla->AnchoColumna(i)));
    for (int r = 0; r < m_tabla->NumFilas(); r++) {
        // Inserting the row already sets column 0, so the inner loop starts at 1.
        m_lista.InsertItem(r, m_tabla->Celda(r, 0));
        for (int j = 1; j < m_tabla->NumColumnas(); j++)
            m_lista.SetItemText(r, j, m_tabla->Celda(r, j));
    }
    // The automatic width is measured from the cells' text, so an empty table keeps the widths
    // from the shares.
    if (m_tabla->NumFilas() > 0)
        AjustarColumnas();
    m_editar.LoadBitmaps(BMP_TG_EDITAR);
    m_insertar.LoadBitmaps(BMP_TG_INSERTAR);
    m_eliminar.LoadBitmaps(BMP_TG_ELIMINAR);
    m_copiar.LoadBitmaps(BMP_TG_COPIAR);
    UpdateData(FALSE);
    return TRUE;
}

void CTopoGeo::AjustarColumnas()
{
    for (int i = 0; i < m_tabla->NumColumnas(); i++)
        m_lista.SetColumnWidth(i, LVSCW_AUTOSIZE);
}

void CTopoGeo::EscribirFila(int fila)
{
    for (int j = 0; j < m_tabla->NumColumnas(); j++)
        m_lista.SetItemText(fila, j, m_tabla->Celda(fila, j));
}

// Rows the table no longer has stay in the list.
void CTopoGeo::RefrescarFilas()
{
    // Writing each table row again, not just a new one, also puts right the rows that moved down
    // after an insertion in the middle.
    for (int r = 0; r < m_tabla->NumFilas(); r++) {
        if (r >= m_lista.GetItemCount())
            m_lista.InsertItem(r, "");
        EscribirFila(r);
    }
    AjustarColumnas();
}

void CTopoGeo::OnEditar()
{
    for (int r : FilasElegidas(m_lista))
        if (r < m_tabla->NumFilas() && m_tabla->Editar(r))
            EscribirFila(r);
}

void CTopoGeo::OnInsertar()
{
    if (m_tabla->Insertar())
        RefrescarFilas();
}

void CTopoGeo::OnEliminar()
{
    const std::vector<int> filas = FilasElegidas(m_lista);
    if (filas.empty()) {
        MensajeAviso(1, 8, 157);
        return;
    }
    // Of several selected rows the last in list order is taken: with 2, 5 and 7 selected, row 7.
    const int fila = filas.back();
    if (!PreguntaSiNo(POR_DEFECTO_NO, 1, 8, 158))
        return;
    // The list row goes only once the table has deleted its own; otherwise the later row numbers
    // would no longer match.
    if (fila < m_tabla->NumFilas() && m_tabla->Eliminar(fila))
        m_lista.DeleteItem(fila);
}

void CTopoGeo::OnCopiar()
{
    for (int r : FilasElegidas(m_lista))
        if (m_tabla->Copiar(r))
            RefrescarFilas();
}
