#pragma once
// Paths and file names. Both '/' and '\\' separate folders, since project
// files keep the paths they were written with. Results go into the caller's
// buffers, which must hold them.

// The folder part up to and including the last separator; empty when none.
char* CarpetaFichero(char* destino, const char* ruta);
// Folder (with its last separator) and name; a path ending in a separator is
// all folder.
void SepararRuta(char* carpeta, char* nombre, const char* ruta);
// The part after the last separator.
char* NombreSinCarpeta(char* destino, const char* ruta);
// Cuts the name at its last '.'; answers that position, or -1 when none.
int QuitarExtension(char* nombre);
// The text after the last '.'; the whole name when it has none.
char* ExtensionFichero(char* destino, const char* nombre);
// Overwrites the last characters of `texto` with `final`.
char* SustituirFinal(char* texto, const char* final);
