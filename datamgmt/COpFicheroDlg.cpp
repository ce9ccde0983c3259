/*
 * Runs the file handling shared by the data-file managers: finding the project's file of one data
 * kind, choosing, creating or deleting such a file, and showing its name and record count at the
 * foot of the dialog. FicheroActual and HayFichero are the shared state, and the profile passed to
 * the constructor sets where a manager differs. A choice or creation goes through
 * ElegirFicheroActual, then RegistrarEnProyecto, and reaches the manager's TrasRegistrar only if
 * registration succeeds. Deletion picks its own file and ends in TrasBorrar. The status text is
 * worked out from the file at each drawing.
 */
#include "datamgmt/COpFicheroDlg.h"

#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/dialogs/TextoControl.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/ComponentesProyecto.h"
#include "instrument/COrientarAngularDlg.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(COpFicheroDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_OP_SELECCIONAR, OnSeleccionar)
    ON_BN_CLICKED(IDC_OP_NUEVO, OnNuevoFichero)
    ON_BN_CLICKED(IDC_OP_BORRAR, OnBorrarFichero)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// The status line: two text lines of 12 pixels and a margin above the bottom.
constexpr int ALTO_TEXTO_ESTADO = 12;
constexpr int ALTO_ESTADO = 2 * ALTO_TEXTO_ESTADO + 3;

// A key with a negative catalogue shows no box, which is how a manager silences a message:
// COpLevDLG sets creado to {-1, 0, 0}, so a creation there goes unannounced.
void Mostrar(void (*caja)(const std::string&), const ClaveCatalogo& clave)
{
    if (clave.catalogo >= 0)
        caja(LeeMensaje(clave.catalogo, clave.grupo, clave.numero));
}
// The message functions are also called with three numbers, so a lambda without captures picks the
// text form and converts to the plain function pointer Mostrar takes.
void Error(const ClaveCatalogo& c) { Mostrar([](const std::string& t) { MensajeError(t); }, c); }
void Aviso(const ClaveCatalogo& c) { Mostrar([](const std::string& t) { MensajeAviso(t); }, c); }
void Informacion(const ClaveCatalogo& c) { Mostrar([](const std::string& t) { MensajeInformacion(t); }, c); }

} // namespace

COpFicheroDlg::COpFicheroDlg(UINT plantilla, CWnd* padre, const PerfilGestor& perfilGestor)
    : CDialogoZUVEX(plantilla, padre), perfil(perfilGestor)
{
}

BOOL COpFicheroDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    HayFichero = 0;
    const int hay = LeerRutaProyecto(FicheroActual, perfil.tipo, ProyectoActual);
    if (hay < 0 && !perfil.seguirSiIlegible) {
        // The project file's reader has told the user.
        EndDialog(perfil.resultadoIlegible);
        // FALSE goes back only for a manager whose result differs from IDCANCEL, such as
        // RESULTADO_PROYECTO_ILEGIBLE. The derived managers still set their texts after this
        // return.
        return perfil.resultadoIlegible == IDCANCEL ? TRUE : FALSE;
    }
    if (hay == 1) {
        HayFichero = 1;
        PintarEstadoFichero();
    }
    return TRUE;
}

void COpFicheroDlg::FijarTextos(ClaveCatalogo titulo, const TextoBoton* textos, std::size_t cuantos)
{
    if (titulo.catalogo >= 0)
        SetWindowText(LeeMensaje(titulo.catalogo, titulo.grupo, titulo.numero));
    for (std::size_t i = 0; i < cuantos; ++i)
        if (textos[i].texto.catalogo >= 0)
            FijarTextoControl(this, textos[i].id,
                              LeeMensaje(textos[i].texto.catalogo, textos[i].texto.grupo, textos[i].texto.numero));
}

// FicheroActual must already hold the new path. An unreadable project file returns 0 and leaves
// the flag as it was; an unwritten one returns 0 with the flag cleared.
int COpFicheroDlg::RegistrarEnProyecto()
{
    const ResultadoAsignacion asignada = AsignarFicheroProyecto(FicheroActual, perfil.tipo);
    if (asignada == ASIGNACION_ILEGIBLE)
        return 0;
    // A project file that could not be rewritten still names its old file.
    HayFichero = asignada == ASIGNACION_NO_ESCRITA ? 0 : 1;
    PintarEstadoFichero();
    return HayFichero;
}

int COpFicheroDlg::ElegirFicheroActual(int abrir)
{
    if (perfil.borrarFlagAlElegir)
        HayFichero = 0;
    char nombre[256];
    char elegido[256] = "";
    // The file dialog writes straight into the current file, which it
    // empties, unless the manager keeps its file until one is chosen.
    char* destino = perfil.vaciarAlElegir ? FicheroActual : elegido;
    // Where destino is FicheroActual this drops the old path before the dialog opens, so a cancel
    // does not bring it back; with the local buffer the old path stays.
    destino[0] = '\0';
    // The profile's title and filter apply only to opening; a new file gets "" and 0.
    const int hay = SeleccionarFichero(nombre, destino, TitulosFicheroDatos[perfil.tipo],
                                       ExtensionesFicheroDatos[perfil.tipo], abrir, abrir ? perfil.tituloAbrir : "",
                                       abrir ? perfil.filtroAbrir : 0, CarpetaProyecto);
    if (!hay) {
        PintarEstadoFichero();
        return 0;
    }
    if (!perfil.vaciarAlElegir)
        CopiarTexto(FicheroActual, elegido, sizeof FicheroActual - 1);
    return 1;
}

void COpFicheroDlg::OnSeleccionar()
{
    if (ElegirFicheroActual(1) && RegistrarEnProyecto())
        TrasRegistrar(false);
}

void COpFicheroDlg::OnNuevoFichero()
{
    if (!ElegirFicheroActual(0))
        return;
    // The file is created before it is registered, so a failed creation leaves the project's entry
    // as it was.
    if (!CrearFicheroVacio(FicheroActual)) {
        Error(perfil.noCreado);
        PintarEstadoFichero();
        return;
    }
    Informacion(perfil.creado);
    if (RegistrarEnProyecto())
        TrasRegistrar(true);
}

// The choice goes into a local buffer, so a cancel or a "no" leaves the current file alone. The
// project's entry is removed only after the file is deleted, and only if it was the current one;
// TrasBorrar runs for another file too.
void COpFicheroDlg::OnBorrarFichero()
{
    char anterior[260];
    CopiarTexto(anterior, FicheroActual, sizeof anterior - 1);
    char nombre[256];
    char elegido[256] = "";
    if (!SeleccionarFichero(nombre, elegido, TitulosFicheroDatos[perfil.tipo], ExtensionesFicheroDatos[perfil.tipo],
                            1, "", 0, CarpetaProyecto))
        return;
    const std::string pregunta = perfil.preguntaBorrar
                                     ? FormatearTexto(perfil.preguntaBorrar, elegido)
                                     : FormatearTexto("%s %s?", LeeMensaje(0, 3, 114), elegido);
    if (!PreguntaSiNo(POR_DEFECTO_NO, pregunta))
        return;
    if (!BorrarFichero(elegido)) {
        Error(perfil.noBorrado);
        return;
    }
    Informacion(perfil.borrado);
    if (anterior[0] != '\0' && CompararNombres(elegido, anterior) == 0) {
        QuitarRutaProyecto(elegido, perfil.tipo);
        HayFichero = 0;
        FicheroActual[0] = '\0';
        PintarEstadoFichero();
    }
    TrasBorrar();
}

int COpFicheroDlg::ExigirFichero()
{
    if (HayFichero)
        return 1;
    Aviso(perfil.sinFichero);
    return 0;
}

// Giving up means either a cancel or an unreadable project file; another result of the orientation
// dialog counts as success.
int COpFicheroDlg::Estacionar()
{
    if (EstaEstacionado())
        return 1;
    COrientarAngularDlg orientar(this);
    const INT_PTR resultado = orientar.DoModal();
    return resultado != RESULTADO_PROYECTO_ILEGIBLE && resultado != IDCANCEL;
}

// An empty path or a count of -1 gives the "no file" text. A file with 0 records is still shown by
// name.
std::string COpFicheroDlg::TextoEstado() const
{
    const int n = FicheroActual[0] != '\0' ? ContarRegistros(FicheroActual) : -1;
    if (n == -1)
        return FormatearTexto("           %s           ", LeeMensaje(0, 5, 101));
    char nombre[260];
    NombreSinCarpeta(nombre, FicheroActual);
    return FormatearTexto("%s: %s   %s: %ld\n", LeeMensaje(0, 5, 100), nombre, LeeMensaje(0, 6, 19),
                          static_cast<long>(n));
}

void COpFicheroDlg::DibujarEstado(CDC& dc)
{
    CRect cliente;
    GetClientRect(&cliente);
    CRect franja(cliente.left, cliente.bottom - ALTO_ESTADO, cliente.right, cliente.bottom);
    // Filling the whole strip wipes the previous text, which may have been longer. FillSolidRect
    // also changes the background colour, so SetBkColor has to come after it.
    dc.FillSolidRect(&franja, GetSysColor(COLOR_BTNFACE));
    CFont fuente;
    fuente.CreateFont(ALTO_TEXTO_ESTADO, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    CFont* anterior = dc.SelectObject(&fuente);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetBkMode(OPAQUE);
    const std::string texto = TextoEstado();
    dc.DrawText(texto.c_str(), static_cast<int>(texto.size()), &franja, DT_CENTER | DT_NOCLIP);
    // The old font goes back before fuente is destroyed, as a font must not be deleted while
    // selected.
    dc.SelectObject(anterior);
}

void COpFicheroDlg::PintarEstadoFichero()
{
    if (!GetSafeHwnd())
        return;
    CClientDC dc(this);
    DibujarEstado(dc);
}

// A button's action may change the file the status line counts (an editor,
// a straight taken into it, a conversion written over it): the line is drawn
// again from the file once the action is over.
BOOL COpFicheroDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The button's handler, with the dialogs it opens, runs to its end inside this call. It may
    // also have closed this dialog, hence the test for a running modal loop before drawing.
    const BOOL tratado = CDialogoZUVEX::OnCommand(wParam, lParam);
    if (HIWORD(wParam) == BN_CLICKED && ostrel::platform::IsModalRunning(*this))
        PintarEstadoFichero();
    return tratado;
}

void COpFicheroDlg::OnPaint()
{
    // CPaintDC validates the window's invalid area; without it WM_PAINT would keep coming.
    CPaintDC dc(this);
    DibujarEstado(dc);
}
