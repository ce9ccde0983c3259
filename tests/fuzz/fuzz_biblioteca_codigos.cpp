// Fuzz target: the codes library and its symbols file, read as the listings
// read them and the library written back and read again, as the codes
// listing saves it.
#include "FuzzFichero.h"

#include "data/BibliotecaCodigos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string biblioteca = fuzz::EscribirEntrada("fuzz.bdc", datos, tamano);
    Vector<def_codigo_t> definiciones;
    int cuantos = 0;
    LeerBibliotecaCodigos(cuantos, definiciones, biblioteca.c_str());
    const std::string copia = fuzz::Carpeta() + "copia.bdc";
    if (EscribirBibliotecaCodigos(cuantos, definiciones, copia.c_str()))
        LeerBibliotecaCodigos(cuantos, definiciones, copia.c_str());

    const std::string simbolos = fuzz::EscribirEntrada("fuzz.smb", datos, tamano);
    Vector<Simbolo_t> asignaciones;
    LeerFicheroSimbolos(asignaciones, simbolos.c_str());
    if (asignaciones.NumElementos() > 0)
        BuscarSimbolo(asignaciones, asignaciones[0].codigo);
    return 0;
}
