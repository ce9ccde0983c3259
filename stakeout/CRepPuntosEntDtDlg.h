#pragma once
// "Replanteo de Puntos": how the targets of a point stake-out are given:
// typed coordinates, a base, one point of the points file, every n-th point
// between two points, the points of one code, or a point designated on the
// project's drawing. Each way starts the point stake-out; when it ends the
// user is back here for another one, until cancelling.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_REP_PUNTOS_ENTRADA = 311;
constexpr int IDC_RE_MANUAL = 1472;
constexpr int IDC_RE_INTERVALO = 1473;
constexpr int IDC_RE_CODIGO = 1474;
constexpr int IDC_RE_GRAFICO = 1475;
constexpr int IDC_RE_INDIVIDUAL = 1286;
constexpr int IDC_RE_BASE = 1476;
constexpr int IDC_RE_NOMBRE = 1478;
constexpr int IDC_RE_LISTA_PUNTOS = 1496;
constexpr int IDC_RE_COORDENADAS = 1268;
constexpr int IDC_RE_CODIGOS = 1370;
constexpr int IDC_RE_ETIQUETA_PRIMERO = 1424;
constexpr int IDC_RE_PRIMERO = 1479;
constexpr int IDC_RE_ETIQUETA_ULTIMO = 1425;
constexpr int IDC_RE_ULTIMO = 1480;
constexpr int IDC_RE_ETIQUETA_INTERVALO = 1233;
constexpr int IDC_RE_INTERVALO_TEXTO = 1481;
constexpr int IDC_RE_ELEGIR_BASE = 1256;
constexpr int IDC_RE_FICHERO = 1257;
constexpr int IDC_RE_NOMBRE_FICHERO = 1921;
constexpr int IDC_RE_PEDIR_CODIGO = 1120;
constexpr int IDC_RE_CAD = 1477;
constexpr int IDC_RE_CANCELAR = 1024;

// The target modes, in the order of the radio group.
enum { ENTRADA_MANUAL, ENTRADA_INTERVALO, ENTRADA_CODIGO, ENTRADA_GRAFICO, ENTRADA_INDIVIDUAL, ENTRADA_BASE };

// The controls each mode enables, in this order, one row per mode.
constexpr int CONTROLES_MODO[8] = {IDC_RE_NOMBRE,          IDC_RE_COORDENADAS, IDC_RE_PRIMERO,
                                   IDC_RE_ULTIMO,          IDC_RE_INTERVALO_TEXTO, IDC_RE_CODIGOS,
                                   IDC_RE_CAD,             IDC_RE_ELEGIR_BASE};
constexpr int HABILITADOS_MODO[6][8] = {
    {0, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0},
    {0, 0, 0, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 1},
};

// The "Pedir Código" check, remembered between openings while the program runs.
extern int PedirCodigoReplanteo;

// 1 and the index of the first point whose whole code list equals `codigo`
// (without regard to case); 0 and -10 when the code is empty or no point has
// it; 0 when the file cannot be read.
int BuscarPuntoPorCodigo(int* indice, const char* ruta, const char* codigo);

class CRepPuntosEntDtDlg : public CDialogoZUVEX {
public:
    explicit CRepPuntosEntDtDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnManual() { CambiarModo(); }
    void OnIntervalo() { CambiarModo(); }
    void OnCodigo() { CambiarModo(); }
    void OnGrafico();
    void OnIndividual() { CambiarModo(); }
    void OnBase() { CambiarModo(); }
    void OnCAD();
    void OnCoordenadas();
    void OnSeleccionarBase();
    void OnFicheroPuntos();
    void OnListaPuntos();
    int CargarFicheroPuntos();
    int ValidarDatos();

    char rutaPuntos[256] = {};
    char codigo[256] = {};
    int primerIndice = 0, ultimoIndice = 0, paso = 0;
    int modo = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void CambiarModo();
    void HabilitarModo();
    void OnCancelar() { OnCancel(); }

    CComboBox codigos;
    CString ultimo, primero, nombre, intervalo;
    int pedirCodigo = 0;

    DECLARE_MESSAGE_MAP()
};
