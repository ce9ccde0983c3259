/*
 * Gives the run's shared cross-section text its single storage, initially empty.
 */
#include "data/TransversalActual.h"

char TransversalActual[LONGITUD_TRANSVERSAL_ACTUAL] = "";
