/*
 * Gives point selection access to four views that are plugged in at run time as function pointers.
 * Each Fijar function stores a pointer, and the matching selection function passes its arguments
 * on and returns the view's answer unchanged. With no view registered, the user gets a notice and
 * the output arguments are left untouched.
 */
#include "stakeout/VistasLeerPunto.h"

#include "app/CuadrosMensaje.h"

namespace {

// One set for the whole program: registering again replaces the earlier view, and registering null
// makes it unavailable.
ListadoPuntosSeleccion listadoPuntos = nullptr;
ListadoBasesSeleccion listadoBases = nullptr;
DialogoDibujarPuntos dibujarPuntos = nullptr;
DialogoCadDesignar cadDesignar = nullptr;

void NoDisponible() { MensajeInformacion("Función no disponible"); }

} // namespace

void FijarListadoPuntos(ListadoPuntosSeleccion listado) { listadoPuntos = listado; }
void FijarListadoBases(ListadoBasesSeleccion listado) { listadoBases = listado; }
void FijarDialogoDibujarPuntos(DialogoDibujarPuntos dialogo) { dibujarPuntos = dialogo; }
void FijarDialogoCadDesignar(DialogoCadDesignar dialogo) { cadDesignar = dialogo; }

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

int ElegirEnVistaPuntos(Pun_t* puntos, int n, const Pun_t& actual, char* nombreElegido)
{
    if (dibujarPuntos == nullptr) {
        NoDisponible();
        return 0;
    }
    return dibujarPuntos(puntos, n, actual, nombreElegido);
}

int DesignarEnDibujo(ElementoDesignado_t* elemento)
{
    if (cadDesignar == nullptr) {
        NoDisponible();
        // Its own code, where the three functions above return 0.
        return DESIGNACION_NO_DISPONIBLE;
    }
    return cadDesignar(elemento);
}
