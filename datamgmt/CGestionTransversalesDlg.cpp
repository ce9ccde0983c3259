/*
 * Manages the project's cross-section files: a tree to choose from, and operations that add,
 * create, import, list, remove or delete them. New paths go through RegistrarFicheroTransversales,
 * whose result tells the callers whether to stop, carry on or treat the file as new.
 * FicheroTransversalActual is shared beyond the dialog; it is set as the last step of a successful
 * add and emptied when that file is taken away. With ModoSeleccion set, the dialog only picks a
 * file and leaves its path in FicheroElegido.
 */
#include "datamgmt/CGestionTransversalesDlg.h"

#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Vector.h"
#include "data/Cadena.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/NumeracionTransversales.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "datamgmt/CListadoTransversal.h"
#include "exchange/CConvFichDlg.h"
#include "platform/WaitCursor.h"
#include "road/dialogs/CCrearSeccionSencillaDlg.h"

namespace {

constexpr const char* RAIZ_ARBOL = "/";

// Adapters between the menu's plain function pointers and the dialog's methods; the context must
// be the CGestionTransversalesDlg pointer that MostrarMenuTransversales passes.
void AnadirTransversalDesdeMenu(void* dlg, int) { static_cast<CGestionTransversalesDlg*>(dlg)->MenuAnadirTransversal(); }
void ListarTransversalesDesdeMenu(void* dlg, int) { static_cast<CGestionTransversalesDlg*>(dlg)->MenuListadoTransversal(); }
void QuitarTransversalDesdeMenu(void* dlg, int) { static_cast<CGestionTransversalesDlg*>(dlg)->MenuQuitarTransversal(); }

// The file dialog of cross-section files: 1 and the path, 0 when cancelled.
int ElegirFicheroTransversales(char* ruta, int modo)
{
    // The file dialog also fills in a title, which is dropped here; callers need the path alone.
    char titulo[256] = "";
    return SeleccionarFichero(titulo, ruta, TitulosFicheroDatos[TIPO_TRANSVERSAL],
                              ExtensionesFicheroDatos[TIPO_TRANSVERSAL], modo, "", 0, "");
}

void HacerActual(const char* ruta)
{
    // The limit is one below the size of the array, leaving room for the terminating null.
    CopiarTexto(FicheroTransversalActual, ruta, sizeof FicheroTransversalActual - 1);
}

void OlvidarSiActual(const char* ruta)
{
    // Only a matching path is cleared, so removing some other file leaves the current one in
    // force.
    if (CompararNombres(FicheroTransversalActual, ruta) == 0)
        FicheroTransversalActual[0] = '\0';
}

bool MismaCarpeta(const char* ruta, const char* carpeta)
{
    char suya[256];
    CarpetaFichero(suya, ruta);
    return CompararNombres(suya, carpeta) == 0;
}

} // namespace

namespace {

// Whether the project lists `ruta` among its cross-section files (1) or not
// (0); -1 when the list cannot be read or is full (told).
int TransversalEnProyecto(const char* ruta)
{
    Vector<Cadena_t> lista(16);
    if (!LeerTransversalesProyecto(lista))
        return -1;
    // Comes before the search, so once the list is full even a path it contains gives -1.
    if (lista.NumElementos() >= MAXIMO_FICHEROS_TRANSVERSALES) {
        MensajeAviso(0, 10, 25, MAXIMO_FICHEROS_TRANSVERSALES);
        return -1;
    }
    for (int i = 0; i < lista.NumElementos(); ++i)
        if (CompararNombres(lista[i].texto, ruta) == 0)
            return 1;
    return 0;
}

} // namespace

int RegistrarFicheroTransversales(const char* ruta)
{
    // Turns the lookup into the callers' code: 1 when the path was added now, 0 when it was
    // already listed, -1 when it could not be read, did not fit or could not be stored.
    const int listado = TransversalEnProyecto(ruta);
    if (listado != 0)
        return listado < 0 ? -1 : 0;
    return AsignarRutaProyecto(ruta, TIPO_TRANSVERSAL) ? 1 : -1;
}

CGestionTransversalesDlg::CGestionTransversalesDlg(CWnd* padre) : CDialogoBRENZO(IDD_GESTION_TRANSVERSALES, padre)
{
    // Both texts start empty: no branch is remembered for the first fill, and no file counts as
    // chosen until OnOK copies one.
    CarpetaDesplegada[0] = '\0';
    FicheroElegido[0] = '\0';
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    AnadirBotonTitulo(MostrarMenuTransversales, this, 0);
    FijarTitulo(LeeMensaje(0, 1, 12));
}

void CGestionTransversalesDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_GT_ARBOL, Arbol);
}

BOOL CGestionTransversalesDlg::OnInitDialog()
{
    CDialogoBRENZO::OnInitDialog();
    RellenarArbol();
    return TRUE;
}

void CGestionTransversalesDlg::RellenarArbol()
{
    BeginWaitCursor();
    Arbol.DeleteAllItems();
    const HTREEITEM raiz = Arbol.InsertItem(RAIZ_ARBOL);
    Vector<Cadena_t> ficheros(16);
    if (LeerTransversalesProyecto(ficheros)) {
        // Folders in order of first appearance.
        std::vector<std::string> carpetas;
        for (int i = 0; i < ficheros.NumElementos(); ++i) {
            char carpeta[256];
            CarpetaFichero(carpeta, ficheros[i].texto);
            // A path without a folder counts as seen and gets no branch. It also means an empty
            // CarpetaDesplegada matches no branch below.
            bool vista = carpeta[0] == '\0';
            for (const std::string& c : carpetas)
                vista = vista || CompararNombres(c.c_str(), carpeta) == 0;
            if (!vista)
                carpetas.emplace_back(carpeta);
        }
        HTREEITEM desplegada = nullptr;
        for (const std::string& carpeta : carpetas) {
            const HTREEITEM rama = Arbol.InsertItem(carpeta.c_str(), raiz);
            if (CompararNombres(carpeta.c_str(), CarpetaDesplegada) == 0)
                desplegada = rama;
            // Goes through the full list for every folder, which keeps the files of a branch in
            // project order.
            for (int i = 0; i < ficheros.NumElementos(); ++i) {
                if (!MismaCarpeta(ficheros[i].texto, carpeta.c_str()))
                    continue;
                char nombre[256];
                NombreSinCarpeta(nombre, ficheros[i].texto);
                Arbol.InsertItem(nombre, rama);
            }
        }
        // Expanding waits until the branches have their files, because an item without children
        // does not expand.
        Arbol.Expand(raiz, TVE_EXPAND);
        if (desplegada != nullptr)
            Arbol.Expand(desplegada, TVE_EXPAND);
    }
    EndWaitCursor();
}

void CGestionTransversalesDlg::MostrarMenuTransversales(void* contexto, int)
{
    auto* dlg = static_cast<CGestionTransversalesDlg*>(contexto);
    // No menu while a file is being picked, so the list cannot be changed from it during the
    // choice.
    if (dlg->ModoSeleccion)
        return;
    dlg->IniciarMenu();
    dlg->AnadirOpcionMenu(OPCION_TITULO, LeeMensaje(0, 1, 12), nullptr, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 9, 33)).c_str(), AnadirTransversalDesdeMenu, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 1, 21)).c_str(), ListarTransversalesDesdeMenu, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 2, 48)).c_str(), QuitarTransversalDesdeMenu, dlg, 0);
    dlg->MostrarMenu();
}

bool CGestionTransversalesDlg::FicheroSeleccionado(char* ruta)
{
    // On success fills ruta, which must hold at least 256 characters; on false it is left
    // untouched.
    UpdateData(TRUE);
    Arbol.SetFocus();
    const HTREEITEM elegido = Arbol.GetSelectedItem();
    if (elegido == nullptr)
        return false;
    const HTREEITEM carpeta = Arbol.GetParentItem(elegido);
    // Accepts files only: the root has no parent, and a folder's parent is the root, which has
    // none either.
    if (carpeta == nullptr || Arbol.GetParentItem(carpeta) == nullptr)
        return false;
    // The folder text ends in its separator, so "/obra/" and "t1.tra" join into "/obra/t1.tra".
    const std::string completa =
        std::string(Arbol.GetItemText(carpeta).GetString()) + Arbol.GetItemText(elegido).GetString();
    CopiarTexto(ruta, completa, 255);
    return true;
}

void CGestionTransversalesDlg::MenuAnadirTransversal()
{
    char ruta[256] = "";
    if (!ElegirFicheroTransversales(ruta, SELECCION_ABRIR))
        return;
    CarpetaDesplegada[0] = '\0';
    const int registrado = RegistrarFicheroTransversales(ruta);
    if (registrado < 0)
        return;
    // Only a newly registered file is numbered, shown in the tree and listed. One already in the
    // project (0) skips all this and just becomes the current file.
    if (registrado == 1) {
        CarpetaFichero(CarpetaDesplegada, ruta);
        NumerarCodigosTransversales(ruta);
        RellenarArbol();
        MostrarListadoTransversal(ruta);
    }
    HacerActual(ruta);
}

void CGestionTransversalesDlg::MenuListadoTransversal()
{
    char ruta[256];
    if (FicheroSeleccionado(ruta))
        MostrarListadoTransversal(ruta);
}

void CGestionTransversalesDlg::MenuQuitarTransversal()
{
    // Cleared before the selection is checked, so after an attempt without a file selected no
    // folder is remembered.
    CarpetaDesplegada[0] = '\0';
    char ruta[256];
    if (!FicheroSeleccionado(ruta))
        return;
    CarpetaFichero(CarpetaDesplegada, ruta);
    // The current file is forgotten only if the path really came off the project's list.
    if (QuitarRutaProyecto(ruta, TIPO_TRANSVERSAL))
        OlvidarSiActual(ruta);
    RellenarArbol();
}

void CGestionTransversalesDlg::OnOK()
{
    // Without a file selected the base OnOK is not reached and the dialog stays open.
    // FicheroElegido is therefore filled whenever this mode ends with OK.
    if (ModoSeleccion) {
        char ruta[256];
        if (!FicheroSeleccionado(ruta))
            return;
        CopiarTexto(FicheroElegido, ruta, sizeof FicheroElegido - 1);
    }
    CDialogoBRENZO::OnOK();
}

void CGestionTransversalesDlg::MostrarListadoTransversal(const char* ruta)
{
    CListadoTransversal listado(ruta);
    MostrarYGuardar(listado);
}

void CGestionTransversalesDlg::AnadirFicheroTransversales()
{
    char ruta[256] = "";
    // A file the project lists already is kept as it is and listed; any
    // other file of that name is emptied for the new sections, once the user
    // agrees: the question is asked here, where it is known which.
    if (!ElegirFicheroTransversales(ruta, SELECCION_NOMBRAR))
        return;
    // Looked up before registering, because afterwards a listed file and a new one could no longer
    // be told apart. The question is for an existing file that is not listed (0); a listed one (1)
    // is never emptied.
    const int listado = TransversalEnProyecto(ruta);
    if (listado < 0)
        return;
    if (listado == 0 && ExisteFichero(ruta) && !PreguntaSiNo(POR_DEFECTO_NO, 0, 9, 249, ruta))
        return;
    const int registrado = RegistrarFicheroTransversales(ruta);
    if (registrado < 0)
        return;
    // The file is emptied only after its path is registered, so a failed registration leaves its
    // contents alone. If creating it fails, the registration is undone and the project does not
    // list a file that was not made.
    if (registrado == 1 && !CrearFicheroVacio(ruta)) {
        MensajeError(0, 5, 63, ruta);
        QuitarRutaProyecto(ruta, TIPO_TRANSVERSAL);
        return;
    }
    MostrarListadoTransversal(ruta);
    HacerActual(ruta);
}

void CGestionTransversalesDlg::ImportarFicheroTransversales()
{
    CConvFichDlg conversion;
    // Set before DoModal so that the conversion dialog runs for cross-sections.
    conversion.TipoDatos = TIPO_TRANSVERSAL;
    if (conversion.DoModal() != IDOK || !conversion.HayFicheroConvertido())
        return;
    char ruta[256];
    CopiarTexto(ruta, conversion.FicheroDestino.Str(), sizeof ruta - 1);
    // Only a failure stops the import. Unlike MenuAnadirTransversal, a path already listed (0) is
    // numbered and listed as well.
    if (RegistrarFicheroTransversales(ruta) < 0)
        return;
    NumerarCodigosTransversales(ruta);
    MostrarListadoTransversal(ruta);
    HacerActual(ruta);
}

void CGestionTransversalesDlg::EliminarFicheroTransversales()
{
    char ruta[256] = "";
    if (!ElegirFicheroTransversales(ruta, SELECCION_ABRIR))
        return;
    // The default answer is No, and nothing has changed yet when the user declines.
    if (!PreguntaSiNo(POR_DEFECTO_NO, 1, 5, 166, ruta))
        return;
    QuitarRutaProyecto(ruta, TIPO_TRANSVERSAL);
    if (BorrarFichero(ruta)) {
        MensajeInformacion(1, 5, 167);
        // The current file is cleared only when the deletion succeeded; the path has left the
        // project's list either way.
        OlvidarSiActual(ruta);
    } else {
        MensajeError(1, 5, 168);
    }
}

void CGestionTransversalesDlg::CrearFicheroSeccionSencilla()
{
    CCrearSeccionSencillaDlg generacion;
    // OK alone is not enough: without an output path there is nothing to register.
    if (generacion.DoModal() != IDOK || generacion.RutaSalida[0] == '\0')
        return;
    char ruta[256];
    CopiarTexto(ruta, generacion.RutaSalida, sizeof ruta - 1);
    // A path already in the project goes on as a new one does: it is listed and made current.
    if (RegistrarFicheroTransversales(ruta) < 0)
        return;
    MostrarListadoTransversal(ruta);
    HacerActual(ruta);
}
