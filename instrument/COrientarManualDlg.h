#pragma once
// "Orientación Manual": station, instrument height and orientation
// correction typed in; nothing is sent to the instrument and no file is
// written. 1 accepted, 2 cancelled, -2000 without a project or bases file.
#include "app/dialogs/CDialogoZUVEX.h"
#include "data/FicheroBases.h"
#include "platform/CString.h"

constexpr int IDD_ORIENTAR_MANUAL = 388;
constexpr int IDC_OM_ALTURA = 1035;
constexpr int IDC_OM_ETIQUETA_ALTURA = 1136;
constexpr int IDC_OM_ESTACION = 1036;
constexpr int IDC_OM_ETIQUETA_ESTACION = 1066;
constexpr int IDC_OM_BUSCAR = 1423;
constexpr int IDC_OM_CORRECCION = 1037;
constexpr int IDC_OM_ETIQUETA_CORRECCION = 1141;

class COrientarManualDlg : public CDialogoZUVEX {
public:
    explicit COrientarManualDlg(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_ORIENTAR_MANUAL, padre) {}

    BOOL OnInitDialog() override;
    void OnOK() override;
    int ValidarDatos(double* altura, double* correccion);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnBuscar();

    CString textoAltura;
    CString textoEstacion;
    CString textoCorreccion;
    char rutaBases[260] = {};
    Bse_t estacion{};
    int encontrada = 0;

    DECLARE_MESSAGE_MAP()
};
