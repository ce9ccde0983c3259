#pragma once
// "Configuración": the motorised settings of the remote-control mode
// (turning sense, tracking precision, search model and ranges, fine
// measurement), with the instrument's status line. Opened from the
// configuration menu when the driver exports SoportaRC2. The remote link's
// driver library has a dialog of the same name of its own; this is the
// program's.
#include "app/dialogs/CDialogoConEstado.h"
#include "instrument/AjustesRemotos.h"
#include "platform/Controls.h"

constexpr int IDD_CONFIG_9000A = 562;
constexpr int IDC_9A_HORARIO = 1001;         // "Giro Horizontal": 0 clockwise,
constexpr int IDC_9A_ANTIHORARIO = 1002;     //   1 anticlockwise
constexpr int IDC_9A_ALTO = 1003;            // "Prec. Tracking": 1003 to 1005, high to low
constexpr int IDC_9A_MODELO_BUSQUEDA = 1006;
constexpr int IDC_9A_RANGO_HORIZONTAL = 1007;
constexpr int IDC_9A_RANGO_VERTICAL = 1008;
constexpr int IDC_9A_ALTA_PRECISION = 1009;
constexpr int IDC_9A_CANAL_RADIO = 1823;

class CConfig9000ADlg : public CDialogoConEstado {
public:
    explicit CConfig9000ADlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCambiarCanalRadio();

    CComboBox listaModelos;
    Ajustes9000A ajustes{};
    char rangoHorizontal[32] = {};
    char rangoVertical[32] = {};

    DECLARE_MESSAGE_MAP()
};
