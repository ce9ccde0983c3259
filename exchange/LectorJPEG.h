#pragma once
// JPEG images of the raster backgrounds, decoded with libjpeg. Every reader
// answers 1, or 0 with its error text in the caller's buffer: the catalogue
// text, a line break and the path.
#include <cstddef>

class CDC;
struct jpeg_decompress_struct;

// Length of the error buffers of the image readers, with the zero.
constexpr int LONGITUD_ERROR_IMAGEN = 512;

// The image's size in pixels, as its header gives it: nothing is decoded.
// An image larger than the program can show, or whose data stops before the
// end of the image, is refused here already. Errors: COMUN 9/27 (not
// openable), 9/29 (not a JPEG the decoder reads), 9/31 (too large, with its
// size), 9/39 (cut short).
int TamanoJPEG(int* ancho, int* alto, char* error, const char* ruta);

// Decodes the image into the bitmap selected in `dc`, from its top-left
// corner, after the same checks. Errors: those of TamanoJPEG, 4/95 (no
// memory for the image), 9/28 (no memory device context).
int DibujarJPEG(CDC* dc, char* error, const char* ruta);

// Makes the decoder read a block of memory (kept by the caller while it
// decodes) instead of a file.
void FuenteMemoriaJPEG(jpeg_decompress_struct* decodificador, const unsigned char* datos, std::size_t tamano);
