#pragma once
// "Tomar Eje": a straight alignment from a start point to an end point, each
// measured, read from a file or typed, with its start chainage, appended as
// two rows to the alignment file its opener names (FicheroEje) before the
// modal run. Nothing is written until OK; a failed write leaves it open.
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroEje.h"
#include "platform/CString.h"

constexpr int IDD_TOMA_EJE = 162;
constexpr int IDC_TE_PK = 1083;
constexpr int IDC_TE_ETIQUETA_PK = 1267;
constexpr int IDC_TE_X_INICIAL = 1154;
constexpr int IDC_TE_Y_INICIAL = 1155;
constexpr int IDC_TE_Z_INICIAL = 1082;
constexpr int IDC_TE_X_FINAL = 1157;
constexpr int IDC_TE_Y_FINAL = 1156;
constexpr int IDC_TE_Z_FINAL = 1158;
constexpr int IDC_TE_PUNTO_INICIAL = 1153;
constexpr int IDC_TE_PUNTO_FINAL = 1075;
constexpr int IDC_TE_ACEPTAR = 1068;
constexpr int IDC_TE_CANCELAR = 1024;

class CTomaEjeDLG : public CDialogoBRENZO {
public:
    explicit CTomaEjeDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // 1 when a usable station is set up: the current one confirmed by the
    // user, or one the angular orientation sets up now (its station line
    // then goes to the field book).
    int ComprobarEstacion();
    // 1 when the six coordinates are numbers the alignment table can hold,
    // taken as the two points; else the first that is not has the focus.
    int ValidarCoordenadas();
    // 1 when the start chainage is such a number, taken; else it has the focus.
    int ValidarPk();
    // Appends the two rows; 1 when written.
    int GrabarEje();

    // The alignment file the rows go to; set by the opener.
    char FicheroEje[256] = {};
    // The points as last chosen through their buttons (typed texts are read at OK).
    double PuntoInicial[3] = {};
    double PuntoFinal[3] = {};
    int InicialElegido = 0;
    int FinalElegido = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnPuntoInicial() { ElegirPunto(PuntoInicial, &InicialElegido); }
    void OnPuntoFinal() { ElegirPunto(PuntoFinal, &FinalElegido); }
    void OnAceptar() { OnOK(); }
    void OnCancelar() { OnCancel(); }
    void ElegirPunto(double* punto, int* elegido);
    DECLARE_MESSAGE_MAP()

private:
    // The two rows from the points and the start chainage taken.
    void ConstruirFilas(Eje_t* inicio, Eje_t* fin) const;

    double pkInicial = 0.0;
    CString textoPk, xInicial, yInicial, zInicial, xFinal, yFinal, zFinal;
};
