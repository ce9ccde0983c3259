#pragma once
// "P.K. y Desplazamiento": what a stake-out by chainage and offset needs: the
// start chainage, the offset, the chainage steps (interval, the alignment's
// element starts, the vertical alignment's vertices), a thickness over the
// design elevation, the description question and the cross-section file.
// Accepting runs CReplanteoPkdEtDlg; afterwards the user is back here.
#include <string>

#include "app/Vector.h"
#include "app/dialogs/CDialogoZUVEX.h"
#include "data/Cadena.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_PK_DESPLAZAMIENTO = 389;
constexpr int IDC_PD_PK_INICIAL = 1030;
constexpr int IDC_PD_ETIQUETA_PK_INICIAL = 1146;
constexpr int IDC_PD_DESPLAZAMIENTO = 1031;
constexpr int IDC_PD_ETIQUETA_DESPLAZAMIENTO = 1070;
constexpr int IDC_PD_USAR_INTERVALO = 1682;
constexpr int IDC_PD_INTERVALO = 1032;
constexpr int IDC_PD_ESPESOR = 1487;
constexpr int IDC_PD_ETIQUETA_ESPESOR = 1643;
constexpr int IDC_PD_SINGULARES = 1683;
constexpr int IDC_PD_VERTICES = 1684;
constexpr int IDC_PD_PEDIR_CODIGO = 1488;
constexpr int IDC_PD_PK_FINAL = 1084;
constexpr int IDC_PD_TRANSVERSAL = 1273;
constexpr int IDC_PD_ETIQUETA_TRANSVERSAL = 1760;
constexpr int IDC_PD_EJE = 1921;
constexpr int IDC_PD_VER_TRANSVERSAL = 1256;
constexpr int IDC_PD_COMPONENTES = 1652;
constexpr int IDC_PD_CANCELAR = 1024;

// Remembered from one accepted run to the next while the program runs.
constexpr double PK_INICIAL_SIN_FIJAR = 100000000.0;
extern double UltimoPkInicialPkDesp;
extern double UltimoIntervaloPkDesp;
extern double UltimoDesplazamientoPkDesp;
extern int UltimoUsarIntervaloPkDesp;
extern int UltimoPuntosSingularesPkDesp;
extern int UltimoPedirCodigoPkDesp;

// The entry of the "no file" line of the cross-section list.
extern const char* const SIN_TRANSVERSAL;

// The project's cross-section files (folders and extensions off) into
// `combo`; `conGuion` puts the "no file" line first. The entry of
// FicheroTransversalActual is selected (an empty one becomes the first
// file), else the first line. Answers the file count.
int LlenarListaTransversales(CComboBox& combo, Vector<Cadena_t>& ficheros, int conGuion);

// The section view in picking mode, opened at the chainage `pk` holds (when
// it holds one): 1 with the picked point's chainage, offset and code texts.
int ElegirPuntoSeccion(const CString& pk, std::string* pkElegido, std::string* desplazamiento, std::string* codigo);

// The interval field: 0 (no interval) or at least INTERVALO_PK_MINIMO, into
// `paso`; the field gets the focus when it is refused.
int LeerIntervaloPk(CWnd* dlg, int id, const CString& texto, double* paso);

// The numbers of the chainage and offset entry as ValidarDatos read them.
struct DatosPkDesplazamiento {
    double inicio = 0.0, desplazamiento = 0.0, grosor = 0.0, paso = 0.0;
};

class CReplateoPkDespEntDatosDlg : public CDialogoZUVEX {
public:
    explicit CReplateoPkDespEntDatosDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    int CargarDatos();
    int ValidarDatos(DatosPkDesplazamiento* datos);
    void VerTransversal();
    void ComponentesProyecto();
    void CambiarTransversal();

    // The polyline stake-out's temporary alignment: handed to the stake-out
    // in place of the project's; the project file is not touched.
    void FijarEjeTemporal(const char* rutaEje, const char* rutaRasante);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancelar() { OnCancel(); }
    int RutaEjeEnUso(char* ruta);

    CString pkInicial, pkFinal, desplazamiento, intervalo, espesor;
    int usarIntervalo = 1, singulares = 1, vertices = 0, pedirCodigo = 0;
    CComboBox transversales;
    Vector<Cadena_t> ficheros{16};
    double pkPrimero = 0.0, pkUltimo = 0.0;
    std::string rutaEjeTemporal, rutaRasanteTemporal;

    DECLARE_MESSAGE_MAP()
};
