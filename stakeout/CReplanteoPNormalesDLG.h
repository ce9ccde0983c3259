#pragma once
// "Puntos Normales": the entry in front of the two stake-outs on a design
// line. The line is given by two points, each chosen in the point input, or
// both taken from a line or polyline designated on the project's cartography
// drawing. For normal points the user adds a distance along the line from
// P1, a distance to the line (right of P1->P2 positive) and a thickness.
// Accepting runs the stake-out; when it ends this dialog is still there with
// its values, so the next point of the same line is one change away. Only
// cancelling closes it.
#include "app/dialogs/CDialogoZUVEX.h"
#include "cad/InfoElementoCAD.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

constexpr int IDD_REPLANTEO_NORMALES = 159;
constexpr int IDC_PN_ETIQUETA_P1 = 1164;
constexpr int IDC_PN_ETIQUETA_P2 = 1165;
constexpr int IDC_PN_ELEGIR_P1 = 1496;
constexpr int IDC_PN_ELEGIR_P2 = 1257;
constexpr int IDC_PN_P1 = 1497;
constexpr int IDC_PN_P2 = 1498;
constexpr int IDC_PN_GRAFICO = 1477;
constexpr int IDC_PN_ETIQUETA_ORIGEN = 1219;
constexpr int IDC_PN_ORIGEN = 1230;
constexpr int IDC_PN_ETIQUETA_RECTA = 1228;
constexpr int IDC_PN_RECTA = 1034;
constexpr int IDC_PN_ETIQUETA_ESPESOR = 1363;
constexpr int IDC_PN_ESPESOR = 1364;
constexpr int IDC_PN_PEDIR_CODIGO = 1120;
constexpr int IDC_PN_INFO = 1472;
constexpr int IDC_PN_GRUPO = 1265;
constexpr int IDC_PN_DIBUJO = 1429;
constexpr int IDC_PN_ACEPTAR = 1229;
constexpr int BMP_PUNTOS_NORMALES = 298;

// The point number of a chosen point's text ("P_" and the name): the text
// after its first two characters read as an integer; -1 for a text of two
// characters or fewer, or a name that is no integer.
int NumeroPuntoElegido(const char* texto);

// The first two vertices of a designated element; answers how many vertices
// it has.
int ExtraerVerticesLinea(const InfoElementoCAD& info, Punto3D* p1, Punto3D* p2);

class CReplanteoPNormalesDLG : public CDialogoZUVEX {
public:
    explicit CReplanteoPNormalesDLG(CWnd* padre = nullptr);

    void FijarModoLinea() { modoLinea = 1; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override { CDialogoZUVEX::OnCancel(); }

    void ElegirPunto1() { ElegirPunto(0); }
    void ElegirPunto2() { ElegirPunto(1); }
    void ElegirLineaGrafica();
    // Normal mode: the distances along and to the line, which must be
    // numbers, and the thickness (empty: none), each read whole; the first
    // refused takes the focus and the answer is 0. Line mode reads nothing.
    int ValidarDistancias(double* alOrigen, double* aRecta, double* valorEspesor);
    void ActualizarInfoLinea();

    int modoLinea = 0;
    int elegido[2] = {0, 0};
    Punto3D punto[2];
    char textoPunto[2][256] = {};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void ElegirPunto(int i);

    CString origen, recta, espesor, mostrado[2], info;
    int pedirCodigo = 0;

    DECLARE_MESSAGE_MAP()
};
