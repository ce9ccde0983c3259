#include "datamgmt/GuardarListado.h"

int ComprobarAntesDeGuardar(const LecturaEntera& lectura, const char* ruta, const std::function<void()>& releer)
{
    if (lectura.SinCambios())
        return 1;
    if (!PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 207, ruta))
        return 0;
    releer();
    return LISTADO_RELEIDO;
}
