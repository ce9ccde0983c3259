#pragma once
// "Código de referencia": the code of the cross-section point whose
// elevation is the reference, and the vertical setback added to that
// elevation. The caller sets both, runs it and reads both back after IDOK.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

constexpr int IDD_CODIGO_REFERENCIA = 296;
constexpr int IDC_CF_GRUPO = 1087;
constexpr int IDC_CF_ETIQUETA_CODIGO = 1364;
constexpr int IDC_CF_CODIGO = 1016;
constexpr int IDC_CF_ETIQUETA_RETRANQUEO = 1643;
constexpr int IDC_CF_RETRANQUEO = 1017;
constexpr int IDC_CF_CANCELAR = 1018;
constexpr int LONGITUD_CODIGO_REFERENCIA = 256;

class CCodigoRefDlg : public CDialogoBRENZO {
public:
    explicit CCodigoRefDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    char codigo[LONGITUD_CODIGO_REFERENCIA + 1] = {};
    // Metres.
    double retranqueo = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancelar() { OnCancel(); }
    int ValidarDatos(double* retranqueoLeido);

    CString textoCodigo;
    CString textoRetranqueo;

    DECLARE_MESSAGE_MAP()
};
