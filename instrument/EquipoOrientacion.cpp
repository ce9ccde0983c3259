/*
 * Sets the instrument's horizontal circle to an angle, checks the setting and turns the outcome
 * into station state. The first sending and the re-sending share one path, OrientarYLeerCorreccion
 * and then ComprobarCirculo, and differ in what they do with the correction afterwards. Each ends
 * with the station oriented or, through OrientacionNoComprobada, left not oriented. The reference
 * measurement reduces with the last-orientation block, so it uses the correction a sending has
 * kept there.
 */
#include "instrument/EquipoOrientacion.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "calc/ReduccionObservaciones.h"
#include "data/UltimaOrientacion.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionAnterior.h"
#include "instrument/InicioEquipo.h"
#include "instrument/OrientacionAngular.h"

namespace {

// Both copies change together: MedirPuntoReferencia reduces with the last-orientation one, not
// with the station's.
void FijarCorreccion(double correccion)
{
    CorreccionOrientacion = correccion;
    CorreccionUltimaOrientacion = correccion;
}

} // namespace

int ComprobarCirculo(double angulo, int tomado, int leer, double* correccion, int* leida)
{
    *leida = 0;
    double horizontal = 0.0;
    double vertical = 0.0;
    // A failed reading falls through, and `tomado` 1 with `leer` 1 then gives 0 unless the angle
    // was shown to the user.
    if (leer && EquipoLecturaAngular(&horizontal, &vertical)) {
        *correccion = CorreccionLeida(angulo, horizontal);
        *leida = 1;
        return 1;
    }
    // The user set the circle by hand: nothing more to confirm.
    if (EquipoMuestraAnguloOrientacion())
        return 1;
    return !leer && tomado ? 1 : 0;
}

void OrientacionNoComprobada()
{
    // Recorded before the box, which the crew may leave up until the
    // instrument is switched off.
    DejarSinOrientar();
    MensajeError(2, 6, 13);
}

int OrientarYLeerCorreccion(double angulo, double* correccion, int* leida)
{
    // Instruments that cannot take the angle show it for the user to set.
    const int tomado = EquipoOrientaAparato(angulo);
    EquipoEnviaAlturaAparato(AlturaAparato);
    return ComprobarCirculo(angulo, tomado, EsEquipoLocal(), correccion, leida);
}

int EnviarAnguloOrientacion(double angulo)
{
    double c = 0.0;
    int leida = 0;
    if (!OrientarYLeerCorreccion(angulo, &c, &leida)) {
        OrientacionNoComprobada();
        return 0;
    }
    // Cleared first, so an earlier orientation's correction does not survive a missing read-back
    // or one too small to count.
    FijarCorreccion(0.0);
    if (leida && CorreccionSignificativa(c)) {
        FijarCorreccion(c);
        MensajeInformacion(TextoCorreccionOrientacion(c));
    }
    EstacionOrientada = 1;
    return 1;
}

int ReenviarAnguloOrientacion(double angulo)
{
    double c = 0.0;
    int leida = 0;
    if (!OrientarYLeerCorreccion(angulo, &c, &leida)) {
        OrientacionNoComprobada();
        return 0;
    }
    if (leida) {
        FijarCorreccion(c);
        if (CorreccionSignificativa(c))
            MensajeInformacion(TextoCorreccionOrientacion(c));
    }
    EstacionOrientada = 1;
    return 1;
}

int MedirPuntoReferencia(Punto3D* medido, double* distancia)
{
    double d = 0.0;
    double horizontal = 0.0;
    double vertical = 0.0;
    if (!EquipoLecturaCompleta(&d, &horizontal, &vertical, 1, 0))
        return 0;
    CalcularCoordenadasPolares(medido, d, horizontal, vertical, &PuntoUltimaOrientacion,
                               AlturaAparatoUltimaOrientacion, AlturaPrisma, CorreccionUltimaOrientacion,
                               FactorEscala);
    *distancia = d;
    return 1;
}
