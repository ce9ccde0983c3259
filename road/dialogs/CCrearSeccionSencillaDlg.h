#pragma once
// "Sección Sencilla": a cross-section file of simple five-point sections from
// a first to a last chainage at an interval, the axis elevation typed or from
// the vertical alignment plus an increment, the edges on the typed or filed
// superelevation, and the slope ends half a platform width beyond the edges.
// The path of the file written is left in RutaSalida for the caller.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"
#include "road/SeccionSencilla.h"

constexpr int IDD_SECCION_SENCILLA = 548;
constexpr int IDC_SS_PK_INICIAL = 1552;
constexpr int IDC_SS_PK_FINAL = 1330;
constexpr int IDC_SS_INTERVALO = 1630;
constexpr int IDC_SS_COTA_EJE = 1742;
constexpr int IDC_SS_INCREMENTO = 1746;
constexpr int IDC_SS_COTA_AUTO = 1279;
constexpr int IDC_SS_PERALTE_IZQ = 1743;
constexpr int IDC_SS_PERALTE_DER = 1745;
constexpr int IDC_SS_PERALTE_AUTO = 1278;
constexpr int IDC_SS_ANCHO_IZQ = 1744;
constexpr int IDC_SS_ANCHO_DER = 1741;
constexpr int IDC_SS_TALUD_IZQ = 1739;
constexpr int IDC_SS_TALUD_DER = 1740;
constexpr int IDC_SS_CANCELAR = 1024;
constexpr int IDC_SS_ETIQUETA_COTAS = 1293;
constexpr int IDC_SS_ETIQUETA_PERALTES = 1295;
constexpr int IDC_SS_ETIQUETA_PLATAFORMA = 1296;
constexpr int IDC_SS_ETIQUETA_TALUDES = 1847;
constexpr int IDC_SS_ETIQUETA_EJE = 1329;
constexpr int IDC_SS_ETIQUETA_INCREMENTO = 1294;
constexpr int IDC_SS_ETIQUETA_IZQ = 1337;
constexpr int IDC_SS_ETIQUETA_DER = 1338;
constexpr int IDC_SS_ETIQUETA_PK_INICIAL = 2092;
constexpr int IDC_SS_ETIQUETA_PK_FINAL = 1448;
constexpr int IDC_SS_ETIQUETA_INTERVALO = 1233;

class CCrearSeccionSencillaDlg : public CDialogoBRENZO {
public:
    explicit CCrearSeccionSencillaDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    char RutaSalida[256] = {};

    // The values of the last accepted generation, for the rest of the run.
    static SeccionSencilla_t& Recordados();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancelar() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    void CargarValores();
    int ValidarCampos(SeccionSencilla_t* leidos);
    int Generar(const char* ruta);

    CString m_pkInicial, m_pkFinal, m_intervalo, m_cotaEje, m_incremento, m_peralteIzq, m_peralteDer, m_anchoIzq,
        m_anchoDer, m_taludIzq, m_taludDer;
    int m_cotaAuto = 0, m_peralteAuto = 0;
};
