#pragma once
// "Dispositivos": the choice of the total station, a maker and one of its
// models, which fixes the driver library the program loads. Shown at
// start-up while no instrument can be started, and from the configuration menu.
// Full screen, with OK and cancel in the painted title bar.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Controls.h"

constexpr int IDD_CONFIG_ESTACION = 544;
constexpr int IDC_CE_GRUPO_ESTACION = 1311;
constexpr int IDC_CE_ETIQUETA_MARCA = 1310;
constexpr int IDC_CE_MARCAS = 1314;
constexpr int IDC_CE_ETIQUETA_MODELO = 1099;
constexpr int IDC_CE_MODELOS = 1313;
constexpr int IDC_CE_GRUPO_CONEXION = 1100;
constexpr int IDC_CE_CABLE = 1589;
constexpr int IDC_CE_BLUETOOTH = 1590;
constexpr int IDC_CE_PARAMETROS = 1256;
constexpr int IDC_CE_DISPOSITIVO = 1238;
constexpr int IDC_CE_CANCELAR_OCULTO = 1024;

class CConfigEstacion : public CDialogoBRENZO {
public:
    explicit CConfigEstacion(CWnd* parent = nullptr);
    // 0 from the start-up, 1 from the configuration menu (a saved choice is then confirmed).
    void FijarModoInicio(int aviso) { AvisoAlGuardar = aviso; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LlenarListas();
    void LlenarModelos(int marca);
    void OnCambioMarca();
    void OnCable();
    void OnBluetooth();
    void OnDispositivo() {}
    void OnParametros();

    CComboBox listaMarcas;
    CComboBox listaModelos;
    CButton botonParametros;
    CButton botonDispositivo;
    int cable = 1;  // not stored
    int AvisoAlGuardar = 0;

    DECLARE_MESSAGE_MAP()
};

// The station configuration as the start-up shows it after an instrument
// that could not be started (ArrancarEquipo, InicioEquipo.h): IDOK to try again.
int ConfigurarEstacionInicio();
