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
    if (funcion == nullptr)
        return 0;
    const int respuesta = funcion(origen, destino);
    if (respuesta != 0)
        return respuesta == CONVERSION_RECHAZADA_AVISADA ? 1 : respuesta;
    // Asked while the library is still loaded: it is unloaded with the wrapper.
    auto avisado = reinterpret_cast<int (*)()>(ObtenerFuncion("RechazoAvisado"));
    return avisado != nullptr && avisado() != 0 ? CONVERSION_RECHAZADA_AVISADA : 0;
}
