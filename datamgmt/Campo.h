#pragma once
// One column of a grid listing: its title and the seven integers handed to
// the grid plug-in with it.
#include <string>

#include "app/Vector.h"

struct Campo {
    char Titulo[256];
    int TipoCelda;   // 0 plain, 1 drop-down of RellenarCombos' entries, 2 whole number
    int TipoValor;   // 0 text, 1 number with Decimales decimals
    int Decimales;
    int Editable;    // 1 the user types into it
    int Opcion5;
    int Opcion6;
    int Opcion7;

    Campo();
    Campo(const char* titulo, int tipoCelda, int tipoValor, int decimales, int editable, int opcion5,
          int opcion6, int opcion7);
};

// For each column its title and ";", then each integer in decimal and ";".
void ConstruirDescripcionCampos(const Vector<Campo>& columnas, std::string& texto);
