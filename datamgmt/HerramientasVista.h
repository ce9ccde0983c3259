#pragma once
// The tool set of the data views (alignment, bases, lines, surface, points,
// the map): zoom in,
// zoom out, zoom window, extent, previous view, pan and information, each on
// a picture button over a light view (VistaDibujo). This holds the tool state
// and the press, drag and release of each tool; the dialog binds the buttons
// and supplies its own rebuilding of the drawing and its own click query.
// World points in metres; the dialog converts the pointer before calling.
#include <functional>

#include "common/VistaDibujo.h"
#include "geometria/Punto3D.h"
#include "platform/Controls.h"
#include "platform/WinTypes.h"
#include "platform/Wnd.h"

// Tool modes: the same numbers in every view dialog.
enum ModoVista {
    MODO_VISTA_ACERCAR = 0,
    MODO_VISTA_ALEJAR = 1,
    MODO_VISTA_VENTANA = 2,
    MODO_VISTA_EXTENSION = 3,
    MODO_VISTA_ANTERIOR = 4,
    MODO_VISTA_DESPLAZAR = 5,
    MODO_VISTA_INFORMACION = 6,
    MODO_VISTA_PERFIL_RAPIDO = 7,
};

// The buttons of the tool set, the same controls in every view dialog.
constexpr int IDC_VISTA_ACERCAR = 1530;
constexpr int IDC_VISTA_ALEJAR = 1531;
constexpr int IDC_VISTA_VENTANA = 1532;
constexpr int IDC_VISTA_EXTENSION = 1533;
constexpr int IDC_VISTA_ANTERIOR = 1534;
constexpr int IDC_VISTA_INFORMACION = 1535;
constexpr int IDC_VISTA_DESPLAZAR = 1538;

struct BotonHerramienta {
    int id;
    int modo;       // -1 for a button of the dialog's own that sets no tool
    int inmediato;  // 1: the tool acts at the press of its button
    UINT normal, seleccionado, foco;
};
constexpr int NUM_BOTONES_HERRAMIENTA = 7;
extern const BotonHerramienta BOTONES_HERRAMIENTA[NUM_BOTONES_HERRAMIENTA];

// What a left press in the view asks of the dialog.
enum AccionPulsacion {
    PULSACION_NADA = 0,
    PULSACION_CONSULTA = 1,  // the information tool: the dialog's query at the point
    PULSACION_EJECUTAR = 2,  // the second point of a tool is in: Ejecutar
};

class HerramientasVista {
public:
    // A tool button: the mode, and any held first point dropped; 1 when the
    // tool acts at once (Ejecutar).
    int ElegirModo(int modo);
    // A left press at a world point of the view.
    int Pulsar(const Punto3D& p);
    // A pointer move: while a first point is held, the window tool's rubber
    // rectangle or the pan tool's rubber line from it to the pointer (the old
    // figure wiped in white), painted without fitting; 1 when drawn. With
    // SinGoma the drag is only marked.
    int Mover(const Punto3D& p, VistaDibujo& vista);
    // A left release: 1 when it completes a dragged window or pan (Ejecutar).
    int Soltar(const Punto3D& p);
    // Carries out the current mode. `reconstruir` refills the view's objects
    // (before a window zoom or a pan), `repintar` repaints the dialog, which
    // fits the view to its objects (the extent tool).
    void Ejecutar(VistaDibujo& vista, const std::function<void()>& reconstruir,
                  const std::function<void()>& repintar);

    // 1: every repaint fits the view to the extent of its objects.
    int AjustarAlPintar = 1;
    // 1: the window and pan tools end at a second press, with no rubber
    // figure, in the views that do not follow the pointer.
    int DosPulsaciones = 0;
    // 1: the window and pan tools end at the release of a drag that draws
    // no rubber figure (the drawing stays in the view).
    int SinGoma = 0;
    int Modo = MODO_VISTA_EXTENSION;
    Punto3D PrimerPunto;
    int PrimerPuntoFijado = 0;
    Punto3D SegundoPunto;
    Punto3D GomaAnterior[2];
    int GomaDesplazar = 0;
    int GomaVentana = 0;
};

// Binds and loads the picture buttons of a table of `n` tools.
void EnlazarBotones(CDataExchange* dx, CBitmapButton* botones, const BotonHerramienta* tabla, int n);
void CargarBotones(CBitmapButton* botones, const BotonHerramienta* tabla, int n);

// Zoom in, zoom out, zoom window and pan between the two points, previous
// view; 1 when the mode is one of them, 0 (nothing done) otherwise.
int AplicarHerramientaVista(VistaDibujo& vista, int modo, const Punto3D& p1, const Punto3D& p2);

// The world point of the view under a pointer position of the dialog's
// client area, the view being painted on the dialog's control `panel`.
Punto3D PuntoEnPanel(const CWnd& dialogo, const CWnd& panel, const VistaDibujo& vista, CPoint punto);
