#include "roadwork/SeccionControlTalud.h"

#include <cmath>

#include "data/LineasFichero.h"
#include "geometria/Geometria.h"
#include "road/Rasante.h"

namespace {

perfilpk_t PuntoManual(double pk, double desplazamiento, double cota, const char* codigo)
{
    perfilpk_t p{};
    p.pk = pk;
    p.desplazamiento = desplazamiento;
    p.cota = cota;
    CopiarTexto(p.codigo, codigo, sizeof p.codigo - 1);
    return p;
}

} // namespace

void ConstruirSeccionManual(Transversal& transversales, const Eje_t* eje, int nEje, const Ras_t* rasante,
                            int nRasante, int automatico, double cotaEje, double anchoPlataforma, double talud)
{
    const double a = anchoPlataforma;
    const double w = a < 1.0 ? 1.0 : a / 2.0;
    const char* fin = talud < 0.0 ? CODIGO_FIN_TALUD_DESMONTE : CODIGO_FIN_TALUD;
    const double subida = w * DividirConTolerancia(1.0, talud);
    transversales.puntos.FijarNumElementos(0);
    transversales.indice.FijarNumElementos(0);
    if (nEje <= 0 || eje == nullptr)
        return;
    const double primero = eje[0].pk, ultimo = eje[nEje - 1].pk;
    // Counted in steps, so that no rounding of a running sum drops the last one.
    for (int k = 0; primero + k * PASO_SECCION_MANUAL <= ultimo; ++k) {
        const double pk = primero + k * PASO_SECCION_MANUAL;
        double z = cotaEje;
        if (automatico && nRasante > 0 && !CalcularCotaRasante(nRasante, rasante, pk, &z))
            continue;
        transversales.puntos.Anadir(PuntoManual(pk, -(a + w), z + subida, fin));
        transversales.puntos.Anadir(PuntoManual(pk, -a, z, CODIGO_FIN_PLATAFORMA));
        transversales.puntos.Anadir(PuntoManual(pk, 0.0, z, CODIGO_EJE_MANUAL));
        transversales.puntos.Anadir(PuntoManual(pk, a, z, CODIGO_FIN_PLATAFORMA));
        transversales.puntos.Anadir(PuntoManual(pk, a + w, z + subida, fin));
    }
}

int LadoJalonTalud(double desplazamiento)
{
    if (desplazamiento < -TOLERANCIA_EJE_TALUD)
        return 0;
    if (desplazamiento > TOLERANCIA_EJE_TALUD)
        return 1;
    return -1;
}

int DesplazamientoEnTalud(const Punto3D& p1, const Punto3D& p2, double cota, double* desplazamiento)
{
    const Punto3D h1{-SEMIANCHO_HORIZONTAL_TALUD, cota, 0.0}, h2{SEMIANCHO_HORIZONTAL_TALUD, cota, 0.0};
    Punto3D corte{};
    if (!IntersectarRectas(&p1, &p2, &h1, &h2, 1, 0, &corte))
        return 0;
    *desplazamiento = corte.x;
    return 1;
}

bool LecturaSondeoValida(double distancia, double horizontal, double vertical)
{
    return distancia > 0.0 && horizontal >= 0.0 && vertical > 0.0;
}
