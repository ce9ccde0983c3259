#pragma once
// "Comunicaciones": the six serial settings with which the instrument's port
// is opened. The port list offers the ports present. Full screen, with OK
// and cancel in the painted title bar.
#include <vector>

#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Controls.h"

constexpr int IDD_COMUNICACIONES = 225;
constexpr int IDC_COM_PUERTO = 1314;
constexpr int IDC_COM_VELOCIDAD = 1315;
constexpr int IDC_COM_BITS_DATOS = 1316;
constexpr int IDC_COM_PARIDAD = 1317;
constexpr int IDC_COM_BITS_PARO = 1318;
constexpr int IDC_COM_CONTROL_FLUJO = 1319;
constexpr int IDC_COM_ETIQUETA_PUERTO = 1088;  // the six labels are 1088 to 1093
constexpr int IDC_COM_DRIVERS = 1313;
constexpr int IDC_COM_EXAMINAR = 1029;
constexpr int IDC_COM_CANCELAR_OCULTO = 1024;

class CComunicacionesDlg : public CDialogoBRENZO {
public:
    explicit CComunicacionesDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Fills the hidden list of driver libraries present and selects
    // `nombre`; 0 after a message when there is none.
    int ListarDrivers(const char* nombre);

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CComboBox listaPuertos;
    CComboBox listaVelocidades;
    CComboBox listaBitsDatos;
    CComboBox listaParidad;
    CComboBox listaBitsParo;
    CComboBox listaControlFlujo;
    CComboBox listaDrivers;
    std::vector<int> puertos;
};
