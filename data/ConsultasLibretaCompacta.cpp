#include "data/ConsultasLibretaCompacta.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/LineasFichero.h"
#include "data/NumerosPunto.h"
#include "geometria/Geometria.h"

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

int AnadirLecturaLevantamiento(LevantamientoCompacto& libreta, const char* nombre, double horizontal, double vertical,
                               double distancia, double alturaPrisma, const char* codigo, int posicion)
{
    Lev_t r;
    RegistroLecturaLevantamiento(r, nombre, horizontal, vertical, distancia, alturaPrisma, codigo);
    if (posicion >= 0 && posicion < libreta.NumElementos())
        return libreta.Fijar(posicion, r) ? posicion : -1;
    return libreta.Anadir(r);
}

int PromediarDireccionesEstacion(const LevantamientoCompacto& libreta, const char* estacion, const char* objetivo,
                                 Lev_t& lectura, Lev_t& registroEstacion)
{
    // Directions are averaged as unit vectors, so that readings on either
    // side of north (399.99 and 0.01) average to 0, not to 200.
    double sumaSeno = 0.0, sumaCoseno = 0.0;
    int directa = -1, suEstacion = -1;
    const int n = libreta.NumElementos();
    for (int s = 0; s < n; ++s) {
        if (libreta.Tipo(s) != LEV_ESTACION || CompararNombres(libreta.Nombre(s), estacion) != 0)
            continue;
        for (int i = s + 1; i < n && libreta.Tipo(i) != LEV_ESTACION; ++i) {
            if (libreta.Tipo(i) != LEV_LECTURA || CompararNombres(libreta.Nombre(i), objetivo) != 0)
                continue;
            // The second of a face pair follows the record that starts it.
            double h;
            if (libreta.PrimeroDePar(i - 1) == 1) {
                h = NormalizarAngulo(libreta.Horizontal(i) + 200.0);
            } else {
                h = libreta.Horizontal(i);
                directa = i;
                suEstacion = s;
            }
            sumaSeno += std::sin(h * GON_A_RADIANES);
            sumaCoseno += std::cos(h * GON_A_RADIANES);
        }
    }
    if (directa < 0)
        return -1;
    libreta.Registro(directa, lectura);
    libreta.Registro(suEstacion, registroEstacion);
    lectura.horizontal = NormalizarAngulo(std::atan2(sumaSeno, sumaCoseno) * RADIANES_A_GON);
    return 1;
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
