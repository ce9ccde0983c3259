#pragma once
// "Toma de Datos": the data-collection settings of the configuration file:
// measure key, multiple readings, timed-capture interval, code options, the
// on-screen keyboard, what the measuring dialogs show and whether station
// coordinates are computed. Ends with IDOK when the settings were stored.
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/Configuracion.h"
#include "platform/CString.h"

constexpr int IDD_CONFIG_TOMAR_DATOS = 391;
constexpr int IDC_CT_TECLA = 1627;
constexpr int IDC_CT_CAPTURAR = 1626;
constexpr int IDC_CT_MULTIPLES = 1829;
constexpr int IDC_CT_ETIQUETA_MULTIPLES = 1375;
constexpr int IDC_CT_UNIDAD_MULTIPLES = 1376;
constexpr int IDC_CT_INTERVALO = 1830;
constexpr int IDC_CT_ETIQUETA_INTERVALO = 1377;
constexpr int IDC_CT_UNIDAD_INTERVALO = 1378;
constexpr int IDC_CT_SUFIJO = 1202;
constexpr int IDC_CT_ETIQUETA_SUFIJO = 1108;
constexpr int IDC_CT_ADICIONAR = 1613;
constexpr int IDC_CT_REPETICIONES = 1437;
constexpr int IDC_CT_TECLADO = 1476;
constexpr int IDC_CT_REDUCIDA = 1602;
constexpr int IDC_CT_GEOMETRICA = 1603;
constexpr int IDC_CT_DESNIVEL = 1604;
constexpr int IDC_CT_VERTICAL = 1605;
constexpr int IDC_CT_ABSOLUTAS = 1630;
constexpr int IDC_CT_RELATIVAS = 1631;
constexpr int IDC_CT_COORD_ESTACION = 1477;
constexpr int IDC_CT_ALFABETICO = 2216;
constexpr int IDC_CT_RECIENTES = 2217;
constexpr int IDC_CT_MARCO_LECTURAS = 1374;
constexpr int IDC_CT_MARCO_CODIGOS = 1107;
constexpr int IDC_CT_MARCO_TECLA = 1109;
constexpr int IDC_CT_MARCO_DISTANCIA = 1080;
constexpr int IDC_CT_MARCO_VERTICAL = 1220;
constexpr int IDC_CT_MARCO_COORDENADAS = 1133;
constexpr int IDC_CT_MARCO_ORDEN = 1373;

// The measure-key capture (start-up hands it down from the framework's key
// dialog): waits for one key and writes it into the configuration file.
// Answers the capture it replaces.
using CapturaTeclaRapida = void (*)(CWnd* padre);
CapturaTeclaRapida FijarCapturaTeclaRapida(CapturaTeclaRapida captura);

// The settings the dialog edits, as typed; the acceptance checks them and
// puts them into a configuration record.
struct AjustesTomaDatos {
    CString multiples;
    CString intervalo;
    CString sufijo;
    int adicionar = 0;
    int teclado = 1;
    int reducida = -1;     // radio index: 0 reduced, 1 geometric
    int desnivel = -1;     // 0 height difference, 1 vertical angle
    int absolutas = -1;    // 0 absolute, 1 relative
    int coordEstacion = 0;
    int orden = 0;         // 0 alphabetical, 1 most recent first
};
// 1 with the record filled; 0 after the box that says which value is wrong,
// with the control of that value in `campoRechazado` when given.
int AplicarAjustesTomaDatos(const AjustesTomaDatos& ajustes, Configuracion_t& configuracion,
                            int* campoRechazado = nullptr);

class CConfigTomarDatosDlg : public CDialogoBRENZO {
public:
    explicit CConfigTomarDatosDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void CapturarTecla();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnAdicionar() {}
    void MostrarTecla(const Configuracion_t& configuracion);

    CString tecla;
    AjustesTomaDatos ajustes;
    int repeticiones = 0;

    DECLARE_MESSAGE_MAP()
};
