// Fuzz target: the codes library and its symbols file, read as the listings
// read them, each written back as the codes listing and the symbols editor
// save them and read again: a rewrite keeps every definition and every
// assignment as it was read.
#include "FuzzFichero.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/BibliotecaCodigos.h"

namespace {

void Diferentes(const char* que)
{
    std::fprintf(stderr, "the %s read back differ from those written\n", que);
    std::abort();
}

bool Iguales(const def_codigo_t& a, const def_codigo_t& b)
{
    return std::strcmp(a.codigo, b.codigo) == 0 && a.numero == b.numero && a.tipo == b.tipo
           && std::strcmp(a.capa, b.capa) == 0 && a.color == b.color && std::strcmp(a.texto, b.texto) == 0;
}

bool Iguales(const Simbolo_t& a, const Simbolo_t& b)
{
    return std::strcmp(a.codigo, b.codigo) == 0 && std::strcmp(a.simbolo, b.simbolo) == 0
           && std::strcmp(a.atributo, b.atributo) == 0;
}

template <class T>
void Comparar(const Vector<T>& leidos, const Vector<T>& releidos, const char* que)
{
    if (leidos.NumElementos() != releidos.NumElementos())
        Diferentes(que);
    for (int i = 0; i < leidos.NumElementos(); ++i)
        if (!Iguales(leidos[i], releidos[i]))
            Diferentes(que);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string biblioteca = fuzz::EscribirEntrada("fuzz.bdc", datos, tamano);
    Vector<def_codigo_t> definiciones;
    int cuantos = 0;
    LeerBibliotecaCodigos(cuantos, definiciones, biblioteca.c_str());
    const std::string copia = fuzz::Carpeta() + "copia.bdc";
    if (EscribirBibliotecaCodigos(cuantos, definiciones, copia.c_str())) {
        Vector<def_codigo_t> releidas;
        int releidos = 0;
        LeerBibliotecaCodigos(releidos, releidas, copia.c_str());
        Comparar(definiciones, releidas, "code definitions");
    }

    const std::string simbolos = fuzz::EscribirEntrada("fuzz.smb", datos, tamano);
    Vector<Simbolo_t> asignaciones;
    LeerFicheroSimbolos(asignaciones, simbolos.c_str());
    if (asignaciones.NumElementos() > 0)
        BuscarSimbolo(asignaciones, asignaciones[0].codigo);
    const std::string copiaSimbolos = fuzz::Carpeta() + "copia.smb";
    if (EscribirFicheroSimbolos(copiaSimbolos.c_str(), asignaciones)) {
        Vector<Simbolo_t> releidas;
        LeerFicheroSimbolos(releidas, copiaSimbolos.c_str());
        Comparar(asignaciones, releidas, "symbol assignments");
    }
    return 0;
}
