/*
 * Stateless arithmetic for map projections on an ellipsoid, with angles in radians and lengths
 * relative to a semi-major axis of 1. CoeficienteE0 to CoeficienteE3 take the squared eccentricity
 * and supply the series that ArcoMeridiano sums and LatitudDesdeArcoMeridiano inverts. The q and t
 * factors have their own inverses, which iterate and report failure by a code, so callers must
 * test it before using the latitude.
 */
#include "calc/AuxiliaresProyeccion.h"

#include <cmath>

#include "geometria/Angulos.h"

void SenoYCoseno(double angulo, double& seno, double& coseno)
{
    seno = std::sin(angulo);
    coseno = std::cos(angulo);
}

double ArcoSenoAcotado(double x)
{
    // Rounding can leave a sine at 1.0000000000000002, for which asin gives NaN; clamped, it gives
    // a quarter turn.
    if (x > 1.0)
        x = 1.0;
    else if (x < -1.0)
        x = -1.0;
    return std::asin(x);
}

double SignoUnidad(double x)
{
    // Zero counts as positive, so the result is never 0 and can be used as a factor.
    return x < 0.0 ? -1.0 : 1.0;
}

double CoeficienteE0(double e2)
{
    // For a sphere (e2 = 0) this is 1 and the next three coefficients are 0, which reduces the
    // meridian arc to phi itself.
    return 1.0 - 0.25 * e2 * (1.0 + e2 / 16.0 * (3.0 + 1.25 * e2));
}

double CoeficienteE1(double e2)
{
    return 0.375 * e2 * (1.0 + 0.25 * e2 * (1.0 + 0.46875 * e2));
}

double CoeficienteE2(double e2)
{
    return 0.05859375 * e2 * e2 * (1.0 + 0.75 * e2);
}

double CoeficienteE3(double e2)
{
    return e2 * e2 * e2 * (35.0 / 3072.0);
}

double CoeficienteE4(double e)
{
    // Takes the eccentricity itself, not its square as the four coefficients above do.
    return std::sqrt(std::pow(1.0 + e, 1.0 + e) * std::pow(1.0 - e, 1.0 - e));
}

// Here e2 is the third series coefficient, from CoeficienteE2, not the squared eccentricity.
double ArcoMeridiano(double e0, double e1, double e2, double e3, double phi)
{
    return e0 * phi - e1 * std::sin(2.0 * phi) + e2 * std::sin(4.0 * phi)
           - e3 * std::sin(6.0 * phi);
}

double CalcularFactorM(double e, double senPhi, double cosPhi)
{
    const double es = e * senPhi;
    return cosPhi / std::sqrt(1.0 - es * es);
}

double CalcularFactorQ(double e, double senPhi)
{
    // The general formula divides by e; as e approaches 0 it tends to twice the sine, used here
    // directly.
    if (e <= 1.0e-7)
        return 2.0 * senPhi;
    const double es = e * senPhi;
    return (1.0 - e * e)
           * (senPhi / (1.0 - es * es) - (0.5 / e) * std::log((1.0 - es) / (1.0 + es)));
}

double CalcularFactorT(double e, double phi, double senPhi)
{
    const double es = e * senPhi;
    // Falls from 1 at the equator towards 0 at phi = +90 degrees, and grows without bound towards
    // -90.
    return std::tan(0.5 * (MEDIO_PI - phi)) / std::pow((1.0 - es) / (1.0 + es), 0.5 * e);
}

double LatitudDesdeQ(double e, double q, int& error)
{
    error = 0;
    // The spherical solution, exact when e is 0 and otherwise the starting point: q = 1 starts at
    // 30 degrees.
    double phi = ArcoSenoAcotado(0.5 * q);
    if (e < 1.0e-10)
        return phi;
    const double e2 = e * e;
    for (int i = 0; i < 25; ++i) {
        double s, c;
        SenoYCoseno(phi, s, c);
        const double es = e * s;
        const double uno = 1.0 - e2 * s * s;
        const double delta = uno * uno / (2.0 * c)
                             * (q / (1.0 - e2) - s / uno
                                + (0.5 / e) * std::log((1.0 - es) / (1.0 + es)));
        phi += delta;
        if (std::fabs(delta) <= 1.0e-7)
            return phi;
    }
    error = 1;
    // -1.0 is also a possible latitude in radians, so only error tells failure from a result.
    return -1.0;
}

double LatitudDesdeT(double e, double t, int& error)
{
    error = 0;
    const double medioE = 0.5 * e;
    double phi = MEDIO_PI - 2.0 * std::atan(t);
    for (int i = 0; i < 16; ++i) {
        const double es = e * std::sin(phi);
        // The new estimate uses the previous phi in the eccentricity term; subtracting phi leaves
        // the change, which serves as the convergence test.
        const double delta =
            MEDIO_PI - 2.0 * std::atan(t * std::pow((1.0 - es) / (1.0 + es), medioE)) - phi;
        phi += delta;
        if (std::fabs(delta) <= 1.0e-10)
            return phi;
    }
    error = 2;
    return 2.0;
}

double LatitudDesdeArcoMeridiano(double ma, double e0, double e1, double e2, double e3,
                                 int& error)
{
    // The arc is a close first guess because e0 is near 1 and the other coefficients are small.
    double phi = ma;
    for (int i = 0; i < 15; ++i) {
        const double delta = (ma + e1 * std::sin(2.0 * phi) - e2 * std::sin(4.0 * phi)
                              + e3 * std::sin(6.0 * phi)) / e0
                             - phi;
        phi += delta;
        if (std::fabs(delta) <= 1.0e-10) {
            error = 0;
            return phi;
        }
    }
    error = 3;
    return 3.0;
}

int LatitudPoliconica(double e2, double e0, double e1, double ee2, double e3,
                      double A, double B, double& C, double& phi)
{
    phi = A;
    for (int i = 0; i < 15; ++i) {
        const double s = std::sin(phi);
        const double s2 = std::sin(2.0 * phi);
        C = std::sqrt(1.0 - e2 * s * s) * std::tan(phi);
        const double m = ArcoMeridiano(e0, e1, ee2, e3, phi);
        // Derivative of the meridian arc m with respect to phi, needed by the Newton step below.
        const double mp = e0 - 2.0 * e1 * std::cos(2.0 * phi) + 4.0 * ee2 * std::cos(4.0 * phi)
                          - 6.0 * e3 * std::cos(6.0 * phi);
        const double delta =
            (2.0 * m + C * (m * m + B) - 2.0 * A * (C * m + 1.0))
            / (e2 * s2 * (m * m + B - 2.0 * A * m) / (2.0 * C)
               + 2.0 * (A - m) * (C * mp - 2.0 / s2) - 2.0 * mp);
        // C is not recomputed after this, so on success it belongs to the phi before a last
        // correction of at most 1e-10.
        phi += delta;
        if (std::fabs(delta) <= 1.0e-10)
            return 0;
    }
    // Here the code is the return value; phi and C keep their last iterates.
    return 4;
}
