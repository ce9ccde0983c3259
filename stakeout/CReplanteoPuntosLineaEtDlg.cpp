/*
 * Guides the rod onto a line by means of a target that moves with the measurements. FijarLinea
 * comes first: it stores both ends and makes the first one the target. TrasMedir then moves the
 * target to the new crossing, and Comparar leaves its result in `comparacion`, which the two
 * normal drawings read, so they have to run after it. `cerrojo` guards that shared result while it
 * is written or drawn.
 */
#include "stakeout/CReplanteoPuntosLineaEtDlg.h"

#include "app/Colores.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "cad/CLineaCAD.h"
#include "cad/CObjetivoCAD.h"
#include "cad/CTextoCAD.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "stakeout/GeometriaLineaReplanteo.h"

namespace {

const char* const CAPA_NORMAL = "NORMAL";
const char* const CAPA_NORMAL_LINEA = "NORMAL_LIN";
constexpr int ALTO_TEXTO_NORMAL = 15;

CLineaCAD* Segmento(const Punto3D* extremos, COLORREF color)
{
    auto* linea = new CLineaCAD(extremos[0], extremos[1]);
    linea->FijarColor(color);
    linea->FijarGrosor(1);
    return linea;
}

} // namespace

void CReplanteoPuntosLineaEtDlg::FijarLinea(const Punto3D& a, const Punto3D& b, int pedir)
{
    p1 = a;
    p2 = b;
    FijarPedirCodigo(pedir);
    FijarObjetivoLinea(a);
}

const char* CReplanteoPuntosLineaEtDlg::TituloDialogo() const { return LeeMensaje(2, 10, 10); }

const char* CReplanteoPuntosLineaEtDlg::TextoObjetivoResultado() const { return LeeMensaje(2, 2, 64); }

// Always the map, whatever ModoReplanteo says; no option of its own.
void CReplanteoPuntosLineaEtDlg::LlenarVista()
{
    cad.MostrarMenu();
    cad.Regenerar();
    CrearVistaConLinea(&cad, p1, p2, MODO_VISTA_MAPA);
    DibujarObjetivo(&cad);
}

void CReplanteoPuntosLineaEtDlg::MedirRemoto() { BuscarPrisma(IniciarBusquedaPrisma); }

// The target moves to where the line of sight through the rod crosses the line.
void CReplanteoPuntosLineaEtDlg::TrasMedir()
{
    // A copy of the reading, so the geometry below works on one consistent set of values without
    // holding the lock.
    const Lectura l = LecturaActual();
    Punto3D t;
    // With no crossing the target stays where it was and the message takes the place of the
    // guidance; nothing is compared or redrawn.
    if (!IntersectarRectas(&p1, &p2, &PuntoEstacion, &l.medido, 0, 0, &t)) {
        {
            std::lock_guard bloqueo(cerrojo);
            textoDiferencias = LeeMensaje(2, 10, 45);
        }
        SetDlgItemText(IDC_RL_DIFERENCIAS, LeeMensaje(2, 10, 45));
        return;
    }
    // The crossing takes the line's height at that place before it becomes the target, because the
    // height guidance is objetivo.z minus the rod's height.
    t.z = InterpolarCotaEnLinea(p1, p2, t);
    FijarObjetivoLinea(t);
    ApuntarObjetivo();
    DibujarObjetivoLinea();
    // This takes a new copy of the reading: `l` was copied before the target moved and still holds
    // the old one. It also fills `comparacion` for the two drawings that follow.
    CompararConObjetivo();
    DibujarNormalVisual();
    DibujarNormalLinea();
    std::lock_guard bloqueo(cerrojo);
    DibujarMedidoLinea(&cad, 0, 0);
}

ReplanteoLineaEt::Guia CReplanteoPuntosLineaEtDlg::Comparar(const Lectura& l, int)
{
    const ComparacionLinea_t c = CompararConLinea(p1, p2, PuntoEstacion, l.medido, l.objetivo, l.distancia,
                                                  l.distanciaObjetivo, ConfiguracionActual.TolLongitudinal);
    {
        // The comparison is calculated outside the lock and stored whole, so a drawing never sees
        // half of it.
        std::lock_guard bloqueo(cerrojo);
        comparacion = c;
    }
    Guia g;
    g.diferencias = c.diferencias;
    // Both flags use TolLongitudinal. With 0.020, a reading 0.015 off along the sight and 0.030
    // off in height is not accepted.
    g.aceptado = c.longitudinalDentro && c.cotaDentro;
    return g;
}

void CReplanteoPuntosLineaEtDlg::OlvidarGuia()
{
    ReplanteoLineaEt::OlvidarGuia();
    std::lock_guard bloqueo(cerrojo);
    // Clearing the flags makes both normal drawings return at once until another comparison finds
    // a normal.
    comparacion = ComparacionLinea_t{};
    // A text of the map leaves no trace only when the map is drawn anew.
    cad.EliminarCapa(CAPA_NORMAL);
    cad.Redibujar();
}

void CReplanteoPuntosLineaEtDlg::CompararConObjetivo()
{
    MostrarGuia(Comparar(LecturaActual(), 1));
}

void CReplanteoPuntosLineaEtDlg::DibujarObjetivoLinea()
{
    std::lock_guard bloqueo(cerrojo);
    // This value in x marks that there is no target yet.
    if (puntoObjetivo.x == SIN_VALOR_REPLANTEO)
        return;
    const char* capa = LeeMensaje(1, 9, 105);
    cad.EliminarCapa(capa);
    cad.AnadirElemento(capa, new CObjetivoCAD(puntoObjetivo, ""));
    cad.FijarDestinoObjetoMovil(puntoObjetivo);
}

void CReplanteoPuntosLineaEtDlg::DibujarNormalVisual()
{
    std::lock_guard bloqueo(cerrojo);
    // segmentoNormal is filled only when this flag is set.
    if (!comparacion.normalVisual)
        return;
    cad.EliminarCapa(CAPA_NORMAL);
    auto* texto = new CTextoCAD(Punto3D{0.0, 0.0, 0.0}, comparacion.textoNormal.c_str());
    texto->FijarFondoTransparente(false)->FijarNegrita(true);
    texto->FijarTamano(ALTO_TEXTO_NORMAL);
    texto->FijarColor(NEGRO);
    texto->FijarCoordenadasMundo(false);
    cad.AnadirElemento(CAPA_NORMAL, texto);
    cad.AnadirElemento(CAPA_NORMAL, Segmento(comparacion.segmentoNormal, VERDE));
}

// The red segments stay: one for each measurement.
void CReplanteoPuntosLineaEtDlg::DibujarNormalLinea()
{
    std::string texto;
    {
        std::lock_guard bloqueo(cerrojo);
        // The chainage label and its red segment also depend on the visual normal having been
        // found. When only the chainage is missing, the label still shows the message held in
        // textoPk.
        if (!comparacion.normalVisual)
            return;
        if (comparacion.pkCalculado)
            cad.AnadirElemento(CAPA_NORMAL_LINEA, Segmento(comparacion.segmentoPk, ROJO));
        texto = comparacion.textoPk;
    }
    // The text was copied under the lock, so the control is written after the lock is released.
    SetDlgItemText(IDC_RP_COTA, texto.c_str());
}
