#include "cad/GeometriaCAD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

void* ReservarMemoria(std::size_t cuantos, std::size_t tamano)
{
    return std::calloc(cuantos, tamano);
}

void LiberarMemoria(void* bloque)
{
    std::free(bloque);
}

namespace {

int APixel(double v)
{
    if (!(v >= -PIXEL_MAXIMO_VENTANA))
        return static_cast<int>(-PIXEL_MAXIMO_VENTANA);
    if (v > PIXEL_MAXIMO_VENTANA)
        return static_cast<int>(PIXEL_MAXIMO_VENTANA);
    return static_cast<int>(v);
}

// One edge of the box for the segment's parameter range [t0, t1]: `p` the
// segment's run towards the edge's outside, `q` the start's distance inside
// it. false when the segment lies wholly outside that edge.
bool RecortarBorde(double p, double q, double* t0, double* t1)
{
    if (p == 0.0)
        return q >= 0.0;
    const double r = q / p;
    if (p < 0.0) {
        if (r > *t1)
            return false;
        *t0 = std::max(*t0, r);
    } else {
        if (r < *t0)
            return false;
        *t1 = std::min(*t1, r);
    }
    return true;
}

} // namespace

CPoint APuntoPantalla(const Punto3D& p)
{
    return {APixel(p.x), APixel(p.y)};
}

namespace {

// The cut of a segment whose first end is the one nearer the box.
bool RecortarDesde(const RectanguloEnvolvente& caja, Punto3D* a, Punto3D* b)
{
    // Halves throughout: the difference of two finite ends never overflows,
    // and the ratios of the edges are those of the whole lengths.
    const double hx = 0.5 * b->x - 0.5 * a->x, hy = 0.5 * b->y - 0.5 * a->y;
    double t0 = 0.0, t1 = 1.0;
    if (!RecortarBorde(-hx, 0.5 * a->x - 0.5 * caja.XMin(), &t0, &t1)
        || !RecortarBorde(hx, 0.5 * caja.XMax() - 0.5 * a->x, &t0, &t1)
        || !RecortarBorde(-hy, 0.5 * a->y - 0.5 * caja.YMin(), &t0, &t1)
        || !RecortarBorde(hy, 0.5 * caja.YMax() - 0.5 * a->y, &t0, &t1))
        return false;
    const Punto3D inicio = *a;
    if (t1 < 1.0) {
        b->x = inicio.x + 2.0 * (t1 * hx);
        b->y = inicio.y + 2.0 * (t1 * hy);
    }
    if (t0 > 0.0) {
        a->x = inicio.x + 2.0 * (t0 * hx);
        a->y = inicio.y + 2.0 * (t0 * hy);
    }
    return true;
}

double DistanciaACaja(const RectanguloEnvolvente& caja, const Punto3D& p)
{
    const Punto3D centro = caja.Centro();
    return std::fabs(p.x - centro.x) + std::fabs(p.y - centro.y);
}

} // namespace

bool RecortarSegmento(const RectanguloEnvolvente& caja, Punto3D* a, Punto3D* b)
{
    for (double v : {a->x, a->y, b->x, b->y})
        if (!std::isfinite(v))
            return false;
    // The crossings are measured from the end nearer the box: from a far end
    // its rounding (a metre is nothing at 1e18) would move them.
    return DistanciaACaja(caja, *b) < DistanciaACaja(caja, *a) ? RecortarDesde(caja, b, a)
                                                                : RecortarDesde(caja, a, b);
}

void AnclarTrazos(CPoint* inicio, const CPoint& fin, const Punto3D& ancla)
{
    const double dx = static_cast<double>(fin.x) - inicio->x, dy = static_cast<double>(fin.y) - inicio->y;
    const bool enX = std::fabs(dx) >= std::fabs(dy);
    const double largo = enX ? dx : dy;
    if (largo == 0.0)
        return;
    // The anchor's pixel truncated as APuntoPantalla would, unbounded.
    const double hasta = std::trunc(enX ? ancla.x : ancla.y) - (enX ? inicio->x : inicio->y);
    constexpr double PIXEL_ENTERO_MAXIMO = 9007199254740992.0;  // 2^53
    if (!(std::fabs(hasta) <= PIXEL_ENTERO_MAXIMO))
        return;
    const double sobra = std::fmod(std::fabs(hasta), REPETICION_TRAZOS);
    if (sobra == 0.0)
        return;
    // Along the segment: the other axis moves as the segment's slope says.
    const double paso = hasta > 0.0 ? sobra : -sobra;
    const double cruce = std::round(paso * (enX ? dy : dx) / largo);
    if (enX) {
        inicio->x += static_cast<int>(paso);
        inicio->y += static_cast<int>(cruce);
    } else {
        inicio->y += static_cast<int>(paso);
        inicio->x += static_cast<int>(cruce);
    }
}

void PuntoMedioVertices(const VerticeDXF_t& a, const VerticeDXF_t& b, Punto3D* medio)
{
    *medio = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

double FlechaBulge(const VerticeDXF_t& a, const VerticeDXF_t& b)
{
    return std::hypot(b.x - a.x, b.y - a.y) * a.bulge / 2.0;
}

void CircunferenciaPorTresPuntos(Punto3D* centro, double* radio, double* azimut1, double* azimut2,
                                 const Punto3D& p1, const Punto3D& p2, const Punto3D& p3)
{
    // The equations of the two chords from P1, solved with P1 as origin:
    // squared map coordinates (E 500000, N 4500000) would cancel to a few
    // significant digits and cost millimetres on a short arc.
    const double x2 = p2.x - p1.x, y2 = p2.y - p1.y, x3 = p3.x - p1.x, y3 = p3.y - p1.y;
    const double a = -2.0 * x3, b = -2.0 * y3, u = x3 * x3 + y3 * y3;
    const double c = -2.0 * x2, d = -2.0 * y2, v = x2 * x2 + y2 * y2;
    const double det = a * d - c * b;
    if (det == 0.0) {
        *radio = 0.0;
        return;
    }
    const Punto3D o{p1.x + (v * b - u * d) / det, p1.y + (c * u - a * v) / det, 0.0};
    *centro = o;
    *radio = DistanciaPlana(&o, &p1);
    *azimut1 = AcimutGon(o, p1);
    *azimut2 = AcimutGon(o, p2);
}

void ArcoBulge(VerticeDXF_t a, VerticeDXF_t b, Punto3D* centro, double* radio, double* azimutInicio,
               double* azimutFin)
{
    const double flecha = std::fabs(FlechaBulge(a, b));
    if (flecha == 0.0) {
        *radio = *azimutInicio = *azimutFin = 0.0;
        return;
    }
    const Punto3D pa{a.x, a.y, a.z}, pb{b.x, b.y, b.z};
    Punto3D medio;
    PuntoMedioVertices(a, b, &medio);
    // The arc's middle lies off the chord's midpoint, square to the chord,
    // on the side the bulge turns to.
    const double az = AcimutGon(pb, pa);
    const double normal = NormalizarAnguloGon(a.bulge > 0.0 ? az - 100.0 : az + 100.0) * GON_A_RADIANES;
    const Punto3D p3{medio.x + flecha * std::sin(normal), medio.y + flecha * std::cos(normal), 0.0};
    CircunferenciaPorTresPuntos(centro, radio, azimutInicio, azimutFin, pa, pb, p3);
}

namespace {

constexpr double DISTANCIA_VERTICES_IGUALES = 0.0001;

// One arc segment as the densification walks it: from azimuth a1 towards a2
// (gon) around the centre, in steps of `paso`.
struct TramoArco {
    bool esArco = false;
    Punto3D centro;
    double radio = 0.0, a1 = 0.0, a2 = 0.0, paso = 0.0;

    int Puntos() const { return static_cast<int>(std::fabs(a2 - a1) / paso) + 1; }
};

TramoArco AnalizarTramo(const VerticeDXF_t& p, const VerticeDXF_t& q)
{
    TramoArco t;
    const double cuerda = std::hypot(q.x - p.x, q.y - p.y);
    if (p.bulge == 0.0 || cuerda < CUERDA_MINIMA_ARCO)
        return t;
    ArcoBulge(p, q, &t.centro, &t.radio, &t.a1, &t.a2);
    // A bulge too large for the arithmetic leaves no arc to walk: the
    // segment is drawn as its chord.
    if (!std::isfinite(t.radio) || !std::isfinite(t.a1) || !std::isfinite(t.a2))
        return TramoArco{};
    t.esArco = true;
    if (p.bulge > 0.0 && t.a2 > t.a1)
        t.a1 += 400.0;
    else if (p.bulge < 0.0 && t.a1 > t.a2)
        t.a2 += 400.0;
    const double barrido = std::fabs(t.a2 - t.a1);
    const double pieza = cuerda / 20.0;
    const double largoArco = t.radio * barrido * PI / 200.0;
    t.paso = pieza < largoArco ? barrido * pieza / largoArco : barrido;
    if (t.paso < 1.0)
        t.paso = 1.0;
    // Coordinates too large for the arc's arithmetic leave a centre, radius
    // or step that is no number: the chord stands for the arc.
    for (double v : {t.centro.x, t.centro.y, t.radio, t.a1, t.a2, t.paso})
        if (!std::isfinite(v))
            return TramoArco{};
    return t;
}

class Salida {
public:
    explicit Salida(PolilineaDXF_t* p) : p_(p) {}

    // false when the array is full.
    bool Anadir(const VerticeDXF_t& v, bool probarDistancia)
    {
        if (probarDistancia && p_->numVertices > 0) {
            const VerticeDXF_t& u = p_->vertices[p_->numVertices - 1];
            // hypot only where both differences are that small: the same
            // answer, without its cost on every vertex.
            const double dx = v.x - u.x, dy = v.y - u.y;
            if (std::fabs(dx) < DISTANCIA_VERTICES_IGUALES && std::fabs(dy) < DISTANCIA_VERTICES_IGUALES
                && std::hypot(dx, dy) < DISTANCIA_VERTICES_IGUALES)
                return true;
        }
        if (p_->numVertices >= p_->capacidad)
            return false;
        p_->vertices[p_->numVertices++] = v;
        return true;
    }

private:
    PolilineaDXF_t* p_;
};

} // namespace

int DensificarArcosPolilinea(PolilineaDXF_t* polilinea)
{
    const int n = polilinea->numVertices;
    const std::vector<VerticeDXF_t> originales(polilinea->vertices, polilinea->vertices + (n > 0 ? n : 0));
    LiberarMemoria(polilinea->vertices);
    polilinea->vertices = nullptr;
    polilinea->numVertices = 0;
    polilinea->capacidad = 0;
    if (n < 1)
        return 0;

    std::vector<TramoArco> tramos;
    std::int64_t sitio = 1;
    for (int i = 0; i + 1 < n; i++) {
        tramos.push_back(AnalizarTramo(originales[i], originales[i + 1]));
        sitio += tramos.back().esArco ? tramos.back().Puntos() : 1;
    }
    // The vertex count of a polyline is an int: one whose arcs would walk
    // past it is refused rather than counted wrong.
    if (sitio > std::numeric_limits<int>::max())
        return 0;
    polilinea->vertices = static_cast<VerticeDXF_t*>(ReservarMemoria(static_cast<std::size_t>(sitio), sizeof(VerticeDXF_t)));
    if (polilinea->vertices == nullptr)
        return 0;
    polilinea->capacidad = static_cast<int>(sitio);

    Salida salida(polilinea);
    for (int i = 0; i + 1 < n; i++) {
        const TramoArco& t = tramos[i];
        if (!t.esArco) {
            if (!salida.Anadir(originales[i], true))
                return 0;
            continue;
        }
        // The end azimuth itself is never produced: the next segment starts there.
        const double sentido = t.a1 < t.a2 ? 1.0 : -1.0;
        for (int k = 0;; k++) {
            const double q = t.a1 + sentido * k * t.paso;
            if (sentido > 0 ? q >= t.a2 : q <= t.a2)
                break;
            const double r = q * GON_A_RADIANES;
            const VerticeDXF_t v{t.centro.x + t.radio * std::sin(r), t.centro.y + t.radio * std::cos(r),
                                 originales[i].z, 0.0};
            if (!salida.Anadir(v, true))
                return 0;
        }
    }
    VerticeDXF_t ultimo = originales[n - 1];
    ultimo.bulge = 0.0;
    return salida.Anadir(ultimo, false) ? 1 : 0;
}

int ContarTramosCurvos(const PolilineaDXF_t* polilinea)
{
    int tramos = 1;
    for (int i = 0; i < polilinea->numVertices; i++)
        if (polilinea->vertices[i].bulge != 0.0)
            tramos++;
    return tramos;
}

void EcuacionRecta(const Punto3D& p1, const Punto3D& p2, double* pendiente, double* ordenada)
{
    const double m = std::fabs(p1.x - p2.x) < TOLERANCIA_COMPARACION ? PENDIENTE_VERTICAL
                                                                      : (p2.y - p1.y) / (p2.x - p1.x);
    *pendiente = m;
    *ordenada = p1.y - m * p1.x;
}

int InterseccionRectas(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, const Punto3D& p4, Punto3D* punto)
{
    double m1, c1, m2, c2;
    EcuacionRecta(p1, p2, &m1, &c1);
    EcuacionRecta(p3, p4, &m2, &c2);
    if (std::fabs(m1 - m2) < TOLERANCIA_COMPARACION)
        return 0;
    const double x = (c2 - c1) / (m1 - m2);
    *punto = {x, m2 * x + c2, 0.0};
    return 1;
}

int InterseccionSegmentos(const Punto3D& a1, const Punto3D& a2, const Punto3D& b1, const Punto3D& b2, int limitarA,
                          int limitarB, Punto3D* punto)
{
    const Punto3D pa1{a1.x, a1.y, 0.0}, pa2{a2.x, a2.y, 0.0}, pb1{b1.x, b1.y, 0.0}, pb2{b2.x, b2.y, 0.0};
    Punto3D corte;
    if (PuntosIguales3D(pa1, pb1) || PuntosIguales3D(pa1, pb2))
        corte = pa1;
    else if (PuntosIguales3D(pa2, pb1) || PuntosIguales3D(pa2, pb2))
        corte = pa2;
    else if (!InterseccionRectas(pa1, pa2, pb1, pb2, &corte))
        return 0;
    if (limitarA && !PuntoEnSegmento(pa1, pa2, corte))
        return 0;
    if (limitarB && !PuntoEnSegmento(pb1, pb2, corte))
        return 0;
    *punto = {corte.x, corte.y, 0.0};
    return 1;
}
