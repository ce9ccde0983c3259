#pragma once
// An alignment worked out without the element classes: the direction is the
// integral of the curvature along the road, which a clothoid changes
// linearly, and the position the integral of the direction. Tests check the
// rows an edit leaves against it.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/FicheroEje.h"

namespace prueba {

constexpr double PI_REFERENCIA = 3.14159265358979323846;

// One element of the reference: its length and its curvature at both ends
// (1/m, positive turning right).
struct Tramo {
    double longitud, k0, k1;
};

struct Situacion {
    double x, y;
    double azimut;  // gon
};

// Where the road is `distancia` metres after `inicio`: the direction is
// integrated in closed form, the position by Simpson's rule on 4000 steps
// an element (well below a micrometre on these lengths).
inline Situacion Recorrer(Situacion inicio, const std::vector<Tramo>& tramos, double distancia)
{
    double x = inicio.x, y = inicio.y;
    double direccion = inicio.azimut * PI_REFERENCIA / 200.0;
    for (const Tramo& t : tramos) {
        const double largo = std::min(t.longitud, distancia);
        const auto angulo = [&](double s) { return direccion + t.k0 * s + (t.k1 - t.k0) * s * s / (2.0 * t.longitud); };
        const int pasos = 4000;
        const double h = largo / pasos;
        for (int k = 0; k < pasos; ++k) {
            const double a = angulo(k * h), m = angulo((k + 0.5) * h), b = angulo((k + 1) * h);
            x += h / 6.0 * (std::sin(a) + 4.0 * std::sin(m) + std::sin(b));
            y += h / 6.0 * (std::cos(a) + 4.0 * std::cos(m) + std::cos(b));
        }
        direccion = angulo(largo);
        distancia -= largo;
        if (distancia <= 0.0)
            break;
    }
    double azimut = std::fmod(direccion * 200.0 / PI_REFERENCIA, 400.0);
    if (azimut < 0.0)
        azimut += 400.0;
    return {x, y, azimut};
}

// The rows of an alignment: one at each element start, with the element's
// clothoid parameter and radius, and one at the end.
inline std::vector<Eje_t> FilasDeReferencia(Situacion inicio, double pk0, const std::vector<Tramo>& tramos,
                                            const std::vector<std::pair<double, double>>& parametroRadio)
{
    std::vector<Eje_t> filas;
    double recorrido = 0.0;
    for (std::size_t j = 0; j <= tramos.size(); ++j) {
        const Situacion s = Recorrer(inicio, tramos, recorrido);
        Eje_t f;
        f.pk = pk0 + recorrido;
        f.x = s.x;
        f.y = s.y;
        f.azimut = s.azimut;
        if (j < tramos.size()) {
            f.parametro = parametroRadio[j].first;
            f.radio = parametroRadio[j].second;
            recorrido += tramos[j].longitud;
        }
        filas.push_back(f);
    }
    return filas;
}

} // namespace prueba
