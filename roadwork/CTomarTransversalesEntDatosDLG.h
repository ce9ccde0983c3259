#pragma once
// The data entry of the cross-section survey: the alignment, the chainages
// at which sections are taken (every interval along the alignment, or those
// of a reference cross-section file), how far each section reaches to the
// left and right, the tolerance against the section line, whether a code is
// asked at each point, and the cross-section file that receives the
// sections. Accepting runs the survey; the entry stays open for another run
// until it is cancelled.
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/Cadena.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "roadwork/SeccionesToma.h"

constexpr int IDD_TOMAR_TRANSVERSALES_DATOS = 740;
constexpr int IDC_TTD_EJE = 1973;
constexpr int IDC_TTD_ELEGIR_EJE = 1972;
constexpr int IDC_TTD_ETIQUETA_PK_INICIAL = 1267, IDC_TTD_PK_INICIAL = 1552;
constexpr int IDC_TTD_ETIQUETA_PK_FINAL = 1448, IDC_TTD_PK_FINAL = 1450;
constexpr int IDC_TTD_ETIQUETA_INTERVALO = 1686, IDC_TTD_INTERVALO = 1630;
constexpr int IDC_TTD_ETIQUETA_ANCHO_IZQ = 1687, IDC_TTD_ANCHO_IZQ = 1633;
constexpr int IDC_TTD_ETIQUETA_ANCHO_DER = 1688, IDC_TTD_ANCHO_DER = 1634;
constexpr int IDC_TTD_ETIQUETA_TOLERANCIA = 1336, IDC_TTD_TOLERANCIA = 1631;
constexpr int IDC_TTD_PEDIR_CODIGO = 1120;
constexpr int IDC_TTD_REFERENCIA = 1689;
constexpr int IDC_TTD_ETIQUETA_FICHERO = 1395;
constexpr int IDC_TTD_FICHERO_REFERENCIA = 1180;
constexpr int IDC_TTD_ELEGIR_REFERENCIA = 1025;
constexpr int IDC_TTD_ETIQUETA_EXCESO_IZQ = 1690, IDC_TTD_EXCESO_IZQ = 1635;
constexpr int IDC_TTD_ETIQUETA_EXCESO_DER = 1691, IDC_TTD_EXCESO_DER = 1636;
constexpr int IDC_TTD_ETIQUETA_TRANSVERSAL = 1760, IDC_TTD_TRANSVERSAL = 1273;
constexpr int IDC_TTD_CANCELAR = 1024;

// The last accepted entries, offered again at the next opening while the
// program runs.
struct ValoresTomaTransversales {
    double intervalo = 10.0;
    double tolerancia = 0.5;
    double anchoIzquierdo = 20.0;
    double anchoDerecho = 20.0;
    double excesoIzquierdo = 10.0;
    double excesoDerecho = 10.0;
    int pedirCodigo = 0;
};
extern ValoresTomaTransversales UltimosValoresTomaTransversales;

class CTomarTransversalesEntDatosDLG : public CDialogoBRENZO {
public:
    explicit CTomarTransversalesEntDatosDLG(CWnd* padre = nullptr);

    int ComprobarFicheros();
    int CargarDatos();
    int ValidarDatos();
    int GenerarSecciones();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    const Vector<DatosTra_t>& Secciones() const { return m_secciones; }

    CString PkInicial, PkFinal, Intervalo, Tolerancia, AnchoIzquierdo, AnchoDerecho, ExcesoIzquierdo, ExcesoDerecho;
    CString TextoEje, TextoReferencia;
    int PedirCodigo = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void SeleccionarEje();
    afx_msg void SeleccionarReferencia();
    afx_msg void CambiarFicheroTransversal();
    afx_msg void Cancelar();
    DECLARE_MESSAGE_MAP()

private:
    void MostrarNombreEje();

    char m_eje[256] = {};
    double m_primerPk = 0.0;
    double m_ultimoPk = 0.0;
    char m_transversal[256] = {};
    char m_referencia[256] = {};
    char m_puntos[256] = {};
    Vector<DatosTra_t> m_secciones{128};
    Vector<Cadena_t> m_transversales{128};
    CComboBox m_combo;
    // The numbers as ValidarDatos last read them.
    ValoresTomaTransversales m_leidos;
    double m_pkInicio = 0.0, m_pkFin = 0.0;
};
