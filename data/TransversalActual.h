#pragma once
// The cross-section file the user is working on, one for the whole run: set
// where a cross-section file is chosen or created, read by the road dialogs
// and the drawing window's loader. Empty when none.

constexpr int LONGITUD_TRANSVERSAL_ACTUAL = 256;

extern char TransversalActual[LONGITUD_TRANSVERSAL_ACTUAL];
