#pragma once
// "Sistema de Proyección": asked before the resection opens; the station is
// computed in plane coordinates with a fixed scale factor or in UTM
// coordinates of a zone. The choice is remembered for the next resection.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

constexpr int IDD_INTER_INV_PROYECCION = 468;
constexpr int IDC_IIP_PREGUNTA = 1248;
constexpr int IDC_IIP_PLANAS = 1354;
constexpr int IDC_IIP_UTM = 1097;
constexpr int IDC_IIP_ETIQUETA_HUSO = 1247;
constexpr int IDC_IIP_HUSO = 1132;
constexpr int IDC_IIP_ETIQUETA_ESCALA = 1646;
constexpr int IDC_IIP_ESCALA = 1027;
constexpr int IDC_IIP_CANCELAR = 1024;

class CInterInvProyeccDlg : public CDialogoBRENZO {
public:
    explicit CInterInvProyeccDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // After OK.
    int utm = 0;
    double factorEscala = 1.0;
    int huso = 30;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnPlanas();
    void OnUTM();
    void OnCancelar() { OnCancel(); }

    int eleccion = 0;
    CString textoHuso;
    CString textoEscala;

    DECLARE_MESSAGE_MAP()
};
