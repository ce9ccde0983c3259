#pragma once
// What the template-lines view draws, as plain functions a test calls
// without a window: the side suffixes, the longitudinal lines (one group per
// code and side), whether two chainages are consecutive sections, and the
// segments of the groups.
#include "app/Vector.h"
#include "road/Lineas.h"

class VistaDibujo;

using vectorLineas_t = Vector<Lin_t>;

// Colour word of the first group drawn; each next group adds as much.
constexpr int COLOR_PRIMER_GRUPO_LINEAS = 10000;

// "I" appended to the code of every line left of the axis (negative offset),
// "D" to every line right of it; a line on the axis keeps its code.
void AnadirSufijosLado(Vector<Lin_t>& lineas);
// Each line, in order, at the end of the first group whose first line has
// its code (letter case aside), else in a new group.
void AgruparLineas(const Vector<Lin_t>& lineas, Vector<vectorLineas_t>& grupos);
// 1 when `b` directly follows `a` in the chainages, walked from the first
// while no entry exceeds `a`.
int PksConsecutivos(double a, double b, const VectorOrdenable<double>& pks);
// Empties the view and adds, group by group, a segment between each two
// lines of consecutive sections, in the group's colour.
void AnadirObjetosLineas(VistaDibujo& vista, const Vector<vectorLineas_t>& grupos,
                         const VectorOrdenable<double>& pks);
