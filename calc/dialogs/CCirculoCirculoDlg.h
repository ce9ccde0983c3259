#pragma once
// "Inter. Círculo - Círculo": two circles of a centre and a radius; accepting
// computes where they meet and shows the solutions (CRectaCirculoDtDlg).
#include "calc/dialogs/CRectaCirculoDlg.h"

constexpr int IDD_CIRCULO_CIRCULO = 422;
constexpr int IDC_CC_ETIQUETA_C1 = 1497;
constexpr int IDC_CC_ETIQUETA_C2 = 1498;
constexpr int IDC_CC_RADIO1 = 1717;
constexpr int IDC_CC_RADIO2 = 1125;
constexpr int IDC_CC_ELEGIR_C1 = 1720;
constexpr int IDC_CC_ELEGIR_C2 = 1719;
constexpr int IDC_CC_GRUPO_C1 = 1082;
constexpr int IDC_CC_GRUPO_C2 = 1084;
constexpr int IDC_CC_TEXTO_RADIO1 = 1077;
constexpr int IDC_CC_TEXTO_RADIO2 = 1086;
constexpr int IDC_CC_TEXTO_CENTRO1 = 1083;
constexpr int IDC_CC_TEXTO_CENTRO2 = 1085;

// Accepting the two circles: no message and the solutions (height 0), else
// the message that refuses: (0,3,11) the centres coincide, (0,3,12) a centre
// not chosen, (0,3,13) a radius of 0 or less, (0,4,104) the circles do not
// meet.
ClaveMensaje ResolverCirculos(const PuntoDato_t& c1, const PuntoDato_t& c2, double r1, double r2,
                     SolucionesInterseccion_t& soluciones);

class CCirculoCirculoDlg : public CDialogoBRENZO {
public:
    explicit CCirculoCirculoDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnElegirC1() { ElegirPuntoDato(this, m_c1); }
    afx_msg void OnElegirC2() { ElegirPuntoDato(this, m_c2); }
    DECLARE_MESSAGE_MAP()

private:
    PuntoDato_t m_c1, m_c2;
    CString m_radio1, m_radio2;
};
