/*
 * Shows the image paths stored in the project as a tree of root, folder and file, and changes that
 * list from a title-bar menu. The tree is only a view: adding and removing write to the project
 * first and then rebuild it with RellenarArbol. m_carpetaSeleccionada carries the folder just
 * touched across the rebuild so that its branch opens again. A new image must pass a check for its
 * format before the list is read or changed.
 */
#include "datamgmt/CGestionImagenesDlg.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Vector.h"
#include "cad/CBrenzCAD.h"
#include "cad/CCadDlg.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"
#include "data/SeleccionFichero.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "exchange/CImagenEcw.h"
#include "exchange/FicheroMundo.h"
#include "exchange/InfoTodasCapas.h"
#include "exchange/LectorJPEG.h"
#include "platform/Files.h"
#include "platform/WaitCursor.h"

namespace {

// AnadirImagen and QuitarImagen must pass the same kind, or a path would be added under one kind
// and looked for under another.
constexpr int KIND_IMAGES = 11;
constexpr int FILTRO_IMAGENES = 7;

// The menu takes plain functions, so these three turn the context pointer back into the dialog.
// MenuTitulo has to hand over a CGestionImagenesDlg pointer for the cast to be valid.
void AnadirImagenDesdeMenu(void* dlg, int) { static_cast<CGestionImagenesDlg*>(dlg)->AnadirImagen(); }
void VerImagenDesdeMenu(void* dlg, int) { static_cast<CGestionImagenesDlg*>(dlg)->VerImagenes(); }
void QuitarImagenDesdeMenu(void* dlg, int) { static_cast<CGestionImagenesDlg*>(dlg)->QuitarImagen(); }

// Runs in the drawing dialog's worker: every project image, with the
// standard menu.
void DibujarImagenesProyecto(CBrenzCAD* cad, void*)
{
    // The list of contents holds a single code, so the loader is asked for the images alone.
    // Loading comes before the regenerate and redraw that bring the result to the screen.
    Vector<int> codigos(16);
    codigos.Anadir(CONTENIDO_IMAGENES);
    CBrenzcadLeyendoDlg cargador;
    cargador.Cargar(cad, &codigos, "");
    cad->CrearMenuPrincipal();
    cad->MostrarMenu();
    cad->Regenerar();
    cad->Redibujar();
}

// Paths are compared as the file system does: exactly.
bool MismaRuta(const char* a, const char* b)
{
    // A difference in case is enough to make two paths distinct: /obra/A.jpg and /obra/a.jpg can
    // both be listed.
    return std::strcmp(a, b) == 0;
}

} // namespace

bool EscribirFicheroMundoDefecto(const char* ruta)
{
    // Same order as LeerFicheroMundo returns them: pixel width, two rotation terms, pixel height,
    // x, y. The height is -1.000 because rows run downwards while y grows upwards. The zero
    // rotations let the file pass the rotation test in ComprobarJPEG.
    const std::string texto = FormatearTexto("%0.3lf\n", 1.0) + "0.000\n" + "0.000\n"
                              + FormatearTexto("%0.3lf\n", -1.0) + FormatearTexto("%0.3lf\n", 0.0)
                              + FormatearTexto("%0.3lf\n", 0.0);
    return ostrel::platform::ReplaceFileContents(ruta, texto);
}

CGestionImagenesDlg::CGestionImagenesDlg(CWnd* padre) : CDialogoBRENZO(IDD_GESTION_IMAGENES, padre) {}

void CGestionImagenesDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_GI_ARBOL, m_arbol);
}

BOOL CGestionImagenesDlg::OnInitDialog()
{
    AnadirBotonCancelar();
    AnadirBotonTitulo(MenuTitulo, this, 0);
    FijarTitulo(LeeMensaje(0, 2, 2));
    CDialogoBRENZO::OnInitDialog();
    // Hides the progress controls, which this dialog does not use. GetDlgItem gives null for a
    // control absent from the template, hence the test.
    for (int id : {IDC_GI_PROGRESO, IDC_GI_PORCENTAJE, IDC_GI_CANCELAR})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    RellenarArbol();
    return TRUE;
}

void CGestionImagenesDlg::MenuTitulo(void* contexto, int)
{
    // The context is the `this` registered with the title button in OnInitDialog; a static
    // function has no other way to reach the dialog.
    auto* dlg = static_cast<CGestionImagenesDlg*>(contexto);
    dlg->IniciarMenu();
    dlg->AnadirOpcionMenu(OPCION_TITULO, LeeMensaje(0, 2, 2), nullptr, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 9, 33)).c_str(), AnadirImagenDesdeMenu, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 9, 34)).c_str(), VerImagenDesdeMenu, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 2, 48)).c_str(), QuitarImagenDesdeMenu, dlg, 0);
    dlg->MostrarMenu();
}

void CGestionImagenesDlg::RellenarArbol()
{
    // Rebuilds everything from the project file: one pass collects the distinct folders, a second
    // hangs each image under its own. QuitarImagen relies on the resulting depth of root, folder,
    // file.
    BeginWaitCursor();
    m_arbol.DeleteAllItems();
    const HTREEITEM raiz = m_arbol.InsertItem("/");
    Vector<Cadena_t> imagenes(128);
    // If the list cannot be read, the tree keeps just its root. The wait cursor has to be ended on
    // this path too.
    if (!LeerImagenesProyecto(imagenes)) {
        EndWaitCursor();
        return;
    }
    // Folders in order of first appearance.
    Vector<Cadena_t> carpetas(16);
    for (int i = 0; i < imagenes.NumElementos(); i++) {
        char carpeta[256];
        CarpetaFichero(carpeta, imagenes[i].texto);
        if (carpeta[0] == '\0')
            continue;
        bool vista = false;
        for (int k = 0; k < carpetas.NumElementos() && !vista; k++)
            vista = MismaRuta(carpetas[k].texto, carpeta);
        if (!vista)
            carpetas.Anadir(Cadena_t(carpeta));
    }
    // Branch of the remembered folder. It is expanded after the files are inserted, since a tree
    // control does not expand an item that has no children.
    HTREEITEM recordada = nullptr;
    for (int k = 0; k < carpetas.NumElementos(); k++) {
        const HTREEITEM nodo = m_arbol.InsertItem(carpetas[k].texto, raiz);
        if (MismaRuta(carpetas[k].texto, m_carpetaSeleccionada))
            recordada = nodo;
        for (int i = 0; i < imagenes.NumElementos(); i++) {
            char carpeta[256];
            CarpetaFichero(carpeta, imagenes[i].texto);
            if (!MismaRuta(carpeta, carpetas[k].texto))
                continue;
            char nombre[256];
            NombreSinCarpeta(nombre, imagenes[i].texto);
            m_arbol.InsertItem(nombre, nodo, TVI_LAST);
        }
    }
    m_arbol.Expand(raiz, TVE_EXPAND);
    if (recordada != nullptr)
        m_arbol.Expand(recordada, TVE_EXPAND);
    EndWaitCursor();
}

bool CGestionImagenesDlg::ComprobarJPEG(const char* ruta)
{
    BeginWaitCursor();
    char mundo[300];
    // Yields a path even when there is no world file yet; the default one is then written to that
    // same path.
    RutaFicheroMundoExistente(mundo, sizeof mundo, ruta);
    if (!ExisteFichero(mundo)) {
        MensajeError(0, 9, 35);
        if (!EscribirFicheroMundoDefecto(mundo)) {
            EndWaitCursor();
            MensajeError(FormatearTexto("%s\n%s", LeeMensaje(0, 5, 89), mundo));
            return false;
        }
    }
    // A world file that the drawing would not place the image by says why
    // here, naming its line, rather than leaving the image out unsaid later.
    char error[LONGITUD_ERROR_IMAGEN];
    double px, giro1, giro2, py, x, y;
    int yNegativo;
    if (!LeerFicheroMundo(&px, &giro1, &giro2, &py, &x, &y, &yNegativo, error, mundo)) {
        EndWaitCursor();
        MensajeError(error);
        return false;
    }
    // Only unrotated images are accepted, so both terms must be exactly zero.
    if (giro1 != 0.0 || giro2 != 0.0) {
        EndWaitCursor();
        MensajeError(FormatearTexto("%s\n%s", LeeMensaje(0, 10, 74), mundo));
        return false;
    }
    // A damaged file says so: the reader's own text, not a lack of memory.
    int ancho = 0;
    int alto = 0;
    if (!TamanoJPEG(&ancho, &alto, error, ruta)) {
        EndWaitCursor();
        MensajeError(error);
        return false;
    }
    // Test decoding: the whole picture is drawn into an off-screen bitmap of its own size, and the
    // result is thrown away. The inner block frees the bitmap and both device contexts before any
    // message box opens.
    bool decodificada;
    {
        CClientDC cliente(this);
        CDC memoria;
        memoria.CreateCompatibleDC(&cliente);
        CBitmap bitmap;
        if (!bitmap.CreateCompatibleBitmap(&cliente, ancho, alto)) {
            // DibujarJPEG does not run in this case, so the error text shown at the end has to be
            // filled in here.
            FormatearEn(error, sizeof error, "%s\n\n%s", LeeMensaje(0, 4, 95), ruta);
            decodificada = false;
        } else {
            CBitmap* anterior = memoria.SelectObject(&bitmap);
            decodificada = DibujarJPEG(&memoria, error, ruta) != 0;
            // The old bitmap goes back first because GDI cannot delete a bitmap that is still
            // selected into a device context.
            memoria.SelectObject(anterior);
        }
    }
    EndWaitCursor();
    if (!decodificada)
        MensajeError(error);
    return decodificada;
}

void CGestionImagenesDlg::AnadirImagen()
{
    char titulo[256] = "";
    char ruta[256] = "";
    if (!SeleccionarFichero(titulo, ruta, "", "", 1, LeeMensaje(0, 6, 119), FILTRO_IMAGENES, "") || ruta[0] == '\0')
        return;
    char extension[256];
    ExtensionFichero(extension, ruta);
    // Only "jpg" takes the JPEG checks; every other extension is handed to the ECW check, which
    // has to accept or refuse it.
    if (CompararNombres(extension, "jpg") == 0) {
        if (!ComprobarJPEG(ruta))
            return;
    } else {
        char error[LONGITUD_ERROR_IMAGEN];
        if (!ComprobarImagenEcw(error, ruta)) {
            MensajeError(error);
            return;
        }
    }
    m_carpetaSeleccionada[0] = '\0';
    Vector<Cadena_t> imagenes(128);
    if (!LeerImagenesProyecto(imagenes))
        return;
    // The limit is tested before duplicates: with 10 images listed, choosing one of them again
    // brings the warning, while with 9 it returns silently.
    if (imagenes.NumElementos() >= MAXIMO_IMAGENES_PROYECTO) {
        MensajeAviso(0, 10, 26, MAXIMO_IMAGENES_PROYECTO);
        return;
    }
    for (int i = 0; i < imagenes.NumElementos(); i++)
        if (MismaRuta(imagenes[i].texto, ruta))
            return;
    AsignarRutaProyecto(ruta, KIND_IMAGES);
    // Must be set before RellenarArbol, which opens the branch of this folder.
    CarpetaFichero(m_carpetaSeleccionada, ruta);
    RellenarArbol();
    CBrenzCAD::OlvidarVisibilidadCapas();
}

void CGestionImagenesDlg::QuitarImagen()
{
    UpdateData(TRUE);
    m_arbol.SetFocus();
    m_carpetaSeleccionada[0] = '\0';
    const HTREEITEM elegido = m_arbol.GetSelectedItem();
    if (elegido == nullptr)
        return;
    // Only a file has both a parent and a grandparent. The root has no parent and a folder's
    // parent is the root, so selecting either one changes nothing.
    const HTREEITEM carpeta = m_arbol.GetParentItem(elegido);
    if (carpeta == nullptr || m_arbol.GetParentItem(carpeta) == nullptr)
        return;
    const CString textoCarpeta = m_arbol.GetItemText(carpeta);
    // The folder text keeps its final separator, so joining is enough: "/obra/" + "a.jpg" gives
    // "/obra/a.jpg", the path as listed.
    const std::string ruta = std::string(textoCarpeta.GetString()) + m_arbol.GetItemText(elegido).GetString();
    CopiarTexto(m_carpetaSeleccionada, textoCarpeta.GetString(), sizeof m_carpetaSeleccionada - 1);
    QuitarRutaProyecto(ruta.c_str(), KIND_IMAGES);
    RellenarArbol();
}

void CGestionImagenesDlg::VerImagenes()
{
    CCadDlg dlg(this);
    // The callbacks must be in place before DoModal, because the drawing is filled while the
    // dialog runs.
    dlg.FijarCallbackDibujo(DibujarImagenesProyecto, this);
    dlg.Dibujo().FijarCallbackDesignar(InfoElementoTodasCapas, reinterpret_cast<std::intptr_t>(this), 1);
    dlg.MostrarEstado = false;
    CopiarTexto(dlg.Titulo, LeeMensaje(0, 2, 2), sizeof dlg.Titulo - 1);
    dlg.DoModal();
}
