#include "datamgmt/HerramientasVista.h"

#include "app/Colores.h"
#include "common/ObjetoDibujo.h"
#include "platform/Wnd.h"

namespace {

bool EsDeDosPuntos(int modo)
{
    return modo == MODO_VISTA_VENTANA || modo == MODO_VISTA_DESPLAZAR;
}

} // namespace

const BotonHerramienta BOTONES_HERRAMIENTA[NUM_BOTONES_HERRAMIENTA] = {
    {IDC_VISTA_ACERCAR, MODO_VISTA_ACERCAR, 1, 311, 311, 311},
    {IDC_VISTA_ALEJAR, MODO_VISTA_ALEJAR, 1, 310, 310, 310},
    {IDC_VISTA_VENTANA, MODO_VISTA_VENTANA, 0, 272, 272, 252},
    {IDC_VISTA_EXTENSION, MODO_VISTA_EXTENSION, 1, 270, 270, 270},
    {IDC_VISTA_ANTERIOR, MODO_VISTA_ANTERIOR, 1, 271, 271, 271},
    {IDC_VISTA_DESPLAZAR, MODO_VISTA_DESPLAZAR, 0, 338, 338, 337},
    {IDC_VISTA_INFORMACION, MODO_VISTA_INFORMACION, 0, 334, 334, 257},
};

int HerramientasVista::ElegirModo(int modo)
{
    PrimerPuntoFijado = 0;
    Modo = modo;
    for (const BotonHerramienta& b : BOTONES_HERRAMIENTA)
        if (b.modo == modo)
            return b.inmediato;
    return 0;
}

int HerramientasVista::Pulsar(const Punto3D& p)
{
    if (Modo == MODO_VISTA_INFORMACION)
        return PULSACION_CONSULTA;
    if (!PrimerPuntoFijado) {
        PrimerPunto = p;
        PrimerPuntoFijado = 1;
        return PULSACION_NADA;
    }
    // With a rubber figure the window and pan tools end at the release,
    // never at a press.
    if (EsDeDosPuntos(Modo) && !DosPulsaciones)
        return PULSACION_NADA;
    SegundoPunto = p;
    PrimerPuntoFijado = 0;
    return PULSACION_EJECUTAR;
}

int HerramientasVista::Mover(const Punto3D& p, VistaDibujo& vista)
{
    if (!PrimerPuntoFijado || !EsDeDosPuntos(Modo))
        return 0;
    const bool ventana = Modo == MODO_VISTA_VENTANA;
    int& enPantalla = ventana ? GomaVentana : GomaDesplazar;
    if (SinGoma) {
        enPantalla = 1;
        return 0;
    }
    auto figura = [ventana](const Punto3D& a, const Punto3D& b, COLORREF color) -> ObjetoDibujo* {
        if (ventana)
            return new Rectangulo(a, b, 1, color, 0);
        return new Recta(a, b, 1, color, 0, 1, 1);
    };
    vista.BorrarObjetos(1);
    if (enPantalla)
        vista.Anadir(figura(GomaAnterior[0], GomaAnterior[1], BLANCO));
    vista.Anadir(figura(PrimerPunto, p, NEGRO));
    vista.Redibujar(0);
    GomaAnterior[0] = PrimerPunto;
    GomaAnterior[1] = p;
    enPantalla = 1;
    return 1;
}

int HerramientasVista::Soltar(const Punto3D& p)
{
    int ejecutar = 0;
    if ((Modo == MODO_VISTA_VENTANA && GomaVentana) || (Modo == MODO_VISTA_DESPLAZAR && GomaDesplazar)) {
        SegundoPunto = p;
        PrimerPuntoFijado = 0;
        GomaVentana = GomaDesplazar = 0;
        ejecutar = 1;
    }
    if (Modo == MODO_VISTA_VENTANA)
        GomaVentana = 0;
    else if (Modo == MODO_VISTA_DESPLAZAR)
        GomaDesplazar = 0;
    return ejecutar;
}

void HerramientasVista::Ejecutar(VistaDibujo& vista, const std::function<void()>& reconstruir,
                                 const std::function<void()>& repintar)
{
    if (Modo == MODO_VISTA_EXTENSION) {
        AjustarAlPintar = 1;
        repintar();
        return;
    }
    // The rubber figure took the drawing's place in the view.
    if (EsDeDosPuntos(Modo) && !DosPulsaciones && !SinGoma)
        reconstruir();
    AplicarHerramientaVista(vista, Modo, PrimerPunto, SegundoPunto);
}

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

Punto3D PuntoEnPanel(const CWnd& dialogo, const CWnd& panel, const VistaDibujo& vista, CPoint punto)
{
    RECT r;
    panel.GetWindowRect(&r);
    dialogo.ScreenToClient(&r);
    Punto3D p;
    vista.PantallaAPunto(punto.x - r.left, punto.y - r.top, &p);
    return p;
}
