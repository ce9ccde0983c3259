// The reading of the rod in the slope heads and feet stake-out: from the
// reduced point to the chainage, the side, cut or fill, the slope in use, the
// catch point at the rod's elevation and the texts that guide the crew.
#include <cmath>

#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/ReduccionObservaciones.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"
#include "road/PkDesplazamiento.h"
#include "roadwork/CabezasPies.h"
#include "roadwork/CotasSeccionReplanteo.h"
#include "roadwork/TextosCota.h"
#include "roadwork/TextosGuia.h"
#include "common/CCotaReferenciaDlg.h"

namespace {

constexpr int LADO_EJE_CABEZAS_PIES = 2;
// Two lines closer than this in slope do not meet.
constexpr double TOLERANCIA_PARALELAS = 0.0001;
const char* const SUFIJO_AUTOMATICO = "(A.)";

struct Textos {
    char pk[LONGITUD_TEXTO_GUIA] = {};
    char guia[LONGITUD_TEXTO_GUIA] = {};
    char cota[LONGITUD_TEXTO_GUIA] = {};
};

bool Finito(const Punto3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The reference code names the axis: "0", or "Eje" in any case.
bool CodigoDeEje(const char* codigo)
{
    return std::strcmp(codigo, "0") == 0 || CompararNombres(codigo, "Eje") == 0;
}

// Where the slope from the edge (o, z), outwards on `lado` at rise `s` per
// metre, reaches the elevation `cota`: 1 with its offset, 0 beyond the reach
// of the slope or with a slope as level as the ground line.
int OffsetCorte(double* corte, double o, double z, double s, int lado, double cota)
{
    if (std::fabs(s) < TOLERANCIA_PARALELAS)
        return 0;
    const double hacia = lado == 0 ? -ALCANCE_TALUD : ALCANCE_TALUD;
    const Punto3D borde{o, z, 0.0};
    const Punto3D final{o + hacia, z + ALCANCE_TALUD * s, 0.0};
    const Punto3D izquierda{-ALCANCE_TALUD, cota, 0.0};
    const Punto3D derecha{ALCANCE_TALUD, cota, 0.0};
    Punto3D punto;
    if (!IntersectarRectas(&borde, &final, &izquierda, &derecha, 1, 0, &punto))
        return 0;
    *corte = punto.x;
    return 1;
}

// The steps shared by the two kinds of reading; `continua` chooses the texts
// of a polled reading.
LecturaCabezasPies_t Procesar(CabezasPies_t& e, double distancia, double horizontal, double vertical, int remoto,
                              int continua)
{
    LecturaCabezasPies_t r;
    Textos t;
    // What an earlier reading found is forgotten: a reading that stops
    // before it settles its side leaves no design point to record against.
    e.pkMedido = SIN_VALOR;
    e.desplazamientoMedido = SIN_VALOR;
    e.puntoObjetivo = Punto3D{SIN_VALOR, SIN_VALOR, SIN_VALOR};
    // 2. The rod from the station. A reading that gives no finite point (a
    // zero distance or zenith angle) is no measurement.
    Punto3D medido;
    if (!CalcularCoordenadasPolares(&medido, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato,
                                    AlturaPrisma, CorreccionOrientacion, FactorEscala) ||
        !Finito(medido)) {
        if (remoto)
            r.estado = LeeMensaje(2, continua ? 8 : 7, continua ? 10 : 32);
        else
            r.error = LeeMensaje(2, 7, 51);
        return r;
    }
    e.puntoMedido = medido;
    // 3. Its chainage and offset.
    Eje_t pie{};
    double desplazamiento = 0.0;
    if (!CalcularPkDesplazamientoEnEje(&medido, e.nEje, e.eje.data(), &pie, &desplazamiento, 0, 1, &e.indiceEje)) {
        if (continua)
            r.textoPk = LeeMensaje(2, 7, 99);
        else if (remoto)
            r.estado = LeeMensaje(2, 7, 33);
        else
            r.error = LeeMensaje(2, 7, 33);
        return r;
    }
    e.pkMedido = pie.pk;
    e.desplazamientoMedido = desplazamiento;
    // 4. The chainage line.
    TextoPkDesplazamientoMedido(t.pk, sizeof t.pk, e.pkMedido, desplazamiento);
    r.textoPk = t.pk;
    // 5. The side, and its design catch point as the target.
    if (desplazamiento < -TOLERANCIA_EJE_CABEZAS_PIES) {
        e.lado = 0;
        e.puntoObjetivo = e.puntoIzquierdo;
    } else if (desplazamiento > TOLERANCIA_EJE_CABEZAS_PIES) {
        e.lado = 1;
        e.puntoObjetivo = e.puntoDerecho;
    } else {
        r.mostrarPk = 1;
        if (remoto)
            r.estado = LeeMensaje(2, continua ? 8 : 7, continua ? 1 : 34);
        else
            r.error = LeeMensaje(2, 7, 34);
        return r;
    }
    // 6. The edge: where the side slope of the section begins.
    double zBorde = 0.0, oBorde = 0.0;
    char titulo[LONGITUD_MENSAJE_CARRETERA] = {}, texto[LONGITUD_MENSAJE_CARRETERA] = {};
    if (!CalcularCotaTaludSeccion(&zBorde, &oBorde, e.pkMedido, e.lado, e.rasante.data(), e.nRasante, e.secciones,
                                  titulo, texto)) {
        r.mostrarPk = 1;
        r.tituloError = titulo;
        r.error = texto;
        return r;
    }
    // 7. The section's own slope, from the grade of its outermost segment.
    double pendiente = 0.0;
    int interpolado = 0;
    const double s1 = e.secciones.PendienteBorde(&pendiente, e.pkMedido, e.lado, &interpolado, titulo, texto)
                          ? pendiente / 100.0
                          : SIN_VALOR;
    const bool conPendiente = s1 != SIN_VALOR;
    // 8. Ground above the edge is cut, at or below it fill; the section's
    // slope serves when it goes the right way, the data entry's otherwise.
    if (medido.z > zBorde) {
        e.taludOpcional = conPendiente && s1 >= 0.0 ? 0 : 1;
        e.taludEnUso = e.taludOpcional ? e.taludDesmonte : s1;
    } else {
        e.taludOpcional = conPendiente && s1 < 0.0 ? 0 : 1;
        e.taludEnUso = e.taludOpcional ? e.taludTerraplen : s1;
    }
    // 9. The catch point at the rod's elevation, and the move onto it.
    double corte = 0.0;
    if (OffsetCorte(&corte, oBorde, zBorde, e.taludEnUso, e.lado, medido.z)) {
        int dentroLinea = 0, dentroDesplazamiento = 0;
        TextoGuiaSeccion(t.guia, &PuntoEstacion, &medido, e.eje.data(), e.nEje, e.pkMedido, e.pkActual,
                         desplazamiento, corte, e.toleranciaLinea, e.toleranciaDesplazamiento, &dentroLinea,
                         &dentroDesplazamiento);
    } else {
        FormatearEn(t.guia, sizeof t.guia, "%s", LeeMensaje(2, 9, 156));
    }
    r.textoGuia = t.guia;
    // 10. The elevation against the reference: the edge's, or that of the
    // section point bearing the reference code.
    double referencia = zBorde;
    std::string sufijo = SUFIJO_AUTOMATICO;
    if (e.modoReferencia != 0 && e.codigoReferencia[0] != '\0' && e.cotaReferencia != nullptr) {
        const int ladoCodigo = CodigoDeEje(e.codigoReferencia) ? LADO_EJE_CABEZAS_PIES : e.lado;
        double cota = 0.0;
        if (e.cotaReferencia->CalcularCotaPkCodigo(&cota, titulo, texto, 0.0, e.pkMedido, desplazamiento,
                                                   e.codigoReferencia, ladoCodigo, e.secciones,
                                                   MODO_COTA_TRANSVERSALES, e.rasante.data(), e.nRasante, nullptr,
                                                   0)) {
            referencia = cota;
            sufijo = FormatearTexto("(%s)", e.codigoReferencia);
        }
    }
    TextoCotaDiferencia(t.cota, medido.z, referencia, sufijo.c_str());
    r.textoCota = t.cota;
    // 11.
    r.completa = 1;
    return r;
}

} // namespace

LecturaCabezasPies_t ProcesarLectura(CabezasPies_t& e, double distancia, double horizontal, double vertical,
                                     int remoto)
{
    return Procesar(e, distancia, horizontal, vertical, remoto, 0);
}

LecturaCabezasPies_t ProcesarLecturaContinua(CabezasPies_t& e, double distancia, double horizontal, double vertical,
                                             int remoto)
{
    return Procesar(e, distancia, horizontal, vertical, remoto, 1);
}
