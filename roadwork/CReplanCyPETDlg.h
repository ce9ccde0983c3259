#pragma once
// "Cabezas y Pies": what the stake-out of the slope heads and feet needs: the
// cross-section file, the chainage of the first section, the slopes to use
// where the design section gives none, how the reference elevation is taken
// and whether a description is asked when a point is recorded. Each OK that
// passes the checks runs one stake-out; afterwards the user is back here for
// another, until cancelling.
#include "app/Vector.h"
#include "app/dialogs/CDialogoZUVEX.h"
#include "data/Cadena.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "roadwork/CabezasPies.h"

constexpr int IDD_CABEZAS_PIES_ENTRADA = 317;
constexpr int IDC_CPE_ETIQUETA_TRANSVERSAL = 1764;
constexpr int IDC_CPE_TRANSVERSAL = 1273;
constexpr int IDC_CPE_ETIQUETA_PK = 1146;
constexpr int IDC_CPE_PK = 1294;
constexpr int IDC_CPE_TALUDES = 1847;
constexpr int IDC_CPE_ETIQUETA_DESMONTE = 1848;
constexpr int IDC_CPE_DESMONTE = 1295;
constexpr int IDC_CPE_ETIQUETA_TERRAPLEN = 1897;
constexpr int IDC_CPE_TERRAPLEN = 1296;
constexpr int IDC_CPE_COTA_REFERENCIA = 1950;  // the group box, which has no id of its own
constexpr int IDC_CPE_AUTOMATICA = 1947;
constexpr int IDC_CPE_POR_CODIGO = 1948;
constexpr int IDC_CPE_CODIGO = 1949;
constexpr int IDC_CPE_PEDIR_CODIGO = 1120;
constexpr int IDC_CPE_CANCELAR = 1024;
// The setback: kept hidden, checked and handed to nobody.
constexpr int IDC_CPE_ETIQUETA_RETRANQUEO = 1153;
constexpr int IDC_CPE_RETRANQUEO = 1297;

// Limits of the optional slopes, in the notation the user types them in.
constexpr double TALUD_OPCIONAL_MINIMO = 0.001;
constexpr double TALUD_OPCIONAL_MAXIMO = 100.0;
// How far beyond the alignment's last chainage the start may lie.
constexpr double MARGEN_PK_FINAL = 0.001;

// The choices of the last accepted OK, for the next opening while the
// program runs.
extern int CabezasPiesPedirCodigo;
extern int CabezasPiesModoReferencia;
extern char CabezasPiesCodigoReferencia[256];

class CReplanCyPETDlg : public CDialogoZUVEX {
public:
    explicit CReplanCyPETDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    int CargarDatos();
    int ValidarDatos();
    void OnCambioTransversal();
    void OnCancelar() { OnCancel(); }
    // The values of the data model as the stake-out receives them.
    DatosCabezasPies_t DatosReplanteo();

    double pkInicial = 0.0;
    double desmonte = 0.0, terraplen = 0.0;  // the slopes as typed, in the notation shown
    double pkPrimero = 0.0, pkUltimo = 0.0;
    Vector<Cadena_t> transversales{128};

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CString textoPk, textoRetranqueo, textoDesmonte, textoTerraplen, textoCodigo;
    int pedirCodigo = 0;
    int modoReferencia = 0;
    CComboBox listaTransversales;

    DECLARE_MESSAGE_MAP()
};
