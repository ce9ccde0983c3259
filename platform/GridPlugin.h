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

// What a listing that writes its file at the grid's OK hands GuardarAlAceptar:
// the grid then saves at OK while it is still open, and keeps the user there
// when the save fails. The export is optional and answers 1 when the grid
// takes the save; a plug-in without it closes at OK as before and the
// listing saves afterwards. Both functions are called back in the listing's
// thread while MostrarGrid runs, on the context given to Iniciar; the
// plug-in copies the two pointers during the call.
//
// Guardar gets the records deleted in the grid and not yet handed to the
// listing (highest first; the array is the grid's, valid during the call)
// and writes every other record. It answers TABVIX_GUARDADO (written: the
// grid closes, the deletions are the listing's already), TABVIX_NO_GUARDADO
// (not written, the user told why: the listing's records are as before the
// call and the grid stays open with its edits) or TABVIX_RELEIDO (the
// listing read its file again at the user's word: the grid closes, its
// deletions dropped, for the listing to show the file anew).
//
// Salir is asked when the user closes the grid after a failed save: 1 to
// leave without saving, 0 to stay in the grid.
//
// FilaBorrada (grid row) answers 1 while the user has deleted that row in
// the grid and the listing has not yet been handed the deletion, so that a
// listing checking a typed value against its other records can leave those
// out; 0 otherwise, and from a plug-in without the export.
enum { TABVIX_NO_GUARDADO = 0, TABVIX_GUARDADO = 1, TABVIX_RELEIDO = 2 };

struct TabvixGuardado {
    int (*Guardar)(void* contexto, const int* borradas, int cuantas);
    int (*Salir)(void* contexto);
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
    ENTRADA(EliminarFila, void, (const char* filas), (filas))                                                 \
    ENTRADA(FilaBorrada, int, (int fila), (fila))                                                             \
    ENTRADA(GuardarAlAceptar, int, (const TabvixGuardado* guardado), (guardado))
