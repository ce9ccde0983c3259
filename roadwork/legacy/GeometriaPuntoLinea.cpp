#include "roadwork/legacy/GeometriaPuntoLinea.h"

#include <cmath>

#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"
#include "road/TablaEje.h"
#include "stakeout/GeometriaLineaReplanteo.h"

int CruzarRectasEnPlanta(const Punto3D& a1, const Punto3D& a2, const Punto3D& b1, const Punto3D& b2,
                         Punto3D* cruce)
{
    const double la = DistanciaPlana(&a1, &a2), lb = DistanciaPlana(&b1, &b2);
    if (la < LONGITUD_MINIMA_LINEA || lb < LONGITUD_MINIMA_LINEA)
        return 0;
    // The sine of the angle between the two directions.
    const double seno = ((a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x)) / (la * lb);
    if (std::fabs(seno) < SENO_MINIMO_CRUCE)
        return 0;
    return IntersectarRectas(&a1, &a2, &b1, &b2, 0, 0, cruce);
}

int CotaLineaEnPunto(const Punto3D& a, const Punto3D& b, const Punto3D& punto, double* pk, double* cota)
{
    if (!LineaConDireccion(a, b))
        return 0;
    Eje_t linea[2];
    CrearEjeRecta(&linea[0], &linea[1], &a, &b);
    Eje_t pie{};
    double desplazamiento = 0.0;
    if (!CalcularPkDesplazamientoProlongado(&punto, 2, linea, &pie, &desplazamiento))
        return 0;
    *pk = pie.pk;
    *cota = PuntoEnLineaADistancia(a, b, pie.pk).z;
    return 1;
}
