#pragma once
// "Intersección de Líneas": two lines, each given by two points chosen in
// the point input, and the point where they cross. From the stake-out menu
// the crossing is staked out; from the calculations menu (FijarSoloCalculo)
// it is only computed and shown, where it can be stored as a point. The
// dialog stays open with its points after either, so that another pair of
// lines is a change away.
#include "app/dialogs/CDialogoBRENZO.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

constexpr int IDD_REPLANTEO_INTERSECCION = 309;
constexpr int IDC_IL_GRUPO_1 = 1162;
constexpr int IDC_IL_GRUPO_2 = 1163;
constexpr int IDC_IL_ETIQUETA_P1 = 1164;
constexpr int IDC_IL_ETIQUETA_P2 = 1165;
constexpr int IDC_IL_ETIQUETA_P3 = 1166;
constexpr int IDC_IL_ETIQUETA_P4 = 1167;
constexpr int IDC_IL_ELEGIR_P1 = 1496;
constexpr int IDC_IL_ELEGIR_P2 = 1257;
constexpr int IDC_IL_ELEGIR_P3 = 1501;
constexpr int IDC_IL_ELEGIR_P4 = 1258;
constexpr int IDC_IL_P1 = 1497;
constexpr int IDC_IL_P2 = 1498;
constexpr int IDC_IL_P3 = 1499;
constexpr int IDC_IL_P4 = 1500;
constexpr int IDC_IL_PEDIR_CODIGO = 1120;

class CReplanteoInterEntDatos : public CDialogoBRENZO {
public:
    explicit CReplanteoInterEntDatos(CWnd* padre = nullptr);

    void FijarSoloCalculo(int solo) { soloCalculo = solo; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    void ElegirPunto1() { ElegirPunto(0); }
    void ElegirPunto2() { ElegirPunto(1); }
    void ElegirPunto3() { ElegirPunto(2); }
    void ElegirPunto4() { ElegirPunto(3); }

    Punto3D punto[4];
    int elegido[4] = {0, 0, 0, 0};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void ElegirPunto(int i);

    CString mostrado[4];
    int pedirCodigo = 0;
    int soloCalculo = 0;

    DECLARE_MESSAGE_MAP()
};
