#pragma once
// "Comunicación": an older form of the serial settings with radio buttons.
// Nothing opens it and it stores nothing; it only refuses to open without a
// readable configuration. OK sits in the caption.
#include "app/Configuracion.h"
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_CONFIG_COMM = 149;
constexpr int IDC_CC_VELOCIDAD = 1029;     // "4800", "9600", "19200"
constexpr int IDC_CC_BITS_DATOS = 1038;    // "6", "7", "8"
constexpr int IDC_CC_PUERTO = 1028;        // "1", "2", "3"
constexpr int IDC_CC_PARIDAD = 1041;       // "Nada", "Par", "Impar"
constexpr int IDC_CC_CONTROL_FLUJO = 1048; // "Off", "Soft", "Hard"
constexpr int IDC_CC_BITS_PARO = 1046;     // "1", "2"
constexpr int IDC_CC_CANCELAR = 1006;

class CConfigCommDLG : public CDialogoZUVEX {
public:
    explicit CConfigCommDLG(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    // The chosen radio of each group; -1 while none is.
    int velocidad = -1;
    int bitsDatos = -1;
    int puerto = -1;
    int paridad = -1;
    int controlFlujo = -1;
    int bitsParo = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancelar() { OnCancel(); }

    Configuracion_t configuracion{};

    DECLARE_MESSAGE_MAP()
};
