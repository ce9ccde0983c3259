#pragma once
// "Cálculo de Referencias": the horizontal reading of a reference target kept
// for the current station in "ref.dat". "Ref.Origen" stores the instrument's
// reading, "Ref.Comprob." reads it again against the stored one, and
// "Orientar" sets the circle back to the stored reading.
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"

constexpr int IDD_LEA_REFERENCIA = 455;
constexpr int IDC_LR_ORIGEN = 1184;
constexpr int IDC_LR_COMPROBACION = 1185;
constexpr int IDC_LR_ETIQUETA_ORIGEN = 1235;
constexpr int IDC_LR_TEXTO_ORIGEN = 1198;
constexpr int IDC_LR_ETIQUETA_COMPROBACION = 1234;
constexpr int IDC_LR_TEXTO_COMPROBACION = 1186;
constexpr int IDC_LR_ETIQUETA_DIFERENCIA = 1236;
constexpr int IDC_LR_TEXTO_DIFERENCIA = 1126;
constexpr int IDC_LR_ORIENTAR = 1187;
constexpr int IDC_LR_LINEA = 1710;

// What the dialog shows, each "%0.4lf" in the display unit.
struct TextosReferencia {
    std::string origen, comprobacion, diferencia;
};

std::string TextoAnguloReferencia(double gon);
// The check reading `actual` against the origin stored for the current
// station: 1 with the three texts and the stored reading; 0 (nothing
// touched) when ref.dat holds none for it.
int CompararReferencia(double actual, TextosReferencia& textos, double* origen);

class CLeaReferenciaDlg : public CDialogoBRENZO {
public:
    explicit CLeaReferenciaDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    void CargarReferencia();
    void MedirReferenciaOrigen();
    void MedirReferenciaComprobacion();
    void OnOrientar();

    // Gon: the origin loaded by the last check; what "Orientar" sends.
    double AnguloReferencia = 0.0;

protected:
    void Mostrar();

    TextosReferencia textos;

    DECLARE_MESSAGE_MAP()
};
