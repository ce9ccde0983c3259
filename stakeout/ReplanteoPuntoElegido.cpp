#include "stakeout/ReplanteoPuntoElegido.h"

#include <cstring>

#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "stakeout/CReplanteoLeerPuntoDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"

namespace {

// The index of the chosen point in the points file as the stake-out reads it:
// a point of the file ("P_" and its name) whose coordinates were not typed
// over; -1 for any other point.
int IndicePuntoElegido(const CReplanteoLeerPuntoDlg& elegido)
{
    if (std::strncmp(elegido.descripcion, "P_", 2) != 0)
        return -1;
    char ruta[256] = {};
    Vector<Pun_t> puntos(128);
    int i = -1;
    if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) != 1 || !LeerFicheroPuntos(puntos, ruta) ||
        !BuscarUltimoPuntoEnVector(elegido.descripcion + 2, puntos, i))
        return -1;
    const Pun_t& p = puntos[i];
    return MismasCoordenadas(p.x, p.y, p.z, elegido.puntoX, elegido.puntoY, elegido.puntoZ) ? i : -1;
}

} // namespace

void ReplantearPuntosElegidos(CWnd* padre)
{
    for (;;) {
        CReplanteoLeerPuntoDlg elegir(padre);
        // A design point is chosen, not measured.
        elegir.FijarPuntoInicial(Punto3D{0.0, 0.0, 0.0}, 1);
        if (elegir.DoModal() != IDOK)
            return;
        CReplanteoPuntosEtDlg replanteo(padre);
        const int indice = IndicePuntoElegido(elegir);
        if (indice >= 0)
            replanteo.FijarObjetivosLista(OBJETIVO_INDIVIDUAL, indice, indice, 0, "", 0);
        else
            replanteo.FijarObjetivoCoordenadas(OBJETIVO_COORDENADAS, elegir.puntoX, elegir.puntoY, elegir.puntoZ, 0);
        replanteo.DoModal();
    }
}
