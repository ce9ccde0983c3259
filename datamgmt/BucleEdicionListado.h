#pragma once
// The edit loop of the listings whose rows open a record editor: the grid
// closes with the row the user asked for, the editor runs on the file from
// that row, and the listing reads the file again and shows it again, until
// the user leaves the grid without asking.
#include <functional>

#include "data/RegistrosFichero.h"

// Opens the record editor on the listing's file at a row, in the editors'
// opening mode (3 from the row, 1 for a file without records).
using EditorFilaListado = std::function<void(int fila, int modo)>;

template <class Listado>
void BucleEdicionListado(Listado& listado, const char* ruta, const EditorFilaListado& editor)
{
    listado.Mostrar(1);
    while (listado.EdicionPedida) {
        if (editor)
            editor(listado.FilaEditada, ContarRegistros(ruta) > 0 ? 3 : 1);
        listado.LeerFichero();
        listado.Mostrar(1);
    }
}
