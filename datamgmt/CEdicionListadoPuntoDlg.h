#pragma once
// "Edición de Puntos": one point or one base edited in memory: name, X, Y,
// Z, code list and, for a base, its scale factor, which the "UTM" button
// computes from the projection. For a base the record's code list holds the
// base's text and its second text the scale factor.
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroPuntos.h"
#include "platform/CString.h"

constexpr int IDD_EDICION_LISTADO_PUNTO = 372;
constexpr int IDC_ELP_NOMBRE = 1121;
constexpr int IDC_ELP_X = 1077;
constexpr int IDC_ELP_Y = 1078;
constexpr int IDC_ELP_Z = 1079;
constexpr int IDC_ELP_CODIGO = 1120;
constexpr int IDC_ELP_FACTOR = 1027;
constexpr int IDC_ELP_ETIQUETA_NOMBRE = 1640;
constexpr int IDC_ELP_ETIQUETA_X = 1299;
constexpr int IDC_ELP_ETIQUETA_Y = 1300;
constexpr int IDC_ELP_ETIQUETA_Z = 1305;
constexpr int IDC_ELP_ETIQUETA_CODIGO = 1364;
constexpr int IDC_ELP_ETIQUETA_FACTOR = 1646;
constexpr int IDC_ELP_UTM = 1039;

class CEdicionListadoPuntoDlg : public CDialogoBRENZO {
public:
    explicit CEdicionListadoPuntoDlg(CWnd* padre = nullptr);

    void FijarPunto(Pun_t registro);
    void ObtenerPunto(Pun_t& registro) const;

    BOOL OnInitDialog() override;
    void OnOK() override;

    int HayPunto = 0;
    Pun_t Punto{};
    int NombreBloqueado = 0;
    int EsPunto = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnUTM();
    DECLARE_MESSAGE_MAP()

private:
    // 1 when the file the opener writes keeps the edited record as it is;
    // otherwise the user has been told why not.
    int Escribible(const Pun_t& editado);

    CString codigo, nombre, x, y, z, etiquetaNombre, factor, etiquetaFactor;
};
