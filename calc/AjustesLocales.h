#pragma once
// The local adjustments of one folder, one per ".trf" file, offered to a list
// view (columns "Nombre" and "Tipo") and to combo boxes. Adding, editing and
// copying go through an editing callback of the owner; the collection shows
// no dialog of its own.
#include <functional>
#include <string>
#include <vector>

#include "app/Vector.h"
#include "calc/AjusteLocal.h"
#include "calc/DataSrcVector.h"

class AjustesLocales;
class CComboBox;

// Fills in or changes the adjustment in place; `nuevo` is 1 for a fresh one.
// Non-zero accepts, 0 cancels.
using EditarAjusteLocal = std::function<int(AjusteLocal& ajuste, int nuevo, AjustesLocales& coleccion)>;

class AjustesLocales : public Vector<AjusteLocal>, public DataSrcVector {
public:
    explicit AjustesLocales(EditarAjusteLocal editar = nullptr);

    // Appends the adjustments of every ".trf" file of the folder that reads;
    // each file that does not is told, naming its damaged line when there
    // is one, and kept out of every later save.
    void Cargar(const char* carpeta);
    // Writes every adjustment to the file it came from, or to "<nombre>.trf"
    // in the folder; 1 when every one was written. An adjustment whose file
    // would be one that did not read at Cargar is not written, and told: the
    // file stays as it is.
    int Guardar(const char* carpeta);
    AjusteLocal* Buscar(const char* nombre);
    // 1 when the name is usable as a file name and no adjustment has it yet.
    int NombreValido(const AjusteLocal& ajuste);
    void LlenarCombo(CComboBox* combo, const char* actual, int conNinguno);

    int NumCampos() override { return 2; }
    const char* NombreCampo(int campo) override;
    const char* TituloCampo(int campo) override { return NombreCampo(campo); }
    double AnchoCampo(int) override { return 0.5; }
    int NumRegistros() override { return NumElementos(); }
    const char* ValorCampo(int registro, int campo) override;
    const char* TextoCampo(int registro, int campo) override { return ValorCampo(registro, campo); }
    int AnadirRegistro() override;
    int EditarRegistro(int registro) override;
    int EliminarRegistro(int registro) override;
    int DuplicarRegistro(int registro) override;

private:
    // Asks the callback until the name is valid; 1 with the adjustment appended.
    int AnadirEditado(AjusteLocal& ajuste, int nuevo);

    // 1 when `ruta` is a file Cargar could not read.
    int NoLeido(const std::string& ruta) const;

    EditarAjusteLocal editar;
    // The files Cargar could not read, as on disk.
    std::vector<std::string> noLeidos;
};
