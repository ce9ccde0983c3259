#pragma once
// The grid listing of a superelevation file: chainage and the two cross
// falls as their texts; edited in the grid, written back sorted by chainage.
// Its extra button crowns a row (both cross falls the crown mark).
#include "app/Vector.h"
#include "data/FicheroPeraltes.h"
#include "datamgmt/CListadoElementos.h"
#include "datamgmt/GuardarListado.h"

class CListadoPeraltes : public CListadoElementos {
public:
    CListadoPeraltes();
    explicit CListadoPeraltes(const char* ruta);

    void LeerFichero();
    void Mostrar(int mostrar);
    // Writes the whole file sorted by chainage when the grid changed it; 0
    // after the writer's message when it cannot, the file then as it was;
    // LISTADO_RELEIDO when it had changed from outside and the user chose to
    // read it again.
    int GuardarFichero();
    // The save at the grid's OK, without the rows the grid deleted.
    int GuardarAlAceptar(const int* borradas, int cuantas);

    void BorrarRegistro(int registro) override;
    void ModificarCampo(int registro, int columna, const char* texto) override;
    void AnadirRegistro() override;
    void EditarCampo(int registro, int valor) override;
    bool TieneRegistros() override;

    Vector<Per_t> Registros;
    Vector<Campo> Columnas;
    CTabvix Rejilla;
    char RutaFichero[257];

private:
    void Releer();
    void DefinirColumnas();

    Vector<Per_t> leidos;
};

// The listing shown on the file, then saved when the grid changed it.
void MostrarListadoPeraltes(const char* ruta);
