#pragma once
// "Búsqueda de Elementos": finds one record of a data file for the record
// editors, picked from the list of the file's records or searched by a key.
#include <string>

#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroEje.h"
#include "platform/Controls.h"

class Transversal;

constexpr int IDD_BUSQUEDA_ELEMENTOS = 147;
constexpr int IDC_BE_LISTA = 1125;
constexpr int IDC_BE_CLAVE = 1027;
constexpr int IDC_BE_ETIQUETA = 1257;
constexpr int IDC_BE_BUSCAR = 1258;

// The search's result when the user chose a record.
constexpr int FIN_BUSQUEDA = -1000;

class CBusquedaElemDLG : public CDialogoBRENZO {
public:
    explicit CBusquedaElemDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void RellenarLista();
    // The list's text of record i; false when a field-book record cannot be read.
    bool TextoRegistro(std::string& texto, int registro);
    afx_msg void OnBuscar();

    CListBox Lista;
    CString Etiqueta;
    CString Clave;
    int TipoFichero = 0;
    char RutaFichero[260];
    int Encontrado = -1;
    Transversal* Transversales = nullptr;
    // For kind 1, the alignment table being edited, listed and searched in
    // place of the file (row i is element i); set by the caller.
    const Vector<Eje_t>* TablaEje = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelchangeLista();
    afx_msg void OnDblclkLista();
    DECLARE_MESSAGE_MAP()

private:
    bool ClaveValida(double* pk);
    int Buscar(int& indice, double pk);
};
