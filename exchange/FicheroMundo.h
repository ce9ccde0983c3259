#pragma once
// The world file of a geo-referenced image: six lines, each with a number as
// its first token (pixel size in x, two rotation terms, pixel size in y,
// then the x and y of the centre of the image's origin pixel, as every
// writer of the format means them).

// All outputs start at 0; sizes and rotation terms are answered as absolute
// values, and `yNegativo` tells that line 4 was negative. 1, or 0 with the
// error text in `error` (LONGITUD_ERROR_IMAGEN characters): "%s\n%s" with
// COMUN 5/89 and the path when the file does not open, with 9/29 when a line
// is missing; the bad line of any file named with its first word (COMUN
// 10/216) when that word is no decimal number within the project's
// coordinates, or a pixel size is 0 or below MAGNITUD_MINIMA_REAL.
int LeerFicheroMundo(double* tamanoPixelX, double* giro1, double* giro2, double* tamanoPixelY, double* x, double* y,
                     int* yNegativo, char* error, const char* ruta);

// The world file beside an image: the image's path with its extension (from
// the last "." of the name) replaced by ".jpgw".
void RutaFicheroMundo(char* destino, int tamano, const char* rutaImagen);

// The world file an image has beside it: the program's own ".jpgw", else the
// ".jgw" that JPEG images commonly come with, else a generic ".wld". When
// there is none, the ".jpgw" path, under which a default one is written.
void RutaFicheroMundoExistente(char* destino, int tamano, const char* rutaImagen);

// The image's edges from the world file's values: x and y name the centre of
// the pixel at the origin corner (the upper-left one, or the lower-left one
// when the y pixel size is positive), whose edges lie half a pixel out. Moves
// x and y to the corner of the image itself.
void EsquinaDesdeCentroPixel(double* x, double* y, double tamanoPixelX, double tamanoPixelY, int yNegativo);
