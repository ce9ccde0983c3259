#pragma once
// The tool set the data views (bases, template lines, surface) share: the
// mode numbers their picture buttons set, the pictures of those buttons, the
// touch turned into a world point of the drawing pane, and the zoom and pan
// tools on the pane's view.
#include "geometria/Punto3D.h"
#include "platform/Controls.h"
#include "platform/Wnd.h"

class VistaDibujo;

enum ModoVistaDatos {
    MODO_VISTA_ACERCAR = 0,
    MODO_VISTA_ALEJAR = 1,
    MODO_VISTA_VENTANA = 2,
    MODO_VISTA_EXTENSION = 3,
    MODO_VISTA_ANTERIOR = 4,
    MODO_VISTA_DESPLAZAR = 5,
    MODO_VISTA_INFORMACION = 6,
    MODO_VISTA_PERFIL_RAPIDO = 7,
};

// Controls of the tool buttons, the same in every view.
constexpr int IDC_HERRAMIENTA_ACERCAR = 1530;
constexpr int IDC_HERRAMIENTA_ALEJAR = 1531;
constexpr int IDC_HERRAMIENTA_VENTANA = 1532;
constexpr int IDC_HERRAMIENTA_EXTENSION = 1533;
constexpr int IDC_HERRAMIENTA_ANTERIOR = 1534;
constexpr int IDC_HERRAMIENTA_INFO = 1535;
constexpr int IDC_HERRAMIENTA_DESPLAZAR = 1538;

// A picture button: its control and its normal, pressed and focused pictures.
struct BotonHerramienta {
    int id;
    UINT normal, seleccionado, foco;
};

// Zoom in, zoom out, zoom window, extent, previous view, pan and information
// (controls 1530 to 1535 and 1538), in that order.
constexpr int NUM_BOTONES_HERRAMIENTAS = 7;
extern const BotonHerramienta BOTONES_HERRAMIENTAS[NUM_BOTONES_HERRAMIENTAS];

void EnlazarBotones(CDataExchange* dx, CBitmapButton* botones, const BotonHerramienta* tabla, int n);
void CargarBotones(CBitmapButton* botones, const BotonHerramienta* tabla, int n);

// The world point under a touch of the dialog's client area, through the view
// of the pane (wherever the layout puts the pane).
Punto3D PuntoEnPanel(const CWnd& dialogo, const CWnd& panel, const VistaDibujo& vista, CPoint punto);

// Zoom in, zoom out, zoom window and pan between the two points, previous
// view; 1 when the mode is one of them, 0 (nothing done) otherwise.
int AplicarHerramientaVista(VistaDibujo& vista, int modo, const Punto3D& p1, const Punto3D& p2);
