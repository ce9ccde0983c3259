#pragma once
// What the station computations share: storing a computed target as a base
// and putting edited readings back into the field book.
#include "app/Vector.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/LecturaEntera.h"
#include "geometria/Punto3D.h"

// The target of `lectura` stored at `p`: a base of that name (any case)
// moves there keeping its other fields, else a new base is appended with the
// reading's code as its text and scale factor 1. That is done in `bases` and
// in the project's bases file as it is now, read again and rewritten at once,
// so that another program's change since `bases` was read stays: 1 written
// (information box), 0 not (error box).
int GrabarBaseDeLectura(Vector<Bse_t>& bases, const Lev_t& lectura, const Punto3D& p);

// An edited reading put back at the position it carries in the field book.
void SustituirLecturaEditada(Vector<Lev_t>& levantamiento, const Lev_t& editada);

// The field book written whole over the project's field-book file, which
// `leida` noted when `levantamiento` was read from it: a file written
// since by another program is rewritten only when the user gives up that
// change. 1 written.
int EscribirLibretaProyecto(const Vector<Lev_t>& levantamiento, LecturaEntera& leida);
