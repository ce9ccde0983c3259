#pragma once
// The theme of the base dialog's painted parts, read from "dlg.ini" once at
// start-up into these process-wide values.
#include <cstdio>

#include "platform/WinTypes.h"

struct EstiloDialogo_t {
    COLORREF fondoPopup;
    char fuentePopup[65];
    int tamanoFuentePopup;
    COLORREF textoPopup;
    COLORREF barraTitulo;
    COLORREF textoTitulo;
    char fuenteTitulo[65];
    int tamanoFuenteTitulo;
    COLORREF fondoVentana;
};

// The built-in theme.
EstiloDialogo_t EstiloPorDefecto();
extern EstiloDialogo_t EstiloDialogo;

// One "X=n" colour line of the theme file as a byte; 0 at end of file or
// for a malformed line, one whose value is not all of it a whole number
// from 0 to 255 included.
unsigned char LeerComponenteColor(FILE* fichero);
