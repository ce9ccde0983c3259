#include "roadwork/SeccionSencillaReplanteo.h"

#include <algorithm>

#include "geometria/Geometria.h"

namespace {

// The elevation of segment a-b at offset x, when x lies on it.
int CotaEnSegmento(double* cota, const Punto3D& a, const Punto3D& b, double x)
{
    if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
        return 0;
    *cota = InterpolarLineal(a.x, b.x, a.y, b.y, x);
    return 1;
}

} // namespace

LadoSeccion LadoDesplazamiento(double desplazamiento)
{
    if (desplazamiento < -BANDA_EJE_SECCION)
        return LADO_IZQUIERDO;
    if (desplazamiento > BANDA_EJE_SECCION)
        return LADO_DERECHO;
    return LADO_EJE;
}

SeccionSencillaCalculada_t ConstruirSeccionSencilla(const SeccionReplanteo_t& d, double cotaEje,
                                                   double peralteIzquierdo, double peralteDerecho, int lado,
                                                   double zMedida)
{
    SeccionSencillaCalculada_t s;
    s.cotaEje = cotaEje;
    s.cotaBordeIzquierdo = cotaEje + d.anchoIzquierdo * peralteIzquierdo;
    s.cotaBordeDerecho = cotaEje + d.anchoDerecho * peralteDerecho;
    const double sentido = lado == LADO_DERECHO ? 1.0 : -1.0;
    const double ancho = lado == LADO_DERECHO ? d.anchoDerecho : d.anchoIzquierdo;
    const double borde = lado == LADO_DERECHO ? s.cotaBordeDerecho : s.cotaBordeIzquierdo;
    s.pendiente = zMedida > borde ? d.pendienteDesmonte : d.pendienteTerraplen;
    s.arranque = {sentido * ancho, borde, 0.0};
    s.fin = {sentido * (ancho + LONGITUD_TALUD_SECCION), borde + LONGITUD_TALUD_SECCION * s.pendiente, 0.0};
    return s;
}

int DesplazamientoObjetivoSeccion(double* desplazamiento, const SeccionSencillaCalculada_t& s, double zMedida)
{
    const double z1 = s.arranque.y, z2 = s.fin.y;
    if (z1 == z2 || zMedida < std::min(z1, z2) || zMedida > std::max(z1, z2))
        return 0;
    *desplazamiento = InterpolarLineal(z1, z2, s.arranque.x, s.fin.x, zMedida);
    return 1;
}

int CotaComparacionSeccion(double* cota, const SeccionSencillaCalculada_t& s, int modo, double desplazamiento)
{
    if (modo == 0) {
        *cota = s.arranque.y;
        return 1;
    }
    const Punto3D eje{0.0, s.cotaEje, 0.0};
    return CotaEnSegmento(cota, s.arranque, s.fin, desplazamiento) ||
           CotaEnSegmento(cota, s.arranque, eje, desplazamiento);
}

void PuntosVistaSeccionSencilla(Punto3D puntos[5], const SeccionSencillaCalculada_t& s, double anchoIzquierdo,
                                double anchoDerecho)
{
    const double g = s.pendiente;
    puntos[0] = {-3.0 * anchoIzquierdo, s.cotaBordeIzquierdo + 2.0 * anchoIzquierdo * g, 0.0};
    puntos[1] = {-anchoIzquierdo, s.cotaBordeIzquierdo, 0.0};
    puntos[2] = {0.0, s.cotaEje, 0.0};
    puntos[3] = {anchoDerecho, s.cotaBordeDerecho, 0.0};
    puntos[4] = {3.0 * anchoDerecho, s.cotaBordeDerecho + 2.0 * anchoDerecho * g, 0.0};
}
