#pragma once
// The points import and export of the data files menu, each the action of
// its menu entry (context: the main window, value unused).

// The conversion dialog for points import; a file it really converted, once
// the user agrees, becomes the project's points file.
void ImportarPuntosProyecto(void* ventana, int valor);

// The conversion dialog for points export.
void ExportarPuntosProyecto(void* ventana, int valor);
