#pragma once
// The caret keys of the on-screen keyboards, on an edit's selection from
// `inicio` to `fin` in a text of `longitud` characters.

// "<": moves the caret one left, or widens a selection to the left.
void SeleccionIzquierda(int& inicio, int& fin);
// ">": moves the caret one right, or widens a selection to the right, never
// past the end of the text.
void SeleccionDerecha(int& inicio, int& fin, int longitud);
// Backspace: the selection to replace with nothing. A selection is deleted
// alone; without one, the character before the caret. Answers 0 when there
// is nothing to delete.
int SeleccionBorrarAtras(int& inicio, int& fin);

class CEdit;

// The same keys applied to an edit line, which keeps the focus.
void EditarIzquierda(CEdit& edicion);
void EditarDerecha(CEdit& edicion);
void EditarBorrarAtras(CEdit& edicion);
