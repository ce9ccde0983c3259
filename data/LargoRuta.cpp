/*
 * Lets a path of exactly `maximo` characters pass silently and reports only a longer one.
 */
#include "data/LargoRuta.h"

#include <string>

#include "app/CuadrosMensaje.h"

int RutaCabe(std::string_view ruta, std::size_t maximo)
{
    if (ruta.size() <= maximo)
        return 1;
    MensajeError(0, 5, 106, std::string(ruta), static_cast<int>(ruta.size()), static_cast<int>(maximo));
    return 0;
}
