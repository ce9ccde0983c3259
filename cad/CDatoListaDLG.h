#pragma once
// The picker of the vertical exaggeration of profile drawings: one of the
// factors 1, 2, 5, 10 and 20 from a drop-down list.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Controls.h"

constexpr int IDD_DATO_LISTA = 564;
constexpr int IDC_DATO_LISTA_ETIQUETA = 1663;
constexpr int IDC_DATO_LISTA_FACTOR = 1272;
// The factor of a list without a choice.
constexpr int FACTOR_VERTICAL_SIN_ELECCION = 5;

class CDatoListaDLG : public CDialogoBRENZO {
public:
    explicit CDatoListaDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    int FactorInicial = FACTOR_VERTICAL_SIN_ELECCION;
    int Factor = FACTOR_VERTICAL_SIN_ELECCION;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnSelchangeFactor();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_factor;
};
