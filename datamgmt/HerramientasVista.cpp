#include "datamgmt/HerramientasVista.h"

#include "datamgmt/VistaDibujo.h"

const BotonHerramienta BOTONES_HERRAMIENTAS[NUM_BOTONES_HERRAMIENTAS] = {
    {IDC_HERRAMIENTA_ACERCAR, 311, 311, 311},   {IDC_HERRAMIENTA_ALEJAR, 310, 310, 310},
    {IDC_HERRAMIENTA_VENTANA, 272, 272, 252},   {IDC_HERRAMIENTA_EXTENSION, 270, 270, 270},
    {IDC_HERRAMIENTA_ANTERIOR, 271, 271, 271},  {IDC_HERRAMIENTA_DESPLAZAR, 338, 338, 337},
    {IDC_HERRAMIENTA_INFO, 334, 334, 257},
};

void EnlazarBotones(CDataExchange* dx, CBitmapButton* botones, const BotonHerramienta* tabla, int n)
{
    for (int i = 0; i < n; i++)
        DDX_Control(dx, tabla[i].id, botones[i]);
}

void CargarBotones(CBitmapButton* botones, const BotonHerramienta* tabla, int n)
{
    for (int i = 0; i < n; i++)
        botones[i].LoadBitmaps(tabla[i].normal, tabla[i].seleccionado, tabla[i].foco);
}

Punto3D PuntoEnPanel(const CWnd& dialogo, const CWnd& panel, const VistaDibujo& vista, CPoint punto)
{
    RECT r;
    panel.GetWindowRect(&r);
    dialogo.ScreenToClient(&r);
    Punto3D p;
    vista.PantallaAPunto(punto.x - r.left, punto.y - r.top, &p);
    return p;
}

int AplicarHerramientaVista(VistaDibujo& vista, int modo, const Punto3D& p1, const Punto3D& p2)
{
    switch (modo) {
    case MODO_VISTA_ACERCAR:
        vista.Acercar();
        return 1;
    case MODO_VISTA_ALEJAR:
        vista.Alejar();
        return 1;
    case MODO_VISTA_VENTANA:
        vista.ZoomVentana(p1, p2, 1);
        return 1;
    case MODO_VISTA_ANTERIOR:
        vista.VolverVistaAnterior();
        return 1;
    case MODO_VISTA_DESPLAZAR:
        vista.Desplazar(p1, p2);
        return 1;
    default:
        return 0;
    }
}
