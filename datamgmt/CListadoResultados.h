#pragma once
// The grid listing of a stake-out results file, only to look at: nothing is
// inserted, deleted or searched in the grid, and the file is never written.
#include "app/Vector.h"
#include "data/FicheroResultados.h"
#include "datamgmt/CListadoElementos.h"

class CListadoResultados : public CListadoElementos {
public:
    CListadoResultados();
    explicit CListadoResultados(const char* ruta);

    void Mostrar(int mostrar);
    // A results file is never written here.
    int GuardarFichero() { return 1; }

    void BorrarRegistro(int registro) override;
    void ModificarCampo(int registro, int columna, const char* texto) override;
    void AnadirRegistro() override;
    bool TieneRegistros() override;

    Vector<PuntoRes_t> Registros;
    Vector<Campo> Columnas;
    CTabvix Rejilla;
    char Ruta[257];

private:
    void DefinirColumnas();
};
