/*
 * Turns one reading into guidance texts, tolerance flags and segments to draw, without touching
 * any dialog. CompararConLinea models the design line and the line of sight as two-row alignments,
 * so that chainage and offset routines serve for both. CompararPuntoFijo works from distances and
 * directions alone. The two share the forward/back and height texts, which also set the flags
 * through their `dentro` pointers.
 */
#include "stakeout/ComparacionLinea.h"

#include <cmath>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "geometria/DiferenciaAngular.h"
#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/TablaEje.h"
#include "stakeout/GeometriaLineaReplanteo.h"

namespace {

// The visual normal is the perpendicular to the line of sight through the
// rod; this point of it, to the right, gives it a direction.
constexpr double DESPLAZAMIENTO_NORMAL_VISUAL = 5.0;
// Up to here from the aiming direction the rod stands left of the line of sight.
constexpr double MEDIA_VUELTA = 200.0;

// The chainage of `p` on the two-row alignment, prolonged 500 m both ways.
int PkEnLinea(const Punto3D& p, const Eje_t* eje, double* pk)
{
    Eje_t r;
    double desplazamiento = 0.0;
    if (!CalcularPkDesplazamientoProlongado(&p, 2, eje, &r, &desplazamiento))
        return 0;
    *pk = r.pk;
    return 1;
}

// A second point is set out from the line of sight at the rod's distance and 5 m aside; the
// straight line from the rod through it is then cut with P1-P2 to give the foot `f`.
void NormalVisual(ComparacionLinea_t& c, const Punto3D& p1, const Punto3D& p2, const Punto3D& estacion,
                  const Punto3D& medido, Eje_t* diseno, Eje_t* visual)
{
    // The message is set first, so it remains as the label if no foot is found.
    c.textoNormal = LeeMensaje(2, 10, 17);
    Punto3D v, f;
    double az = 0.0, radio = 0.0;
    if (!CalcularPuntoPkDesplazamiento(2, visual, DistanciaPlana(&estacion, &medido), DESPLAZAMIENTO_NORMAL_VISUAL,
                                       &v, &az, &radio) ||
        !IntersectarRectas(&p1, &p2, &medido, &v, 0, 0, &f))
        return;
    const double nv = DistanciaConSigno(f, estacion, medido);
    double pk = 0.0;
    // The design height is read from the line at the foot's chainage: 12.500 there and 12.300 at
    // the rod give dZ 0.200. Without a chainage the label shows the distance alone, but the
    // segment is still drawn.
    if (PkEnLinea(f, diseno, &pk)) {
        const Punto3D p = PuntoEnLineaADistancia(p1, p2, pk);
        c.textoNormal = FormatearTexto("Normal Visual: %0.3lf dZ:%0.3lf", nv, p.z - medido.z);
    } else {
        c.textoNormal = FormatearMensaje(2, 10, 11, nv);
    }
    c.normalVisual = 1;
    c.segmentoNormal[0] = medido;
    c.segmentoNormal[1] = f;
}

void PkDeJalon(ComparacionLinea_t& c, const Punto3D& p1, const Punto3D& p2, const Punto3D& medido, Eje_t* diseno)
{
    c.textoPk = LeeMensaje(2, 10, 13);
    double pk = 0.0;
    if (!PkEnLinea(medido, diseno, &pk))
        return;
    // The offset keeps its sign, while `q` is the place on the line at the rod's own chainage,
    // where the segment ends.
    const double nl = DistanciaConSigno(medido, p1, p2);
    const Punto3D q = PuntoEnLineaADistancia(p1, p2, pk);
    c.textoPk = FormatearTexto("Pk:%0.2lf NL:%0.3lf.dZ:%0.3lf", pk, nl, q.z - medido.z);
    c.pkCalculado = 1;
    c.segmentoPk[0] = medido;
    c.segmentoPk[1] = q;
}

} // namespace

// A distance read as 48.30 against 50.00 gives dL -1.70, shown as 1.70 with the message for moving
// away. The comparison is strict, so a difference equal to the tolerance is outside. `dentro` is
// written in both cases and must not be null.
std::string TextoAdelanteAtras(double dL, double tolLongitudinal, int* dentro)
{
    *dentro = std::fabs(dL) < tolLongitudinal ? 1 : 0;
    if (*dentro)
        return FormatearMensaje(2, 10, 4, dL);
    return dL < 0.0 ? FormatearMensaje(2, 9, 270, std::fabs(dL)) : FormatearMensaje(2, 10, 1, std::fabs(dL));
}

// dZ is design minus measured, so a positive value means the design lies above the rod. The
// longitudinal tolerance applies, again strictly.
std::string TextoDiferenciaAltura(double dZ, double tolLongitudinal, int* dentro)
{
    *dentro = std::fabs(dZ) < tolLongitudinal ? 1 : 0;
    if (*dentro)
        return FormatearMensaje(2, 10, 14, dZ);
    return dZ < 0.0 ? FormatearMensaje(2, 10, 15, std::fabs(dZ)) : FormatearMensaje(2, 10, 16, std::fabs(dZ));
}

ComparacionLinea_t CompararConLinea(const Punto3D& p1, const Punto3D& p2, const Punto3D& estacion,
                                    const Punto3D& medido, const Punto3D& objetivo, double distanciaLeida,
                                    double distanciaObjetivo, double tolLongitudinal)
{
    ComparacionLinea_t c;
    Eje_t diseno[2], visual[2];
    CrearEjeRecta(&diseno[0], &diseno[1], &p1, &p2);
    CrearEjeRecta(&visual[0], &visual[1], &estacion, &medido);
    const std::string adelante = TextoAdelanteAtras(distanciaLeida - distanciaObjetivo, tolLongitudinal,
                                                    &c.longitudinalDentro);
    NormalVisual(c, p1, p2, estacion, medido, diseno, visual);
    PkDeJalon(c, p1, p2, medido, diseno);
    c.diferencias = adelante + TextoDiferenciaAltura(objetivo.z - medido.z, tolLongitudinal, &c.cotaDentro);
    return c;
}

// The sideways error comes first: while it exceeds its tolerance, both moves are given and
// longitudinalDentro stays 0, even if dL is small. Only with the rod laterally inside is dL tested
// against its own tolerance.
ComparacionPuntoFijo_t CompararPuntoFijo(double h, double a, double d, double hz, double zObjetivo,
                                         double zMedido, double tolTransversal, double tolLongitudinal)
{
    ComparacionPuntoFijo_t c;
    const double dL = d - h;
    c.lateral = CalcularDistanciaPerpendicular(h, a, hz);
    c.giro = DiferenciaAngular(hz, a);
    c.lateralDentro = c.lateral > tolTransversal ? 0 : 1;
    std::string primero;
    if (!c.lateralDentro) {
        primero = dL < 0.0 ? FormatearMensaje(2, 9, 270, std::fabs(dL)) : FormatearMensaje(2, 10, 1, dL);
        // `giro` is wrapped to [0, 400): hz 10 against a 390 gives 20 and message 2, while hz 390
        // against a 10 gives 380 and message 3.
        primero += FormatearMensaje(2, 10, c.giro <= MEDIA_VUELTA ? 2 : 3, c.lateral);
    } else {
        primero = TextoAdelanteAtras(dL, tolLongitudinal, &c.longitudinalDentro);
    }
    c.diferencias = primero + TextoDiferenciaAltura(zObjetivo - zMedido, tolLongitudinal, &c.cotaDentro);
    return c;
}
