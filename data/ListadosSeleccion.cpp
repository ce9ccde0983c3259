/*
 * Forwards each request to choose a row to a function pointer installed at run time, so this code
 * needs no link to the dialogs behind it.
 */
#include "data/ListadosSeleccion.h"

#include <utility>

#include "app/CuadrosMensaje.h"

namespace {

// Null until the matching Fijar function stores a listing.
ListadoPuntosSeleccion listadoPuntos = nullptr;
ListadoBasesSeleccion listadoBases = nullptr;
ListadoCompletoSeleccion listadoCompleto = nullptr;

void NoDisponible() { MensajeInformacion("Función no disponible"); }

} // namespace

// Returns the listing held before, so a caller can put it back later; nullptr makes the choice
// unavailable again.
ListadoPuntosSeleccion FijarListadoPuntos(ListadoPuntosSeleccion listado)
{
    return std::exchange(listadoPuntos, listado);
}
ListadoBasesSeleccion FijarListadoBases(ListadoBasesSeleccion listado)
{
    return std::exchange(listadoBases, listado);
}
ListadoCompletoSeleccion FijarListadoCompleto(ListadoCompletoSeleccion listado)
{
    return std::exchange(listadoCompleto, listado);
}

int ElegirEnListadoPuntos(const char* ruta, Pun_t* elegido)
{
    if (listadoPuntos == nullptr) {
        // Nothing is written to elegido here, so its content means nothing after a 0.
        NoDisponible();
        return 0;
    }
    return listadoPuntos(ruta, elegido);
}

int ElegirEnListadoBases(const char* ruta, Bse_t* elegido)
{
    if (listadoBases == nullptr) {
        NoDisponible();
        return 0;
    }
    return listadoBases(ruta, elegido);
}

int ElegirEnListadoCompleto(const char* ruta, int tipoListado, char* nombreElegido)
{
    if (listadoCompleto == nullptr) {
        NoDisponible();
        return 0;
    }
    return listadoCompleto(ruta, tipoListado, nombreElegido);
}
