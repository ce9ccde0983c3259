#pragma once
// How a grid listing that writes its file at the grid's OK keeps what was
// done in it: a save that fails leaves the user in the grid with his edits,
// and a file that something else wrote meanwhile is not overwritten without
// his word.
#include <functional>

#include "app/CuadrosMensaje.h"
#include "data/LecturaEntera.h"
#include "datamgmt/CListadoElementos.h"

// What a listing's GuardarFichero answers besides 1 (written, or nothing to
// write) and 0 (not written, the user told why): the file had been changed
// from outside and, at the user's word, the listing read it again.
constexpr int LISTADO_RELEIDO = 2;

// Before a listing replaces its file with what it holds: 1 when the file is
// still as read. Otherwise the user is asked whether to read the file again,
// leaving his changes (`releer` is run; LISTADO_RELEIDO), or not to save
// (0); either way the file stays as the other program left it.
int ComprobarAntesDeGuardar(const LecturaEntera& lectura, const char* ruta, const std::function<void()>& releer);

// Shows the listing and saves it. The grid saves at OK while it is still
// open: a failed save keeps the user in it with his edits, to save again once
// there is room or to leave knowingly (the listing asks). A file read again is
// shown anew. Through a plug-in that cannot save from its grid, the listing
// saves after it and, when that fails, shows the grid again with the edits
// unless the user chooses to leave.
template <class Listado>
void MostrarYGuardar(Listado& listado, int mostrar = 0)
{
    listado.GuardarEnRejilla([&listado](const int* borradas, int cuantas) {
        return listado.GuardarAlAceptar(borradas, cuantas);
    });
    for (;;) {
        listado.Mostrar(mostrar);
        switch (listado.TomarFinRejilla()) {
        case CListadoElementos::REJILLA_GUARDADA:
        case CListadoElementos::REJILLA_ABANDONADA: return;
        case CListadoElementos::REJILLA_RELEIDA: continue;
        case CListadoElementos::REJILLA_SIN_GUARDAR: break;
        }
        const int guardado = listado.GuardarFichero();
        if (guardado == 1 || (guardado != LISTADO_RELEIDO && PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 208)))
            return;
    }
}

// A listing opened for the user to choose a record: what he changed in the
// grid before choosing (a row deleted, a selection deleted at his word, a
// cell typed) is saved as the data files menu saves it, so the record chosen
// is the file's. The record of the row the grid was left on; 0 when it was
// left on none, or on one without a name.
template <class Listado, class Registro>
int ElegirEnListado(const char* ruta, Registro* elegido)
{
    Listado listado(ruta);
    MostrarYGuardar(listado, 1);
    if (listado.FilaActual < 0 || listado.FilaActual >= listado.Registros.NumElementos())
        return 0;
    *elegido = listado.Registros[listado.FilaActual];
    return elegido->nombre[0] != '\0' ? 1 : 0;
}
