#pragma once
// The orientation's exchanges with the instrument: sending the angle and
// keeping the correction the read-back gives (OrientacionAngular.h holds the
// rule), and the check measurement towards the reference. Angles in gon,
// distances in metres; the station state is EstadoEstacion.h and the
// last-orientation block.
#include "geometria/Punto3D.h"

// Sets the horizontal circle to `angulo` and sends the instrument height;
// on a local instrument (EsEquipoLocal) reads the angle back: 1 with the
// correction, 0 when it was not read back.
int OrientarYLeerCorreccion(double angulo, double* correccion);

// The angular orientation's sending: the correction (here and in the
// last-orientation block) is 0 unless the read-back gives one that counts,
// which is kept and shown. The station is oriented afterwards.
void EnviarAnguloOrientacion(double angulo);

// The orientation check's sending again: whatever correction the read-back
// gives is kept; only one that counts is shown. Without a read-back the
// correction stays as it was. The station is oriented afterwards.
void ReenviarAnguloOrientacion(double angulo);

// One full reading towards the reference (a failure is reported by the
// reading), reduced to coordinates from the last-orientation block's
// station, instrument height and correction with AlturaPrisma and
// FactorEscala: 1 with the point and the distance measured.
int MedirPuntoReferencia(Punto3D* medido, double* distancia);
