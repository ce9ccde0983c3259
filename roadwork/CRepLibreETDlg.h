#pragma once
// "Sección Sencilla": the parameters of a simple road section (the axis
// elevation, the two platform halves with their widths and cross slopes,
// the cut and the fill slope, how the level difference is taken), then the
// simple-section stake-out with them. It stays open for one section after
// another; only Cancel closes it. The values are remembered while the
// program runs.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/CString.h"
#include "roadwork/DatosSeccionSencilla.h"

constexpr int IDD_SECCION_SENCILLA = 320;
constexpr int IDC_SS_ETIQUETA_COTA = 1293;
constexpr int IDC_SS_COTA = 1325;
constexpr int IDC_SS_ETIQUETA_INCREMENTO = 1294;
constexpr int IDC_SS_INCREMENTO = 1326;
constexpr int IDC_SS_COTA_AUTOMATICA = 1279;
constexpr int IDC_SS_GRUPO_SECCION = 1297;
constexpr int IDC_SS_ETIQUETA_IZQUIERDA = 1337;
constexpr int IDC_SS_ETIQUETA_DERECHA = 1338;
constexpr int IDC_SS_ETIQUETA_PERALTES = 1295;
constexpr int IDC_SS_PERALTE_IZQUIERDO = 1323;
constexpr int IDC_SS_PERALTE_DERECHO = 1328;
constexpr int IDC_SS_PERALTE_AUTOMATICO = 1278;
constexpr int IDC_SS_ETIQUETA_PLATAFORMA = 1296;
constexpr int IDC_SS_ANCHO_IZQUIERDO = 1324;
constexpr int IDC_SS_ANCHO_DERECHO = 1276;
constexpr int IDC_SS_ETIQUETA_TALUDES = 1847;
constexpr int IDC_SS_ETIQUETA_DESMONTE = 1848;
constexpr int IDC_SS_ETIQUETA_TERRAPLEN = 1897;
constexpr int IDC_SS_TALUD_DESMONTE = 1327;
constexpr int IDC_SS_TALUD_TERRAPLEN = 1277;
constexpr int IDC_SS_GRUPO_COTA_TEORICA = 1161;
constexpr int IDC_SS_ARRANQUE = 1280;
constexpr int IDC_SS_PERPENDICULAR = 1281;
constexpr int IDC_SS_PEDIR_CODIGO = 1055;
constexpr int IDC_SS_CANCELAR = 1024;
constexpr int IDC_SS_EJE = 1329;

class CRepLibreETDlg : public CDialogoZUVEX {
public:
    explicit CRepLibreETDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    int CargarValores();
    int ValidarDatos();
    // The values typed, once ValidarDatos has passed.
    ValoresSeccionSencilla_t ValoresTecleados() const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancelar() { OnCancel(); }

    int pedirDescripcion = 0, cotaAutomatica = 0, peralteAutomatico = 0, modoDesnivel = 0;
    CString cotaEje, incremento, peralteIzquierdo, peralteDerecho, anchoIzquierdo, anchoDerecho, taludDesmonte,
        taludTerraplen;
    ValoresSeccionSencilla_t leidos;  // as ValidarDatos last read them

    DECLARE_MESSAGE_MAP()
};
