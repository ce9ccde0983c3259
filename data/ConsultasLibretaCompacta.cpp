#include "data/ConsultasLibretaCompacta.h"

#include <algorithm>
#include <vector>

#include "data/LineasFichero.h"

namespace {

template <class Incluir, class Antes>
int Seleccionar(const LevantamientoCompacto& libreta, Vector<int>& indices, Incluir incluir, Antes antes)
{
    std::vector<int> elegidos;
    for (int i = 0; i < libreta.NumElementos(); ++i) {
        if (incluir(i))
            elegidos.push_back(i);
    }
    // The Vector queries sort their copies with this same sort and order, so
    // records that compare equal come out in the same order here.
    std::sort(elegidos.begin(), elegidos.end(), antes);
    indices.Vaciar();
    for (int i : elegidos)
        indices.Anadir(i);
    return indices.NumElementos();
}

} // namespace

int IndicesEstaciones(const LevantamientoCompacto& libreta, Vector<int>& indices)
{
    indices.Vaciar();
    for (int i = 0; i < libreta.NumElementos(); ++i) {
        if (libreta.Tipo(i) == LEV_ESTACION)
            indices.Anadir(i);
    }
    return indices.NumElementos();
}

int IndicesPuntos(const LevantamientoCompacto& libreta, Vector<int>& indices, const char* estacion)
{
    // Each name's number is worked out once, not on every comparison; the
    // sort sees the same comparisons, so the order is the same.
    struct Clave {
        long numero;
        int indice;
    };
    std::vector<Clave> elegidos;
    for (int i = 0; i < libreta.NumElementos(); ++i) {
        if (libreta.Tipo(i) == LEV_PUNTO && (!estacion || CompararNombres(libreta.Estacion(i), estacion) == 0))
            elegidos.push_back({ValorNumericoNombre(libreta.Nombre(i)), i});
    }
    std::sort(elegidos.begin(), elegidos.end(), [](const Clave& a, const Clave& b) { return a.numero < b.numero; });
    indices.Vaciar();
    for (const Clave& c : elegidos)
        indices.Anadir(c.indice);
    return indices.NumElementos();
}

int IndicesLecturas(const LevantamientoCompacto& libreta, Vector<int>& indices)
{
    return Seleccionar(
        libreta, indices,
        [&](int i) {
            // The second of a face pair follows the reading that starts it.
            const bool segundo = i >= 1 && libreta.PrimeroDePar(i - 1) == 1 && libreta.Tipo(i - 1) == LEV_LECTURA;
            return libreta.Tipo(i) == LEV_LECTURA && !segundo;
        },
        [&](int a, int b) {
            int c = CompararNombres(libreta.Estacion(a), libreta.Estacion(b));
            if (c == 0)
                c = CompararNombres(libreta.Nombre(a), libreta.Nombre(b));
            return c < 0;
        });
}

int MayorNumeroPuntoLevantamiento(const LevantamientoCompacto& libreta)
{
    int mayor = 0;
    for (int i = 0; i < libreta.NumElementos(); ++i) {
        if (libreta.Tipo(i) == LEV_PUNTO)
            mayor = MayorNumeroConNombre(mayor, libreta.Nombre(i));
    }
    return mayor;
}

int BuscarPuntoEnLevantamiento(const char* nombre, const LevantamientoCompacto& libreta, int& indice)
{
    for (int i = 0; i < libreta.NumElementos(); ++i) {
        if (libreta.Tipo(i) == LEV_PUNTO && CompararNombres(libreta.Nombre(i), nombre) == 0) {
            indice = i;
            return 1;
        }
    }
    return 0;
}

int AnadirPuntoLevantamiento(LevantamientoCompacto& libreta, int numero, double horizontal, double vertical,
                             double distancia, double alturaPrisma, const char* codigo)
{
    Lev_t r;
    RegistroPuntoLevantamiento(r, numero, horizontal, vertical, distancia, alturaPrisma, codigo);
    return libreta.Anadir(r);
}

void EliminarEstacion(LevantamientoCompacto& libreta, const Lev_t& estacion)
{
    int i = 0;
    while (i < libreta.NumElementos()) {
        if (libreta.Tipo(i) != LEV_ESTACION || CompararNombres(libreta.Nombre(i), estacion.nombre) != 0 ||
            libreta.Horizontal(i) != estacion.horizontal || libreta.Vertical(i) != estacion.vertical) {
            ++i;
            continue;
        }
        // The set-up ends at its first point or at the next station: a
        // following set-up is never taken with it.
        int fin = i + 1;
        while (fin < libreta.NumElementos() && libreta.Tipo(fin) == LEV_LECTURA)
            ++fin;
        libreta.Eliminar(i, fin - i);
    }
}
