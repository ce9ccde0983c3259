#pragma once
// Small file utilities over paths.
#include "app/RegistrosBinarios.h"

// 0 for an empty path; else 1 when the file opens for reading.
int ExisteFichero(const char* ruta);
// Creates the file or empties it; 1, or 0 when it cannot be opened.
int CrearFicheroVacio(const char* ruta);
// 1 when the file was deleted.
int BorrarFichero(const char* ruta);
// Moves `origen` to the name `destino`, which must not exist; 1, or 0 (with
// both files as they were) when the system refuses.
int RenombrarFichero(const char* origen, const char* destino);
// -1 when the file cannot be opened, 0 when it holds anything (a lone line
// break included), 1 when it is empty.
int EsFicheroVacio(const char* ruta);
// Copies a text file; 0 when either file cannot be opened or a write fails,
// the destination then as it was.
int CopiarFicheroTexto(const char* origen, const char* destino);
