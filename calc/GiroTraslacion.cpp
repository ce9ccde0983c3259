/*
 * Both operations change the list in place and pass over unmarked points. The turn goes through
 * polar form, keeping the plan distance to the origin and changing only the azimuth. The shift is
 * worked out first by CalcularDesplazamiento and then added.
 */
#include "calc/GiroTraslacion.h"

#include <cmath>
#include <cstring>

#include "calc/Utilidades.h"
#include "geometria/Angulos.h"
#include "geometria/Geometria.h"

int EstaMarcado(const Pun_t& punto)
{
    return std::strcmp(punto.marca, "1") == 0 ? 1 : 0;
}

int HayPuntosMarcados(const Vector<Pun_t>& puntos)
{
    for (int i = 0; i < puntos.NumElementos(); i++)
        if (EstaMarcado(puntos[i]))
            return 1;
    return 0;
}

void GirarPuntosMarcados(Vector<Pun_t>& puntos, const Punto3D& origen, double angulo)
{
    for (int i = 0; i < puntos.NumElementos(); i++) {
        Pun_t& p = puntos[i];
        if (!EstaMarcado(p))
            continue;
        const Punto3D punto{p.x, p.y, p.z};
        const double r = DistanciaPlana(&origen, &punto);
        if (r == 0.0)
            continue;
        // A point due north of the origin turned by 100 gon ends due east, at x = origen.x + r.
        const double t = NormalizarAngulo(CalcularAzimut(&origen, &punto) + angulo) * GON_A_RADIANES;
        p.x = CoordenadaSinMenosCero(origen.x + r * std::sin(t));
        p.y = CoordenadaSinMenosCero(origen.y + r * std::cos(t));
    }
}

Punto3D CalcularDesplazamiento(int modo, const Punto3D& origen, const Punto3D& destino)
{
    if (modo == 1)
        return destino;
    // From (10, 10, 0) to (15, 8, 2) the shift is (5, -2, 2).
    return Punto3D{destino.x - origen.x, destino.y - origen.y, destino.z - origen.z};
}

void TrasladarPuntosMarcados(Vector<Pun_t>& puntos, const Punto3D& desplazamiento)
{
    for (int i = 0; i < puntos.NumElementos(); i++) {
        Pun_t& p = puntos[i];
        if (!EstaMarcado(p))
            continue;
        p.x = CoordenadaSinMenosCero(p.x + desplazamiento.x);
        p.y = CoordenadaSinMenosCero(p.y + desplazamiento.y);
        p.z = CoordenadaSinMenosCero(p.z + desplazamiento.z);
    }
}
