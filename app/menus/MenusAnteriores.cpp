// The older text menus. Entries that the main pop-ups share run the same
// actions, found by their place in those pop-ups; the rest are the actions
// of AccionesAnteriores.cpp.
#include "app/menus/MenusAnteriores.h"

#include "app/menus/AccionesAnteriores.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "app/menus/VentanaMenu.h"
#include "survey/CDibujarCartoDlg.h"

void MenuAnteriorProyecto(void* ventana, int)
{
    // The table is filled on each call rather than at start-up because its actions are looked up
    // in the tables of other files. At namespace scope the lookups could run before those tables
    // were initialised, as C++ fixes no order between files. The numbers are rows of the main
    // pop-ups: 6 is NuevoProyecto and 2 AbrirOtroProyecto, so the order here is free to differ
    // from the order there. EditorBaseCodigos, GestorSuperficies, VerMapaCartografia and
    // GestorResultados are named directly instead.
    const EntradaMenu menu[] = {
        {TITULO, Literal("Proyecto")},
        {ORDEN, Literal("Nuevo Proyecto"), AccionMenuProyecto(6)},
        {ORDEN, Literal("Seleccionar Proyecto"), AccionMenuProyecto(2)},
        {SUBMENU, Literal("Configuración Proyecto")},
        {ORDEN, Literal("Tomar Datos"), AccionMenuConfiguracion(3)},
        {ORDEN, Literal("Replanteo"), AccionMenuConfiguracion(4)},
        {ORDEN, Literal("Base de Datos de Códigos"), EditorBaseCodigos},
        {FIN_SUBMENU, Literal("Configurar Proyecto")},
        {ORDEN, Literal("Componentes"), AccionMenuProyecto(3)},
        {SUBMENU, Literal("Superficies")},
        {ORDEN, Literal("Dibujar"), AccionMenuProyecto(56)},
        {ORDEN, Literal("Seleccionar Fichero"), AccionMenuProyecto(55)},
        {ORDEN, Literal("Borrar Fichero"), AccionMenuProyecto(57)},
        {ORDEN, Literal("Gestor de Ficheros"), GestorSuperficies},
        {FIN_SUBMENU, Literal("Superficies")},
        {SUBMENU, Literal("Cartografía")},
        {ORDEN, Literal("Dibujar"), AccionMenuProyecto(51)},
        {ORDEN, Literal("Mapa del Proyecto"), VerMapaCartografia},
        {ORDEN, Literal("Seleccionar Fichero"), AccionMenuProyecto(49)},
        {ORDEN, Literal("Deseleccionar Fichero"), AccionMenuProyecto(52)},
        {FIN_SUBMENU, Literal("Cartografía")},
        {SUBMENU, Literal("Resultados")},
        {ORDEN, Literal("Consultar"), AccionMenuProyecto(43)},
        {ORDEN, Literal("Seleccionar Fichero"), AccionMenuProyecto(42)},
        {ORDEN, Literal("Nuevo Fichero"), AccionMenuProyecto(45)},
        {ORDEN, Literal("Borrar Fichero"), AccionMenuProyecto(46)},
        {ORDEN, Literal("Gestor de Ficheros"), GestorResultados},
        {FIN_SUBMENU, Literal("Resultados")},
    };
    // The table is a local array, so the pointers into it hold only until this function returns;
    // the menu must be done with it by then.
    MostrarMenuTabla(Ventana(ventana), menu);
}

// The data kinds that have rows in the main project pop-up borrow them by number, while
// alignments, vertical alignments, cross sections and superelevations name their functions
// directly. A new row in MENU_PROYECTO therefore touches only the first group.
void MenuAnteriorTeclear(void* ventana, int)
{
    // In the points group "Editar" is row 11, the same listing that the main pop-up shows, and the
    // numbers skip 14, 17 and 18, so the mesh, the import and the export are not offered here. In
    // the bases group rows 27 and 28 sit in a nested sub-menu as they do in the main table, whose
    // own marks are 26 and 29; that is why creating a bases file is 30. "Subrasante" and "Firme"
    // run the same three functions, so a change to one of those shows in both. In the field book
    // group, 61, 62 and 63 are the listings of stations, points and readings, in that order.
    const EntradaMenu menu[] = {
        {TITULO, Literal("Teclear")},
        {SUBMENU, Literal("Puntos")},
        {ORDEN, Literal("Editar"), AccionMenuProyecto(11)},
        {ORDEN, Literal("Dibujar"), AccionMenuProyecto(12)},
        {ORDEN, Literal("Trasladar Puntos"), AccionMenuProyecto(13)},
        {ORDEN, Literal("Girar Puntos"), AccionMenuProyecto(15)},
        {ORDEN, Literal("Seleccionar Fichero"), AccionMenuProyecto(10)},
        {ORDEN, Literal("Nuevo Fichero"), AccionMenuProyecto(16)},
        {ORDEN, Literal("Borrar Fichero"), AccionMenuProyecto(19)},
        {ORDEN, Literal("Gestor de Ficheros"), GestorPuntos},
        {FIN_SUBMENU, Literal("Puntos")},
        {SUBMENU, Literal("Bases")},
        {ORDEN, Literal("Editar"), AccionMenuProyecto(23)},
        {ORDEN, Literal("Dibujar"), AccionMenuProyecto(24)},
        {ORDEN, Literal("Tomar Base"), AccionMenuProyecto(25)},
        {SUBMENU, Literal("Crear Base")},
        {ORDEN, Literal("A Partir de Puntos"), AccionMenuProyecto(27)},
        {ORDEN, Literal("PK y Desplazamiento"), AccionMenuProyecto(28)},
        {FIN_SUBMENU, Literal("Crear Base")},
        {ORDEN, Literal("Seleccionar Fichero"), AccionMenuProyecto(22)},
        {ORDEN, Literal("Nuevo Fichero"), AccionMenuProyecto(30)},
        {ORDEN, Literal("Borrar Fichero"), AccionMenuProyecto(31)},
        {ORDEN, Literal("Gestor de Ficheros"), GestorBases},
        {FIN_SUBMENU, Literal("Bases")},
        {SUBMENU, Literal("Ejes")},
        {ORDEN, Literal("Editar"), EditorEje},
        {ORDEN, Literal("Dibujar"), DibujoEje},
        {ORDEN, Literal("Calcular"), CalculoEje},
        {ORDEN, Literal("Convertir Polilínea"), PolilineaAEje},
        {ORDEN, Literal("Seleccionar Fichero"), ElegirEje},
        {ORDEN, Literal("Nuevo Fichero"), CrearEje},
        {ORDEN, Literal("Borrar Fichero"), BorrarEje},
        {ORDEN, Literal("Gestor de Ficheros"), GestorEjes},
        {FIN_SUBMENU, Literal("Ejes")},
        {SUBMENU, Literal("Rasantes")},
        {ORDEN, Literal("Editar"), EditorRasante},
        {ORDEN, Literal("Dibujar"), DibujoRasante},
        {ORDEN, Literal("Calcular"), CalculoRasante},
        {ORDEN, Literal("Seleccionar Fichero"), ElegirRasante},
        {ORDEN, Literal("Nuevo Fichero"), CrearRasante},
        {ORDEN, Literal("Borrar Fichero"), BorrarRasante},
        {ORDEN, Literal("Gestor de Ficheros"), GestorRasantes},
        {FIN_SUBMENU, Literal("Rasantes")},
        {SUBMENU, Literal("Longitudinales")},
        {ORDEN, Literal("Dibujar"), AccionMenuProyecto(37)},
        {ORDEN, Literal("Seleccionar Fichero"), AccionMenuProyecto(34)},
        {ORDEN, Literal("Nuevo Fichero"), AccionMenuProyecto(38)},
        {ORDEN, Literal("Borrar Fichero"), AccionMenuProyecto(39)},
        {ORDEN, Literal("Gestor de Ficheros"), GestorLongitudinales},
        {FIN_SUBMENU, Literal("Longitudinales")},
        {SUBMENU, Literal("Transversales")},
        {SUBMENU, Literal("Subrasante")},
        {ORDEN, Literal("Dibujar"), DibujoTransversales},
        {ORDEN, Literal("Seleccionar Fichero"), GestionTransversales},
        {ORDEN, Literal("Borrar Fichero"), EliminarTransversales},
        {FIN_SUBMENU, Literal("Subrasante")},
        {SUBMENU, Literal("Firme")},
        {ORDEN, Literal("Dibujar"), DibujoTransversales},
        {ORDEN, Literal("Seleccionar Fichero"), GestionTransversales},
        {ORDEN, Literal("Borrar Fichero"), EliminarTransversales},
        {FIN_SUBMENU, Literal("Firme")},
        {FIN_SUBMENU, Literal("Transversales")},
        {SUBMENU, Literal("Peraltes")},
        {ORDEN, Literal("Seleccionar Fichero"), ElegirPeraltes},
        {ORDEN, Literal("Nuevo Fichero"), CrearPeraltes},
        {ORDEN, Literal("Borrar Fichero"), BorrarPeraltes},
        {ORDEN, Literal("Gestor de Ficheros"), GestorPeraltes},
        {FIN_SUBMENU, Literal("Peraltes")},
        {SUBMENU, Literal("Levantamiento")},
        {ORDEN, Literal("Posicionamientos"), AccionMenuProyecto(61)},
        {ORDEN, Literal("Lectura Puntos"), AccionMenuProyecto(62)},
        {ORDEN, Literal("Lectura Estaciones"), AccionMenuProyecto(63)},
        {ORDEN, Literal("Seleccionar Fichero"), AccionMenuProyecto(60)},
        {ORDEN, Literal("Nuevo Fichero"), AccionMenuProyecto(65)},
        {ORDEN, Literal("Borrar Fichero"), AccionMenuProyecto(66)},
        {ORDEN, Literal("Gestor de Ficheros"), GestorLevantamiento},
        {FIN_SUBMENU, Literal("Levantamiento")},
    };
    // Sub-menus nest two deep here, so each SUBMENU row needs its own FIN_SUBMENU, the inner one
    // before the outer. These marks matter only for the layout of this table: nothing fetches its
    // entries by number.
    MostrarMenuTabla(Ventana(ventana), menu);
}

void MenuAnteriorUtilidades(void* ventana, int)
{
    // Only "Puntos sobre Eje" names its function; the other actions come from the calculation,
    // survey and tools pop-ups. In the tools pop-up the system information is row 6 and the about
    // box row 8, not 7, because the separator between them is counted. A separator added or taken
    // away there changes these numbers just as an action would.
    const EntradaMenu menu[] = {
        {TITULO, Literal("Utilidades / Herramientas")},
        {ORDEN, Literal("Puntos sobre Eje"), PuntosSobreEje},
        {ORDEN, Literal("Análisis de Puntos"), AccionMenuCalculos(2)},
        {ORDEN, Literal("Altura Remota"), AccionMenuCalculos(3)},
        {ORDEN, Literal("Distancia entre Puntos"), AccionMenuCalculos(5)},
        {ORDEN, Literal("Area entre Puntos"), AccionMenuCalculos(6)},
        {SUBMENU, Literal("Intersecciones")},
        {ORDEN, Literal("Intersección Rectas"), AccionMenuCalculos(8)},
        {ORDEN, Literal("Intersección Recta - Círculo"), AccionMenuCalculos(9)},
        {ORDEN, Literal("Intersección Círculo - Círculo"), AccionMenuCalculos(10)},
        {FIN_SUBMENU, Literal("Intersecciones")},
        {ORDEN, Literal("Polares - Rectangulares"), AccionMenuCalculos(11)},
        {SEPARADOR},
        {SUBMENU, Literal("Transformación Coordenadas")},
        {ORDEN, Literal("Cálculo de Puntos"), AccionMenuLevantamiento(10)},
        {ORDEN, Literal("Cálculo de Estaciones"), AccionMenuLevantamiento(11)},
        {FIN_SUBMENU, Literal("Transformación Coordenadas")},
        {SEPARADOR},
        {SUBMENU, Literal("Acerca de...")},
        {ORDEN, Literal("Información del Sistema"), AccionMenuUtilidades(6)},
        {ORDEN, Literal("Ostrel Acerca de..."), AccionMenuUtilidades(8)},
        {FIN_SUBMENU, Literal("Acerca de...")},
    };
    MostrarMenuTabla(Ventana(ventana), menu);
}

void MenuAnteriorEstacion(void* ventana, int)
{
    // This pop-up has no action of its own: it gathers rows from two main pop-ups, the survey one
    // for the station set-up and the configuration one for the instrument and its communications.
    // A change of row order in either has to be followed here.
    const EntradaMenu menu[] = {
        {TITULO, Literal("Estación Total")},
        {ORDEN, Literal("Estacionar"), AccionMenuLevantamiento(2)},
        {ORDEN, Literal("Intersección Inversa"), AccionMenuLevantamiento(9)},
        {SEPARADOR},
        {ORDEN, Literal("Equipo"), AccionMenuConfiguracion(5)},
        {SEPARADOR},
        {ORDEN, Literal("Comunicaciones"), AccionMenuConfiguracion(7)},
    };
    MostrarMenuTabla(Ventana(ventana), menu);
}

void MenuAnteriorLevantamiento(void* ventana, int)
{
    // "Tomar Base" is fetched from the survey pop-up here, whereas the entry with the same label
    // in MenuAnteriorTeclear takes row 25 of the project pop-up, MedirNuevaBase. The two numbers
    // are maintained separately.
    const EntradaMenu menu[] = {
        {TITULO, Literal("Levantamiento")},
        {ORDEN, Literal("Tomar Puntos"), AccionMenuLevantamiento(4)},
        {ORDEN, Literal("Tomar Base"), AccionMenuLevantamiento(5)},
    };
    MostrarMenuTabla(Ventana(ventana), menu);
}

void MenuAnteriorReplanteo(void* ventana, int)
{
    // The line entries appear in another order than in the main stake-out pop-up: 7 is the
    // intersection of lines, 5 the normal points and 6 the points on a line. These and row 4 carry
    // their own station check, which comes along with the function fetched, so nothing is checked
    // here before the menu opens. The road stake-outs are named directly because the main pop-up
    // has no rows for them.
    const EntradaMenu menu[] = {
        {TITULO, Literal("Replanteo")},
        {ORDEN, Literal("Puntos"), AccionMenuReplanteo(4)},
        {SUBMENU, Literal("Líneas")},
        {ORDEN, Literal("Intersección de Líneas"), AccionMenuReplanteo(7)},
        {ORDEN, Literal("Puntos Normales"), AccionMenuReplanteo(5)},
        {ORDEN, Literal("Línea"), AccionMenuReplanteo(6)},
        {FIN_SUBMENU, Literal("Lineas")},
        {SUBMENU, Literal("Carreteras")},
        {ORDEN, Literal("P.K. y Desplazamiento"), ReplanteoPkDesplazamiento},
        {ORDEN, Literal("P.K. y Código"), ReplanteoPkCodigo},
        {ORDEN, Literal("Cabezas y Pies"), ReplanteoCabezasPies},
        {ORDEN, Literal("Control de Talud"), ReplanteoControlTalud},
        {ORDEN, Literal("Sección Sencilla"), ReplanteoSeccionSencilla},
        {ORDEN, Literal("Puntos sobre Sección"), ReplanteoPuntosSeccion},
        {FIN_SUBMENU, Literal("Carreteras")},
    };
    MostrarMenuTabla(Ventana(ventana), menu);
}
