#pragma once
// The axes of a profile drawn in the drawing window: x along the profile in
// metres, y the elevation times the window's vertical factor, with ticks and
// labels at round steps and, on a large profile, the largest chainage (or
// length) and elevation written at the ends of the axes.
#include <string>
#include <vector>

#include "platform/WinTypes.h"

class CBrenzCAD;

// The profile a layer holds: the superelevation is never exaggerated; the
// longitudinal profile, the surface section and the vertical alignment
// write their largest values.
enum class CapaPerfil { Longitudinal, Peraltes, Seccion, Rasante, Otra };

struct LineaPerfil {
    double x1, y1, x2, y2;
    COLORREF color;
};
struct TextoPerfil {
    double x, y;
    std::string texto;
    double altura;
};
struct DibujoEjesPerfil {
    std::vector<LineaPerfil> lineas;
    std::vector<TextoPerfil> textos;
};

// Label height from the horizontal extent b - a and the vertical d - c.
double TamanoTextoPerfil(double a, double b, double c, double d, double base);

// The lines and texts of the axes of data spanning (x0, y0)-(x1, y1) in
// profile coordinates, with the given vertical factor.
DibujoEjesPerfil CalcularEjesPerfil(int factor, double x0, double y0, double x1, double y1, double margenVertical,
                                    double margenHorizontal, CapaPerfil capa, bool lineaCero);

// The layer's profile, by its name against the catalogue's layer names.
CapaPerfil TipoCapaPerfil(const char* capa);

// Adds the axes to the layer: lines black (the zero line green), texts of
// height in world units in the window's contrast colour.
void DibujarEjesPerfil(CBrenzCAD* ventana, double x0, double y0, double x1, double y1, double margenVertical,
                       double margenHorizontal, const char* capa, bool lineaCero);
