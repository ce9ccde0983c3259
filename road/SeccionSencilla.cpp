/*
 * Turns a stretch of road into five-point cross sections appended to a Transversal. The chainages
 * are counted first, so a reversed or oversized request is refused before a point is added. Each
 * section then settles its axis elevation, derives the platform edges from the superelevations,
 * and hangs the slope ends on those edges.
 */
#include "road/SeccionSencilla.h"

#include <cmath>
#include <cstdio>

#include "geometria/Geometria.h"
#include "road/Rasante.h"

namespace {

perfilpk_t Punto(double pk, double desplazamiento, double cota, const char* codigo)
{
    perfilpk_t p{};
    p.pk = pk;
    p.desplazamiento = desplazamiento;
    p.cota = cota;
    std::snprintf(p.codigo, sizeof p.codigo, "%s", codigo);
    return p;
}

const char* CodigoTalud(double talud)
{
    // A slope of exactly zero takes the same code as a positive one.
    return talud < 0.0 ? "79" : "99";
}

} // namespace

int ContarPkSeccionesSencillas(const SeccionSencilla_t& datos)
{
    if (datos.pkInicial > datos.pkFinal)
        return -1;
    // A zero or negative interval is reported as too many sections, which also keeps it out of the
    // division below.
    if (datos.intervalo <= 0.0)
        return MAXIMO_SECCIONES_SENCILLAS + 1;
    // The margin is a fraction of an interval: 0 to 0.3 by 0.1 divides to just under 3, and still
    // gives 3 steps, so 4 sections.
    const double pasos = std::floor((datos.pkFinal - datos.pkInicial) / datos.intervalo + 1e-6);
    // Compared as a double, before the cast, so a huge quotient cannot overflow the int.
    return pasos >= MAXIMO_SECCIONES_SENCILLAS ? MAXIMO_SECCIONES_SENCILLAS + 1 : static_cast<int>(pasos) + 1;
}

int GenerarSeccionesSencillas(Transversal& destino, const SeccionSencilla_t& datos, const Ras_t* rasante,
                              int nRasante, const Per_t* peraltes, int nPeraltes)
{
    const int cuantas = ContarPkSeccionesSencillas(datos);
    if (cuantas < 0)
        return SECCIONES_ORDEN;
    if (cuantas > MAXIMO_SECCIONES_SENCILLAS)
        return SECCIONES_DEMASIADAS;
    const bool conRasante = datos.cotaAutomatica && rasante != nullptr && nRasante > 0;
    const bool conPeraltes = datos.peralteAutomatico && peraltes != nullptr && nPeraltes > 0;
    for (int i = 0; i < cuantas; i++) {
        const double pk = datos.pkInicial + i * datos.intervalo;
        double eje = datos.cotaEje;
        if (conRasante && !CalcularCotaRasante(nRasante, rasante, pk, &eje))
            continue;
        eje += datos.incremento;

        double izquierdo = datos.peralteIzquierdo, derecho = datos.peralteDerecho;
        // Automatic superelevation without a table means flat, not the typed percentages.
        if (datos.peralteAutomatico) {
            izquierdo = derecho = 0.0;
            if (conPeraltes && !InterpolarPeralte(pk, &izquierdo, &derecho, peraltes, nPeraltes))
                izquierdo = derecho = 0.0;
        }
        const double bordeIzquierdo = eje + izquierdo / 100.0 * datos.anchoIzquierdo;
        const double bordeDerecho = eje + derecho / 100.0 * datos.anchoDerecho;
        // The slope runs half the platform width beyond the edge: width 4 and ratio 2 end at -6, 1
        // m above the edge; a negative ratio goes down.
        destino.puntos.Anadir(Punto(pk, -1.5 * datos.anchoIzquierdo,
                                    bordeIzquierdo + datos.anchoIzquierdo / 2.0 *
                                                         DividirConTolerancia(1.0, datos.taludIzquierdo),
                                    CodigoTalud(datos.taludIzquierdo)));
        destino.puntos.Anadir(Punto(pk, -datos.anchoIzquierdo, bordeIzquierdo, "40"));
        destino.puntos.Anadir(Punto(pk, 0.0, eje, "0"));
        destino.puntos.Anadir(Punto(pk, datos.anchoDerecho, bordeDerecho, "40"));
        destino.puntos.Anadir(Punto(pk, 1.5 * datos.anchoDerecho,
                                    bordeDerecho + datos.anchoDerecho / 2.0 *
                                                       DividirConTolerancia(1.0, datos.taludDerecho),
                                    CodigoTalud(datos.taludDerecho)));
    }
    return SECCIONES_HECHAS;
}
