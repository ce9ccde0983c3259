#pragma once
// "Cabezas y Pies" on the older stake-out frame: the catch points of a road
// staked out section by section. For the section at the current chainage it
// shows where both design catch points lie from the station; "<" and ">"
// step between sections; each reading of the rod ("Medir", the quick key, or
// every poll cycle in remote mode) gives the rod's chainage and offset, the
// move onto the actual catch point and its elevation against the reference;
// "Grabar" records the rod in the results file and goes on to the next
// section. The pane shows the section with the slope in use and the rod,
// beside the project's second section set when it has one.
//
// The opener builds it with its parent, hands over the data entry's values
// with FijarDatos and runs it modally.
#include <memory>

#include "platform/CString.h"
#include "platform/Controls.h"
#include "road/Transversal.h"
#include "roadwork/CabezasPies.h"
#include "roadwork/legacy/CMarcoReplanteo.h"

class CCotaReferenciaDlg;

constexpr int IDD_CABEZAS_PIES_ANTERIOR = 187;
constexpr int IDC_CYP_ETIQUETA_PK = 1083;
constexpr int IDC_CYP_PK = 1294;
constexpr int IDC_CYP_ANTERIOR = 1041;
constexpr int IDC_CYP_SIGUIENTE = 1042;
constexpr int IDC_CYP_ETIQUETA_AZ_IZQUIERDA = 1159;
constexpr int IDC_CYP_ETIQUETA_D_IZQUIERDA = 1160;
constexpr int IDC_CYP_ETIQUETA_Z_IZQUIERDA = 1161;
constexpr int IDC_CYP_AZ_IZQUIERDA = 1299;
constexpr int IDC_CYP_D_IZQUIERDA = 1300;
constexpr int IDC_CYP_Z_IZQUIERDA = 1060;
constexpr int IDC_CYP_ETIQUETA_AZ_DERECHA = 1588;
constexpr int IDC_CYP_ETIQUETA_D_DERECHA = 1587;
constexpr int IDC_CYP_ETIQUETA_Z_DERECHA = 1586;
constexpr int IDC_CYP_AZ_DERECHA = 1302;
constexpr int IDC_CYP_D_DERECHA = 1301;
constexpr int IDC_CYP_Z_DERECHA = 1061;
constexpr int IDC_CYP_MEDIR = 1063;
constexpr int IDC_CYP_GRABAR = 1064;
constexpr int IDC_CYP_COORDENADAS = 1069;
constexpr int IDC_CYP_PK_MEDIDO = 1612;
constexpr int IDC_CYP_GUIA = 1611;
constexpr int IDC_CYP_COTA = 1610;

// Colours of the section view.
constexpr COLORREF COLOR_CYP_SEGUNDO = RGB(0, 0, 255);
constexpr COLORREF COLOR_CYP_DISENO = RGB(0, 255, 0);
constexpr COLORREF COLOR_CYP_TALUD = RGB(255, 0, 0);

class CRepCyP2Dlg : public CMarcoReplanteo {
public:
    explicit CRepCyP2Dlg(CWnd* padre);
    ~CRepCyP2Dlg() override;

    void FijarDatos(const DatosCabezasPies_t& datos);

    BOOL OnInitDialog() override;

    // The project's alignment, section sets and vertical alignment: 1, or 0
    // after the message of what failed. Read before the poller starts, so
    // that a project the stake-out cannot use closes it before it shows.
    int CargarDatos();
    void PkAnterior() { CambiarSeccion(0); }
    void PkSiguiente() { CambiarSeccion(1); }
    void Grabar();
    void MostrarCoordenadas() override;
    // The section view at `pk` in the pane: the second set blue, the design
    // set green, the slope in use red where it replaces the section's, the
    // axis and the rod; fitted to the pane.
    void DibujarReplanteo(double pk);

    const CabezasPies_t& Estado() const { return estado; }
    int HaySegundoConjunto() const { return haySegundo; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void EvaluarLectura(double distancia, double horizontal, double vertical) override;
    void LecturaFallida() override;
    void OlvidarGuia() override;
    int LecturaContinua(double distancia, double horizontal, double vertical) override;
    // On paint: at the measured chainage when there is a rod, else at the
    // current one.
    void DibujarReplanteo() override;

private:
    // The buttons' pictures, the pole heights, the tolerances, the quick
    // key and the first section, shown and drawn.
    void PrepararSeccionInicial();
    // 0 previous, 1 next section.
    void CambiarSeccion(int sentido);
    void VaciarGuia();
    void PonerTextosDiseno();
    // A reading's chainage, offset and target belong to it alone.
    void OlvidarLecturaAnterior();
    // What a reading's computation answered that is shown the same for
    // "Medir" and a poll cycle: the status text, the chainage line of a
    // failure after it, the error box.
    void MostrarFallos(const LecturaCabezasPies_t& lectura, int escribirEstado);
    // The section at the measured chainage after a complete computation,
    // at the current one otherwise.
    void RedibujarTras(const LecturaCabezasPies_t& lectura);

    CabezasPies_t estado;
    // The cross sections drawn beside the design sections.
    Transversal segundo;
    int haySegundo = 0;
    int pedirCodigo = 0;
    std::unique_ptr<CCotaReferenciaDlg> calculoCota;
    CBitmapButton botonMedir, botonGrabar, botonCoordenadas, botonConfig;
    CString textoPk, textoEstado;
    CString textosIzquierda[3], textosDerecha[3];

    DECLARE_MESSAGE_MAP()
};
