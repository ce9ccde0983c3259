#pragma once
// "Punto Desplazado": the last reading turned into that of a point where the
// pole cannot stand. The user gives a distance increment along the line of
// sight, the horizontal angle towards the real point (typed, or read from the
// instrument pointed at it) and a height increment; the caller builds the
// offset reading from them when the dialog ends with IDOK.
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroLevantamiento.h"
#include "platform/CString.h"

constexpr int IDD_PUNTO_DESPLAZADO = 452;
constexpr int IDC_PD_DISTANCIA = 1635;
constexpr int IDC_PD_ETIQUETA_DISTANCIA = 1265;
constexpr int IDC_PD_ANGULO = 1443;
constexpr int IDC_PD_ETIQUETA_ANGULO = 1144;
constexpr int IDC_PD_DESNIVEL = 1637;
constexpr int IDC_PD_ETIQUETA_DESNIVEL = 1266;
constexpr int IDC_PD_LEER_ANGULO = 1638;
constexpr int IDC_PD_MARCO_LECTURA = 1134;
constexpr int IDC_PD_LECTURA_DISTANCIA = 1080;
constexpr int IDC_PD_LECTURA_ANGULO = 1360;
constexpr int IDC_PD_LECTURA_DESNIVEL = 1105;
constexpr int IDC_PD_LINEA = 1710;

class CLeaPtDespDlg : public CDialogoBRENZO {
public:
    explicit CLeaPtDespDlg(CWnd* padre = nullptr);

    // The reading the offset applies to; before DoModal.
    void FijarLectura(const Lev_t& registro);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Results: 1 after acceptance; metres; gon in [0, 400).
    int aceptado = 0;
    double incrementoDistancia = 0.0;
    double incrementoDesnivel = 0.0;
    double angulo = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LeerAngulo();

    Lev_t lectura{};
    CString textoAngulo, textoDistancia, textoDesnivel;
    CString etiquetaAngulo, etiquetaDistancia, etiquetaDesnivel;

    DECLARE_MESSAGE_MAP()
};
