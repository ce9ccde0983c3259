#pragma once
// The grid listing of a longitudinal-profile file: chainage, elevation, text;
// written back ordered by chainage, then elevation.
#include "app/Vector.h"
#include "data/FicheroPerfil.h"
#include "datamgmt/CListadoElementos.h"
#include "datamgmt/GuardarListado.h"

class CListadoLongitudinal : public CListadoElementos {
public:
    CListadoLongitudinal();
    explicit CListadoLongitudinal(const char* ruta);

    void Mostrar(int mostrar);
    // 0 after a message when the file cannot be written, LISTADO_RELEIDO
    // when it had changed from outside and the user chose to read it again.
    int GuardarFichero();
    // The save at the grid's OK, without the rows the grid deleted.
    int GuardarAlAceptar(const int* borradas, int cuantas);

    void BorrarRegistro(int registro) override;
    void ModificarCampo(int registro, int columna, const char* texto) override;
    void AnadirRegistro() override;
    bool TieneRegistros() override;

    Vector<Lon_t> Registros;
    Vector<Campo> Columnas;
    CTabvix Rejilla;
    char Ruta[257];

private:
    void CargarFichero();
    void Releer();
    void DefinirColumnas();

    Vector<Lon_t> leidos;
};

// By chainage ascending, then by elevation ascending.
int CompararPerfilPorPk(const Lon_t& a, const Lon_t& b);
