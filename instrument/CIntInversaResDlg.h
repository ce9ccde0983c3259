#pragma once
// "Resultado Int. Inversa": a computed station with the scale factor to
// store with it (computed, anamorphosis, or 1 for plane coordinates); OK
// stores the station as a base and orients the instrument.
#include "app/dialogs/CDialogoZUVEX.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

constexpr int IDD_INT_INVERSA_RESULTADO = 456;
constexpr int IDC_IIR_X = 1374;
constexpr int IDC_IIR_Y = 1375;
constexpr int IDC_IIR_Z = 1376;
constexpr int IDC_IIR_ESCALA = 1027;
constexpr int IDC_IIR_CALCULO = 1028;
constexpr int IDC_IIR_ANAMORFOSIS = 1029;
constexpr int IDC_IIR_PLANAS = 1030;
constexpr int IDC_IIR_CANCELAR = 1499;

class CIntInversaResDlg : public CDialogoZUVEX {
public:
    explicit CIntInversaResDlg(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_INT_INVERSA_RESULTADO, padre) {}

    void FijarDatos(const Punto3D& estacion, double escalaCalculada, double escalaAnamorfosis, double azimut,
                    double alturaAparato);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // 1 oriented; 0 when the orientation could not be checked (told).
    int Orientar();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCalculo();
    void OnAnamorfosis();
    void OnPlanas();
    void OnCancelar() { OnCancel(); }
    void MostrarEscala(double escala);

    Punto3D estacion{0, 0, 0};
    double escalaCalculada = 1.0;
    double escalaAnamorfosis = 1.0;
    double azimut = 0.0;  // gon
    double alturaAparato = 0.0;
    CString textoX, textoY, textoZ, textoEscala;
    int eleccion = -1;

    DECLARE_MESSAGE_MAP()
};
