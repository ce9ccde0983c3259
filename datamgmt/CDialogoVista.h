#pragma once
// The base of the data views that carry the tool set of HerramientasVista:
// the seven tool buttons with their handlers and message-map entries, the
// light view and the pane it is painted on, the paint and the close. A view
// adds its objects (ConstruirDibujo) and, where its tools do more than zoom
// and pan, its own EjecutarModo; its message map lists only what it adds.
#include "app/dialogs/CDialogoZUVEX.h"
#include "common/VistaDibujo.h"
#include "datamgmt/HerramientasVista.h"
#include "geometria/Punto3D.h"
#include "platform/Controls.h"

class CDialogoVista : public CDialogoZUVEX {
public:
    // `idPanel`: the template's static control the view is painted on.
    CDialogoVista(UINT plantilla, CWnd* padre, int idPanel);

    // Rebuilds the view's objects and repaints it (fitted to them while
    // AjustarAlPintar is set); nothing before the pane exists.
    virtual void Dibujar();
    // Carries out the current tool.
    virtual void EjecutarModo();

    int Modo() const { return m_herramientas.Modo; }
    int AjustarAlPintar() const { return m_herramientas.AjustarAlPintar; }
    VistaDibujo& Vista() { return m_vista; }

protected:
    // Fills the view with the view's objects.
    virtual void ConstruirDibujo() = 0;
    // A tool button: its mode, and the tool carried out at once when it acts
    // at the press of its button.
    virtual void ElegirHerramienta(int modo);
    // The view on its pane and the pictures of the tool buttons.
    void IniciarVista();
    // The pointer over the dialog, as a world point of the view.
    Punto3D PuntoEnPanel(CPoint punto) const;
    // Other pictures for the tool button `boton.id`, after IniciarVista.
    void CambiarDibujoBoton(const BotonHerramienta& boton);

    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnAcercar();
    afx_msg void OnAlejar();
    afx_msg void OnVentana();
    afx_msg void OnExtension();
    afx_msg void OnAnterior();
    afx_msg void OnDesplazar();
    afx_msg void OnInformacion();
    // The rubber figure of the window and pan tools, for the views that
    // follow the pointer (they list these two in their message maps).
    afx_msg void OnMouseMove(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

protected:
    HerramientasVista m_herramientas;
    VistaDibujo m_vista;
    CStatic m_panel;

private:
    int m_idPanel;
    CBitmapButton m_botones[NUM_BOTONES_HERRAMIENTA];
};
