#pragma once
// "Altura Remota": the height of a point that cannot carry a prism. "Medir"
// measures the prism on a pole standing below it; ">" reads the vertical
// angle towards the point itself; both are reduced with the same distance
// and direction, so the remote point lies on the vertical through the base
// and its height above the pole's foot is the difference of the two.
// "Grabar..." stores the remote point in the project's points file.
#include "app/dialogs/CBoton.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_ALTURA_REMOTA = 546;
constexpr int IDC_AR_GRUPO_LECTURA = 1444;
constexpr int IDC_AR_ETIQUETA_D = 1304;
constexpr int IDC_AR_ETIQUETA_HZ = 1303;
constexpr int IDC_AR_ETIQUETA_V = 1302;
constexpr int IDC_AR_D = 1289;
constexpr int IDC_AR_HZ = 1356;
constexpr int IDC_AR_V = 1357;
constexpr int IDC_AR_REMOTA = 1257;
constexpr int IDC_AR_ETIQUETA_JALON = 1132;
constexpr int IDC_AR_JALON = 1019;
constexpr int IDC_AR_MEDIR = 1347;
constexpr int IDC_AR_GRUPO_RESULTADO = 1563;
constexpr int IDC_AR_RESULTADO = 1290;
constexpr int IDC_AR_GRABAR = 1196;
constexpr int IDC_AR_ESTADO = 1710;
constexpr int BmpMedirAlturaRemota = 251;

// A height of this value marks a point not measured yet.
constexpr double SIN_ALTURA_REMOTA = 100000000.0;

class CAlturaRemotaDlg : public CDialogoBRENZO {
public:
    explicit CAlturaRemotaDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    const Punto3D& PuntoBase() const { return m_base; }
    const Punto3D& PuntoRemoto() const { return m_remoto; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnMedir();
    afx_msg void OnRemota();
    afx_msg void OnGrabar();
    DECLARE_MESSAGE_MAP()

private:
    Punto3D m_base;
    Punto3D m_remoto;
    double m_distancia = 0.0, m_horizontal = 0.0, m_vertical = 0.0;
    CString m_resultado, m_textoHz, m_textoV, m_textoD;
    CMyBitmapButton m_medir;
    CComboBox m_jalones;
    CButton m_botonRemota;
};
