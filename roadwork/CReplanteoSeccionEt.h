#pragma once
// What the road dialogs that check the rod against a cross section share:
// the section view on a drawing window, "Medir" and "Grabar", the readings
// of the status line's poller and closing. A dialog derives from this and
// works a reading out in ProcesarLectura.
//
// Threads: in remote mode, or with an instrument that tracks, the readings
// arrive through LecturaEstado on the status line's worker, which only
// counts them and hands each to the interface thread; a reading is worked
// out there, one at a time.
#include <atomic>
#include <string>
#include <vector>

#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"
#include "platform/Controls.h"
#include "road/IndiceEje.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/DialogoReplanteoEt.h"

class CReplanteoSeccionEt : public DialogoReplanteoEt {
public:
    CReplanteoSeccionEt(UINT plantilla, CWnd* padre);
    ~CReplanteoSeccionEt() override;

    // Remote mode: the prism search only (BuscarPrisma), the readings come
    // from the poller.
    // Otherwise one reading between pausing and resuming the poller.
    void Medir() override;
    void OnCancel() override;
    // The first drawing, with the poller paused; OK and Cancel wait for it.
    void VistaInicial();
    // Run by the status line after every poll cycle.
    static void LecturaEstado(void* dialogo);

    virtual void ProcesarLectura(double distancia, double horizontal, double vertical) = 0;

    CBrenzCAD& Ventana() { return cad; }
    int CiclosSinLectura() const { return recepcion.CiclosSinLectura(); }
    double PkMedido() const { return pkMedido; }
    double DesplazamientoMedido() const { return desplazamientoMedido; }

    // The drawing window's status layer hidden, its menu shown, then the section.
    void PrepararVista(CBrenzCAD* ventana, CDialogoBRENZO* dialogo);

protected:
    CBrenzCAD* VentanaReplanteo() override { return &cad; }
    bool Ocupado() const override { return ocupado != 0; }
    CWnd* FocoAntesDeMedir() override { return &botonGrabar; }
    // The opening every such dialog shares: the on-screen keyboard, the
    // title bar with its accept and instrument options buttons, the status
    // line on `idLinea`, the drawing window placed (pixels); then the base's.
    void IniciarDialogo(const char* titulo, int idLinea, int x, int y, int ancho, int alto);
    virtual void RedibujarSeccion() = 0;
    // What a failed reading of Medir leaves on the view.
    virtual void LecturaFallida() = 0;
    void LecturaRecibida(double distancia, double horizontal, double vertical);
    // The reading reduced from the station and placed on the alignment: 1
    // with puntoMedido, pkMedido and desplazamientoMedido; else the error box
    // (EST grupo, numero) of the coordinates or of the alignment, and
    // LecturaFallida. Off the alignment no measured point is left.
    int SituarLectura(double distancia, double horizontal, double vertical, const int mensajeCoordenadas[2],
                      const int mensajeEje[2]);
    // The project's alignment table; its read failure in the error box (EST
    // grupo, numero). 0 when it cannot be read.
    int CargarEje(const int mensajeLectura[2]);
    // The project's vertical alignment, none when it names no file. 0 when
    // the file cannot be read (its error box) or, with `mensajeProyecto`,
    // the project file cannot (that error box).
    int CargarRasante(const int mensajeLectura[2], const int* mensajeProyecto);
    void CargarBitmapsBotones();
    // The section as a line through (offset, elevation) points, the axis as
    // a vertical mark of `altoEje` centred on their mean elevation, and the
    // rod, when there is one, at its offset and elevation; on the layer
    // "TRA", then redrawn.
    void DibujarPerfil(const Vector<double>& desplazamientos, const Vector<double>& cotas, double altoEje,
                       double desplazamientoMedido);

    CBrenzCAD cad;
    CBitmapButton botonGrabar, botonMedir;
    std::atomic<int> ocupado{0};
    // With an instrument that tracks, the poller's readings count only
    // while tracking runs.
    int lecturasSoloConTracking = 0;
    std::string capaSeccion = "TRA";
    double pkMedido = 0.0;
    double desplazamientoMedido = 0.0;
    std::vector<Eje_t> eje;
    int numEje = 0;
    IndiceEje indiceEje;  // of `eje`, built by whatever loads it
    std::vector<Ras_t> rasante;
    int numRasante = 0;
};

// A point with no value (all three coordinates).
bool HayPuntoSeccion(const Punto3D& p);
inline const Punto3D SIN_PUNTO_SECCION{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
