#pragma once
// The section view of the older road stake-out screens, in section
// coordinates (x the offset, y the elevation).
#include "geometria/Punto3D.h"
#include "road/Transversal.h"

class VistaDibujo;

// The second set's section at `pk` (or the nearer neighbouring one) in blue
// behind the design's in green, each with its points marked red, the axis
// mark as tall as the design's last offset is far out, centred on its mean
// elevation, and the rod as a blue cross when `medido` has a value. 0, with
// nothing added, when the design has no section there.
int AnadirSeccionesAnteriores(VistaDibujo& vista, Transversal& diseno, Transversal& segundas, double pk,
                              const Punto3D& medido, double desplazamientoMedido);
