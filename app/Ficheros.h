#pragma once
// File helpers shared by the whole program.
#include <cstdio>

// Opens a file the program cannot do without, for reading as text. An empty
// path or a file that does not open ends the program with exit code 1 after
// "ERROR FATAL: Archivo %s no encontrado".
std::FILE* AbrirFicheroObligatorio(const char* ruta);

// 1 when the path is not empty and the file opens for reading, else 0.
int ComprobarFichero(const char* ruta);

// Opens for writing as text, truncating; null when it cannot.
std::FILE* AbrirFicheroEscritura(const char* ruta);
void CerrarFichero(std::FILE* fichero);

// Deletes the file; non-zero on success.
int EliminarFichero(const char* ruta);
