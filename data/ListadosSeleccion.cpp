#include "data/ListadosSeleccion.h"

#include "app/CuadrosMensaje.h"

namespace {

ListadoPuntosSeleccion listadoPuntos = nullptr;
ListadoBasesSeleccion listadoBases = nullptr;
ListadoCompletoSeleccion listadoCompleto = nullptr;

void NoDisponible() { MensajeInformacion("Función no disponible"); }

} // namespace

void FijarListadoPuntos(ListadoPuntosSeleccion listado) { listadoPuntos = listado; }
void FijarListadoBases(ListadoBasesSeleccion listado) { listadoBases = listado; }
void FijarListadoCompleto(ListadoCompletoSeleccion listado) { listadoCompleto = listado; }

int ElegirEnListadoPuntos(const char* ruta, Pun_t* elegido)
{
    if (listadoPuntos == nullptr) {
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
