#pragma once
// The plain C interface of the grid plug-in ("Tabvix"), shared by the
// program, which loads the plug-in by path and calls its exports by name, and
// the plug-in itself. Nothing but these plain types crosses the boundary:
// texts are 8-bit and zero-terminated, owned by the side that passes them and
// valid during the call only; flags are one byte.
//
// A listing hands Iniciar an opaque context, the table of its eight
// operations (the grid calls them back, in the listing's thread, only while
// MostrarGrid runs) and its modified flag, which the grid sets to 1 whenever
// it changes a record. Records count from 0; grid rows from 1 (row 0 is the
// title row), so record i is grid row i + 1.

extern "C" {

struct TabvixOperaciones {
    void (*BorrarRegistro)(void* contexto, int registro);
    void (*ModificarCampo)(void* contexto, int registro, int columna, const char* texto);
    void (*AnadirRegistro)(void* contexto);
    void (*EditarCampo)(void* contexto, int registro, int valor);
    void (*FijarFilaActual)(void* contexto, int registro);
    int (*TieneRegistros)(void* contexto);
    void (*SeleccionarFila)(void* contexto, int registro);
    void (*BorrarSeleccion)(void* contexto);
};

struct TabvixListado {
    void* contexto;
    const TabvixOperaciones* operaciones;
    unsigned char* modificado;
};

} // extern "C"

// The exports, once each: ENTRADA(name, result, parameters, arguments).
#define OSTREL_ENTRADAS_TABVIX(ENTRADA)                                                                        \
    ENTRADA(Iniciar, int, (const TabvixListado* listado), (listado))                                          \
    OSTREL_ENTRADAS_TABVIX_SIN_INICIAR(ENTRADA)

// Every export but Iniciar, the one that receives the listing.
#define OSTREL_ENTRADAS_TABVIX_SIN_INICIAR(ENTRADA)                                                            \
    ENTRADA(SetEtiqueta, void, (const char* etiqueta), (etiqueta))                                            \
    ENTRADA(NuevaOpcionMenuTitulo, void, (const char* texto), (texto))                                        \
    ENTRADA(MostrarUltimos, void, (unsigned char activar), (activar))                                         \
    ENTRADA(ResaltarFila, void, (int fila), (fila))                                                           \
    ENTRADA(SetEstadoTeclado, void, (int estado), (estado))                                                   \
    ENTRADA(ActivarBoton, void, (int boton, const char* texto), (boton, texto))                               \
    ENTRADA(ActivarBotonN, void, (int boton, int activar), (boton, activar))                                  \
    ENTRADA(CampoBusqueda, void, (int columna), (columna))                                                    \
    ENTRADA(HabilitarMenuCoordenadasRep, void, (unsigned char activar), (activar))                            \
    ENTRADA(HabilitarMenuElementosRep, void, (unsigned char activar), (activar))                              \
    ENTRADA(DeshabilitarBInsertar, void, (unsigned char activar), (activar))                                  \
    ENTRADA(DeshabilitarBEliminar, void, (unsigned char activar), (activar))                                  \
    ENTRADA(DeshabilitarBDeshacer, void, (unsigned char activar), (activar))                                  \
    ENTRADA(DeshabilitarBBuscar, void, (unsigned char activar), (activar))                                    \
    ENTRADA(DeshabilitarEdicionMultiple, void, (unsigned char activar), (activar))                            \
    ENTRADA(HabilitarDlbClick, void, (unsigned char activar), (activar))                                      \
    ENTRADA(RellenarCombos, void, (int columna, const char* lista, int estilo), (columna, lista, estilo))      \
    ENTRADA(Campos, void, (const char* descripcion), (descripcion))                                           \
    ENTRADA(NumDeFilas, void, (int filas), (filas))                                                           \
    ENTRADA(NombreFichero, void, (const char* nombre), (nombre))                                              \
    ENTRADA(RellenarGrid, void, (int fila, int columna, const char* texto, const char* extra),                \
            (fila, columna, texto, extra))                                                                    \
    ENTRADA(ActualizarCelda, void, (int fila, int columna, const char* texto, const char* extra),             \
            (fila, columna, texto, extra))                                                                    \
    ENTRADA(ActualizarGrid, void, (), ())                                                                     \
    ENTRADA(SetImagen, void, (unsigned char activar), (activar))                                              \
    ENTRADA(MostrarGrid, void, (unsigned char activar), (activar))                                            \
    ENTRADA(TerminarGrid, void, (), ())                                                                       \
    ENTRADA(EliminarFila, void, (const char* filas), (filas))
