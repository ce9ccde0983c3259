#pragma once
// The driver's own settings of the remote link: radio channel, turning
// sense, search model, tracking precision and the two search ranges, kept in
// "confeq.dat" and sent to the instrument as its search settings.
#include <string>

#include "compartido/FicheroConfeq.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"

namespace ostrel::drivers::gravok {

// The library's own template, in force while ConfEquipo shows it. The
// program has a dialog of the same name on template 562; this one keeps a
// number of its own all the same.
constexpr int IDD_CONFIG_9000A_DRIVER = 129;
constexpr int IDC_CANAL_RADIO = 1000;
constexpr int IDC_GIRO_HORARIO = 1001;
constexpr int IDC_GIRO_ANTIHORARIO = 1002;
constexpr int IDC_TRACKING_ALTO = 1003;
constexpr int IDC_TRACKING_MEDIO = 1004;
constexpr int IDC_TRACKING_BAJO = 1005;
constexpr int IDC_MODELO_BUSQUEDA = 1006;
constexpr int IDC_RANGO_HORIZONTAL = 1007;
constexpr int IDC_RANGO_VERTICAL = 1008;

extern const platform::DialogTemplate PlantillaConfig9000A;

// The instrument's search-settings command for `valores`.
std::string OrdenAjustesBusqueda(const ConfeqRadio& valores);

class CConfig9000ADlg : public CDialog {
public:
    explicit CConfig9000ADlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    ConfeqRadio valores;
    CComboBox listaCanales;
    CComboBox listaModelos;
    CEdit rangoHorizontal;
    CEdit rangoVertical;
};

} // namespace ostrel::drivers::gravok
