#pragma once
// "Coordenadas": X, Y and Z of one point shown read-only (the last measured
// point, the current stake-out target).
#include "app/dialogs/CDialogoZUVEX.h"
#include "geometria/Punto3D.h"

constexpr int IDD_COORDENADAS = 226;
constexpr int IDC_CO_X = 1318;
constexpr int IDC_CO_Y = 1319;
constexpr int IDC_CO_Z = 1320;
constexpr int IDC_CO_ETIQUETA_X = 1077;
constexpr int IDC_CO_ETIQUETA_Y = 1078;
constexpr int IDC_CO_ETIQUETA_Z = 1079;
constexpr int IDC_CO_GRUPO = 1657;

class CCoordenadasDlg : public CDialogoZUVEX {
public:
    explicit CCoordenadasDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    // The point shown; the caller sets it before DoModal.
    Punto3D punto{};
};
