#pragma once
// The codes library ("bdc"): the project's known codes, one definition a
// line, and beside it the symbols file ("smb") that gives point codes a
// drawing symbol: one character of a symbol font and the font's family.
#include "app/Vector.h"
#include "data/LineasNoLeidas.h"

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
// A line that is not blank and gives no definition is passed over, and
// noted in `noLeidas` when given.
int LeerBibliotecaCodigos(int& cuantos, Vector<def_codigo_t>& lista, const char* ruta,
                          LineasNoLeidas* noLeidas = nullptr);
// Sorts the first `cuantos` definitions by code and writes them as the whole
// library through a temporary file; 1, or 0 with the old file whole. An empty
// code, or a code or layer holding a field separator (blank, tab, line
// break), would split its line when read back: such a library is refused
// with a message naming the code.
int EscribirBibliotecaCodigos(int cuantos, Vector<def_codigo_t>& lista, const char* ruta);
// 1 when the text can be one field of a library line: not empty, no blank,
// tab or line break.
int EsCampoBibliotecaValido(const char* texto);

// Adds the code to the current project's library as a line code unless it is
// there already; nothing is written when the library cannot be read whole.
void AnadirCodigoBiblioteca(const char* codigo);
// 1 when a definition with the same code (ignoring case) is in the list.
int ExisteDefinicionEnVector(const Vector<def_codigo_t>& lista, const def_codigo_t& definicion);
// Index of the first definition of the code (ignoring case); -1 when none or
// when the code is empty.
int BuscarDefinicionCodigo(const Vector<def_codigo_t>& lista, const char* codigo);
// The layer of the last definition of the code in the library at `ruta`;
// empty when none.
void LeerCapaCodigo(const char* ruta, const char* codigo, char* capa);
// Against the first definition whose trimmed code equals the code (ignoring
// case): 1 same type, -1 other type (after an error box), 0 none.
int ComprobarTipoCodigo(const Vector<def_codigo_t>& lista, const char* codigo, int tipo);
// Copies that first definition whole; 0 when none.
int LeerDefinicionCodigo(const Vector<def_codigo_t>& lista, const char* codigo, def_codigo_t& definicion);
// Moves the first definition of the code (a point code, or of any type with
// `todosLosTipos`) from `origen` to the end of `destino`; 1 when one moved.
int ExtraerDefinicionCodigo(Vector<def_codigo_t>& origen, Vector<def_codigo_t>& destino, const char* codigo,
                            int todosLosTipos);
void CopiarListaCodigos(Vector<def_codigo_t> origen, Vector<def_codigo_t>& destino);
// Appends every definition of `origen` whose code is not yet in `destino`.
void FusionarListaCodigos(Vector<def_codigo_t> origen, Vector<def_codigo_t>& destino);
void CopiarListaNombres(Vector<int> origen, Vector<int>& destino);
// 1 when the code has none of the characters "\", ":", "?" and "|".
int EsNombreFicheroValido(const char* codigo);

int FormatearSimbolo(char* texto, const Simbolo_t& simbolo);
int ParsearSimbolo(Simbolo_t& simbolo, char* linea);
// Appends the assignments of the file; 0 when it cannot be opened.
// `noLeidas` as for LeerBibliotecaCodigos.
int LeerFicheroSimbolos(Vector<Simbolo_t>& simbolos, const char* ruta, LineasNoLeidas* noLeidas = nullptr);
// Writes every assignment as the whole file; 0 with the old file whole.
int EscribirFicheroSimbolos(const char* ruta, const Vector<Simbolo_t>& simbolos);
// The first assignment of the code without regard to case; -1 when none.
int BuscarSimbolo(const Vector<Simbolo_t>& simbolos, const char* codigo);
