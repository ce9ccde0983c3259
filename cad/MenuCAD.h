#pragma once
// The strip of picture buttons along the top of a drawing window: options in
// insertion order, laid out left to right in as many rows of 24-pixel cells
// as the window's width needs, drawn into a strip image that every paint of
// the window copies to its top-left corner.
#include "app/Vector.h"
#include "cad/COpcionMenu.h"
#include "cad/ImagenMemoria.h"
#include "platform/Geometry.h"

class CBrenzCAD;

class MenuCAD {
public:
    MenuCAD() : m_opciones(128) {}
    ~MenuCAD();
    MenuCAD(const MenuCAD&) = delete;
    MenuCAD& operator=(const MenuCAD&) = delete;

    // Appends an option; answers its index.
    int AnadirOpcion(int normal, int pulsado, FuncionMenuCAD funcion, void* propietario, std::intptr_t argumento,
                     bool conmutable, bool enGrupo);
    // Zoom extents, zoom window, zoom in, zoom out and layers.
    void CrearOpcionesPrincipales(CBrenzCAD* ventana);
    // The eight options of the measuring menu.
    void CrearOpcionesMedir(CBrenzCAD* ventana);
    // Lays the options out for the window's size, draws the strip image and
    // sets the window's menu strip height (a window too small for one cell
    // keeps its height and gets no buttons).
    void Disponer(CBrenzCAD* ventana);
    void DisponerOpciones(CBrenzCAD* ventana);
    // Copies the strip image, when there is one, to the window's top-left.
    void Pintar(CBrenzCAD* ventana);
    // A press changes the options' states and pictures at once and appends
    // to `aEjecutar` what is to run, in order: the window runs the callbacks
    // once it has let go of its lock, so that a callback that opens a dialog
    // or waits for a worker never holds the window.
    //
    // A touch at a window point: the option under it, when enabled, releases
    // the pressed option of the group, flips when it toggles and runs.
    void PulsarEnPunto(const CPoint& punto, Vector<COpcionMenu>* aEjecutar);
    // The option with that normal bitmap flips when it toggles and runs,
    // enabled or not, without touching the group.
    void PulsarOpcion(int bitmapNormal, Vector<COpcionMenu>* aEjecutar);
    // Shows the pressed picture of the option under the point on the window
    // (the first option shows none); the strip image stays as it was.
    void ResaltarEnPunto(const CPoint& punto, CBrenzCAD* ventana);
    // Presses again the first pressed option of the group other than `salvo`.
    void SoltarGrupo(int salvo, Vector<COpcionMenu>* aEjecutar);
    // The option's callback waits until the touch that pressed it has been
    // handled (see CBrenzCAD::DiferirOpcionMenu).
    void DiferirOpcion(int bitmapNormal);
    void HabilitarOpcion(int bitmapNormal);
    void DeshabilitarOpcion(int bitmapNormal);
    void FijarCallbackOpcion(int bitmapNormal, FuncionMenuCAD funcion, void* propietario, std::intptr_t argumento);

    int NumOpciones() const { return m_opciones.NumElementos(); }
    const COpcionMenu& Opcion(int i) const { return m_opciones.ElementoConst(i); }
    // The first option with that normal bitmap; -1 when none.
    int BuscarOpcion(int bitmapNormal) const;
    const CRect& RectanguloFranja() const { return m_rectFranja; }
    bool TieneFranja() { return m_franja.Existe(); }
    CDC* DCFranja() { return m_franja.DC(); }

private:
    // The end of a press: the toggle's picture and state, the callback
    // to run.
    void Ejecutar(int indice, Vector<COpcionMenu>* aEjecutar);
    // The option's picture into its cell, veiled when it is disabled.
    void DibujarCelda(const COpcionMenu& opcion, int bitmap);
    // The cell cleared and drawn again as the option now stands.
    void RedibujarCelda(int indice);

    Vector<COpcionMenu> m_opciones;
    CRect m_rectFranja{0, 0, 0, 0};
    ImagenMemoria m_franja;
};

// Copies bitmap resource `id` to (x, y) of `destino`, at its own size; 0 when
// the resource is missing (nothing is drawn).
int CopiarBitmapRecurso(CDC* destino, int id, int x, int y);
