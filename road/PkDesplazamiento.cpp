#include "road/PkDesplazamiento.h"

#include <cmath>
#include <vector>

#include "geometria/Geometria.h"
#include "road/IndiceEje.h"
#include "road/PuntoPkDesplazamiento.h"

thread_local CacheElementoEje_t CacheElementoEje;

double DistanciaPuntoRecta(const Punto3D* a, const Punto3D* b, const Punto3D* p)
{
    if (std::fabs(a->x - b->x) < TOLERANCIA_COMPARACION)
        return std::fabs(p->x - a->x);
    const double m = CalcularPendiente(a, b);
    return std::fabs(m * p->x - p->y + (a->y - m * a->x)) / std::sqrt(m * m + 1.0);
}

void InterpolarPunto3D(const Punto3D* a, const Punto3D* b, double t, Punto3D* punto)
{
    const Punto3D r{a->x + t * (b->x - a->x), a->y + t * (b->y - a->y), a->z + t * (b->z - a->z)};
    *punto = r;
}

void ProyectarPuntoSobreRecta(const Punto3D* a, const Punto3D* b, const Punto3D* p, Punto3D* pie)
{
    const double h = DistanciaPuntoRecta(a, b, p);
    // From the end farther from P the foot lies at sqrt(d² - h²) along the
    // line, away from the cancellation near the nearer end.
    const bool desdeA = DistanciaPlana(p, a) >= DistanciaPlana(p, b);
    const Punto3D* base = desdeA ? a : b;
    const Punto3D* otro = desdeA ? b : a;
    const double d = DistanciaPlana(base, p);
    const double t = std::sqrt(std::fabs(d * d - h * h));
    const double l = DistanciaPlana(base, otro);
    if (l > 0.0)
        InterpolarPunto3D(base, otro, t / l, pie);
    else
        *pie = *p;
}

int LadoDePunto(const Punto3D* a, const Punto3D* b, const Punto3D* p)
{
    double a1 = CalcularAzimut(a, b);
    double a2 = CalcularAzimut(a, p);
    if (std::fabs(a2 - a1) > 200.0) {
        a1 = NormalizarAngulo(a1 + 200.0);
        a2 = NormalizarAngulo(a2 + 200.0);
    }
    return CalcularSigno(a2 - a1);
}

double ArcoCoseno(double x) { return PI / 2.0 - std::atan(x / std::sqrt(1.0 - x * x)); }

double RedondearDecimales(double x, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    return std::floor(x * escala + 0.5) / escala;
}

void IntercambiarReales(double& a, double& b)
{
    const double t = a;
    a = b;
    b = t;
}

void AsignarTipoElementoEje(Eje_t* eje) { AsignarTipoEje(eje); }

double RadioBusquedaEje(int n, const Eje_t* tabla)
{
    double radio = 5000.0;
    for (int i = 0; i < n; i++) {
        radio = std::max(radio, std::fabs(tabla[i].radio));
        if (i >= 1)
            radio = std::max(radio, std::fabs(std::fabs(tabla[i].pk) - std::fabs(tabla[i - 1].pk)));
    }
    return radio;
}

namespace {

// Sign of a point against the right-hand normal at a foot: the offset is
// negative on the left of the direction of increasing chainage.
double DesplazamientoConSigno(const Punto3D* punto, const Punto3D& pie, double azimutGon)
{
    const double magnitud = DistanciaPlana(punto, &pie);
    const double a = azimutGon * GON_A_RADIANES;
    const double haciaDerecha = (punto->x - pie.x) * std::cos(a) - (punto->y - pie.y) * std::sin(a);
    return haciaDerecha < 0.0 ? -magnitud : magnitud;
}

} // namespace

int CalcularPkDesplazamientoRecta(const Punto3D* punto, const Eje_t* tabla, int j, Eje_t* resultado,
                                  double* desplazamiento, double tolerancia)
{
    const Punto3D a{tabla[j].x, tabla[j].y, 0.0};
    const Punto3D b{tabla[j + 1].x, tabla[j + 1].y, 0.0};
    const Punto3D p{punto->x, punto->y, 0.0};
    Punto3D pie;
    ProyectarPuntoSobreRecta(&a, &b, &p, &pie);
    const double da = DistanciaPlana(&a, &pie);
    const double db = DistanciaPlana(&b, &pie);
    if (DistanciaPlana(&a, &b) + tolerancia < da + db)
        return 0;
    const double pk = tabla[j].pk + da;
    if (pk < tabla[j].pk - tolerancia || pk > tabla[j + 1].pk + tolerancia)
        return 0;
    double d = DesplazamientoConSigno(&p, pie, tabla[j].azimut);
    // A point on the axis is at offset 0, not at a rounding residue of either sign.
    if (std::fabs(d) < 1e-9)
        d = 0.0;
    resultado->pk = pk;
    resultado->azimut = tabla[j].azimut;
    resultado->radio = 0.0;
    *desplazamiento = d;
    return 1;
}

namespace {

bool EsArcoMayor(const Eje_t* tabla, int j)
{
    return tabla[j + 1].pk - tabla[j].pk > PI * std::fabs(tabla[j].radio);
}

// Sweep of the arc about its centre, gon: positive clockwise. Of the two ways
// round from a1 to a2, the one whose length is nearer the chainage difference.
double BarridoArco(double a1, double a2, double radio, double largo)
{
    const double d = a2 - a1;
    const double opuesto = -CalcularSigno(d) * (GON_CIRCULO - std::fabs(d));
    const double l = std::fabs(radio) * GON_A_RADIANES;
    if (std::fabs(l * std::fabs(opuesto) - largo) < std::fabs(l * std::fabs(d) - largo))
        return opuesto;
    return d;
}

bool EnRangoAngular(double a1, double a2, double ap, double barrido, double t)
{
    if (barrido > 0.0) {
        if (a1 - a2 <= t)
            return a1 - ap <= t && ap - a2 <= t;
        return a1 - ap <= t || ap - a2 <= t;  // the arc passes north of its centre
    }
    if (a2 >= a1)
        return ap - a1 <= t || a2 - ap <= t;
    return ap - a1 <= t && a2 - ap <= t;
}

} // namespace

namespace {

// The arc solver on a table whose lengths are complete.
int ResolverArco(const Punto3D* punto, const Eje_t* tabla, int j, Eje_t* resultado, double* desplazamiento,
                 double tolerancia)
{
    const Punto3D p1{tabla[j].x, tabla[j].y, 0.0};
    const Punto3D p2{tabla[j + 1].x, tabla[j + 1].y, 0.0};
    const double r = tabla[j].radio;
    const double c = DistanciaPlana(&p1, &p2);
    if (c == 0.0)
        return 0;
    double phi = ArcoCoseno((p2.x - p1.x) / c);
    if (p2.y < p1.y)
        phi = -phi;
    const double ar = std::fabs(r);
    if (ar == 0.0)
        return 0;
    double q = (ar * ar + c * c - r * r) / (2.0 * ar * c);
    if (std::fabs(q - 1.0) < tolerancia)
        q = 1.0;
    if (std::fabs(q + 1.0) < tolerancia)
        q = -1.0;
    if (std::fabs(q) > 1.0)
        return 0;
    // An arc longer than half its circle has its centre on the other side of
    // the chord.
    const double beta = ArcoCoseno(q);
    const double s = EsArcoMayor(tabla, j) ? CalcularSigno(r) : -CalcularSigno(r);
    const Punto3D centro{p1.x + ar * std::cos(phi + s * beta), p1.y + ar * std::sin(phi + s * beta), 0.0};

    const double dist = DistanciaPlana(punto, &centro);
    double d = ar - dist;
    if (r < 0.0)
        d = -d;
    const double radio = ar < 0.001 ? 0.0 : CalcularSigno(r) * dist;

    const double a1 = CalcularAzimut(&centro, &p1);
    const double a2 = CalcularAzimut(&centro, &p2);
    const double ap = CalcularAzimut(&centro, punto);
    const double barrido = BarridoArco(a1, a2, r, tabla[j + 1].pk - tabla[j].pk);

    // Central angle from the start to the point in the arc's own sense of
    // turning, so that arcs of more than half a circle get their chainages
    // beyond the half; a point just behind the start gets a small negative angle.
    double delta = barrido > 0.0 ? NormalizarAngulo(ap - a1) : NormalizarAngulo(a1 - ap);
    if (delta > 200.0 + std::fabs(barrido) / 2.0)
        delta -= GON_CIRCULO;
    const double pk = tabla[j].pk + delta * GON_A_RADIANES * ar;

    if (radio == 0.0)
        return 0;
    const double azimut = NormalizarAngulo(ap + 100.0 * CalcularSigno(r));
    if (pk < tabla[j].pk - tolerancia || pk > tabla[j + 1].pk + tolerancia)
        return 0;
    if (!EnRangoAngular(a1, a2, ap, barrido, tolerancia))
        return 0;
    resultado->pk = pk;
    resultado->azimut = azimut;
    resultado->radio = radio;
    *desplazamiento = d;
    return 1;
}

} // namespace

int CalcularPkDesplazamientoArco(const Punto3D* punto, int n, Eje_t* tabla, int j, Eje_t* resultado,
                                 double* desplazamiento, double tolerancia)
{
    CompletarLongitudesEje(tabla, n);
    return ResolverArco(punto, tabla, j, resultado, desplazamiento, tolerancia);
}

namespace {

// The clothoid element at distance s from its start, on the axis.
struct MuestraClotoide {
    Punto3D q;
    double azimut;    // gon
    double radio;     // signed, 0 infinite
    double curvatura; // 1/m, positive turning right
    double adelante;  // (P - Q) along the tangent: > 0 when P lies ahead of the normal
    double derecha;   // (P - Q) along the right-hand normal
};

MuestraClotoide EvaluarClotoide(const Punto3D* punto, const Eje_t* tabla, int j, double s)
{
    MuestraClotoide m;
    CalcularPuntoElementoClotoide(tabla, j, tabla[j].pk + s, &m.q, 0.0, &m.azimut, &m.radio);
    m.curvatura = m.radio == 0.0 ? 0.0 : 1.0 / m.radio;
    const double a = m.azimut * GON_A_RADIANES;
    const double dx = punto->x - m.q.x;
    const double dy = punto->y - m.q.y;
    m.adelante = dx * std::sin(a) + dy * std::cos(a);
    m.derecha = dx * std::cos(a) - dy * std::sin(a);
    return m;
}

// The point against a row's own point and azimuth; the curvature is not used.
MuestraClotoide MuestraEnFila(const Punto3D* punto, const Eje_t& fila)
{
    MuestraClotoide m;
    m.q = Punto3D{fila.x, fila.y, 0.0};
    m.azimut = fila.azimut;
    m.radio = 0.0;
    m.curvatura = 0.0;
    const double a = fila.azimut * GON_A_RADIANES;
    const double dx = punto->x - fila.x;
    const double dy = punto->y - fila.y;
    m.adelante = dx * std::sin(a) + dy * std::cos(a);
    m.derecha = dx * std::cos(a) - dy * std::sin(a);
    return m;
}

// How far beyond the next row's normal a point may lie and still be tried on
// the clothoid: far more than a table's rounding moves a row off the curve.
constexpr double HOLGURA_FILA_SIGUIENTE = 0.05;

} // namespace

// The foot is where the point lies on the normal: the along-tangent residual
// f(s) = (P - Q(s)) . T(s) vanishes, with f' = -(1 - k·o) for curvature k and
// offset o. Newton's steps inside a bracket that only ever shrinks, halving
// whenever a step would leave it, converge in a few evaluations to far below
// a micrometre; the ends are tested first, so a point beyond the element is
// refused at once and one just inside an end is never lost.
int CalcularPkDesplazamientoClotoide(const Punto3D* punto, const Eje_t* tabla, int j, Eje_t* resultado,
                                     double* desplazamiento, double tolerancia)
{
    const double largo = tabla[j + 1].pk - tabla[j].pk;
    if (!(largo > 0.0))
        return 0;
    // The start is the row itself; the next row stands close to the end, so a
    // point well beyond it is refused before the clothoid is evaluated.
    const MuestraClotoide inicio = MuestraEnFila(punto, tabla[j]);
    if (inicio.adelante < -MARGEN_EXTREMOS_CLOTOIDE)
        return 0;
    if (MuestraEnFila(punto, tabla[j + 1]).adelante > HOLGURA_FILA_SIGUIENTE)
        return 0;
    const MuestraClotoide fin = EvaluarClotoide(punto, tabla, j, largo);
    if (fin.adelante > MARGEN_EXTREMOS_CLOTOIDE)
        return 0;

    double s;
    MuestraClotoide m;
    if (inicio.adelante <= 0.0 || fin.adelante >= 0.0) {
        // Within the margin beyond an end: along that end's tangent.
        m = inicio.adelante <= 0.0 ? EvaluarClotoide(punto, tabla, j, 0.0) : fin;
        s = (inicio.adelante <= 0.0 ? 0.0 : largo) + m.adelante;
        const double a = m.azimut * GON_A_RADIANES;
        m.q.x += m.adelante * std::sin(a);
        m.q.y += m.adelante * std::cos(a);
    } else {
        double bajo = 0.0, alto = largo;
        s = largo * inicio.adelante / (inicio.adelante - fin.adelante);
        for (int iteracion = 0; iteracion < 100; iteracion++) {
            m = EvaluarClotoide(punto, tabla, j, s);
            if (m.adelante > 0.0)
                bajo = s;
            else
                alto = s;
            const double denominador = 1.0 - m.curvatura * m.derecha;
            double siguiente = denominador > 0.0 ? s + m.adelante / denominador : (bajo + alto) / 2.0;
            if (!(siguiente > bajo && siguiente < alto))
                siguiente = (bajo + alto) / 2.0;
            if (std::fabs(siguiente - s) < 1e-10 || alto - bajo < 1e-10)
                break;
            s = siguiente;
        }
    }

    const double pk = tabla[j].pk + s;
    if (pk < tabla[j].pk - tolerancia - MARGEN_EXTREMOS_CLOTOIDE
        || pk > tabla[j + 1].pk + tolerancia + MARGEN_EXTREMOS_CLOTOIDE)
        return 0;
    const double d = DesplazamientoConSigno(punto, m.q, m.azimut);
    resultado->pk = pk;
    resultado->azimut = m.azimut;
    // The radius of the parallel curve through the point, right on every
    // kind of clothoid (from a straight, towards one, or between two arcs).
    resultado->radio = SumarConSigno(m.radio, d);
    *desplazamiento = d;
    return 1;
}

namespace {

// Nothing nearer than this can lie on the element: a lower bound of the
// absolute offset an element solver could answer, or a negative value when
// the element cannot accept the point at all. Cheap enough to run on every
// element of the window, so that only the few elements that can still beat
// the best offset found so far are solved.
constexpr double SIN_SOLUCION = -1.0;
constexpr double HOLGURA_COTA = 1e-6;

double CotaDesplazamiento(const Punto3D* punto, const Eje_t* tabla, int j)
{
    const Eje_t& e = tabla[j];
    const Eje_t& f = tabla[j + 1];
    const double px = punto->x - e.x, py = punto->y - e.y;
    const double ux = f.x - e.x, uy = f.y - e.y;
    const double l2 = ux * ux + uy * uy;
    switch (e.tipo) {
    case EJE_RECTA: {
        if (l2 == 0.0)
            return std::max(0.0, std::sqrt(px * px + py * py) - TOLERANCIA_PK_DESPLAZAMIENTO - HOLGURA_COTA);
        const double l = std::sqrt(l2);
        const double t = (px * ux + py * uy) / l;
        const double margen = TOLERANCIA_PK_DESPLAZAMIENTO + HOLGURA_COTA;
        if (t < -margen || t > l + margen)
            return SIN_SOLUCION;
        return std::max(0.0, std::fabs(px * uy - py * ux) / l - HOLGURA_COTA);
    }
    case EJE_ARCO: {
        const double ar = std::fabs(e.radio);
        if (l2 == 0.0 || ar == 0.0)
            return SIN_SOLUCION;
        const double c = std::sqrt(l2);
        if (c / (2.0 * ar) > 1.0 + TOLERANCIA_PK_DESPLAZAMIENTO)
            return SIN_SOLUCION;
        // Centre on the right of the chord for right-hand arcs.
        const double h = std::sqrt(std::max(0.0, ar * ar - l2 / 4.0));
        const double lado = (e.radio > 0.0) != EsArcoMayor(tabla, j) ? 1.0 : -1.0;
        const double cx = ux / 2.0 + lado * h * uy / c;
        const double cy = uy / 2.0 - lado * h * ux / c;
        return std::max(0.0, std::fabs(std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - ar) - HOLGURA_COTA);
    }
    case EJE_CLOTOIDE: {
        // The evaluated curve never runs farther from its start than its length.
        const double alcance = f.pk - e.pk + MARGEN_EXTREMOS_CLOTOIDE + TOLERANCIA_PK_DESPLAZAMIENTO;
        return std::max(0.0, std::sqrt(px * px + py * py) - alcance - HOLGURA_COTA);
    }
    default:
        return SIN_SOLUCION;
    }
}

// The table's lengths are complete (the search completes them first).
int ResolverElemento(const Punto3D* punto, const Eje_t* tabla, int j, Eje_t* resultado, double* desplazamiento)
{
    switch (tabla[j].tipo) {
    case EJE_RECTA:
        return CalcularPkDesplazamientoRecta(punto, tabla, j, resultado, desplazamiento,
                                             TOLERANCIA_PK_DESPLAZAMIENTO);
    case EJE_ARCO:
        return ResolverArco(punto, tabla, j, resultado, desplazamiento, TOLERANCIA_PK_DESPLAZAMIENTO);
    case EJE_CLOTOIDE:
        return CalcularPkDesplazamientoClotoide(punto, tabla, j, resultado, desplazamiento,
                                                TOLERANCIA_PK_DESPLAZAMIENTO);
    default:
        return 0;
    }
}

bool MismaFila(const Eje_t& a, const Eje_t& b)
{
    return a.tipo == b.tipo && a.pk == b.pk && a.x == b.x && a.y == b.y && a.z == b.z && a.azimut == b.azimut
           && a.parametro == b.parametro && a.radio == b.radio && a.longitud == b.longitud;
}

// Rows indice-1 .. indice+1 (those that exist) into the cache's copy.
void CopiarFilasCache(const Eje_t* tabla, int n, int indice, Eje_t filas[3])
{
    for (int k = 0; k < 3; k++) {
        const int i = indice - 1 + k;
        filas[k] = (i >= 0 && i < n) ? tabla[i] : Eje_t{};
    }
}

bool CacheEsDeTabla(const Eje_t* tabla, int n)
{
    const CacheElementoEje_t& c = CacheElementoEje;
    if (c.tabla != tabla || c.n != n || c.indice < 0 || c.indice > n - 2)
        return false;
    Eje_t filas[3];
    CopiarFilasCache(tabla, n, c.indice, filas);
    for (int k = 0; k < 3; k++) {
        if (!MismaFila(filas[k], c.filas[k]))
            return false;
    }
    return true;
}

} // namespace

double AlcanceElementoEje(const Eje_t* tabla, int j)
{
    const Eje_t& e = tabla[j];
    const Eje_t& f = tabla[j + 1];
    const double holgura = TOLERANCIA_PK_DESPLAZAMIENTO + MARGEN_EXTREMOS_CLOTOIDE + HOLGURA_COTA;
    switch (e.tipo) {
    case EJE_CLOTOIDE:
        return f.pk - e.pk + holgura;
    case EJE_ARCO:
        if (EsArcoMayor(tabla, j))
            return 2.0 * std::fabs(e.radio) + holgura;
        [[fallthrough]];
    default:
        return std::sqrt((f.x - e.x) * (f.x - e.x) + (f.y - e.y) * (f.y - e.y)) + holgura;
    }
}

namespace {

// The unit vector square to (vx, vy) that points along the chord (ux, uy).
void TangenteHaciaCuerda(double vx, double vy, double ux, double uy, double* tx, double* ty)
{
    const double largo = std::sqrt(vx * vx + vy * vy);
    const double s = vy * ux - vx * uy >= 0.0 ? 1.0 : -1.0;
    *tx = s * vy / largo;
    *ty = -s * vx / largo;
}

// The sine of the angle an arc's refusal is sure beyond: far above its
// solver's angular tolerance (0.0001 gon, 1.6e-6 rad) and the rounding of
// its centre.
constexpr double ANGULO_LIMITES_ARCO = 1e-4;

} // namespace

LimitesElementoEje CalcularLimitesElementoEje(const Eje_t* tabla, int j)
{
    const Eje_t& e = tabla[j];
    const Eje_t& f = tabla[j + 1];
    const double ux = f.x - e.x, uy = f.y - e.y;
    const double c = std::sqrt(ux * ux + uy * uy);
    switch (e.tipo) {
    case EJE_RECTA: {
        // The foot within the tolerance of the segment, as CotaDesplazamiento
        // has it.
        if (!(c > 0.0))
            return {};
        const double margen = TOLERANCIA_PK_DESPLAZAMIENTO + HOLGURA_COTA;
        return {true, ux / c, uy / c, margen, ux / c, uy / c, margen};
    }
    case EJE_CLOTOIDE: {
        // The solver's own first refusals: behind the start row's normal,
        // ahead of the next row's.
        const double a0 = e.azimut * GON_A_RADIANES, a1 = f.azimut * GON_A_RADIANES;
        if (!std::isfinite(a0) || !std::isfinite(a1))
            return {};
        return {true, std::sin(a0), std::cos(a0), MARGEN_EXTREMOS_CLOTOIDE + HOLGURA_COTA,
                std::sin(a1), std::cos(a1), HOLGURA_FILA_SIGUIENTE + HOLGURA_COTA};
    }
    case EJE_ARCO: {
        // Clearly less than half the circle, both by the chainages and by
        // the chord, the solver's sweep is the short way round: the sector
        // between the radii through both rows.
        const double ar = std::fabs(e.radio);
        if (!(ar > 0.0) || !(c > 0.0) || EsArcoMayor(tabla, j) || !(f.pk - e.pk < 0.99 * PI * ar)
            || !(c < 1.98 * ar))
            return {};
        const double h = std::sqrt(ar * ar - c * c / 4.0);
        const double lado = e.radio > 0.0 ? 1.0 : -1.0;
        const double cx = e.x + ux / 2.0 + lado * h * uy / c;
        const double cy = e.y + uy / 2.0 - lado * h * ux / c;
        double tx0, ty0, tx1, ty1;
        TangenteHaciaCuerda(e.x - cx, e.y - cy, ux, uy, &tx0, &ty0);
        TangenteHaciaCuerda(f.x - cx, f.y - cy, ux, uy, &tx1, &ty1);
        return {true, tx0, ty0, HOLGURA_COTA, tx1, ty1, HOLGURA_COTA, cx, cy, ANGULO_LIMITES_ARCO};
    }
    default:
        return {};
    }
}

namespace {

// Completes the lengths and answers the search radius in the same pass.
double CompletarYRadioBusqueda(int n, Eje_t* tabla)
{
    double radio = 5000.0, salto = 0.0;
    for (int i = 0; i < n; i++) {
        if (i + 1 < n && tabla[i].longitud == 0.0)
            tabla[i].longitud = tabla[i + 1].pk - tabla[i].pk;
        radio = std::max(radio, std::fabs(tabla[i].radio));
        if (i >= 1)
            salto = std::max(salto, std::fabs(std::fabs(tabla[i].pk) - std::fabs(tabla[i - 1].pk)));
    }
    return std::max(radio, salto);
}

// The best element so far. An element is solved only when its lower bound
// does not exceed the best offset so far, and a tie goes to the earlier
// element whatever order the elements come in; so any order that skips only
// elements that cannot come nearer (by their reach from their row or their
// bound) gives the answer of a scan in table order: the smallest absolute
// offset, the earlier element on a tie.
struct Busqueda : ExamenElementosEje {
    const Punto3D* punto = nullptr;
    const Eje_t* tabla = nullptr;
    int indice = -1;
    double mejor = 1e8;
    Eje_t resultado;
    double desplazamiento = 0.0;

    double Cota(int j) const override { return CotaDesplazamiento(punto, tabla, j); }

    double Resolver(int j) override
    {
        Eje_t r = tabla[j];
        double d = 0.0;
        if (!ResolverElemento(punto, tabla, j, &r, &d))
            return mejor;
        if (std::fabs(d) < mejor || (std::fabs(d) == mejor && j < indice)) {
            mejor = std::fabs(d);
            indice = j;
            resultado = r;
            desplazamiento = d;
        }
        return mejor;
    }

    void Examinar(int j)
    {
        const double cota = Cota(j);
        if (cota < 0.0 || cota > mejor)
            return;
        Resolver(j);
    }
};

} // namespace

namespace {

bool CacheResponde(const Punto3D* punto, const Eje_t* tabla, int n)
{
    const CacheElementoEje_t& c = CacheElementoEje;
    return c.indice >= 0 && c.distanciaInicio > DISTANCIA_CACHE_EJE && c.distanciaFin > DISTANCIA_CACHE_EJE
           && DistanciaPlana(punto, &c.punto) < DISTANCIA_CACHE_EJE && CacheEsDeTabla(tabla, n);
}

void GuardarCache(const Punto3D* punto, const Eje_t* tabla, int n, const Busqueda& busqueda, double radioBusqueda,
                  int filaDentro)
{
    const int j = busqueda.indice;
    CacheElementoEje_t& cache = CacheElementoEje;
    cache.indice = j;
    cache.distanciaInicio = busqueda.resultado.pk - tabla[j].pk;
    cache.distanciaFin = tabla[j].pk + tabla[j].longitud - busqueda.resultado.pk;
    cache.punto = *punto;
    cache.tabla = tabla;
    cache.n = n;
    cache.radioBusqueda = radioBusqueda;
    cache.filaDentro = filaDentro;
    CopiarFilasCache(tabla, n, j, cache.filas);
}

// The cached element alone, when it answers for the point: the table was
// completed and its search radius worked out by the call that filled the
// cache, and one row within that radius is enough to know that the search
// would not have given up. Answers -1 when the full search must decide.
int ConElementoCache(const Punto3D* punto, int n, const Eje_t* tabla, Eje_t* resultado, double* desplazamiento,
                     int limitar)
{
    const CacheElementoEje_t& c = CacheElementoEje;
    if (!CacheResponde(punto, tabla, n))
        return -1;
    if (limitar) {
        if (c.filaDentro < 0 || c.filaDentro >= n)
            return -1;
        const double dx = tabla[c.filaDentro].x - punto->x, dy = tabla[c.filaDentro].y - punto->y;
        if (!(dx * dx + dy * dy < c.radioBusqueda * c.radioBusqueda))
            return -1;
    }
    Busqueda busqueda;
    busqueda.punto = punto;
    busqueda.tabla = tabla;
    busqueda.Examinar(c.indice);
    if (busqueda.indice < 0 || !std::isfinite(busqueda.resultado.pk) || !std::isfinite(busqueda.desplazamiento))
        return 0;
    *resultado = busqueda.resultado;
    *desplazamiento = busqueda.desplazamiento;
    GuardarCache(punto, tabla, n, busqueda, c.radioBusqueda, c.filaDentro);
    return 1;
}

} // namespace

namespace {

// The elements primero..ultimo-1 are examined; `dentro` is the first row
// within the search radius (0 unlimited), -1 when none is.
struct VentanaEje {
    int primero = 0;
    int ultimo = 0;
    int dentro = -1;
};

// Window: from the row before the first one within the search radius to the
// row after the first one beyond it. Row by row, keeping the squared
// distances for the pass over the elements.
VentanaEje VentanaLineal(const Punto3D* punto, int n, const Eje_t* tabla, double r2, int limitar,
                         std::vector<double>& distancia2)
{
    distancia2.resize(n);
    VentanaEje v;
    v.ultimo = n - 1;
    v.dentro = limitar ? -1 : 0;
    int i = 0;
    for (; i < n; i++) {
        distancia2[i] = Distancia2FilaEje(tabla[i], punto);
        if (v.dentro < 0 && distancia2[i] < r2)
            v.dentro = i;
        else if (limitar && v.dentro >= 0 && distancia2[i] > r2)
            break;
    }
    if (limitar && v.dentro >= 0) {
        v.primero = std::max(0, v.dentro - 1);
        v.ultimo = std::min(n - 1, i + 1);
        for (int k = i + 1; k <= v.ultimo; k++)
            distancia2[k] = Distancia2FilaEje(tabla[k], punto);
    }
    return v;
}

// The same window through the index.
VentanaEje VentanaIndexada(const Punto3D* punto, int n, const IndiceEje& indice, double r2, int limitar)
{
    VentanaEje v;
    v.ultimo = n - 1;
    v.dentro = limitar ? indice.PrimeraFilaDentro(punto, r2) : 0;
    if (limitar && v.dentro >= 0) {
        v.primero = std::max(0, v.dentro - 1);
        v.ultimo = std::min(n - 1, indice.PrimeraFilaFuera(punto, r2, v.dentro) + 1);
    }
    return v;
}

// The pass over the window's elements: those around the nearest row first,
// then every other one that its reach from its row leaves in reach.
void ExaminarVentana(Busqueda& busqueda, const Eje_t* tabla, const VentanaEje& v,
                     const std::vector<double>& distancia2)
{
    int cercana = v.primero;
    for (int k = v.primero; k <= v.ultimo; k++) {
        if (distancia2[k] < distancia2[cercana])
            cercana = k;
    }
    const int antes = std::max(v.primero, cercana - 1);
    const int despues = std::min(v.ultimo - 1, cercana);
    for (int j = antes; j <= despues; j++)
        busqueda.Examinar(j);
    for (int j = v.primero; j < v.ultimo; j++) {
        if (j >= antes && j <= despues)
            continue;
        const double alcance = busqueda.mejor + AlcanceElementoEje(tabla, j);
        if (distancia2[j] > alcance * alcance)
            continue;
        busqueda.Examinar(j);
    }
}

} // namespace

int CalcularPkDesplazamiento(const Punto3D* punto, int n, Eje_t* tabla, Eje_t* resultado, double* desplazamiento,
                             int usarCache, int limitar, const IndiceEje* indice)
{
    if (n < 2 || tabla == nullptr || !std::isfinite(punto->x) || !std::isfinite(punto->y))
        return 0;
    if (usarCache) {
        const int respuesta = ConElementoCache(punto, n, tabla, resultado, desplazamiento, limitar);
        if (respuesta >= 0)
            return respuesta;
    }
    if (indice != nullptr && !indice->Para(n, tabla))
        indice = nullptr;
    // An index was built on the completed table, and knows its search radius.
    const double radioBusqueda = indice != nullptr ? indice->RadioBusqueda() : CompletarYRadioBusqueda(n, tabla);
    const double r2 = radioBusqueda * radioBusqueda;
    thread_local std::vector<double> distancia2;
    const VentanaEje v = indice != nullptr ? VentanaIndexada(punto, n, *indice, r2, limitar)
                                           : VentanaLineal(punto, n, tabla, r2, limitar, distancia2);
    if (v.dentro < 0)
        return 0;

    Busqueda busqueda;
    busqueda.punto = punto;
    busqueda.tabla = tabla;
    if (usarCache && CacheResponde(punto, tabla, n)) {
        busqueda.Examinar(CacheElementoEje.indice);
    } else if (indice != nullptr) {
        indice->RecorrerElementos(punto, v.primero, v.ultimo, busqueda);
    } else {
        ExaminarVentana(busqueda, tabla, v, distancia2);
    }
    if (busqueda.indice < 0 || !std::isfinite(busqueda.resultado.pk) || !std::isfinite(busqueda.desplazamiento))
        return 0;

    *resultado = busqueda.resultado;
    *desplazamiento = busqueda.desplazamiento;
    if (usarCache)
        GuardarCache(punto, tabla, n, busqueda, radioBusqueda, v.dentro);
    return 1;
}

int CalcularPkDesplazamientoEnEje(const Punto3D* punto, int n, Eje_t* tabla, Eje_t* resultado,
                                  double* desplazamiento, int usarCache, int limitar, const IndiceEje* indice)
{
    Eje_t r;
    if (!CalcularPkDesplazamiento(punto, n, tabla, &r, desplazamiento, usarCache, limitar, indice))
        return 0;
    if (r.pk < tabla[0].pk - MARGEN_EXTREMOS_EJE || r.pk > tabla[n - 1].pk + tabla[n - 1].longitud + MARGEN_EXTREMOS_EJE)
        return 0;
    *resultado = r;
    return 1;
}

int CalcularPkDesplazamientoProlongado(const Punto3D* punto, int n, const Eje_t* tabla, Eje_t* resultado,
                                       double* desplazamiento)
{
    // A second row less than 0.01 m after the first leaves one row: no line.
    if (n != 2 || tabla[1].pk - tabla[0].pk < 0.01)
        return 0;
    constexpr double PROLONGACION = 500.0;
    const double az = tabla[0].azimut;
    const Punto3D inicio = PuntoPolar(*PuntoDeEje(&tabla[0]), -PROLONGACION, az);
    const Punto3D fin = PuntoPolar(*PuntoDeEje(&tabla[1]), PROLONGACION, az);
    Eje_t linea[2];
    linea[0].pk = tabla[0].pk - PROLONGACION;
    linea[0].x = inicio.x;
    linea[0].y = inicio.y;
    linea[0].azimut = az;
    linea[1].pk = tabla[1].pk + PROLONGACION;
    linea[1].x = fin.x;
    linea[1].y = fin.y;
    linea[1].azimut = tabla[1].azimut;
    linea[0].longitud = linea[1].pk - linea[0].pk;

    Eje_t r;
    double d = 0.0;
    if (!CalcularPkDesplazamiento(punto, 2, linea, &r, &d, 1, 1))
        return 0;
    if (r.pk < linea[0].pk || r.pk > linea[1].pk)
        return 0;
    *resultado = r;
    *desplazamiento = d;
    return 1;
}
