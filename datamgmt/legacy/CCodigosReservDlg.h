#pragma once
// The reserved codes of the configuration: the line codes that mark points
// measured along an alignment, across cross sections and along a
// longitudinal profile. Only the longitudinal-profile row is shown. A code
// is chosen in the codes library's grid and must be a line code of it; OK
// writes the three codes to the configuration file.
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/BibliotecaCodigos.h"
#include "platform/CString.h"

constexpr int IDD_CODIGOS_RESERVADOS = 360;
constexpr int IDC_CRS_ETIQUETA_EJE = 2225;
constexpr int IDC_CRS_EJE = 1506;
constexpr int IDC_CRS_ELEGIR_EJE = 1256;
constexpr int IDC_CRS_ETIQUETA_TRA = 2226;
constexpr int IDC_CRS_TRA = 1507;
constexpr int IDC_CRS_ELEGIR_TRA = 1257;
constexpr int IDC_CRS_ETIQUETA_LON = 2227;
constexpr int IDC_CRS_LON = 1508;
constexpr int IDC_CRS_ELEGIR_LON = 1258;

// Width of a reserved code in the configuration record.
constexpr int LARGO_CODIGO_RESERVADO = 32;

class CCodigosReservDlg : public CDialogoBRENZO {
public:
    explicit CCodigosReservDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // 1 when the first definition whose code, trimmed at both ends, equals
    // `codigo` (ignoring case) is of type `tipo`; 0 otherwise or when none.
    static int EsCodigoDeLinea(const Vector<def_codigo_t>& codigos, const char* codigo, int tipo);

    char RutaBiblioteca[260];
    CString CodigoEje;
    CString CodigoLon;
    CString CodigoTra;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnElegirCodigoEje();
    afx_msg void OnElegirCodigoLon();
    afx_msg void OnElegirCodigoTra();
    DECLARE_MESSAGE_MAP()

private:
    void ElegirCodigo(CString& codigo);

    // 0 when the configuration could not be read: OK then writes nothing.
    int configuracionLeida = 0;
};
