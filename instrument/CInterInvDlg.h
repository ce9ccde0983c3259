#pragma once
// "Intersección Inversa": the station set up by resection. Readings from the
// station to known bases are gathered (from the field book, or measured
// here) in the observed list; the user moves them into the calculation, marks
// each for plan and height, and sees the station, its correction, scale
// factor, errors and residuals recomputed after every change. OK stores the
// station as a base, orients the instrument, appends the station line to the
// field book and sets the station state. Ends with 1 when set up, 2 when
// cancelled.
#include "app/dialogs/CDialogoBRENZO.h"
#include "instrument/CInterInvCalculo.h"
#include "instrument/EstacionAnterior.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_INTER_INVERSA = 343;
constexpr int IDC_II_ESTACION = 1030;
constexpr int IDC_II_VISADAS = 1027;
constexpr int IDC_II_ETIQUETA_VISADAS = 1067;
constexpr int IDC_II_CALCULO = 1028;
constexpr int IDC_II_ETIQUETA_CALCULO = 1068;
constexpr int IDC_II_PASAR_TODAS = 1199;
constexpr int IDC_II_PASAR = 1200;
constexpr int IDC_II_QUITAR = 1201;
constexpr int IDC_II_QUITAR_TODAS = 1041;
constexpr int IDC_II_LECTURA = 1039;
constexpr int IDC_II_CANCELAR = 1038;
constexpr int IDC_II_METODO = 1096;
constexpr int IDC_II_DIMENSION = 1097;
constexpr int IDC_II_X = 1077;
constexpr int IDC_II_Y = 1078;
constexpr int IDC_II_Z = 1079;
constexpr int IDC_II_CORRECCION = 1025;
constexpr int IDC_II_ETIQUETA_CORRECCION = 1260;
constexpr int IDC_II_ECM_X = 1026;
constexpr int IDC_II_ECM_Y = 1029;
constexpr int IDC_II_ECM_Z = 1031;
constexpr int IDC_II_ETIQUETA_ECM_X = 1261;
constexpr int IDC_II_ETIQUETA_ECM_Y = 1262;
constexpr int IDC_II_ETIQUETA_ECM_Z = 1263;
constexpr int IDC_II_ESCALA = 1032;
constexpr int IDC_II_ETIQUETA_ESCALA = 1646;

class CInterInvDlg : public CDialogoBRENZO, public CInterInvCalculo {
public:
    explicit CInterInvDlg(CWnd* padre = nullptr);
    ~CInterInvDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void CargarLecturasLibreta();
    void MostrarVisadas();
    void MostrarCalculo(const Vector<DatosBases_t>& filas);
    void MostrarResultado(const ResultadoInversa_t& resultado);

    void OnPasarTodas();
    // ">" and "<": the highlighted base of each list, however the highlight
    // got there (stylus or keys).
    void OnPasarBase();
    void OnQuitarBase();
    void OnQuitarTodas();
    void OnLectura();

    // Bases read but not in the calculation, in parallel.
    Vector<Bse_t> basesVisadas;
    Vector<Lev_t> lecturasVisadas;
    int filaVisadas = -1;
    int filaCalculo = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnClickVisadas(NMHDR* aviso, LRESULT* resultado);
    void OnClickCalculo(NMHDR* aviso, LRESULT* resultado);
    void OnDblClickVisadas(NMHDR* aviso, LRESULT* resultado);
    void OnDblClickCalculo(NMHDR* aviso, LRESULT* resultado);
    void OnCambioCombo();
    void OnCancelar() { OnCancel(); }

    // Recompute and show: 1 when the computation succeeded and is shown.
    int RecalcularYMostrar();
    void MostrarFilasVacias();
    void BorrarResultado();
    void ActualizarMetodo();
    // A reading of the station to `base` as the calculation keeps it.
    Lev_t LecturaEstacion(const Bse_t& base, double distancia, double horizontal, double vertical,
                          double alturaPrisma) const;
    void AnadirCalculo(const Lev_t& lectura, const Bse_t& base);
    void PasarBase(int s);
    void QuitarBase(int s);
    void RestaurarConMarcas(const Vector<Bse_t>& bases, const Vector<Lev_t>& lecturas);
    void ReemplazarLectura(Lev_t& lectura, Bse_t& base, const Bse_t& medida, const Lev_t& nueva);

    char rutaBases[257] = {};
    char rutaLibreta[257] = {};
    int barraEstadoInicial = 0;
    // What the circle was set from at opening: an OK that sent the azimuth
    // but stopped after it leaves the station not oriented when cancelled.
    EstacionAnterior anterior{};

    CListCtrl listaVisadas;
    CListCtrl listaCalculo;
    CComboBox comboMetodo;
    CComboBox comboDimension;
    CString textoX, textoY, textoZ, textoCorreccion, textoEcmX, textoEcmY, textoEcmZ, textoEscala;
    CFont fuenteEstacion;

    DECLARE_MESSAGE_MAP()
};

// The resection entry of the measuring menu: the station check (which asks
// for no orientation: the resection orients the station itself), the
// projection, then the resection with the current station; afterwards the
// remote-control reading is stopped.
void AbrirInterseccionInversa();
