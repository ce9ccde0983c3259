/*
 * Stakes out the crossing of two lines as a fixed target point. FijarLineas stores the four end
 * points and sets the target from their intersection; LlenarVista and the view switch later draw
 * both lines from those stored points, so it has to run before the dialog is shown.
 */
#include "stakeout/CReplanteoInterseccionLineasEtDlg.h"

#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "instrument/Equipo.h"
#include "stakeout/GeometriaLineaReplanteo.h"

int CReplanteoInterseccionLineasEtDlg::FijarLineas(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3,
                                                   const Punto3D& p4, int pedir)
{
    p[0] = p1;
    p[1] = p2;
    p[2] = p3;
    p[3] = p4;
    FijarPedirCodigo(pedir);
    Punto3D i;
    // On 0 the four points are already stored but the target stays as it was.
    if (!InterseccionLineasConCota(p1, p2, p3, p4, &i))
        return 0;
    FijarObjetivoLinea(i);
    return 1;
}

const char* CReplanteoInterseccionLineasEtDlg::TituloDialogo() const { return LeeMensaje(2, 2, 47); }

const char* CReplanteoInterseccionLineasEtDlg::TextoObjetivoResultado() const { return LeeMensaje(2, 2, 68); }

void CReplanteoInterseccionLineasEtDlg::PrepararTextos()
{
    ReplanteoPuntoFijoEt::PrepararTextos();
    GetDlgItem(IDC_RL_AUXILIAR)->ShowWindow(SW_HIDE);
}

void CReplanteoInterseccionLineasEtDlg::LlenarVista()
{
    AnadirOpcionReplanteo(&cad, BMP_MODO_VISTA, BMP_MODO_VISTA_PULSADO, OpcionModoVista, this);
    cad.MostrarMenu();
    cad.Regenerar();
    // The first map shows the points; only the view switch goes through the
    // two-line view, which hides them.
    if (ConfiguracionActual.ModoReplanteo == MODO_VISTA_MAPA) {
        CrearMapaInterseccion(&cad, p);
        DibujarObjetivo(&cad);
    } else {
        // Here the mode is not the map, so this builds the bubble view.
        CrearVistaConDosLineas(&cad, p[0], p[1], p[2], p[3], ConfiguracionActual.ModoReplanteo);
    }
}

int CReplanteoInterseccionLineasEtDlg::GirarAlApuntar() const
{
    // Both conditions count: a robotic instrument with RC2 support gives 0, as does one that is
    // not robotic.
    return EquipoEsRobotizada() && !EquipoTieneSoportaRC2();
}

void CReplanteoInterseccionLineasEtDlg::OpcionModoVista(void* v, std::intptr_t dialogo)
{
    auto* ventana = static_cast<CBrenzCAD*>(v);
    auto* dlg = reinterpret_cast<CReplanteoInterseccionLineasEtDlg*>(dialogo);
    // Held for the whole switch, so that a thread drawing under this lock cannot reach a
    // half-built view.
    std::lock_guard bloqueo(dlg->cerrojo);
    dlg->CambiarModoVistaDosLineas(ventana, dlg, dlg->p[0], dlg->p[1], dlg->p[2], dlg->p[3]);
}
