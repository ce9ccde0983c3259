#pragma once
// The two display settings of a drawing window the program uses: the map
// scale below which point labels are drawn, and the size of the point
// description texts. Read from the window before, written back by the caller
// when the dialog is accepted.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

class CBrenzCAD;

constexpr int IDD_PROPIEDADES_CAD = 463;
constexpr int IDC_PROP_MARCO_TEXTOS = 1270;
constexpr int IDC_PROP_ETIQUETA_ESCALA = 1272;
constexpr int IDC_PROP_ESCALA = 1527;
constexpr int IDC_PROP_ETIQUETA_TAMANO = 2218;
constexpr int IDC_PROP_TAMANO = 1506;
// Controls of the template that the program neither shows nor reads.
constexpr int IDC_PROP_ROTACION = 1981;
constexpr int IDC_PROP_PUNTO = 1521, IDC_PROP_CUADRO = 1522, IDC_PROP_CRUZ = 1523, IDC_PROP_ASPA = 1127;
constexpr int IDC_PROP_TAMANO_PUNTOS = 1524, IDC_PROP_GROSOR_PUNTOS = 1525;
constexpr int IDC_PROP_TAMANO_LINEAS = 1526, IDC_PROP_GROSOR_LINEAS = 1528;

constexpr double ESCALA_ETIQUETAS_INICIAL = 1500.0;
constexpr int TAMANO_TEXTO_INICIAL = 12;

// The typed texts checked in order (limit a real of at least 0, size an
// integer of at least 1); the validator shows its warning at the first
// failure. 0 and the control that failed, or 1 and both values.
int AceptarPropiedades(const char* textoEscala, const char* textoTamano, double* escala, int* tamano,
                       int* controlFallido);

class CBrenzcadPropiedadesDlg : public CDialogoBRENZO {
public:
    explicit CBrenzcadPropiedadesDlg(CWnd* padre = nullptr);

    void LeerPropiedades(CBrenzCAD* ventana);
    void EscribirPropiedades(CBrenzCAD* ventana);
    double EscalaMaximaEtiquetas() const { return m_escalaEtiquetas; }
    int TamanoTexto() const { return m_tamanoTexto; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    double m_escalaEtiquetas = ESCALA_ETIQUETAS_INICIAL;
    int m_tamanoTexto = TAMANO_TEXTO_INICIAL;
    CString m_textoEscala;
    CString m_textoTamano;
};
