/*
 * Builds the main window's title from the bare project name, followed by the base when there is
 * one.
 */
#include "app/TituloPrograma.h"

#include <cstdio>

#include "app/Formato.h"
#include "app/Rutas.h"

std::string NombreProyecto(const char* proyecto)
{
    if (proyecto == nullptr || proyecto[0] == '\0')
        return {};
    char ruta[260];
    // Cuts the path at 259 characters, so `nombre`, of equal size, can hold whatever part remains.
    std::snprintf(ruta, sizeof ruta, "%s", proyecto);
    QuitarExtension(ruta);
    char nombre[260];
    NombreSinCarpeta(nombre, ruta);
    return nombre;
}

std::string TituloInicio(const char* proyecto, const char* base)
{
    const std::string nombre = NombreProyecto(proyecto);
    if (base != nullptr && base[0] != '\0')
        return FormatearTexto("Ostrel - %s  Base: %s", nombre, base);
    return FormatearTexto("Ostrel - %s", nombre);
}
