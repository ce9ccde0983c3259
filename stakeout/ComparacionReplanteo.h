#pragma once
// One stake-out reading against its design point: the three differences and
// the guidance the crew reads. Across the line of sight the offset is held
// against TolTransversal; along it the distance, and the height, against
// TolLongitudinal. Texts name the rod's moves as seen from the instrument.
#include <string>

struct DiferenciasReplanteo_t {
    double lateral;       // e, metres >= 0: offset of the rod across the line of sight
    double longitudinal;  // l, metres: measured minus design distance (> 0: the rod stands too far)
    double giro;          // t, gon [0, 400): reading minus design direction
    double desnivel;      // h, metres: design minus measured height (> 0: fill)
};

// Dt and At: the design distance (m) and the horizontal reading that points
// at the design point (gon); Dr and Hr: the reading's distance, taken as
// horizontal, and horizontal angle; Zt and Zm: design and measured heights.
DiferenciasReplanteo_t CalcularDiferenciasReplanteo(double Dt, double At, double Dr, double Hr, double Zt,
                                                    double Zm);

struct GuiaReplanteo_t {
    int lateralDentro = 0;       // e <= TolTransversal
    int longitudinalDentro = 0;  // e within and |l| < TolLongitudinal
    int cotaDentro = 0;          // |h| < TolLongitudinal
    std::string textoDistancia;  // along the line of sight, and across it when outside
    std::string textoCota;       // design and measured heights and the fill or cut
};

GuiaReplanteo_t GuiarReplanteo(const DiferenciasReplanteo_t& d, double Zt, double Zm, double tolTransversal,
                               double tolLongitudinal);

// The point may be signalled as staked: distance and height within (the
// distance counts as outside while the offset is).
inline int PuntoEnTolerancia(const GuiaReplanteo_t& g) { return g.longitudinalDentro && g.cotaDentro; }

// The warning to turn the instrument by t, left up to 200 gon, else right by
// 400 - t; the angle in the display unit.
std::string TextoAvisoGiro(double giro, int unidad);

// The aiming line: design distance, direction in the display unit and height.
std::string TextoDatosObjetivo(double distancia, double direccion, double cota, int unidad);
