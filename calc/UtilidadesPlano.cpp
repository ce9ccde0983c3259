/*
 * Turns points and angles into new points, ratios, areas, limits and yes-or-no answers. The arc
 * test is layered: EstaEnArco checks the distance to the centre, then EstaEnArcoAngular checks the
 * direction, using the sweep to recognise a full circle. Angles in radians are brought into one
 * turn by NormalizarRadianes before they are compared. Results go into points the caller supplies,
 * and the point arithmetic writes them through AsignarPunto3D.
 */
#include "calc/UtilidadesPlano.h"

#include <cmath>

#include "geometria/Geometria.h"

// Adds or takes off a single turn, so the input must lie between -2pi and 4pi to end up in range:
// 7.0 gives about 0.717. Exactly 2pi stays 2pi and is not turned into 0.
double NormalizarRadianes(double angulo)
{
    if (angulo > DOS_PI)
        return angulo - DOS_PI;
    if (angulo < 0.0)
        return angulo + DOS_PI;
    return angulo;
}

// The subtraction from 100 gon moves the zero from north to +X and reverses the sense: azimuth 0
// gives pi/2, and azimuth 300 gives -pi, which is normalised to pi.
double ConvertirAzimutARadianes(double azimut)
{
    return NormalizarRadianes((100.0 - azimut) * GON_A_RADIANES);
}

// The x difference goes first into atan2, so the angle counts clockwise from +Y, unlike the angle
// of ConvertirAzimutARadianes. Two coincident points give 0.
double CalcularAzimutRadianes(const Punto3D* a, const Punto3D* b)
{
    return NormalizarRadianes(std::atan2(b->x - a->x, b->y - a->y));
}

// When one angle is in the last quarter turn and the other in the first half, the smaller gets a
// full turn before subtracting. For a = 0.1 and b = 6.2, a becomes 6.383 and the result is 0.183,
// not -6.1. Other pairs give the plain difference.
double RestarAngulosRadianes(double a, double b)
{
    a = NormalizarRadianes(a);
    b = NormalizarRadianes(b);
    if (a > 1.5 * PI && b < PI)
        b += DOS_PI;
    else if (b > 1.5 * PI && a < PI)
        a += DOS_PI;
    return a - b;
}

int CoincidenAngulos(double a, double b, double toleranciaGon)
{
    // A difference slightly below zero comes back close to a full circle, so both ends of the
    // range count as equal.
    const double d = NormalizarAngulo(a - b);
    return (d >= GON_CIRCULO - toleranciaGon || d <= toleranciaGon) ? 1 : 0;
}

// Measures counter-clockwise for sentido >= 0 and clockwise otherwise, with both angles within one
// turn. From 6.0 to 0.5 counter-clockwise is 2pi - 5.5, about 0.783. Equal ends give 0 in the
// first case and 2pi in the second.
double CalcularBarridoAngular(double sentido, double inicio, double fin)
{
    if (sentido >= 0.0)
        return inicio <= fin ? fin - inicio : DOS_PI - (inicio - fin);
    return inicio > fin ? inicio - fin : DOS_PI - (fin - inicio);
}

// Takes azimut in gon but inicio and fin in radians. A clockwise arc has its ends swapped, so one
// counter-clockwise test from desde to hasta serves both senses. With desde = 6.0 and hasta = 0.5,
// t = 0.2 is inside and t = 3.0 is outside.
int EstaEnArcoAngular(double azimut, double inicio, double fin, double sentido)
{
    if (CalcularBarridoAngular(sentido, inicio, fin) > BARRIDO_CIRCULO_COMPLETO)
        return 1;
    const double t = ConvertirAzimutARadianes(azimut);
    const double desde = sentido >= 0.0 ? inicio : fin;
    const double hasta = sentido >= 0.0 ? fin : inicio;
    if (hasta >= desde)
        return (desde <= t && t <= hasta) ? 1 : 0;
    return (t >= desde || t <= hasta) ? 1 : 0;  // the range wraps through 0
}

// The sign of radio carries the sense of the arc and its absolute value the length, so inicio and
// fin must describe directions towards the centre as well.
int EstaEnArco(const Punto3D* centro, const Punto3D* p, double radio, double inicio, double fin)
{
    if (std::fabs(DistanciaPlana(centro, p) - std::fabs(radio)) > TOLERANCIA_COMPARACION)
        return 0;
    // The direction tested runs from the point towards the centre.
    return EstaEnArcoAngular(CalcularAzimut(p, centro), inicio, fin, radio);
}

// Takes the coordinates by value, so they are fully computed before p changes. That lets the
// functions built on it write over one of their own operands.
Punto3D* AsignarPunto3D(Punto3D* p, double x, double y, double z)
{
    p->x = x;
    p->y = y;
    p->z = z;
    return p;
}

Punto3D* AnularPunto(Punto3D* p)
{
    return AsignarPunto3D(p, 0.0, 0.0, 0.0);
}

Punto3D* SumarPunto(Punto3D* p, const Punto3D* q)
{
    return AsignarPunto3D(p, p->x + q->x, p->y + q->y, p->z + q->z);
}

Punto3D* RestarPunto(Punto3D* p, const Punto3D* q)
{
    return AsignarPunto3D(p, p->x - q->x, p->y - q->y, p->z - q->z);
}

void ObtenerPuntoMedio(const Punto3D* a, const Punto3D* b, Punto3D* medio)
{
    AsignarPunto3D(medio, (a->x + b->x) / 2.0, (a->y + b->y) / 2.0, (a->z + b->z) / 2.0);
}

void ProductoVectorial(Punto3D* resultado, const Punto3D* a, const Punto3D* b)
{
    AsignarPunto3D(resultado, a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z,
                   a->x * b->y - a->y * b->x);
}

double CalcularDeterminante3(const Punto3D* a, const Punto3D* b, const Punto3D* c)
{
    return a->x * (b->y * c->z - b->z * c->y) - a->y * (b->x * c->z - b->z * c->x)
           + a->z * (b->x * c->y - b->y * c->x);
}

int IgualesXY(const Punto3D* a, const Punto3D* b)
{
    return (a->x == b->x && a->y == b->y) ? 1 : 0;
}

int CoincidenXY(const Punto3D* a, const Punto3D* b)
{
    return CoincidenXYTolerancia(a, b, TOLERANCIA_COMPARACION);
}

// Each axis is compared by itself and strictly, so the accepted zone is an open square around the
// point, and a tolerance of 0 matches nothing.
int CoincidenXYTolerancia(const Punto3D* a, const Punto3D* b, double tolerancia)
{
    return (std::fabs(a->x - b->x) < tolerancia && std::fabs(a->y - b->y) < tolerancia) ? 1 : 0;
}

Punto3D* CalcularPuntoPolarRadianes(const Punto3D* origen, double angulo, Punto3D* punto,
                                    double distancia)
{
    const double dx = std::cos(angulo) * distancia;
    const double dy = std::sin(angulo) * distancia;
    // An offset below the tolerance is dropped, so the residue of cos(pi/2) does not disturb x
    // when DesplazarPuntoEnY moves a point along y.
    const double x = std::fabs(dx) < TOLERANCIA_COMPARACION ? origen->x : origen->x + dx;
    const double y = std::fabs(dy) < TOLERANCIA_COMPARACION ? origen->y : origen->y + dy;
    return AsignarPunto3D(punto, x, y, origen->z);
}

Punto3D* DesplazarPuntoEnY(const Punto3D* origen, Punto3D* punto, double distancia)
{
    return CalcularPuntoPolarRadianes(origen, PI / 2.0, punto, distancia);
}

double CalcularPendientePerpendicular(const Punto3D* a, const Punto3D* b)
{
    const double m = CalcularPendiente(a, b);
    // A horizontal segment has a vertical perpendicular; a slope of size 1e8 replaces the division
    // by zero, signed by the order of the two x.
    if (m == 0.0)
        return -CalcularSigno(a->x - b->x) * 1e8;
    return -1.0 / m;
}

int CalcularRectaComprobada(const Punto3D* a, const Punto3D* b, double* m, double* q)
{
    CalcularRecta(a, b, m, q);
    return std::isfinite(*m) ? 1 : 0;
}

// Distances have no sign, so a point outside the segment is negative when nearer to a. With a at 0
// and b at 10 on one line, c at 4 gives 0.4, at 12 gives 1.2 and at -3 gives -0.3.
double CalcularRazonEnSegmento(const Punto3D* a, const Punto3D* b, const Punto3D* c)
{
    const double ab = DistanciaPlana(a, b);
    // A segment without length has no ratio; its first end stands for it.
    if (ab == 0.0)
        return 0.0;
    const double r = DistanciaPlana(a, c) / ab;
    if (EstaEnSegmento(a, b, c))
        return r;
    return DistanciaPlana(a, c) < DistanciaPlana(b, c) ? -r : r;
}

int EstaEnInteriorSegmento(const Punto3D* a, const Punto3D* b, const Punto3D* c, double tolerancia)
{
    // The ends are excluded with the fixed comparison tolerance; tolerancia only governs the
    // segment test that follows.
    if (CoincidenXY(a, c) || CoincidenXY(b, c))
        return 0;
    return EstaEnSegmentoTolerancia(a, b, c, tolerancia);
}

int EstaEnIntervalo(double minimo, double x, double maximo)
{
    return (minimo <= x && x <= maximo) ? 1 : 0;
}

int EstaEnRectangulo(const Punto3D* esquina1, const Punto3D* p, const Punto3D* esquina2)
{
    double xMin, xMax, yMin, yMax;
    OrdenarValores(esquina1->x, esquina2->x, &xMin, &xMax);
    OrdenarValores(esquina1->y, esquina2->y, &yMin, &yMax);
    return (EstaEnIntervalo(xMin - TOLERANCIA_COMPARACION, p->x, xMax + TOLERANCIA_COMPARACION)
            && EstaEnIntervalo(yMin - TOLERANCIA_COMPARACION, p->y, yMax + TOLERANCIA_COMPARACION))
               ? 1
               : 0;
}

int CompararPorX(const void* a, const void* b)
{
    const double x1 = *static_cast<const double*>(a);
    const double x2 = *static_cast<const double*>(b);
    // Compared rather than subtracted, because a difference such as 0.4 would become 0 as an int.
    return x1 < x2 ? -1 : (x1 > x2 ? 1 : 0);
}

void ExtenderEnvolvente(Punto3D* minimo, Punto3D* maximo, const Punto3D& p)
{
    minimo->x = std::fmin(minimo->x, p.x);
    minimo->y = std::fmin(minimo->y, p.y);
    minimo->z = std::fmin(minimo->z, p.z);
    maximo->x = std::fmax(maximo->x, p.x);
    maximo->y = std::fmax(maximo->y, p.y);
    maximo->z = std::fmax(maximo->z, p.z);
}

void CalcularEnvolvente3D(int n, const Punto3D* puntos, Punto3D* minimo, Punto3D* maximo)
{
    // With no points the box is left as the caller had it. Otherwise it starts from the first
    // point, so the origin is not drawn into it.
    if (n <= 0)
        return;
    *minimo = *maximo = puntos[0];
    for (int i = 1; i < n; i++)
        ExtenderEnvolvente(minimo, maximo, puntos[i]);
}

void CalcularLimites3D(Punto3D* minimo, Punto3D* maximo, const Punto3D* puntos, int n)
{
    CalcularEnvolvente3D(n, puntos, minimo, maximo);
}

void CalcularEnvolventePlanta(Punto3D* minimo, Punto3D* maximo, const Punto3D* puntos, int n)
{
    // Needed here too: without it an empty list would still have its z limits set to 0.
    if (n <= 0)
        return;
    CalcularEnvolvente3D(n, puntos, minimo, maximo);
    minimo->z = maximo->z = 0.0;
}

// Sums signed trapezoids, joining the last vertex to the first, so the list need not repeat its
// start. The absolute value makes the winding irrelevant.
double CalcularAreaPoligono(int n, const Punto3D* puntos)
{
    double suma = 0.0;
    for (int i = 0; i < n; i++) {
        const Punto3D& anterior = puntos[i == 0 ? n - 1 : i - 1];
        suma += (puntos[i].x - anterior.x) * (puntos[i].y + anterior.y);
    }
    return std::fabs(suma) / 2.0;
}

double CalcularAreaTriangulo(const Punto3D* a, const Punto3D* b, const Punto3D* c)
{
    return std::fabs(a->x * b->y - a->x * c->y + b->x * c->y - b->x * a->y + c->x * a->y
                     - c->x * b->y)
           * 0.5;
}

// The mean of the vertices, not weighted by area, with z left at 0; an empty list gives the
// origin. The result is cleared first, so it must not be one of the input points.
void CalcularCentroide(const Punto3D* puntos, int n, Punto3D* centroide)
{
    AnularPunto(centroide);
    if (n < 1)
        return;
    for (int i = 0; i < n; i++) {
        centroide->x += puntos[i].x;
        centroide->y += puntos[i].y;
    }
    centroide->x /= n;
    centroide->y /= n;
}

// Each chord gives k + ax·xc + ay·yc = 0, and the two equations are solved for the centre relative
// to P1. For (0,0), (1,1), (2,0): det = 8, xc = 1, yc = 0 and the radius is 1. The azimuths run
// from the centre to P1 and P2. A return of 0 leaves the outputs untouched.
int CalcularCirculoTresPuntos(Punto3D* centro, double* radio, double* azimut1, double* azimut2,
                              const Punto3D* p1, const Punto3D* p2, const Punto3D* p3)
{
    // The chord equations with P1 as origin: squared map coordinates would
    // cancel to a few significant digits and cost millimetres on a short arc.
    const double x2 = p2->x - p1->x, y2 = p2->y - p1->y, x3 = p3->x - p1->x, y3 = p3->y - p1->y;
    const double k1 = x3 * x3 + y3 * y3;
    const double a3x = -2.0 * x3;
    const double a3y = -2.0 * y3;
    const double k2 = x2 * x2 + y2 * y2;
    const double a2x = -2.0 * x2;
    const double a2y = -2.0 * y2;
    const double det = a3x * a2y - a2x * a3y;
    if (det == 0.0)
        return 0;  // collinear points
    const double xc = (k2 * a3y - k1 * a2y) / det;
    // With P1 and P3 at the same y the P1-P3 equation has no y term: the y
    // comes from the P1-P2 equation (det != 0 makes a2y non-zero then).
    const double yc = a3y != 0.0 ? (-k1 - a3x * xc) / a3y : (-k2 - a2x * xc) / a2y;
    AsignarPunto3D(centro, p1->x + xc, p1->y + yc, 0.0);
    *radio = DistanciaPlana(p1, centro);
    *azimut1 = CalcularAzimut(centro, p1);
    *azimut2 = CalcularAzimut(centro, p2);
    return 1;
}
