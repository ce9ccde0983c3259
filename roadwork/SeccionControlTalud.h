#pragma once
// The slope control's computations that need no window: the manual section
// built from a platform width and a slope, the side of the rod, the design
// offset on a slope segment, which polled readings are readings, and the
// comparison of one reading with the design slope that both slope-control
// screens run.
// Chainages, offsets and elevations in metres, offsets negative left.
#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"
#include "road/IndiceEje.h"
#include "road/Transversal.h"
#include "roadwork/SinValor.h"
#include "roadwork/TextosCota.h"

// Steps between the manual section's chainages.
constexpr double PASO_SECCION_MANUAL = 5.0;
// A rod nearer the axis than this has no side.
constexpr double TOLERANCIA_EJE_TALUD = 0.0001;
// Half the length of the level line the slope segment is cut with.
constexpr double SEMIANCHO_HORIZONTAL_TALUD = 100.0;
// Codes of the manual section's points.
inline const char* const CODIGO_EJE_MANUAL = "0";
inline const char* const CODIGO_FIN_PLATAFORMA = "40";
inline const char* const CODIGO_FIN_TALUD_DESMONTE = "79";
inline const char* const CODIGO_FIN_TALUD = "99";

// The manual section at every 5 m from the alignment's first row chainage
// while the last row's chainage is not passed: the axis at offset 0 and the
// platform ends at -a and +a at the axis elevation z0 (or, with
// `automatico` and a vertical alignment, its elevation there; chainages
// where it has none are left out), and the slope ends w further out
// (w = a / 2, 1 when a < 1) and w / b higher, b kept 0.0001 away from 0.
// Five points per chainage, left to right. The set's points are replaced.
void ConstruirSeccionManual(Transversal& transversales, const Eje_t* eje, int nEje, const Ras_t* rasante,
                            int nRasante, int automatico, double cotaEje, double anchoPlataforma, double talud);

// 0 left, 1 right; -1 within TOLERANCIA_EJE_TALUD of the axis.
int LadoJalonTalud(double desplazamiento);

// The offset at which the segment p1-p2 (x offset, y elevation) reaches the
// elevation `cota`; 0 when it is level or does not reach it.
int DesplazamientoEnTalud(const Punto3D& p1, const Punto3D& p2, double cota, double* desplazamiento);

// A poll cycle's reading that measured the rod: a cycle that read nothing
// leaves zeros (or negative values) behind.
bool LecturaSondeoValida(double distancia, double horizontal, double vertical);

// How one reading of the rod compared with the design slope; the comparison
// stops at the first step that fails, in this order.
enum ResultadoControlTalud {
    TALUD_COMPARADO = 0,    // guidance and elevation found
    TALUD_SIN_COORDENADAS,  // the reading gives no coordinates
    TALUD_FUERA_EJE,        // the rod is off the alignment
    TALUD_EN_EJE,           // the rod is on the axis, on neither side
    TALUD_SIN_SEGMENTO,     // the section has no slope at the rod's elevation on its side
};

// The design the rod is compared with.
struct DisenoControlTalud_t {
    Eje_t* eje = nullptr;
    int nEje = 0;
    Transversal* transversales = nullptr;
    const Ras_t* rasante = nullptr;
    int nRasante = 0;
    double toleranciaDesplazamiento = 0.01;
    // Code of the section point whose elevation the rod's is shown against;
    // empty: the section's own elevation at the rod's offset, "(A.)".
    const char* codigoReferencia = "";
    const IndiceEje* indiceEje = nullptr;  // of `eje`, built by the screen that loaded it
};

// What a comparison found. Each field holds from the step that fills it on:
// the measured point once reduced, chainage and offset once on the
// alignment, the rest once compared.
struct ComparacionTalud_t {
    int resultado = TALUD_SIN_COORDENADAS;
    Punto3D puntoMedido{SIN_VALOR, SIN_VALOR, SIN_VALOR};
    double pk = SIN_VALOR;
    double desplazamiento = 0.0;
    // The offset at which the design slope has the rod's elevation
    // (SIN_VALOR when the slope segment does not reach it).
    double desplazamientoProyecto = SIN_VALOR;
    // The design elevation the rod's is shown against (SIN_VALOR: none).
    double cotaReferencia = SIN_VALOR;
    char infoPk[LONGITUD_TEXTO_GUIA] = {};
    char infoMov[LONGITUD_TEXTO_GUIA] = {};
    char infoCota[LONGITUD_TEXTO_GUIA] = {};
    // Why no slope segment was found (TALUD_SIN_SEGMENTO).
    char titulo[LONGITUD_MENSAJE_CARRETERA] = {};
};

// One reading of the rod (metres, gon) from the current station against the
// design slope: the rod's coordinates, chainage and offset, its side, the
// design slope segment through its elevation, the offset where that slope
// has it with the guidance to it, and the elevation line. Answers the
// comparison's resultado.
int CompararControlTalud(double distancia, double horizontal, double vertical, const DisenoControlTalud_t& diseno,
                         ComparacionTalud_t* comparacion);

// The rod's measured point, chainage and offset as far as the comparison
// found them; what it did not reach keeps its value.
void SituarJalonTalud(const ComparacionTalud_t& comparacion, Punto3D* puntoMedido, double* pk,
                      double* desplazamiento);
