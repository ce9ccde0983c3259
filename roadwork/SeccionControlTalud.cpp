#include "roadwork/SeccionControlTalud.h"

#include <cmath>

#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/ReduccionObservaciones.h"
#include "data/CamposLinea.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"
#include "road/Rasante.h"
#include "roadwork/CotasSeccionReplanteo.h"
#include "roadwork/TextosGuia.h"
#include "common/CCotaReferenciaDlg.h"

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

int CompararControlTalud(double distancia, double horizontal, double vertical, const DisenoControlTalud_t& diseno,
                         ComparacionTalud_t* c)
{
    // 1. The rod's coordinates.
    c->resultado = TALUD_SIN_COORDENADAS;
    Punto3D p{};
    if (!CalcularCoordenadasPolares(&p, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato,
                                    AlturaPrisma, CorreccionOrientacion, FactorEscala))
        return c->resultado;
    c->puntoMedido = p;
    // 2. Its chainage and offset.
    c->resultado = TALUD_FUERA_EJE;
    Eje_t pie{};
    double desplazamiento = 0.0;
    if (!CalcularPkDesplazamientoEnEje(&c->puntoMedido, diseno.nEje, diseno.eje, &pie, &desplazamiento, 0, 0,
                                       diseno.indiceEje))
        return c->resultado;
    c->pk = pie.pk;
    c->desplazamiento = desplazamiento;
    // 3.
    TextoPk(c->infoPk, c->pk);
    // 4. The side.
    c->resultado = TALUD_EN_EJE;
    int lado = LadoJalonTalud(desplazamiento);
    if (lado < 0)
        return c->resultado;
    // 5. The slope segment at the rod's elevation.
    c->resultado = TALUD_SIN_SEGMENTO;
    Transversal& secciones = *diseno.transversales;
    char texto[LONGITUD_MENSAJE_CARRETERA] = {};
    Punto3D p1{}, p2{};
    if (!CalcularCotaProyectoSeccion(&p1, &p2, c->pk, p.z, lado, secciones, diseno.rasante, diseno.nRasante,
                                     c->titulo, texto))
        return c->resultado;
    c->resultado = TALUD_COMPARADO;
    // 6. Where the slope has the rod's elevation.
    double desplazamientoProyecto = 0.0;
    if (DesplazamientoEnTalud(p1, p2, p.z, &desplazamientoProyecto)) {
        c->desplazamientoProyecto = desplazamientoProyecto;
        int dentroLinea = 0, dentroDesplazamiento = 0;
        TextoGuiaSeccion(c->infoMov, &PuntoEstacion, &c->puntoMedido, diseno.eje, diseno.nEje, c->pk, SIN_VALOR,
                         desplazamiento, desplazamientoProyecto, 0.0, diseno.toleranciaDesplazamiento,
                         &dentroLinea, &dentroDesplazamiento);
    } else {
        CopiarTexto(c->infoMov, LeeMensaje(2, 9, 156), sizeof c->infoMov - 1);
    }
    // 7. The reference elevation, from the cross sections.
    CCotaReferenciaDlg referencia(nullptr);
    char titulo[LONGITUD_MENSAJE_CARRETERA] = {};
    double cotaTeo = SIN_VALOR;
    const char* codigo = diseno.codigoReferencia != nullptr ? diseno.codigoReferencia : "";
    if (codigo[0] == '\0') {
        if (!referencia.CalcularCotaPkDesp(&cotaTeo, titulo, texto, 0.0, c->pk, desplazamiento, secciones,
                                           MODO_COTA_TRANSVERSALES, diseno.rasante, diseno.nRasante, nullptr, 0))
            cotaTeo = SIN_VALOR;
        TextoCotaDiferencia(c->infoCota, p.z, cotaTeo, "(A.)");
    } else {
        if (MismoTextoSinMayusculas(codigo, "0"))
            lado = 2;
        if (referencia.CalcularCotaPkCodigo(&cotaTeo, titulo, texto, 0.0, c->pk, desplazamiento, codigo, lado,
                                            secciones, MODO_COTA_TRANSVERSALES, diseno.rasante, diseno.nRasante,
                                            nullptr, 0)) {
            TextoCotaDiferencia(c->infoCota, p.z, cotaTeo, FormatearTexto("(%s)", codigo).c_str());
        } else {
            cotaTeo = SIN_VALOR;
            TextoCota(c->infoCota, p.z);
        }
    }
    c->cotaReferencia = cotaTeo;
    return c->resultado;
}

void SituarJalonTalud(const ComparacionTalud_t& c, Punto3D* puntoMedido, double* pk, double* desplazamiento)
{
    if (c.resultado == TALUD_SIN_COORDENADAS)
        return;
    *puntoMedido = c.puntoMedido;
    if (c.resultado == TALUD_FUERA_EJE)
        return;
    *pk = c.pk;
    *desplazamiento = c.desplazamiento;
}
