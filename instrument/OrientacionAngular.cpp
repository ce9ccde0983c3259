#include "instrument/OrientacionAngular.h"

#include <cmath>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/Validacion.h"
#include "data/ConsultasLevantamiento.h"
#include "data/Proyecto.h"
#include "geometria/Geometria.h"

namespace {

constexpr double MEDIA_VUELTA = 200.0;
constexpr double VUELTA = 400.0;
// Coordinates read from the file as decimals: a reference exactly one
// millimetre away stays on the side the rule puts it.
constexpr double MARGEN_REDONDEO = 1e-9;

} // namespace

double CorreccionLeida(double enviado, double leido)
{
    return NormalizarAngulo(enviado - leido);
}

int CorreccionSignificativa(double correccion)
{
    return correccion > CORRECCION_ORIENTACION_MINIMA && correccion < VUELTA - CORRECCION_ORIENTACION_MINIMA;
}

int ReferenciaSobreEstacion(const Bse_t& estacion, const Bse_t& referencia)
{
    const double enPlanta = std::hypot(referencia.x - estacion.x, referencia.y - estacion.y);
    return enPlanta <= DISTANCIA_MINIMA_REFERENCIA + MARGEN_REDONDEO ? 1 : 0;
}

void AvisarReferenciaSobreEstacion(const Bse_t& estacion, const Bse_t& referencia)
{
    MensajeError(2, 7, 100, referencia.nombre, estacion.nombre);
}

double AnguloReciproco(double horizontal)
{
    const double r = horizontal - MEDIA_VUELTA;
    return r < 0.0 ? r + VUELTA : r;
}

int AnguloPropuesto(const char* rutaLibreta, const char* rutaBases, const char* estacion, const char* referencia,
                    double* angulo, int* ambasConocidas)
{
    int propuesto = 0;
    if (rutaLibreta[0] != '\0') {
        // The reading stored at the reference towards this station; 0 is none.
        const double h = LeerHorizontalEntreEstaciones(referencia, estacion, rutaLibreta);
        if (h != 0.0) {
            *angulo = AnguloReciproco(h);
            propuesto = 1;
        }
    }
    Vector<Bse_t> bases(128);
    int i = -1;
    int j = -1;
    if (LeerFicheroBases(bases, rutaBases) && BuscarBaseEnVector(estacion, bases, i) &&
        BuscarBaseEnVector(referencia, bases, j)) {
        const Punto3D a{bases[i].x, bases[i].y, bases[i].z};
        const Punto3D b{bases[j].x, bases[j].y, bases[j].z};
        *angulo = CalcularAzimut(&a, &b);
        *ambasConocidas = 1;
        propuesto = 1;
    }
    return propuesto;
}

int UsaAnguloTecleado(int ambasEncontradas, const char* textoAngulo)
{
    return !ambasEncontradas && textoAngulo[0] != '\0' && textoAngulo[0] != ' ';
}

int AnguloAEnviar(int ambasEncontradas, const Bse_t& estacion, const Bse_t& referencia, const char* textoAngulo,
                  int unidad, double* angulo)
{
    if (ambasEncontradas) {
        const Punto3D a{estacion.x, estacion.y, estacion.z};
        const Punto3D b{referencia.x, referencia.y, referencia.z};
        *angulo = CalcularAzimut(&a, &b);
        return 1;
    }
    double tecleado = 0.0;
    if (!UsaAnguloTecleado(ambasEncontradas, textoAngulo) || !EsReal(textoAngulo, &tecleado))
        return 0;
    // A full turn typed is the zero of the circle.
    *angulo = NormalizarAngulo(AnguloAGon(unidad, tecleado));
    return 1;
}

InformeOrientacion_t CalcularInformeOrientacion(const Punto3D& estacion, const Punto3D& referencia,
                                                const Punto3D& medido)
{
    InformeOrientacion_t r{};
    r.distanciaCalculada = std::hypot(estacion.x - referencia.x, estacion.y - referencia.y);
    r.distanciaMedida = std::hypot(estacion.x - medido.x, estacion.y - medido.y);
    r.diferenciaDistancia = std::fabs(r.distanciaMedida - r.distanciaCalculada);
    r.desnivelCalculado = referencia.z - estacion.z;
    r.desnivelMedido = medido.z - estacion.z;
    r.diferenciaDesnivel = std::fabs(r.desnivelCalculado - r.desnivelMedido);
    return r;
}

std::string TextoCorreccionOrientacion(double correccion)
{
    return FormatearTexto("%s%0.3lf", LeeMensaje(2, 8, 67), GonAAngulo(UnidadAngulos, correccion));
}

