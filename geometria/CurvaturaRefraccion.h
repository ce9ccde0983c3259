#pragma once
// Earth curvature and refraction on the height difference of a sight.

constexpr double RADIO_TIERRA = 6370000.0;                 // metres
constexpr double COEFICIENTE_CURVATURA_REFRACCION = 0.42;  // (1 - k) / 2 with k = 0.16

// The term (D sin V)^2 (1 - k) / 2R in metres, for slope distance D in metres
// and zenith angle V in gon.
double CalcularCurvaturaRefraccion(double distancia, double cenital);
