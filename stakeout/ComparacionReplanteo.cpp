/*
 * Works out how far a reading is from a design point and words it for the crew.
 * CalcularDiferenciasReplanteo produces the numbers and GuiarReplanteo turns them into texts and
 * tolerance flags; the remaining functions word the turning notice and the aiming data. Nothing is
 * kept between calls.
 */
#include "stakeout/ComparacionReplanteo.h"

#include <cmath>

#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "geometria/DiferenciaAngular.h"
#include "geometria/Geometria.h"

namespace {

// Along the line of sight: away from the instrument when the reading falls
// short, towards it when beyond.
std::string TextoLongitudinal(double l)
{
    return l < 0 ? FormatearMensaje(2, 9, 270, std::fabs(l)) : FormatearMensaje(2, 10, 1, std::fabs(l));
}

} // namespace

DiferenciasReplanteo_t CalcularDiferenciasReplanteo(double Dt, double At, double Dr, double Hr, double Zt,
                                                    double Zm)
{
    DiferenciasReplanteo_t d;
    d.lateral = CalcularDistanciaPerpendicular(Dt, At, Hr);
    // The signs run opposite ways: reading minus design along the sight, design minus measured in
    // height. Reading 48.30 for 50.00 gives -1.70; a rod at 9.80 for 10.00 gives +0.20.
    d.longitudinal = Dr - Dt;
    d.giro = DiferenciaAngular(Hr, At);
    d.desnivel = Zt - Zm;
    return d;
}

GuiaReplanteo_t GuiarReplanteo(const DiferenciasReplanteo_t& d, double Zt, double Zm, double tolTransversal,
                               double tolLongitudinal)
{
    GuiaReplanteo_t g;
    // A lateral error equal to its tolerance still counts as inside, unlike the strict tests for
    // distance and height. Until it is inside, longitudinalDentro is not set, however small the
    // distance error.
    g.lateralDentro = d.lateral <= tolTransversal;
    if (!g.lateralDentro) {
        // A reading clockwise of the design direction (t up to 200) has the
        // rod to the right: it moves left.
        g.textoDistancia = TextoLongitudinal(d.longitudinal) +
                           (d.giro <= 200.0 ? FormatearMensaje(2, 10, 2, d.lateral)
                                            : FormatearMensaje(2, 10, 3, d.lateral));
    } else if (std::fabs(d.longitudinal) < tolLongitudinal) {
        g.textoDistancia = FormatearMensaje(2, 10, 4, d.longitudinal);
        g.longitudinalDentro = 1;
    } else {
        g.textoDistancia = TextoLongitudinal(d.longitudinal);
    }
    const double h = d.desnivel;
    // Height is judged by the longitudinal tolerance and independently of the lateral result, so
    // cotaDentro can be set while the rod is still off the line.
    if (std::fabs(h) < tolLongitudinal) {
        g.textoCota = FormatearMensaje(2, 10, 5, Zt, Zm, h);
        g.cotaDentro = 1;
    } else if (h >= 0) {
        g.textoCota = FormatearMensaje(2, 10, 7, Zt, Zm, std::fabs(h));
    } else {
        g.textoCota = FormatearMensaje(2, 10, 6, Zt, Zm, std::fabs(h));
    }
    return g;
}

// The shorter way round is announced: 380 becomes 20 with message 269, while 20 stays 20 with
// message 268. The subtraction comes before the conversion because 400 is a full turn only in gon.
std::string TextoAvisoGiro(double giro, int unidad)
{
    if (giro > 200.0)
        return FormatearMensaje(2, 9, 269, GonAAngulo(unidad, 400.0 - giro));
    return FormatearMensaje(2, 9, 268, GonAAngulo(unidad, giro));
}

std::string TextoDatosObjetivo(double distancia, double direccion, double cota, int unidad)
{
    // Only the direction, given in gon, is converted to the chosen unit; distance and height are
    // passed on as they are.
    return FormatearMensaje(2, 10, 8, distancia, GonAAngulo(unidad, direccion), cota);
}
