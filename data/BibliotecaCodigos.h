#pragma once
// The codes library ("bdc"): the project's known codes, one definition a
// line, and beside it the symbols file ("smb") that gives point codes a
// drawing symbol: one character of a symbol font and the font's family.
#include "app/Vector.h"

struct def_codigo_t {
    char codigo[256];
    int numero;
    int tipo;        // 0 point code, 1 line code
    char capa[256];
    int color;
    char texto[256];
    int auxiliar1;
    int auxiliar2;   // -1 for every definition read
};

struct Simbolo_t {
    char codigo[256];
    char simbolo[256];   // the symbol character
    char atributo[256];  // the symbol font's family
};

// Names of the two code types (point, line) from the catalogues; their first
// letters are the type letters of the library file.
void CargarLetrasTipoCodigo();
int CompararCodigosPorNombre(const def_codigo_t& a, const def_codigo_t& b);

// Reads the library sorted by code without regard to case; the number of
// definitions, 0 when the file cannot be opened (cuantos then untouched).
int LeerBibliotecaCodigos(int& cuantos, Vector<def_codigo_t>& lista, const char* ruta);
// Sorts the first `cuantos` definitions by code and writes them as the whole
// library through a temporary file; 1, or 0 with the old file whole.
int EscribirBibliotecaCodigos(int cuantos, Vector<def_codigo_t>& lista, const char* ruta);

int FormatearSimbolo(char* texto, const Simbolo_t& simbolo);
int ParsearSimbolo(Simbolo_t& simbolo, char* linea);
// Appends the assignments of the file; 0 when it cannot be opened.
int LeerFicheroSimbolos(Vector<Simbolo_t>& simbolos, const char* ruta);
// Writes every assignment as the whole file; 0 with the old file whole.
int EscribirFicheroSimbolos(const char* ruta, const Vector<Simbolo_t>& simbolos);
// The first assignment of the code without regard to case; -1 when none.
int BuscarSimbolo(const Vector<Simbolo_t>& simbolos, const char* codigo);
