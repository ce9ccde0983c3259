#pragma once
// Checks on a vertex alignment written out here, apart from the code under
// test: where each element ends and in which direction (a clothoid by
// Simpson's rule on the Fresnel integrals), so that a test can tell that
// every joint is closed and tangent and that chainages run on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "alignment/Eje.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"

namespace prueba {

// The point at arc length l of a spiral of parameter a that starts straight
// at the origin along +x and turns towards +y.
inline void FresnelNumerico(double a, double l, double* x, double* y)
{
    const int n = 4000;
    const double h = l / n;
    double sx = 0.0, sy = 0.0;
    for (int k = 0; k <= n; ++k) {
        const double u = k * h;
        const double w = (k == 0 || k == n) ? 1.0 : (k % 2 ? 4.0 : 2.0);
        const double t = u * u / (2.0 * a * a);
        sx += w * std::cos(t);
        sy += w * std::sin(t);
    }
    *x = sx * h / 3.0;
    *y = sy * h / 3.0;
}

// End point and end azimuth (gon) of the element of vertex k. A clothoid
// runs from the radius of the vertex before (straight when that one turns
// the other way) to its own.
inline void FinVertice(const Eje& eje, int k, Punto3D* fin, double* azFin)
{
        const VerticeEje& v = eje[k];
    const Punto3D inicio = v.Punto();
    if (v.Tipo == VERTICE_RECTA) {
        *fin = Polar(inicio, v.Longitud, v.Azimut);
        *azFin = v.Azimut;
        return;
    }
    if (v.Tipo == VERTICE_ARCO) {
        const double s = v.Radio > 0 ? 1.0 : -1.0;
        const double r = std::fabs(v.Radio);
        const Punto3D centro = Polar(inicio, r, v.Azimut + 100.0 * s);
        const double a0 = std::atan2(inicio.x - centro.x, inicio.y - centro.y) * RADIANES_A_GON;
        *fin = Polar(centro, r, a0 + s * v.Longitud / r * RADIANES_A_GON);
        *azFin = v.Azimut + s * v.Longitud / r * RADIANES_A_GON;
        return;
    }
    double r1 = k > 0 ? eje[k - 1].Radio : 0.0;
    if (r1 * v.Radio < 0.0)
        r1 = 0.0;
    const double a = v.Parametro;
    const double l1 = r1 == 0.0 ? 0.0 : a * a / std::fabs(r1);
    const double l2 = v.Radio == 0.0 ? 0.0 : a * a / std::fabs(v.Radio);
    const double s = (v.Radio != 0.0 ? v.Radio : r1) > 0 ? 1.0 : -1.0;
    const double sentido = l2 > l1 ? 1.0 : -1.0;
    double x1, y1, x2, y2;
    FresnelNumerico(a, l1, &x1, &y1);
    FresnelNumerico(a, l2, &x2, &y2);
    const double t1 = l1 * l1 / (2 * a * a), t2 = l2 * l2 / (2 * a * a);
    // Direction of travel at the start in the spiral's own frame, and how
    // the frame's angles turn into azimuths.
    const double phi0 = t1 + (sentido < 0 ? 3.141592653589793 : 0.0);
    const double phi = std::atan2(y2 - y1, x2 - x1);
    *fin = Polar(inicio, std::hypot(x2 - x1, y2 - y1), v.Azimut + s * sentido * (phi - phi0) * RADIANES_A_GON);
    *azFin = v.Azimut + s * std::fabs(t2 - t1) * RADIANES_A_GON;
}

// Every joint closed, tangent unless two straights meet at a corner, and
// the chainages running on from vertex 0.
inline void EsperarEjeContinuo(const Eje& eje)
{
    for (int k = 0; k + 1 < eje.NumElementos(); ++k) {
        Punto3D fin;
        double az;
        FinVertice(eje, k, &fin, &az);
        EXPECT_LT(Distancia(fin, eje[k + 1].Punto()), 1e-5) << "joint " << k;
        if (eje[k].Tipo != VERTICE_RECTA || eje[k + 1].Tipo != VERTICE_RECTA) {
            EXPECT_LT(std::fabs(std::remainder(az - eje[k + 1].Azimut, 400.0)), 1e-6) << "joint " << k;
        }
        EXPECT_NEAR(eje[k + 1].Pk, eje[k].Pk + eje[k].Longitud, 1e-6) << "chainage " << k + 1;
        EXPECT_GT(eje[k].Longitud, 0.0) << "vertex " << k;
    }
}

// Every field of every vertex, to tell a list left exactly as it was.
inline std::vector<double> HuellaEje(const Eje& eje)
{
    std::vector<double> h;
    for (int k = 0; k < eje.NumElementos(); ++k) {
        const VerticeEje& v = eje[k];
        h.insert(h.end(), {v.Pk, static_cast<double>(v.Tipo), v.X, v.Y, v.Z, v.Azimut, v.Radio, v.Parametro,
                           v.Longitud});
    }
    return h;
}

} // namespace prueba
