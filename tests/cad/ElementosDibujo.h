#pragma once
// The elements a layer of a drawing window shows: one per item, and one per
// point or segment of the compact items a project's points and coded lines
// are loaded into.
#include "cad/CCapaCAD.h"
#include "cad/CPuntosProyectoCAD.h"
#include "cad/CSegmentosCAD.h"

namespace prueba_cad {

inline int ElementosDibujo(const CCapaCAD& capa)
{
    CCapaCAD& c = const_cast<CCapaCAD&>(capa);
    int n = 0;
    for (int k = 0; k < c.NumElementos(); k++) {
        if (const auto* puntos = dynamic_cast<const CPuntosProyectoCAD*>(c.Elemento(k)))
            n += puntos->NumPuntos();
        else if (const auto* segmentos = dynamic_cast<const CSegmentosCAD*>(c.Elemento(k)))
            n += segmentos->NumSegmentos();
        else
            n++;
    }
    return n;
}

} // namespace prueba_cad
