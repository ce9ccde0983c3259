// The data files pop-up: the project (open, components, delete, new) and,
// per data kind, its file in the project, its listing, its tools and its
// drawing.
#include "app/CuadrosMensaje.h"
#include "app/Rutas.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/ConversionesMenu.h"
#include "app/menus/DibujosProyecto.h"
#include "app/menus/FicherosProyectoMenu.h"
#include "app/menus/HerramientasPuntos.h"
#include "app/menus/ListadosMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "app/menus/VentanaMenu.h"
#include "cad/CBrenzCAD.h"
#include "common/CTomarBaseDLG.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCartografia.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CCrearBaseDlg.h"
#include "datamgmt/CCrearBasePkDistDlg.h"
#include "datamgmt/CGestionImagenesDlg.h"
#include "datamgmt/CGestionShapeDlg.h"
#include "datamgmt/CGestionWmsDlg.h"
#include "datamgmt/CProVerDLG.h"
#include "datamgmt/ConversionPuntosProyecto.h"
#include "exchange/ImportadorDXF.h"
#include "platform/WaitCursor.h"

namespace {

void AbrirOtroProyecto(void* contexto, int)
{
    SeleccionarAbrirProyecto();
    // The title is rewritten whatever the selection did, so a cancelled choice only writes it
    // again. Ventana is an unchecked cast from void*, so the context of the menu must be a
    // CDialogoBRENZO pointer, as MenuProyecto passes it.
    ActualizarTituloMenu(Ventana(contexto));
}

void Componentes(void* contexto, int)
{
    CProVerDLG componentes(Ventana(contexto));
    componentes.DoModal();
}

void GestionImagenes(void* contexto, int)
{
    CGestionImagenesDlg imagenes(Ventana(contexto));
    imagenes.DoModal();
}

void EliminarProyecto(void*, int)
{
    BorrarProyecto();
}

void NuevoProyecto(void* contexto, int)
{
    CrearNuevoProyecto();
    ActualizarTituloMenu(Ventana(contexto));
}

void ElegirPuntos(void* ventana, int)
{
    ElegirFicheroPuntos(ventana);
}

void ListadoPuntos(void*, int)
{
    MostrarListadoPuntos();
}

void ListadoBases(void*, int)
{
    MostrarListadoBases();
}

void ListadoLongitudinal(void*, int)
{
    MostrarListadoLongitudinal();
}

void ListadoResultados(void*, int)
{
    MostrarListadoResultados();
}

// Moving and turning share TransformarPuntos; the last argument picks the operation, 0 here and 1
// in GirarPuntos.
void TrasladarPuntos(void* contexto, int)
{
    TransformarPuntos(Ventana(contexto), 0);
}

void GirarPuntos(void* contexto, int)
{
    TransformarPuntos(Ventana(contexto), 1);
}

void Malla(void* contexto, int)
{
    MallaDePuntos(Ventana(contexto));
}

void TransversalALongitudinal(void* ventana, int)
{
    ConvertirTransversalALongitudinal(ventana);
}

void ResultadosAPuntos(void*, int)
{
    ConvertirResultadosAPuntos();
}

// Gives a listing that takes no arguments the signature that a menu entry needs. Each listing
// named in the table makes a function of its own, so the table can hold a plain function pointer
// with no extra data.
template <void (*Flujo)()>
void Libreta(void*, int)
{
    Flujo();
}

// For the kinds where choosing a file opens nothing afterwards (surfaces and field book), so the
// result of the selection is dropped. Kinds that go on to a listing or a drawing have their own
// function.
template <int Tipo>
void Elegir(void*, int)
{
    SeleccionarFicheroProyecto(Tipo);
}

// Serves each kind whose deletion has no further effect here. The results file is not one of them:
// it goes through BorrarResultados, because RutaResultados has to follow the change.
template <int Tipo>
void Borrar(void*, int)
{
    BorrarFicheroProyecto(Tipo);
}

// The listing of a file that is empty or unreadable, else its drawing.
void ListadoODibujo(void* ventana, const char* ruta, void (*listado)(), void (*dibujo)(void*, int))
{
    if (EsFicheroVacio(ruta))
        listado();
    else
        dibujo(ventana, 0);
}

// A5: choosing the bases file opens it even when it is the one already named.
void ElegirBases(void* ventana, int)
{
    // The path is read only after a file was chosen, and it is used only when RutaBases succeeds.
    // Cancelling therefore opens neither the listing nor the drawing.
    char ruta[256];
    if (SeleccionarFicheroProyecto(TIPO_BASES) && RutaBases(ruta))
        ListadoODibujo(ventana, ruta, MostrarListadoBases, DibujoBases);
}

// Same course as ElegirBases, but the path comes straight from the project entry, where only a
// return of 1 counts as a path found.
void ElegirLongitudinal(void* ventana, int)
{
    char ruta[256];
    if (SeleccionarFicheroProyecto(TIPO_LONGITUDINAL)
        && LeerRutaProyecto(ruta, TIPO_LONGITUDINAL, ProyectoActual) == 1)
        ListadoODibujo(ventana, ruta, MostrarListadoLongitudinal, DibujoLongitudinal);
}

// Creating, then the listing of the new file.
void CrearPuntos(void*, int)
{
    // The listing opens only on a successful creation; otherwise it would show whatever file the
    // project named before.
    if (CrearFicheroProyecto(TIPO_PUNTOS))
        MostrarListadoPuntos();
}

void CrearBases(void*, int)
{
    if (CrearFicheroProyecto(TIPO_BASES))
        MostrarListadoBases();
}

void CrearLongitudinal(void*, int)
{
    if (CrearFicheroProyecto(TIPO_LONGITUDINAL))
        MostrarListadoLongitudinal();
}

// Creates without opening a listing afterwards, unlike the three functions above. The table uses
// it for the field book.
template <int Tipo>
void Crear(void*, int)
{
    CrearFicheroProyecto(Tipo);
}

// R: the stake-out results go to the project's results file, or nowhere.
void ActualizarRutaResultados()
{
    // RutaResultados is a program-wide copy of the project entry, so each action here that can
    // change that entry calls this afterwards: choosing, creating and deleting. The path is read
    // into a local buffer first, and the shared one is emptied when the project names no results
    // file, so an old path does not linger.
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_RESULTADOS, ProyectoActual) == 1)
        CopiarTexto(RutaResultados, ruta, 255);
    else
        RutaResultados[0] = '\0';
}

void ElegirResultados(void*, int)
{
    // A cancelled choice leaves RutaResultados as it was and opens no listing.
    if (!SeleccionarFicheroProyecto(TIPO_RESULTADOS))
        return;
    ActualizarRutaResultados();
    MostrarListadoResultados();
}

void CrearResultados(void*, int)
{
    // The result is not tested because the path is reread from the project either way: if nothing
    // was created, the rereading just finds the entry that is still there.
    CrearFicheroProyecto(TIPO_RESULTADOS);
    ActualizarRutaResultados();
}

void BorrarResultados(void*, int)
{
    // Rereading covers both outcomes: with the entry gone the stake-out path becomes empty, and
    // with the entry still in place it keeps its value.
    BorrarFicheroProyecto(TIPO_RESULTADOS);
    ActualizarRutaResultados();
}

// A new base is measured into the project's bases file, which the dialog
// looks for itself.
void MedirNuevaBase(void* ventana, int)
{
    CTomarBaseDLG base(static_cast<CDialogoBRENZO*>(ventana));
    base.DoModal();
}

// A new base at a point of the points file.
void BaseDesdePunto(void*, int)
{
    // The path serves only as a test that there is a bases file; the dialog is not given it.
    char ruta[256];
    if (!RutaBases(ruta))
        return;
    CCrearBaseDlg dialogo;
    dialogo.DoModal();
}

// A6: the base by chainage and offset needs the bases and the alignment files.
void BasePorPkDesplazamiento(void*, int)
{
    // The dialog is built before the checks because both paths are written straight into its
    // members. The alignment is asked for only when the bases file was found, and the dialog runs
    // only with both paths filled.
    CCrearBasePkDistDlg dialogo;
    if (RutaBases(dialogo.rutaBases) && RutaEje(dialogo.rutaEje, 1))
        dialogo.DoModal();
}

// A7: a DXF drawing becomes the project's cartography once it is converted
// into its drawing file; the layers shown of the one before are forgotten.
void ElegirDXF(void*, int)
{
    // The steps run from the one that changes nothing to the one that changes the project: choose,
    // check that the path fits, convert, assign. A stop at any of the first three leaves the
    // project with the cartography it had.
    char nombre[256];
    char dxf[256];
    if (!SeleccionarFichero(nombre, dxf, "", "dxf", 1, "", 0, ""))
        return;
    // Nothing is converted for a project that could not name the drawing.
    if (!RutaCabeEnProyecto(dxf, TIPO_CARTOGRAFIA))
        return;
    char mensaje[LONGITUD_MENSAJE_DXF] = "";
    BeginWaitCursor();
    const int convertido = ImportadorDXF().ConvertirDXF(dxf, mensaje);
    // The normal cursor comes back before the result is looked at, so the error box does not
    // appear under the wait cursor.
    EndWaitCursor();
    if (!convertido) {
        MensajeError(mensaje);
        return;
    }
    // The entry stores the path of the DXF, not that of the converted drawing; QuitarCartografia
    // relies on this when it derives the name of the drawing.
    AsignarRutaProyecto(dxf, TIPO_CARTOGRAFIA);
    CBrenzCAD::OlvidarVisibilidadCapas();
}

// A8: the cartography leaves the project with its converted drawing; the
// DXF file itself stays.
void QuitarCartografia(void*, int)
{
    char lista[256];
    if (LeerRutaProyecto(lista, TIPO_CARTOGRAFIA, ProyectoActual) != 1) {
        MensajeError(0, 4, 59);
        return;
    }
    char cartografia[257] = "";
    // The entry is a list that can name images as well as a drawing. hay tells whether a drawing
    // is among them, so a list with images alone ends in the same message as no list at all.
    int hay = 0;
    Vector<ficheroimg_t> imagenes;
    ParsearListaCartografia(lista, cartografia, &hay, imagenes);
    if (!hay) {
        MensajeError(0, 4, 59);
        return;
    }
    // The converted drawing lies beside the DXF under the same name, so plano.dxf leads to
    // plano.bin, and only that one is deleted. The project entry is then removed by means of
    // lista, not of the changed name.
    SustituirFinal(cartografia, "bin");
    BorrarFichero(cartografia);
    QuitarRutaProyecto(lista, TIPO_CARTOGRAFIA);
}

void GestionShapes(void* contexto, int)
{
    CGestionShapeDlg dlg(Ventana(contexto));
    dlg.DoModal();
}

void ServiciosWMS(void* contexto, int)
{
    CGestionWmsDlg dlg(Ventana(contexto));
    dlg.DoModal();
}

// The position of each row is part of its interface: the older menus fetch actions by number
// through AccionMenuProyecto. Counting every row from 1, ElegirPuntos is 10, ElegirBases 22,
// DibujoCartografia 51 and the last FIN_SUBMENU 70. A row inserted or removed shifts all those
// after it, so the numbers in MenusAnteriores.cpp must change with it. The data kinds are nested
// in the sub-menu opened at row 8, which closes only at row 70.
const EntradaMenu MENU_PROYECTO[] = {
    {TITULO, Catalogo(2, 0, 1)},
    {ORDEN, Catalogo(2, 0, 2), AbrirOtroProyecto},
    {ORDEN, Catalogo(2, 0, 3), Componentes},
    {ORDEN, ConBlanco(0, 1, 22), DibujoProyecto},
    {ORDEN, Catalogo(2, 0, 4), EliminarProyecto},
    {ORDEN, Catalogo(2, 0, 5), NuevoProyecto},
    {SEPARADOR},
    {SUBMENU, Catalogo(2, 0, 6)},
    // Points.
    {SUBMENU, Catalogo(2, 0, 7)},
    {ORDEN, Catalogo(2, 0, 2), ElegirPuntos},
    {ORDEN, Catalogo(2, 0, 19), ListadoPuntos},
    {ORDEN, Catalogo(2, 0, 21), DibujoPuntos},
    {ORDEN, Catalogo(2, 0, 22), TrasladarPuntos},
    {ORDEN, ConBlanco(0, 1, 24), Malla},
    {ORDEN, Catalogo(2, 0, 23), GirarPuntos},
    {ORDEN, Catalogo(2, 0, 24), CrearPuntos},
    {ORDEN, ConBlanco(0, 9, 130), ImportarPuntosProyecto},
    {ORDEN, ConBlanco(0, 9, 131), ExportarPuntosProyecto},
    {ORDEN, Catalogo(2, 0, 25), Borrar<TIPO_PUNTOS>},
    {FIN_SUBMENU, Catalogo(2, 0, 7)},
    // Bases.
    {SUBMENU, Catalogo(2, 0, 8)},
    {ORDEN, Catalogo(2, 0, 2), ElegirBases},
    {ORDEN, Catalogo(2, 0, 19), ListadoBases},
    {ORDEN, Catalogo(2, 0, 21), DibujoBases},
    {ORDEN, Catalogo(2, 0, 26), MedirNuevaBase},
    {SUBMENU, Catalogo(2, 0, 27)},
    {ORDEN, Catalogo(2, 0, 28), BaseDesdePunto},
    {ORDEN, Catalogo(2, 0, 29), BasePorPkDesplazamiento},
    {FIN_SUBMENU, Catalogo(2, 0, 27)},
    {ORDEN, Catalogo(2, 0, 24), CrearBases},
    {ORDEN, Catalogo(2, 0, 25), Borrar<TIPO_BASES>},
    {FIN_SUBMENU, Catalogo(2, 0, 8)},
    // Longitudinal profiles.
    {SUBMENU, ConBlanco(0, 1, 10)},
    {ORDEN, ConBlanco(0, 1, 1), ElegirLongitudinal},
    {ORDEN, ConBlanco(0, 10, 46), TransversalALongitudinal},
    {ORDEN, ConBlanco(0, 1, 21), ListadoLongitudinal},
    {ORDEN, ConBlanco(0, 1, 22), DibujoLongitudinal},
    {ORDEN, ConBlanco(0, 1, 25), CrearLongitudinal},
    {ORDEN, ConBlanco(0, 1, 26), Borrar<TIPO_LONGITUDINAL>},
    {FIN_SUBMENU, ConBlanco(0, 1, 10)},
    // Stake-out results.
    {SUBMENU, Catalogo(2, 0, 13)},
    {ORDEN, Catalogo(2, 0, 2), ElegirResultados},
    {ORDEN, Catalogo(2, 0, 35), ListadoResultados},
    {ORDEN, ConBlanco(0, 2, 95), ResultadosAPuntos},
    {ORDEN, Catalogo(2, 0, 24), CrearResultados},
    {ORDEN, Catalogo(2, 0, 25), BorrarResultados},
    {FIN_SUBMENU, Catalogo(2, 0, 13)},
    // Cartography.
    {SUBMENU, Catalogo(2, 0, 14)},
    {ORDEN, Literal(" Seleccionar DXF"), ElegirDXF},
    {ORDEN, Literal(" Seleccionar ArcView"), GestionShapes},
    {ORDEN, Catalogo(2, 0, 21), DibujoCartografia},
    {ORDEN, Catalogo(2, 0, 36), QuitarCartografia},
    {FIN_SUBMENU, Catalogo(2, 0, 14)},
    // Surfaces.
    {SUBMENU, Catalogo(2, 0, 16)},
    {ORDEN, Catalogo(2, 0, 2), Elegir<TIPO_SUPERFICIE>},
    {ORDEN, Catalogo(2, 0, 21), DibujoSuperficie},
    {ORDEN, Catalogo(2, 0, 25), Borrar<TIPO_SUPERFICIE>},
    {FIN_SUBMENU, Catalogo(2, 0, 16)},
    // Field book.
    {SUBMENU, Catalogo(2, 0, 17)},
    {ORDEN, Catalogo(2, 0, 2), Elegir<TIPO_LEVANTAMIENTO>},
    {ORDEN, Catalogo(2, 0, 37), Libreta<ListadoEstacionesLibreta>},
    {ORDEN, Catalogo(2, 0, 38), Libreta<ListadoPuntosLibreta>},
    {ORDEN, Catalogo(2, 0, 39), Libreta<ListadoLecturasLibreta>},
    {ORDEN, Catalogo(2, 0, 21), DibujoLevantamiento},
    {ORDEN, Catalogo(2, 0, 24), Crear<TIPO_LEVANTAMIENTO>},
    {ORDEN, Catalogo(2, 0, 25), Borrar<TIPO_LEVANTAMIENTO>},
    {FIN_SUBMENU, Catalogo(2, 0, 17)},
    {ORDEN, ConBlanco(0, 2, 2), GestionImagenes},
    {ORDEN, Literal(" Servicios WMS"), ServiciosWMS},
    {FIN_SUBMENU, Catalogo(2, 0, 6)},
};

} // namespace

void MenuProyecto(void* ventana, int)
{
    MostrarMenuTabla(Ventana(ventana), MENU_PROYECTO);
}

// Ask only for numbers of ORDEN rows: 6 gives NuevoProyecto, while 7 is a separator and names no
// action.
FuncionBoton AccionMenuProyecto(int entrada)
{
    return AccionEntrada(MENU_PROYECTO, entrada);
}
