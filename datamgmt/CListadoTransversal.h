#pragma once
// The grid listing of cross-section points: chainage, offset, elevation and
// code. On a file it is written back sorted (chainage, then offset) when the
// grid changed it; without a file its user hands it the points in `Seccion`
// before showing it and takes them back afterwards.
#include "datamgmt/CListadoElementos.h"
#include "datamgmt/GuardarListado.h"
#include "road/Transversal.h"

class CListadoTransversal : public CListadoElementos {
public:
    CListadoTransversal();
    explicit CListadoTransversal(const char* ruta);

    void Mostrar(int mostrar);
    // Writes the file when the grid changed it; 0 after the writer's
    // message when it cannot, the file then as it was; LISTADO_RELEIDO when
    // it had changed from outside and the user chose to read it again.
    int GuardarFichero();
    // The save at the grid's OK, without the rows the grid deleted; a
    // failed one leaves the points in the grid's order, unsorted.
    int GuardarAlAceptar(const int* borradas, int cuantas);

    void BorrarRegistro(int registro) override;
    void ModificarCampo(int registro, int columna, const char* texto) override;
    void AnadirRegistro() override;
    bool TieneRegistros() override;

    // Its points are the rows.
    Transversal Seccion;
    // Without a file, the chainage of the section listed: a point added
    // belongs to it.
    double PkSeccion = 0.0;
    Vector<Campo> Columnas;
    CTabvix Rejilla;
    char RutaFichero[257];

private:
    void CargarFichero();
    void Releer();
    void DefinirColumnas();

    // Set by the callbacks that change a point: a 40,000-point file is not
    // copied to tell an unchanged grid from a changed one.
    bool cambiado = false;
};
