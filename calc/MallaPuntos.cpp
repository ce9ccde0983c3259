#include "calc/MallaPuntos.h"

#include <cstdio>

#include "calc/PoligonoPuntos.h"
#include "calc/Utilidades.h"
#include "compartido/CamposNumericos.h"
#include "data/NumerosPunto.h"
#include "geometria/Geometria.h"

Punto3D PuntoADistanciaEnTramo(const Punto3D& a, const Punto3D& b, double s)
{
    const double d = DistanciaPlana(&a, &b);
    if (d == 0.0)
        return a;
    const double t = s / d;
    return Punto3D{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

int EstaDentroDelTramo(const Punto3D& a, const Punto3D& b, const Punto3D& c)
{
    return DistanciaPlana(&a, &c) <= DistanciaPlana(&a, &b) ? 1 : 0;
}

int IncrementarNombrePunto(Pun_t& punto)
{
    int numero = 0;
    if (!EsNumeroPuntoTecleado(punto.nombre, &numero))
        return 0;
    const int siguiente = NumeroPuntoSiguiente(numero);
    if (siguiente == 0)
        return 0;
    std::snprintf(punto.nombre, sizeof punto.nombre, "%d", siguiente);
    return 1;
}

int EstaDentroDeContorno(Vector<Pun_t>& contorno, const Punto3D& p)
{
    if (contorno.NumElementos() <= 2)
        return 1;
    return PuntoEnPoligono(contorno, &p);
}

Punto3D DesplazarFilaMalla(const Malla_t& malla, const Punto3D& p, double distancia)
{
    // Square to the base line rather than due north, so that a base line
    // running north gives rows side by side instead of on top of each other;
    // for a base line running east this is north.
    const double d = DistanciaPlana(&malla.inicio, &malla.fin);
    const double ux = (malla.fin.x - malla.inicio.x) / d;
    const double uy = (malla.fin.y - malla.inicio.y) / d;
    return Punto3D{p.x - uy * distancia, p.y + ux * distancia, p.z};
}

namespace {

// Keeps one point; false once the grid is full.
bool Guardar(Vector<Pun_t>& generados, const Pun_t& registro, const Punto3D& p, int& cuenta)
{
    Pun_t punto = registro;
    punto.x = CoordenadaSinMenosCero(p.x);
    punto.y = CoordenadaSinMenosCero(p.y);
    punto.z = CoordenadaSinMenosCero(p.z);
    generados.Anadir(punto);
    return ++cuenta < MAXIMO_PUNTOS_MALLA;
}

} // namespace

int GenerarMallaPuntos(const Malla_t& malla, Vector<Pun_t>& contorno, const Pun_t& plantilla,
                       Vector<Pun_t>& generados)
{
    if (!EsNumeroPuntoTecleado(plantilla.nombre, nullptr))
        return -1;
    const int antes = generados.NumElementos();
    int cuenta = 0;
    bool sinNombres = false;
    Pun_t registro = plantilla;
    // Keeps a later point under the next name; false once the grid is full
    // or the names have run out.
    auto siguiente = [&](const Punto3D& p) {
        if (!IncrementarNombrePunto(registro)) {
            sinNombres = true;
            return false;
        }
        return Guardar(generados, registro, p, cuenta);
    };
    // A grid that cannot be named whole is not generated in part.
    auto terminar = [&] {
        if (!sinNombres)
            return cuenta;
        generados.FijarNumElementos(antes);
        return -1;
    };
    const double h = malla.anchoCelda;
    Punto3D a = malla.inicio;
    Punto3D b = malla.fin;
    double s = h;
    double q = malla.separacion;
    int j = 0;
    bool siguienteDesplazada = true;

    if (EstaDentroDeContorno(contorno, a) && !Guardar(generados, registro, a, cuenta))
        return cuenta;
    for (;;) {
        const Punto3D c = PuntoADistanciaEnTramo(a, b, s);
        // A row of no length (a staggered start that lands on its end) holds its start only.
        if (DistanciaPlana(&a, &b) > 0.0 && EstaDentroDelTramo(a, b, c)) {
            if (EstaDentroDeContorno(contorno, c) && !siguiente(c))
                return terminar();
            s += h;
            continue;
        }
        // The row is done: the next one, staggered every second time.
        b = DesplazarFilaMalla(malla, malla.fin, q);
        if (malla.tresbolillo && siguienteDesplazada) {
            a = PuntoADistanciaEnTramo(DesplazarFilaMalla(malla, malla.inicio, q), b, h / 2.0);
            siguienteDesplazada = false;
        } else {
            a = DesplazarFilaMalla(malla, malla.inicio, q);
            siguienteDesplazada = true;
        }
        s = h;
        q += malla.separacion;
        if (++j >= malla.filas)
            return cuenta;
        if (EstaDentroDeContorno(contorno, a) && !siguiente(a))
            return terminar();
    }
}
