#pragma once
// What the three line stake-outs share on template 560: points on a line, a
// point normal to a line and the crossing of two lines. The instrument is
// aimed at the target, the rod is measured and reduced from the station,
// each dialog compares the reading with its target in its own way, and the
// staked point is recorded in the results file and, on request, in the field
// book. The dialogs differ in how the target follows the readings, in the
// guidance and in the drawing; they say so in their own headers.
//
// Threads: with a remote-controlled instrument, or one that tracks, the
// readings arrive through ActualizarSeguimiento on the status line's worker,
// which hands each to the interface thread; there it is reduced, compared
// (without boxes: nobody measured) and shown, while the dialog is still there.
#include <atomic>
#include <mutex>
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "platform/Controls.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/DialogoReplanteoEt.h"
#include "stakeout/LecturasGrabadas.h"

// Template 560's controls of the line stake-outs beyond the point stake-out's.
constexpr int IDC_RL_DIFERENCIAS = 1806;  // hidden: the last guidance, shown in 1807 by ">"
constexpr int IDC_RL_AUXILIAR = 1813;

class ReplanteoLineaEt : public DialogoReplanteoEt {
public:
    explicit ReplanteoLineaEt(CWnd* padre = nullptr);
    ~ReplanteoLineaEt() override;

    BOOL OnInitDialog() override;

    void Medir() override;
    void Grabar();
    void ApuntarObjetivo();
    void MostrarDatosObjetivo();
    void MostrarDiferencias();
    void FijarPedirCodigo(int pedir) { pedirCodigo = pedir; }
    // Run by the status line after every poll cycle (remote mode, tracking).
    static void ActualizarSeguimiento(void* dialogo);

    CBrenzCAD& Ventana() { return cad; }
    Punto3D Objetivo();

protected:
    CBrenzCAD* VentanaReplanteo() override { return &cad; }
    bool Ocupado() const override { return vistaOcupada != 0; }
    CWnd* FocoAntesDeMedir() override { return &botonGrabar; }
    void OlvidarGuia() override;
    // The reading at hand and the aiming data, as one copy.
    struct Lectura {
        Punto3D medido, objetivo;
        double distancia, horizontal, vertical;
        double distanciaObjetivo, direccionObjetivo;
        int numero;  // which reading (LecturasGrabadas)
    };
    // What a comparison leaves for the interface thread.
    struct Guia {
        std::string diferencias;
        int aceptado = 0;   // both differences within: the sound, Grabar enabled
        int mostrar = 1;    // 0: the comparison ended at the turn question
    };

    void DoDataExchange(CDataExchange* dx) override;
    void Nada() {}

    // The dialog's own steps.
    virtual const char* TituloDialogo() const = 0;
    virtual const char* TextoObjetivoResultado() const = 0;
    virtual void PrepararTextos();
    // The on-screen menu's own option, if any, MostrarMenu, then the view.
    virtual void LlenarVista() = 0;
    // The instrument is turned to the target when aiming.
    virtual int GirarAlApuntar() const = 0;
    // Medir in remote mode.
    virtual void MedirRemoto() {}
    // After a reading was taken by Medir: compare and draw.
    virtual void TrasMedir() = 0;
    // The guidance of a reading; `atendido` when the user measured, so that
    // boxes may be shown.
    virtual Guia Comparar(const Lectura& l, int atendido) = 0;

    Lectura LecturaActual();
    void TomarLectura(const Punto3D& medido, double distancia, double horizontal, double vertical);
    // A polled reading of the rod, on the interface thread.
    void SeguirLectura(double distancia, double horizontal, double vertical);
    void FijarObjetivoLinea(const Punto3D& objetivo);
    void MostrarGuia(const Guia& guia);
    void GirarHaciaObjetivo(const Punto3D& objetivo);
    void CrearVistaReplanteo();
    bool Atendido() const;

    CBrenzCAD cad;
    CBitmapButton botonGrabar, botonMedir;
    CButton botonDatos, botonDiferencias;
    std::recursive_mutex cerrojo;
    double distanciaObjetivo = 0.0;
    double direccionObjetivo = 0.0;
    double ultimaLectura[3] = {0.0, 0.0, 0.0};
    int medida = 0;
    LecturasGrabadas lecturas;
    std::string textoDiferencias;  // control 1806's text, kept for ">"
    int modoLectura = 0;
    int preguntarAlturaCero = 1;
    std::atomic<int> vistaOcupada{0};

    DECLARE_MESSAGE_MAP()
};
