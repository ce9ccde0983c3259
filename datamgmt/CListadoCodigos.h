#pragma once
// The grid listing of the project's codes library: code, type, layer, colour
// and the symbol of each point code, edited with the symbol picker. The
// library and its symbols file are written together after the grid closes.
#include "app/Vector.h"
#include "data/BibliotecaCodigos.h"
#include "datamgmt/CListadoElementos.h"
#include "datamgmt/GuardarListado.h"

class CListadoCodigos : public CListadoElementos {
public:
    // The project's library (or the program's default one).
    CListadoCodigos();
    explicit CListadoCodigos(const char* ruta);

    void Mostrar(int mostrar);
    // 0 after a message when either file cannot be written, LISTADO_RELEIDO
    // when one had changed from outside and the user chose to read them again.
    int GuardarFichero();
    // The save at the grid's OK, without the rows the grid deleted.
    int GuardarAlAceptar(const int* borradas, int cuantas);

    void BorrarRegistro(int registro) override;
    void ModificarCampo(int registro, int columna, const char* texto) override;
    void AnadirRegistro() override;
    void EditarCampo(int registro, int valor) override;
    bool TieneRegistros() override;

    Vector<def_codigo_t> Registros;
    Vector<Campo> Columnas;
    Vector<Simbolo_t> Simbolos;
    char RutaSimbolos[256];
    char TiposCodigo[256];
    CTabvix Rejilla;
    char Ruta[257];

private:
    void CargarFichero();
    void Releer();
    void DefinirColumnas();
    bool Cambiado() const;
    // Whether a definition other than row `registro`, and not deleted in the
    // grid, has the code.
    bool OtroCodigo(int registro, const char* codigo);

    Vector<def_codigo_t> leidos;
    // The symbols file goes with the library: neither is written unless both were read whole.
    LecturaEntera simbolosEnteros;
    Vector<Simbolo_t> simbolosLeidos;
};
