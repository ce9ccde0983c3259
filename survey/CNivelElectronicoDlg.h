#pragma once
// "Nivel Electrónico": the instrument's electronic level shown live, the two
// tilts as numbers and as a bubble moving in a drawn target, and the two
// angles when the instrument sends them. A worker reads the level as fast
// as the driver answers.
#include <atomic>
#include <string>
#include <thread>

#include "app/dialogs/CDialogoZUVEX.h"
#include "cad/CBrenzCAD.h"
#include "geometria/Punto3D.h"

constexpr int IDD_NIVEL_ELECTRONICO = 341;
constexpr int IDC_NE_DIBUJO = 1199;
constexpr int IDC_NE_X = 1354;
constexpr int IDC_NE_Y = 1355;
constexpr int IDC_NE_GRUPO_ANGULOS = 1358;
constexpr int IDC_NE_ETIQUETA_AH = 1303;
constexpr int IDC_NE_AH = 1356;
constexpr int IDC_NE_ETIQUETA_AV = 1302;
constexpr int IDC_NE_AV = 1357;

// Driver modes of the level: switch on, read, switch off.
constexpr int NIVEL_ENCENDER = 0;
constexpr int NIVEL_LEER = 1;
constexpr int NIVEL_APAGAR = 2;

// A tilt as shown: "%0.3lf", or "Out of Range" for the driver's -2.
std::string TextoInclinacion(double inclinacion);
// Where the bubble is drawn for the two tilts, against a target of radius 1.
Punto3D PosicionBurbuja(double primera, double segunda);

class CNivelElectronicoDlg : public CDialogoZUVEX {
public:
    explicit CNivelElectronicoDlg(CWnd* padre = nullptr);
    ~CNivelElectronicoDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CBrenzCAD& Dibujo() { return dibujo; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Both workers have ended, and the level is off, before the windows go.
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void DibujarBurbuja();
    void LeerNivel();
    void EsperarYCerrar();
    void EsperarHilos();
    void Apagar();

    CFont fuenteValores;
    std::atomic<int> detener{0};
    std::atomic<int> terminado{0};
    std::atomic<int> cerrado{0};
    std::atomic<int> apagado{0};
    CBrenzCAD dibujo;
    std::thread lector;
    std::thread cierre;
};
