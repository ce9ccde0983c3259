// The station and measurement pop-up: set up and orient the station, take
// point and station readings, take profiles on the drawing, resection, and
// point and station coordinates from the field book.
#include "app/menus/AccionesMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "app/menus/VentanaMenu.h"
#include "data/ConsultasLevantamiento.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "instrument/CInterInvDlg.h"
#include "instrument/EstacionLibreta.h"
#include "survey/CCalEstacionesDlg.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "survey/PuntosLibreta.h"
#include "survey/TomaGraficaEje.h"

namespace {

void LecturaEstaciones(void* contexto, int)
{
    LeerEstaciones();
    ActualizarTituloMenu(Ventana(contexto));
}

void InterseccionInversa(void* contexto, int)
{
    AbrirInterseccionInversa();
    DetenerLecturaRemota();
    ActualizarTituloMenu(Ventana(contexto));
}

void LecturaPuntos(void* contexto, int)
{
    LeerPuntos();
    ActualizarTituloMenu(Ventana(contexto));
}

// Without the check of the other measuring entries, but never from a
// station whose orientation did not stand.
void TomaGraficaPerfil(void* contexto, int)
{
    if (!AvisarSiNoOrientada())
        return;
    TomaGraficaPerfiles(Ventana(contexto));
    ActualizarTituloMenu(Ventana(contexto));
}

void CoordenadasEstaciones(void*, int) { CalcularEstaciones(); }

// The points taken from the set-ups the user chooses, computed and shown to
// be merged into the points file; again until no set-up is chosen.
void CoordenadasPuntos(void* contexto, int) { CalcularPuntosLibreta(Ventana(contexto)); }

const EntradaMenu MENU_LEVANTAMIENTO[] = {
    {TITULO, Catalogo(2, 0, 40)},
    {ORDEN, Catalogo(2, 0, 41), OrientarEstacion},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 42), LecturaPuntos},
    {ORDEN, Catalogo(2, 0, 43), LecturaEstaciones},
    {SEPARADOR},
    {ORDEN, ConBlanco(1, 3, 79), TomaGraficaPerfil},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 44), InterseccionInversa},
    {ORDEN, Catalogo(2, 0, 45), CoordenadasPuntos},
    {ORDEN, Catalogo(2, 0, 46), CoordenadasEstaciones},
};

} // namespace

void OrientarEstacion(void* contexto, int)
{
    LecturaReferencia referencia;
    const int resultado = EjecutarOrientacionAngular(&referencia);
    if (resultado == -2000 || resultado == 2)
        return;
    char ruta[256];
    const int hayLibreta = LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual);
    if (hayLibreta < 0)
        return;
    EscribirEstacionLibreta(ruta, hayLibreta, &referencia);
    ActualizarTituloMenu(Ventana(contexto));
}

void MenuLevantamiento(void* ventana, int)
{
    MostrarMenuTabla(Ventana(ventana), MENU_LEVANTAMIENTO);
}

FuncionBoton AccionMenuLevantamiento(int entrada)
{
    return AccionEntrada(MENU_LEVANTAMIENTO, entrada);
}
