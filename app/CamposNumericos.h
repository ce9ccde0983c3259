#pragma once
// The one reader of the numbers in the program's files lives in compartido/,
// so that the plug-ins take a number only where the program takes one.
#include "compartido/CamposNumericos.h"
