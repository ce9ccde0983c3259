#pragma once
// "Dibujo de Rasante": a vertical alignment drawn elevation against chainage,
// the elevations times a vertical exaggeration chosen in a combo: its tangent
// polygon and the profile with its vertical curves. A click shows chainage,
// elevation and grade there and the data of the vertical curve under it. The
// opener sets RutaFichero and runs it; it closes as cancelled when the file
// cannot be read.
#include "app/dialogs/CDialogoBRENZO.h"
#include "datamgmt/PerfilRasante.h"
#include "platform/Controls.h"

constexpr int IDD_DIBUJAR_RASANTE = 203;
constexpr int IDC_DR_PANEL = 1271;
constexpr int IDC_DR_FACTOR = 1308;
constexpr int IDC_DR_COTA = 1146;
constexpr int IDC_DR_PK = 1083;
constexpr int IDC_DR_PENDIENTE = 1147;
constexpr int IDC_DR_COTA_MINIMA = 1554;
constexpr int IDC_DR_COTA_MAXIMA = 1553;
constexpr int IDC_DR_PK_FINAL = 1450;
constexpr int IDC_DR_PK_INICIAL = 1552;
constexpr int IDC_DR_ACUERDO = 1124;
constexpr int IDC_DR_ETIQUETA_PK = 1069;
constexpr int IDC_DR_ETIQUETA_COTA = 1120;
constexpr int IDC_DR_ETIQUETA_PENDIENTE = 1119;
constexpr int IDC_DR_ETIQUETA_FACTOR = 1113;

// Factor of each item of the exaggeration combo ("1", "2", "5", "10", "20").
int FactorComboRasante(int item);

class CDibujarRasDLG : public CDialogoBRENZO {
public:
    explicit CDibujarRasDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    // The vertices of RutaFichero, their elevation range and the profile;
    // 0 when the file cannot be read or holds no vertex.
    int LeerRasante();
    // The profile samples from the vertices held (Perfil.vertices).
    void ConstruirPerfil();
    // The samples of the vertical curve at vertex i.
    void CurvaVertical(int i);
    void Dibujar();
    // A click at a world point of the view: the texts (pushed to the controls
    // unless the configuration cannot be read).
    void Consultar(const Punto3D& punto);

    VistaDibujo& Vista() { return Perfil.vista; }
    double CotaMaxima() const { return Perfil.cotaMaxima; }
    double CotaMinima() const { return Perfil.cotaMinima; }

    char RutaFichero[264] = {};
    // Vertices, samples (pks, cotas) and the view.
    PerfilRasante Perfil;
    // The drawing follows the combo's opening item, "10".
    int FactorEscala = 10;
    CString TextoCota, TextoPk, TextoPendiente, TextoCotaMinima, TextoCotaMaxima, TextoPkFinal, TextoPkInicial,
        TextoAcuerdo;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnFactor();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void MostrarTextos();

    CComboBox m_factor;
    CStatic m_panel;
};
