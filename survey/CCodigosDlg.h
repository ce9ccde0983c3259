#pragma once
// "Códigos": chooses the code text of the next point in a small dialog of
// its own, with the code entry. The caller sets the initial code and how the
// entry is built, runs it, and on IDOK takes the code, the suffix state and
// the suffix states of codes added with "+".
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"

constexpr int IDD_CODIGOS = 474;
constexpr int IDC_CO_COMBO = 1382;
constexpr int IDC_CO_ETIQUETA = 1364;
constexpr int IDC_CO_INICIO = 1540;
constexpr int IDC_CO_FIN = 1257;
constexpr int IDC_CO_CIERRE = 1258;
constexpr int IDC_CO_CANCELAR = 1024;

class CComboSufCodigos;

class CCodigosDlg : public CDialogoBRENZO {
public:
    explicit CCodigosDlg(CWnd* padre = nullptr);
    ~CCodigosDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    char codigo[256] = {};
    CComboSufCodigos* entrada = nullptr;
    unsigned char mostrarMas = 1;
    unsigned char mostrarSufijo = 1;
    int tipoDatos = 4;
    int estadoSufijo = -1;
    Vector<int> listaSufijos{16};

protected:
    void OnInicioLinea();
    void OnFinLinea();
    void OnCierreLinea();
    void OnCancelar() { OnCancel(); }
    void MarcarLinea(void (*anadir)(char*));

    DECLARE_MESSAGE_MAP()
};
