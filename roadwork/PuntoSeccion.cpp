#include "roadwork/PuntoSeccion.h"

#include "common/CCotaReferenciaDlg.h"
#include "stakeout/CReplanteoComunEt.h"

namespace {

// The file binary fractions leave on a difference typed to the millimetre
// (712.501 - 712.500 is 0.00099999999997): such a difference is not within
// a millimetre's tolerance.
constexpr double MARGEN_TOLERANCIA = 1e-9;

} // namespace

double CotaProyectoSeccion(char* mensaje, double pk, double desplazamiento, Transversal& secciones,
                           const Ras_t* rasante, int nRasante)
{
    char segundaLinea[256] = "";
    mensaje[0] = '\0';
    double cota = SIN_VALOR_REPLANTEO;
    CCotaReferenciaDlg referencia;
    if (!referencia.CalcularCotaPkDesp(&cota, mensaje, segundaLinea, 0.0, pk, desplazamiento, secciones,
                                       MODO_COTA_TRANSVERSALES, rasante, nRasante, nullptr, 0))
        return SIN_VALOR_REPLANTEO;
    mensaje[0] = '\0';
    return cota;
}

Punto3D PuntoProyectoSeccion(const Punto3D& medido, double cotaProyecto)
{
    return {medido.x, medido.y, cotaProyecto};
}

std::string TextoCotaSeccion(double zMedida, double zProyecto, double tolerancia, int* dentro)
{
    // The shared height text takes the design height first and labels it
    // so; the measured one goes second, and its sign rule then reads cut
    // for a rod above the design.
    CReplanteoComunEt comun;
    std::string comparacion, texto;
    *dentro = 0;
    comun.TextoCabezasPies(comparacion, texto, zProyecto, zMedida, tolerancia - MARGEN_TOLERANCIA, dentro);
    return texto;
}
