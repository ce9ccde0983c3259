#pragma once
// "Edición de Transversal": one point of a cross section, its offset,
// elevation and code; the chainage is shown on a button used as a caption.
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"
#include "road/Transversal.h"

constexpr int IDD_EDITAR_TRA_PUNTO = 201;
constexpr int IDC_TN_ETIQUETA_DESPLAZAMIENTO = 1080;
constexpr int IDC_TN_DESPLAZAMIENTO = 1258;
constexpr int IDC_TN_COTA = 1259;
constexpr int IDC_TN_CODIGO = 1260;
constexpr int IDC_TN_PK = 1261;
constexpr int IDC_TN_ETIQUETA_CODIGO = 1364;
constexpr int IDC_TN_ETIQUETA_COTA = -1;  // the template's one unnumbered control
// Offset and elevation of a point not given yet.
constexpr double TRA_PUNTO_NUEVO = -1.0;

class CDibujarTraNodoDLG : public CDialogoBRENZO {
public:
    explicit CDibujarTraNodoDLG(CWnd* padre = nullptr);

    void FijarPunto(perfilpk_t punto);

    BOOL OnInitDialog() override;
    void OnOK() override;

    double Pk = 0.0;
    double Desplazamiento = TRA_PUNTO_NUEVO;
    double Cota = TRA_PUNTO_NUEVO;
    char Codigo[256] = {};

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CString m_desplazamiento;
    CString m_cota;
    CString m_codigo;
};
