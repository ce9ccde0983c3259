#pragma once
// The computations of the angular orientation, apart from its dialog: the
// orientation correction kept from a read-back, the angle proposed from the
// bases or from the field book, the angle to send, the check report and the
// project's last-station file. Angles in gon, distances in metres.
#include <string>

#include "data/FicheroBases.h"
#include "geometria/Punto3D.h"

// A correction within this much of zero, on either side of the zero
// direction, is none.
constexpr double CORRECCION_ORIENTACION_MINIMA = 0.001;

// What must be added to the instrument's readings to give azimuths, from the
// angle sent and the horizontal angle read back: NormalizarAngulo(enviado -
// leido).
double CorreccionLeida(double enviado, double leido);
// 1 when the correction counts: 0.001 < c < 399.999.
int CorreccionSignificativa(double correccion);

// The direction towards the station seen from the reference, turned round:
// h - 200, plus 400 when negative.
double AnguloReciproco(double horizontal);

// The angle proposed for a station and a reference: the reciprocal of the
// reading stored at the reference towards the station in the field book
// (`rutaLibreta`; empty: none), replaced by the azimuth between the two when
// both are in the bases file. 1 with `angulo` (gon) when either gave one;
// `ambasConocidas` is 1 only for the azimuth.
int AnguloPropuesto(const char* rutaLibreta, const char* rutaBases, const char* estacion, const char* referencia,
                    double* angulo, int* ambasConocidas);

// The angle to send: the azimuth from the station to the reference when both
// bases were found; otherwise the typed angle (display unit) when the field is
// not empty and does not begin with a blank. 1 with `angulo` (gon), 0 when
// nothing is to be sent.
int AnguloAEnviar(int ambasEncontradas, const Bse_t& estacion, const Bse_t& referencia, const char* textoAngulo,
                  int unidad, double* angulo);
// 1 when the typed angle is what would be sent (the field is used).
int UsaAnguloTecleado(int ambasEncontradas, const char* textoAngulo);

// A reference this close to the station in plan (metres) gives it no
// direction to orient on.
constexpr double DISTANCIA_MINIMA_REFERENCIA = 0.001;

// 1 when the reference lies on the station: within DISTANCIA_MINIMA_REFERENCIA
// in plan (a reference above or below it gives no direction either).
int ReferenciaSobreEstacion(const Bse_t& estacion, const Bse_t& referencia);

// The error box of such a reference: (EST 7,100) with both names.
void AvisarReferenciaSobreEstacion(const Bse_t& estacion, const Bse_t& referencia);

// The check report: distances in plan and height differences from the
// station to the reference, by coordinates and as measured.
struct InformeOrientacion_t {
    double distanciaCalculada;
    double distanciaMedida;
    double diferenciaDistancia;  // |measured - calculated|
    double desnivelCalculado;
    double desnivelMedido;
    double diferenciaDesnivel;   // |calculated - measured|
};
InformeOrientacion_t CalcularInformeOrientacion(const Punto3D& estacion, const Punto3D& referencia,
                                                const Punto3D& medido);

// The information box text of a correction kept: (EST 8,67) and c in the
// display unit with three decimals.
std::string TextoCorreccionOrientacion(double correccion);

