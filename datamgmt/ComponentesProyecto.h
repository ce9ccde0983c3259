#pragma once
// The project's components one kind at a time: choose the file of a data
// kind for the current project, or take its cartography out of it.

// Makes `ruta` the current project's file of `tipo` in place of the one it
// names (paths compared without regard to case), in one rewrite of the
// project file.
enum ResultadoAsignacion {
    ASIGNACION_NO_ESCRITA = -2, // the project file cannot be rewritten: it stays as it was (the user was told)
    ASIGNACION_ILEGIBLE = -1,   // the project file cannot be read: nothing changed
    ASIGNACION_IGUAL = 0,       // the project already names it: nothing changed
    ASIGNACION_NUEVA = 1,       // the project named no file of the kind
    ASIGNACION_REEMPLAZO = 2,   // it replaces another file
};
ResultadoAsignacion AsignarFicheroProyecto(const char* ruta, int tipo);

// Lets the user choose the file of `tipo` (TipoFicheroDatos) and makes it
// the project's file of that kind.
void SeleccionarComponenteProyecto(int tipo);

// Removes the cartography from the current project, with the drawing
// converted from it.
void QuitarCartografiaProyecto();
