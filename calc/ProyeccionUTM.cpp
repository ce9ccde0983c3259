// Transverse Mercator series of J. P. Snyder, Map Projections - A Working
// Manual (USGS PP 1395, 1987), eqs. 8-9 .. 8-10 forward and 8-17 .. 8-18
// inverse. Within 3 degrees of the central meridian the grid coordinates
// agree with PROJ to 0.1 mm (tested against the values in the fixtures).
//
// Departure: the meridian arc. Snyder's arc to e^6 (e0..e3) is short by up to
// 1.0 mm of northing near 70 degrees of latitude; Helmert's series in the third
// flattening n to n^4 (errors of order n^5 a, under a micrometre) is used for
// M and for the footpoint latitude instead. e0..e3 stay for the other
// projections' helpers. The inverse longitude also carries Thomas's D^7 term
// -(61 + 662 T1 + 1320 T1^2 + 720 T1^3) D^7 / 5040, which Snyder leaves out:
// without it a round trip at 84 degrees and 3 degrees from the meridian is off
// by 9e-9 degrees.
//
// Speed: every series is summed from one sine and cosine (Clenshaw's
// recurrence for the arc, small turns for the footpoint and the latitude),
// and constant divisors are written as products by their reciprocals, which
// the compiler folds: a division costs several multiplications. The zone's
// constants are computed once per zone (ParametrosTM); the footpoint series
// is not checked against the arc for the spheroids of the table, whose third
// flattening leaves it exact to 4e-14 rad; scale factor and convergence come
// from the sine, cosine and powers the conversion has already; the two UTM
// wrappers skip the general entry's parameter comparisons while the zone
// stays that of the call before. Together these brought both directions,
// factors included, from 1.0-1.3 times PROJ's "+approx" time (which gives
// no factors) to 0.6-0.75 (bench/ProyeccionUTMBench.cpp).
//
// Legend: lambda = longitude, phi = latitude (radians), k0 = scale on the
// central meridian, e2 = first eccentricity squared, ep2 = second
// eccentricity squared, M = meridian arc, FE/FN = false easting/northing.
#include "calc/ProyeccionUTM.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/Configuracion.h"
#include "calc/AuxiliaresProyeccion.h"
#include "geometria/Angulos.h"

namespace {

constexpr double RADIANES_POR_SEGUNDO = 4.848136811095359e-06;
// The packed-degrees conversion keeps this shortened value of 180/pi.
constexpr double GRADOS_POR_RADIAN = 57.2957795131;
constexpr double RADIANES_POR_GRADO = 0.01745329251994328;
constexpr double K0_UTM = 0.9996;
constexpr double FALSO_ESTE_UTM = 500000.0;
constexpr double FALSO_NORTE_UTM_SUR = 10000000.0;
constexpr double LATITUD_HEMISFERIO = 40000000.0;  // packed 40 degrees, sign = hemisphere
constexpr double E2_ESFERA = 0.00001;
constexpr double TOLERANCIA_LATITUD_PIE = 1.0e-10;
constexpr int MAX_CORRECCIONES_LATITUD_PIE = 7;
// Below this third flattening the footpoint series to n^4 errs by under
// 3 n^5 = 7e-13 rad (5 micrometres); every spheroid of the table has n near
// 0.0017 (4e-14 rad). Flatter ones given by parameters are checked and
// iterated.
constexpr double N_PIE_SIN_COMPROBAR = 0.003;
// A longitude this close below a zone edge (in zones; 6e-10 degrees, under
// a tenth of a millimetre) is taken as on it.
constexpr double TOLERANCIA_BORDE_HUSO = 1.0e-10;

// One parameter set per direction, filled by the last initialisation.
struct ParametrosTM {
    double a = 0, b = 0, k0 = 0, lon0 = 0, lat0 = 0, falsoEste = 0, falsoNorte = 0;
    double e2 = 0, e = 0, e0 = 0, e1 = 0, ee2 = 0, e3 = 0, m0 = 0, ep2 = 0;
    // Meridian arc M = arco (phi - b1 sin 2phi + b2 sin 4phi - b3 sin 6phi + b4 sin 8phi).
    double arco = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    // Its inverse series, the first estimate of the footpoint latitude.
    double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
    // 1 / (a k0), 1 / (1 - e2), 1 / (k0 arco) and m0 / arco, for the inverse.
    double inversoAK0 = 0, inversoUnoMenosE2 = 0, inversoK0Arco = 0, m0SobreArco = 0;
    // The footpoint series alone is exact to rounding (|n| small): no check.
    bool pieSinComprobar = false;
    bool esferico = false;
    int sistema = -1;  // which system the set holds
};

ParametrosTM directa;
ParametrosTM inversa;

// In this file, where the compiler makes one sincos of the pair; the shared
// helper lies in another file and costs a call per point.
inline void SenoCoseno(double angulo, double& sen, double& cos)
{
    sen = std::sin(angulo);
    cos = std::cos(angulo);
}

// ReducirLongitud's answer for a difference already within -pi..pi, as every
// point of a zone gives, without its call.
inline double LongitudReducida(double lon)
{
    return std::fabs(lon) <= PI ? lon : ReducirLongitud(lon);
}

// c1 sin 2phi + c2 sin 4phi + c3 sin 6phi + c4 sin 8phi from the sine and
// cosine of 2phi alone (Clenshaw's recurrence): no further sine is taken.
double SerieSenos(double c1, double c2, double c3, double c4, double sen2, double cos2)
{
    const double x = 2.0 * cos2;
    const double u4 = c4;
    const double u3 = c3 + x * u4;
    const double u2 = c2 + x * u3 - u4;
    const double u1 = c1 + x * u2 - u3;
    return u1 * sen2;
}

// The sine and cosine of angulo + delta from those of angulo, turned by the
// small angle: the series of sin and cos of delta stop where their error is
// under 3e-15 for |delta| < 0.1, and under 1e-17 in three terms for
// |delta| < 0.01 (both turns of the inverse inside a zone: the footpoint's
// series is at most 0.0026, the latitude's step from it under 0.002); a
// larger turn is computed whole.
inline void GirarSenoYCoseno(double angulo, double delta, double& sen, double& cos)
{
    double sd, cd;
    const double d2 = delta * delta;
    if (std::fabs(delta) < 0.01) {
        sd = delta * (1.0 + d2 * (-1.0 / 6.0 + d2 * (1.0 / 120.0)));
        cd = 1.0 + d2 * (-0.5 + d2 * (1.0 / 24.0 + d2 * (-1.0 / 720.0)));
    } else if (std::fabs(delta) < 0.1) {
        sd = delta * (1.0 + d2 * (-1.0 / 6.0 + d2 * (1.0 / 120.0 + d2 * (-1.0 / 5040.0 + d2 * (1.0 / 362880.0)))));
        cd = 1.0 + d2 * (-0.5 + d2 * (1.0 / 24.0 + d2 * (-1.0 / 720.0 + d2 * (1.0 / 40320.0))));
    } else {
        SenoCoseno(angulo + delta, sen, cos);
        return;
    }
    const double s = sen * cd + cos * sd;
    cos = cos * cd - sen * sd;
    sen = s;
}

// Meridian arc over `arco`: the rectifying latitude, from phi with its sine
// and cosine.
double LatitudRectificante(const ParametrosTM& p, double phi, double sen, double cos)
{
    return phi + SerieSenos(-p.b1, p.b2, -p.b3, p.b4, 2.0 * sen * cos, (cos - sen) * (cos + sen));
}

double LatitudRectificante(const ParametrosTM& p, double phi)
{
    double sen, cos;
    SenoCoseno(phi, sen, cos);
    return LatitudRectificante(p, phi, sen, cos);
}

void CalcularParametros(ParametrosTM& p, double a, double b, double k0, double lon0,
                        double lat0, double falsoEste, double falsoNorte)
{
    p.a = a;
    p.b = b;
    p.k0 = k0;
    p.lon0 = lon0;
    p.lat0 = lat0;
    p.falsoEste = falsoEste;
    p.falsoNorte = falsoNorte;
    const double r = b / a;
    p.e2 = 1.0 - r * r;
    p.e = std::sqrt(p.e2);
    p.e0 = CoeficienteE0(p.e2);
    p.e1 = CoeficienteE1(p.e2);
    p.ee2 = CoeficienteE2(p.e2);
    p.e3 = CoeficienteE3(p.e2);
    const double n = (a - b) / (a + b);
    const double n2 = n * n, n3 = n2 * n, n4 = n3 * n;
    p.arco = a / (1.0 + n) * (1.0 + n2 / 4.0 + n4 / 64.0);
    p.b1 = 1.5 * n - 9.0 / 16.0 * n3;
    p.b2 = 15.0 / 16.0 * n2 - 15.0 / 32.0 * n4;
    p.b3 = 35.0 / 48.0 * n3;
    p.b4 = 315.0 / 512.0 * n4;
    p.d1 = 1.5 * n - 27.0 / 32.0 * n3;
    p.d2 = 21.0 / 16.0 * n2 - 55.0 / 32.0 * n4;
    p.d3 = 151.0 / 96.0 * n3;
    p.d4 = 1097.0 / 512.0 * n4;
    p.m0 = p.arco * LatitudRectificante(p, lat0);
    p.ep2 = p.e2 / (1.0 - p.e2);
    p.inversoAK0 = 1.0 / (a * k0);
    p.inversoUnoMenosE2 = 1.0 / (1.0 - p.e2);
    p.inversoK0Arco = 1.0 / (k0 * p.arco);
    p.m0SobreArco = p.m0 / p.arco;
    p.pieSinComprobar = std::fabs(n) < N_PIE_SIN_COMPROBAR;
    p.esferico = p.e2 < E2_ESFERA;
}

int IniciarUTM(ParametrosTM& p, double a, double b, int huso)
{
    if (std::abs(huso) < 1 || std::abs(huso) > 60)
        return ERROR_HUSO_UTM;
    const double lon0 = (6 * std::abs(huso) - 183) * RADIANES_POR_GRADO;
    CalcularParametros(p, a, b, K0_UTM, lon0, 0.0, FALSO_ESTE_UTM,
                       huso < 0 ? FALSO_NORTE_UTM_SUR : 0.0);
    return 0;
}

// Point scale factor and convergence (gon, negative east of the meridian in
// the north). `t2` is tan^2 of the latitude in the fourth-order terms (the
// inverse passes that of the footpoint). The longitude difference is reduced
// to -pi..pi: in zones 1 and 60 the inverse answers +-180 degrees on the far
// side of the antimeridian, and the plain difference gave factors of hundreds.
// The caller hands in the reduced longitude difference and the sine and
// cosine of the latitude, which it has already: the leading term tan(phi) A
// is sin(phi) dlon, so no tangent is divided out.
inline void FactorYConvergencia(const ParametrosTM& p, double dlon, double senLat, double cosLat, double eta2,
                                double t2, double& factorEscala, double& convergencia)
{
    const double a = dlon * cosLat;
    const double a2 = a * a;
    convergencia = -senLat * dlon
                   * (1.0 + a2 * ((1.0 + 3.0 * eta2 + 2.0 * eta2 * eta2) * (1.0 / 3.0)
                                  + a2 * (2.0 - t2) * (1.0 / 15.0)))
                   * RADIANES_A_GON;
    factorEscala = p.k0
                   * (1.0 + (1.0 + eta2) * 0.5 * a2
                                * (1.0 + a2 * (5.0 - 4.0 * t2 + eta2 * (9.0 - 24.0 * t2)) * (1.0 / 12.0)));
}

int Directa(const ParametrosTM& p, double lon, double lat, double& x, double& y,
            double& factorEscala, double& convergencia)
{
    const double dlon = LongitudReducida(lon - p.lon0);
    double senLat, cosLat;
    SenoCoseno(lat, senLat, cosLat);
    if (p.esferico) {
        const double b = cosLat * std::sin(dlon);
        if (std::fabs(std::fabs(b) - 1.0) < 1.0e-10)
            return ERROR_PROYECCION_ESFERICA;
        double c = std::acos(cosLat * std::cos(dlon) / std::sqrt(1.0 - b * b));
        if (lat < 0.0)
            c = -c;
        x = 0.5 * p.a * p.k0 * std::log((1.0 + b) / (1.0 - b));
        y = p.a * p.k0 * (c - p.lat0);
        return 0;
    }
    const double n = p.a / std::sqrt(1.0 - p.e2 * senLat * senLat);
    const double tanLat = senLat / cosLat;
    const double t = tanLat * tanLat;
    const double c = p.ep2 * cosLat * cosLat;
    const double a = dlon * cosLat;
    const double a2 = a * a;
    const double m = p.arco * LatitudRectificante(p, lat, senLat, cosLat);
    x = p.k0 * n * a
            * (1.0 + a2 * (1.0 / 6.0)
                         * (1.0 - t + c
                            + a2 * (1.0 / 20.0) * (5.0 - 18.0 * t + t * t + 72.0 * c - 58.0 * p.ep2)))
        + p.falsoEste;
    y = p.k0
            * (m - p.m0
               + n * tanLat * a2
                     * (0.5 + a2 * (1.0 / 24.0)
                                  * (5.0 - t + 9.0 * c + 4.0 * c * c
                                     + a2 * (1.0 / 30.0)
                                           * (61.0 - 58.0 * t + t * t + 600.0 * c
                                              - 330.0 * p.ep2))))
        + p.falsoNorte;
    FactorYConvergencia(p, dlon, senLat, cosLat, c, t, factorEscala, convergencia);
    return 0;
}

// The footpoint latitude phi1 from its series, checked against the arc: a
// difference within the tolerance turns phi1 and its sine and cosine to
// first order (its square is far below rounding); a larger one is corrected
// by iteration. False when that does not converge.
bool CorregirLatitudPie(const ParametrosTM& p, double mu, double& phi1, double& senPhi1, double& cosPhi1)
{
    const double delta = mu - LatitudRectificante(p, phi1, senPhi1, cosPhi1);
    if (std::fabs(delta) <= TOLERANCIA_LATITUD_PIE) {
        const double sen = senPhi1;
        senPhi1 += cosPhi1 * delta;
        cosPhi1 -= sen * delta;
        phi1 += delta;
        return true;
    }
    phi1 += delta;
    for (int i = 1; i < MAX_CORRECCIONES_LATITUD_PIE; ++i) {
        const double d = mu - LatitudRectificante(p, phi1);
        phi1 += d;
        if (std::fabs(d) <= TOLERANCIA_LATITUD_PIE) {
            SenoCoseno(phi1, senPhi1, cosPhi1);
            return true;
        }
    }
    return false;
}

int Inversa(const ParametrosTM& p, double x, double y, double& lon, double& lat,
            double& factorEscala, double& convergencia)
{
    if (p.esferico) {
        const double f = std::exp(x / (p.a * p.k0));
        const double g = 0.5 * (f - 1.0 / f);
        const double theta = p.lat0 + y / (p.a * p.k0);
        const double h = std::cos(theta);
        double phi = ArcoSenoAcotado(std::sqrt((1.0 - h * h) / (1.0 + g * g)));
        if (theta < 0.0)
            phi = -phi;
        lat = phi;
        lon = (g == 0.0 && h == 0.0) ? p.lon0 : ReducirLongitud(std::atan2(g, h) + p.lon0);
        return 0;
    }
    const double xp = x - p.falsoEste;
    const double yp = y - p.falsoNorte;
    const double mu = yp * p.inversoK0Arco + p.m0SobreArco;
    // The one sine and cosine of the inverse: those of mu give the series of
    // the footpoint, and turned by it, the footpoint's own. For the flatter
    // spheroids the series is checked against the arc and, when short,
    // corrected by iteration.
    double senPhi1, cosPhi1;
    SenoCoseno(mu, senPhi1, cosPhi1);
    const double serie = SerieSenos(p.d1, p.d2, p.d3, p.d4, 2.0 * senPhi1 * cosPhi1,
                                    (cosPhi1 - senPhi1) * (cosPhi1 + senPhi1));
    double phi1 = mu + serie;
    GirarSenoYCoseno(mu, serie, senPhi1, cosPhi1);
    if (!p.pieSinComprobar && !CorregirLatitudPie(p, mu, phi1, senPhi1, cosPhi1))
        return ERROR_LATITUD_PIE;

    if (std::fabs(phi1) >= PI / 2.0) {
        // Beyond the pole: the pole itself on the central meridian, where the
        // series of the footpoint is undefined; scale and convergence are those
        // of the central meridian.
        lat = (PI / 2.0) * SignoUnidad(yp);
        lon = p.lon0;
        factorEscala = p.k0;
        convergencia = 0.0;
        return 0;
    }
    // N1 = a / sqrt(uno) and R1 = N1 (1 - e2) / uno enter only as x / (N1 k0)
    // and N1 / R1 = uno / (1 - e2): no division by them is needed.
    const double inversoCos = 1.0 / cosPhi1;
    const double tanPhi1 = senPhi1 * inversoCos;
    const double c1 = p.ep2 * cosPhi1 * cosPhi1;
    const double t1 = tanPhi1 * tanPhi1;
    const double uno = 1.0 - p.e2 * senPhi1 * senPhi1;
    const double d = xp * std::sqrt(uno) * p.inversoAK0;
    const double d2 = d * d;
    const double phi =
        phi1
        - (tanPhi1 * uno * p.inversoUnoMenosE2) * d2
              * (0.5 - d2 * (1.0 / 24.0)
                           * (5.0 + 3.0 * t1 + 10.0 * c1 - 4.0 * c1 * c1 - 9.0 * p.ep2
                              - d2 * (1.0 / 30.0)
                                    * (61.0 + 90.0 * t1 + 298.0 * c1 + 45.0 * t1 * t1
                                       - 252.0 * p.ep2 - 3.0 * c1 * c1)));
    const double dlon =
        d
              * (1.0 - d2 * (1.0 / 6.0)
                           * (1.0 + 2.0 * t1 + c1
                              - d2 * (1.0 / 20.0)
                                    * (5.0 - 2.0 * c1 + 28.0 * t1 - 3.0 * c1 * c1 + 8.0 * p.ep2
                                       + 24.0 * t1 * t1
                                       - d2 * (1.0 / 42.0)
                                             * (61.0 + 662.0 * t1 + 1320.0 * t1 * t1
                                                + 720.0 * t1 * t1 * t1))))
              * inversoCos;
    lat = phi;
    lon = LongitudReducida(p.lon0 + dlon);
    double senPhi = senPhi1, cosPhi = cosPhi1;
    GirarSenoYCoseno(phi1, phi - phi1, senPhi, cosPhi);
    FactorYConvergencia(p, LongitudReducida(dlon), senPhi, cosPhi, c1, t1, factorEscala, convergencia);
    return 0;
}

// The table of projection functions, one slot per system code and direction.
using FuncionProyeccion = int (*)(double, double, double&, double&, double&, double&);
FuncionProyeccion funcionesDirectas[NUM_SISTEMAS];
FuncionProyeccion funcionesInversas[NUM_SISTEMAS];

// What each side was last initialised with, per system code.
struct EntradaCache {
    int sistema = 0;
    int huso = 0;
    int elipsoide = 0;
    double parametros[NUM_PARAMETROS_PROYECCION] = {};
    bool ceros = false;  // every parameter NecesitaIniciar compares is 0
};
// The parameters that decide whether a side is initialised again.
constexpr int NUM_PARAMETROS_COMPARADOS = 13;
constexpr int LADO_ENTRADA = 0;
constexpr int LADO_SALIDA = 1;
EntradaCache cache[2][NUM_SISTEMAS];
bool primeraLlamada = true;

bool NecesitaIniciar(const EntradaCache& c, int sistema, int huso, int elipsoide,
                     const double* parametros, const ParametrosTM& conjunto)
{
    if (sistema == SISTEMA_GEOGRAFICAS)
        return false;
    if (c.huso != huso || c.elipsoide != elipsoide || c.sistema != sistema || sistema == 2)
        return true;
    if (conjunto.sistema != sistema)
        return true;
    // A UTM grid of zone 0 takes its zone from the point being converted, so
    // the cached zone says nothing about the next point.
    if (sistema == SISTEMA_UTM && huso == 0)
        return true;
    for (int i = 0; i < NUM_PARAMETROS_COMPARADOS; ++i)
        if (c.parametros[i] != parametros[i])
            return true;
    return false;
}

void Recordar(EntradaCache& c, int sistema, int huso, int elipsoide, const double* parametros)
{
    c.sistema = sistema;
    c.huso = huso;
    c.elipsoide = elipsoide;
    std::memcpy(c.parametros, parametros, sizeof c.parametros);
    c.ceros = std::all_of(parametros, parametros + NUM_PARAMETROS_COMPARADOS, [](double v) { return v == 0.0; });
}

// A failed initialisation must not leave a cache entry that claims success.
void Olvidar(EntradaCache& c)
{
    c.sistema = -1;
}

// Zone 0: the zone of the packed longitude and the hemisphere of the packed
// latitude. The zone comes from the unpacked degrees themselves, not from
// radians turned back into degrees, whose rounding put a longitude on a zone
// edge into the zone west of it.
int HusoDeEmpaquetados(double longitud, double latitud, int& huso)
{
    int error = 0;
    const double grados = DMSEmpaquetadoAGrados(longitud, error);
    if (error != 0)
        return error;
    const double latitudGrados = DMSEmpaquetadoAGrados(latitud, error);
    if (error != 0)
        return error;
    huso = ZonaUTMDeLongitud(grados);
    if (latitudGrados < 0.0)
        huso = -huso;
    return 0;
}

int AnguloEmpaquetadoARadianes(double empaquetado, double& radianes)
{
    int error = 0;
    const double grados = DMSEmpaquetadoAGrados(empaquetado, error);
    if (error != 0)
        return error;
    radianes = grados * 3600.0 * RADIANES_POR_SEGUNDO;
    return 0;
}

int IniciarLado(bool esDirecta, int sistema, int huso, const double* parametros, int elipsoide)
{
    ParametrosTM& conjunto = esDirecta ? directa : inversa;
    FuncionProyeccion* tabla = esDirecta ? funcionesDirectas : funcionesInversas;
    double a, b;
    SeleccionarElipsoide(elipsoide, parametros, a, b);
    const double falsoEste = parametros[6];
    const double falsoNorte = parametros[7];

    if (sistema == SISTEMA_UTM) {
        if (huso == 0) {
            const int error = HusoDeEmpaquetados(parametros[0], parametros[1], huso);
            if (error != 0)
                return error;
        }
        const int error = IniciarUTM(conjunto, a, b, huso);
        if (error != 0)
            return error;
        tabla[SISTEMA_UTM] = esDirecta ? UTMDirecta : UTMInversa;
    } else if (sistema == SISTEMA_TRANSVERSA_MERCATOR) {
        double lon0 = 0.0, lat0 = 0.0;
        int error = AnguloEmpaquetadoARadianes(parametros[4], lon0);
        if (error == 0)
            error = AnguloEmpaquetadoARadianes(parametros[5], lat0);
        if (error != 0)
            return error;
        CalcularParametros(conjunto, a, b, parametros[2], lon0, lat0, falsoEste, falsoNorte);
        tabla[SISTEMA_TRANSVERSA_MERCATOR] =
            esDirecta ? TransversaMercatorDirecta : TransversaMercatorInversa;
    } else {
        return 0;
    }
    conjunto.sistema = sistema;
    return 0;
}

void ParametrosUTMEntrada(int huso, const double* deLlamada, double* preparados)
{
    std::memcpy(preparados, deLlamada, NUM_PARAMETROS_PROYECCION * sizeof(double));
    if (huso != 0 || deLlamada[0] == 0.0) {
        preparados[0] = (6.0 * huso - 183.0) * 1000000.0;
        preparados[1] = huso >= 0 ? LATITUD_HEMISFERIO : -LATITUD_HEMISFERIO;
    }
}

void ParametrosUTMSalida(const double* deLlamada, double lon, double lat, double* preparados)
{
    std::memcpy(preparados, deLlamada, NUM_PARAMETROS_PROYECCION * sizeof(double));
    if (deLlamada[0] == 0.0) {
        preparados[0] = RadianesADMSEmpaquetado(lon);
        preparados[1] = RadianesADMSEmpaquetado(lat);
    }
}

} // namespace

const double TablaFactoresUnidades[NUM_UNIDADES][NUM_UNIDADES] = {
    {1.0, 0.0, 0.0, 206264.8062470963, 57.29577951308231, 0.0},
    {0.0, 1.0, 0.3048006096012192, 0.0, 0.0, 1.000002000004},
    {0.0, 3.280833333333333, 1.0, 0.0, 0.0, 3.280839895013124},
    {4.84813681109536e-06, 0.0, 0.0, 1.0, 0.00027777777777778, 0.0},
    {0.0174532925199433, 0.0, 0.0, 3600.0, 1.0, 0.0},
    {0.0, 0.999998, 0.3048, 0.0, 0.0, 1.0},
};

// The configuration holds a spheroid by its code in this table.
static_assert(NUM_ELIPSOIDES == NUMERO_DATUMS);
const Elipsoide_t TablaElipsoides[NUM_ELIPSOIDES] = {
    {6378206.4, 6356583.8},        // 0 Clarke 1866
    {6378249.145, 6356514.86955},  // 1 Clarke 1880
    {6377397.155, 6356078.96284},  // 2 Bessel
    {6378157.5, 6356772.2},        // 3 International 1967
    {6378388.0, 6356911.94613},    // 4 International 1909 (Hayford)
    {6378135.0, 6356750.519915},   // 5 WGS 72
    {6377276.3452, 6356075.4133},  // 6 Everest
    {6378145.0, 6356759.769356},   // 7 WGS 66
    {6378137.0, 6356752.31414},    // 8 GRS 1980
    {6377563.396, 6356256.91},     // 9 Airy
    {6377304.063, 6356103.039},    // 10 Modified Everest
    {6377340.189, 6356034.448},    // 11 Modified Airy
    {6378137.0, 6356752.314245},   // 12 WGS 84
    {6378155.0, 6356773.3205},     // 13 Southeast Asia
    {6378160.0, 6356774.719},      // 14 Australian National
    {6378245.0, 6356863.0188},     // 15 Krassovsky
    {6378270.0, 6356794.343479},   // 16 Hough
    {6378166.0, 6356784.283666},   // 17 Mercury 1960
    {6378150.0, 6356768.337303},   // 18 Modified Mercury 1968
    {6370997.0, 6370997.0},        // 19 sphere
};

void SeleccionarElipsoide(int elipsoide, const double parametros[NUM_PARAMETROS_PROYECCION],
                          double& a, double& b)
{
    if (elipsoide >= 0) {
        if (elipsoide >= NUM_ELIPSOIDES)
            elipsoide = 0;
        a = TablaElipsoides[elipsoide].a;
        b = TablaElipsoides[elipsoide].b;
        return;
    }
    const double p0 = std::fabs(parametros[0]);
    const double p1 = std::fabs(parametros[1]);
    if (p0 > 0.0 && p1 > 1.0) {
        a = p0;
        b = p1;
    } else if (p0 > 0.0 && p1 > 0.0) {
        a = p0;
        b = std::sqrt(1.0 - p1) * p0;  // p1 is the squared eccentricity
    } else if (p0 > 0.0) {
        a = b = p0;
    } else if (p1 > 0.0) {
        a = TablaElipsoides[0].a;
        b = TablaElipsoides[0].b;
    } else {
        a = b = TablaElipsoides[19].a;
    }
}

int FactorConversionUnidades(int desde, int hasta, double& factor)
{
    if (desde < 0 || desde >= NUM_UNIDADES || hasta < 0 || hasta >= NUM_UNIDADES)
        return ERROR_CODIGO_UNIDAD;
    factor = TablaFactoresUnidades[desde][hasta];
    return factor == 0.0 ? ERROR_UNIDADES_INCOMPATIBLES : 0;
}

double ReducirLongitud(double lon)
{
    for (int i = 0; i < 5; ++i) {
        if (std::fabs(lon) <= PI)
            break;
        if (std::trunc(std::fabs(lon / PI)) < 2.0)
            lon -= SignoUnidad(lon) * DOS_PI;
        else if (std::trunc(std::fabs(lon / DOS_PI)) < 2147483647.0)
            lon -= std::trunc(lon / DOS_PI) * DOS_PI;
        else if (std::trunc(std::fabs(lon / 13493037698.238832)) < 2147483647.0)
            lon -= std::trunc(lon / 13493037698.238832) * 13493037698.238832;
        else if (std::trunc(std::fabs(lon / 2.897607777935765e19)) < 2147483647.0)
            lon -= std::trunc(lon / 2.897607777935765e19) * 2.897607777935765e19;
        else
            lon -= SignoUnidad(lon) * DOS_PI;
    }
    return lon;
}

double DMSEmpaquetadoAGrados(double empaquetado, int& error)
{
    const double v = std::fabs(empaquetado);
    const double d = std::trunc(v / 1000000.0);
    const double m = std::trunc((v - d * 1000000.0) / 1000.0);
    const double s = v - d * 1000000.0 - m * 1000.0;
    if (d > 360.0 || m > 60.0 || s > 60.0) {
        error = ERROR_ANGULO_EMPAQUETADO;
        return -1.0;
    }
    error = 0;
    return (d * 3600.0 + m * 60.0 + s) * (empaquetado < 0.0 ? -1.0 : 1.0) / 3600.0;
}

double RadianesADMSEmpaquetado(double radianes)
{
    const double g = radianes * GRADOS_POR_RADIAN;
    const double v = std::fabs(g);
    const double d = std::trunc(v);
    const double m = std::trunc((v - d) * 60.0);
    const double s = ((v - d) * 60.0 - m) * 60.0;
    const double r = d * 1000000.0 + m * 1000.0 + s;
    return g < 0.0 ? -r : r;
}

double DMSAEmpaquetado(double dddmmss)
{
    const double v = std::fabs(dddmmss);
    const double d = std::trunc(v / 10000.0 + 0.001);
    const double m = std::trunc((v - d * 10000.0) / 100.0 + 0.001);
    const double s = v - d * 10000.0 - m * 100.0;
    const double r = d * 1000000.0 + m * 1000.0 + s;
    return dddmmss < 0.0 ? -r : r;
}

// floor((lon + 180) / 6) + 1, so that a longitude on a zone edge belongs to
// the zone east of it and 180 (the meridian of -180) to zone 1. A hair below
// an edge, as a conversion of units leaves one, still counts as the edge.
// 0 (no zone) for a longitude that is not finite or lies beyond +-180.
int ZonaUTMDeLongitud(double longitudGrados)
{
    constexpr double MARGEN_GRADOS = 6.0 * TOLERANCIA_BORDE_HUSO;
    if (!std::isfinite(longitudGrados) || std::fabs(longitudGrados) > 180.0 + MARGEN_GRADOS)
        return 0;
    const int zona = static_cast<int>(std::floor((longitudGrados + 180.0) / 6.0 + TOLERANCIA_BORDE_HUSO)) + 1;
    return zona > 60 ? 1 : std::max(zona, 1);
}

int IniciarTransversaMercatorDirecta(double a, double b, double k0, double lon0, double lat0,
                                     double falsoEste, double falsoNorte)
{
    CalcularParametros(directa, a, b, k0, lon0, lat0, falsoEste, falsoNorte);
    return 0;
}

int IniciarTransversaMercatorInversa(double a, double b, double k0, double lon0, double lat0,
                                     double falsoEste, double falsoNorte)
{
    CalcularParametros(inversa, a, b, k0, lon0, lat0, falsoEste, falsoNorte);
    return 0;
}

// k0 is always 0.9996 for UTM; the argument is kept for the caller's symmetry
// with the Transverse Mercator initialisation.
int IniciarUTMDirecta(double a, double b, double, int huso)
{
    return IniciarUTM(directa, a, b, huso);
}

int IniciarUTMInversa(double a, double b, double, int huso)
{
    return IniciarUTM(inversa, a, b, huso);
}

int TransversaMercatorDirecta(double lon, double lat, double& x, double& y,
                              double& factorEscala, double& convergencia)
{
    return Directa(directa, lon, lat, x, y, factorEscala, convergencia);
}

int TransversaMercatorInversa(double x, double y, double& lon, double& lat,
                              double& factorEscala, double& convergencia)
{
    return Inversa(inversa, x, y, lon, lat, factorEscala, convergencia);
}

int UTMDirecta(double lon, double lat, double& x, double& y, double& factorEscala,
               double& convergencia)
{
    return TransversaMercatorDirecta(lon, lat, x, y, factorEscala, convergencia);
}

int UTMInversa(double x, double y, double& lon, double& lat, double& factorEscala,
               double& convergencia)
{
    return TransversaMercatorInversa(x, y, lon, lat, factorEscala, convergencia);
}

int IniciarProyeccionDirecta(int sistema, int huso,
                             const double parametros[NUM_PARAMETROS_PROYECCION], int elipsoide)
{
    return IniciarLado(true, sistema, huso, parametros, elipsoide);
}

int IniciarProyeccionInversa(int sistema, int huso,
                             const double parametros[NUM_PARAMETROS_PROYECCION], int elipsoide)
{
    return IniciarLado(false, sistema, huso, parametros, elipsoide);
}

int ConvertirProyeccion(const double entrada[2], int sistemaEntrada, int husoEntrada,
                        const double parametrosEntrada[NUM_PARAMETROS_PROYECCION],
                        int unidadEntrada, int elipsoide,
                        int sistemaSalida, int husoSalida,
                        const double parametrosSalida[NUM_PARAMETROS_PROYECCION],
                        int unidadSalida, double salida[2],
                        double& factorEscala, double& convergencia)
{
    // 2. Which sides need initialisation.
    bool iniciarEntrada, iniciarSalida;
    if (primeraLlamada) {
        for (auto& lado : cache)
            for (auto& c : lado)
                c = EntradaCache{};
        primeraLlamada = false;
        iniciarEntrada = iniciarSalida = true;
    } else {
        iniciarEntrada = sistemaEntrada >= 0 && sistemaEntrada < NUM_SISTEMAS
                         && NecesitaIniciar(cache[LADO_ENTRADA][sistemaEntrada], sistemaEntrada,
                                            husoEntrada, elipsoide, parametrosEntrada, inversa);
        iniciarSalida = sistemaSalida >= 0 && sistemaSalida < NUM_SISTEMAS
                        && NecesitaIniciar(cache[LADO_SALIDA][sistemaSalida], sistemaSalida,
                                           husoSalida, elipsoide, parametrosSalida, directa);
    }

    // 3. Range of the system codes; a code without a projection behind it is
    // refused as well rather than calling an empty slot.
    if (sistemaEntrada < 0 || sistemaEntrada >= NUM_SISTEMAS)
        return ERROR_SISTEMA_ENTRADA;
    if (sistemaSalida < 0 || sistemaSalida >= NUM_SISTEMAS)
        return ERROR_SISTEMA_SALIDA;
    auto implementado = [](int s) {
        return s == SISTEMA_GEOGRAFICAS || s == SISTEMA_UTM || s == SISTEMA_TRANSVERSA_MERCATOR;
    };
    if (!implementado(sistemaEntrada))
        return ERROR_SISTEMA_ENTRADA;
    if (!implementado(sistemaSalida))
        return ERROR_SISTEMA_SALIDA;

    // A coordinate that is not a finite number projects to nothing.
    if (!std::isfinite(entrada[0]) || !std::isfinite(entrada[1]))
        return ERROR_COORDENADA_NO_FINITA;

    // 4. Input units to radians or metres.
    double factor = 0.0;
    int error = FactorConversionUnidades(
        unidadEntrada, sistemaEntrada == SISTEMA_GEOGRAFICAS ? UNIDAD_RADIANES : UNIDAD_METROS,
        factor);
    if (error != 0)
        return error;
    const double x = entrada[0] * factor;
    const double y = entrada[1] * factor;

    // 5. Input side.
    if (iniciarEntrada) {
        EntradaCache& c = cache[LADO_ENTRADA][sistemaEntrada];
        Recordar(c, sistemaEntrada, husoEntrada, elipsoide, parametrosEntrada);
        double preparados[NUM_PARAMETROS_PROYECCION];
        if (sistemaEntrada == SISTEMA_UTM)
            ParametrosUTMEntrada(husoEntrada, parametrosEntrada, preparados);
        else
            std::memcpy(preparados, parametrosEntrada, sizeof preparados);
        error = IniciarProyeccionInversa(sistemaEntrada, husoEntrada, preparados, elipsoide);
        if (error != 0) {
            Olvidar(c);
            return error;
        }
    }

    // 6. Inverse: to longitude and latitude.
    // Only an ellipsoidal grid step gives a scale factor and a convergence.
    double k = 0.0, gamma = 0.0;
    bool hayFactor = false;
    double lon = x, lat = y;
    if (sistemaEntrada != SISTEMA_GEOGRAFICAS) {
        error = funcionesInversas[sistemaEntrada](x, y, lon, lat, k, gamma);
        if (error != 0)
            return error;
        hayFactor = !inversa.esferico;
    }

    // 7. Output side.
    if (iniciarSalida) {
        EntradaCache& c = cache[LADO_SALIDA][sistemaSalida];
        Recordar(c, sistemaSalida, husoSalida, elipsoide, parametrosSalida);
        double preparados[NUM_PARAMETROS_PROYECCION];
        if (sistemaSalida == SISTEMA_UTM)
            ParametrosUTMSalida(parametrosSalida, lon, lat, preparados);
        else
            std::memcpy(preparados, parametrosSalida, sizeof preparados);
        error = IniciarProyeccionDirecta(sistemaSalida, husoSalida, preparados, elipsoide);
        if (error != 0) {
            Olvidar(c);
            return error;
        }
    }

    // 8. Forward: to the output grid.
    double sx = lon, sy = lat;
    if (sistemaSalida != SISTEMA_GEOGRAFICAS) {
        double kd = 0.0, gd = 0.0;
        error = funcionesDirectas[sistemaSalida](lon, lat, sx, sy, kd, gd);
        if (error != 0)
            return error;
        if (!directa.esferico) {
            k = kd;
            gamma = gd;
            hayFactor = true;
        }
    }

    if (!std::isfinite(sx) || !std::isfinite(sy))
        return ERROR_COORDENADA_NO_FINITA;

    // 9. To the output unit.
    error = FactorConversionUnidades(
        sistemaSalida == SISTEMA_GEOGRAFICAS ? UNIDAD_RADIANES : UNIDAD_METROS, unidadSalida,
        factor);
    salida[0] = sx * factor;
    salida[1] = sy * factor;
    if (hayFactor) {
        factorEscala = k;
        convergencia = gamma;
    }
    return error;
}

namespace {

// The two wrappers convert between degrees and metres of one UTM zone with
// all-zero parameter arrays, nearly always in the zone and spheroid of the
// call before, whose set is initialised. Then the engine's steps come down
// to the projection itself: this takes them without comparing the parameter
// arrays again, and answers the engine's code with the engine's results, or
// SIN_ATAJO when that direction's set does not hold the zone (the general
// entry then runs and initialises it).
constexpr int SIN_ATAJO = -1;

int AtajoHusoIniciado(bool haciaUTM, double a, double b, int huso, int elipsoide, double salida[2],
                      double& factorEscala, double& convergencia)
{
    const EntradaCache& c = cache[haciaUTM ? LADO_SALIDA : LADO_ENTRADA][SISTEMA_UTM];
    const ParametrosTM& p = haciaUTM ? directa : inversa;
    if (primeraLlamada || huso == 0 || c.sistema != SISTEMA_UTM || c.huso != huso || c.elipsoide != elipsoide
        || !c.ceros || p.sistema != SISTEMA_UTM)
        return SIN_ATAJO;
    if (!std::isfinite(a) || !std::isfinite(b))
        return ERROR_COORDENADA_NO_FINITA;
    double x, y, k = 0.0, gamma = 0.0;
    const double aRadianes = TablaFactoresUnidades[UNIDAD_GRADOS][UNIDAD_RADIANES];
    const int error = haciaUTM ? Directa(p, a * aRadianes, b * aRadianes, x, y, k, gamma)
                               : Inversa(p, a, b, x, y, k, gamma);
    if (error != 0)
        return error;
    if (!std::isfinite(x) || !std::isfinite(y))
        return ERROR_COORDENADA_NO_FINITA;
    const double aSalida = haciaUTM ? 1.0 : TablaFactoresUnidades[UNIDAD_RADIANES][UNIDAD_GRADOS];
    salida[0] = x * aSalida;
    salida[1] = y * aSalida;
    if (!p.esferico) {
        factorEscala = k;
        convergencia = gamma;
    }
    return 0;
}

// The two wrappers: all-zero parameter arrays, the same zone on both sides.
// When the engine fails every output is 0 (the engine writes none), which no
// caller takes for a scale factor.
void ConvertirEntreUTMYGeograficas(double a, double b, int sistemaEntrada, int unidadEntrada,
                                   int sistemaSalida, int unidadSalida, int huso, int elipsoide,
                                   double& c, double& d, double& factorEscala,
                                   double& convergencia)
{
    double salida[2] = {0.0, 0.0};
    double k = 0.0, gamma = 0.0;
    int error = AtajoHusoIniciado(sistemaSalida == SISTEMA_UTM, a, b, huso, elipsoide, salida, k, gamma);
    if (error == SIN_ATAJO) {
        const double entrada[2] = {a, b};
        const double ceros[NUM_PARAMETROS_PROYECCION] = {};
        error = ConvertirProyeccion(entrada, sistemaEntrada, huso, ceros, unidadEntrada, elipsoide, sistemaSalida,
                                    huso, ceros, unidadSalida, salida, k, gamma);
    }
    if (error != 0)
        salida[0] = salida[1] = k = gamma = 0.0;
    c = salida[0];
    d = salida[1];
    factorEscala = k;
    convergencia = gamma;
}

} // namespace

void ConvertirUTMAGeograficas(double este, double norte, int huso, int elipsoide,
                              double& longitud, double& latitud,
                              double& factorEscala, double& convergencia)
{
    ConvertirEntreUTMYGeograficas(este, norte, SISTEMA_UTM, UNIDAD_METROS, SISTEMA_GEOGRAFICAS,
                                  UNIDAD_GRADOS, huso, elipsoide, longitud, latitud,
                                  factorEscala, convergencia);
}

void ConvertirGeograficasAUTM(double longitud, double latitud, int huso, int elipsoide,
                              double& este, double& norte,
                              double& factorEscala, double& convergencia)
{
    // Zone 0: the point's own zone, from the degrees as given.
    if (huso == 0 && std::isfinite(longitud) && std::isfinite(latitud))
        huso = latitud < 0.0 ? -ZonaUTMDeLongitud(longitud) : ZonaUTMDeLongitud(longitud);
    ConvertirEntreUTMYGeograficas(longitud, latitud, SISTEMA_GEOGRAFICAS, UNIDAD_GRADOS,
                                  SISTEMA_UTM, UNIDAD_METROS, huso, elipsoide, este, norte,
                                  factorEscala, convergencia);
}

void CalcularFactorEscalaUTM(double x, double y, double& k)
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return;  // the loader has shown its message
    double lon, lat, gamma;
    ConvertirUTMAGeograficas(x, y, configuracion.Huso, configuracion.Datum, lon, lat, k, gamma);
}
