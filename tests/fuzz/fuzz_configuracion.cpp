// Fuzz target: "config.ini", the general configuration record, read as features re-read it.
#include "FuzzFichero.h"

#include <cstdio>

#include "app/Configuracion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("config.ini", datos, tamano);
    std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%s", ruta.c_str());
    CargarConfiguracion(&ConfiguracionLeida);
    return 0;
}
