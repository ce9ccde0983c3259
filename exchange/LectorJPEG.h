#pragma once
// JPEG images of the raster backgrounds, decoded with libjpeg. Every reader
// answers 1, or 0 with its error text in the caller's buffer: the catalogue
// text, a line break and the path.
#include <cstddef>

class CDC;
struct jpeg_decompress_struct;

// Length of the error buffers of the image readers, with the zero.
constexpr int LONGITUD_ERROR_IMAGEN = 512;

// The image's size in pixels. The whole image is decoded, so a damaged one
// fails here already. Errors: COMUN 9/27 (not openable), 9/29 (decoder).
int TamanoJPEG(int* ancho, int* alto, char* error, const char* ruta);

// Decodes the image into the bitmap selected in `dc`, from its top-left
// corner. Errors: 9/27, 9/29, 4/95 (no memory for the image), 9/28 (no
// memory device context).
int DibujarJPEG(CDC* dc, char* error, const char* ruta);

// Makes the decoder read a block of memory (kept by the caller while it
// decodes) instead of a file.
void FuenteMemoriaJPEG(jpeg_decompress_struct* decodificador, const unsigned char* datos, std::size_t tamano);
