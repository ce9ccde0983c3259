#pragma once
// What the drawing window tells about an element under a point: a text, the
// detail lines (their positions also outline the element), the detail line
// the point selects and the world position of that line.
#include "app/Vector.h"

constexpr int LONGITUD_TEXTO_INFO = 260;
constexpr int LONGITUD_DETALLE_INFO = 104;
// Coordinates of a point that is not set.
constexpr double COORDENADA_NO_FIJADA = -99999999.0;

struct InfoElemento_t {
    char etiqueta[LONGITUD_DETALLE_INFO];
    double x;
    double y;
    double z;
    char valor[LONGITUD_DETALLE_INFO];
};

// A measured point, and a vertex of the window's polylines.
struct Coord_t {
    double x;
    double y;
    double z;  // the measuring tool keeps 1.0 here for a point taken from an element
};

class InfoElementoCAD {
public:
    InfoElementoCAD();
    ~InfoElementoCAD() = default;

    // Empties the text (at most 259 characters are kept).
    void FijarTexto(const char* texto);
    void Vaciar();
    // Appends a detail line; labels and values are cut to 103 characters.
    int AnadirDetalle(const char* etiqueta, double x, double y, double z, const char* valor);

    char texto[LONGITUD_TEXTO_INFO];
    Vector<InfoElemento_t> detalle;
    int tipo;
    double x;
    double y;
    // The kind of item the element is (CItemCAD::Tipo); -1 when none.
    int tipoItem;
};
