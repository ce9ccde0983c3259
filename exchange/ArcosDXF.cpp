#include "exchange/ArcosDXF.h"

#include <cmath>

#include "geometria/Geometria.h"

namespace {

constexpr double GRADOS_VUELTA = 360.0;

VerticeDXF_t VerticeEnDireccion(const Punto3D& centro, double radio, double direccion)
{
    return {centro.x + radio * std::sin(direccion), centro.y + radio * std::cos(direccion), centro.z, 0.0};
}

} // namespace

double BulgeArcoDXF(double cuerda, double a1, double a2, double radio)
{
    if (a1 > a2 && radio > 0.0)
        a2 += 2.0 * PI;
    else if (a1 < a2 && radio < 0.0)
        a1 += 2.0 * PI;
    const double barrido = std::fabs(a2 - a1);
    const int sentido = CalcularSigno(radio);
    // An arc whose ends meet has no chord to measure the bulge against.
    if (sentido == 0 || cuerda == 0.0)
        return 0.0;
    return -sentido * 2.0 * std::fabs(radio) * (1.0 - std::cos(barrido / 2.0)) / cuerda;
}

int ArcoDXFAVertices(const Punto3D& centro, double radio, double inicioGrados, double finGrados,
                     VerticeDXF_t* vertices)
{
    // Equal angles: no length at all. Angles a whole number of turns apart:
    // the full circle (the ends would meet and leave no chord).
    if (inicioGrados == finGrados)
        return 0;
    if (std::fmod(finGrados - inicioGrados, GRADOS_VUELTA) == 0.0) {
        CirculoDXFAVertices(centro, radio, vertices);
        return VERTICES_CIRCULO_DXF;
    }
    double a1 = (90.0 - inicioGrados) * PI / 180.0;
    double a2 = (90.0 - finGrados) * PI / 180.0;
    VerticeDXF_t p1 = VerticeEnDireccion(centro, radio, a1);
    VerticeDXF_t p2 = VerticeEnDireccion(centro, radio, a2);

    // The turn from the azimuths of the two ends, across north where needed.
    const Punto3D q1{p1.x, p1.y, p1.z}, q2{p2.x, p2.y, p2.z};
    double z1 = CalcularAzimut(&centro, &q1);
    double z2 = CalcularAzimut(&centro, &q2);
    if (z1 - z2 > 200.0)
        z2 += 400.0;
    else if (z2 - z1 > 200.0)
        z1 += 400.0;
    const int giro = z2 > z1 ? 1 : -1;
    const double radioConSigno = giro * radio;
    if (giro == 1) {
        std::swap(a1, a2);
        std::swap(p1, p2);
    }
    const double cuerda = std::hypot(p2.x - p1.x, p2.y - p1.y);
    p1.bulge = BulgeArcoDXF(cuerda, a1, a2, radioConSigno);
    p2.bulge = 0.0;
    vertices[0] = p1;
    vertices[1] = p2;
    return VERTICES_ARCO_DXF;
}

void CirculoDXFAVertices(const Punto3D& centro, double radio, VerticeDXF_t* vertices)
{
    for (int i = 0; i < VERTICES_CIRCULO_DXF; i++)
        vertices[i] = VerticeEnDireccion(centro, radio, (i % 4) * PI / 2.0);
    const double cuerda = std::hypot(vertices[1].x - vertices[0].x, vertices[1].y - vertices[0].y);
    const double bulge = BulgeArcoDXF(cuerda, 0.0, PI / 2.0, radio);
    for (int i = 0; i < VERTICES_CIRCULO_DXF - 1; i++)
        vertices[i].bulge = bulge;
}
