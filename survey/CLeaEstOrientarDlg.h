/*
 * Takes two readings into a modal dialog and leaves one answer behind. FijarDatos fills the
 * private records, OnInitDialog turns them into the texts bound to the controls, and Guardar can
 * be read once the dialog has closed.
 */
#pragma once
// The new (forward) reading of a target compared with the reciprocal
// (backward) reading taken earlier from the target back to this station:
// distances, directions and height differences side by side with their
// differences.
#include "app/dialogs/CDialogoZUVEX.h"
#include "data/FicheroLevantamiento.h"
#include "platform/CString.h"

constexpr int IDD_LEA_EST_ORIENTAR = 453;
constexpr int IDC_LEO_ESTACION = 1643;
constexpr int IDC_LEO_OBJETIVO = 1644;
constexpr int IDC_LEO_DT = 1245;
constexpr int IDC_LEO_HT = 1250;
constexpr int IDC_LEO_ZT = 1253;
constexpr int IDC_LEO_DM = 1251;
constexpr int IDC_LEO_HM = 1252;
constexpr int IDC_LEO_ZM = 1254;
constexpr int IDC_LEO_DIF_D = 1256;
constexpr int IDC_LEO_DIF_H = 1255;
constexpr int IDC_LEO_DIF_Z = 1258;
constexpr int IDC_LEO_GUARDAR = 1645;
constexpr int IDC_LEO_MARCO = 1484;
constexpr int IDC_LEO_ETIQUETA_NOMBRES = 1568;
constexpr int IDC_LEO_ETIQUETA_IDA = 1222;
constexpr int IDC_LEO_ETIQUETA_VUELTA = 1223;
constexpr int IDC_LEO_ETIQUETA_D = 1249;
constexpr int IDC_LEO_ETIQUETA_D2 = 1246;
constexpr int IDC_LEO_ETIQUETA_H = 1257;
constexpr int IDC_LEO_ETIQUETA_H2 = 1247;
constexpr int IDC_LEO_ETIQUETA_H3 = 1261;
constexpr int IDC_LEO_ETIQUETA_Z = 1259;
constexpr int IDC_LEO_ETIQUETA_Z2 = 1248;
constexpr int IDC_LEO_ETIQUETA_Z3 = 1262;
constexpr int IDC_LEO_ETIQUETA_DIF = 1260;

class CLeaEstOrientarDlg : public CDialogoZUVEX {
public:
    explicit CLeaEstOrientarDlg(CWnd* padre = nullptr);

    // The forward reading comes before the backward one. Both have the same type, as have the two
    // names, so swapped arguments would compile and show under the wrong headings.
    void FijarDatos(const char* estacion, const char* objetivo, const Lev_t& ida, const Lev_t& vuelta,
                    double alturaAparatoVuelta);

    BOOL OnInitDialog() override;

    // Goes to 1 at the save button and is not set back, so an object opened twice keeps the first
    // answer.
    int Guardar = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnGuardar();
    DECLARE_MESSAGE_MAP()

private:
    Lev_t ida{};
    Lev_t vuelta{};
    double alturaVuelta = 0.0;
    char estacion[256] = {};
    char objetivo[256] = {};
    // Display texts only: the data exchange moves these and leaves `ida` and `vuelta` untouched.
    // Names ending in t hold the backward reading, those in m the forward one.
    CString textoEstacion, textoObjetivo, dt, ht, zt, dm, hm, zm, difD, difH, difZ;
};
