/*
 * Opens a modal drawing window with the project's data and turns the element designated there into
 * a name, a value and coordinates for the caller. The window calls DibujarProyecto to load its
 * contents; after OK the designated element is read from the drawing while the dialog object still
 * exists.
 */
#include "stakeout/CadLeerPunto.h"

#include "cad/BitmapsMenuCAD.h"
#include "cad/CCadDlg.h"
#include "data/LineasFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"

namespace {

void DibujarProyecto(CBrenzCAD* ventana, void*)
{
    Vector<int> codigos(128);
    for (int codigo : {CONTENIDO_CARTOGRAFIA, CONTENIDO_SHAPES, CONTENIDO_WMS, CONTENIDO_PUNTOS, CONTENIDO_BASES})
        codigos.Anadir(codigo);
    CBrenzcadLeyendoDlg cargador;
    cargador.Cargar(ventana, &codigos, "");
    ventana->CrearMenuPrincipal();
    ventana->AnadirOpcionMenu(BMP_INFO, BMP_INFO_PULSADO, CBrenzCAD::MenuInfo, ventana, 0, 1, 1);
    ventana->MostrarMenu();
    ventana->Regenerar();
    ventana->Redibujar();
}

} // namespace

int DesignarElementoCad(ElementoDesignado_t* elemento)
{
    CCadDlg dlg;
    dlg.FijarCallbackDibujo(DibujarProyecto, nullptr);
    dlg.MostrarEstado = false;
    // Cancelling and accepting without a designated element have separate return codes, and both
    // leave *elemento untouched.
    if (dlg.DoModal() != IDOK)
        return DESIGNACION_CANCELADA;
    InfoElementoCAD info;
    if (!dlg.Dibujo().InfoElementoDesignado(&info))
        return DESIGNACION_VACIA;
    // The detail line the element chose names the point.
    *elemento = ElementoDesignado_t{};
    CopiarTexto(elemento->informacion, info.texto, sizeof elemento->informacion - 1);
    // `tipo` serves as the index of the chosen detail line. Outside the list only `informacion` is
    // filled, yet the result is still DESIGNACION_HECHA.
    if (info.tipo >= 0 && info.tipo < info.detalle.NumElementos()) {
        const InfoElemento_t& linea = info.detalle[info.tipo];
        CopiarTexto(elemento->nombre, linea.etiqueta, sizeof elemento->nombre - 1);
        CopiarTexto(elemento->valor, linea.valor, sizeof elemento->valor - 1);
        elemento->x = linea.x;
        elemento->y = linea.y;
        elemento->z = linea.z;
    }
    return DESIGNACION_HECHA;
}
