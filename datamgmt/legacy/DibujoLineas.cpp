/*
 * Turns template lines into longitudinal segments in three steps: a side letter is added to the
 * codes, the lines are grouped by code, and neighbours within a group are joined where their
 * chainages are consecutive. The suffixes must come before the grouping, or lines with the same
 * code on both sides of the axis would share a group.
 */
#include "datamgmt/legacy/DibujoLineas.h"

#include <cstring>

#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "data/CamposLinea.h"
#include "platform/WinTypes.h"

// Changes the codes in place, and a second pass would add a second letter, so a list goes through
// once.
void AnadirSufijosLado(Vector<Lin_t>& lineas)
{
    for (int i = 0; i < lineas.NumElementos(); i++) {
        Lin_t& l = lineas[i];
        if (l.desplazamiento == 0.0)
            continue;
        const std::size_t n = std::strlen(l.codigo);
        if (n + 1 >= sizeof l.codigo)
            continue;  // a code that fills its field takes no suffix
        l.codigo[n] = l.desplazamiento < 0.0 ? 'I' : 'D';
        l.codigo[n + 1] = '\0';
    }
}

void AgruparLineas(const Vector<Lin_t>& lineas, Vector<vectorLineas_t>& grupos)
{
    for (int i = 0; i < lineas.NumElementos(); i++) {
        const Lin_t& l = lineas[i];
        int grupo = -1;
        // Reading element 0 needs groups that are not empty; a new group gets its first line right
        // after it is created.
        for (int g = 0; g < grupos.NumElementos() && grupo < 0; g++)
            if (MismoTextoSinMayusculas(grupos[g][0].codigo, l.codigo))
                grupo = g;
        if (grupo < 0) {
            grupo = grupos.Anadir(vectorLineas_t(128));
            // A negative index means the group could not be added, and the remaining lines stay
            // ungrouped.
            if (grupo < 0)
                return;
        }
        grupos[grupo].Anadir(l);
    }
}

int PksConsecutivos(double a, double b, const VectorOrdenable<double>& pks)
{
    for (int i = 0; i < pks.NumElementos() - 1; i++) {
        // This early exit relies on ascending chainages. With 0, 20 and 40, the pair (0, 20) gives
        // 1 and (0, 40) gives 0. The comparison is exact, so both values must equal the listed
        // ones to the last bit.
        if (pks[i] > a)
            return 0;
        if (pks[i] == a && pks[i + 1] == b)
            return 1;
    }
    return 0;
}

void AnadirObjetosLineas(VistaDibujo& vista, const Vector<vectorLineas_t>& grupos, const VectorOrdenable<double>& pks)
{
    vista.Limpiar();
    vista.BorrarObjetos(1);
    int color = COLOR_PRIMER_GRUPO_LINEAS;
    for (int g = 0; g < grupos.NumElementos(); g++) {
        const vectorLineas_t& grupo = grupos[g];
        for (int j = 0; j + 1 < grupo.NumElementos(); j++) {
            const Lin_t& a = grupo[j];
            const Lin_t& b = grupo[j + 1];
            // When a section lacks this code, the group shows a gap there instead of a segment
            // across it.
            if (PksConsecutivos(a.pk, b.pk, pks))
                vista.Anadir(new Recta(Punto3D{a.x, a.y, 0.0}, Punto3D{b.x, b.y, 0.0}, 1,
                                       static_cast<COLORREF>(color), 0, 1, 1));
        }
        color += COLOR_PRIMER_GRUPO_LINEAS;
    }
}
