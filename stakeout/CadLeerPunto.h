#pragma once
// The drawing window the point input opens to designate a point: the
// project's cartography, shapefiles, WMS map, points and bases, the standard
// menu and the element-information option. Start-up hands it down to the
// point input (FijarDialogoCadDesignar).
#include "common/VistasLeerPunto.h"

int DesignarElementoCad(ElementoDesignado_t* elemento);
