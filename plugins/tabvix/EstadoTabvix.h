#pragma once
// Everything the exports gather between Iniciar and MostrarGrid: the listing
// to call back, the grid's settings and its contents.
#include <string>
#include <vector>

#include "platform/GridPlugin.h"
#include "plugins/tabvix/ModeloRejilla.h"

namespace tabvix {

class CRejillaDlg;

struct EstadoTabvix {
    TabvixListado listado {};
    TabvixOperaciones operaciones {};
    std::string etiqueta;
    std::string nombreFichero;
    ModeloRejilla modelo;
    int campoBusqueda = 0;
    int estadoTeclado = 0;
    bool mostrarUltimos = false;
    int filaResaltada = 0;               // grid row highlighted at the start; 0 for the first
    bool sinInsertar = false;
    bool sinEliminar = false;
    bool sinDeshacer = false;
    bool sinBuscar = false;
    bool sinEdicionMultiple = false;
    bool dobleClick = false;
    std::string textoBoton;              // the extra button's caption; none when empty
    std::vector<std::string> opcionesMenu;
    CRejillaDlg* dialogo = nullptr;      // while the grid is shown
    // The listing's save at OK; none when the listing saves after the grid.
    TabvixGuardado guardado {};
    bool guardadoFallido = false;        // a save at OK failed in this showing
    // What the save that closed the grid answered; -1 when none closed it.
    int cierre = -1;
    // The cell whose typed text the listing is being handed, while its
    // ModificarCampo runs, and whether the listing put a text of its own
    // there meanwhile (its own after a refusal, or the text as it keeps it).
    struct CeldaEntregada {
        int registro = -1;
        int columna = -1;
        bool puesta = false;
    } entregada;

    void MarcarModificado() const
    {
        if (listado.modificado)
            *listado.modificado = 1;
    }
};

// The one grid of the plug-in.
EstadoTabvix& Estado();

} // namespace tabvix
