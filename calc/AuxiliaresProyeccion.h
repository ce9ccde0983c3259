#pragma once
// Small functions of the conformal, equal-area and polyconic projections
// (after Snyder, Map Projections - A Working Manual, USGS PP 1395, 1987).
// Angles in radians; e is the eccentricity, e2 its square.

void SenoYCoseno(double angulo, double& seno, double& coseno);
// arcsin with its argument clamped to -1..1.
double ArcoSenoAcotado(double x);
// -1 below 0, else 1.
double SignoUnidad(double x);

// Meridian arc coefficients: M = a (e0 phi - e1 sin 2phi + e2 sin 4phi - e3 sin 6phi).
double CoeficienteE0(double e2);
double CoeficienteE1(double e2);
double CoeficienteE2(double e2);
double CoeficienteE3(double e2);
double CoeficienteE4(double e);
// M / a.
double ArcoMeridiano(double e0, double e1, double e2, double e3, double phi);

double CalcularFactorM(double e, double senPhi, double cosPhi);
double CalcularFactorQ(double e, double senPhi);
double CalcularFactorT(double e, double phi, double senPhi);

// Inverse series by iteration; `error` 0 on convergence, else the function's
// own code (1, 2, 3) with the result the Parts give for that failure.
double LatitudDesdeQ(double e, double q, int& error);
double LatitudDesdeT(double e, double t, int& error);
double LatitudDesdeArcoMeridiano(double ma, double e0, double e1, double e2, double e3,
                                 int& error);
// Newton iteration of the ellipsoidal polyconic inverse from phi = A; answers
// 0 on convergence, else 4.
int LatitudPoliconica(double e2, double e0, double e1, double ee2, double e3,
                      double A, double B, double& C, double& phi);
