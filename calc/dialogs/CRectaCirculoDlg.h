#pragma once
// "Intersección Recta y Círculo": a line through two points and a circle of a
// centre and a radius; accepting computes where the segment meets the circle
// and shows the solutions (CRectaCirculoDtDlg).
#include "app/dialogs/CDialogoBRENZO.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "platform/CString.h"

constexpr int IDD_RECTA_CIRCULO = 416;
constexpr int IDC_RC_ETIQUETA_P1 = 1497;
constexpr int IDC_RC_ETIQUETA_P2 = 1498;
constexpr int IDC_RC_ETIQUETA_CENTRO = 1499;
constexpr int IDC_RC_RADIO = 1145;
constexpr int IDC_RC_ELEGIR_P1 = 1496;
constexpr int IDC_RC_ELEGIR_P2 = 1257;
constexpr int IDC_RC_ELEGIR_CENTRO = 1718;
constexpr int IDC_RC_GRUPO_RECTA = 1205;
constexpr int IDC_RC_GRUPO_CIRCULO = 1204;
constexpr int IDC_RC_TEXTO_P1 = 1164;
constexpr int IDC_RC_TEXTO_P2 = 1165;
constexpr int IDC_RC_TEXTO_CENTRO = 1083;
constexpr int IDC_RC_TEXTO_RADIO = 1077;

// The solutions of an intersection, as the solutions view takes them.
struct SolucionesInterseccion_t {
    int f1 = 0, f2 = 0;
    Punto3D s1, s2;
};

// Accepting the line and circle: no message and the solutions (each at the
// line's height there), else the message that refuses: (0,4,26) a point not
// chosen, (0,4,27) a radius of 0 or less, (0,4,28) no intersection on the
// segment.
ClaveMensaje ResolverRectaCirculo(const PuntoDato_t& p1, const PuntoDato_t& p2, const PuntoDato_t& centro, double radio,
                         SolucionesInterseccion_t& soluciones);

class CRectaCirculoDlg : public CDialogoBRENZO {
public:
    explicit CRectaCirculoDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnElegirP1() { ElegirPuntoDato(this, m_p1); }
    afx_msg void OnElegirP2() { ElegirPuntoDato(this, m_p2); }
    afx_msg void OnElegirCentro() { ElegirPuntoDato(this, m_centro); }
    DECLARE_MESSAGE_MAP()

private:
    PuntoDato_t m_p1, m_p2, m_centro;
    CString m_radio;
};
