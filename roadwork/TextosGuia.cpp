#include "roadwork/TextosGuia.h"

#include <cmath>
#include <string>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "geometria/Geometria.h"
#include "road/PuntoPkDesplazamiento.h"
#include "roadwork/AzimutSolar.h"
#include "roadwork/DescomposicionDesplazamiento.h"

Punto3D ObjetivoGuiaAnterior{SIN_VALOR, SIN_VALOR, SIN_VALOR};

namespace {

const char* TextoGpsGuia(int numero) { return LeeMensaje(1, 4, numero); }
const char* Est(int numero) { return LeeMensaje(2, 9, numero); }
const char* SinDatos() { return LeeMensaje(0, 8, 75); }

// Offset distance from the section axis, offset beyond it, towards it.
struct EtiquetasDesplazamiento {
    const char* ladoContrario;
    const char* dentro;
    const char* haciaFuera;
    const char* haciaDentro;
};

// Measured offset s against design offset sd: the rod on the other side of
// the axis, within the tolerance, or how far outwards or inwards to move.
// `ejeEsContrario`: a design offset of 0 also counts as the other side.
std::string CompararDesplazamiento(double s, double sd, double tolerancia, const char* formato,
                                   const EtiquetasDesplazamiento& e, int* dentro, bool ejeEsContrario = false)
{
    if ((s < 0 && sd > 0) || (s > 0 && sd < 0) || (ejeEsContrario && sd == 0))
        return FormatearTexto(formato, e.ladoContrario, s);
    const double diferencia = std::fabs(std::fabs(s) - std::fabs(sd));
    if (tolerancia > diferencia) {
        *dentro = 1;
        return e.dentro;
    }
    if (std::fabs(sd) > std::fabs(s))
        return FormatearTexto(formato, e.haciaFuera, diferencia);
    if (std::fabs(sd) < std::fabs(s))
        return FormatearTexto(formato, e.haciaDentro, diferencia);
    return std::string();
}

EtiquetasDesplazamiento EtiquetasGps() { return {TextoGpsGuia(65), TextoGpsGuia(51), TextoGpsGuia(52), TextoGpsGuia(53)}; }

void Componer(char* texto, const std::string& primera, const std::string& segunda)
{
    FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s  %s  %s", TextoGpsGuia(55), primera, segunda);
}

} // namespace

void TextoGuiaSeccion(char* texto, const Punto3D* estacion, const Punto3D* jalon, Eje_t* eje, int nEje,
                      double pkMedido, double pkSeccion, double desplazamientoMedido,
                      double desplazamientoProyecto, double toleranciaLinea, double toleranciaDesplazamiento,
                      int* dentroLinea, int* dentroDesplazamiento)
{
    *dentroLinea = *dentroDesplazamiento = 0;
    if (pkMedido == SIN_VALOR) {
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s", Est(125));
        return;
    }
    std::string linea;
    if (pkSeccion != SIN_VALOR) {
        Punto3D derecha, izquierda, corte;
        double azimut, radio;
        if (!CalcularPuntoPkDesplazamiento(nEje, eje, pkSeccion, 5.0, &derecha, &azimut, &radio)
            || !CalcularPuntoPkDesplazamiento(nEje, eje, pkSeccion, -5.0, &izquierda, &azimut, &radio)
            || !IntersectarRectas(estacion, jalon, &derecha, &izquierda, 0, 0, &corte)) {
            FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s", Est(106));
            return;
        }
        const double m = DistanciaPlana(jalon, &corte);
        if (toleranciaLinea > m) {
            linea = Est(224);
            *dentroLinea = 1;
        } else {
            const bool masLejos = DistanciaPlana(estacion, jalon) > DistanciaPlana(estacion, &corte);
            linea = FormatearTexto("%s %0.3lf", Est(masLejos ? 222 : 223), m);
        }
    }
    const std::string desplazamiento =
        CompararDesplazamiento(desplazamientoMedido, desplazamientoProyecto, toleranciaDesplazamiento, "%s %0.3lf",
                               {Est(225), Est(229), Est(226), Est(227)}, dentroDesplazamiento);
    if (pkSeccion == SIN_VALOR)
        linea = FormatearTexto("%s %0.3lf", Est(225), desplazamientoMedido);
    FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s  %s  %s", Est(228), linea, desplazamiento);
}

namespace {

bool ObjetivoCambiado(const Punto3D* objetivo)
{
    return ObjetivoGuiaAnterior.x == SIN_VALOR
           || std::fabs(ObjetivoGuiaAnterior.x - objetivo->x) > TOLERANCIA_OBJETIVO_GUIA
           || std::fabs(ObjetivoGuiaAnterior.y - objetivo->y) > TOLERANCIA_OBJETIVO_GUIA
           || std::fabs(ObjetivoGuiaAnterior.z - objetivo->z) > TOLERANCIA_OBJETIVO_GUIA;
}

// A fixed reference: the direction of travel starts again next time.
void OlvidarMarcha(ReferenciaGuia_t* r)
{
    r->azimutMarcha = SIN_VALOR;
    ObjetivoGuiaAnterior.x = SIN_VALOR;
}

} // namespace

void TextoGuiaJalonero(char* texto, const Punto3D* jalon, const Punto3D* objetivo, double toleranciaAvance,
                       double toleranciaLateral, ReferenciaGuia_t* r, int* dentroAvance, int* dentroLateral,
                       double* azimutReferencia)
{
    *dentroAvance = *dentroLateral = 0;
    texto[0] = '\0';
    double azimutObjetivo = CalcularAzimut(jalon, objetivo);
    double distancia = DistanciaPlana(jalon, objetivo);

    double referencia = 0.0;
    std::string etiqueta;
    if (r->tipo & GUIA_NORTE) {
        etiqueta = TextoGpsGuia(54);
        OlvidarMarcha(r);
    } else if (r->tipo == GUIA_SOL) {
        referencia = CalcularAzimutSolar(r->latitud, r->longitud, r->hora);
        etiqueta = TextoGpsGuia(56);
        OlvidarMarcha(r);
    } else if (r->tipo == GUIA_PUNTO_REFERENCIA) {
        referencia = CalcularAzimut(jalon, &r->puntoReferencia);
        etiqueta = TextoGpsGuia(58);
        OlvidarMarcha(r);
    } else if (r->tipo == GUIA_ULTIMO_PUNTO) {
        referencia = CalcularAzimut(jalon, &r->ultimoPunto);
        etiqueta = "(Ult)";
        OlvidarMarcha(r);
    } else if (r->tipo == GUIA_DIRECCION_MARCHA) {
        etiqueta = TextoGpsGuia(59);
        if (ObjetivoCambiado(objetivo)) {
            r->azimutMarcha = SIN_VALOR;
            ObjetivoGuiaAnterior = *objetivo;
            r->posicionAnterior = *jalon;
        }
        if (DistanciaPlana(&r->posicionAnterior, jalon) >= MARCHA_MINIMA) {
            referencia = CalcularAzimut(&r->posicionAnterior, jalon);
            r->azimutMarcha = referencia;
            r->azimutObjetivoMarcha = azimutObjetivo;
            r->distanciaObjetivoMarcha = distancia;
            r->posicionAnterior = *jalon;
        } else if (r->azimutMarcha != SIN_VALOR) {
            // Until the pole has moved far enough again, the last guidance holds.
            referencia = r->azimutMarcha;
            azimutObjetivo = r->azimutObjetivoMarcha;
            distancia = r->distanciaObjetivoMarcha;
        } else {
            FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s", LeeMensaje(0, 8, 76));
            return;
        }
    }

    int codigoAvance, codigoLado;
    double avance, lateral;
    DescomponerDesplazamiento(&codigoAvance, &avance, &codigoLado, &lateral, referencia, azimutObjetivo, distancia);
    *azimutReferencia = referencia;
    if (r->tipo == GUIA_ULTIMO_PUNTO) {
        // Facing the last point the person looks back along the line.
        codigoAvance = codigoAvance == GUIA_DELANTE ? GUIA_DETRAS : GUIA_DELANTE;
        codigoLado = codigoLado == GUIA_IZQUIERDA ? GUIA_DERECHA : GUIA_IZQUIERDA;
    }

    std::string parteLateral, parteAvance;
    if (toleranciaLateral > lateral) {
        parteLateral = TextoGpsGuia(43);
        *dentroLateral = 1;
    } else {
        parteLateral = FormatearTexto("%s %0.2lf", TextoGpsGuia(codigoLado == GUIA_IZQUIERDA ? 46 : 47), lateral);
    }
    if (toleranciaAvance > avance) {
        parteAvance = TextoGpsGuia(44);
        *dentroAvance = 1;
    } else {
        parteAvance = FormatearTexto("%s %0.2lf", TextoGpsGuia(codigoAvance == GUIA_DETRAS ? 49 : 48), avance);
    }
    FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s  %s  %s", etiqueta, parteLateral, parteAvance);
}

void TextoGuiaDistanciaDesplazamiento(char* texto, double comprobacion, double distancia, double desplazamiento,
                                      double desplazamientoProyecto, double toleranciaDistancia,
                                      double toleranciaDesplazamiento, int* dentroDistancia,
                                      int* dentroDesplazamiento)
{
    *dentroDistancia = *dentroDesplazamiento = 0;
    if (comprobacion == SIN_VALOR) {
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s", SinDatos());
        return;
    }
    std::string primera;
    if (toleranciaDistancia > std::fabs(distancia)) {
        primera = TextoGpsGuia(45);
        *dentroDistancia = 1;
    } else {
        primera = FormatearTexto("%s %0.2lf", TextoGpsGuia(distancia > 0 ? 48 : 49), std::fabs(distancia));
    }
    Componer(texto, primera,
             CompararDesplazamiento(desplazamiento, desplazamientoProyecto, toleranciaDesplazamiento, "%s %0.2lf",
                                    EtiquetasGps(), dentroDesplazamiento));
}

void TextoGuiaDiferenciaDesplazamiento(char* texto, double medido, double proyecto, double desplazamiento,
                                       double desplazamientoProyecto, double toleranciaValor,
                                       double toleranciaDesplazamiento, int* dentroValor,
                                       int* dentroDesplazamiento)
{
    *dentroValor = *dentroDesplazamiento = 0;
    if (medido == SIN_VALOR) {
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s", SinDatos());
        return;
    }
    std::string primera;
    const double e = std::fabs(medido - proyecto);
    if (proyecto == SIN_VALOR) {
        primera = FormatearTexto("%s %0.2lf", TextoGpsGuia(65), desplazamiento);
    } else if (toleranciaValor > e) {
        primera = TextoGpsGuia(45);
        *dentroValor = 1;
    } else {
        primera = FormatearTexto("%s %0.2lf", TextoGpsGuia(proyecto > medido ? 48 : 49), e);
    }
    Componer(texto, primera,
             CompararDesplazamiento(desplazamiento, desplazamientoProyecto, toleranciaDesplazamiento, "%s %0.2lf",
                                    EtiquetasGps(), dentroDesplazamiento, true));
}

void TextoSumaDistancias(char* texto, double comprobacion, double x, double y, int* dentro, int etiqueta)
{
    *dentro = 0;
    if (comprobacion == SIN_VALOR) {
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s", SinDatos());
        return;
    }
    FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s  %s", TextoGpsGuia(55),
                FormatearTexto("%s %0.2lf", LeeMensaje(0, 8, etiqueta == 0 ? 123 : 122), std::fabs(x) + std::fabs(y)));
}

void TextoGuiaDesplazamiento(char* texto, double desplazamiento, double tolerancia, int* dentro)
{
    *dentro = 0;
    std::string parte;
    if (tolerancia > std::fabs(desplazamiento)) {
        parte = TextoGpsGuia(51);
        *dentro = 1;
    } else {
        parte = FormatearTexto("%s %0.2lf", TextoGpsGuia(65), desplazamiento);
    }
    FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s  %s", TextoGpsGuia(55), parte);
}
