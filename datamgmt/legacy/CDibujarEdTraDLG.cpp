/*
 * Edits one cross section's points directly in the array handed over by FijarPuntos, which must
 * run before the dialog opens because OnInitDialog fills the list from it. The buttons take their
 * row from the list's highlight, while a double click uses the row it hit. Edits and insertions
 * pass through the modal CDibujarTraNodoDLG; then the array is sorted and the list rebuilt, so
 * list rows and array indexes stay equal. The caller reads the final count from NumPuntos.
 */
#include "datamgmt/legacy/CDibujarEdTraDLG.h"

#include <cstdio>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "datamgmt/legacy/CDibujarTraNodoDLG.h"

BEGIN_MESSAGE_MAP(CDibujarEdTraDLG, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_ET_BORRAR, OnBorrar)
    ON_BN_CLICKED(IDC_ET_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_ET_INSERTAR, OnInsertar)
    ON_BN_CLICKED(IDC_ET_CANCELAR, OnCancelar)
    ON_NOTIFY(NM_CLICK, IDC_ET_LISTA, OnClickLista)
    ON_NOTIFY(NM_DBLCLK, IDC_ET_LISTA, OnDblclkLista)
END_MESSAGE_MAP()

CDibujarEdTraDLG::CDibujarEdTraDLG(CWnd* padre) : CDialogoBRENZO(IDD_EDITAR_TRA_NUMERICA, padre)
{
    FijarPantallaCompleta(0);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CDibujarEdTraDLG::FijarPuntos(perfilpk_t* puntos, int n)
{
    m_puntos = puntos;
    m_n = n;
}

void CDibujarEdTraDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_ET_LISTA, m_lista);
    DDX_Text(dx, IDC_ET_PK, m_textoPk);
}

BOOL CDibujarEdTraDLG::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, 90));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_ET_BORRAR, LeeMensaje(0, 1, 6));
    SetDlgItemText(IDC_ET_EDITAR, LeeMensaje(0, 1, 20));
    SetDlgItemText(IDC_ET_INSERTAR, LeeMensaje(0, 1, 91));
    SetDlgItemText(IDC_ET_CANCELAR, LeeMensaje(1, 1, 53));
    RellenarLista();
    return TRUE;
}

void CDibujarEdTraDLG::RellenarLista()
{
    CRect r;
    m_lista.GetClientRect(&r);
    m_lista.DeleteAllItems();
    const int titulos[3] = {98, 99, 71};
    // Deleting each column before inserting it again keeps a refill from piling up columns; a list
    // 300 wide gives 100 to each.
    for (int c = 0; c < 3; ++c) {
        m_lista.DeleteColumn(c);
        m_lista.InsertColumn(c, LeeMensaje(0, 1, titulos[c]), LVCFMT_LEFT, r.Width() / 3);
    }
    for (int i = 0; i < m_n; ++i) {
        const int fila = m_lista.InsertItem(i, FormatearTexto("%0.3lf", m_puntos[i].desplazamiento).c_str());
        m_lista.SetItemText(fila, 1, FormatearTexto("%0.3lf", m_puntos[i].cota).c_str());
        m_lista.SetItemText(fila, 2, m_puntos[i].codigo);
    }
    m_textoPk = FormatearTexto("P.K.: %0.3lf", m_n > 0 ? m_puntos[0].pk : 0.0).c_str();
    UpdateData(FALSE);
}

void CDibujarEdTraDLG::OnClickLista(NMHDR* aviso, LRESULT* resultado)
{
    Seleccion = reinterpret_cast<NMLISTVIEW*>(aviso)->iItem;
    *resultado = 0;
}

void CDibujarEdTraDLG::OnDblclkLista(NMHDR* aviso, LRESULT* resultado)
{
    Seleccion = reinterpret_cast<NMLISTVIEW*>(aviso)->iItem;
    *resultado = 0;
    EditarSeleccion();
}

void CDibujarEdTraDLG::TomarResaltado()
{
    // GetNextItem answers -1 with nothing highlighted, which the callers' range checks turn into
    // no action.
    Seleccion = m_lista.GetNextItem(-1, LVNI_SELECTED);
}

void CDibujarEdTraDLG::OnBorrar()
{
    TomarResaltado();
    if (Seleccion < 0 || Seleccion >= m_n)
        return;
    // Closes the gap: with 4 points and row 1 chosen, 2 moves to 1 and 3 to 2, and the count drops
    // to 3. The order is kept, so no sort is needed.
    for (int i = Seleccion; i + 1 < m_n; ++i)
        m_puntos[i] = m_puntos[i + 1];
    --m_n;
    RellenarLista();
    Modificado = 1;
}

void CDibujarEdTraDLG::OrdenarYRellenar()
{
    OrdenarPuntosTransversal(m_puntos, m_n);
    RellenarLista();
}

void CDibujarEdTraDLG::OnEditar()
{
    TomarResaltado();
    EditarSeleccion();
}

void CDibujarEdTraDLG::EditarSeleccion()
{
    if (Seleccion < 0 || Seleccion >= m_n)
        return;
    CDibujarTraNodoDLG punto(this);
    punto.FijarPunto(m_puntos[Seleccion]);
    if (punto.DoModal() == IDOK) {
        perfilpk_t& p = m_puntos[Seleccion];
        p.desplazamiento = punto.Desplazamiento;
        p.cota = punto.Cota;
        std::snprintf(p.codigo, sizeof p.codigo, "%s", punto.Codigo);
        Modificado = 1;
    }
    OrdenarYRellenar();
}

void CDibujarEdTraDLG::OnInsertar()
{
    // With 99 points the new one takes index 99, the array's last place; with 100 it is refused.
    if (m_n > MAX_PUNTOS_EDICION_TRA - 1 || m_puntos == nullptr)
        return;
    perfilpk_t nuevo{};
    // The new point shares the section's chainage; TRA_PUNTO_NUEVO makes the point dialog open
    // with empty fields.
    nuevo.pk = m_n > 0 ? m_puntos[0].pk : 0.0;
    nuevo.desplazamiento = TRA_PUNTO_NUEVO;
    nuevo.cota = TRA_PUNTO_NUEVO;
    CDibujarTraNodoDLG punto(this);
    punto.FijarPunto(nuevo);
    if (punto.DoModal() == IDOK) {
        // The slot past the last point is filled after IDOK, so a cancelled insertion adds nothing
        // to the section.
        perfilpk_t& p = m_puntos[m_n];
        p = nuevo;
        p.desplazamiento = punto.Desplazamiento;
        p.cota = punto.Cota;
        std::snprintf(p.codigo, sizeof p.codigo, "%s", punto.Codigo);
        ++m_n;
        Modificado = 1;
    }
    OrdenarYRellenar();
}

void CDibujarEdTraDLG::OnOK()
{
    // Accepting with nothing modified ends as a cancel, so IDOK tells the caller that the points
    // changed.
    if (Modificado)
        CDialogoBRENZO::OnOK();
    else
        CDialogoBRENZO::OnCancel();
}

void CDibujarEdTraDLG::OnCancelar()
{
    CDialogoBRENZO::OnCancel();
}
