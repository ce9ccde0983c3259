/*
 * Finds the base nearest to a point in plan and fills a view with one symbol per base. Both
 * functions read the caller's array of n bases and keep nothing between calls.
 */
#include "datamgmt/legacy/DibujoBases.h"

#include <cmath>

#include "app/Colores.h"
#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "data/LineasFichero.h"
#include "platform/WinTypes.h"

namespace {

constexpr int TAMANO_SIMBOLO_BASE = 8;
constexpr int OPCION_TAMANO_BASE = 5;

// The point record a base's symbol carries for its labels.
Pun_t PuntoDeBase(const Bse_t& b)
{
    // Starts all zero, so the fields not set below stay zero.
    Pun_t p{};
    CopiarTexto(p.nombre, b.nombre, sizeof p.nombre - 1);
    p.x = b.x;
    p.y = b.y;
    p.z = b.z;
    CopiarTexto(p.codigo, b.texto, sizeof p.codigo - 1);
    return p;
}

} // namespace

int BuscarBaseCercana(const Bse_t* bases, int n, const Punto3D& p, Bse_t* destino)
{
    // -1 stands for no base yet, so the first one is taken whatever its distance. With distances
    // 5, 3 and 3 the result is index 1, because an equal distance does not replace an earlier one.
    int mejor = -1;
    double menor = 0.0;
    for (int i = 0; i < n; i++) {
        const double d = std::hypot(bases[i].x - p.x, bases[i].y - p.y);
        if (mejor < 0 || d < menor) {
            mejor = i;
            menor = d;
        }
    }
    if (mejor < 0)
        return 0;
    *destino = bases[mejor];
    return 1;
}

void AnadirObjetosBases(VistaDibujo& vista, const Bse_t* bases, int n, const int opciones[6])
{
    vista.Limpiar();
    vista.BorrarObjetos(1);
    const int informacion = 1;
    for (int i = 0; i < n; i++) {
        const Bse_t& b = bases[i];
        const Pun_t punto = PuntoDeBase(b);
        vista.Anadir(new CPunto(Punto3D{b.x, b.y, b.z}, FIGURA_TRIANGULO, ROJO, TAMANO_SIMBOLO_BASE,
                                opciones[OPCION_TAMANO_BASE], nullptr, &informacion, &punto, opciones));
    }
}
