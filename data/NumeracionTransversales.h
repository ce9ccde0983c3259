#pragma once
// Point codes of cross sections: the codes of one side of a section must be
// present and distinct, so a file whose first section breaks that rule has
// the codes of every section numbered outward from the axis.
#include <vector>

// One point of a cross section as this numbering sees it.
struct PuntoSeccion {
    double pk;
    double desplazamiento;  // from the axis, negative to the left
    double cota;
    char codigo[257];
};

int ComprobarCodigosTransversal(const char* ruta);
// The index of the axis point (offset 0 to 0.009), or the point count.
int ContarPuntosIzquierda(const std::vector<PuntoSeccion>& seccion);
int ContarPuntosDerecha(const std::vector<PuntoSeccion>& seccion);
void NumerarCodigosTransversales(const char* ruta);
void ComprobarTransversalesProyecto();
