#pragma once
// "Comunicación...": before the remote-control mode opens its link, the user
// says whether the instrument is reached through a radio or through the RC3
// remote unit, and on which serial ports. Sets Puerto (the driver's port) and
// PuertoRadio (the program's own second port) in memory only.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/Controls.h"

constexpr int IDD_INICIO_ROBOTIZADA = 371;
constexpr int IDC_IR_RADIO = 1789;        // "Conexión Estación": 0 radio,
constexpr int IDC_IR_RC3 = 1790;          //   1 RC3
constexpr int IDC_IR_BLUETOOTH = 1792;    // "Conexión RC3": 0 Bluetooth,
constexpr int IDC_IR_CABLE = 1791;        //   1 cable
constexpr int IDC_IR_PUERTO_RADIO = 1145;
constexpr int IDC_IR_PUERTO_BLUETOOTH = 1309;
constexpr int IDC_IR_PUERTO_CABLE = 1310;

class CInicioRobotizadaDlg : public CDialogoZUVEX {
public:
    explicit CInicioRobotizadaDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CComboBox listaRadio;
    CComboBox listaBluetooth;
    CComboBox listaCable;
    int enlaceEstacion = 0;
    int enlaceRC3 = 0;
};

// The dialog as ConectarEquipo shows it (FijarDialogoInicioRobotizada): IDOK
// once Puerto and PuertoRadio are set.
int MostrarInicioRobotizada();
