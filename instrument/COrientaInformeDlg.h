#pragma once
// "Informe Orientación": before the angle is sent, how well the measured
// reference agrees with its coordinates: plan distance and height difference
// from the station, calculated, measured and their difference. No tolerance
// is applied; "SI" ends with 1 to go on, "NO" with 2.
#include "geometria/Punto3D.h"
#include "instrument/OrientacionAngular.h"
#include "platform/Dialog.h"

constexpr int IDD_ORIENTA_INFORME = 545;
constexpr int IDC_OI_GRUPO_DISTANCIA = 1080;
constexpr int IDC_OI_ETIQUETA_DISTANCIA_CALCULADA = 1315;
constexpr int IDC_OI_ETIQUETA_DISTANCIA_MEDIDA = 1316;
constexpr int IDC_OI_ETIQUETA_DISTANCIA_DIFERENCIA = 1317;
constexpr int IDC_OI_DISTANCIA_CALCULADA = 1744;
constexpr int IDC_OI_DISTANCIA_MEDIDA = 1745;
constexpr int IDC_OI_DISTANCIA_DIFERENCIA = 1746;
constexpr int IDC_OI_GRUPO_DESNIVEL = 1157;
constexpr int IDC_OI_ETIQUETA_DESNIVEL_CALCULADO = 1318;
constexpr int IDC_OI_ETIQUETA_DESNIVEL_MEDIDO = 1319;
constexpr int IDC_OI_ETIQUETA_DESNIVEL_DIFERENCIA = 1320;
constexpr int IDC_OI_DESNIVEL_CALCULADO = 1747;
constexpr int IDC_OI_DESNIVEL_MEDIDO = 1748;
constexpr int IDC_OI_DESNIVEL_DIFERENCIA = 1749;
constexpr int IDC_OI_PREGUNTA = 1321;
constexpr int IDC_OI_SI = 1750;
constexpr int IDC_OI_NO = 1499;

class COrientaInformeDlg : public CDialog {
public:
    explicit COrientaInformeDlg(CWnd* padre = nullptr);

    // The station, the reference and the point measured on it.
    void FijarPuntos(const Punto3D& estacion, const Punto3D& referencia, const Punto3D& medido);

    BOOL OnInitDialog() override;

    InformeOrientacion_t Informe{};

protected:
    void OnSi() { EndDialog(1); }
    void OnNo() { EndDialog(2); }

    DECLARE_MESSAGE_MAP()
};
