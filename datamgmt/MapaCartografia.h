#pragma once
// What the cartography view computes, as plain functions a test calls
// without a window: the samples of the alignment it draws, the nearest
// vertex to a tap, the distance between two taps and the listing of a
// drawing polyline. Metres, x east and y north; azimuths in gon.
#include "app/Vector.h"
#include "data/FicheroEje.h"
#include "data/FicheroPuntos.h"
#include "exchange/Cartografia.h"
#include "geometria/Punto3D.h"

class VistaDibujo;

// Samples per alignment drawn: the chainage range in this many steps.
constexpr int PASOS_MUESTREO_CARTO = 50;
// A pick farther than this many pixels across from every vertex finds none.
constexpr int PIXELES_ENGANCHE_CARTO = 50;

struct MuestrasEje {
    Vector<double> x{128};
    Vector<double> y{128};
    Vector<double> z{128};  // elevation of the alignment at the sample
    void Vaciar();
    int Num() const { return x.NumElementos(); }
};

// From the first record's chainage to the last one's, every (last - first)
// / 50 metres while the chainage does not pass the last one; a table whose
// chainages do not advance gives its first point once. Returns the count.
int MuestrearEjeCarto(Vector<Eje_t>& tabla, MuestrasEje& muestras);

// What a pick found: the vertex and, for a drawing record, its index and
// layer (left as they were for a point or an alignment sample).
struct Enganche {
    Punto3D punto;
    int elemento = -1;
    char capa[256] = "";
};

// The nearest vertex to `w` among the visible drawing records (polyline
// vertices, line ends, text insertion points), the points when "*PUNTOS "
// is visible and the alignment samples when "*EJE " is. When it lies more
// than 50 pixels across from `w` in `vista`, its x and y become 0.
Enganche EngancharCarto(const Cartografia& cartografia, const Vector<Pun_t>& puntos, const MuestrasEje& muestras,
                        const VistaDibujo& vista, const Punto3D& w);

// Writes the polyline's vertices, one line each: the distance run along it,
// X, Y, the azimuth to the next vertex (the last repeats the one before) and
// two zeros. 1 when the whole file was written; 0 when it could not be, and
// an older file of that name stays as it was.
int EscribirListadoPolilinea(const pol_t& polilinea, const char* ruta);
