#pragma once
// The orientation's exchanges with the instrument: sending the angle and
// keeping the correction the read-back gives (OrientacionAngular.h holds the
// rule), and the check measurement towards the reference. Angles in gon,
// distances in metres; the station state is EstadoEstacion.h and the
// last-orientation block.
#include "geometria/Punto3D.h"

// Checks a setting of the horizontal circle to `angulo`, for which
// EquipoOrientaAparato answered `tomado`. With `leer` (the orientations read
// back a local instrument, EsEquipoLocal) the angle is read back: 1 with
// *leida 1 and the correction (CorreccionLeida) in *correccion, whatever the
// instrument did with the setting. Without a read-back, *leida is 0 and the
// result is 1 when the angle was shown for the user to set by hand, or when
// nothing was to be read back and the instrument took the angle; 0 when the
// instrument refused the setting or left it unconfirmed: most drivers answer
// 1 once the command is written, so only the read-back tells that the
// instrument took it.
int ComprobarCirculo(double angulo, int tomado, int leer, double* correccion, int* leida);

// An orientation that could not be checked: the user is told, and the
// station is left not oriented, since the instrument's circle is unknown; no
// feature measures from it until it is oriented again (OrientacionEnVigor).
void OrientacionNoComprobada();

// Sets the horizontal circle to `angulo`, sends the instrument height and
// checks the setting (ComprobarCirculo, same results).
int OrientarYLeerCorreccion(double angulo, double* correccion, int* leida);

// The angular orientation's sending: the correction (here and in the
// last-orientation block) is 0 unless the read-back gives one that counts,
// which is kept and shown; the station is oriented: 1. A setting that could
// not be checked changes no correction: OrientacionNoComprobada, 0.
int EnviarAnguloOrientacion(double angulo);

// The orientation check's sending again: whatever correction the read-back
// gives is kept; only one that counts is shown. Without a read-back the
// correction stays as it was. The station is oriented: 1. A setting that
// could not be checked: OrientacionNoComprobada, 0.
int ReenviarAnguloOrientacion(double angulo);

// One full reading towards the reference (a failure is reported by the
// reading), reduced to coordinates from the last-orientation block's
// station, instrument height and correction with AlturaPrisma and
// FactorEscala: 1 with the point and the distance measured.
int MedirPuntoReferencia(Punto3D* medido, double* distancia);
