#include "common/VistasLeerPunto.h"

#include "app/CuadrosMensaje.h"

namespace {

DialogoDibujarPuntos dibujarPuntos = nullptr;
DialogoCadDesignar cadDesignar = nullptr;

void NoDisponible() { MensajeInformacion("Función no disponible"); }

} // namespace

void FijarDialogoDibujarPuntos(DialogoDibujarPuntos dialogo) { dibujarPuntos = dialogo; }
void FijarDialogoCadDesignar(DialogoCadDesignar dialogo) { cadDesignar = dialogo; }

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
        return DESIGNACION_NO_DISPONIBLE;
    }
    return cadDesignar(elemento);
}
