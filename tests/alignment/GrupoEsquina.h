#pragma once
// A chain round one right-angle corner, for the chain edit tests: a straight
// from the south to the corner, the curve group, then a straight east
// (sentido 1, a right turn) or west (-1, a left turn).
#include <gtest/gtest.h>

#include "alignment/Alineacion.h"
#include "alignment/CurvaTransiciones.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"

namespace prueba {

// a1, a2: the transitions' parameters, 0 for none.
inline void GrupoEnEsquina(Alineacion* cadena, const Punto3D& V, double a1, double a2, int sentido = 1)
{
    auto* r1 = new EtRecta(Punto3D{V.x, V.y - 1000.0, 0}, V);
    auto* r2 = new EtRecta(V, Punto3D{V.x + sentido * 1000.0, V.y, 0});
    auto* k1 = new EtClotoide();
    auto* k2 = new EtClotoide();
    auto* arco = new EtCurva();
    if (a1 == 0.0 && a2 == 0.0) {
        ASSERT_EQ(arco->EncajarEntreRectas(r1, r2, 200.0, 1, 1), 1);
        arco->OrientarDesdePunto(r1->ObtenerPuntoB());
    } else {
        ASSERT_EQ(CrearCurvaConTransiciones(r1, r2, 200.0, a1, a2, 1, 1, k1, arco, k2), 1);
    }
    cadena->Anadir(r1);
    if (a1 != 0.0)
        cadena->Anadir(k1);
    else
        delete k1;
    cadena->Anadir(arco);
    if (a2 != 0.0)
        cadena->Anadir(k2);
    else
        delete k2;
    cadena->Anadir(r2);
    cadena->CalcularPks(1000.0);
}

} // namespace prueba
