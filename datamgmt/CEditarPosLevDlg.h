#pragma once
// "Posicionamiento": a station set-up of the field book edited in memory:
// its instrument height (m) and horizontal correction (gon), as stored.
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroLevantamiento.h"
#include "platform/CString.h"

constexpr int IDD_EDITAR_POS_LEV = 451;
constexpr int IDC_PSL_ALTURA = 1614;
constexpr int IDC_PSL_CORRECCION = 1615;
constexpr int IDC_PSL_ESTACION = 1030;
constexpr int IDC_PSL_PUNTOS = 1054;
constexpr int IDC_PSL_ETIQUETA_ALTURA = 1259;
constexpr int IDC_PSL_ETIQUETA_CORRECCION = 1260;

class CEditarPosLevDlg : public CDialogoBRENZO {
public:
    explicit CEditarPosLevDlg(CWnd* padre = nullptr);

    void FijarRegistro(const Lev_t& registro) { Registro = registro; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    Lev_t Registro{};

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CString altura, correccion, estacion, puntos;
};
