#include "instrument/EquipoOrientacion.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "calc/ReduccionObservaciones.h"
#include "data/UltimaOrientacion.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "instrument/OrientacionAngular.h"

namespace {

void FijarCorreccion(double correccion)
{
    CorreccionOrientacion = correccion;
    CorreccionUltimaOrientacion = correccion;
}

} // namespace

int OrientarYLeerCorreccion(double angulo, double* correccion)
{
    // Instruments that cannot take the angle show it for the user to set.
    EquipoOrientaAparato(angulo);
    EquipoEnviaAlturaAparato(AlturaAparato);
    double horizontal = 0.0;
    double vertical = 0.0;
    if (!EsEquipoLocal() || !EquipoLecturaAngular(&horizontal, &vertical))
        return 0;
    *correccion = CorreccionLeida(angulo, horizontal);
    return 1;
}

void EnviarAnguloOrientacion(double angulo)
{
    FijarCorreccion(0.0);
    double c = 0.0;
    if (OrientarYLeerCorreccion(angulo, &c) && CorreccionSignificativa(c)) {
        FijarCorreccion(c);
        MensajeInformacion(TextoCorreccionOrientacion(c));
    }
    EstacionOrientada = 1;
}

void ReenviarAnguloOrientacion(double angulo)
{
    double c = 0.0;
    if (OrientarYLeerCorreccion(angulo, &c)) {
        FijarCorreccion(c);
        if (CorreccionSignificativa(c))
            MensajeInformacion(TextoCorreccionOrientacion(c));
    }
    EstacionOrientada = 1;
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
