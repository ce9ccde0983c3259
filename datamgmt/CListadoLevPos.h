#pragma once
// The grid listing of the project's field book in three views: the station
// set-ups (8), whose instrument heights and horizontal corrections are
// edited in the grid; the point readings (9), all or those of one set-up;
// and the readings to targets (10). The reading views open the reading
// editors on the current row. Every deletion and every change is written to
// the field book at once.
#include "app/Vector.h"
#include "data/FicheroLevantamiento.h"
#include "data/LevantamientoCompacto.h"
#include "datamgmt/CListadoElementos.h"
#include "datamgmt/GuardarListado.h"

enum { VISTA_ESTACIONES = 8, VISTA_PUNTOS = 9, VISTA_LECTURAS = 10 };

class CListadoLevPos : public CListadoElementos {
public:
    CListadoLevPos();
    explicit CListadoLevPos(const char* ruta);

    void Cargar(int vista, int estacion);
    void CargarRegistros();
    void Mostrar(int mostrar);
    void Vaciar();
    // Writes the field book; 0 after a message when it cannot be written,
    // LISTADO_RELEIDO when it had changed from outside and the user chose to
    // read it again (the view then shows it as it is).
    int GuardarFichero();
    // The save at the set-ups grid's OK: the set-ups the grid deleted go
    // (each at the user's word) and the book is written once.
    int GuardarAlAceptar(const int* borradas, int cuantas);
    void EditarRegistroActual();
    // Whether the last showing of the set-ups closed on a double-clicked set-up.
    bool EstacionSeleccionada() const { return seleccionada; }

    void BorrarRegistro(int registro) override;
    void ModificarCampo(int registro, int columna, const char* texto) override;
    void AnadirRegistro() override {}
    void EditarCampo(int registro, int valor) override;
    bool TieneRegistros() override;
    void SeleccionarFila(int registro) override;

    // The whole field book, and each view's rows as the indices of their
    // records in it.
    LevantamientoCompacto Libreta;
    Vector<int> Estaciones;
    Vector<int> Puntos;
    Vector<int> Lecturas;
    Vector<Campo> Columnas;
    int Vista = VISTA_ESTACIONES;
    int FilaElegida = 0;
    unsigned char EdicionPedida = 0;
    CTabvix Rejilla;
    char Ruta[256];
    int EstacionElegida = -1;

protected:
    void QuitarAntesDeGuardar(int registro) override { QuitarFila(registro); }

private:
    // Takes a row's records out of the book; false when nothing went.
    bool QuitarFila(int registro);
    // A change made in the grid, written at once; a book that something
    // else wrote meanwhile is left as it is, the user told.
    void EscribirCambioRejilla();
    int EscribirLibreta();
    void DefinirColumnas();
    void ExtraerPuntos();
    Vector<int>* FilasVista();
    // Row i of a view as a whole record.
    Lev_t Fila(const Vector<int>& filas, int i) const;

    // The field book is in Libreta; Vaciar empties it, and an emptied book
    // is never written over the file.
    bool cargada = false;
    // A change made in the grid that the book could not take when it was made.
    bool sinEscribir = false;
    bool seleccionada = false;
    bool sinEstacionAvisadas = false;
    // The record (index in Libreta) whose row the user asked to edit: its
    // row is highlighted again when the grid comes back.
    int registroResaltado = -1;
    // The reading the user asked to edit, as the grid showed it: the book is
    // read again before the editor opens, and the editor opens on this
    // reading wherever it now stands, or on none when it is no longer there.
    bool hayPedida = false;
    Lev_t pedida{};
    // The row of the view showing the reading asked for; -1 when none does.
    int FilaPedida(const Vector<int>& filas) const;
    // The station of the set-up double-clicked, whose point readings the
    // next view shows: the book is read again before, and the set-up's row
    // number may name another set-up by then.
    char estacionPedida[33] = "";
    // The set-up of Estaciones whose point readings view 9 shows; -1 (the
    // user told) when the book no longer has the station chosen.
    int EstacionDeVista();
    char nombreEstacion[33] = "";
};
