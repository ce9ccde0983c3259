#include "exchange/CConversores.h"

#include <string>

#include "app/CarpetasPrograma.h"

CConversor::CConversor(const char* libreria)
{
    // The whole folder path, however long: a cut one would name another file.
    Cargar((std::string(CarpetaFormatos) + libreria).c_str());
}

int CConversor::Convertir(const char* exportacion, const char* origen, const char* destino)
{
    auto funcion = reinterpret_cast<int (*)(const char*, const char*)>(ObtenerFuncion(exportacion));
    return funcion ? funcion(origen, destino) : 0;
}
