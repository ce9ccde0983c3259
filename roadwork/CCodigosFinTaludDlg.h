#pragma once
// "Control de Talud", the options: the design cross sections the slope is
// checked against (one of the project's cross-section files, or a manual
// section of platform width and slope) and how the reference elevation
// beside the guidance is taken (at the measured offset, or at the section
// point of a code). OK runs the slope-control stake-out with them; the
// options stay open for another run until Cancel.
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/Cadena.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_CODIGOS_FIN_TALUD = 295;
constexpr int IDC_FT_ETIQUETA_TRANSVERSAL = 1760;
constexpr int IDC_FT_TRANSVERSAL = 1273;
constexpr int IDC_FT_GRUPO_MANUAL = 1837;
constexpr int IDC_FT_ETIQUETA_COTA = 1838;
constexpr int IDC_FT_COTA = 1279;
constexpr int IDC_FT_AUTO = 1616;
constexpr int IDC_FT_ETIQUETA_ANCHO = 1835;
constexpr int IDC_FT_ANCHO = 1839;
constexpr int IDC_FT_ETIQUETA_TALUD = 1836;
constexpr int IDC_FT_TALUD = 1840;
constexpr int IDC_FT_GRUPO_REFERENCIA = 1314;
constexpr int IDC_FT_AUTOMATICA = 1947;
constexpr int IDC_FT_CODIGO_RADIO = 1948;
constexpr int IDC_FT_CODIGO = 1949;
constexpr int IDC_FT_ELEGIR_CODIGO = 1015;
constexpr int IDC_FT_CANCELAR = 1284;

// The reference-elevation modes.
constexpr int REFERENCIA_AUTOMATICA = 0;
constexpr int REFERENCIA_CODIGO = 1;

// What the options hand to the stake-out.
struct AjustesControlTalud_t {
    int manual = 0;
    // 1: the manual section's axis follows the vertical alignment.
    int automatico = 0;
    double cotaEje = 0.0;
    double anchoPlataforma = 0.0;
    double talud = 0.0;
    // Empty: the reference elevation at the measured offset.
    char codigo[257] = {};
};

class CCodigosFinTaludDlg : public CDialogoBRENZO {
public:
    explicit CCodigosFinTaludDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The values of the screen as the stake-out receives them.
    AjustesControlTalud_t Ajustes();

    int modoReferencia = REFERENCIA_AUTOMATICA;
    CString codigo;
    Vector<Cadena_t> transversales{128};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    int CargarDatos();
    void HabilitarManual(int activar);
    void OnCambioTransversal();
    void ElegirCodigo();
    void OnCancelar() { OnCancel(); }

    CComboBox listaTransversales;
    CString textoCotaEje, textoAncho, textoTalud;
    int cotaAutomatica = 0;

    DECLARE_MESSAGE_MAP()
};
