#pragma once
// The grid listing of a bases file: name, x, y, z, text and scale factor; its
// extra button computes a base's scale factor from a UTM zone.
#include "app/Vector.h"
#include "data/FicheroBases.h"
#include "datamgmt/CListadoElementos.h"
#include "datamgmt/GuardarListado.h"

class CListadoBases : public CListadoElementos {
public:
    CListadoBases();
    explicit CListadoBases(const char* ruta);

    void Mostrar(int mostrar);
    // Writes the bases sorted by name when the grid changed them; 0 after a
    // message when the file cannot be written, LISTADO_RELEIDO when it had
    // changed from outside and the user chose to read it again.
    int GuardarFichero();
    // The save at the grid's OK, without the rows the grid deleted.
    int GuardarAlAceptar(const int* borradas, int cuantas);

    void BorrarRegistro(int registro) override;
    void ModificarCampo(int registro, int columna, const char* texto) override;
    void AnadirRegistro() override;
    void EditarCampo(int registro, int valor) override;
    bool TieneRegistros() override;

    Vector<Bse_t> Registros;
    Vector<Campo> Columnas;
    CTabvix Rejilla;
    char Ruta[257];
    int HusoUTM = 0;

private:
    void CargarFichero();
    void Releer();
    void DefinirColumnas();
    // The text the grid shows in a cell of a row.
    std::string TextoCelda(int registro, int columna) const;
    // Whether a base other than row `registro`, and not deleted in the grid,
    // is named `nombre`.
    bool OtraBaseLlamada(int registro, const char* nombre);

    Vector<Bse_t> leidas;
};

bool MismaBase(const Bse_t& a, const Bse_t& b);
