#pragma once
// Guidance texts for the rod person: where to move the prism pole to reach
// the target, relative to the station's line of sight, to a reference
// direction or to the pole's own direction of travel. Texts go into a
// caller's buffer of LONGITUD_TEXTO_GUIA characters; flags answer whether a
// component is within its tolerance. Gon and metres; missing values SIN_VALOR.
#include <cstdint>

#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"
#include "roadwork/TextosCota.h"

// Kinds of reference (bit values of ReferenciaGuia_t::tipo).
constexpr std::int32_t GUIA_NORTE = 8;
constexpr std::int32_t GUIA_PUNTO_REFERENCIA = 16;
constexpr std::int32_t GUIA_SOL = 32;
constexpr std::int32_t GUIA_ULTIMO_PUNTO = 64;
constexpr std::int32_t GUIA_DIRECCION_MARCHA = 128;

// The rod person's reference, owned by the dialog and kept up to date by
// TextoGuiaJalonero.
struct ReferenciaGuia_t {
    std::int32_t tipo = GUIA_NORTE;
    Punto3D posicionAnterior;   // where the pole stood when the travel was last measured
    char texto[256] = {};
    Punto3D puntoReferencia;    // GUIA_PUNTO_REFERENCIA
    double latitud = 0.0;       // GUIA_SOL, hundredths of a degree
    double longitud = 0.0;      // GUIA_SOL, hundredths of a degree, east positive
    char hora[256] = {};        // GUIA_SOL, UT hour times 10000
    double azimutMarcha = SIN_VALOR;
    double azimutObjetivoMarcha = 0.0;   // rod-target azimuth and distance when the
    double distanciaObjetivoMarcha = 0.0;  // travel was last measured
    Punto3D ultimoPunto;        // GUIA_ULTIMO_PUNTO
};

// The target for which the direction of travel was started; x is SIN_VALOR
// while there is none.
extern Punto3D ObjetivoGuiaAnterior;

// How far the pole must move before its travel gives a direction, metres.
constexpr double MARCHA_MINIMA = 0.5;
// A target that moved more than this is a new one, metres.
constexpr double TOLERANCIA_OBJETIVO_GUIA = 0.001;

// Onto the section line of `pkSeccion`, seen from the station, and to the
// design offset. `pkSeccion` SIN_VALOR: the measured offset only.
void TextoGuiaSeccion(char* texto, const Punto3D* estacion, const Punto3D* jalon, Eje_t* eje, int nEje,
                      double pkMedido, double pkSeccion, double desplazamientoMedido,
                      double desplazamientoProyecto, double toleranciaLinea, double toleranciaDesplazamiento,
                      int* dentroLinea, int* dentroDesplazamiento);

// Across (left, right) and along (forward, back) the reference direction.
void TextoGuiaJalonero(char* texto, const Punto3D* jalon, const Punto3D* objetivo, double toleranciaAvance,
                       double toleranciaLateral, ReferenciaGuia_t* referencia, int* dentroAvance,
                       int* dentroLateral, double* azimutReferencia);

// A signed distance to go (positive: forward) and the offset.
void TextoGuiaDistanciaDesplazamiento(char* texto, double comprobacion, double distancia, double desplazamiento,
                                      double desplazamientoProyecto, double toleranciaDistancia,
                                      double toleranciaDesplazamiento, int* dentroDistancia,
                                      int* dentroDesplazamiento);
// A measured against a design value, and the offset.
void TextoGuiaDiferenciaDesplazamiento(char* texto, double medido, double proyecto, double desplazamiento,
                                       double desplazamientoProyecto, double toleranciaValor,
                                       double toleranciaDesplazamiento, int* dentroValor,
                                       int* dentroDesplazamiento);
// |x| + |y| under one of two labels (0 or 1).
void TextoSumaDistancias(char* texto, double comprobacion, double x, double y, int* dentro, int etiqueta);
// The offset alone against 0.
void TextoGuiaDesplazamiento(char* texto, double desplazamiento, double tolerancia, int* dentro);
