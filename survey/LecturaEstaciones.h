#pragma once
// The rules of a station reading that need no window: which face a zenith
// angle belongs to, whether a face II reading matches its face I, the
// direction an automatic orientation sets and the agreement of a forward and
// a reciprocal reading.
#include "instrument/CaraLectura.h"

// Largest difference (gon) between a face I zenith and its face II zenith
// brought to face I.
constexpr double TOLERANCIA_CIRCULO_INVERSO = 0.05;

// 1 when the face II zenith, turned to face I, lies within the tolerance of
// the stored face I zenith (a difference equal to it passes).
int CirculoInversoCorresponde(double cenitalDirecto, double cenitalInverso);

// The azimuth from the station to the target (gon) given the one from the
// target back to the station.
double DireccionHaciaObjetivo(double direccionDesdeObjetivo);

// A forward and a reciprocal reading between two stations compared: mean
// and error of the distances, height differences and their mean (metres).
struct ComprobacionReciproca {
    double distanciaMedia;
    double errorDistancia;   // |forward - mean|
    double desnivelMedio;    // mean of the magnitudes, with the forward sign
    double errorDesnivel;    // |reciprocal| - |mean|, signed
};
ComprobacionReciproca CompararLecturasReciprocas(double distanciaIda, double distanciaVuelta, double desnivelIda,
                                                 double desnivelVuelta);
