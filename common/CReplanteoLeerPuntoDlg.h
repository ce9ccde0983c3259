#pragma once
// "Leer Punto": the one dialog through which calculations, stake-out and
// other features obtain a single point: by name from the points or bases
// file (typed and looked up, stepped, or chosen in the grid listing), picked
// on the point view, designated in the drawing window, measured, typed as
// X, Y, Z, or left as the caller preset it. After DoModal answered 1 the
// caller reads puntoX, puntoY, puntoZ and descripcion or nombrePunto.
#include "app/dialogs/CDialogoBRENZO.h"
#include "common/DatosLeerPunto.h"
#include "geometria/Punto3D.h"
#include "platform/Controls.h"

constexpr int IDD_LEER_PUNTO = 307;
constexpr int IDC_RLP_X = 1494;
constexpr int IDC_RLP_Y = 1493;
constexpr int IDC_RLP_Z = 1492;
constexpr int IDC_RLP_MEDIR = 1490;
constexpr int IDC_RLP_BUSCAR = 1491;
constexpr int IDC_RLP_CAD = 1217;
constexpr int IDC_RLP_NUMERO = 1495;
constexpr int IDC_RLP_CANCELAR = 1499;
constexpr int IDC_RLP_LISTA = 1496;
constexpr int IDC_RLP_BASES = 1050;
constexpr int IDC_RLP_PUNTOS = 1054;
constexpr int IDC_RLP_CODIGO = 1120;
constexpr int IDC_RLP_ETIQUETA_CODIGO = 1364;
constexpr int IDC_RLP_ANTERIOR = 1420;
constexpr int IDC_RLP_SIGUIENTE = 1625;
constexpr int IDC_RLP_ETIQUETA_NUMERO = 1640;
constexpr int IDC_RLP_NOMBRE = 1031;
constexpr int IDC_RLP_GRUPO_COORDENADAS = 1133;
constexpr int IDC_RLP_VER_PUNTOS = 1056;
constexpr int IDC_RLP_GRUPO_TIPO = 1354;
constexpr int BmpVerPuntos = 431;

class CReplanteoLeerPuntoDlg : public CDialogoBRENZO, public DatosLeerPunto {
public:
    explicit CReplanteoLeerPuntoDlg(CWnd* padre = nullptr);

    void FijarPuntoInicial(const Punto3D& punto, int ocultar);
    void FijarPuntoInicialNumero(const Punto3D& punto, int numero, int ocultar);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnBuscar();
    void OnAnterior() { Pasar(-1); }
    void OnSiguiente() { Pasar(1); }
    void OnBases() { ElegirFichero(0); }
    void OnPuntos() { ElegirFichero(1); }
    void OnLista();
    void OnVerPuntos();
    void OnCad();
    void OnMedir();
    void OnTecleo();
    void OnCancelar() { OnCancel(); }
    void Pasar(int paso);
    void ElegirFichero(int tipo);

    CBitmapButton botonVerPuntos;
    CButton botonLista, botonBuscar;
    CButton botonMedir, botonCad;

    DECLARE_MESSAGE_MAP()
};
