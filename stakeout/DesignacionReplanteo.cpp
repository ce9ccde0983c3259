/*
 * Turns the element designated on a drawing window into a design point, which PuntoDeElemento
 * accepts only when the selected detail line lies exactly at the designated position.
 */
#include "stakeout/DesignacionReplanteo.h"

#include "cad/CItemCAD.h"

namespace {

bool EsPuntoOVertice(int tipoItem)
{
    switch (tipoItem) {
    case ITEM_PUNTO_SIMPLE:
    case ITEM_PUNTO:
    case ITEM_PUNTO_CON_TEXTO:
    case ITEM_LINEA:
    case ITEM_POLILINEA:
    case ITEM_EJE:
        return true;
    default:
        return false;
    }
}

} // namespace

int PuntoDeElemento(const InfoElementoCAD& info, Punto3D* punto)
{
    if (info.texto[0] == '\0' || !EsPuntoOVertice(info.tipoItem))
        return 0;
    // The detail line the designation selects is the vertex under it.
    if (info.tipo < 0 || info.tipo >= info.detalle.NumElementos())
        return 0;
    const InfoElemento_t& v = info.detalle.ElementoConst(info.tipo);
    // No tolerance is applied, and only x and y are compared; the height handed back is the
    // vertex's own.
    if (v.x != info.x || v.y != info.y)
        return 0;
    *punto = Punto3D{v.x, v.y, v.z};
    return 1;
}

int PuntoDesignado(CBrenzCAD* ventana, Punto3D* punto)
{
    InfoElementoCAD info;
    if (!ventana->InfoElementoDesignado(&info))
        return 0;
    // A refused element's 0 becomes -1, leaving 0 for nothing designated; neither writes *punto.
    return PuntoDeElemento(info, punto) ? 1 : -1;
}
