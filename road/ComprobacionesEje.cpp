/*
 * Checks and reshapes road alignments held as rows of chainage, position, azimuth and radius,
 * where a row describes the element that starts there. The routines test the joints for tangency,
 * split arcs that turn too far, lengthen an alignment at both ends and build a two-row axis across
 * it. Azimuths are in gon, and rows must be in chainage order because lengths come from the next
 * row's chainage.
 */
#include "road/ComprobacionesEje.h"

#include <cmath>
#include <cstdio>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "calc/Utilidades.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

constexpr double TOLERANCIA_TANGENCIA = 0.0001;  // gon
constexpr double ARCO_MAXIMO = 3.1258846903218442;  // 199 gon in radians

// Reads row i + 1 for the length, so i must not be the last row. On an arc the turn is length /
// radius in radians, converted to gon: 50 along a radius of 100 adds 31.831, and a negative radius
// subtracts it.
double AzimutSalida(const Eje_t* tabla, int i)
{
    const double largo = tabla[i + 1].pk - tabla[i].pk;
    switch (tabla[i].tipo) {
    case EJE_ARCO:
        return NormalizarAngulo(tabla[i].azimut + largo / tabla[i].radio * 200.0 / PI);
    case EJE_CLOTOIDE: {
        Punto3D p;
        double azimut = 0.0, radio = 0.0;
        CalcularPuntoElementoClotoide(tabla, i, tabla[i].pk + largo, &p, 0.0, &azimut, &radio);
        return azimut;
    }
    default:
        return tabla[i].azimut;
    }
}

Eje_t RectaDesde(const Eje_t& fila, double pk, double distancia, double longitud)
{
    Eje_t recta;
    recta.tipo = EJE_RECTA;
    recta.pk = pk;
    const Punto3D p = PuntoPolar(*PuntoDeEje(&fila), distancia, fila.azimut);
    recta.x = p.x;
    recta.y = p.y;
    recta.azimut = fila.azimut;
    recta.longitud = longitud;
    return recta;
}

} // namespace

// Returns 0 at the first joint out of tolerance and 1 otherwise, also for tables of fewer than two
// rows. The comparison is in gon; only the message uses the user's angle unit.
int ComprobarTangenciaEje(int n, const Eje_t* tabla, int mensaje)
{
    for (int i = 0; i + 1 < n; i++) {
        if (tabla[i].tipo == EJE_RECTA && tabla[i + 1].tipo == EJE_RECTA)
            continue;  // a polygon vertex
        const double salida = AzimutSalida(tabla, i);
        const double entrada = tabla[i + 1].azimut;
        if (CoincidenAngulos(salida, entrada, TOLERANCIA_TANGENCIA))
            continue;
        if (mensaje) {
            char texto[256];
            std::snprintf(texto, sizeof texto,
                          "Error tangencial en el pk %0.3lf\nLa tangencia de entrada es %0.4lf y la de salida es %0.4lf",
                          tabla[i + 1].pk, GonAAngulo(UnidadAngulos, salida), GonAAngulo(UnidadAngulos, entrada));
            MensajeError(texto);
        }
        return 0;
    }
    return 1;
}

// Halves arcs until each turns at most 199 gon. A full circle of radius 100 first gives two halves
// of 200 gon, still too much, and ends as four quarters. Returns the new row count.
int ComprobarArcosEje(Vector<Eje_t>& eje)
{
    // Rows read from a file carry no length: take it from the chainages.
    for (int i = 0; i + 1 < eje.NumElementos(); i++) {
        if (eje[i].longitud == 0.0)
            eje[i].longitud = eje[i + 1].pk - eje[i].pk;
    }
    for (int i = 0; i < eje.NumElementos(); i++) {
        const Eje_t fila = eje[i];
        if (fila.tipo != EJE_ARCO || std::fabs(fila.radio) <= 0.0001 ||
            fila.longitud / std::fabs(fila.radio) <= ARCO_MAXIMO)
            continue;
        const double mitad = fila.longitud / 2.0;
        Punto3D p;
        double azimut = 0.0, radio = 0.0;
        // An arc whose midpoint can't be computed stays whole.
        if (!CalcularPuntoPkDesplazamientoVector(eje, fila.pk + mitad, 0.0, &p, &azimut, &radio))
            continue;
        Eje_t nueva;
        nueva.tipo = EJE_ARCO;
        nueva.pk = fila.pk + mitad;
        nueva.x = p.x;
        nueva.y = p.y;
        nueva.azimut = azimut;
        nueva.radio = radio;
        nueva.longitud = mitad;
        eje[i].longitud = mitad;
        eje.Insertar(i + 1, nueva);
        i--;  // the first half may still turn too far
    }
    return eje.NumElementos();
}

// Adds a straight at each end, as long as factor times the last chainage, not the alignment's
// length: chainages 0 to 500 with factor 1 become -500 to 1000. The result is a newly reserved
// table and the old one is not released here; on failure *n is unchanged.
Eje_t* ProlongarEjeFactor(int* n, Eje_t* tabla, int factor)
{
    if (*n < 1)
        return nullptr;
    const int cuenta = *n;
    const double d = factor * tabla[cuenta - 1].pk;
    // Set before the rows are copied, so the copy carries it; the caller's table changes too.
    tabla[cuenta - 1].longitud = d;
    auto* nueva = static_cast<Eje_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(cuenta) + 2, sizeof(Eje_t)));
    if (nueva == nullptr)
        return nullptr;
    nueva[0] = RectaDesde(tabla[0], tabla[0].pk - d, -d, d);
    for (int i = 0; i < cuenta; i++)
        nueva[i + 1] = tabla[i];
    nueva[cuenta + 1] = RectaDesde(tabla[cuenta - 1], tabla[cuenta - 1].pk + d, d, 0.0);
    *n = cuenta + 2;
    return nueva;
}

Eje_t* ProlongarEje(int* n, Eje_t* tabla)
{
    return ProlongarEjeFactor(n, tabla, 1);
}

// The offsets become the chainages of the new axis: -10 and 15 give a length of 25, which matches
// the chainage span only when the offsets lie on opposite sides. If either point fails,
// transversal is left untouched.
int CrearEjeTransversalEnPk(Eje_t transversal[2], double pk, double izquierda, double derecha, Eje_t* tabla, int n)
{
    Punto3D a, b;
    double azimut = 0.0, radio = 0.0;
    if (!CalcularPuntoPkDesplazamiento(n, tabla, pk, izquierda, &a, &azimut, &radio) ||
        !CalcularPuntoPkDesplazamiento(n, tabla, pk, derecha, &b, &azimut, &radio)) {
        MensajeError(LeeMensaje(0, 5, 1));
        return 0;
    }
    const double az = CalcularAzimut(&a, &b);
    transversal[0] = Eje_t{};
    transversal[0].pk = izquierda;
    transversal[0].x = a.x;
    transversal[0].y = a.y;
    transversal[0].azimut = az;
    transversal[0].longitud = std::fabs(izquierda) + std::fabs(derecha);
    transversal[1] = Eje_t{};
    transversal[1].pk = derecha;
    transversal[1].x = b.x;
    transversal[1].y = b.y;
    transversal[1].azimut = az;
    return 1;
}
