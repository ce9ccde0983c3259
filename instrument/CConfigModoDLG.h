#pragma once
// "Configuración": the working mode kept in the live configuration record:
// status line, fine mode, compensators, stake-out tolerances and display,
// corrections. Accepting writes the record at once.
#include "app/Configuracion.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

constexpr int IDD_CONFIG_MODO = 148;
constexpr int IDC_CM_TOL_LONGITUDINAL = 1171;
constexpr int IDC_CM_TOL_TRANSVERSAL = 1172;
constexpr int IDC_CM_DIST_MINIMA = 1845;
constexpr int IDC_CM_BARRA_ESTADO = 1478;
constexpr int IDC_CM_ESFERICIDAD = 1126;
constexpr int IDC_CM_NIVEL_MAR = 1127;
constexpr int IDC_CM_PROLONGA_EJE = 1803;
constexpr int IDC_CM_GRABAR_PUNTO = 1180;
constexpr int IDC_CM_ALTA_PRECISION = 1479;
constexpr int IDC_CM_AVISO_ORIENTACION = 1804;
constexpr int IDC_CM_TILT = 1480;
constexpr int IDC_CM_VISTA_PLANO = 1718;
constexpr int IDC_CM_VISTA_BURBUJA = 1842;
// Labels and group boxes.
constexpr int IDC_CM_ETIQUETA_DIST = 1376;
constexpr int IDC_CM_GRUPO_CORRECCIONES = 1102;
constexpr int IDC_CM_GRUPO_REPLANTEO = 1103;
constexpr int IDC_CM_ETIQUETA_LONG = 1104;
constexpr int IDC_CM_ETIQUETA_TRANS = 1782;
constexpr int IDC_CM_GRUPO_VISTA = 1843;
constexpr int IDC_CM_GRUPO_EQUIPO = 1844;
constexpr int IDC_CM_GRUPO_TOLERANCIAS = 1848;

// Stake-out display values of ModoReplanteo.
constexpr int MODO_REPLANTEO_PLANO = 4096;
constexpr int MODO_REPLANTEO_BURBUJA = 4;

// The dialog's values, as the controls hold them.
struct ValoresModo {
    CString tolLongitudinal, tolTransversal, distMinima;
    int barraEstado = 0, esfericidad = 0, nivelMar = 0, prolongaEje = 0;
    int grabarPunto = 0, altaPrecision = 0, avisoOrientacion = 0, tilt = 0;
    int vista = -1;  // 0 map view, 1 bubble view
};

ValoresModo LeerValoresModo(const Configuracion_t& configuracion);
// The eight checks into the record (ticked only in state 1).
void GuardarChequesModo(const ValoresModo& valores, Configuracion_t* configuracion);
// The tolerances, the bubble's distance and the view. At a number refused its
// warning has been shown, the cursor is back in its field and the answer is
// 0 with the record untouched.
int GuardarMedidasModo(CWnd* dialogo, const ValoresModo& valores, Configuracion_t* configuracion);

class CConfigModoDLG : public CDialogoBRENZO {
public:
    explicit CConfigModoDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    ValoresModo valores;
};
