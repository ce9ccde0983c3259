#include "alignment/PkDesplazamientoEje.h"

#include <cmath>
#include <vector>

#include "alignment/GeometriaTrazado.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

// What an element's solver may accept beyond its ends, with room to spare, m.
constexpr double MARGEN_PODA_ELEMENTO = 1.0;

// Records i-1 (a zeroed one for i = 0), i and i+1 (when it exists), the
// previous radius counting as 0 when it turns the other way from record i's.
struct VentanaClotoide {
    Eje_t filas[3];
    int n = 0;
};

VentanaClotoide VentanaDeClotoide(const Eje_t* tabla, int numFilas, int i)
{
    VentanaClotoide v;
    if (i > 0)
        v.filas[0] = tabla[i - 1];
    if (v.filas[0].radio * tabla[i].radio < 0.0)
        v.filas[0].radio = 0.0;
    v.filas[1] = tabla[i];
    v.n = 2;
    if (i + 1 < numFilas)
        v.filas[v.n++] = tabla[i + 1];
    return v;
}

bool GiraAlReves(const Eje_t* tabla, int i)
{
    return i > 0 && tabla[i].tipo == EJE_CLOTOIDE && tabla[i - 1].radio * tabla[i].radio < 0.0;
}

// One element's answer. The solvers complete the lengths of the rows they
// are given, so they work on a copy of the element's two rows and the
// caller's table keeps its lengths as they are.
int ProbarElemento(const Punto3D& p, const Eje_t* tabla, int n, int k, Eje_t* resultado, double* desplazamiento)
{
    Eje_t filas[2] = {tabla[k], tabla[k + 1]};
    switch (tabla[k].tipo) {
    case EJE_RECTA:
        return CalcularPkDesplazamientoRecta(&p, filas, 0, resultado, desplazamiento, TOLERANCIA_PK_DESPLAZAMIENTO);
    case EJE_ARCO:
        return CalcularPkDesplazamientoArco(&p, 2, filas, 0, resultado, desplazamiento, TOLERANCIA_PK_DESPLAZAMIENTO);
    case EJE_CLOTOIDE: {
        VentanaClotoide v = VentanaDeClotoide(tabla, n, k);
        return CalcularPkDesplazamientoClotoide(&p, v.filas, 1, resultado, desplazamiento,
                                                TOLERANCIA_PK_DESPLAZAMIENTO);
    }
    default:
        return 0;
    }
}

int DentroDeTabla(int n, const Eje_t* tabla, const Eje_t& r, bool conUltimaLongitud)
{
    if (r.pk < tabla[0].pk)
        return 0;
    const double fin = tabla[n - 1].pk + (conUltimaLongitud ? tabla[n - 1].longitud : 0.0);
    return r.pk > fin + TOLERANCIA_COMPARACION ? 0 : 1;
}

// Mean of two azimuths along the bisector of the turn between them, so
// that 390 and 10 give 0 and not 200.
double AzimutMedioEnVertice(double a1, double a2)
{
    double giro = NormalizarAngulo(a2 - a1);
    if (giro > 200.0)
        giro -= 400.0;
    return NormalizarAngulo(a1 + giro / 2.0);
}

} // namespace

int CentroArcoEje(Punto3D* centro, const Eje_t& r)
{
    if (r.tipo != EJE_ARCO)
        return 0;
    const double direccion = NormalizarAngulo(CalcularSigno(r.radio) * 100.0 + r.azimut) * GON_A_RADIANES;
    centro->x = r.x + std::fabs(r.radio) * std::sin(direccion);
    centro->y = r.y + std::fabs(r.radio) * std::cos(direccion);
    return 1;
}

void CalcularPuntoElementoClotoideEje(const Eje_t* tabla, int i, double pk, Punto3D* punto, double desplazamiento,
                                      double* azimut, double* radio)
{
    // The window holds i+1 when it exists; the evaluator reads it only
    // for a clothoid that runs towards a straight.
    VentanaClotoide v = VentanaDeClotoide(tabla, i + 2, i);
    CalcularPuntoElementoClotoide(v.filas, 1, pk, punto, desplazamiento, azimut, radio);
}

int CalcularPuntoPkDesplazamientoEje(int n, const Eje_t* tabla, double pk, double desplazamiento, Punto3D* punto,
                                     double* azimut, double* radio)
{
    if (n < 1 || tabla == nullptr)
        return 0;
    const int i = BuscarElementoEnPk(n, tabla, pk);
    if (i >= 0 && GiraAlReves(tabla, i)) {
        VentanaClotoide v = VentanaDeClotoide(tabla, n, i);
        return CalcularPuntoPkDesplazamiento(v.n, v.filas, pk, desplazamiento, punto, azimut, radio);
    }
    // The road computation fills missing lengths in place: it works on a copy.
    std::vector<Eje_t> copia(tabla, tabla + n);
    return CalcularPuntoPkDesplazamiento(n, copia.data(), pk, desplazamiento, punto, azimut, radio);
}

int CalcularPkDesplazamientoEje(const Punto3D& p, int n, const Eje_t* tabla, Eje_t* resultado,
                                double* desplazamiento)
{
    if (n < 2 || tabla == nullptr)
        return 0;
    double mejor = 100000000.0;
    bool encontrado = false;
    Eje_t trabajo{};
    // A bound on the smallest offset from the element most likely to hold
    // the foot: an element whose every point lies farther than that from p
    // cannot answer, and is not solved, so the answer is the same as solving
    // every element. A point at arc length t of an element of length L lies
    // within t of its start and L - t of its end, so p is at least
    // (to start + to end - L) / 2 from all of it.
    auto cotaInferior = [&](int k) {
        const Punto3D inicio{tabla[k].x, tabla[k].y, 0.0};
        const Punto3D fin{tabla[k + 1].x, tabla[k + 1].y, 0.0};
        const double largo = std::fmax(std::fabs(tabla[k + 1].pk - tabla[k].pk), std::fabs(tabla[k].longitud));
        return (DistanciaPlana(&p, &inicio) + DistanciaPlana(&p, &fin) - largo) / 2.0 - MARGEN_PODA_ELEMENTO;
    };
    std::vector<double> cotas(n - 1);
    int semilla = 0;
    for (int k = 0; k <= n - 2; ++k) {
        cotas[k] = cotaInferior(k);
        if (cotas[k] < cotas[semilla])
            semilla = k;
    }
    double cota = 100000000.0;
    Eje_t rSemilla{};
    double dSemilla = 0.0;
    const int semillaResuelta = ProbarElemento(p, tabla, n, semilla, &rSemilla, &dSemilla);
    if (semillaResuelta)
        cota = std::fabs(dSemilla);
    for (int k = 0; k <= n - 2; ++k) {
        if (cotas[k] > std::fmin(cota, std::fabs(mejor)))
            continue;
        Eje_t r = rSemilla;
        double d = dSemilla;
        const int resuelto = k == semilla ? semillaResuelta : ProbarElemento(p, tabla, n, k, &r, &d);
        if (resuelto && std::fabs(d) < std::fabs(mejor)) {
            mejor = d;
            trabajo = r;
            encontrado = true;
        }
    }

    // A point in the wedge outside a corner between two straights belongs to
    // the vertex: its offset is its distance from the vertex.
    for (int k = 1; k <= n - 2; ++k) {
        if (tabla[k - 1].tipo != EJE_RECTA || tabla[k].tipo != EJE_RECTA)
            continue;
        const Punto3D v{tabla[k].x, tabla[k].y, 0.0};
        const Punto3D antes{tabla[k - 1].x, tabla[k - 1].y, 0.0};
        const Punto3D despues{tabla[k + 1].x, tabla[k + 1].y, 0.0};
        const double dv = DistanciaPlana(&p, &v);
        if (!(dv < DistanciaPlana(&p, &antes) && dv < DistanciaPlana(&p, &despues) && dv < std::fabs(mejor)))
            continue;
        Punto3D derecha, izquierda;
        PuntoSegunAzimut(&v, dv, NormalizarAngulo(tabla[k].azimut + 100.0) * GON_A_RADIANES, &derecha);
        PuntoSegunAzimut(&v, dv, NormalizarAngulo(tabla[k].azimut - 100.0) * GON_A_RADIANES, &izquierda);
        mejor = DistanciaPlana(&p, &derecha) <= DistanciaPlana(&p, &izquierda) ? dv : -dv;
        // The foot is the vertex itself: its chainage, point and the mean azimuth.
        trabajo.azimut = AzimutMedioEnVertice(tabla[k - 1].azimut, tabla[k].azimut);
        trabajo.radio = 0.0;
        trabajo.pk = tabla[k].pk;
        trabajo.x = tabla[k].x;
        trabajo.y = tabla[k].y;
        trabajo.z = tabla[k].z;
        encontrado = true;
    }

    if (!encontrado || !DentroDeTabla(n, tabla, trabajo, true))
        return 0;
    *resultado = trabajo;
    *desplazamiento = mejor;
    return 1;
}

int CalcularPkDesplazamientoDesdePk(const Punto3D& p, int n, const Eje_t* tabla, Eje_t* resultado,
                                    double* desplazamiento, double pkMinimo)
{
    if (n < 2 || tabla == nullptr)
        return 0;
    for (int k = 0; k <= n - 2; ++k) {
        Eje_t r{};
        double d = 0.0;
        if (ProbarElemento(p, tabla, n, k, &r, &d) && r.pk >= pkMinimo) {
            if (!DentroDeTabla(n, tabla, r, false))
                return 0;
            *resultado = r;
            *desplazamiento = d;
            return 1;
        }
    }
    return 0;
}

int CalcularPkDesplazamientoPrimero(const Punto3D& p, int n, const Eje_t* tabla, Eje_t* resultado,
                                    double* desplazamiento)
{
    if (n < 2 || tabla == nullptr)
        return 0;
    for (int k = 0; k <= n - 2; ++k) {
        Eje_t r{};
        double d = 0.0;
        if (ProbarElemento(p, tabla, n, k, &r, &d)) {
            if (!DentroDeTabla(n, tabla, r, true))
                return 0;
            *resultado = r;
            *desplazamiento = d;
            return 1;
        }
    }
    return 0;
}
