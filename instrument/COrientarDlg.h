#pragma once
// "Orientación por Coordenadas": the station set up over a known base and
// oriented on a second known base. "Medir" reads the backsight and shows its
// theoretical and measured distance and elevation with their differences;
// OK sends the azimuth to the backsight, keeps the correction read back and
// the station, and writes "ultBase.txt". Ends with -1000 when oriented,
// -2000 when cancelled or without a bases file.
#include "app/dialogs/CDialogoZUVEX.h"
#include "data/FicheroBases.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_ORIENTAR_COORDENADAS = 207;
constexpr int IDC_OC_ALTURA_APARATO = 1246;
constexpr int IDC_OC_ETIQUETA_ALTURA_APARATO = 1136;
constexpr int IDC_OC_ALTURA_JALON = 1371;
constexpr int IDC_OC_ETIQUETA_ALTURA_JALON = 1132;
constexpr int IDC_OC_ESTACION = 1248;
constexpr int IDC_OC_ETIQUETA_ESTACION = 1066;
constexpr int IDC_OC_BUSCAR_ESTACION = 1425;
constexpr int IDC_OC_ORIENTACION = 1249;
constexpr int IDC_OC_ETIQUETA_ORIENTACION = 1137;
constexpr int IDC_OC_BUSCAR_ORIENTACION = 1424;
constexpr int IDC_OC_MEDIR = 1244;
constexpr int IDC_OC_GRUPO_TEORICOS = 1138;
constexpr int IDC_OC_DT = 1245;
constexpr int IDC_OC_ZT = 1253;
constexpr int IDC_OC_GRUPO_MEDIDOS = 1139;
constexpr int IDC_OC_DM = 1251;
constexpr int IDC_OC_ZM = 1254;
constexpr int IDC_OC_GRUPO_DIFERENCIAS = 1259;
constexpr int IDC_OC_DIF_D = 1256;
constexpr int IDC_OC_DIF_Z = 1258;
constexpr int IDC_OC_OPCIONES = 1097;
// Kept from an older layout, hidden.
constexpr int IDC_OC_CANCELAR = 1257;
constexpr int IDC_OC_ACEPTAR = 1290;

constexpr int ORIENTADO_COORDENADAS = -1000;
constexpr int CANCELADO_COORDENADAS = -2000;

class COrientarDlg : public CDialogoZUVEX {
public:
    explicit COrientarDlg(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_ORIENTAR_COORDENADAS, padre) {}

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    int ValidarDatos(double* altura);
    void CalcularTeoricos(double* azimut, double* distancia);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnMedir();
    void OnBuscarEstacion() { Buscar(estacion, IDC_OC_ESTACION, referencia); }
    void OnBuscarOrientacion() { Buscar(referencia, IDC_OC_ORIENTACION, estacion); }
    void OnOpcionesEquipo();
    void Buscar(Bse_t& destino, int idCampo, const Bse_t& otra);
    void MostrarValor(int id, int etiqueta, double valor);
    void MostrarEtiquetas();
    // 1 when the backsight gives the station a direction: another base
    // than the station, not on it; otherwise 0 after the box.
    int OrientaSobreReferencia();

    Bse_t estacion{};
    Bse_t referencia{};
    char rutaBases[260] = {};
    double alturaAparato = 0.0;
    double azimut = 0.0;
    double horizontalMedido = 0.0;
    int preparado = 0;
    CString textoAltura;
    CString textoEstacion;
    CString textoOrientacion;
    CBitmapButton botonMedir;
    CBitmapButton botonOpciones;

    DECLARE_MESSAGE_MAP()
};
