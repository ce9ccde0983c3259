// Editing the vertex alignment as a polygon of tangents: merging vertices,
// parallel alignments, dense sampling and the nearest vertex.
#include <algorithm>
#include <cmath>
#include <vector>

#include "alignment/AjustesEje.h"
#include "alignment/Eje.h"
#include "alignment/GeometriaTrazado.h"
#include "geometria/Angulos.h"
#include "geometria/Geometria.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {


// Brings an azimuth into [0, 400) gon: -50 becomes 350 and 400 becomes 0.
double Normalizar(double a)
{
    while (a < 0.0)
        a += 400.0;
    while (a >= 400.0)
        a -= 400.0;
    return a;
}

// The alignment as one contiguous table of records, for the chainage
// evaluations of the road geometry.
std::vector<Eje_t> Tabla(Eje& eje)
{
    std::vector<Eje_t> tabla(static_cast<std::size_t>(eje.NumElementos()));
    for (int i = 0; i < eje.NumElementos(); ++i)
        eje.FilaTabla(i, tabla[static_cast<std::size_t>(i)]);
    CompletarLongitudesEje(tabla.data(), static_cast<int>(tabla.size()));
    return tabla;
}

// Evaluates the point at chainage pk, offset by d, on a table already built by Tabla; callers take
// a 0 result as no point there.
int PuntoEnTabla(std::vector<Eje_t>& tabla, double pk, double d, Punto3D* p, double* azimut, double* radio)
{
    return CalcularPuntoPkDesplazamiento(static_cast<int>(tabla.size()), tabla.data(), pk, d, p, azimut, radio);
}

// The vertex whose element holds pk: the last one starting at or before it,
// an element of length 0 at the end counting as the one before.
int ElementoDePk(const Eje& eje, double pk)
{
    // Binary search that needs the chainages in ascending order. The midpoint rounds up so that lo
    // = m always advances. With vertices at 0, 100 and 250, pk 100 gives 1; a pk before the first
    // vertex gives 0.
    int lo = 0;
    int hi = eje.NumElementos() - 1;
    while (lo < hi) {
        const int m = (lo + hi + 1) / 2;
        // The small margin keeps a pk that rounding left just short of a vertex from falling into
        // the element before it.
        if (eje[m].Pk <= pk + 1e-9)
            lo = m;
        else
            hi = m - 1;
    }
    if (lo > 0 && lo == eje.NumElementos() - 1 && eje[lo].Longitud == 0.0)
        --lo;
    return lo;
}

Punto3D Desplazado(const VerticeEje& v, double d)
{
    // A quarter turn clockwise from the direction of travel, so a positive d goes to the right:
    // heading 0 with d = 5 moves the point to X + 5.
    const double a = (v.Azimut + 100.0) * GON_A_RADIANES;
    return Punto3D{v.X + d * std::sin(a), v.Y + d * std::cos(a), v.Z};
}

} // namespace

int Eje::EsCerrado()
{
    const int n = NumElementos();
    if (n < 2)
        return 0;
    // Plan distance only; the heights of the two end vertices are not compared.
    return std::hypot(Elemento(0).X - Elemento(n - 1).X, Elemento(0).Y - Elemento(n - 1).Y) < TOLERANCIA_COMPARACION ? 1 : 0;
}

int Eje::EliminarVertice(int i)
{
    const int n = NumElementos();
    if (i < 0 || i >= n)
        return 0;
    // An end vertex joins no two elements, so it goes without the continuity test below.
    if (i == 0 || i == n - 1) {
        Eliminar(i, 1);
        return 1;
    }
    const VerticeEje& a = Elemento(i - 1);
    const VerticeEje& v = Elemento(i);
    // An inner vertex can go only if the element before it, prolonged, also covers the element
    // that starts here.
    if (a.Tipo != v.Tipo)
        return 0;
    bool continua = false;
    switch (v.Tipo) {
    case VERTICE_RECTA:
        continua = std::fabs(a.Azimut - v.Azimut) < TOLERANCIA_COMPARACION;
        break;
    case VERTICE_ARCO:
        // The azimuth at the end of the earlier arc must match the start of this one. The signed
        // radius makes left arcs subtract: from 50, a length of 157.08 on radius 100 turns 100 gon
        // and ends at 150, on radius -100 at 350.
        continua = std::fabs(a.Radio - v.Radio) < TOLERANCIA_COMPARACION &&
                   std::fabs(Normalizar(a.Azimut + a.Longitud / a.Radio * RADIANES_A_GON) - v.Azimut) < TOLERANCIA_COMPARACION;
        break;
    case VERTICE_CLOTOIDE:
        continua = std::fabs(a.Parametro - v.Parametro) < TOLERANCIA_COMPARACION;
        break;
    default:
        break;
    }
    if (!continua)
        return 0;
    // The length is added before the removal because v refers to the element about to be removed.
    Elemento(i - 1).Longitud += v.Longitud;
    Eliminar(i, 1);
    return 1;
}

// Replaces the alignment by its parallel at d, positive to the right, and returns the new vertex
// count. Arcs stay arcs with another radius, while clothoids become chains of short straights. It
// returns 0, with the list untouched, when d is 0, when two offset straights do not meet or when a
// clothoid point cannot be found.
int Eje::CrearParalelo(double d)
{
    if (d == 0.0)
        return 0;
    const double paso = DistClotoideEje();
    const int n = NumElementos();
    std::vector<Eje_t> tabla = Tabla(*this);

    // Built aside: the list changes only when the whole parallel is made.
    Eje paralelo;
    std::vector<int> origen;                 // vertex of the original each new one comes from
    std::vector<std::pair<int, Punto3D>> esquinas;  // corner points for the vertex after them
    for (int j = 0; j < n; ++j) {
        VerticeEje v = Elemento(j);
        // The sign of the radius gives the side of the centre: at d = 10 a right arc of 100
        // shrinks to 90 and a left one of -100 grows to -110.
        if (v.Radio != 0.0 && v.Parametro == 0.0)
            v.Radio -= d;
        // Where two straights meet at an angle, offsetting the vertex square to one of them would
        // leave the other's parallel, so the corner is where the two offset lines cross.
        if (j + 2 < n && v.Tipo == VERTICE_RECTA && Elemento(j + 1).Tipo == VERTICE_RECTA &&
            std::fabs(v.Azimut - Elemento(j + 1).Azimut) > TOLERANCIA_COMPARACION) {
            const Punto3D p0 = Elemento(j).Punto(), p1 = Elemento(j + 1).Punto(), p2 = Elemento(j + 2).Punto();
            Punto3D a0, a1, b0, b1, esquina;
            DesplazarSegmento(p0, p1, d, &a0, &a1);
            DesplazarSegmento(p1, p2, d, &b0, &b1);
            if (!IntersectarLineas(a0, a1, b0, b1, &esquina))
                return 0;
            // Kept by original index and applied later, because vertex j + 1 has not been added
            // yet and clothoid samples shift the positions in the new list.
            esquinas.emplace_back(j + 1, esquina);
        }
        const Punto3D p = Desplazado(Elemento(j), d);
        v.X = p.x;
        v.Y = p.y;
        paralelo.Anadir(v);
        origen.push_back(j);
        if (v.Tipo == VERTICE_CLOTOIDE && paso > 0.0) {
            // Points strictly inside the clothoid: a length of 25 with a step of 10 adds 10 and
            // 20, giving three chords. With no positive step the clothoid becomes a single chord.
            for (double s = paso; s < Elemento(j).Longitud; s += paso) {
                Punto3D q;
                double azimut, radio;
                if (!PuntoEnTabla(tabla, Elemento(j).Pk + s, d, &q, &azimut, &radio))
                    return 0;
                VerticeEje w = v;
                w.Pk = Elemento(j).Pk + s;
                w.X = q.x;
                w.Y = q.y;
                paralelo.Anadir(w);
                // The -1 matches no original vertex, so a corner point is never applied to a
                // sample.
                origen.push_back(-1);
            }
        }
    }
    for (const auto& [j, esquina] : esquinas) {
        for (std::size_t k = 0; k < origen.size(); ++k) {
            if (origen[k] == j) {
                paralelo[static_cast<int>(k)].X = esquina.x;
                paralelo[static_cast<int>(k)].Y = esquina.y;
            }
        }
    }
    const int m = paralelo.NumElementos();
    // Runs after the corners have moved, so that each chord's azimuth is taken between final
    // positions. The samples still carry the clothoid type here and are converted along with their
    // vertex.
    for (int k = 0; k < m; ++k) {
        VerticeEje& v = paralelo[k];
        if (v.Tipo == VERTICE_CLOTOIDE) {
            v.Tipo = VERTICE_RECTA;
            v.Radio = v.Parametro = 0.0;
            if (k + 1 < m) {
                const Punto3D a = v.Punto(), b = paralelo[k + 1].Punto();
                v.Azimut = CalcularAzimut(&a, &b);
            }
        }
    }
    // Lengths are measured again from the final points; the last vertex has no next one and keeps
    // the length it was copied with.
    for (int k = 0; k + 1 < m; ++k) {
        VerticeEje& v = paralelo[k];
        const Punto3D a = v.Punto(), b = paralelo[k + 1].Punto();
        if (v.Tipo == VERTICE_RECTA) {
            v.Longitud = std::hypot(b.x - a.x, b.y - a.y);
        } else if (v.Tipo == VERTICE_ARCO && v.Radio != 0.0) {
            const double c = (v.Azimut + 100.0) * GON_A_RADIANES;
            const Punto3D centro{a.x + v.Radio * std::sin(c), a.y + v.Radio * std::cos(c), 0.0};
            const double a1 = CalcularAzimut(&centro, &a);
            const double a2 = CalcularAzimut(&centro, &b);
            // The sweep is clockwise for a positive radius and counterclockwise for a negative
            // one. From 350 to 50 the difference is -300, corrected to 100 gon, which on radius
            // 100 is 157.08 long.
            double barrido = v.Radio > 0.0 ? a2 - a1 : a1 - a2;
            if (barrido < 0.0)
                barrido += 400.0;
            v.Longitud = std::fabs(v.Radio) * barrido * GON_A_RADIANES;
        }
    }
    const double pk0 = m > 0 ? paralelo[0].Pk : 0.0;
    paralelo.AsignarPkInicial(pk0);
    // The original is emptied only here, after the last step that reads it or can fail.
    Reiniciar();
    AnadirDe(paralelo);
    return m;
}

// Fills destino with vertices sampled every paso on straights and every pasoCurvas on curves,
// offset by d. destino must be another alignment, since it is emptied before this one is read. On
// a 0 result it has not been touched.
int Eje::Densificar(Eje* destino, double pkIni, double pkFin, double paso, double pasoCurvas, double d,
                    int conVertices, int ajustarInicio)
{
    paso = std::fabs(paso);
    pasoCurvas = std::fabs(pasoCurvas);
    if (NumElementos() < 2 || paso == 0.0 || pasoCurvas == 0.0)
        return 0;
    destino->Reiniciar();
    // Moves the start back to a multiple of the step: 123 with a step of 20 starts at 120, so
    // samples may lie before pkIni.
    const double inicio = ajustarInicio ? pkIni - std::fmod(pkIni, paso) : pkIni;
    std::vector<Eje_t> tabla = Tabla(*this);
    std::vector<VerticeEje> muestras;
    muestras.reserve(static_cast<std::size_t>(std::max(0.0, (pkFin - inicio) / std::min(paso, pasoCurvas))) + 2);

    // The radius keeps the sign of its element; a clothoid that ends
    // straight takes it from the arc before it.
    auto signoRadio = [&](int k) {
        double r = Elemento(k).Radio;
        if (Elemento(k).Tipo == VERTICE_CLOTOIDE && r == 0.0 && k > 0)
            r = Elemento(k - 1).Radio;
        return r < 0.0 ? -1.0 : 1.0;
    };
    auto anadir = [&](double s, int k) {
        Punto3D p;
        double azimut = 0.0, radio = 0.0;
        // A chainage that cannot be evaluated is skipped without failing the whole operation.
        if (!PuntoEnTabla(tabla, s, d, &p, &azimut, &radio))
            return;
        VerticeEje v;
        v.Pk = s;
        v.X = p.x;
        v.Y = p.y;
        v.Z = p.z;
        v.Azimut = azimut;
        v.Radio = std::fabs(radio) * signoRadio(k);
        v.Parametro = Elemento(k).Parametro;
        muestras.push_back(v);
    };
    // With equal steps one pass serves all elements. Otherwise the first pass keeps the samples on
    // straights and the second those on curves, both counted from the same start.
    const bool mismoPaso = paso == pasoCurvas;
    // Multiples of the step, so that long runs gather no rounding.
    for (long j = 0;; ++j) {
        const double s = inicio + static_cast<double>(j) * paso;
        if (s > pkFin)
            break;
        const int k = ElementoDePk(*this, s);
        if (mismoPaso || Elemento(k).Tipo == VERTICE_RECTA)
            anadir(s, k);
    }
    if (!mismoPaso) {
        for (long j = 0;; ++j) {
            const double s = inicio + static_cast<double>(j) * pasoCurvas;
            if (s > pkFin)
                break;
            const int k = ElementoDePk(*this, s);
            if (Elemento(k).Tipo != VERTICE_RECTA)
                anadir(s, k);
        }
    }
    if (conVertices) {
        for (int i = 0; i < NumElementos(); ++i)
            if (Elemento(i).Pk >= pkIni && Elemento(i).Pk <= pkFin)
                anadir(Elemento(i).Pk, std::min(i, std::max(0, NumElementos() - 2)));
    }
    const auto porPk = [](const VerticeEje& a, const VerticeEje& b) { return a.Pk < b.Pk; };
    // The second pass and the vertices are appended out of order. The sort is stable, so at equal
    // chainage the regular sample stays first and is the one kept below.
    if (!std::is_sorted(muestras.begin(), muestras.end(), porPk))
        std::stable_sort(muestras.begin(), muestras.end(), porPk);
    // A vertex that falls on a sample is the same point: one vertex, not an
    // element of length 0.
    muestras.erase(std::unique(muestras.begin(), muestras.end(),
                               [](const VerticeEje& a, const VerticeEje& b) {
                                   return std::fabs(a.Pk - b.Pk) < TOLERANCIA_PK_VERTICE;
                               }),
                   muestras.end());
    for (std::size_t k = 0; k < muestras.size(); ++k) {
        VerticeEje& v = muestras[k];
        // Lengths are chainage differences along this alignment, even when the points are offset
        // by d; the last vertex gets 0.
        v.Longitud = k + 1 < muestras.size() ? muestras[k + 1].Pk - v.Pk : 0.0;
        v.Tipo = v.Radio == 0.0 && v.Parametro == 0.0 ? VERTICE_RECTA
                 : v.Parametro == 0.0                 ? VERTICE_ARCO
                                                      : VERTICE_CLOTOIDE;
        destino->Anadir(v);
    }
    return 1;
}

// Returns the vertex whose start, or whose element's midpoint, is nearest in plan, or -1 when
// there are none. On a straight of 100 from vertex 0, a point beside it at 60 is 40 from vertex 1
// but 10 from the midpoint, so the answer is 0.
int Eje::VerticeMasCercano(Punto3D p)
{
    const int n = NumElementos();
    if (n == 0)
        return -1;
    int mejor = 0;
    double dmin = std::hypot(Elemento(0).X - p.x, Elemento(0).Y - p.y);
    for (int i = 1; i < n; ++i) {
        const double dd = std::hypot(Elemento(i).X - p.x, Elemento(i).Y - p.y);
        // Strictly less, so a tie stays with the earlier vertex, and with a vertex rather than a
        // midpoint.
        if (dd < dmin) {
            dmin = dd;
            mejor = i;
        }
    }
    for (int i = 0; i + 1 < n; ++i) {
        const VerticeEje& v = Elemento(i);
        Punto3D medio;
        if (!v.PuntoEnPk(&medio, v.Pk + v.Longitud / 2.0))
            continue;
        const double dd = std::hypot(medio.x - p.x, medio.y - p.y);
        if (dd < dmin) {
            dmin = dd;
            mejor = i;
        }
    }
    return mejor;
}
