#pragma once
// Series of readings: averaged, on both faces, and both together.
#include "app/Vector.h"

// One reading: distance (metres), horizontal and vertical angle (gon).
struct lectura_t {
    double distancia;
    double horizontal;
    double vertical;
};

// Arithmetic mean of each component, horizontal directions taken along the
// shorter arc around the first one; 0 when the series is empty.
int PromediarLecturas(Vector<lectura_t>& lecturas, double* distancia, double* horizontal, double* vertical);
// The largest absolute difference of each component from its mean (along the
// shorter arc for directions); outputs
// untouched when the series is empty.
void DesviacionMaximaLecturas(Vector<lectura_t>& lecturas, double mediaDistancia, double mediaHorizontal,
                              double mediaVertical, double* distancia, double* horizontal, double* vertical);

// n readings (at most 5) averaged after the user accepts their deviations.
int LeerEquipoPromediado(double* distancia, double* horizontal, double* vertical, int n);
// Face I, turn, face II, turn back; the face II angles are reduced to face I
// and both averaged. A second reading that is not face II of the first is
// refused with a message, and nothing is averaged.
int LeerEquipoDobleCirculo(double* distancia, double* horizontal, double* vertical, int confirmar);
// Up to n face pairs averaged; the first failed pair ends the series.
int LeerEquipoDobleCirculoPromediado(double* distancia, double* horizontal, double* vertical, int n);
// Turns a motorised instrument to the other face; otherwise asks the user to.
void GirarEquipoCirculoInverso();

// The face II reading of a pair reduced to face I, and the pair's mean: the
// two horizontal directions are taken along the shorter arc.
struct ParCirculos {
    lectura_t media;
    lectura_t diferencias;  // absolute differences distance, horizontal, vertical
};
ParCirculos CombinarCirculos(const lectura_t& circuloI, const lectura_t& circuloII);
// 1 when the second reading is on face II and its direction is the first
// one's turned by 200 gon, within the field book's face-pair tolerance.
int EsCirculoInversoDe(const lectura_t& circuloI, const lectura_t& circuloII);
