// The rod's side of the road's axis.
#pragma once

enum LadoSeccion { LADO_IZQUIERDO = 0, LADO_DERECHO = 1, LADO_EJE = -1 };
