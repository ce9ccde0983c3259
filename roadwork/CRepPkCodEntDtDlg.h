#pragma once
// "P.K. y Código": what a stake-out by chainage and section code needs: the
// start chainage, the code of the cross-section point and its side, the
// chainage steps, a thickness over the design elevation, the description
// question and the cross-section file. Accepting runs CReplanteoPkCodEtDlg;
// afterwards the user is back here.
#include "app/Vector.h"
#include "app/dialogs/CDialogoZUVEX.h"
#include "data/Cadena.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_PK_CODIGO = 308;
constexpr int IDC_PC_PK_INICIAL = 1083;
constexpr int IDC_PC_ETIQUETA_PK_INICIAL = 1146;
constexpr int IDC_PC_CODIGO = 1482;
constexpr int IDC_PC_ETIQUETA_CODIGO = 1364;
constexpr int IDC_PC_IZQUIERDA = 1124;
constexpr int IDC_PC_EJE_LADO = 1125;
constexpr int IDC_PC_DERECHA = 1126;
constexpr int IDC_PC_ETIQUETA_LADO = 1154;
constexpr int IDC_PC_USAR_INTERVALO = 1684;
constexpr int IDC_PC_INTERVALO = 1481;
constexpr int IDC_PC_ESPESOR = 1487;
constexpr int IDC_PC_ETIQUETA_ESPESOR = 1643;
constexpr int IDC_PC_SINGULARES = 1683;
constexpr int IDC_PC_VERTICES = 1685;
constexpr int IDC_PC_PEDIR_CODIGO = 1488;
constexpr int IDC_PC_PK_FINAL = 1084;
constexpr int IDC_PC_ETIQUETA_PK_FINAL = 1147;
constexpr int IDC_PC_TRANSVERSAL = 1273;
constexpr int IDC_PC_ETIQUETA_TRANSVERSAL = 1760;
constexpr int IDC_PC_EJE = 1921;
constexpr int IDC_PC_VER_TRANSVERSAL = 1256;
constexpr int IDC_PC_COMPONENTES = 1652;

// "Pedir Código", remembered while the program runs.
extern int UltimoPedirCodigoPkCod;

class CRepPkCodEntDtDlg : public CDialogoZUVEX {
public:
    explicit CRepPkCodEntDtDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    int CargarDatos();
    int ValidarDatos(double* inicio, double* grosor, double* paso);
    void VerTransversal();
    void ComponentesProyecto();
    void CambiarTransversal();

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CString pkInicial, pkFinal, codigo, intervalo, espesor;
    // 0 left, 1 axis, 2 right; -1 none.
    int lado = 0;
    int usarIntervalo = 1, singulares = 1, vertices = 0, pedirCodigo = 0;
    CComboBox transversales;
    Vector<Cadena_t> ficheros{16};
    double pkPrimero = 0.0, pkUltimo = 0.0;

    DECLARE_MESSAGE_MAP()
};
