// Questions a loaded surface answers: where a plan point falls, the elevation
// there and the profile along a segment, with the geometry of single edges
// and triangles they rest on.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/RejillaTriangulos.h"
#include "calc/Superficie.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"

namespace {

constexpr double TOLERANCIA_EN_ARISTA = 0.001;      // m
constexpr double TOLERANCIA_EN_TRIANGULO = 0.001;   // m2, area test
// Compared with |d4|, so triangles below 0.00005 m2 count as degenerate.
constexpr double AREA_DEGENERADA = 0.0001;          // m2 (|D4| is twice the area)
constexpr double TOLERANCIA_PERFIL_VERTICAL = 1e-6; // m

const Punto3D& Vertice(const Punto3D* puntos, int i)
{
    return puntos[i];
}

// Crossing of segment p1p2 with segment ab, both in plan, ends included
// within `holgura` metres. Solved on the two segments' parameters rather than
// on slopes and intercepts: a line of slope computed with a divisor floor is
// not exactly vertical, and a north-south profile would then miss every
// crossing it should find.
bool CruzarSegmentos(const Punto3D& p1, const Punto3D& p2, const Punto3D& a, const Punto3D& b,
                     double holgura, double* u, Punto3D* corte)
{
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double ex = b.x - a.x, ey = b.y - a.y;
    // Cross product of the two directions, 0 when they are parallel. Divided by both lengths it is
    // the sine of the angle between them, so the 1e-12 limit below does not depend on how long the
    // segments are. A segment of zero length makes `escala` 0 and is refused before any division
    // by it.
    const double denominador = dx * ey - dy * ex;
    const double escala = std::hypot(dx, dy) * std::hypot(ex, ey);
    if (escala == 0.0 || std::fabs(denominador) <= 1e-12 * escala)
        return false;  // parallel or degenerate
    const double wx = a.x - p1.x, wy = a.y - p1.y;
    // Example: p1 (0,0), p2 (10,0), a (4,-2), b (4,6) give a denominator of 80, t = 32 / 80 = 0.4
    // and s = 20 / 80 = 0.25, which is the point (4,0).
    const double t = (wx * ey - wy * ex) / denominador;  // along p1p2
    const double s = (wx * dy - wy * dx) / denominador;  // along ab
    // The slack is in metres and t and s are fractions, so it is divided by each segment's own
    // length.
    const double margenT = holgura / std::hypot(dx, dy);
    const double margenS = holgura / std::hypot(ex, ey);
    if (t < -margenT || t > 1.0 + margenT || s < -margenS || s > 1.0 + margenS)
        return false;
    *u = s;
    // Taken along ab, so that the point agrees with the fraction in *u, from which Corte
    // interpolates the height.
    corte->x = a.x + s * ex;
    corte->y = a.y + s * ey;
    corte->z = 0.0;
    return true;
}

} // namespace

// ---------------------------------------------------------------- edges

void TArista::Extremos(double* c, const Punto3D* puntos) const
{
    // `c` needs room for six doubles: x, y, z of the first end, then of the second.
    const Punto3D& a = Vertice(puntos, extremos[0]);
    const Punto3D& b = Vertice(puntos, extremos[1]);
    c[0] = a.x;
    c[1] = a.y;
    c[2] = a.z;
    c[3] = b.x;
    c[4] = b.y;
    c[5] = b.z;
}

void TArista::PuntoMedio(Punto3D* medio, const Punto3D* puntos) const
{
    ObtenerPuntoMedio(&Vertice(puntos, extremos[0]), &Vertice(puntos, extremos[1]), medio);
}

double TArista::Longitud(const Punto3D* puntos) const
{
    return DistanciaPlana(&Vertice(puntos, extremos[0]), &Vertice(puntos, extremos[1]));
}

int TArista::ContienePunto(const Punto3D& p, const Punto3D* puntos, double tolerancia) const
{
    return EstaEnSegmentoTolerancia(&Vertice(puntos, extremos[0]), &Vertice(puntos, extremos[1]),
                                    &p, tolerancia);
}

// Linear between the heights of the ends, by the ratio of p along the edge: heights 10 and 20 with
// ratio 0.25 give 12.5. It answers 1 without checking that p lies on the edge, so the caller makes
// sure of that first.
int TArista::CotaEnPunto(double* z, const Punto3D& p, const Punto3D* puntos) const
{
    const Punto3D& a = Vertice(puntos, extremos[0]);
    const Punto3D& b = Vertice(puntos, extremos[1]);
    *z = a.z + CalcularRazonEnSegmento(&a, &b, &p) * (b.z - a.z);
    return 1;
}

// Crossing with no slack at the ends, though the ends themselves count. The height comes from the
// edge, not from p1p2, whose z is not used; with conCota 0 it is 0. On 0 *corte is not written.
int TArista::Corte(const Punto3D& p1, const Punto3D& p2, const Punto3D* puntos, Punto3D* corte,
                   int conCota) const
{
    const Punto3D& a = Vertice(puntos, extremos[0]);
    const Punto3D& b = Vertice(puntos, extremos[1]);
    double u;
    if (!CruzarSegmentos(p1, p2, a, b, 0.0, &u, corte))
        return 0;
    corte->z = conCota ? a.z + u * (b.z - a.z) : 0.0;
    return 1;
}

int TArista::SeCorta(const Punto3D& p1, const Punto3D& p2, const Punto3D* puntos,
                     Punto3D* corte) const
{
    // Differs from Corte in the small slack at both segments' ends and in leaving the height at 0;
    // `u` is only needed for the call.
    double u;
    return CruzarSegmentos(p1, p2, Vertice(puntos, extremos[0]), Vertice(puntos, extremos[1]),
                           TOLERANCIA_PERFIL_VERTICAL, &u, corte)
               ? 1
               : 0;
}

// Answers 1 when the segment between the two vertices opposite the edge crosses it, that is, when
// the two triangles form a convex quadrilateral. A border edge has a single triangle and gives 0.
// *v0 and *v1 may be set even when the answer is 0.
int TAristas::DiagonalCorta(int* v0, int* v1, int arista, const Punto3D* puntos)
{
    const TArista& e = Elemento(arista);
    if (e.NumTriangulos() != 2 || VerticesOpuestos(v0, v1, e) != 2)
        return 0;
    Punto3D corte;
    return e.Corte(puntos[*v0], puntos[*v1], puntos, &corte, 0);
}

// ---------------------------------------------------------------- triangles

int RefTriangulo::Vertices(double* c, const Punto3D* puntos) const
{
    int v[3];
    if (!IndicesVertices(&v[0], &v[1], &v[2]))
        return 0;
    // Nine doubles, x, y, z of each vertex in turn; `c` stays untouched when the triangle has no
    // vertices to give.
    for (int i = 0; i < 3; i++) {
        c[3 * i] = puntos[v[i]].x;
        c[3 * i + 1] = puntos[v[i]].y;
        c[3 * i + 2] = puntos[v[i]].z;
    }
    return 1;
}

int RefTriangulo::Centroide(Punto3D* centro, const Punto3D* puntos) const
{
    int v[3];
    if (!IndicesVertices(&v[0], &v[1], &v[2]))
        return 0;
    AsignarPunto3D(centro, (puntos[v[0]].x + puntos[v[1]].x + puntos[v[2]].x) / 3.0,
                   (puntos[v[0]].y + puntos[v[1]].y + puntos[v[2]].y) / 3.0,
                   (puntos[v[0]].z + puntos[v[1]].z + puntos[v[2]].z) / 3.0);
    return 1;
}

int RefTriangulo::CotasExtremas(double* minima, double* maxima, const Punto3D* puntos) const
{
    int v[3];
    if (!IndicesVertices(&v[0], &v[1], &v[2]))
        return 0;
    *minima = std::min({puntos[v[0]].z, puntos[v[1]].z, puntos[v[2]].z});
    *maxima = std::max({puntos[v[0]].z, puntos[v[1]].z, puntos[v[2]].z});
    return 1;
}

int RefTriangulo::EsHorizontal(const Punto3D* puntos) const
{
    int v[3];
    if (!IndicesVertices(&v[0], &v[1], &v[2]))
        return 0;
    // The first and third heights are not compared directly: 10.0000, 10.0009 and 10.0018 pass as
    // horizontal.
    return std::fabs(puntos[v[0]].z - puntos[v[1]].z) < 0.001
           && std::fabs(puntos[v[1]].z - puntos[v[2]].z) < 0.001;
}

// Area test: the three triangles that p forms with the sides add up to the whole when p is inside
// and to more when it is outside. In (0,0), (10,0), (0,10), of area 50, the point (2,2) gives 10 +
// 30 + 10 = 50, while (11,0) gives 0 + 5 + 55 = 60. The tolerance is an area, so the distance it
// allows shrinks with the side: 0.001 m2 beyond a 10 m side is 0.1 mm. The test needs areas
// without sign.
int RefTriangulo::ContienePunto(const Punto3D& p, const Punto3D* puntos, double tolerancia) const
{
    int v[3];
    if (!IndicesVertices(&v[0], &v[1], &v[2]))
        return 0;
    const Punto3D& a = puntos[v[0]];
    const Punto3D& b = puntos[v[1]];
    const Punto3D& c = puntos[v[2]];
    const double s = CalcularAreaTriangulo(&a, &b, &c);
    const double s1 = CalcularAreaTriangulo(&a, &b, &p);
    const double s2 = CalcularAreaTriangulo(&p, &b, &c);
    const double s3 = CalcularAreaTriangulo(&a, &p, &c);
    return s + tolerancia > s1 + s2 + s3 ? 1 : 0;
}

int RefTriangulo::CotaEnPunto(double* z, const Punto3D& p, const Punto3D* puntos) const
{
    int v[3];
    if (!IndicesVertices(&v[0], &v[1], &v[2]))
        return 0;
    *z = CotaEnTriangulo(puntos[v[0]], puntos[v[1]], puntos[v[2]], p);
    return 1;
}

// Height at p of the plane through A, B and C, also when p lies outside them. Working from A keeps
// the products small, since large map coordinates would lose digits in the determinants. p's own z
// is not used.
double CotaEnTriangulo(const Punto3D& a, const Punto3D& b, const Punto3D& c, const Punto3D& p)
{
    // 1. A at the origin in plan.
    const double xb = b.x - a.x, yb = b.y - a.y;
    const double xc = c.x - a.x, yc = c.y - a.y;
    // 2. Determinants of the rows of A, B, C.
    const Punto3D yz1[3] = {{0.0, a.z, 1.0}, {yb, b.z, 1.0}, {yc, c.z, 1.0}};
    // Punto3D serves here only as a row of three numbers; its x, y and z are the columns of the
    // determinant.
    const Punto3D xz1[3] = {{0.0, a.z, 1.0}, {xb, b.z, 1.0}, {xc, c.z, 1.0}};
    const Punto3D xyz[3] = {{0.0, 0.0, a.z}, {xb, yb, b.z}, {xc, yc, c.z}};
    const Punto3D xy1[3] = {{0.0, 0.0, 1.0}, {xb, yb, 1.0}, {xc, yc, 1.0}};
    const double d1 = CalcularDeterminante3(&yz1[0], &yz1[1], &yz1[2]);
    const double d2 = CalcularDeterminante3(&xz1[0], &xz1[1], &xz1[2]);
    const double d3 = CalcularDeterminante3(&xyz[0], &xyz[1], &xyz[2]);
    const double d4 = CalcularDeterminante3(&xy1[0], &xy1[1], &xy1[2]);
    // 3. The plane, or the mean of a degenerate triangle.
    if (std::fabs(d4) < AREA_DEGENERADA)
        return (a.z + b.z + c.z) / 3.0;
    // Example: A (0,0,10), B (10,0,20), C (0,10,30) give d1 = -100, d2 = 200, d3 = 1000, d4 = 100.
    // At (5,5) the height is (500 + 1000 + 1000) / 100 = 25.
    return (-(p.x - a.x) * d1 + (p.y - a.y) * d2 + d3) / d4;
}

// ---------------------------------------------------------------- queries

int Superficie::DecidirAristaOTriangulo(const RefTriangulo& t, const Punto3D& p,
                                        RefArista* arista, RefTriangulo* triangulo)
{
    *triangulo = t;
    RefArista a[3];
    t.Aristas(&a[0], &a[1], &a[2]);
    // The first edge within tolerance wins. The triangle has been handed out already, so the
    // caller has it with an answer of 2 as well.
    for (const RefArista& e : a) {
        if (e.EsValida() && e.Arista().ContienePunto(p, Puntos(), TOLERANCIA_EN_ARISTA)) {
            *arista = e;
            return 2;
        }
    }
    return 3;
}

// The first triangle, in triangle-iteration order, that contains p by the
// area test; only the triangles of p's grid cell are looked at.
int Superficie::TrianguloQueContiene(const Punto3D& p, RefTriangulo* triangulo)
{
    // Built at the first search that needs it, from the edges and points as they stand then, and
    // used again while the pointer is set.
    if (!rejilla)
        rejilla = std::make_unique<RejillaTriangulos>(aristas, Puntos(), puntos.NumPuntos(),
                                                       TOLERANCIA_EN_TRIANGULO);
    const auto [desde, hasta] = rejilla->Candidatos(p);
    for (const int* c = desde; c != hasta; ++c) {
        // A candidate packs edge and side in one number: 17 is edge 8, side 1.
        const RefTriangulo t(aristas, *c / 2, *c % 2);
        if (t.ContienePunto(p, Puntos(), TOLERANCIA_EN_TRIANGULO)) {
            *triangulo = t;
            return 1;
        }
    }
    return 0;
}

// Answers 1 on a vertex, 2 on an edge, 3 inside a triangle and 0 when p is not found. The cheap
// tests come first, and a vertex wins over an edge and an edge over a triangle. *vertice also
// receives the nearest vertex on the way to the later answers, so the outputs are to be read
// according to the answer.
int Superficie::Localizar(int* vertice, RefArista* arista, RefTriangulo* triangulo,
                          const Punto3D& p, int exhaustivo)
{
    // 1.
    if (indice == nullptr || aristas == nullptr || enlaces == nullptr)
        return 0;
    // 2. On a vertex.
    const int exacto = indice->BuscarExacto(p);
    if (exacto != -1) {
        *vertice = exacto;
        return 1;
    }
    // 3. The nearest vertex at any distance.
    const int cercano = indice->BuscarCercano(p, 0.0);
    if (cercano == -1)
        return 0;
    *vertice = cercano;
    // 4-5. Its edges, then p on one of them.
    Vector<int>& suyas = aristasVertice;
    // The list is a member reused from call to call; the next Localizar overwrites it.
    aristas->AristasDePunto(suyas, cercano, enlaces->Enlace(cercano));
    for (int i = 0; i < suyas.NumElementos(); i++) {
        const RefArista e(aristas, suyas[i]);
        if (e.Arista().ContienePunto(p, Puntos(), TOLERANCIA_EN_ARISTA)) {
            *arista = e;
            return 2;
        }
    }
    // 6. The triangles on side 0, then on side 1, of those edges.
    for (int lado = 0; lado < 2; lado++) {
        for (int i = 0; i < suyas.NumElementos(); i++) {
            const RefTriangulo t(aristas, suyas[i], lado);
            if (t.EsValido() && t.ContienePunto(p, Puntos(), TOLERANCIA_EN_TRIANGULO))
                return DecidirAristaOTriangulo(t, p, arista, triangulo);
        }
    }
    // 7-8.
    if (!exhaustivo)
        return 0;
    RefTriangulo t;
    if (!TrianguloQueContiene(p, &t))
        return 0;
    return DecidirAristaOTriangulo(t, p, arista, triangulo);
}

int Superficie::CotaEnPunto(const Punto3D& p, double* z)
{
    int vertice = -1;
    RefArista arista;
    RefTriangulo triangulo;
    switch (Localizar(&vertice, &arista, &triangulo, p, 1)) {
    case 1:
        *z = puntos.Punto(vertice)->z;
        return 1;
    case 2: {
        // A point within the edge tolerance but off the edge takes the plane
        // of the triangle on its side, which on the edge itself is the same
        // interpolation; the edge's own ratio is kept only without triangles.
        const TArista& e = arista.Arista();
        const Punto3D& a = puntos.Puntos()[e.extremos[0]];
        const Punto3D& b = puntos.Puntos()[e.extremos[1]];
        // The sign tells on which side of a-b the point lies. With a (0,0), b (10,0) and p (4,
        // 0.0005) it is 0.005; a third vertex at (5,8) gives 80, the same sign, so that triangle
        // is taken.
        const double ladoP = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        for (int lado = 0; lado < 2; lado++) {
            const RefTriangulo t(aristas, arista.Indice(), lado);
            int v[3];
            if (!t.IndicesVertices(&v[0], &v[1], &v[2]))
                continue;
            // The comparison counts on v[2] being the vertex that is not on the edge.
            const Punto3D& c = puntos.Puntos()[v[2]];
            const double ladoC = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            // A point exactly on the edge has ladoP 0 and takes the first side with a triangle. On
            // a border edge the only triangle serves even for a point just outside it.
            if (ladoP * ladoC >= 0.0 || e.NumTriangulos() == 1)
                return t.CotaEnPunto(z, p, Puntos());
        }
        return e.CotaEnPunto(z, p, Puntos());
    }
    case 3:
        return triangulo.CotaEnPunto(z, p, Puntos());
    default:
        return 0;
    }
}

// Tries the walk through the triangles first and tests all the edges when the walk gives up.
// Points left by an unfinished walk do no harm, because CortesConAristas empties the profile
// before it starts. The answer is the number of points, which may be 0 for a segment inside one
// triangle.
int Superficie::CalcularPerfil(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil)
{
    if (RecorrerPerfil(p1, p2, perfil, nullptr))
        return perfil.NumPuntos();
    return PerfilPorAristas(p1, p2, perfil);
}

// Answers 1 or 0 for the walk, not the number of points, and has no fallback.
int Superficie::PerfilPorTriangulos(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil)
{
    return RecorrerPerfil(p1, p2, perfil, nullptr);
}

int Superficie::PerfilPorAristas(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil)
{
    // Crossings arrive in edge order, not along the segment, so they need sorting; OrdenarPerfil
    // takes the address of the first point, hence the test for an empty profile.
    if (CortesConAristas(p1, p2, perfil, nullptr) > 0)
        OrdenarPerfil(p1, p2, perfil);
    return perfil.NumPuntos();
}

int Superficie::RecorrerPerfil(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil,
                               Vector<int>* cortadas)
{
    if (aristas == nullptr)
        return 0;
    // 1. Both ends inside triangles.
    const int n = aristas->NumElementos();
    int v;
    RefArista e;
    RefTriangulo t, t2;
    // An end on a vertex or edge belongs to no single triangle, so the walk refuses it, and also
    // an end that the search around the nearest vertex does not find. `perfil` is still untouched
    // here.
    if (Localizar(&v, &e, &t, p1, 0) != 3 || Localizar(&v, &e, &t2, p2, 0) != 3)
        return 0;
    // 2.
    perfil.Vaciar();
    if (cortadas)
        cortadas->Reiniciar();
    // The edge just crossed also belongs to the next triangle; without leaving it out the walk
    // would turn straight back through it.
    int ultima = -1;
    // 3-4. From triangle to triangle through the edge the segment crosses;
    // more crossings than edges means the walk is going round.
    while (!MismoTriangulo(t, t2)) {
        int a[3];
        if (!t.IndicesAristas(&a[0], &a[1], &a[2]))
            return 0;
        int cruzada = -1;
        Punto3D corte;
        for (int i : a) {
            if (i != ultima && aristas->Elemento(i).Corte(p1, p2, Puntos(), &corte, 1)) {
                cruzada = i;
                break;
            }
        }
        if (cruzada == -1)
            return 0;
        perfil.Anadir(corte);
        if (perfil.NumPuntos() > n)
            return 0;
        ultima = cruzada;
        if (cortadas)
            cortadas->Anadir(cruzada);
        // Moves the reference onto the crossed edge and then to the triangle on its other side.
        // When that step fails the walk ends with 0.
        t.PasarPorArista(cruzada);
        if (!t.CambiarLado())
            return 0;
    }
    return 1;
}

int Superficie::CortesConAristas(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil,
                                 Vector<int>* cortadas)
{
    perfil.Liberar();
    if (cortadas)
        cortadas->Reiniciar();
    if (aristas == nullptr)
        return 0;
    TIteradorAristas it(aristas);
    // `cortadas` gets one edge index for each crossing, in the same order as the points are added.
    // A segment through a vertex can cross several edges at that same point.
    for (RefArista e = it.Siguiente(); e.EsValida(); e = it.Siguiente()) {
        Punto3D corte;
        if (e.Arista().Corte(p1, p2, Puntos(), &corte, 1)) {
            perfil.Anadir(corte);
            if (cortadas)
                cortadas->Anadir(e.Indice());
        }
    }
    return perfil.NumPuntos();
}

// Puts the crossings in order from p1 to p2. The reversal counts on Ordenar going by rising x and
// then y: from (5,20) to (5,3) the sorted points run from 3 to 20 and are turned round to start
// near p1.
void Superficie::OrdenarPerfil(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil)
{
    bool invertir = p2.x < p1.x || (p2.x == p1.x && p2.y < p1.y);
    if (std::fabs(p1.x - p2.x) < TOLERANCIA_PERFIL_VERTICAL) {
        // On a north-south segment the x values differ only by rounding; made equal, they leave
        // the order to y. The direction is then decided again by y alone.
        for (int i = 0; i < perfil.NumPuntos(); i++)
            perfil.Punto(i)->x = p1.x;
        invertir = p2.y < p1.y;
    }
    perfil.FijarMantenerOrden(0);
    perfil.Ordenar();
    if (invertir)
        std::reverse(perfil.Punto(0), perfil.Punto(0) + perfil.NumPuntos());
}

int Superficie::BuscarVertice(const Punto3D& p) const
{
    return indice ? indice->BuscarExacto(p) : -1;
}

// On success p takes all three coordinates of the vertex, its height included; on -1 it stays as
// it was.
int Superficie::AjustarAVertice(Punto3D* p, double tolerancia) const
{
    if (indice == nullptr)
        return -1;
    const int i = indice->BuscarCercano(*p, tolerancia);
    if (i != -1)
        *p = *puntos.Punto(i);
    return i;
}

// The index answers the exact search without touching the point set, whose
// order the edges, the links and the index itself depend on.
int Superficie::BuscarPunto(const Punto3D& p) const
{
    return BuscarVertice(p);
}

int Superficie::PuntoUsado(int i)
{
    if (enlaces == nullptr || i < 0 || i >= enlaces->NumElementos())
        return 0;
    const auxPun_t& e = enlaces->Enlace(i);
    // Either mark is enough: a count of edges or a first edge other than -1.
    return (e.numAristas != 0 || e.arista != -1) ? 1 : 0;
}

int Superficie::BuscarArista(int a, int b)
{
    if (aristas == nullptr || enlaces == nullptr)
        return -1;
    return aristas->BuscarArista(a, b, *enlaces);
}

// The value is written through each of the triangle's three edges, so all three copies must change
// together. The loop starts at 1 because it counts on a[0] being the edge t already refers to.
void Superficie::FijarAtributoTriangulo(const RefTriangulo& t, std::uint8_t valor)
{
    int a[3];
    if (!t.IndicesAristas(&a[0], &a[1], &a[2]))
        return;
    RefTriangulo r = t;
    r.Arista().Arista().atributos[r.Lado() / 2] = valor;
    for (int k = 1; k < 3; k++) {
        r.PasarPorArista(a[k]);
        r.Arista().Arista().atributos[r.Lado() / 2] = valor;
        // Back to the starting reference, so that each step to an edge begins from t.
        r = t;
    }
}

// Height for the middle of an edge, taken from the two vertices opposite it and not from the
// edge's own ends. On success `t` is left on the other side of the edge. A failure after the
// midpoint is computed leaves *p already changed.
int Superficie::CotaPuntoMedioArista(Punto3D* p, RefTriangulo* t, const Punto3D* pts)
{
    const TArista& e = t->Arista().Arista();
    if (e.TieneBandera10())
        return 0;
    e.PuntoMedio(p, pts);
    int v[3];
    if (!t->IndicesVertices(&v[0], &v[1], &v[2]))
        return 0;
    const Punto3D c1 = pts[v[2]];
    if (!t->CambiarLado())
        return 0;
    t->IndicesVertices(&v[0], &v[1], &v[2]);
    const Punto3D c2 = pts[v[2]];
    const double d1 = DistanciaPlana(p, &c1);
    const double d2 = DistanciaPlana(p, &c2);
    // Distances run from c2 at 0 to c1 at d1 + d2. With c1 at height 14 and 6 m away, and c2 at
    // height 10 and 2 m away, the result is 10 + 4 * 2 / 8 = 11, closer to the nearer vertex.
    p->z = InterpolarLineal(0.0, d1 + d2, c2.z, c1.z, d2);
    return 1;
}
