#pragma once
// How a grid listing that writes its file when the grid closes keeps what
// was done in it: a save that fails leaves the user in the listing with his
// edits, and a file that something else wrote meanwhile is not overwritten
// without his word.
#include <functional>

#include "app/CuadrosMensaje.h"
#include "data/LecturaEntera.h"

// What a listing's GuardarFichero answers besides 1 (written, or nothing to
// write) and 0 (not written, the user told why): the file had been changed
// from outside and, at the user's word, the listing read it again.
constexpr int LISTADO_RELEIDO = 2;

// Before a listing replaces its file with what it holds: 1 when the file is
// still as read. Otherwise the user is asked whether to read the file again,
// leaving his changes (`releer` is run; LISTADO_RELEIDO), or not to save
// (0); either way the file stays as the other program left it.
int ComprobarAntesDeGuardar(const LecturaEntera& lectura, const char* ruta, const std::function<void()>& releer);

// Shows the listing and saves it, until the save is done or the user
// chooses to leave without it: after a failed save the grid shows his edits
// again, to save them once there is room; a file read again is shown anew.
template <class Listado>
void MostrarYGuardar(Listado& listado, int mostrar = 0)
{
    for (;;) {
        listado.Mostrar(mostrar);
        const int guardado = listado.GuardarFichero();
        if (guardado == 1 || (guardado != LISTADO_RELEIDO && !PreguntaSiNo(2, 8, 208)))
            return;
    }
}
