#pragma once
// The file-choice dialog of the data files: its filter, title and first
// folder from the caller's arguments, and the chosen path and name back.
#include <string>

// What the file dialog is for (the `abrir` argument): a name to save under,
// an existing file replaced after the dialog's own question; an existing
// file to open; a name for a file that is added to or kept as it is, so the
// dialog asks nothing about replacing it (the caller asks what it does).
constexpr int SELECCION_GUARDAR = 0;
constexpr int SELECCION_ABRIR = 1;
constexpr int SELECCION_NOMBRAR = 2;

struct PeticionDialogoFichero {
    bool abrir = true;       // open an existing file; false: name a file to save
    bool preguntarReemplazo = true;  // saving: the dialog asks before naming an existing file
    std::string titulo;      // Windows-1252
    std::string filtro;      // description and pattern pairs split by '|', ended by "||"
    std::string extension;   // default extension, without the dot
    std::string carpeta;     // first folder; empty: the dialog's own
};

// Runs the system's file dialog: 1 and the chosen path, or 0 when cancelled.
// The window layer provides it; start-up hands it down here.
using DialogoFichero = int (*)(const PeticionDialogoFichero& peticion, std::string& ruta);
DialogoFichero FijarDialogoFichero(DialogoFichero dialogo);

// The dialog for the arguments; 0 when `abrir` is none of the SELECCION_ values.
int PrepararSeleccionFichero(PeticionDialogoFichero& peticion, const char* descripcion, const char* extension,
                             int abrir, const char* tituloDialogo, int filtro, const char* carpetaInicial);

// Shows the dialog. After OK `rutaFichero` holds the path (256 characters)
// and, when opening, `tituloFichero` the file's name without folder and
// extension (emptied when saving); 1, or 0 on cancel or an empty answer. A
// path longer than 255 characters is refused with a message (RutaCabe) and
// answers 0, the buffers untouched.
int SeleccionarFichero(char* tituloFichero, char* rutaFichero, const char* descripcion, const char* extension,
                       int abrir, const char* tituloDialogo, int filtro, const char* carpetaInicial);
