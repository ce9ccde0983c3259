#pragma once
// "Selección de Base": one base picked from a bases file, the project's own
// or another one chosen with "...". The names are listed in file order; the
// highlighted base's coordinates show beside the list.
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_SELECCION_BASE = 444;
constexpr int IDC_SB_FICHERO = 1919;
constexpr int IDC_SB_NOMBRE_FICHERO = 1920;
constexpr int IDC_SB_LISTA = 1474;
constexpr int IDC_SB_X = 1077;
constexpr int IDC_SB_Y = 1078;
constexpr int IDC_SB_Z = 1079;
constexpr int IDC_SB_CANCELAR = 1024;

class CSeleccionBaseDlg : public CDialogoBRENZO {
public:
    explicit CSeleccionBaseDlg(CWnd* padre = nullptr);

    // Before DoModal: the project's bases file; 0 when it cannot be read
    // (after the error box) and the dialog is not to be shown.
    int CargarBasesProyecto();
    // Reads the bases of `rutaBases`; 0 after the error box, with the list empty.
    int LeerBases();
    // The list row `fila` picked: 0 for no row.
    int ElegirBase(int fila);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The picked base, valid after DoModal answered 1.
    Bse_t BaseSeleccionada{};
    int mostrarBotonFichero = 1;
    char rutaBases[257] = {};
    Vector<Bse_t> bases{128};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void RellenarLista();
    void OnFichero();
    void OnCambioSeleccion();
    void OnCancelar() { OnCancel(); }

    CListBox lista;
    CString nombreFichero;
    CString textoX, textoY, textoZ;

    DECLARE_MESSAGE_MAP()
};
