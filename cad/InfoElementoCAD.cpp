/*
 * Holds fixed-size text buffers and a growing list of detail lines; Vaciar gives the constructor
 * and later resets the same blank state.
 */
#include "cad/InfoElementoCAD.h"

#include <cstdio>

InfoElementoCAD::InfoElementoCAD() : detalle(128)
{
    Vaciar();
}

void InfoElementoCAD::FijarTexto(const char* t)
{
    std::snprintf(texto, sizeof texto, "%s", t ? t : "");
}

void InfoElementoCAD::Vaciar()
{
    texto[0] = '\0';
    detalle.Reiniciar();
    tipo = -1;
    tipoItem = -1;
    x = COORDENADA_NO_FIJADA;
    y = COORDENADA_NO_FIJADA;
}

int InfoElementoCAD::AnadirDetalle(const char* etiqueta, double px, double py, double pz, const char* valor)
{
    InfoElemento_t d{};
    // A null label or value is stored as empty text, and snprintf ends a cut one with its
    // terminator.
    std::snprintf(d.etiqueta, sizeof d.etiqueta, "%s", etiqueta ? etiqueta : "");
    std::snprintf(d.valor, sizeof d.valor, "%s", valor ? valor : "");
    d.x = px;
    d.y = py;
    d.z = pz;
    return detalle.Anadir(d);
}
