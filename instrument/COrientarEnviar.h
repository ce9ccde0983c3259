#pragma once
// "Orientación": the instruction dialog of the older angular orientation;
// none of its controls is read and nothing is sent. 1 on accept, 2 on cancel.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_ORIENTAR_ENVIAR = 427;
constexpr int IDC_OE_GRUPO = 1140;
constexpr int IDC_OE_ENVIAR = 1443;
constexpr int IDC_OE_MANUAL = 1445;
constexpr int IDC_OE_ETIQUETA_ANGULO = 1228;
constexpr int IDC_OE_ANGULO = 1356;

class COrientarEnviar : public CDialogoZUVEX {
public:
    explicit COrientarEnviar(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_ORIENTAR_ENVIAR, padre) {}
    BOOL OnInitDialog() override;
};
