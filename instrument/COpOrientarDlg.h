#pragma once
// "Orientación": the older orientation menu. Shows the current station and
// instrument height and offers the angular orientation (an instruction
// dialog), the orientation by coordinates, the resection and the restoring
// of the last orientation from "ultBase.txt". Ends with 1 after a successful
// choice, 2 on cancel.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_OP_ORIENTAR = 293;
constexpr int IDC_OO_ULTIMA = 1389;
constexpr int IDC_OO_ANGULAR = 1387;
constexpr int IDC_OO_COORDENADAS = 1386;
constexpr int IDC_OO_INVERSA = 1304;
constexpr int IDC_OO_EDITAR_BASES = 1306;
constexpr int IDC_OO_MANUAL = 1388;
constexpr int IDC_OO_CREAR_BASE = 1305;
constexpr int IDC_OO_ESTACION = 1613;
constexpr int IDC_OO_ALTURA = 1614;
constexpr int IDC_OO_ETIQUETA_ESTACION = 1226;
constexpr int IDC_OO_ETIQUETA_ALTURA = 1227;

class COpOrientarDlg : public CDialogoZUVEX {
public:
    explicit COpOrientarDlg(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_OP_ORIENTAR, padre) {}

    BOOL OnInitDialog() override;
    // The last orientation from "ultBase.txt", with its base from the bases
    // file; nothing is sent to the instrument. 1 when restored; refused when
    // the file says a later orientation did not stand.
    int OnUltimaOrientacion();

protected:
    void OnUltima() { OnUltimaOrientacion(); }
    void OnAngular();
    void OnCoordenadas();
    void OnInversa();
    void OnEditarBases();

    DECLARE_MESSAGE_MAP()
};
