/*
 * Adds the project's points and bases to a map window, one content code at a time. A project
 * without the file, or whose file cannot be read, simply adds nothing and no error is reported.
 */
#include "stakeout/CargaDatosReplanteo.h"

#include <memory>

#include "app/Mensajes.h"
#include "cad/CBaseCAD.h"
#include "cad/CPuntosProyectoCAD.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"

namespace {

constexpr int CODIGO_PUNTOS = 0;
constexpr int CODIGO_BASES = 1;

void CargarPuntos(CBrenzCAD* ventana)
{
    char ruta[256] = {};
    auto puntos = std::make_unique<CPuntosProyectoCAD>();
    // The checks run left to right, so the file is read only once its path is known. On any early
    // return the unique_ptr frees the points; release() passes them on only when there is
    // something to show.
    if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) != 1 || !LeerFicheroPuntos(*puntos, ruta)
        || puntos->NumPuntos() == 0)
        return;
    ventana->AnadirElemento(LeeMensaje(0, 4, 134), puntos.release());
}

void CargarBases(CBrenzCAD* ventana)
{
    char ruta[256] = {};
    Vector<Bse_t> bases(128);
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) != 1 || !LeerFicheroBases(bases, ruta))
        return;
    const char* capa = LeeMensaje(0, 4, 135);
    for (int i = 0; i < bases.NumElementos(); ++i) {
        const Bse_t& b = bases[i];
        ventana->AnadirElemento(capa, new CBaseCAD(Punto3D{b.x, b.y, b.z}, b.nombre));
    }
}

} // namespace

void CargarDatosProyecto(CBrenzCAD* ventana, const int* codigos, int n)
{
    // The codes are taken as they come and not checked for repeats: 0 given twice loads the points
    // twice.
    for (int i = 0; i < n; ++i) {
        if (codigos[i] == CODIGO_PUNTOS)
            CargarPuntos(ventana);
        else if (codigos[i] == CODIGO_BASES)
            CargarBases(ventana);
    }
}
