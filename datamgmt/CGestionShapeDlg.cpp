/*
 * Keeps the project's list of shapefiles and shows it as a tree of root, folder and file. Every
 * change goes to the project file first, and RellenarArbol then rebuilds the tree from it.
 * m_carpeta survives the rebuild and tells which branch to open. Paths and folders are compared
 * without regard to case throughout. BorrarShape works on a file picked in the file dialog rather
 * than on the tree selection, and has no entry in the pop-up menu.
 */
#include "datamgmt/CGestionShapeDlg.h"

#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Vector.h"
#include "cad/CCadDlg.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/SeleccionFichero.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "exchange/InfoTodasCapas.h"
#include "platform/TextCompare.h"
#include "platform/WaitCursor.h"

namespace {

// Kinds of the pop-up menu's entries.
constexpr int TIPO_SHAPES = -1;
constexpr const char* RAIZ_ARBOL_SHAPES = "/";

// "/Obra/a.shp" and "/obra/A.shp" count as one file, so the second is not added, and folders
// differing only in case share a branch named after the first one met.
bool MismaRutaSinCaso(const std::string& a, const std::string& b)
{
    return ostrel::platform::CompareNoCase(a.c_str(), b.c_str()) == 0;
}

std::string Carpeta(const char* ruta)
{
    // Copies the folder out of the local buffer into a string, so it can be kept in a vector or in
    // m_carpeta.
    char carpeta[256];
    CarpetaFichero(carpeta, ruta);
    return carpeta;
}

// Chooses a shapefile; empty when the user cancels.
std::string ElegirShape()
{
    char nombre[256] = "";
    char ruta[256] = "";
    if (!SeleccionarFichero(nombre, ruta, LeeMensaje(0, 10, 79), "shp", 1, nullptr, 0, ""))
        return {};
    // Both callers take an empty path as a cancelled choice and stop before touching the project.
    return ruta;
}

// Runs in the drawing window dialog's worker.
void RellenarVista(CBrenzCAD* ventana, void*)
{
    Vector<int> codigos(4);
    codigos.Anadir(CONTENIDO_SHAPES);
    CBrenzcadLeyendoDlg cargador;
    cargador.Cargar(ventana, &codigos, "");
    ventana->CrearMenuPrincipal();
    ventana->MostrarMenu();
    ventana->Regenerar();
    ventana->Redibujar();
}

void AnadirShapeDesdeMenu(void* contexto, int) { static_cast<CGestionShapeDlg*>(contexto)->AnadirShape(); }
void VerShapeDesdeMenu(void* contexto, int) { static_cast<CGestionShapeDlg*>(contexto)->VerShapes(); }
void QuitarShapeDesdeMenu(void* contexto, int) { static_cast<CGestionShapeDlg*>(contexto)->QuitarShape(); }

} // namespace

CGestionShapeDlg::CGestionShapeDlg(CWnd* padre) : CDialogoBRENZO(IDD_GESTION_SHAPE, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    // `this` comes back as the context of Menu, which casts it to CGestionShapeDlg.
    AnadirBotonTitulo(Menu, this, 0);
}

void CGestionShapeDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_GS_ARBOL, m_arbol);
}

BOOL CGestionShapeDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 10, 79));
    CDialogoBRENZO::OnInitDialog();
    RellenarArbol();
    return TRUE;
}

void CGestionShapeDlg::Menu(void* contexto, int)
{
    auto* dlg = static_cast<CGestionShapeDlg*>(contexto);
    dlg->IniciarMenu();
    // Opens a group that the OPCION_FIN_SUBMENU entry closes; the three orders have to stay
    // between the two.
    dlg->AnadirOpcionMenu(OPCION_SUBMENU, "Shape", nullptr, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 9, 33)).c_str(), AnadirShapeDesdeMenu, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 1, 22)).c_str(), VerShapeDesdeMenu, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 2, 48)).c_str(), QuitarShapeDesdeMenu, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_FIN_SUBMENU, "Shape", nullptr, dlg, 0);
    dlg->MostrarMenu();
}

void CGestionShapeDlg::RellenarArbol()
{
    BeginWaitCursor();
    m_arbol.DeleteAllItems();
    HTREEITEM raiz = m_arbol.InsertItem(RAIZ_ARBOL_SHAPES);
    Vector<Cadena_t> lista(16);
    if (LeerShapesProyecto(lista)) {
        std::vector<std::string> carpetas;
        for (int i = 0; i < lista.NumElementos(); i++) {
            const std::string carpeta = Carpeta(lista[i].texto);
            // A path without a folder starts as already seen, so no branch with an empty name is
            // made.
            bool vista = carpeta.empty();
            for (const std::string& c : carpetas)
                vista = vista || MismaRutaSinCaso(c, carpeta);
            if (!vista)
                carpetas.push_back(carpeta);
        }
        for (const std::string& carpeta : carpetas) {
            HTREEITEM rama = m_arbol.InsertItem(carpeta.c_str(), raiz);
            // The whole list is scanned again for each folder: with 10 files in 3 folders that is
            // 30 comparisons, so no index is kept.
            for (int i = 0; i < lista.NumElementos(); i++) {
                if (!MismaRutaSinCaso(Carpeta(lista[i].texto), carpeta))
                    continue;
                char nombre[256];
                NombreSinCarpeta(nombre, lista[i].texto);
                m_arbol.InsertItem(nombre, rama);
            }
            // Done once the files are in, as a branch without children would not expand.
            if (!m_carpeta.empty() && MismaRutaSinCaso(carpeta, m_carpeta))
                m_arbol.Expand(rama, TVE_EXPAND);
        }
    }
    m_arbol.Expand(raiz, TVE_EXPAND);
    EndWaitCursor();
}

void CGestionShapeDlg::AnadirShape()
{
    const std::string ruta = ElegirShape();
    if (ruta.empty())
        return;
    // Reached only after a file is chosen, so cancelling keeps the remembered folder. Any early
    // return below leaves none remembered.
    m_carpeta.clear();
    Vector<Cadena_t> lista(16);
    if (!LeerShapesProyecto(lista))
        return;
    // Tested before the search for duplicates, so a full list of 10 gives the warning even for a
    // file it already holds.
    if (lista.NumElementos() >= MAX_SHAPES_PROYECTO) {
        MensajeAviso(0, 10, 78, MAX_SHAPES_PROYECTO);
        return;
    }
    for (int i = 0; i < lista.NumElementos(); i++) {
        if (MismaRutaSinCaso(lista[i].texto, ruta))
            return;
    }
    AsignarRutaProyecto(ruta.c_str(), TIPO_SHAPES);
    m_carpeta = Carpeta(ruta.c_str());
    RellenarArbol();
}

void CGestionShapeDlg::QuitarShape()
{
    UpdateData(TRUE);
    m_arbol.SetFocus();
    m_carpeta.clear();
    HTREEITEM item = m_arbol.GetSelectedItem();
    HTREEITEM carpeta = item != nullptr ? m_arbol.GetParentItem(item) : nullptr;
    // A file is the only item with a grandparent; no selection, the root or a folder ends here.
    if (carpeta == nullptr || m_arbol.GetParentItem(carpeta) == nullptr)
        return;
    const std::string ruta = std::string(m_arbol.GetItemText(carpeta).GetString()) + m_arbol.GetItemText(item).GetString();
    QuitarRutaProyecto(ruta.c_str(), TIPO_SHAPES);
    // The text must be read before RellenarArbol, which deletes all items and leaves this handle
    // invalid.
    m_carpeta = m_arbol.GetItemText(carpeta).GetString();
    RellenarArbol();
}

void CGestionShapeDlg::VerShapes()
{
    CCadDlg dlg(this);
    CopiarTexto(dlg.Titulo, "Shape", sizeof dlg.Titulo - 1);
    dlg.MostrarEstado = false;
    // Set before DoModal, since the worker that calls RellenarVista belongs to the running dialog.
    dlg.FijarCallbackDibujo(RellenarVista, nullptr);
    dlg.Dibujo().FijarCallbackDesignar(InfoElementoTodasCapas, 0, 1);
    dlg.DoModal();
}

void CGestionShapeDlg::BorrarShape()
{
    const std::string ruta = ElegirShape();
    if (ruta.empty())
        return;
    if (!PreguntaSiNo(POR_DEFECTO_NO, 1, 5, 166, ruta))
        return;
    // The list entry goes before the file itself and is not put back if the deletion fails; the
    // tree is refilled in both cases.
    QuitarRutaProyecto(ruta.c_str(), TIPO_SHAPES);
    if (BorrarFichero(ruta.c_str()))
        MensajeInformacion(1, 5, 167);
    else
        MensajeError(1, 5, 168);
    RellenarArbol();
}
