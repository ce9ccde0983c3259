#pragma once
// Checks of an alignment table and alignments built from one: tangency at
// the joins, arcs split so none turns more than 199 gon, the alignment
// prolonged beyond both ends, and the straight across it at a chainage.
#include "app/Vector.h"
#include "data/FicheroEje.h"

// 1 when every join (but those between two straights) is tangent within
// 0.0001 gon; 0 at the first that is not, shown in an error box when
// `mensaje` is set.
int ComprobarTangenciaEje(int n, const Eje_t* tabla, int mensaje);
// Splits in halves, in place, every arc of more than 199 gon; the new count.
int ComprobarArcosEje(Vector<Eje_t>& eje);
// A new table (free() it) of *n + 2 rows: a straight before the first row and
// one after the last, each as long as the end chainage (times `factor`);
// *n grows by 2. The input's last row takes that length. Null, with *n
// unchanged, when no memory is left.
Eje_t* ProlongarEje(int* n, Eje_t* tabla);
Eje_t* ProlongarEjeFactor(int* n, Eje_t* tabla, int factor);
// The two rows of the straight across the alignment at `pk`, from the point
// at offset `izquierda` to that at `derecha`; its chainages are the offsets.
// 0 with an error box when the chainage is outside the table.
int CrearEjeTransversalEnPk(Eje_t transversal[2], double pk, double izquierda, double derecha, Eje_t* tabla, int n);
