#pragma once
// "Ángulo a enviar": which of two orientation angles goes to the instrument,
// the one derived from readings or the one derived from coordinates.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_SELECCIONA_ANGULO = 322;
constexpr int IDC_SA_LECTURAS = 1654;
constexpr int IDC_SA_COORDENADAS = 1655;
constexpr int IDC_SA_TEXTO_LECTURAS = 1656;
constexpr int IDC_SA_TEXTO_COORDENADAS = 1657;
constexpr int IDC_SA_CANCELAR = 1499;

class CSeleccionaAnguloDlg : public CDialogoZUVEX {
public:
    explicit CSeleccionaAnguloDlg(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_SELECCIONA_ANGULO, padre) {}

    // Both in gon.
    void FijarAngulos(double segunLecturas, double segunCoordenadas);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    double AnguloElegido = 0.0;  // gon, after OK

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancelar() { OnCancel(); }

    double anguloLecturas = 0.0;
    double anguloCoordenadas = 0.0;
    int eleccion = 0;  // 0 readings, 1 coordinates

    DECLARE_MESSAGE_MAP()
};
