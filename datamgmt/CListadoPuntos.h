#pragma once
// The grid listing of a points file: name, x, y, z and code list, the code
// column a drop-down of the project's codes. Also deletes a selection of
// points chosen by number range or by code.
#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "data/PuntosEnEdicion.h"
#include "datamgmt/CListadoElementos.h"
#include "datamgmt/GuardarListado.h"

class CPuntosSeleccionarDlg;

class CListadoPuntos : public CListadoElementos {
public:
    CListadoPuntos();
    explicit CListadoPuntos(const char* ruta);

    void Mostrar(int mostrar);
    // Writes the points when the grid changed them; 0 after a message when
    // the file cannot be written, LISTADO_RELEIDO when it had changed from
    // outside and the user chose to read it again.
    int GuardarFichero();
    // The save at the grid's OK, without the rows the grid deleted.
    int GuardarAlAceptar(const int* borradas, int cuantas);

    void BorrarRegistro(int registro) override;
    void ModificarCampo(int registro, int columna, const char* texto) override;
    void AnadirRegistro() override;
    bool TieneRegistros() override;
    void BorrarSeleccion() override;

    // The photo index of the points file.
    int ExisteCarpetaFotos();
    int TieneFoto(const char* nombre);
    int CambiarNombreFoto(const char* nombre, const char* nuevoNombre);
    void LeerFoto(char* texto, const char* nombre);

    // The rows of the grid; they remember the points as read, so that only
    // a real change is written.
    PuntosEnEdicion Registros;
    Vector<Campo> Columnas;
    CTabvix Rejilla;
    char Ruta[257];
    char RutaIndiceFotos[257];

private:
    void CargarFichero();
    void Releer();
    void CargarCodigos();
    void DefinirColumnas();
    // The text the grid shows in a cell of a row.
    std::string TextoCelda(int registro, int columna) const;
    // Whether a point other than row `registro`, and not deleted in the
    // grid, is named `nombre`.
    bool OtroPuntoLlamado(int registro, const char* nombre);
    int CopiarPuntosMarcados(const CPuntosSeleccionarDlg& seleccion, std::string& filas);

    // The file was read again while the grid was shown; it is shown anew.
    bool releidoEnRejilla = false;
};

// Equal in what a points file stores of them.
bool MismoPunto(const Pun_t& a, const Pun_t& b);

// The listing of the project's points file, saved when edited; nothing when
// the project names none (RutaPuntos tells the user).
void MostrarListadoPuntos();
