/*
 * Plane geometry in layers: angle, sign and division helpers at the bottom, then azimuths and
 * distances, then points set out along a line, and last the tests and intersections of lines.
 * Lines are handled as y = m·x + q, so vertical ones depend on the tolerance in
 * DividirConTolerancia or on a separate band in x. Heights are left out of distances and
 * intersections, and are interpolated only for points set out along a line.
 */
#include "geometria/Geometria.h"

#include <cmath>

double NormalizarAngulo(double angulo)
{
    // Infinities would never leave the loop; not-a-number passes through.
    if (!std::isfinite(angulo))
        return angulo;
    // Far from the circle the remainder is taken at once (exactly), so that
    // huge values do not spin the loop below.
    if (std::fabs(angulo) > 100.0 * GON_CIRCULO)
        angulo = std::fmod(angulo, GON_CIRCULO);
    // Both 0 and 400 leave the loop; -50 becomes 350, and 850 becomes 50 after two turns.
    while (angulo < 0.0 || angulo > GON_CIRCULO) {
        if (angulo > GON_CIRCULO)
            angulo -= GON_CIRCULO;
        else
            angulo += GON_CIRCULO;
    }
    // Folds 400 itself, and values a rounding error short of it, onto 0: -0.00001 becomes
    // 399.99999 in the loop and comes out as 0.
    if (angulo > LIMITE_ANGULO_NORMALIZADO)
        return 0.0;
    return angulo;
}

double CalcularAzimut(const Punto3D* a, const Punto3D* b)
{
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    // Coincident points have no direction; 0 is the agreed answer, so a caller that must tell it
    // from true north has to compare the points itself.
    if (std::fabs(dx) < TOLERANCIA_COMPARACION && std::fabs(dy) < TOLERANCIA_COMPARACION)
        return 0.0;
    double azimut;
    // Due east or west, where dx / dy would divide by almost nothing.
    if (std::fabs(dy) < TOLERANCIA_COMPARACION) {
        azimut = dx > 0.0 ? 100.0 : 300.0;
    } else {
        // The arctangent covers only -100 to 100 gon, so southward lines need the half turn added.
        // With dx = 1 and dy = -1 it gives -50, then 150. With dx = -1 and dy = 1 it gives -50,
        // which NormalizarAngulo turns into 350.
        azimut = std::atan(dx / dy) * RADIANES_A_GON;
        if (dy < 0.0)
            azimut += 200.0;
    }
    return NormalizarAngulo(azimut);
}

void CalcularAzimutDistancia(double* azimut, double* distancia, const Punto3D* a, const Punto3D* b,
                             double k, double correccion)
{
    const double az = NormalizarAngulo(CalcularAzimut(a, b) + correccion);
    // Dividing takes a plan distance back to the ground: 999.6 m with k = 0.9996 is 1000 m.
    const double d = DistanciaPlana(a, b) / FactorEscalaEfectivo(k);
    *azimut = az;
    *distancia = d;
}

// The part of a distance measured along direccion1 that lies across direccion2: all of it at 100
// gon between them, none at 0 or 200. The sine repeats each turn, so the difference needs no
// normalising.
double CalcularDistanciaPerpendicular(double distancia, double direccion1, double direccion2)
{
    return std::fabs(distancia * std::sin((direccion1 - direccion2) * GON_A_RADIANES));
}

// At a right angle the cosine is replaced by the tolerance, so the result stays finite, near
// 10000.
double CalcularTangente(double radianes)
{
    return DividirConTolerancia(std::sin(radianes), std::cos(radianes));
}

int CalcularSigno(double x)
{
    if (x < -TOLERANCIA_COMPARACION)
        return -1;
    if (x > TOLERANCIA_COMPARACION)
        return 1;
    return 0;
}

// Unlike CalcularSigno, zero and tiny positive values count as positive; 0 is left for values from
// -0.0001 up to, but not including, zero.
int CalcularSignoPositivo(double x)
{
    if (x < -TOLERANCIA_COMPARACION)
        return -1;
    if (x >= 0.0)
        return 1;
    return 0;
}

double DividirConTolerancia(double a, double b)
{
    // The sign of a tiny divisor is dropped on purpose: callers rely on it.
    if (std::fabs(b) < TOLERANCIA_COMPARACION)
        b = TOLERANCIA_COMPARACION;
    return a / b;
}

void OrdenarValores(double a, double b, double* minimo, double* maximo)
{
    const double menor = a < b ? a : b;
    const double mayor = a < b ? b : a;
    *minimo = menor;
    *maximo = mayor;
}

// The ends may come in either order and both belong to the interval, widened by the tolerance at
// each side.
int EstaEnIntervaloTolerancia(double a, double x, double b, double tolerancia)
{
    double minimo, maximo;
    OrdenarValores(a, b, &minimo, &maximo);
    return (minimo - tolerancia <= x && x <= maximo + tolerancia) ? 1 : 0;
}

double InterpolarLineal(double x1, double x2, double y1, double y2, double x)
{
    // With no span in x there is no slope, so the mean of both values stands in. The test is
    // exact: a tiny span is still divided by.
    if (x2 - x1 == 0.0)
        return (y1 + y2) / 2.0;
    // Values of x outside the span extrapolate: from (0, 100) to (10, 102), x = 20 gives 104.
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

void CopiarPunto(Punto3D* destino, const Punto3D* origen)
{
    destino->x = origen->x;
    destino->y = origen->y;
    destino->z = origen->z;
}

// Compares axis by axis, height included, so points one above the other do not coincide; clear z
// first to compare in plan.
int CoincidenPuntos(const Punto3D* a, const Punto3D* b)
{
    return (std::fabs(a->x - b->x) < TOLERANCIA_COMPARACION && std::fabs(a->y - b->y) < TOLERANCIA_COMPARACION
            && std::fabs(a->z - b->z) < TOLERANCIA_COMPARACION)
               ? 1
               : 0;
}

double DistanciaPlana(const Punto3D* a, const Punto3D* b)
{
    const double dx = b->x - a->x, dy = b->y - a->y;
    return std::sqrt(dx * dx + dy * dy);
}

namespace {

// Height of the line AB at plan distance d from A. At d = 0 that is A's own
// height, also when A and B share their plan position.
double CotaEnRecta(const Punto3D* a, const Punto3D* b, double distancia)
{
    if (distancia == 0.0)
        return a->z;
    // Beyond B the slope goes on. When A and B share their plan position, a distance other than 0
    // gets the mean of their heights.
    return InterpolarLineal(0.0, DistanciaPlana(a, b), a->z, b->z, distancia);
}

} // namespace

// A negative distance goes backwards from A, and with A and B coincident the point goes north. The
// result is built apart so that `punto` may be A or B.
void CalcularPuntoADistancia(const Punto3D* a, const Punto3D* b, double distancia, Punto3D* punto)
{
    const double az = CalcularAzimut(a, b) * GON_A_RADIANES;
    Punto3D resultado;
    resultado.x = a->x + distancia * std::sin(az);
    resultado.y = a->y + distancia * std::cos(az);
    resultado.z = CotaEnRecta(a, b, distancia);
    *punto = resultado;
}

void CalcularPuntoDistanciaDesplazamiento(const Punto3D* a, const Punto3D* b, double distancia,
                                          double desplazamiento, Punto3D* punto)
{
    const double az = CalcularAzimut(a, b);
    // A positive offset turns 100 gon clockwise, to the right of A->B. From (0, 0) to (0, 100),
    // distance 10 and offset 2 give (2, 10), and offset -2 gives (-2, 10).
    const double az2 = NormalizarAngulo(az + 100.0 * CalcularSigno(desplazamiento)) * GON_A_RADIANES;
    Punto3D resultado;
    CalcularPuntoADistancia(a, b, distancia, &resultado);
    resultado.x += std::fabs(desplazamiento) * std::sin(az2);
    resultado.y += std::fabs(desplazamiento) * std::cos(az2);
    resultado.z = CotaEnRecta(a, b, distancia);
    *punto = resultado;
}

// Slope as y over x, not an azimuth. A vertical line gets a large finite value, the rise divided
// by 0.0001.
double CalcularPendiente(const Punto3D* a, const Punto3D* b)
{
    return DividirConTolerancia(b->y - a->y, b->x - a->x);
}

void CalcularRecta(const Punto3D* a, const Punto3D* b, double* m, double* q)
{
    const double pendiente = CalcularPendiente(a, b);
    const double ordenada = a->y - pendiente * a->x;
    *m = pendiente;
    *q = ordenada;
}

namespace {

// Within `vertical` of A's x the line AB counts as vertical; otherwise C must
// fit y = m·x + q within `residuo`. A residual in y, not a distance across the
// line: steep lines accept a narrower band, as every caller expects.
int EnRecta(const Punto3D* a, const Punto3D* b, const Punto3D* c, double vertical, double residuo)
{
    if (std::fabs(a->x - b->x) < vertical)
        return std::fabs(a->x - c->x) < vertical ? 1 : 0;
    double m, q;
    CalcularRecta(a, b, &m, &q);
    // With a residual of 0.1 and a slope of 10, the band across the line is only about 0.01 wide
    // on each side.
    return std::fabs(m * c->x + q - c->y) < residuo ? 1 : 0;
}

// First the endless line, then the box around A and B. Both axes are needed: on a vertical line
// only y limits the length, on a level one only x.
int EnSegmento(const Punto3D* a, const Punto3D* b, const Punto3D* c, double vertical, double tolerancia)
{
    return (EnRecta(a, b, c, vertical, tolerancia) && EstaEnIntervaloTolerancia(a->x, c->x, b->x, tolerancia)
            && EstaEnIntervaloTolerancia(a->y, c->y, b->y, tolerancia))
               ? 1
               : 0;
}

} // namespace

int EstaEnRecta(const Punto3D* a, const Punto3D* b, const Punto3D* c)
{
    return EnRecta(a, b, c, TOLERANCIA_RECTA_VERTICAL, TOLERANCIA_COMPARACION);
}

// The tolerance also sets the vertical band: at 0.5, a line whose ends lie 0.4 apart in x counts
// as vertical, however short it is.
int EstaEnRectaTolerancia(const Punto3D* a, const Punto3D* b, const Punto3D* c, double tolerancia)
{
    return EnRecta(a, b, c, tolerancia, tolerancia);
}

int EstaEnSegmento(const Punto3D* a, const Punto3D* b, const Punto3D* c)
{
    return EnSegmento(a, b, c, TOLERANCIA_RECTA_VERTICAL, TOLERANCIA_COMPARACION);
}

int EstaEnSegmentoTolerancia(const Punto3D* a, const Punto3D* b, const Punto3D* c, double tolerancia)
{
    return EnSegmento(a, b, c, tolerancia, tolerancia);
}

int EstaPuntoEnSegmentoTolerancia(const Punto3D* c, double tolerancia, const Punto3D* a, const Punto3D* b)
{
    return EstaEnSegmentoTolerancia(a, b, c, tolerancia);
}

int IntersectarRectasPendiente(const Punto3D* a1, const Punto3D* a2, const Punto3D* b1, const Punto3D* b2,
                               Punto3D* punto)
{
    double m1, q1, m2, q2;
    CalcularRecta(a1, a2, &m1, &q1);
    CalcularRecta(b1, b2, &m2, &q2);
    // Nearly equal slopes count as parallel, which also keeps the division below away from zero;
    // `punto` is then left untouched.
    if (std::fabs(m1 - m2) < TOLERANCIA_COMPARACION)
        return 0;
    Punto3D resultado;
    // Equates both lines: y = x and y = -x + 2 give x = (2 - 0) / (1 + 1) = 1 and y = 1.
    resultado.x = (q2 - q1) / (m1 - m2);
    resultado.y = m2 * resultado.x + q2;
    resultado.z = 0.0;
    *punto = resultado;
    return 1;
}

int IntersectarRectas(const Punto3D* a1, const Punto3D* a2, const Punto3D* b1, const Punto3D* b2,
                      int enSegmentoA, int enSegmentoB, Punto3D* punto)
{
    // Flat copies make CoincidenPuntos compare in plan only, since ends at different heights would
    // otherwise not count as shared.
    const Punto3D pa1{a1->x, a1->y, 0.0};
    const Punto3D pa2{a2->x, a2->y, 0.0};
    const Punto3D pb1{b1->x, b1->y, 0.0};
    const Punto3D pb2{b2->x, b2->y, 0.0};
    Punto3D corte;
    // Segments sharing an end meet exactly there, even collinear or parallel.
    if (CoincidenPuntos(&pa1, &pb1) || CoincidenPuntos(&pa1, &pb2))
        corte = pa1;
    else if (CoincidenPuntos(&pa2, &pb1) || CoincidenPuntos(&pa2, &pb2))
        corte = pa2;
    else if (!IntersectarRectasPendiente(&pa1, &pa2, &pb1, &pb2, &corte))
        return 0;
    // Each flag limits its own line to the stretch between its points; with a flag at 0, a
    // crossing on that line's extension is accepted.
    if (enSegmentoA && !EstaEnSegmento(&pa1, &pa2, &corte))
        return 0;
    if (enSegmentoB && !EstaEnSegmento(&pb1, &pb2, &corte))
        return 0;
    *punto = Punto3D{corte.x, corte.y, 0.0};
    return 1;
}
