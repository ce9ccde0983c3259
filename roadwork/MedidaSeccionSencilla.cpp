#include "roadwork/MedidaSeccionSencilla.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "road/Rasante.h"
#include "roadwork/TablasCarretera.h"
#include "roadwork/TextosGuia.h"
#include "stakeout/ResultadoReplanteo.h"

int CargarDatosSeccionSencilla(int peralteAutomatico, double* toleranciaTransversal, std::vector<Eje_t>& eje,
                               int* numEje, std::vector<Ras_t>& rasante, int* numRasante,
                               std::vector<Per_t>& peraltes, int* numPeraltes)
{
    if (!CargarConfiguracion(&ConfiguracionActual))
        return 0;
    *toleranciaTransversal = ConfiguracionActual.TolTransversal;

    const int lecturaEje[2] = {7, 95}, lecturaRasante[2] = {7, 96}, lecturaPeraltes[2] = {7, 97};
    if (!CargarEjeCarretera(eje, numEje, lecturaEje) ||
        !CargarRasanteCarretera(rasante, numRasante, lecturaRasante, nullptr))
        return 0;

    *numPeraltes = 0;
    peraltes.clear();
    if (peralteAutomatico && !CargarPeraltesCarretera(peraltes, numPeraltes, lecturaPeraltes))
        return 0;
    return 1;
}

int CalcularSeccionSencilla(SeccionSencillaCalculada_t* seccion, double* cotaRasante, char* mensaje,
                            const SeccionReplanteo_t& datos, const Ras_t* rasante, int numRasante,
                            const Per_t* peraltes, int numPeraltes, double pk, int lado, double zMedida)
{
    *cotaRasante = SIN_VALOR;
    double cotaEje = datos.cotaEje;
    if (datos.cotaAutomatica) {
        if (!CalcularCotaRasante(numRasante, rasante, pk, &cotaEje)) {
            FormatearEn(mensaje, LONGITUD_MENSAJE_CARRETERA, "%s", LeeMensaje(2, 9, 171));
            return 0;
        }
        *cotaRasante = cotaEje;
    }
    double izquierdo = datos.peralteIzquierdo, derecho = datos.peralteDerecho;
    if (datos.peralteAutomatico) {
        if (!InterpolarPeralte(pk, &izquierdo, &derecho, peraltes, numPeraltes)) {
            FormatearEn(mensaje, LONGITUD_MENSAJE_CARRETERA, "%s", LeeMensaje(2, 9, 172));
            return 0;
        }
        izquierdo /= 100.0;
        derecho /= 100.0;
    }
    *seccion = ConstruirSeccionSencilla(datos, cotaEje + datos.incremento, izquierdo, derecho, lado, zMedida);
    return 1;
}

void CompararSeccionSencilla(ComparacionSeccionSencilla_t* r, const SeccionSencillaCalculada_t& seccion,
                             int modoDesnivel, const Punto3D& estacion, const Punto3D& medido, Eje_t* eje,
                             int numEje, double pk, double desplazamiento, double toleranciaTransversal)
{
    // The level difference has no value until the slope meets the rod's
    // elevation and the section has a design elevation to compare with.
    double dZ = SIN_VALOR;
    r->cotaComparada = SIN_VALOR;
    r->guia[0] = '\0';
    double objetivo = 0.0;
    if (!DesplazamientoObjetivoSeccion(&objetivo, seccion, medido.z)) {
        FormatearEn(r->guia, sizeof r->guia, "%s", LeeMensaje(2, 9, 156));
    } else {
        int dentroLinea = 0, dentroDesplazamiento = 0;
        TextoGuiaSeccion(r->guia, &estacion, &medido, eje, numEje, pk, SIN_VALOR, desplazamiento, objetivo, 0.0,
                         toleranciaTransversal, &dentroLinea, &dentroDesplazamiento);
        double cota = 0.0;
        if (CotaComparacionSeccion(&cota, seccion, modoDesnivel, desplazamiento)) {
            r->cotaComparada = cota;
            dZ = medido.z - cota;
        }
    }
    // No design height to compare with: "dZ *", never the mark as a number.
    r->textoCota = (dZ == SIN_VALOR ? FormatearMensaje(2, 9, 271, medido.z) : FormatearMensaje(2, 9, 173, medido.z, dZ)) +
                   LeeMensaje(2, 9, modoDesnivel == 0 ? 174 : 175);
}

int LeerCotaSeccionSencilla(const char* incremento, const char* cotaEje, int n, double* valorIncremento,
                            double* valorCota, int* campo)
{
    if (!LeerRealTecleado(nullptr, 0, incremento, valorIncremento)) {
        *campo = 0;
        return 0;
    }
    if (n == 2 && !LeerRealTecleado(nullptr, 0, cotaEje, valorCota)) {
        *campo = 1;
        return 0;
    }
    return 1;
}

// A section with no design height compared records none.
static_assert(SIN_VALOR == COTA_PROYECTO_SIN_VALOR);

PuntoRes_t ResultadoSeccionSencilla(const Punto3D& medido, double cotaComparada, double pk,
                                    const char* descripcion)
{
    const Punto3D proyecto{medido.x, medido.y, cotaComparada};
    PuntoRes_t r = ResultadoReplanteo(medido, proyecto, descripcion, "");
    FormatearEn(r.notas, sizeof r.notas, LeeMensaje(2, 9, 170), pk);
    return r;
}
