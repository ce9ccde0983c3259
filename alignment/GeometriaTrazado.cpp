/*
 * Plane calculations on lines, directions, segments and polygons, plus the clothoid series. The
 * functions keep no state between calls. Some take angles in gon and others in radians, so a
 * caller must match each one. EstaDentroPoligono is the longest path: it moves the polygon so that
 * p is the origin, has CrucesPoligono list where a test line cuts it, and judges by the parity of
 * the crossings on either side of p.
 */
#include "alignment/GeometriaTrazado.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Ficheros.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"

Punto3D* DesplazarSegmento(const Punto3D& a, const Punto3D& b, double d, Punto3D* a2, Punto3D* b2)
{
    // A quarter turn is 100 gon: for a segment due north and d = -3 the direction is -100 gon,
    // giving dx = -3 and dy = 0.
    const double direccion =
        (CalcularAzimut(&a, &b) + 100.0 * CalcularSigno(d)) * GON_A_RADIANES;
    const double dx = std::fabs(d) * std::sin(direccion);
    const double dy = std::fabs(d) * std::cos(direccion);
    *a2 = Punto3D{a.x + dx, a.y + dy, a.z};
    *b2 = Punto3D{b.x + dx, b.y + dy, b.z};
    return b2;
}

int IntersectarLineas(const Punto3D& a, const Punto3D& b, const Punto3D& c, const Punto3D& d, Punto3D* punto)
{
    // Checked before the parallel test, so two aligned segments that touch at an end still answer
    // that point.
    for (const Punto3D* comun : {&a, &b}) {
        if (CoincidenPuntos(comun, &c) || CoincidenPuntos(comun, &d)) {
            *punto = Punto3D{comun->x, comun->y, 0.0};
            return 1;
        }
    }
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double vx = d.x - c.x, vy = d.y - c.y;
    const double cruz = ux * vy - uy * vx;
    // Directions within 1e-9 rad of each other never meet in the plane of a survey.
    if (std::fabs(cruz) <= 1e-9 * std::hypot(ux, uy) * std::hypot(vx, vy))
        return 0;
    // Position along ab in lengths of ab, unbounded: (0,0)-(10,0) against (4,-5)-(4,5) gives cruz
    // = 100 and t = 0.4, so the point is (4,0).
    const double t = ((c.x - a.x) * vy - (c.y - a.y) * vx) / cruz;
    *punto = Punto3D{a.x + t * ux, a.y + t * uy, 0.0};
    return 1;
}

double AnguloCartesiano(const Punto3D& a, const Punto3D& b)
{
    return NormalizarRadianes((100.0 - CalcularAzimut(&a, &b)) * GON_A_RADIANES);
}

double ConvertirRadianesAAzimut(double angulo)
{
    return NormalizarAngulo(100.0 - angulo * RADIANES_A_GON);
}

int SonAzimutsOpuestos(double a, double b, double tolerancia)
{
    const double d = NormalizarAngulo(a - b);
    return d >= 200.0 - tolerancia && d <= 200.0 + tolerancia ? 1 : 0;
}

int AzimutEntre(double a, double b, double c)
{
    const double inicio = NormalizarAngulo(a);
    const double fin = NormalizarAngulo(b);
    if (fin >= inicio)
        return inicio < c && c < fin ? 1 : 0;
    // The sweep passes north and splits in two: from 380 to 20, 390 meets the first half and 10
    // the second. c is not normalised, so the margins admit one just over 400 or under 0.
    return (inicio < c && c < 400.00005) || (-0.00005 < c && c < fin) ? 1 : 0;
}

double GiroHorario(double a, double b)
{
    return b >= a ? b - a : NormalizarAngulo(b + (400.0 - a));
}

void OrdenarAngulosArco(double* a, double* b)
{
    if (*b < *a)
        std::swap(*a, *b);
    // After the sort, this swap leaves the larger angle first, so the arc runs through angle zero.
    if (RestarAngulosRadianes(*a, *b) > PI)
        std::swap(*a, *b);
}

int PieEnSegmento(const Punto3D& a, const Punto3D& b, const Punto3D& p, double tolerancia)
{
    if (std::fabs(a.x - b.x) < TOLERANCIA_COMPARACION) {
        double bajo, alto;
        OrdenarValores(a.y, b.y, &bajo, &alto);
        return bajo - tolerancia < p.y && p.y < alto + tolerancia ? 1 : 0;
    }
    const double m = CalcularPendiente(&a, &b);
    Punto3D pie;
    if (m == 0.0) {
        pie = Punto3D{p.x, a.y, 0.0};
    } else {
        pie.x = (p.x - m * a.y + m * m * a.x + m * p.y) / (m * m + 1.0);
        pie.y = m * pie.x + a.y - m * a.x;
    }
    // The way through the foot is as long as ab when the foot lies between the ends; a foot e
    // beyond one of them adds 2e.
    return tolerancia + DistanciaPlana(&a, &b) >= DistanciaPlana(&a, &pie) + DistanciaPlana(&b, &pie) ? 1 : 0;
}

Punto3D* ProyectarEnSegmento(const Punto3D& a, const Punto3D& b, const Punto3D& p, Punto3D* pie)
{
    const double h = DistanciaPuntoRecta(&a, &b, &p);
    const double c = DistanciaPlana(&a, &p);
    // Pythagoras: h = 4 and c = 5 give 3 along ab. Rounding can turn the difference slightly
    // negative when the foot falls on a, hence the fabs.
    const double t = std::sqrt(std::fabs(c * c - h * h));
    const double ab = DistanciaPlana(&a, &b);
    if (ab > 0.0)
        InterpolarPunto3D(&a, &b, t / ab, pie);
    else
        *pie = p;
    return pie;
}

namespace {

// Positions along the test line through the origin with direction
// (sin alfa, cos alfa) where it crosses the polygon's edges; one position
// per crossing, those within 1e-8 of a listed one left out.
std::vector<double> CrucesPoligono(const std::vector<Punto3D>& v, double alfa)
{
    const Punto3D origen{};
    const Punto3D direccion{std::sin(alfa * GON_A_RADIANES), std::cos(alfa * GON_A_RADIANES), 0.0};
    std::vector<double> cruces;
    const int n = static_cast<int>(v.size());
    for (int j = 0; j < n; ++j) {
        const Punto3D& a = v[j];
        const Punto3D& b = v[(j + 1) % n];
        Punto3D corte;
        if (!IntersectarRectas(&origen, &direccion, &a, &b, 0, 1, &corte))
            continue;
        double bajo, alto;
        OrdenarValores(a.x, b.x, &bajo, &alto);
        if (!EstaEnIntervalo(bajo, corte.x, alto))
            continue;
        // A line through a vertex can meet both of its edges at one place; listed twice, that
        // crossing would upset the parity count.
        const bool repetido = std::any_of(cruces.begin(), cruces.end(),
                                          [&](double c) { return std::fabs(c - corte.y) < 1e-8; });
        if (!repetido)
            cruces.push_back(corte.y);
    }
    return cruces;
}

} // namespace

// The crossing list grows with the polygon, so no crossing is ever lost or
// written past its end however dense the polygon.
int EstaDentroPoligono(int n, const Punto3D* vertices, const Punto3D& p)
{
    if (n < 1)
        return 0;
    // CrucesPoligono joins the last vertex to the first itself, so a repeated closing vertex is
    // dropped.
    if (n > 1 && DistanciaPlana(&vertices[0], &vertices[n - 1]) < TOLERANCIA_COMPARACION)
        --n;
    Punto3D minimo, maximo;
    CalcularEnvolvente3D(n, vertices, &minimo, &maximo);
    if (!EstaEnRectangulo(&minimo, &p, &maximo))
        return 0;

    std::vector<Punto3D> relativos(vertices, vertices + n);
    for (Punto3D& v : relativos) {
        v.x -= p.x;
        v.y -= p.y;
    }
    std::vector<double> cruces = CrucesPoligono(relativos, 0.0);
    // A line normally crosses a closed outline an even number of times, so an odd count calls for
    // another direction. Steps of 30 miss 100 gon, where the line runs east-west and the y
    // positions could not be told apart.
    for (double alfa = 30.0; cruces.size() % 2 == 1 && alfa < 200.0; alfa += 30.0)
        cruces = CrucesPoligono(relativos, alfa);
    if (cruces.size() < 2)
        return 0;

    // Zero stands for p: crossings at -5 and 2 leave one on each side, an odd count, so p is
    // inside.
    cruces.push_back(0.0);
    std::sort(cruces.begin(), cruces.end());
    const int cuantos = static_cast<int>(cruces.size());
    const int s = static_cast<int>(std::find(cruces.begin(), cruces.end(), 0.0) - cruces.begin());
    if (s == 0 || s == cuantos - 1)
        return 0;
    const int antes = s;
    const int despues = cuantos - s - 1;
    int resultado = antes % 2 == 1 ? 1 : 0;
    if (antes % 2 != despues % 2) {
        // A vertex touched by the test line gives two crossings at almost the
        // same place: the closest pair counts as one.
        int mejor = -1;
        for (int k = 0; k + 1 < cuantos; ++k) {
            if (k == s || k + 1 == s)
                continue;
            if (mejor < 0 || cruces[k + 1] - cruces[k] < cruces[mejor + 1] - cruces[mejor])
                mejor = k;
        }
        // Merging a pair before p flips the parity there: with -3, -2.999 and 4, the two crossings
        // before p become one, so p is inside.
        if (mejor >= 0 && mejor + 1 < s)
            resultado = 1 - resultado;
    }
    return resultado;
}

std::FILE* AbrirListado(const char* nombre)
{
    return AbrirFicheroEscritura(nombre);
}

void PuntoSegunAzimut(const Punto3D* origen, double distancia, double azimutRadianes, Punto3D* destino)
{
    *destino = Punto3D{origen->x + distancia * std::sin(azimutRadianes),
                       origen->y + distancia * std::cos(azimutRadianes), origen->z};
}

void SerieClotoide(double t, double* sx, double* sy)
{
    const double t2 = t * t;
    *sx = 2.0 * t - std::pow(t, 3) / 5.0 + std::pow(t, 5) / 108.0 - std::pow(t, 7) / 4680.0 +
          std::pow(t, 9) / 342720.0;
    *sy = 2.0 * t2 / 3.0 - std::pow(t, 4) / 21.0 + std::pow(t, 6) / 660.0 - std::pow(t, 8) / 37800.0 +
          std::pow(t, 10) / 3447360.0;
}

double RadioDesdeAbscisa(double x, double t)
{
    double sx, sy;
    SerieClotoide(t, &sx, &sy);
    // The series is for radius 1 and scales with the radius: t = 0.5 gives sx near 0.9753, so x =
    // 97.53 means a radius of about 100. t must not be 0, where sx is 0.
    return x / sx;
}

double RadioDesdeOrdenada(double y, double t)
{
    double sx, sy;
    SerieClotoide(t, &sx, &sy);
    return y / sy;
}
