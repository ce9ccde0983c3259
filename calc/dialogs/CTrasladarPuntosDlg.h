#pragma once
// "Trasladar Puntos": shifts the marked points of the points file by the
// difference of a target and an origin point (absolute) or by the values
// typed (relative) and writes the file.
#include "calc/dialogs/CPuntosMarcadosDlg.h"

constexpr int IDD_TRASLADAR_PUNTOS = 249;
constexpr int IDC_TP_ORIGEN_Z = 1453;
constexpr int IDC_TP_ETIQUETA_Z = 1305;
constexpr int IDC_TP_GRUPO_TIPO = 1147;
constexpr int IDC_TP_ABSOLUTO = 1145;
constexpr int IDC_TP_RELATIVO = 1146;
constexpr int IDC_TP_GRUPO_DESTINO = 1150;
constexpr int IDC_TP_DESTINO_X = 1454;
constexpr int IDC_TP_DESTINO_Y = 1455;
constexpr int IDC_TP_DESTINO_Z = 1456;
constexpr int IDC_TP_ETIQUETA_DESTINO_X = 1457;
constexpr int IDC_TP_ETIQUETA_DESTINO_Y = 1458;
constexpr int IDC_TP_ETIQUETA_DESTINO_Z = 1459;

class CTrasladarPuntosDlg : public CPuntosMarcadosDlg {
public:
    explicit CTrasladarPuntosDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void MostrarOrigen() override;
    afx_msg void OnAbsoluto() { CambiarModo(0, 26); }
    afx_msg void OnRelativo() { CambiarModo(1, 29); }
    DECLARE_MESSAGE_MAP()

private:
    // The target labels: catalogue (0,6,primero) and the two after it.
    void CambiarModo(int modo, int primero);

    int m_modo = 0;
    CString m_origenZ, m_destinoX, m_destinoY, m_destinoZ;
    CString m_etiquetaX, m_etiquetaY, m_etiquetaZ;
};
