// Fuzz target: a points file with the extension "pun", read into a list and record by record.
#include "FuzzFichero.h"

#include "data/FicheroPuntos.h"
#include "data/RegistrosFichero.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Preparar();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.pun", datos, tamano);
    Vector<Pun_t> puntos;
    LeerFicheroPuntos(puntos, ruta.c_str());
    const int n = ContarRegistros(ruta.c_str());
    Pun_t punto;
    for (int i = 0; i < n && i < 64; ++i)
        LeerRegistro(ruta.c_str(), TIPO_PUNTOS, &punto, i);
    return 0;
}
