// Questions put to the vertex alignment as a designer works on it: curve
// groups and vertex patterns, the point on a clothoid vertex, the sector of a
// vertex, the projection of a point and the box of a stretch.
#include <cmath>
#include <vector>

#include "alignment/EdicionEje.h"
#include "alignment/Eje.h"
#include "alignment/GeometriaTrazado.h"
#include "alignment/PkDesplazamientoEje.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {


bool MismoRadio(double a, double b)
{
    // The sign takes part, so equal radii turning to opposite hands do not match.
    return std::fabs(a - b) < TOLERANCIA_COMPARACION;
}

} // namespace

int CoincidenValores(const double* a, const double* b)
{
    return std::fabs(*a - *b) < TOLERANCIA_COMPARACION ? 1 : 0;
}

int MayorQue(const double* a, const double* b)
{
    return *a > *b ? 1 : 0;
}

int MenorQue(const double* a, const double* b)
{
    return *a < *b ? 1 : 0;
}

// Sagitta over half the chord, which equals the tangent of a quarter of the swept angle, negative
// for a clockwise arc. A right quarter circle of radius 100 has a sagitta of 29.29 and a chord of
// 141.42, giving -0.4142. For anything but an arc the result is 0 and siguiente is not read.
double VerticeEje::Comba(const VerticeEje* siguiente) const
{
    if (Tipo != VERTICE_ARCO || Radio == 0.0)
        return 0.0;
    const double cuerda = std::hypot(siguiente->X - X, siguiente->Y - Y);
    if (cuerda == 0.0)
        return 0.0;
    double a1 = Azimut * GON_A_RADIANES;
    // Dividing by the signed radius makes the azimuth fall along a left arc.
    double a2 = a1 + Longitud / Radio;
    if (Radio > 0.0 && a1 > a2)
        a2 += DOS_PI;
    else if (Radio < 0.0 && a1 < a2)
        a1 += DOS_PI;
    const double signo = Radio > 0.0 ? 1.0 : -1.0;
    return -signo * 2.0 * (1.0 - std::cos(std::fabs(a2 - a1) / 2.0)) * std::fabs(Radio) / cuerda;
}

int PuntoEnClotoideTabla(const VerticeEje* vertices, int i, double distancia, double* x, double* y,
                         double* azimut)
{
    const VerticeEje& v = vertices[i];
    if (v.Tipo != VERTICE_CLOTOIDE || v.Parametro == 0.0)
        return 0;
    // The start radius is the one of the vertex before, unless that one
    // turns the other way (the inflection lies at the clothoid's start).
    double r1 = i > 0 ? vertices[i - 1].Radio : 0.0;
    if (r1 * v.Radio < 0.0)
        r1 = 0.0;
    const double r2 = v.Radio;
    if (r1 == 0.0 && r2 == 0.0)
        return 0;
    const double a2 = v.Parametro * v.Parametro;
    // Arc length from the spiral's origin (where it is straight) to a radius.
    auto desdeOrigen = [&](double r) { return r == 0.0 ? 0.0 : a2 / std::fabs(r); };
    // Between two radii the length tells whether the spiral joins them directly or starts
    // straight. With parameter 100, radii 200 and 100 lie 50 and 100 from the origin: a length of
    // 50 keeps the start radius, while 100 means the spiral starts straight.
    if (r1 != 0.0 && r2 != 0.0) {
        const double compuesta = std::fabs(desdeOrigen(r2) - desdeOrigen(r1));
        if (std::fabs(desdeOrigen(r2) - v.Longitud) < std::fabs(compuesta - v.Longitud))
            r1 = 0.0;
    }
    const double l1 = desdeOrigen(r1);
    const double sentido = desdeOrigen(r2) >= l1 ? 1.0 : -1.0;  // away from the origin or towards it
    // Distance from the origin at the requested point. An exit clothoid from radius 100 with
    // parameter 100 starts at 100 and runs backwards, so 30 further on it is at 70, where the
    // radius is 142.86.
    const double l = l1 + sentido * distancia;
    const double signoGiro = (r2 != 0.0 ? r2 : r1) > 0.0 ? 1.0 : -1.0;
    // At or past the origin the radius is passed as 0, which stands for straight.
    const double rPunto = l > 0.0 ? signoGiro * a2 / l : 0.0;
    CalcularPuntoClotoide(r1, rPunto, signoGiro, v.Parametro, v.Azimut, v.X, v.Y, azimut, x, y);
    return 1;
}

int Eje::PuntoEnClotoide(int i, double distancia, Punto3D* punto)
{
    if (i < 0 || i >= NumElementos())
        return 0;
    // The helper needs the vertex before, so a pair is built with the wanted vertex at index 1;
    // for vertex 0 a default vertex goes first.
    const VerticeEje tramo[2] = {i > 0 ? Elemento(i - 1) : VerticeEje{}, Elemento(i)};
    double azimut;
    if (!PuntoEnClotoideTabla(tramo, 1, distancia, &punto->x, &punto->y, &azimut))
        return 0;
    punto->z = 0.0;
    return 1;
}

int Eje::EsClotoidesSeguidas(int i)
{
    // A clothoid's Radio is the one at its end: nonzero for an entry into a curve, 0 for an exit
    // onto a straight. The type test on i + 1 comes before its radius is read.
    return EsClotoide(i) && Elemento(i).Radio != 0.0 && EsClotoide(i + 1) && Elemento(i + 1).Radio == 0.0 ? 1 : 0;
}

int Eje::EsCurvaCompleta(int i)
{
    return EsClotoide(i) && Elemento(i).Radio != 0.0 && EsArco(i + 1) &&
                   MismoRadio(Elemento(i + 1).Radio, Elemento(i).Radio) && EsClotoide(i + 2) &&
                   Elemento(i + 2).Radio == 0.0
               ? 1
               : 0;
}

// Accepts an entry clothoid and its arc whether or not an exit clothoid follows, so a complete
// curve also counts.
int Eje::EsCurvaConTransicion(int i)
{
    if (EsCurvaCompleta(i))
        return 1;
    return EsClotoide(i) && Elemento(i).Radio != 0.0 && EsArco(i + 1) &&
                   MismoRadio(Elemento(i + 1).Radio, Elemento(i).Radio)
               ? 1
               : 0;
}

int Eje::EsArcoConSalida(int i)
{
    return EsArco(i) && EsClotoide(i + 1) && Elemento(i + 1).Radio == 0.0 ? 1 : 0;
}

// Tells a clothoid joining two arcs directly from one that starts straight, by which length fits
// better. With parameter 100 and radii 200 and 100, a length of 50 gives 1 and a length of 100
// gives 0; a tie gives 0.
int Eje::EsClotoideCompuesta(int i)
{
    if (i <= 0 || i >= NumElementos() - 1 || !EsClotoide(i) || !EsArco(i - 1) || !EsArco(i + 1))
        return 0;
    const VerticeEje& v = Elemento(i);
    if (v.Radio == 0.0 || Elemento(i - 1).Radio == 0.0 || !MismoRadio(v.Radio, Elemento(i + 1).Radio))
        return 0;
    const double a2 = v.Parametro * v.Parametro;
    const double desdeRecta = std::fabs(a2 / v.Radio);
    const double compuesta = desdeRecta - std::fabs(a2 / Elemento(i - 1).Radio);
    return std::fabs(compuesta - v.Longitud) < std::fabs(desdeRecta - v.Longitud) ? 1 : 0;
}

int Eje::EsVerticeRectas(int i)
{
    const int n = NumElementos();
    if (i < 0 || i >= n || !EsRecta(i))
        return 0;
    if (i > 0 && i < n - 1)
        return EsRecta(i - 1);
    // The ends count only on a closed alignment, where vertex 0 follows the
    // last element (the closing vertex repeats vertex 0's start).
    if (!EsCerrado() || n < 3)
        return 0;
    // On a closed alignment both ends look at the same element: with 5 vertices, 0 and 4 both
    // check element 3.
    return EsRecta(i == 0 ? n - 2 : i - 1);
}

// Finds the first vertex of the curve group that i belongs to. With entry clothoid 1, arc 2 and
// exit clothoid 3, any of the three gives index 1. Straights give 0, and the outputs are written
// only on success.
int Eje::InicioCurva(Punto3D* punto, double* azimut, int* indice, int i)
{
    if (i < 0 || i >= NumElementos())
        return 0;
    const VerticeEje& v = Elemento(i);
    int k;
    if (v.Tipo == VERTICE_ARCO) {
        k = i > 0 && EsClotoide(i - 1) && MismoRadio(Elemento(i - 1).Radio, v.Radio) ? i - 1 : i;
    } else if (v.Tipo == VERTICE_CLOTOIDE && v.Radio == 0.0) {
        // An exit clothoid belongs to the curve before it, so the search steps back one vertex.
        return i == 0 ? 0 : InicioCurva(punto, azimut, indice, i - 1);
    } else if (v.Tipo == VERTICE_CLOTOIDE) {
        k = i;
    } else {
        return 0;
    }
    *punto = Elemento(k).Punto();
    *azimut = Elemento(k).Azimut;
    *indice = k;
    return 1;
}

// Counterpart of InicioCurva: indice is the last vertex of the group, while punto and azimut come
// from the vertex after it, where the group ends. For a group at 1 to 3 that is index 3 with the
// point of vertex 4, so a following vertex is required.
int Eje::FinCurva(Punto3D* punto, double* azimut, int* indice, int i)
{
    const int n = NumElementos();
    if (i < 0 || i + 1 >= n)
        return 0;
    const VerticeEje& v = Elemento(i);
    int k;  // last vertex of the group
    if (v.Tipo == VERTICE_ARCO) {
        k = EsClotoide(i + 1) && Elemento(i + 1).Radio == 0.0 && i + 2 < n ? i + 1 : i;
    } else if (v.Tipo == VERTICE_CLOTOIDE && v.Radio != 0.0) {
        return FinCurva(punto, azimut, indice, i + 1);
    } else if (v.Tipo == VERTICE_CLOTOIDE) {
        k = i;
    } else {
        return 0;
    }
    *punto = Elemento(k + 1).Punto();
    *azimut = Elemento(k + 1).Azimut;
    *indice = k;
    return 1;
}

// Tests vertex i against the polygon of the remaining vertices, which tells a corner pointing
// inwards from one pointing outwards. The index is not checked here, and fewer than three distinct
// vertices give 0.
int Eje::VerticeDentroPoligono(int i)
{
    const Punto3D p = Elemento(i).Punto();
    std::vector<Punto3D> otros;
    for (int k = 0; k < NumElementos(); ++k) {
        const Punto3D q = Elemento(k).Punto();
        // The closing vertex of a closed alignment is vertex 0 again.
        if (k != i && DistanciaPlana(&p, &q) >= TOLERANCIA_COMPARACION)
            otros.push_back(q);
    }
    if (otros.size() < 3)
        return 0;
    return EstaDentroPoligono(static_cast<int>(otros.size()), otros.data(), p);
}

// Returns the first corner whose sector contains the direction to punto, or -1. On success only Pk
// and Azimut of resultado are set, along with the distance to the corner.
int Eje::SectorVertice(Punto3D punto, VerticeEje* resultado, double* distancia)
{
    const int n = NumElementos();
    if (n < 2)
        return -1;
    // Vertex 0 is a corner only of a closed alignment, after the element
    // that ends at the closing vertex (which repeats vertex 0).
    const int cerrado = EsCerrado() && n > 2;
    for (int i = cerrado ? 0 : 1; i + 1 < n; ++i) {
        const int anterior = i > 0 ? i - 1 : n - 2;
        const Punto3D v = Elemento(i).Punto();
        double b1, b2;
        // At an inward corner the sector is bounded by the directions to the two neighbours;
        // otherwise by the perpendiculars to the right of the arriving and leaving elements.
        if (VerticeDentroPoligono(i)) {
            const Punto3D pa = Elemento(anterior).Punto();
            const Punto3D ps = Elemento(i + 1).Punto();
            b1 = CalcularAzimut(&v, &pa);
            b2 = CalcularAzimut(&v, &ps);
        } else {
            b1 = NormalizarAngulo(AzimutFinal(anterior) + 100.0);
            b2 = NormalizarAngulo(Elemento(i).Azimut + 100.0);
        }
        double desde = std::fmin(b1, b2);
        double hasta = std::fmax(b1, b2);
        const double azimut = CalcularAzimut(&v, &punto);
        double a = azimut;
        if (hasta - desde > 200.0) {
            // The narrow side of the two bounds passes through north.
            const double t = desde + 400.0;
            desde = hasta;
            hasta = t;
            if (a < desde)
                a += 400.0;
        }
        if (desde <= a && a <= hasta) {
            resultado->Pk = Elemento(i).Pk;
            resultado->Azimut = azimut;
            *distancia = DistanciaPlana(&v, &punto);
            return i;
        }
    }
    return -1;
}

int Eje::PkDesplazamiento(const Punto3D* punto, VerticeEje* resultado, int /*opcion*/)
{
    Vector<Eje_t> tabla;
    AVector(tabla);
    // The projection reads the rows as a plain array, so the table must be contiguous; with no
    // rows to read, resultado stays as it was.
    const Eje_t* filas = tabla.HacerContiguo();
    if (filas == nullptr)
        return 0;
    Eje_t r{};
    double desplazamiento = 0.0;
    if (!CalcularPkDesplazamientoEje(*punto, tabla.NumElementos(), filas, &r, &desplazamiento))
        return 0;
    resultado->DesdeRegistro(r);
    return 1;
}

// Box of the vertices desde to hasta, widened where an arc bulges beyond them. The range is
// clipped to the list, and an empty alignment gives 0 because hasta becomes -1.
int Eje::Extension(int desde, int hasta, Punto3D* minimo, Punto3D* maximo)
{
    if (desde < 0)
        desde = 0;
    if (hasta >= NumElementos())
        hasta = NumElementos() - 1;
    if (desde > hasta)
        return 0;
    *minimo = *maximo = Elemento(desde).Punto();
    for (int k = desde; k <= hasta; ++k) {
        const VerticeEje& v = Elemento(k);
        ExtenderEnvolvente(minimo, maximo, v.Punto());
        Punto3D centro, fin;
        if (v.Tipo != VERTICE_ARCO || v.Radio == 0.0 || !v.CentroArco(&centro) || !v.PuntoEnPk(&fin, v.Pk + v.Longitud))
            continue;
        const Punto3D inicio = v.Punto();
        // On a full circle start and end coincide and bound no sweep, so all four extreme points
        // are taken without testing.
        const bool completo = v.Longitud / std::fabs(v.Radio) >= BARRIDO_CIRCULO_COMPLETO;
        // The sweep runs clockwise from start to end for a positive radius.
        const double a = v.Radio > 0.0 ? CalcularAzimut(&centro, &inicio) : CalcularAzimut(&centro, &fin);
        const double b = v.Radio > 0.0 ? CalcularAzimut(&centro, &fin) : CalcularAzimut(&centro, &inicio);
        // An arc reaches its extremes in x and y at these azimuths from the centre. One of radius
        // 100 sweeping from 50 to 150 passes only 100, so the box grows to centro.x + 100.
        for (const double c : {0.0, 100.0, 200.0, 300.0}) {
            if (!completo && !AzimutEntre(a, b, c))
                continue;
            const double r = c * GON_A_RADIANES;
            ExtenderEnvolvente(minimo, maximo,
                               Punto3D{centro.x + std::fabs(v.Radio) * std::sin(r),
                                       centro.y + std::fabs(v.Radio) * std::cos(r), v.Z});
        }
    }
    return 1;
}
