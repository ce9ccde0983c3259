#pragma once
// What the stake-out asks of its drawing window beyond the window's core:
// the strip of picture buttons (the standard zoom options and the host's
// own), the information mode with the element designated in it, touches
// forwarded from the host dialog, and the project's data loaded for the map.
//
// The window's own on-screen menu, interaction and project-data loader are
// not in the program yet. Until they are, this keeps the options as the
// guidance views set them (enabled or not, their callbacks), so that they can
// be pressed by their bitmap ids; the window answers as one where nothing is
// designated, and the map gets the project's points and bases. Each operation
// carries the name of the window's operation that takes its place.
#include "app/Vector.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"

// A menu option's callback: the drawing window and the host's argument.
using CallbackOpcionCAD = void (*)(CBrenzCAD* ventana, void* argumento);

class MenuVistaReplanteo {
public:
    struct Opcion {
        int normal = 0;
        int pulsado = 0;
        CallbackOpcionCAD callback = nullptr;
        CBrenzCAD* ventana = nullptr;
        void* argumento = nullptr;
        bool conmutable = false;
        bool grupo = false;
        bool habilitada = true;
        bool pulsada = false;
    };

    // CBrenzCAD::CrearMenuPrincipal: zoom extents, zoom window, zoom in,
    // zoom out and layers, in this order.
    void CrearMenuPrincipal(CBrenzCAD* ventana);
    // CBrenzCAD::AnadirOpcionMenu: the new option's index.
    int AnadirOpcionMenu(int normal, int pulsado, CallbackOpcionCAD callback, CBrenzCAD* ventana, void* argumento,
                         bool conmutable, bool grupo);
    // CBrenzCAD::MostrarMenu: the options are complete.
    void MostrarMenu() { mostrado = true; }
    bool Mostrado() const { return mostrado; }
    // CBrenzCAD::HabilitarOpcionMenu, CBrenzCAD::DeshabilitarOpcionMenu,
    // CBrenzCAD::FijarCallbackOpcionMenu: on the first option of that bitmap.
    void HabilitarOpcionMenu(int normal);
    void DeshabilitarOpcionMenu(int normal);
    void FijarCallbackOpcionMenu(int normal, CallbackOpcionCAD callback, CBrenzCAD* ventana, void* argumento);
    // A touch on the option: ignored when disabled; a pressed option of the
    // group is released first (its callback runs again), a toggle flips,
    // then the callback runs. 0 when no option has that bitmap.
    int PulsarOpcionMenu(int normal);

    // For the views and their tests.
    const Opcion* BuscarOpcion(int normal) const;
    int NumOpciones() const { return opciones.NumElementos(); }
    void Vaciar();

private:
    Opcion* Buscar(int normal);

    Vector<Opcion> opciones{128};
    bool mostrado = false;
};

// The window's zoom callbacks (CBrenzCAD::MenuZoomExtension,
// CBrenzCAD::MenuZoomVentana, CBrenzCAD::MenuAmpliarZoom,
// CBrenzCAD::MenuReducirZoom).
void MenuZoomExtension(CBrenzCAD* ventana, void*);
void MenuZoomVentana(CBrenzCAD* ventana, void*);
void MenuAmpliarZoom(CBrenzCAD* ventana, void*);
void MenuReducirZoom(CBrenzCAD* ventana, void*);

// CBrenzCAD::MenuInfo: switches the information mode, in which the user
// designates an element.
void MenuInfo(CBrenzCAD* ventana, void*);
// CBrenzCAD::InfoElementoDesignado: true with the designated element's
// point; none can be designated yet.
bool InfoElementoDesignado(CBrenzCAD* ventana, Punto3D* punto);

// CBrenzCAD::ReenviarBotonPulsado and CBrenzCAD::ReenviarBotonSoltado: a
// touch in the window's own coordinates; the window does not answer touches
// yet.
void ReenviarBotonPulsado(CBrenzCAD* ventana, UINT flags, int x, int y);
void ReenviarBotonSoltado(CBrenzCAD* ventana, UINT flags, int x, int y);

// CBrenzcadLeyendoDlg::Cargar: the project's data of the content codes
// (0 points, 1 bases, 2 alignments, 3 cartography, 11 images, 17 shapefiles,
// 18 WMS image) into the window. The points and bases are loaded, each on
// its catalogue layer (COMUN 4,134) and (COMUN 4,135).
void CargarDatosProyecto(CBrenzCAD* ventana, const int* codigos, int n);
