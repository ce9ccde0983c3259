#pragma once
// Symbols of points and bases: each record gets the drawing symbol of the
// last of its codes that the symbols file beside the codes library assigns,
// and the layer of that code in the library. The caller registers the symbol
// fonts first (the fonts belong to the data-management subsystem above).
#include <cstddef>

#include "app/Vector.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroBases.h"
#include "data/FicheroPuntos.h"
#include "data/ListaCodigos.h"

// The symbols file beside a codes library and the library, read once for
// records assigned one by one.
class AsignacionSimbolos {
public:
    // false when the symbols file cannot be read; nothing is assigned then.
    bool Leer(const char* rutaBiblioteca);
    // What AsignarSimbolosPuntos gives a point of code list `lista`: the
    // symbol and its attribute, when a code of the list has one (the fields
    // are left as they are otherwise), and the layer text it appends for it.
    void Asignar(const char* lista, char* simbolo, std::size_t tamanoSimbolo, char* atributo,
                 std::size_t tamanoAtributo, codigo_t& capa) const;
    // Each code of the list with a symbol sets the record's symbol and the
    // layer entry (with `codigoAsignado`, the code itself instead); the last
    // one wins.
    void Aplicar(const char* lista, char* simbolo, std::size_t tamanoSimbolo, char* atributo,
                 std::size_t tamanoAtributo, codigo_t& capa, char* codigoAsignado = nullptr) const;

private:
    void Capa(const char* codigo, char* capa) const;

    Vector<Simbolo_t> simbolos{128};
    Vector<def_codigo_t> biblioteca{128};
    char marca[257] = "";
};

// For each point in order, one layer text is appended to `capas`: its code
// list, or the library layer of the code that gave it a symbol. Records and
// layers are left as they were when the symbols file cannot be read.
void AsignarSimbolosPuntos(Vector<Pun_t>& puntos, const char* rutaBiblioteca, Vector<codigo_t>& capas);
// The same for bases, their text taken as the code list.
void AsignarSimbolosBases(Vector<Bse_t>& bases, const char* rutaBiblioteca, Vector<codigo_t>& capas);

// One point: its symbol fields emptied, then set by the last of its codes
// that the symbols file assigns; that code (trimmed, without the code marker,
// at most 255 characters) in `codigoAsignado`, empty when none gave a symbol.
// No library layer is looked up.
void AsignarSimboloPunto(Pun_t& punto, const char* rutaBiblioteca, char* codigoAsignado);
