#pragma once
// "Distancia entre Puntos": plan distance, azimuth, height difference and
// slope between an initial and a final point chosen with the point input.
#include "app/dialogs/CDialogoBRENZO.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "platform/CString.h"

constexpr int IDD_CALCULOS_DISTANCIA = 197;
constexpr int IDC_CD_ETIQUETA_INICIAL = 1078;
constexpr int IDC_CD_INICIAL = 1021;
constexpr int IDC_CD_ELEGIR_INICIAL = 1061;
constexpr int IDC_CD_ETIQUETA_FINAL = 1079;
constexpr int IDC_CD_FINAL = 1022;
constexpr int IDC_CD_ELEGIR_FINAL = 1062;
constexpr int IDC_CD_CALCULAR = 1023;
constexpr int IDC_CD_GRUPO = 1074;
constexpr int IDC_CD_ETIQUETA_DISTANCIA = 1080;
constexpr int IDC_CD_DISTANCIA = 1024;
constexpr int IDC_CD_ETIQUETA_AZIMUT = 1076;
constexpr int IDC_CD_AZIMUT = 1025;
constexpr int IDC_CD_ETIQUETA_DIFCOTA = 1081;
constexpr int IDC_CD_DIFCOTA = 1026;
constexpr int IDC_CD_ETIQUETA_PENDIENTE = 1119;
constexpr int IDC_CD_PENDIENTE = 1027;

class CCalculosDisDlg : public CDialogoBRENZO {
public:
    explicit CCalculosDisDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnElegirInicial() { Elegir(m_inicial, m_nombreInicial); }
    afx_msg void OnElegirFinal() { Elegir(m_final, m_nombreFinal); }
    afx_msg void OnCalcular();
    DECLARE_MESSAGE_MAP()

private:
    void Elegir(PuntoNombrado_t& punto, CString& nombre);
    // The point a name edit names; 0 with the results emptied and the focus
    // on that edit when it names none.
    int TomarPunto(PuntoNombrado_t& punto, const CString& nombre, int edicion);

    PuntoNombrado_t m_inicial, m_final;
    char m_rutaPuntos[256] = {};
    CString m_distancia, m_nombreFinal, m_nombreInicial, m_difCota, m_azimut, m_pendiente;
};
