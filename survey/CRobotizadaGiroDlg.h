#pragma once
// "Robotizado. Giro": turns a motorised instrument to typed angles, a step
// at a time with four arrows, or towards a point or a base of the project,
// and starts or stops its prism search; the instrument's status line runs
// meanwhile.
#include "app/dialogs/CDialogoConEstado.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_ROBOTIZADA_GIRO = 418;
constexpr int IDC_RG_HORIZONTAL = 1340;
constexpr int IDC_RG_VERTICAL = 1341;
constexpr int IDC_RG_GIRAR = 1816;
constexpr int IDC_RG_BASE = 1817;
constexpr int IDC_RG_ETIQUETA_BASE = 1378;
constexpr int IDC_RG_ELEGIR_BASE = 1815;
constexpr int IDC_RG_GIRAR_BASE = 1258;
constexpr int IDC_RG_PUNTO = 1808;
constexpr int IDC_RG_ETIQUETA_PUNTO = 1818;
constexpr int IDC_RG_ELEGIR_PUNTO = 1814;
constexpr int IDC_RG_GIRAR_PUNTO = 1257;
constexpr int IDC_RG_INCREMENTO_H = 1821;
constexpr int IDC_RG_INCREMENTO_V = 1822;
constexpr int IDC_RG_ARRIBA = 1240;
constexpr int IDC_RG_ABAJO = 1241;
constexpr int IDC_RG_IZQUIERDA = 1238;
constexpr int IDC_RG_DERECHA = 1239;
constexpr int IDC_RG_BUSQUEDA = 1819;
constexpr int IDC_RG_DETENER_BUSQUEDA = 1820;

// The step an arrow turns by (gon): the increment typed, or 5 when it is 0
// or less.
double IncrementoGiro(double tecleado);
// Where an arrow turns the instrument from its current direction (gon):
// `dh` and `dv` are the signed steps; the horizontal stays within 0 to 400.
void DireccionFlecha(double horizontalActual, double verticalActual, double dh, double dv, double* horizontal,
                     double* vertical);

class CRobotizadaGiroDlg : public CDialogoConEstado {
public:
    explicit CRobotizadaGiroDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnGirar();
    void OnArriba();
    void OnAbajo();
    void OnIzquierda();
    void OnDerecha();
    void OnGirarPunto();
    void OnGirarBase();
    void OnElegirPunto();
    void OnElegirBase();
    void OnBusqueda();
    void OnDetenerBusqueda();
    DECLARE_MESSAGE_MAP()

private:
    void Girar(double horizontal, double vertical);
    void GirarFlecha(int sentidoH, int sentidoV);
    void GirarHacia(const Punto3D& destino);

    CString horizontal, vertical, base, punto;
    CString incrementoH{"5"}, incrementoV{"5"};
    CBitmapButton arriba, abajo, izquierda, derecha;
    char rutaBases[256] = {};
    char rutaPuntos[256] = {};
    int hayBases = 0;
    int hayPuntos = 0;
};
