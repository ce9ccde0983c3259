#pragma once
// A point's code field is a list of codes separated by commas; a line code
// may end in a blank and a suffix letter that starts, ends or closes its line.
#include "app/Vector.h"

struct codigo_t {
    char texto[256];
};

// Trims white space at both ends, in place; an empty text is left alone.
void RecortarCodigo(char* texto);
// The pieces between commas and line breaks, in order (empty pieces vanish).
void SepararListaCodigos(const char* lista, Vector<codigo_t>& codigos);
// When the trimmed text ends in a blank and a suffix letter, the text becomes
// the trimmed text without them and the answer is 1; else 0, text unchanged.
int QuitarSufijoCodigo(char* texto);
