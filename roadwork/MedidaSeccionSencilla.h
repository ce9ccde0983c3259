#pragma once
// What both simple-section stake-outs do with the project and with a
// reading: loading the road's tables, the section at the measured chainage,
// the rod compared with it, the checks of the axis elevation's fields and
// the results record of a staked point. The dialogs bind them to controls.
#include <string>
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "data/FicheroResultados.h"
#include "geometria/Punto3D.h"
#include "roadwork/DatosSeccionSencilla.h"
#include "roadwork/SeccionSencillaReplanteo.h"
#include "roadwork/SinValor.h"
#include "roadwork/TextosCota.h"

// Loading, in this order: the configuration into ConfiguracionActual (its
// offset tolerance taken), the alignment table, the vertical alignment when
// the project names one, and the superelevation only when the cross slopes
// come from it. 0 at the first that fails, after its message.
int CargarDatosSeccionSencilla(int peralteAutomatico, double* toleranciaTransversal, std::vector<Eje_t>& eje,
                               int* numEje, std::vector<Ras_t>& rasante, int* numRasante,
                               std::vector<Per_t>& peraltes, int* numPeraltes);

// The simple section at chainage `pk` on side `lado` for a rod at elevation
// `zMedida`: the axis elevation from the vertical alignment (into
// `cotaRasante`, else left SIN_VALOR) or as typed, plus the increment; the
// cross slopes from the superelevation (percent) or as typed (fractions).
// 0 with the catalogue text in `mensaje` (LONGITUD_MENSAJE_CARRETERA) when
// the vertical alignment or the superelevation gives nothing at `pk`.
int CalcularSeccionSencilla(SeccionSencillaCalculada_t* seccion, double* cotaRasante, char* mensaje,
                            const SeccionReplanteo_t& datos, const Ras_t* rasante, int numRasante,
                            const Per_t* peraltes, int numPeraltes, double pk, int lado, double zMedida);

// The rod against the section: the guidance onto the offset where the slope
// of its side meets its elevation (EST 9/156 when it does not within the
// slope's 100 m), and the elevation text with the level difference against
// the design elevation of the mode (no value without a meeting point or
// without design elevation under the rod).
struct ComparacionSeccionSencilla_t {
    char guia[LONGITUD_TEXTO_GUIA] = "";
    std::string textoCota;
    double cotaComparada = SIN_VALOR;
};
void CompararSeccionSencilla(ComparacionSeccionSencilla_t* r, const SeccionSencillaCalculada_t& seccion,
                             int modoDesnivel, const Punto3D& estacion, const Punto3D& medido, Eje_t* eje,
                             int numEje, double pk, double desplazamiento, double toleranciaTransversal);

// The axis elevation's fields: the increment, then for n = 2 the axis
// elevation, each any real number (a road may run below sea level). 1 with
// them in `valorIncremento` and, for n = 2, `valorCota`; else 0 after the
// field's warning, with `campo` 0 for the increment and 1 for the axis
// elevation.
int LeerCotaSeccionSencilla(const char* incremento, const char* cotaEje, int n, double* valorIncremento,
                            double* valorCota, int* campo);

// The results record of a staked point: the rod against the design point
// it was compared with, its own plan position at the design elevation, and
// the chainage in the notes (EST 9/170).
PuntoRes_t ResultadoSeccionSencilla(const Punto3D& medido, double cotaComparada, double pk,
                                    const char* descripcion);
