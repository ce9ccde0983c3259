// Curves put into and taken out of the polygon of tangents of a vertex
// alignment: a circular arc, or an arc with entry and exit clothoids, at a
// corner between two straights, and back to the tangents' intersection.
//
// Every operation works on a copy of the vertex list and replaces the list
// only when it succeeds, with the chainages running on from vertex 0; a
// refused operation leaves the list exactly as it was.
#include <cmath>
#include <vector>

#include "alignment/Eje.h"
#include "alignment/GeometriaTrazado.h"
#include "geometria/Geometria.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

// Length of the tangent lines drawn from a vertex to find an intersection, m.
constexpr double LONGITUD_TANGENTE = 1000.0;

using Lista = std::vector<VerticeEje>;

Lista CopiaLista(Eje& eje)
{
    Lista l;
    l.reserve(static_cast<std::size_t>(eje.NumElementos()) + 4);
    for (int k = 0; k < eje.NumElementos(); ++k)
        l.push_back(eje[k]);
    return l;
}

// The list back into the alignment, chainages running on from the
// alignment's first one.
void ReemplazarLista(Eje& eje, Lista& l)
{
    if (!l.empty())
        l[0].Pk = eje.PkInicial();
    for (std::size_t k = 1; k < l.size(); ++k)
        l[k].Pk = l[k - 1].Pk + l[k - 1].Longitud;
    eje.Reiniciar();
    for (const VerticeEje& v : l)
        eje.Anadir(v);
}

void InsertarEn(Lista& l, int i, const VerticeEje& v)
{
    l.insert(l.begin() + i, v);
}

void BorrarDe(Lista& l, int desde, int hasta)
{
    l.erase(l.begin() + desde, l.begin() + hasta + 1);
}

double Distancia(const Punto3D& a, const Punto3D& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

Punto3D PolarGon(const Punto3D& p, double distancia, double azimut)
{
    const double a = azimut * GON_A_RADIANES;
    return Punto3D{p.x + distancia * std::sin(a), p.y + distancia * std::cos(a), p.z};
}

void FijarPunto(VerticeEje& v, const Punto3D& p)
{
    v.X = p.x;
    v.Y = p.y;
}

VerticeEje Recta(VerticeEje v, const Punto3D& inicio, double azimut, double longitud)
{
    FijarPunto(v, inicio);
    v.Tipo = VERTICE_RECTA;
    v.Azimut = NormalizarAngulo(azimut);
    v.Radio = 0.0;
    v.Parametro = 0.0;
    v.Longitud = longitud;
    return v;
}

// The turn from azimuth a to azimuth b, gon in (-200, 200]: positive to the right.
double Giro(double a, double b)
{
    double d = NormalizarAngulo(b - a);
    if (d > 200.0)
        d -= 400.0;
    return d;
}

// The angle between two directions, 0 to 200 gon.
double DiferenciaAzimutes(double a, double b)
{
    return std::fabs(Giro(a, b));
}

// The foot of the perpendicular from p on the line ab.
Punto3D Pie(const Punto3D& a, const Punto3D& b, const Punto3D& p)
{
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double l2 = ux * ux + uy * uy;
    if (l2 == 0.0)
        return a;
    const double t = ((p.x - a.x) * ux + (p.y - a.y) * uy) / l2;
    return Punto3D{a.x + t * ux, a.y + t * uy, a.z};
}

// 1 when p lies ahead of `desde` along the azimuth (or on it).
bool Delante(const Punto3D& desde, double azimut, const Punto3D& p)
{
    const double a = azimut * GON_A_RADIANES;
    return (p.x - desde.x) * std::sin(a) + (p.y - desde.y) * std::cos(a) > -TOLERANCIA_COMPARACION;
}

// The circle of radius r tangent to the lines PI-A and PI-B, with its
// tangent points T1 on PI-A and T2 on PI-B, both within their segments.
int CirculoTangenteARectas(const Punto3D& pi, const Punto3D& a, const Punto3D& b, double r, Punto3D* centro,
                           Punto3D* t1, Punto3D* t2)
{
    // Collinear legs (no turn, or a turn back on itself) hold no circle.
    const double giro = Giro(CalcularAzimut(&a, &pi), CalcularAzimut(&pi, &b));
    if (std::fabs(giro) < TOLERANCIA_COMPARACION || std::fabs(giro) > 200.0 - TOLERANCIA_COMPARACION)
        return 0;
    for (const double lado : {1.0, -1.0}) {
        Punto3D a1, a2, b1, b2, c;
        DesplazarSegmento(pi, a, lado * r, &a1, &a2);
        DesplazarSegmento(pi, b, -lado * r, &b1, &b2);
        if (!IntersectarLineas(a1, a2, b1, b2, &c))
            continue;
        const Punto3D p1 = Pie(pi, a, c);
        const Punto3D p2 = Pie(pi, b, c);
        if (EstaEnSegmento(&pi, &a, &p1) && EstaEnSegmento(&pi, &b, &p2)) {
            *centro = c;
            *t1 = p1;
            *t2 = p2;
            return 1;
        }
    }
    return 0;
}

bool EsCerrada(const Lista& l)
{
    return l.size() >= 2 && Distancia(l.front().Punto(), l.back().Punto()) < TOLERANCIA_COMPARACION;
}

// An arc of radius r at the corner of vertex i. `siguiente` gets the vertex
// where the next corner along may be: the one after the straight the arc
// leaves behind it.
int InsertarArco(Lista& l, int i, double r, int* nuevo, int* siguiente)
{
    const int n = static_cast<int>(l.size());
    if (i < 0 || i >= n || !(r > TOLERANCIA_COMPARACION))
        return 0;
    const bool cerrada = EsCerrada(l) && n > 3;
    // On a closed polygon vertex 0 is the corner of the closing vertex.
    if (cerrada && i == 0)
        i = n - 1;
    if (!cerrada && (i == 0 || i == n - 1)) {
        // An end arc takes the new radius, keeping its side and its sweep;
        // the first one keeps its end, so what follows stays tangent and
        // joined, and its start moves.
        VerticeEje& v = l[static_cast<std::size_t>(i)];
        if (v.Tipo != VERTICE_ARCO || v.Radio == 0.0)
            return 0;
        const double signo = v.Radio > 0.0 ? 1.0 : -1.0;
        const double barrido = v.Longitud / std::fabs(v.Radio);
        if (i == 0 && n > 1) {
            const Punto3D fin = l[1].Punto();
            const double azFin = v.Azimut + signo * barrido * RADIANES_A_GON;
            const Punto3D centro = PolarGon(fin, r, azFin + 100.0 * signo);
            const Punto3D inicio = PolarGon(centro, r, CalcularAzimut(&centro, &fin) - signo * barrido * RADIANES_A_GON);
            FijarPunto(v, inicio);
            v.Longitud = r * barrido;
        }
        v.Radio = signo * r;
        *nuevo = i;
        *siguiente = i + 1;
        return 1;
    }
    if (l[static_cast<std::size_t>(i)].Tipo != VERTICE_RECTA || l[static_cast<std::size_t>(i - 1)].Tipo != VERTICE_RECTA)
        return 0;
    const bool cierre = cerrada && i == n - 1;
    if (cierre) {
        // The polygon closes through vertex 1: a vertex there stands for the
        // leg after the corner while the arc is fitted.
        l[static_cast<std::size_t>(i)].Azimut = l[0].Azimut;
        l.push_back(Recta(l[1], l[1].Punto(), l[0].Azimut, 0.0));
    }
    const std::size_t k = static_cast<std::size_t>(i);
    const Punto3D pi = l[k].Punto(), a = l[k - 1].Punto(), b = l[k + 1].Punto();
    Punto3D centro, t1, t2;
    if (!CirculoTangenteARectas(pi, a, b, r, &centro, &t1, &t2))
        return 0;
    const double signo = Giro(CalcularAzimut(&a, &pi), CalcularAzimut(&pi, &b)) > 0.0 ? 1.0 : -1.0;
    const double angulo = DiferenciaAzimutes(CalcularAzimut(&centro, &t1), CalcularAzimut(&centro, &t2));
    VerticeEje arco = l[k];
    FijarPunto(arco, t1);
    arco.Tipo = VERTICE_ARCO;
    arco.Azimut = l[k - 1].Azimut;
    arco.Radio = signo * r;
    arco.Parametro = 0.0;
    arco.Longitud = angulo * GON_A_RADIANES * r;
    l[k - 1].Longitud = Distancia(a, t1);
    const bool rectaDespues = Distancia(t2, b) > TOLERANCIA_COMPARACION;
    if (rectaDespues)
        InsertarEn(l, i + 1, Recta(l[k], t2, l[k].Azimut, Distancia(t2, b)));
    l[k] = arco;
    *nuevo = i;
    if (l[k - 1].Longitud < TOLERANCIA_COMPARACION) {
        BorrarDe(l, i - 1, i - 1);
        *nuevo = i - 1;
    }
    *siguiente = rectaDespues ? *nuevo + 2 : *nuevo + 1;
    if (cierre) {
        l.pop_back();
        if (rectaDespues) {
            // The straight after the arc is the closing leg: vertex 0 starts
            // there, and the last vertex closes on it.
            FijarPunto(l[0], t2);
            l[0].Longitud = Distancia(t2, l[1].Punto());
            l.back().Longitud = 0.0;
        } else {
            // The arc reaches vertex 1: the closing leg is gone.
            BorrarDe(l, 0, 0);
            l.push_back(Recta(l[0], l[0].Punto(), l[0].Azimut, 0.0));
            *nuevo -= 1;
        }
    }
    return 1;
}

// The element starts and the tangents' intersection of a curve replaced by
// straights: 0 when the tangent from `inicio` along azInicio and the one
// reaching `fin` along azFin do not meet ahead of the one and behind the other.
int InterseccionTangentes(const Punto3D& inicio, double azInicio, const Punto3D& fin, double azFin, Punto3D* pi)
{
    const Punto3D a2 = PolarGon(inicio, LONGITUD_TANGENTE, azInicio);
    const Punto3D b2 = PolarGon(fin, LONGITUD_TANGENTE, azFin + 200.0);
    if (!IntersectarLineas(inicio, a2, fin, b2, pi))
        return 0;
    return Delante(inicio, azInicio, *pi) && Delante(*pi, azFin, fin) ? 1 : 0;
}

int QuitarArco(Lista& l, int i, int* nuevo)
{
    const int n = static_cast<int>(l.size());
    if (i <= 0 || i >= n - 1)
        return 0;
    const std::size_t k = static_cast<std::size_t>(i);
    // The element after the arc is moved to the intersection: only a
    // straight can be, a curve there would no longer join what follows it.
    if (l[k].Tipo != VERTICE_ARCO || l[k + 1].Tipo != VERTICE_RECTA)
        return 0;
    const Punto3D s = l[k].Punto(), s2 = l[k + 1].Punto();
    Punto3D pi;
    if (!InterseccionTangentes(s, l[k].Azimut, s2, l[k + 1].Azimut, &pi))
        return 0;
    const double d2 = Distancia(pi, s2);
    FijarPunto(l[k + 1], pi);
    l[k + 1].Longitud += d2;
    if (l[k - 1].Tipo == VERTICE_RECTA) {
        l[k - 1].Longitud += Distancia(s, pi);
        BorrarDe(l, i, i);
    } else {
        // A curve before: the arc becomes the straight from its start.
        l[k] = Recta(l[k], s, l[k].Azimut, Distancia(s, pi));
    }
    *nuevo = i;
    return 1;
}

} // namespace

int Eje::InsertarCurva(int i, double radio, int* nuevo)
{
    Lista l = CopiaLista(*this);
    int k = -1, siguiente = 0;
    if (!InsertarArco(l, i, radio, &k, &siguiente)) {
        if (nuevo != nullptr)
            *nuevo = -1;
        return 0;
    }
    ReemplazarLista(*this, l);
    if (nuevo != nullptr)
        *nuevo = k;
    return 1;
}

int Eje::InsertarCurvas(double radio)
{
    int hechas = 0;
    for (int i = 1; i < NumElementos();) {
        Lista l = CopiaLista(*this);
        int nuevo = -1, siguiente = 0;
        if (!InsertarArco(l, i, radio, &nuevo, &siguiente))
            break;
        ReemplazarLista(*this, l);
        ++hechas;
        i = siguiente;
    }
    return hechas;
}

int Eje::InsertarCurvaConTransiciones(int i, double parametro1, double radio, double parametro2, int conArco)
{
    const int n = NumElementos();
    if (i <= 0 || i >= n - 1 || !(radio > TOLERANCIA_COMPARACION) || !EsRecta(i - 1) || !EsRecta(i))
        return 0;
    Lista l = CopiaLista(*this);
    const std::size_t k = static_cast<std::size_t>(i);
    const Punto3D pi = l[k].Punto(), a = l[k - 1].Punto(), b = l[k + 1].Punto();
    const double az1 = l[k - 1].Azimut, az2 = l[k].Azimut;
    const double giro = Giro(az1, az2);
    if (std::fabs(giro) < TOLERANCIA_COMPARACION || std::fabs(giro) > 200.0 - TOLERANCIA_COMPARACION)
        return 0;
    const double signo = giro > 0.0 ? 1.0 : -1.0;

    struct Transicion {
        double a, longitud, tau, x, y, p, xm;
    } t[2];
    const double parametros[2] = {std::fabs(parametro1), std::fabs(parametro2)};
    for (int j = 0; j < 2; ++j) {
        Transicion& c = t[j];
        c.a = parametros[j];
        c.longitud = c.a * c.a / radio;
        CoordenadasClotoide(radio, c.a, &c.tau, &c.x, &c.y);
        c.p = std::fabs(c.y - radio * (1.0 - std::cos(c.tau)));  // shift of the circle
        c.xm = std::fabs(c.x - radio * std::sin(c.tau));           // abscissa of its centre
    }
    if (Distancia(pi, a) < t[0].longitud || Distancia(pi, b) < t[1].longitud)
        return 0;
    // The circle is shifted off each tangent by its clothoid's p, on the
    // inside of the turn (right of travel for a right turn).
    Punto3D a1, a2, b1, b2, centro;
    DesplazarSegmento(pi, a, -signo * (radio + t[0].p), &a1, &a2);
    DesplazarSegmento(pi, b, signo * (radio + t[1].p), &b1, &b2);
    if (!IntersectarLineas(a1, a2, b1, b2, &centro))
        return 0;
    const Punto3D f1 = Pie(pi, a, centro), f2 = Pie(pi, b, centro);
    const double la = Distancia(pi, a), lb = Distancia(pi, b);
    const Punto3D te{f1.x + t[0].xm * (a.x - pi.x) / la, f1.y + t[0].xm * (a.y - pi.y) / la, l[k].Z};
    const Punto3D et{f2.x + t[1].xm * (b.x - pi.x) / lb, f2.y + t[1].xm * (b.y - pi.y) / lb, l[k].Z};
    if (!EstaEnSegmento(&a, &pi, &te) || !EstaEnSegmento(&pi, &b, &et))
        return 0;
    // What the clothoids leave of the turn is the arc's; less than nothing
    // means they overlap.
    const double barrido = std::fabs(giro) * GON_A_RADIANES - t[0].tau - t[1].tau;
    if (barrido < -1e-12)
        return 0;
    double longitudArco = radio * std::fmax(barrido, 0.0);
    // Without an arc the clothoids must meet: else the exit one would start
    // away from the end of the entry one.
    if (!conArco) {
        if (longitudArco >= TOLERANCIA_COMPARACION)
            return 0;
        longitudArco = 0.0;
    }
    const Punto3D ec1 = PolarGon(te, std::hypot(t[0].x, t[0].y), az1 + signo * std::atan2(t[0].y, t[0].x) * RADIANES_A_GON);
    const Punto3D ec2 =
        PolarGon(et, std::hypot(t[1].x, t[1].y), az2 + 200.0 - signo * std::atan2(t[1].y, t[1].x) * RADIANES_A_GON);

    VerticeEje base = l[k];
    VerticeEje entrada = base, arco = base, salida = base;
    FijarPunto(entrada, te);
    entrada.Tipo = VERTICE_CLOTOIDE;
    entrada.Azimut = az1;
    entrada.Radio = signo * radio;
    entrada.Parametro = t[0].a;
    entrada.Longitud = t[0].longitud;
    FijarPunto(arco, ec1);
    arco.Tipo = VERTICE_ARCO;
    arco.Azimut = NormalizarAngulo(az1 + signo * t[0].tau * RADIANES_A_GON);
    arco.Radio = signo * radio;
    arco.Parametro = 0.0;
    arco.Longitud = longitudArco;
    FijarPunto(salida, ec2);
    salida.Tipo = VERTICE_CLOTOIDE;
    salida.Azimut = NormalizarAngulo(az2 - signo * t[1].tau * RADIANES_A_GON);
    salida.Radio = 0.0;
    salida.Parametro = t[1].a;
    salida.Longitud = t[1].longitud;
    l[k - 1].Longitud = Distancia(a, te);
    Lista nuevos = {entrada, arco, salida};
    if (Distancia(et, b) > TOLERANCIA_COMPARACION)
        nuevos.push_back(Recta(base, et, az2, Distancia(et, b)));
    l.erase(l.begin() + i);
    l.insert(l.begin() + i, nuevos.begin(), nuevos.end());
    // Pieces of no length go: exit clothoid, arc, entry clothoid, straight before.
    for (const int j : {i + 2, i + 1, i, i - 1})
        if (l[static_cast<std::size_t>(j)].Longitud < TOLERANCIA_COMPARACION)
            BorrarDe(l, j, j);
    ReemplazarLista(*this, l);
    return 1;
}

int Eje::EliminarArco(int i, int* nuevo)
{
    Lista l = CopiaLista(*this);
    int k = -1;
    const int hecho = QuitarArco(l, i, &k);
    if (hecho)
        ReemplazarLista(*this, l);
    if (nuevo != nullptr)
        *nuevo = hecho ? k : -1;
    return hecho;
}

int Eje::EliminarCurva(int i, int* nuevo)
{
    if (nuevo != nullptr)
        *nuevo = -1;
    const int n = NumElementos();
    if (i < 0 || i >= n)
        return 0;
    if (EsRecta(i)) {
        // The straight after a lone arc: that arc.
        if (i >= 1 && i + 1 < n && EsArco(i - 1) && !EsClotoide(i + 1) && !EsClotoide(i - 2))
            return EliminarArco(i - 1, nuevo);
        return 0;
    }
    Punto3D p1, p2, pi;
    double a1, a2;
    int k1, k2;
    if (!InicioCurva(&p1, &a1, &k1, i) || !FinCurva(&p2, &a2, &k2, i))
        return 0;
    if (!InterseccionTangentes(p1, a1, p2, a2, &pi))
        return 0;
    Lista l = CopiaLista(*this);
    const double d1 = Distancia(p1, pi), d2 = Distancia(pi, p2);
    // After the group: its straight starts at the intersection, or one is put in.
    VerticeEje& despues = l[static_cast<std::size_t>(k2 + 1)];
    if (despues.Tipo == VERTICE_RECTA) {
        FijarPunto(despues, pi);
        despues.Longitud += d2;
    } else {
        InsertarEn(l, k2 + 1, Recta(l[static_cast<std::size_t>(k2)], pi, a2, d2));
    }
    // Before it: the straight runs on to the intersection, or the group's
    // first vertex becomes that straight.
    if (k1 > 0 && l[static_cast<std::size_t>(k1 - 1)].Tipo == VERTICE_RECTA) {
        l[static_cast<std::size_t>(k1 - 1)].Longitud += d1;
    } else {
        l[static_cast<std::size_t>(k1)] = Recta(l[static_cast<std::size_t>(k1)], p1, a1, d1);
        ++k1;
    }
    if (k1 <= k2)
        BorrarDe(l, k1, k2);
    ReemplazarLista(*this, l);
    if (nuevo != nullptr)
        *nuevo = k1;
    return 1;
}

int Eje::EliminarCurvaTransiciones(int i)
{
    const int n = NumElementos();
    // The first clothoid of the group at i, or one or two vertices before.
    int k = -1, m = 0;  // m: vertices after k up to the straight that leaves the group
    for (int j = i; j >= i - 2 && k < 0; --j) {
        if (j < 1 || j >= n || !EsRecta(j - 1) || !EsClotoide(j))
            continue;
        if (EsArco(j + 1) && EsClotoide(j + 2) && EsRecta(j + 3)) {
            k = j;
            m = 3;
        } else if (EsClotoide(j + 1) && EsRecta(j + 2)) {
            k = j;
            m = 2;
        }
    }
    if (k < 0)
        return 0;
    Lista l = CopiaLista(*this);
    const std::size_t a = static_cast<std::size_t>(k - 1), c = static_cast<std::size_t>(k), s = c + m;
    const Punto3D salida = l[s].Punto();
    Punto3D pi;
    if (!InterseccionTangentes(l[c].Punto(), l[a].Azimut, salida, l[s].Azimut, &pi))
        return 0;
    l[c] = Recta(l[c], pi, l[s].Azimut, Distancia(pi, salida) + l[s].Longitud);
    l[a].Longitud = Distancia(l[a].Punto(), pi);
    BorrarDe(l, k + 1, k + m);
    ReemplazarLista(*this, l);
    return 1;
}
