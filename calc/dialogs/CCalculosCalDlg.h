#pragma once
// "Cálculo de Puntos": the point of the project's alignment at a chainage and
// offset, with the azimuth and radius there and, when the project has a
// vertical alignment and the opener wants heights, the design elevation and
// grade.
#include <vector>

#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroEje.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_CALCULOS_PUNTOS = 177;
constexpr int IDC_CP_ETIQUETA_PK = 1069;
constexpr int IDC_CP_PK = 1004;
constexpr int IDC_CP_ETIQUETA_DESPLAZAMIENTO = 1070;
constexpr int IDC_CP_DESPLAZAMIENTO = 1005;
constexpr int IDC_CP_CALCULAR = 1003;
constexpr int IDC_CP_ETIQUETA_X = 1299;
constexpr int IDC_CP_ETIQUETA_Y = 1300;
constexpr int IDC_CP_X = 1006;
constexpr int IDC_CP_Y = 1007;
constexpr int IDC_CP_ETIQUETA_COTA = 1208;
constexpr int IDC_CP_COTA = 1008;
constexpr int IDC_CP_ETIQUETA_AZIMUT = 1076;
constexpr int IDC_CP_AZIMUT = 1009;
constexpr int IDC_CP_ETIQUETA_RADIO = 1077;
constexpr int IDC_CP_RADIO = 1010;
constexpr int IDC_CP_ETIQUETA_PENDIENTE = 1119;
constexpr int IDC_CP_PENDIENTE = 1011;

class CCalculosCalDlg : public CDialogoBRENZO {
public:
    explicit CCalculosCalDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    int planimetrico = 0;  // 1: no elevation and no grade

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnCalcular();
    DECLARE_MESSAGE_MAP()

private:
    int CargarEje();
    int ValidarDatos(double* pk, double* desplazamiento);

    CStatic m_etiquetaCota, m_etiquetaPendiente;
    CString m_pk, m_desplazamiento, m_x, m_y, m_cota, m_pendiente, m_radio, m_azimut;
    char m_rutaEje[257] = {};
    char m_rutaRasante[257] = {};
    std::vector<Eje_t> m_eje;  // the table and one spare record
    int m_numEje = 0;
};
