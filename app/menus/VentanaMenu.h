// The window a pop-up entry's action runs over: the menus hand it over as
// the action's context.
#pragma once

#include "app/dialogs/CDialogoBRENZO.h"

inline CDialogoBRENZO* Ventana(void* contexto) { return static_cast<CDialogoBRENZO*>(contexto); }
