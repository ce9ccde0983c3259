// The data files pop-up: the project (open, components, delete, new) and,
// per data kind, its file in the project. Listings, drawings and the tools
// of each kind are not in the program yet and say so.
#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/NoDisponible.h"
#include "app/Rutas.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/FicherosProyectoMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCartografia.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CProVerDLG.h"
#include "datamgmt/ComponentesProyecto.h"
#include "exchange/ConversionPuntosProyecto.h"

namespace {

constexpr int FILTRO_PUNTOS = 6;

CDialogoBRENZO* Ventana(void* contexto)
{
    return static_cast<CDialogoBRENZO*>(contexto);
}

void AbrirOtroProyecto(void* contexto, int)
{
    SeleccionarAbrirProyecto();
    ActualizarTituloMenu(Ventana(contexto));
}

void Componentes(void* contexto, int)
{
    CProVerDLG componentes(Ventana(contexto));
    componentes.DoModal();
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

// "prn" and "csv" point files are read but not written in their own form.
bool EsPuntosDeOtroFormato(const char* ruta)
{
    char extension[256];
    ExtensionFichero(extension, ruta);
    return CompararNombres(extension, "prn") == 0 || CompararNombres(extension, "csv") == 0;
}

// A1: the points file, chosen with the points filter; a new choice opens
// its listing or drawing.
void ElegirPuntos(void*, int)
{
    char nombre[256];
    char elegido[256];
    if (!SeleccionarFichero(nombre, elegido, "Puntos", "pun", 1, LeeMensaje(0, 6, 119), FILTRO_PUNTOS, ""))
        return;
    const ResultadoAsignacion asignado = AsignarFicheroProyecto(elegido, TIPO_PUNTOS);
    if (asignado == ASIGNACION_ILEGIBLE)
        return;
    if (asignado == ASIGNACION_REEMPLAZO)
        MensajeNoDisponible();
    if (EsPuntosDeOtroFormato(elegido))
        MensajeInformacion(0, 4, 75);
}

template <int Tipo>
void Elegir(void*, int)
{
    SeleccionarFicheroProyecto(Tipo);
}

// Choosing, then the listing or drawing of the chosen file.
template <int Tipo>
void ElegirYMostrar(void*, int)
{
    if (SeleccionarFicheroProyecto(Tipo))
        MensajeNoDisponible();
}

// Creating, then the listing of the new file.
template <int Tipo>
void CrearYMostrar(void*, int)
{
    if (CrearFicheroProyecto(Tipo))
        MensajeNoDisponible();
}

template <int Tipo>
void Crear(void*, int)
{
    CrearFicheroProyecto(Tipo);
}

template <int Tipo>
void Borrar(void*, int)
{
    BorrarFicheroProyecto(Tipo);
}

// R: the stake-out results go to the project's results file, or nowhere.
void ActualizarRutaResultados()
{
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_RESULTADOS, ProyectoActual) == 1)
        CopiarTexto(RutaResultados, ruta, 255);
    else
        RutaResultados[0] = '\0';
}

void ElegirResultados(void*, int)
{
    if (!SeleccionarFicheroProyecto(TIPO_RESULTADOS))
        return;
    ActualizarRutaResultados();
    MensajeNoDisponible();
}

void CrearResultados(void*, int)
{
    CrearFicheroProyecto(TIPO_RESULTADOS);
    ActualizarRutaResultados();
}

void BorrarResultados(void*, int)
{
    BorrarFicheroProyecto(TIPO_RESULTADOS);
    ActualizarRutaResultados();
}

// The bases file is looked for before the base dialogs, which are not in
// the program yet.
void ConFicheroBases(void*, int)
{
    char ruta[256];
    if (RutaBases(ruta))
        MensajeNoDisponible();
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
    int hay = 0;
    Vector<ficheroimg_t> imagenes;
    ParsearListaCartografia(lista, cartografia, &hay, imagenes);
    if (!hay) {
        MensajeError(0, 4, 59);
        return;
    }
    SustituirFinal(cartografia, "bin");
    BorrarFichero(cartografia);
    QuitarRutaProyecto(lista, TIPO_CARTOGRAFIA);
}

const EntradaMenu MENU_PROYECTO[] = {
    {TITULO, Catalogo(2, 0, 1)},
    {ORDEN, Catalogo(2, 0, 2), AbrirOtroProyecto},
    {ORDEN, Catalogo(2, 0, 3), Componentes},
    {ORDEN, ConBlanco(0, 1, 22), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 4), EliminarProyecto},
    {ORDEN, Catalogo(2, 0, 5), NuevoProyecto},
    {SEPARADOR},
    {SUBMENU, Catalogo(2, 0, 6)},
    // Points.
    {SUBMENU, Catalogo(2, 0, 7)},
    {ORDEN, Catalogo(2, 0, 2), ElegirPuntos},
    {ORDEN, Catalogo(2, 0, 19), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 21), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 22), AccionNoDisponible},
    {ORDEN, ConBlanco(0, 1, 24), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 23), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 24), CrearYMostrar<TIPO_PUNTOS>},
    {ORDEN, ConBlanco(0, 9, 130), ImportarPuntosProyecto},
    {ORDEN, ConBlanco(0, 9, 131), ExportarPuntosProyecto},
    {ORDEN, Catalogo(2, 0, 25), Borrar<TIPO_PUNTOS>},
    {FIN_SUBMENU, Catalogo(2, 0, 7)},
    // Bases.
    {SUBMENU, Catalogo(2, 0, 8)},
    {ORDEN, Catalogo(2, 0, 2), ElegirYMostrar<TIPO_BASES>},
    {ORDEN, Catalogo(2, 0, 19), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 21), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 26), ConFicheroBases},
    {SUBMENU, Catalogo(2, 0, 27)},
    {ORDEN, Catalogo(2, 0, 28), ConFicheroBases},
    {ORDEN, Catalogo(2, 0, 29), AccionNoDisponible},
    {FIN_SUBMENU, Catalogo(2, 0, 27)},
    {ORDEN, Catalogo(2, 0, 24), CrearYMostrar<TIPO_BASES>},
    {ORDEN, Catalogo(2, 0, 25), Borrar<TIPO_BASES>},
    {FIN_SUBMENU, Catalogo(2, 0, 8)},
    // Longitudinal profiles.
    {SUBMENU, ConBlanco(0, 1, 10)},
    {ORDEN, ConBlanco(0, 1, 1), ElegirYMostrar<TIPO_LONGITUDINAL>},
    {ORDEN, ConBlanco(0, 10, 46), AccionNoDisponible},
    {ORDEN, ConBlanco(0, 1, 21), AccionNoDisponible},
    {ORDEN, ConBlanco(0, 1, 22), AccionNoDisponible},
    {ORDEN, ConBlanco(0, 1, 25), CrearYMostrar<TIPO_LONGITUDINAL>},
    {ORDEN, ConBlanco(0, 1, 26), Borrar<TIPO_LONGITUDINAL>},
    {FIN_SUBMENU, ConBlanco(0, 1, 10)},
    // Stake-out results.
    {SUBMENU, Catalogo(2, 0, 13)},
    {ORDEN, Catalogo(2, 0, 2), ElegirResultados},
    {ORDEN, Catalogo(2, 0, 35), AccionNoDisponible},
    {ORDEN, ConBlanco(0, 2, 95), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 24), CrearResultados},
    {ORDEN, Catalogo(2, 0, 25), BorrarResultados},
    {FIN_SUBMENU, Catalogo(2, 0, 13)},
    // Cartography.
    {SUBMENU, Catalogo(2, 0, 14)},
    {ORDEN, Literal(" Seleccionar DXF"), AccionNoDisponible},
    {ORDEN, Literal(" Seleccionar ArcView"), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 21), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 36), QuitarCartografia},
    {FIN_SUBMENU, Catalogo(2, 0, 14)},
    // Surfaces.
    {SUBMENU, Catalogo(2, 0, 16)},
    {ORDEN, Catalogo(2, 0, 2), Elegir<TIPO_SUPERFICIE>},
    {ORDEN, Catalogo(2, 0, 21), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 25), Borrar<TIPO_SUPERFICIE>},
    {FIN_SUBMENU, Catalogo(2, 0, 16)},
    // Field book.
    {SUBMENU, Catalogo(2, 0, 17)},
    {ORDEN, Catalogo(2, 0, 2), Elegir<TIPO_LEVANTAMIENTO>},
    {ORDEN, Catalogo(2, 0, 37), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 38), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 39), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 21), AccionNoDisponible},
    {ORDEN, Catalogo(2, 0, 24), Crear<TIPO_LEVANTAMIENTO>},
    {ORDEN, Catalogo(2, 0, 25), Borrar<TIPO_LEVANTAMIENTO>},
    {FIN_SUBMENU, Catalogo(2, 0, 17)},
    {ORDEN, ConBlanco(0, 2, 2), AccionNoDisponible},
    {ORDEN, Literal(" Servicios WMS"), AccionNoDisponible},
    {FIN_SUBMENU, Catalogo(2, 0, 6)},
};

} // namespace

void MenuProyecto(void* ventana, int)
{
    MostrarMenuTabla(Ventana(ventana), MENU_PROYECTO);
}
