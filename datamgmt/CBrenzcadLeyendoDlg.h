#pragma once
// The project-data loader: fills a drawing window with the kinds of project
// data a caller names by content code, in a worker thread, behind a small
// dialog with a message line and a progress bar that closes itself when the
// worker is done. The vertical factor option of the drawing window runs the
// same loading again, without the dialog.
//
// It lives beside the coded lines and the importers it reads through (the
// data-management and exchange subsystems); the drawing window reaches it
// only as a CargadorDatosCAD.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "app/Vector.h"
#include "cad/CBrenzCAD.h"
#include "data/LineasNoLeidas.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

struct Configuracion_t;

constexpr int IDD_LEYENDO = 469;
constexpr int IDC_LEYENDO_MENSAJE = 1472;
constexpr int IDC_LEYENDO_PROGRESO = 1497;
constexpr UINT ID_FIN_LEYENDO = 10000;

// Content codes: what a caller asks the loader for.
enum CodigoContenido {
    CONTENIDO_PUNTOS = 0,
    CONTENIDO_BASES = 1,
    CONTENIDO_EJE = 2,
    CONTENIDO_CARTOGRAFIA = 3,
    CONTENIDO_TRANSVERSAL_ACTUAL = 4,  // modifies 2 and 14
    CONTENIDO_LINEAS_CODIGOS = 6,      // modifies 0
    CONTENIDO_SECCIONES_TOMA = 7,      // modifies 2
    CONTENIDO_ARISTAS_SUPERFICIE = 8,
    CONTENIDO_LONGITUDINAL = 9,
    CONTENIDO_PERALTES = 10,
    CONTENIDO_IMAGENES = 11,
    CONTENIDO_SECCION_SUPERFICIE = 12,
    CONTENIDO_RASANTE = 13,
    CONTENIDO_TOMA_TRANSVERSALES = 14,
    CONTENIDO_TOMA_LONGITUDINAL = 16,  // modifies 0
    CONTENIDO_SHAPES = 17,
    CONTENIDO_WMS = 18,
};

class CBrenzcadLeyendoDlg : public CDialog, public CargadorDatosCAD {
public:
    explicit CBrenzcadLeyendoDlg(CWnd* padre = nullptr);
    ~CBrenzcadLeyendoDlg() override;

    // The cross-section file and widths of the sections being taken (code 7).
    void FijarEjeActual(const char* transversal, double anchoIzquierdo, double anchoDerecho);
    // Adds the codes to the list (a second call loads the first list again
    // followed by the second) and runs the dialog; answers its result (1).
    int Cargar(CBrenzCAD* ventana, Vector<int>* codigos, const char* nombre);
    // The loading routine, code by code in list order.
    void CargarDatos() override;
    // The content codes it loads, in order.
    const Vector<int>& Codigos() const { return m_codigos; }

    void UltimoPunto(double* x, double* y, double* z) const;
    void UltimoPuntoLongitudinal(double* x, double* y, double* z, double* pk) const;
    void UltimoPuntoEje(double* x, double* y, double* z, double* pk) const;
    // After Cargar: the first line of the points file that the load passed
    // over without a point (0 when none). What it holds is not drawn.
    int LineaPuntosNoLeida() const { return m_puntosNoLeidos.Primera(); }
    // Tells the user of every such line, in one message, when there is any;
    // a drawing shown to the user calls it once its window is filled.
    void AvisarLineasPuntosNoLeidas() const;

    BOOL OnInitDialog() override;
    // No button: neither Enter nor Escape closes the dialog; the end of the work does.
    void OnOK() override {}
    void OnCancel() override {}

    // Chainages of the section lines of code 7 when no cross-section file is set.
    Vector<double> PksSecciones{128};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

private:
    static void HiloCarga(CBrenzcadLeyendoDlg* dlg);
    void Terminar();
    bool Pide(int codigo) const;
    // The message line and the progress bar; nothing without the dialog.
    void Mensaje(const std::string& texto);
    void Mensaje(int catalogo, int grupo, int numero);
    void IniciarProgreso(int total);
    void Progreso(int posicion);

    void CargarPuntos();
    void CargarBases();
    void CargarEje();
    void CargarTomaTransversales();
    void CargarCartografia();
    void CargarAristasSuperficie();
    void CargarImagenes();
    void CargarShapes();
    void CargarWms(const Configuracion_t& configuracion);
    // Profiles: false when the loading must end (a profile file that cannot
    // be counted, held or read).
    bool CargarLongitudinal();
    bool CargarPeraltes();
    void CargarSeccionSuperficie();
    void CargarRasante();

    char m_transversal[260] = {};
    double m_anchoIzquierdo = 0.0;
    double m_anchoDerecho = 0.0;
    CProgressCtrl m_progreso;
    CString m_mensaje;
    CBrenzCAD* m_ventana = nullptr;
    Vector<int> m_codigos{128};
    char m_nombre[256] = {};
    LineasNoLeidas m_puntosNoLeidos;
    std::string m_rutaPuntos;
    double m_longitudinal[3] = {COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA};
    double m_ultimoPkLongitudinal = 0.0;
    double m_transversalCapturado[3] = {COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA};
    double m_ultimaFilaEje[4] = {COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, 0.0};
    std::atomic<int> m_hecho{0};
    std::atomic<int> m_resultado{2};
    // While the dialog runs its steps write to its controls.
    std::atomic<bool> m_conDialogo{false};
    int m_totalProgreso = 0;
    int m_ultimoPaso = -1;
    std::thread m_hilo;
    // This dialog while it exists, for the end the worker hands over.
    std::shared_ptr<std::atomic<CBrenzcadLeyendoDlg*>> m_vivo =
        std::make_shared<std::atomic<CBrenzcadLeyendoDlg*>>(this);
};
