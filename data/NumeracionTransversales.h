#pragma once
// Point codes of cross sections: the codes of one side of a section must be
// present and distinct, so a file whose first section breaks that rule has
// the codes of every section numbered outward from the axis. The numbering
// keeps every line of the file that holds no point, never changes a
// chainage, offset or elevation, and reads and writes the file once.
#include <vector>

// One point of a cross section as this numbering sees it.
struct PuntoSeccion {
    double pk;
    double desplazamiento;  // from the axis, negative to the left
    double cota;
    char codigo[257];
    int linea = 0;  // of the file, from 0
};

int ComprobarCodigosTransversal(const char* ruta);
// The index of the axis point (offset 0 to 0.009), or the point count.
int ContarPuntosIzquierda(const std::vector<PuntoSeccion>& seccion);
int ContarPuntosDerecha(const std::vector<PuntoSeccion>& seccion);
// 1 when the file was left as it was or renumbered; 0 (the user told why)
// when it holds a line that looks like a point but is none, or cannot be
// written: the file then stays as it was.
int NumerarCodigosTransversales(const char* ruta);
void ComprobarTransversalesProyecto();
