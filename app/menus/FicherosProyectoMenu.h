#pragma once
// The current project's file of one data kind, as the menus choose, create
// and delete it through the file dialog. Kinds are TipoFicheroDatos numbers.

// 1 when the project names the chosen file afterwards; 0 when the user
// cancelled or the project file cannot be read.
int SeleccionarFicheroProyecto(int tipo);
// Creates an empty file and makes it the project's; 0 also when it cannot be created.
int CrearFicheroProyecto(int tipo);
// Deletes a file the user chooses and confirms, and takes it out of the
// project when the project named it. 1 when a file was deleted, with its
// path in `borrado` (256 characters) when given; 0 when cancelled or refused.
int BorrarFicheroProyecto(int tipo, char* borrado = nullptr);
