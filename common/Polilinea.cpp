/*
 * Works out the geometry of a polyline whose segments may be arcs, and hands its vertices to the
 * shared drawing, LISP and extent helpers. The free functions work on a pair or an array of
 * vertices, often by converting them for the geometry modules, and the methods walk the vertex
 * list and call them segment by segment. Lengths follow the arcs, while area, point search and the
 * position at a distance use the chords. Invertir, Densificar and DividirEnTramos copy the
 * vertices out before they reset and refill the list. The stored extent corners are only read
 * here; Extension returns its result without storing it.
 */
#include "common/Polilinea.h"

#include <cmath>
#include <vector>

#include "cad/GeometriaCAD.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"

namespace {

// Metres in plan. Used both as a limit per axis and as a limit on the distance, which are not the
// same test.
constexpr double TOLERANCIA_VERTICE = 0.0001;
// Must match the -1 that the header gives the extent corners, because it is compared exactly.
constexpr double SIN_EXTENSION = -1.0;

VerticeDXF_t ComoDXF(const VerticePolilinea& v)
{
    return VerticeDXF_t{v.x, v.y, v.z, v.bulge};
}

// Drops the bulge, so whatever is computed from the result sees an arc as its chord.
Punto3D ComoPunto(const VerticePolilinea& v)
{
    return Punto3D{v.x, v.y, v.z};
}

double Cuerda(const VerticePolilinea& a, const VerticePolilinea& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

// Arc geometry.

double CalcularSagita(const VerticePolilinea& a, const VerticePolilinea& b)
{
    return FlechaBulge(ComoDXF(a), ComoDXF(b));
}

// The middle of the chord, also for an arc; the bulge and mark of medio stay as they were.
void PuntoMedioVertices(const VerticePolilinea& a, const VerticePolilinea& b, VerticePolilinea* medio)
{
    medio->x = (a.x + b.x) / 2.0;
    medio->y = (a.y + b.y) / 2.0;
    medio->z = (a.z + b.z) / 2.0;
}

void CalcularArcoBulge(const VerticePolilinea& a, const VerticePolilinea& b, Punto3D* centro, double* radio,
                       double* azInicio, double* azFin)
{
    ArcoBulge(ComoDXF(a), ComoDXF(b), centro, radio, azInicio, azFin);
}

void CircunferenciaTresPuntos(Punto3D* centro, double* radio, double* az1, double* az2, const Punto3D& p1,
                              const Punto3D& p2, const Punto3D& p3)
{
    CircunferenciaPorTresPuntos(centro, radio, az1, az2, p1, p2, p3);
}

// The arc length comes from the sweep between the two azimuths, in gon, times the radius. The
// sweep must be taken in the sense of the bulge, or the complementary arc would be measured.
double LongitudTramo(const VerticePolilinea& a, const VerticePolilinea& b)
{
    // Comes before the bulge test, so a coincident pair counts 0 even when A carries a bulge.
    if (std::fabs(a.x - b.x) < TOLERANCIA_VERTICE && std::fabs(a.y - b.y) < TOLERANCIA_VERTICE)
        return 0.0;
    if (a.bulge == 0.0)
        return Cuerda(a, b);
    Punto3D centro;
    double r, a1, a2;
    CalcularArcoBulge(a, b, &centro, &r, &a1, &a2);
    double barrido;
    if (a.bulge < 0.0) {
        // Clockwise: the azimuths grow from A to B.
        if (a2 < a1)
            a2 += 400.0;
        barrido = a2 - a1;
    } else {
        // Counter-clockwise the azimuths fall from A to B, so here the start is the one lifted
        // over north: from 50 to 350 gon gives 450 - 350 = 100.
        if (a2 > a1)
            a1 += 400.0;
        barrido = a1 - a2;
    }
    // 200 gon are PI radians.
    return barrido * PI / 200.0 * r;
}

double LongitudVertices(int n, const VerticePolilinea* vertices)
{
    double suma = 0.0;
    for (int i = 1; i < n; i++)
        suma += LongitudTramo(vertices[i - 1], vertices[i]);
    return suma;
}

double AreaPoligono(int n, const VerticePolilinea* vertices)
{
    if (n < 3)
        return 0.0;
    std::vector<Punto3D> anillo;
    anillo.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; i++)
        anillo.push_back(ComoPunto(vertices[i]));
    return CalcularAreaPoligono(n, anillo.data());
}

// t is not limited to 0..1: PuntoADistancia relies on values above 1 to go past B.
void InterpolarVertice(const VerticePolilinea& a, const VerticePolilinea& b, double t, VerticePolilinea* v)
{
    v->x = a.x + (b.x - a.x) * t;
    v->y = a.y + (b.y - a.y) * t;
    v->z = a.z + (b.z - a.z) * t;
}

// Tests the plane distance, so it is a little stricter than CoincidenXY: a gap of 0.00008 on both
// axes is 0.00011 away and fails here but passes there. Elevations do not count.
int VerticesCoinciden(const VerticePolilinea& a, const VerticePolilinea& p)
{
    return Cuerda(a, p) < TOLERANCIA_VERTICE ? 1 : 0;
}

int CoincidenXY(const VerticePolilinea& a, const VerticePolilinea& b)
{
    return std::fabs(a.x - b.x) < TOLERANCIA_VERTICE && std::fabs(a.y - b.y) < TOLERANCIA_VERTICE ? 1 : 0;
}

// Exact comparison without tolerance; equal vertices give 0, so it can serve as a strict order.
int CompararVertices(const VerticePolilinea& a, const VerticePolilinea& b)
{
    return a.x > b.x || (a.x == b.x && a.y > b.y) ? 1 : 0;
}

int PuntoEnRecta(const VerticePolilinea& a, const VerticePolilinea& b, const VerticePolilinea& p)
{
    const Punto3D pa = ComoPunto(a), pb = ComoPunto(b), pp = ComoPunto(p);
    return EstaEnRecta(&pa, &pb, &pp);
}

int PuntoEnSegmento(const VerticePolilinea& a, const VerticePolilinea& b, const VerticePolilinea& p)
{
    const Punto3D pa = ComoPunto(a), pb = ComoPunto(b), pp = ComoPunto(p);
    return EstaEnSegmento(&pa, &pb, &pp);
}

int EntreConTolerancia(double a, double v, double b, double tolerancia)
{
    return EstaEnIntervaloTolerancia(a, v, b, tolerancia);
}

// The polyline.

Polilinea::Polilinea(int grosorDibujo, int colorDibujo, int bloque) : Vector<VerticePolilinea>(bloque)
{
    tipo = OBJETO_POLILINEA;
    grosor = grosorDibujo;
    // Inicializar resets the colour to 1, so the caller's colour has to be set after it.
    Inicializar();
    colorPolilinea = colorDibujo;
}

// The view side: straight lines from vertex to vertex (arcs as their chords)
// in the polyline's own colour, always drawn.
void Polilinea::Dibujar(VistaDibujo* vista, const Punto3D&, const Punto3D&, CDC* dcMemoria)
{
    DibujarVertices(vista, dcMemoria, NumElementos(), Acceso(), grosor, static_cast<COLORREF>(colorPolilinea));
}

void Polilinea::EscribirLisp(std::FILE* fichero)
{
    EscribirLispVertices(fichero, NumElementos(), Acceso());
}

double Polilinea::MaxX() { return ExtremoVertices(NumElementos(), Acceso(), true, true); }
double Polilinea::MaxY() { return ExtremoVertices(NumElementos(), Acceso(), false, true); }
double Polilinea::MinX() { return ExtremoVertices(NumElementos(), Acceso(), true, false); }
double Polilinea::MinY() { return ExtremoVertices(NumElementos(), Acceso(), false, false); }

// The lambda keeps a pointer to this line and must not outlive it. Its return type is spelled out
// because a deduced one would return a copy, and the reference handed on would then point to a
// dead temporary.
VerticeN Polilinea::Acceso() const
{
    return [this](int i) -> const VerticePolilinea& { return Vertice(i); };
}

void Polilinea::Inicializar()
{
    Reiniciar();
    colorPolilinea = 1;
}

// Fewer than two vertices count as closed, which also keeps Cerrar from reading the first vertex
// of an empty line. Only the plane distance between the ends matters.
int Polilinea::EstaCerrada() const
{
    const int n = NumElementos();
    if (n < 2)
        return 1;
    return Cuerda(Vertice(0), Vertice(n - 1)) < TOLERANCIA_VERTICE ? 1 : 0;
}

// Returns 1 only when it adds a vertex; a line whose ends already meet is left alone, and its
// closed mark is not set either.
int Polilinea::Cerrar()
{
    if (EstaCerrada())
        return 0;
    // Copied first, so that the value added does not refer to an element of the list that is
    // growing.
    const VerticePolilinea primero = Vertice(0);
    Anadir(primero);
    cerrada = 1;
    return 1;
}

double Polilinea::CalcularLongitud() const
{
    double suma = 0.0;
    for (int i = 1; i < NumElementos(); i++)
        suma += LongitudTramo(Vertice(i - 1), Vertice(i));
    return suma;
}

double Polilinea::CalcularArea() const
{
    const int n = NumElementos();
    // AreaPoligono needs the vertices in one contiguous array.
    std::vector<VerticePolilinea> copia;
    for (int i = 0; i < n; i++)
        copia.push_back(Vertice(i));
    return AreaPoligono(n, copia.data());
}

// On an empty line both outputs stay untouched, so the caller has to give them a value beforehand.
void Polilinea::Extension(Punto3D* minimo, Punto3D* maximo) const
{
    const int n = NumElementos();
    if (n == 0)
        return;
    Punto3D lo = ComoPunto(Vertice(0)), hi = lo;
    for (int i = 1; i < n; i++)
        ExtenderEnvolvente(&lo, &hi, ComoPunto(Vertice(i)));
    *minimo = lo;
    *maximo = hi;
}

// The plain mean of the vertices, not weighted by length or area, with z 0; c is untouched on an
// empty line.
void Polilinea::Centroide(Punto3D* c) const
{
    const int n = NumElementos();
    if (n == 0)
        return;
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i < n; i++) {
        sx += Vertice(i).x;
        sy += Vertice(i).y;
    }
    *c = Punto3D{sx / n, sy / n, 0.0};
}

void Polilinea::Invertir()
{
    const int n = NumElementos();
    std::vector<VerticePolilinea> copia;
    for (int i = 0; i < n; i++)
        copia.push_back(Vertice(i));
    Reiniciar();
    for (int i = n - 1; i >= 0; i--)
        Anadir(copia[static_cast<std::size_t>(i)]);
    // The segment from i to i + 1 is the old one from i + 1 to i, whose
    // bulge was stored on its start.
    for (int i = 0; i + 1 < n; i++)
        Vertice(i).bulge = -Vertice(i + 1).bulge;
}

int Polilinea::TieneArcos() const
{
    for (int i = 0; i < NumElementos(); i++)
        if (Vertice(i).bulge != 0.0)
            return 1;
    return 0;
}

int Polilinea::EsPlana() const
{
    for (int i = 1; i < NumElementos(); i++)
        if (Vertice(i).z != 0.0)
            return 0;
    return 1;
}

// Exact comparison against the first vertex; an empty line or a single vertex gives 0.
int Polilinea::TieneCotasDistintas() const
{
    for (int i = 1; i < NumElementos(); i++)
        if (Vertice(i).z != Vertice(0).z)
            return 1;
    return 0;
}

void Polilinea::FijarCota(double z)
{
    for (int i = 0; i < NumElementos(); i++)
        Vertice(i).z = z;
}

// A vertex is on an arc when the segment arriving at it, whose bulge is on i - 1, or the one
// leaving it is curved. The last vertex has no leaving segment, so its own bulge is ignored.
int Polilinea::VerticeEnArco(int i) const
{
    const int n = NumElementos();
    if (i >= 1 && i - 1 < n && Vertice(i - 1).bulge != 0.0)
        return 1;
    return i >= 0 && i < n - 1 && Vertice(i).bulge != 0.0 ? 1 : 0;
}

// Gives the first segment that matches, with arcs tested as chords; i and j are untouched when
// there is none.
int Polilinea::BuscarTramo(const VerticePolilinea& p, int* i, int* j) const
{
    for (int k = 0; k + 1 < NumElementos(); k++) {
        if (PuntoEnSegmento(Vertice(k), Vertice(k + 1), p)) {
            *i = k;
            *j = k + 1;
            return 1;
        }
    }
    return 0;
}

int Polilinea::ContienePunto(const VerticePolilinea& p) const
{
    int i, j;
    return BuscarTramo(p, &i, &j);
}

// -1 on an empty line; on a tie the lowest index wins.
int Polilinea::VerticeMasCercano(const VerticePolilinea& p) const
{
    int mejor = -1;
    double distancia = 0.0;
    for (int i = 0; i < NumElementos(); i++) {
        const double d = Cuerda(Vertice(i), p);
        if (mejor < 0 || d < distancia) {
            mejor = i;
            distancia = d;
        }
    }
    return mejor;
}

int Polilinea::AnadirVerticeSinRepetir(const VerticePolilinea& v)
{
    const int n = NumElementos();
    if (n > 0 && VerticesCoinciden(Vertice(n - 1), v))
        return -1;
    // Also refuses a step straight back: after A, B another A is not added. After A, B, C it is,
    // so a ring can still be closed.
    if (n > 1 && VerticesCoinciden(Vertice(n - 2), v))
        return -1;
    return Anadir(v);
}

void Polilinea::CrearDesdePuntos(int n, const Punto3D* puntos)
{
    Reiniciar();
    for (int i = 0; i < n; i++)
        Anadir(VerticePolilinea(puntos[i]));
}

// Takes over the colour and the vertices only; width, closed mark and extent corners are not
// copied.
void Polilinea::Asignar(const Polilinea& otra)
{
    colorPolilinea = otra.colorPolilinea;
    Reiniciar();
    for (int i = 0; i < otra.NumElementos(); i++)
        Anadir(otra.Vertice(i));
}

void Polilinea::EliminarDuplicados()
{
    int i = 0;
    while (i < NumElementos() - 1) {
        if (!CoincidenXY(Vertice(i), Vertice(i + 1))) {
            i++;
            continue;
        }
        // The vertex that carries an elevation stays.
        Eliminar(Vertice(i).z != 0.0 ? i + 1 : i, 1);
    }
}

void Polilinea::QuitarVerticesInteriores()
{
    const int n = NumElementos();
    // With five vertices it removes three from index 1, leaving the two ends.
    if (n > 2)
        Eliminar(1, n - 2);
}

void Polilinea::TramoADistancia(double d, int* indice, double* t) const
{
    const int n = NumElementos();
    double acumulado = 0.0, largo = 0.0;
    for (int i = 1; i < n; i++) {
        largo = Cuerda(Vertice(i - 1), Vertice(i));
        // With chords of 10 and 10, d = 15 gives index 2 and t 0.5. A distance right at a vertex
        // belongs to the segment that ends there: d = 10 gives index 1 and t 1.
        if (acumulado <= d && d <= acumulado + largo) {
            *indice = i;
            *t = largo > 0.0 ? (d - acumulado) / largo : 0.0;
            return;
        }
        acumulado += largo;
    }
    // Past the sum of the chords (the length counts arcs as arcs): on the
    // prolongation of the last chord.
    *indice = n;
    *t = largo > 0.0 ? (d - (acumulado - largo)) / largo : 0.0;
}

int Polilinea::PuntoADistancia(double d, VerticePolilinea* v) const
{
    const int n = NumElementos();
    // The guard on n also ensures that the chord from fin - 1 to fin exists.
    if (n < 2 || CalcularLongitud() < d)
        return 0;
    int i;
    double t;
    TramoADistancia(d, &i, &t);
    // Index n means past the last chord, so that chord is used with its t above 1.
    const int fin = i < n ? i : n - 1;
    InterpolarVertice(Vertice(fin - 1), Vertice(fin), t, v);
    return 1;
}

void Polilinea::InsertarVerticeADistancia(double d)
{
    const int n = NumElementos();
    VerticePolilinea v;
    if (!PuntoADistancia(d, &v))
        return;
    int i;
    double t;
    // Walked again because PuntoADistancia gives only the point, and the index is needed to place
    // the vertex between i - 1 and i.
    TramoADistancia(d, &i, &t);
    const VerticePolilinea nuevo(v.x, v.y, v.z);
    if (i < n)
        Insertar(i, nuevo);
    else
        Anadir(nuevo);
}

// Returns how many vertices were added. A step of 0 or less is refused since the inner loop would
// not end.
int Polilinea::Densificar(double paso)
{
    const int n = NumElementos();
    if (paso <= 0.0 || n == 0)
        return 0;
    std::vector<VerticePolilinea> copia;
    for (int i = 0; i < n; i++)
        copia.push_back(Vertice(i));
    Reiniciar();
    int anadidos = 0;
    for (int i = 0; i < n; i++) {
        const VerticePolilinea& a = copia[static_cast<std::size_t>(i)];
        Anadir(a);
        // Arcs stay whole: interpolated points would lie on the chord and not on the curve.
        if (a.bulge != 0.0 || i == n - 1)
            continue;
        const VerticePolilinea& b = copia[static_cast<std::size_t>(i + 1)];
        const double largo = Cuerda(a, b);
        // The strict comparison keeps the end from being added twice: a step of 10 adds points at
        // 10 and 20 on a length of 25, but only at 10 on a length of 20.
        for (int k = 1; k * paso < largo; k++) {
            VerticePolilinea v;
            InterpolarVertice(a, b, k * paso / largo, &v);
            Anadir(v);
            anadidos++;
        }
    }
    return anadidos;
}

// Puts vertices every paso into this line and appends to tramos, without clearing it, one piece
// for each segment that is not shorter than paso. Arcs are cut along their chords.
void Polilinea::DividirEnTramos(double paso, Vector<Polilinea>& tramos)
{
    const int n = NumElementos();
    if (paso <= 0.0 || n == 0)
        return;
    std::vector<VerticePolilinea> copia;
    for (int i = 0; i < n; i++)
        copia.push_back(Vertice(i));
    Reiniciar();
    Anadir(copia[0]);
    for (int i = 1; i < n; i++) {
        const VerticePolilinea& a = copia[static_cast<std::size_t>(i - 1)];
        const VerticePolilinea& b = copia[static_cast<std::size_t>(i)];
        const double largo = Cuerda(a, b);
        // A segment as long as the step does not pass this test: it becomes a piece with just its
        // two ends.
        if (largo + TOLERANCIA_VERTICE <= paso) {
            Anadir(b);
            continue;
        }
        Polilinea tramo(0, 0, 5);
        tramo.Anadir(a);
        for (int k = 1; k * paso < largo; k++) {
            const double f = k * paso / largo;
            // z 0 marks the elevation as pending for InterpolarCotas(0.0), which therefore also
            // fills original vertices at 0.
            const VerticePolilinea v(a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), 0.0);
            Anadir(v);
            tramo.Anadir(v);
        }
        tramo.Anadir(b);
        // Has to come before the piece is added to tramos, so that the list receives finished
        // elevations.
        tramo.InterpolarCotas(0.0);
        tramos.Anadir(tramo);
        // The segment's end stays a vertex of this line too, so its corner
        // is kept.
        Anadir(b);
    }
    InterpolarCotas(0.0);
}

// Works from the start onwards and in place, so a vertex just filled is the base for the next.
// With elevations 10 and 20 at the ends of 25 m and gaps at 10 and 20 m, the first gap gets 14 and
// the second, 10 m into the remaining 15, gets 14 + 6 x 10 / 15 = 18.
void Polilinea::InterpolarCotas(double valor)
{
    const int n = NumElementos();
    // First index from desde on whose elevation is known, or -1.
    const auto conCota = [&](int desde) {
        for (int k = desde; k < n; k++)
            if (Vertice(k).z != valor)
                return k;
        return -1;
    };
    const auto cuerdas = [&](int a, int b) {
        if (a > b)
            std::swap(a, b);
        double suma = 0.0;
        for (int k = a; k < b; k++)
            suma += Cuerda(Vertice(k), Vertice(k + 1));
        return suma;
    };
    for (int i = 0; i < n; i++) {
        if (Vertice(i).z != valor)
            continue;
        int b, siguiente;
        if (i > 0) {
            b = i - 1;
            siguiente = conCota(i + 1);
            if (siguiente < 0) {
                // Only vertex 0 lies before and nothing known follows, so there is no second
                // elevation to work with; the rest keep valor.
                if (i == 1)
                    return;
                // Extrapolated from the two vertices before.
                siguiente = i - 1;
                b = i - 2;
            }
        } else {
            b = conCota(1);
            siguiente = b >= 0 ? conCota(b + 1) : -1;
            if (b < 0 || siguiente < 0) {
                Vertice(i).z = 0.0;
                continue;
            }
        }
        const double largo = cuerdas(b, siguiente);
        const double d = cuerdas(b, i);
        Vertice(i).z = InterpolarLineal(0.0, largo, Vertice(b).z, Vertice(siguiente).z, d);
    }
}

bool Polilinea::EsVisibleEnVentana(const Punto3D& a, const Punto3D& b) const
{
    const Punto3D& lo = extensionMinima;
    const Punto3D& hi = extensionMaxima;
    // Without an extent nothing can be ruled out, so the line counts as visible.
    if (lo.x == SIN_EXTENSION && lo.y == SIN_EXTENSION && hi.x == SIN_EXTENSION && hi.y == SIN_EXTENSION)
        return true;
    const auto enExtension = [&](const Punto3D& p) {
        return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y;
    };
    // The y test is reversed because a is the upper corner.
    const auto enVentana = [&](const Punto3D& p) { return a.x <= p.x && p.x <= b.x && b.y <= p.y && p.y <= a.y; };
    return (enExtension(a) && enExtension(b)) || enVentana(lo) || enVentana(hi);
}

// The running height starts at 0, and bajo and alto too, so the start counts in the range. Steps
// of y 2, -5 and 4 give heights 2, -3 and 1: range 5 and middle -0.5.
void MedirIncrementos(Polilinea polilinea, double* sumaX, double* rango, double* medio)
{
    double x = 0.0, h = 0.0, bajo = 0.0, alto = 0.0;
    for (int i = 0; i < polilinea.NumElementos(); i++) {
        x += polilinea.Vertice(i).x;
        h += polilinea.Vertice(i).y;
        bajo = h < bajo ? h : bajo;
        alto = h > alto ? h : alto;
    }
    *sumaX = x;
    *rango = alto - bajo;
    *medio = (bajo + alto) / 2.0;
}
