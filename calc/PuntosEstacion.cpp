#include "calc/PuntosEstacion.h"

#include <cstring>
#include <vector>

#include "calc/ReduccionObservaciones.h"
#include "data/ConsultasLevantamiento.h"
#include "data/LineasFichero.h"
#include "data/UtilidadesFichero.h"

namespace {

// Coordinates of the points of every set-up of the base, in book order.
void PuntosDeEstaciones(const Bse_t& base, const Vector<Lev_t>& r, std::vector<Pun_t>& puntos)
{
    RecorrerEstacion(r, base.nombre, [&](int i, int s) {
        const Lev_t& p = r[i];
        if (p.tipo != LEV_PUNTO)
            return true;
        Punto3D calculado;
        const Punto3D estacion{base.x, base.y, base.z};
        if (!CalcularCoordenadasPolares(&calculado, p.distancia, p.horizontal, p.vertical, &estacion,
                                        r[s].horizontal, p.alturaPrisma, r[s].vertical, base.factorEscala))
            return true;
        Pun_t punto;
        std::memset(&punto, 0, sizeof punto);
        CopiarTexto(punto.nombre, p.nombre, sizeof punto.nombre - 1);
        punto.x = calculado.x;
        punto.y = calculado.y;
        punto.z = calculado.z;
        CopiarTexto(punto.codigo, p.codigo, sizeof punto.codigo - 1);
        puntos.push_back(punto);
        return true;
    });
}

} // namespace

int CalcularPuntosEstacionAFichero(const Bse_t& base, const Vector<Lev_t>& registros, const char* rutaPuntos)
{
    std::vector<Pun_t> calculados;
    PuntosDeEstaciones(base, registros, calculados);
    if (calculados.empty() || !ExisteFichero(rutaPuntos))
        return registros.NumElementos();
    Vector<Pun_t> puntos;
    if (!LeerFicheroPuntos(puntos, rutaPuntos))
        return registros.NumElementos();
    // A point already in the file is taken out and stored again at the end;
    // the file is rewritten once for all of them.
    for (const Pun_t& punto : calculados) {
        int indice;
        if (BuscarUltimoPuntoEnVector(punto.nombre, puntos, indice))
            puntos.Eliminar(indice, 1);
        puntos.Anadir(punto);
    }
    EscribirFicheroPuntos(rutaPuntos, puntos);
    return registros.NumElementos();
}

int CalcularPuntosEstacion(const Bse_t& base, const char* rutaLevantamiento, Vector<Pun_t>& puntos)
{
    Vector<Lev_t> registros;
    LeerFicheroLevantamiento(registros, rutaLevantamiento);
    std::vector<Pun_t> calculados;
    PuntosDeEstaciones(base, registros, calculados);
    for (const Pun_t& punto : calculados)
        puntos.Anadir(punto);
    return registros.NumElementos();
}

int CalcularPuntosEstaciones(const Vector<Bse_t>& bases, const char* rutaLevantamiento, Vector<Pun_t>& puntos)
{
    Vector<Lev_t> registros;
    LeerFicheroLevantamiento(registros, rutaLevantamiento);
    for (int b = 0; b < bases.NumElementos(); ++b) {
        std::vector<Pun_t> calculados;
        PuntosDeEstaciones(bases[b], registros, calculados);
        for (const Pun_t& punto : calculados)
            puntos.Anadir(punto);
    }
    return registros.NumElementos();
}
