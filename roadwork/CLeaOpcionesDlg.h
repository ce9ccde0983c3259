#pragma once
// "Observaciones": the older field-book sub-menu. Its "Observaciones" opens
// the observation-file menu when the project names a bases file;
// "Coordenadas" does nothing.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_LEA_OPCIONES = 232;
constexpr int IDC_LO_COORDENADAS = 1351;
constexpr int IDC_LO_OBSERVACIONES = 1352;

class CLeaOpcionesDlg : public CDialogoZUVEX {
public:
    explicit CLeaOpcionesDlg(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_LEA_OPCIONES, padre) {}

protected:
    void OnObservaciones();
    DECLARE_MESSAGE_MAP()
};
