/*
 * Lists the files the current project names, one row per data kind. A fixed table ties each row to
 * its label and to its place in the project's list of paths; filling the list reads the project
 * file afresh, so the rows show what is stored there at that moment.
 */
#include "datamgmt/CProVerDLG.h"

#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"

BEGIN_MESSAGE_MAP(CProVerDLG, CDialogoBRENZO)
    ON_NOTIFY(NM_CLICK, IDC_CMP_LISTA, OnClickLista)
    ON_NOTIFY(NM_DBLCLK, IDC_CMP_LISTA, OnClickLista)
    ON_BN_CLICKED(IDC_CMP_SELECCIONAR, OnSeleccionar)
    ON_BN_CLICKED(IDC_CMP_SUPRIMIR, OnSuprimir)
    ON_BN_CLICKED(IDC_CMP_CERRAR, OnCerrar)
END_MESSAGE_MAP()

namespace {

// The rows: label, place in the project's list of names, row index.
struct FilaComponente {
    int catalogo, grupo, numero;
    int indiceRuta;  // in RutasProyecto_t
    // Used as an insertion position: the list control appends when it exceeds the row count, so
    // the entry with 7 becomes row 2, after rows 0 and 1.
    int fila;
};

constexpr FilaComponente FILAS[] = {
    {3, 7, 12, 0, 0},   // bases
    {3, 7, 13, 4, 1},   // points
    {3, 7, 9, 9, 7},    // stake-out results
    {0, 1, 18, 7, 8},   // field book
    {0, 1, 17, 10, 9},  // cartography
    {0, 1, 16, 14, 10}, // surface
    {0, 2, 2, 11, 11},  // images, all names joined by ","
};
constexpr int INDICE_NOMBRE_PROYECTO = 13;

} // namespace

CProVerDLG::CProVerDLG(CWnd* padre) : CDialogoBRENZO(IDD_COMPONENTES, padre)
{
    AnadirBotonCancelar();
}

void CProVerDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CMP_LISTA, lista);
    DDX_Text(dx, IDC_CMP_NOMBRE, NombreProyecto);
}

BOOL CProVerDLG::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 2, 47));
    CDialogoBRENZO::OnInitDialog();
    // Must follow the base call, since the list control is attached through DoDataExchange.
    RellenarLista();
    SetDlgItemText(IDC_CMP_ETIQUETA, LeeMensaje(3, 7, 1));
    SetDlgItemText(IDC_CMP_SELECCIONAR, LeeMensaje(0, 1, 19));
    SetDlgItemText(IDC_CMP_SUPRIMIR, LeeMensaje(0, 2, 48));
    UpdateData(FALSE);
    return TRUE;
}

void CProVerDLG::RellenarLista()
{
    CRect r;
    lista.GetWindowRect(&r);
    const int w = r.Width();
    lista.DeleteAllItems();
    // With a list 250 wide the two name columns get 250 / 2.5 - 5 = 95 and the mark column 250 / 4
    // - 5 = 57, 247 in all, so they fit side by side.
    const int anchoNombre = static_cast<int>(w / 2.5 - 5);
    const struct {
        int numero;
        int ancho;
    } columnas[] = {{2, anchoNombre}, {3, anchoNombre}, {4, w / 4 - 5}};
    for (int c = 0; c < 3; ++c) {
        // On the first fill there is no column to delete and the call merely fails; on later fills
        // each column is replaced in place, so there are still three.
        lista.DeleteColumn(c);
        lista.InsertColumn(c, LeeMensaje(3, 7, columnas[c].numero), LVCFMT_LEFT, columnas[c].ancho);
    }
    // Zeroed first, so an entry the read leaves untouched counts as no file.
    RutasProyecto_t rutas{};
    LeerRutasProyecto(rutas, ProyectoActual);
    NombreProyecto = rutas.rutas[INDICE_NOMBRE_PROYECTO];
    for (const FilaComponente& f : FILAS)
        AnadirFila(f.fila, LeeMensaje(f.catalogo, f.grupo, f.numero), rutas.rutas[f.indiceRuta]);
    UpdateData(FALSE);
}

void CProVerDLG::AnadirFila(int indice, const char* etiqueta, const char* nombre)
{
    // The texts go to the row InsertItem returns, which can be lower than the index asked for.
    const int fila = lista.InsertItem(indice, etiqueta);
    const bool hay = nombre != nullptr && nombre[0] != '\0';
    lista.SetItemText(fila, 1, hay ? nombre : "");
    lista.SetItemText(fila, 2, hay ? "*" : " ");
}

void CProVerDLG::OnClickLista(NMHDR* aviso, LRESULT* resultado)
{
    // A click outside the rows reports -1, the same value the field starts with.
    FilaSeleccionada = reinterpret_cast<NMLISTVIEW*>(aviso)->iItem;
    *resultado = 0;
}

void CProVerDLG::OnSeleccionar()
{
    RellenarLista();
}

void CProVerDLG::OnSuprimir()
{
    RellenarLista();
}
