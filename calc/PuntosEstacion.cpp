/*
 * Turns field-book readings into point coordinates, taking each set-up whose name matches the
 * given base and reducing the readings that follow it. Overloaded accessors let one template walk
 * serve both book representations, and the points it collects are either merged by name into an
 * existing points file or appended to the caller's vector. Record order matters, since a reading
 * belongs to the nearest set-up before it. Results count book records, not points, so a nonzero
 * answer does not mean that a point was computed.
 */
#include "calc/PuntosEstacion.h"

#include <cstring>
#include <vector>

#include "calc/ReduccionObservaciones.h"
#include "data/LevantamientoCompacto.h"
#include "data/LineasFichero.h"
#include "data/UtilidadesFichero.h"

namespace {

// The same walk over a book held whole or compactly.
int Tipo(const Vector<Lev_t>& r, int i) { return r[i].tipo; }
const char* Nombre(const Vector<Lev_t>& r, int i) { return r[i].nombre; }
const char* Codigo(const Vector<Lev_t>& r, int i) { return r[i].codigo; }
int Tipo(const LevantamientoCompacto& r, int i) { return r.Tipo(i); }
const char* Nombre(const LevantamientoCompacto& r, int i) { return r.Nombre(i); }
const char* Codigo(const LevantamientoCompacto& r, int i) { return r.Codigo(i); }

// In a set-up record, horizontal and vertical carry the two set-up values instead of a sighting's
// angles, so the record type must be known before they are used.
struct Medida {
    double horizontal, vertical, distancia, alturaPrisma;
};
Medida Medidas(const Vector<Lev_t>& r, int i)
{
    return {r[i].horizontal, r[i].vertical, r[i].distancia, r[i].alturaPrisma};
}
Medida Medidas(const LevantamientoCompacto& r, int i)
{
    return {r.Horizontal(i), r.Vertical(i), r.Distancia(i), r.AlturaPrisma(i)};
}

// Coordinates of the points of every set-up of the base, in book order.
template <class Libro>
void PuntosDeEstaciones(const Bse_t& base, const Libro& r, std::vector<Pun_t>& puntos)
{
    const int n = r.NumElementos();
    for (int s = 0; s < n; ++s) {
        if (Tipo(r, s) != LEV_ESTACION || CompararNombres(Nombre(r, s), base.nombre) != 0)
            continue;
        // A set-up's instrument height and orientation correction.
        const Medida estacionMedida = Medidas(r, s);
        // The next set-up of whatever name ends the run, while the outer loop goes on to find
        // later set-ups of the same base. With records E1, P, P, E2, P, E1, P and base E1, the
        // readings at 1, 2 and 6 are taken.
        for (int i = s + 1; i < n && Tipo(r, i) != LEV_ESTACION; ++i) {
            if (Tipo(r, i) != LEV_PUNTO)
                continue;
            const Medida p = Medidas(r, i);
            // A reading without distance (angles only) locates no point.
            if (!LecturaConDistancia(p.distancia))
                continue;
            Punto3D calculado;
            const Punto3D estacion{base.x, base.y, base.z};
            if (!CalcularCoordenadasPolares(&calculado, p.distancia, p.horizontal, p.vertical, &estacion,
                                            estacionMedida.horizontal, p.alturaPrisma, estacionMedida.vertical,
                                            base.factorEscala))
                continue;
            Pun_t punto;
            // Clears the fields that are not assigned below, so no indeterminate bytes reach the
            // stored record.
            std::memset(&punto, 0, sizeof punto);
            CopiarTexto(punto.nombre, Nombre(r, i), sizeof punto.nombre - 1);
            punto.x = calculado.x;
            punto.y = calculado.y;
            punto.z = calculado.z;
            CopiarTexto(punto.codigo, Codigo(r, i), sizeof punto.codigo - 1);
            puntos.push_back(punto);
        }
    }
}

// Writes the points computed from the book into the points file.
template <class Libro>
int PuntosAFichero(const Bse_t& base, const Libro& registros, const char* rutaPuntos)
{
    std::vector<Pun_t> calculados;
    PuntosDeEstaciones(base, registros, calculados);
    // With nothing computed or no file present, the points file is neither created nor rewritten.
    if (calculados.empty() || !ExisteFichero(rutaPuntos))
        return registros.NumElementos();
    Vector<Pun_t> puntos;
    if (!LeerFicheroPuntos(puntos, rutaPuntos))
        return registros.NumElementos();
    // A point already in the file is taken out and stored again at the end;
    // the file is rewritten once for all of them.
    for (const Pun_t& punto : calculados) {
        int indice;
        // The search also sees points added earlier in this loop, so when the book reads P1 twice
        // the later reading replaces the earlier one. One match is removed per computed point.
        if (BuscarUltimoPuntoEnVector(punto.nombre, puntos, indice))
            puntos.Eliminar(indice, 1);
        puntos.Anadir(punto);
    }
    EscribirFicheroPuntos(rutaPuntos, puntos);
    return registros.NumElementos();
}

} // namespace

int CalcularPuntosEstacionAFichero(const Bse_t& base, const Vector<Lev_t>& registros, const char* rutaPuntos)
{
    return PuntosAFichero(base, registros, rutaPuntos);
}

int CalcularPuntosEstacionAFichero(const Bse_t& base, const LevantamientoCompacto& registros, const char* rutaPuntos)
{
    return PuntosAFichero(base, registros, rutaPuntos);
}

int CalcularPuntosEstacion(const Bse_t& base, const char* rutaLevantamiento, Vector<Pun_t>& puntos)
{
    LevantamientoCompacto registros;
    LeerFicheroLevantamiento(registros, rutaLevantamiento);
    std::vector<Pun_t> calculados;
    PuntosDeEstaciones(base, registros, calculados);
    // Points are appended without a name search, so existing entries stay and repeated names are
    // kept.
    for (const Pun_t& punto : calculados)
        puntos.Anadir(punto);
    return registros.NumElementos();
}

int CalcularPuntosEstaciones(const Vector<Bse_t>& bases, const char* rutaLevantamiento, Vector<Pun_t>& puntos)
{
    LevantamientoCompacto registros;
    LeerFicheroLevantamiento(registros, rutaLevantamiento);
    // The book is read once and walked again for each base, so points come out grouped in base
    // order, and a base without a set-up adds none.
    for (int b = 0; b < bases.NumElementos(); ++b) {
        std::vector<Pun_t> calculados;
        PuntosDeEstaciones(bases[b], registros, calculados);
        for (const Pun_t& punto : calculados)
            puntos.Anadir(punto);
    }
    return registros.NumElementos();
}
