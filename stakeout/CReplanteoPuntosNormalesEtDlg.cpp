/*
 * Stakes out one point derived from a line, calculated once when the data are given and not moved
 * by the readings. FijarDatos has to run before the view is filled, since the view is built from
 * the stored line ends and target. The configured ModoReplanteo decides which view is built, and
 * the menu option switches it later.
 */
#include "stakeout/CReplanteoPuntosNormalesEtDlg.h"

#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "instrument/Equipo.h"
#include "stakeout/GeometriaLineaReplanteo.h"

void CReplanteoPuntosNormalesEtDlg::FijarDatos(const Punto3D& a, const Punto3D& b, double alo, double travesia,
                                               double espesor, int pedir)
{
    p1 = a;
    p2 = b;
    FijarPedirCodigo(pedir);
    // On a level line at height 10, alo 20, travesia 3 and espesor 0.2 give a target 20 along, 3
    // to the right and 10.2 high.
    FijarObjetivoLinea(CalcularPuntoNormal(a, b, alo, travesia, espesor));
}

const char* CReplanteoPuntosNormalesEtDlg::TituloDialogo() const { return LeeMensaje(2, 2, 62); }

const char* CReplanteoPuntosNormalesEtDlg::TextoObjetivoResultado() const { return LeeMensaje(2, 2, 68); }

void CReplanteoPuntosNormalesEtDlg::LlenarVista()
{
    // `this` travels as an integer and OpcionModoVista casts it back, so the dialog must outlive
    // the option.
    AnadirOpcionReplanteo(&cad, BMP_MODO_VISTA, BMP_MODO_VISTA_PULSADO, OpcionModoVista, this);
    cad.MostrarMenu();
    cad.Regenerar();
    CrearVistaConLinea(&cad, p1, p2, ConfiguracionActual.ModoReplanteo);
    if (ConfiguracionActual.ModoReplanteo == MODO_VISTA_MAPA)
        DibujarObjetivo(&cad);
}

int CReplanteoPuntosNormalesEtDlg::GirarAlApuntar() const
{
    // The instrument is turned only while tracking is off.
    return EquipoEsRobotizada() && !EquipoTieneSoportaRC2() && m_linea->trackingActivo.load() == 0;
}

int CReplanteoPuntosNormalesEtDlg::ModoVistaMedida() const { return ConfiguracionActual.ModoReplanteo; }

void CReplanteoPuntosNormalesEtDlg::OpcionModoVista(void* v, std::intptr_t dialogo)
{
    auto* ventana = static_cast<CBrenzCAD*>(v);
    auto* dlg = reinterpret_cast<CReplanteoPuntosNormalesEtDlg*>(dialogo);
    std::lock_guard bloqueo(dlg->cerrojo);
    dlg->CambiarModoVistaLinea(ventana, dlg, dlg->p1, dlg->p2);
}
