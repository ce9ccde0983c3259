#pragma once
// The current project: open a project with its last station, choose one,
// create one in a folder of its own with its first data files, delete one.
#include <string>

// Full path of the current project file; empty until a project is opened.
extern char ProyectoActual[256];
// Its folder, with the trailing separator.
extern char CarpetaProyecto[256];
// The stake-out results file of the current project.
extern char RutaResultados[256];
// Name of the field-book scratch file in the program folder ("lecturas").
extern char NombreLibreta[256];

int AbrirProyecto(const char* proyecto);
int SeleccionarAbrirProyecto();
int CrearNuevoProyecto();
// Where the new project's dialog starts: with a project open, its folder
// (the dialog's own choice, answered as empty). With none, beside the last
// project (the folder holding its folder) when that is on disk and is not
// the program folder, else the user's home folder: never the working
// folder, where a project typed would land among the program's files.
std::string CarpetaInicialNuevoProyecto();
int BorrarProyecto();
int CrearProyectoPorDefecto();

// The steps that follow the file dialogs, given the path the user chose.
int AbrirProyectoSeleccionado(const char* proyecto);
int CrearProyectoEnRuta(const char* elegido);
int BorrarProyectoSeleccionado(const char* proyecto);

// The drawing window remembers its last view and layer visibility per
// project; it sits above this subsystem and hands down how to forget them.
using ReinicioDibujo = void (*)();
ReinicioDibujo FijarReinicioDibujo(ReinicioDibujo reinicio);
