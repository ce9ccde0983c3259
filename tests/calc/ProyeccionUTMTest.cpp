// UTM and Transverse Mercator against PROJ values (fixtures/calc/utm_proj.txt,
// made by hacer_utm_proj.py beside it) and the cases the engine must keep.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "calc/AuxiliaresProyeccion.h"
#include "calc/ProyeccionUTM.h"
#include "platform/MessageBox.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace {

// Compares the projection engine with reference values, with itself there and back, and with its
// own rules for zones, units and failures. Two routes are exercised: the general entry
// ConvertirProyeccion, which returns an error code and leaves the outputs alone on failure, and
// the wrappers ConvertirGeograficasAUTM and ConvertirUTMAGeograficas, which answer zeros instead.
// The engine keeps the zone and spheroid of the last call as shared state, so several tests depend
// on the exact order of their calls. A negative zone number means the southern hemisphere, and
// zone 0 means that the point's longitude picks the zone.
constexpr double PI = 3.141592653589793;

// One line of the reference file, with the fields in the order they are read. Longitude and
// latitude are in degrees, easting and northing in metres.
struct ValorProj {
    int elipsoide, huso;
    double lon, lat, este, norte, k, convergencia;
};

// Reads one record per line. A file that can't be opened gives an empty vector rather than an
// error, which the size check in the forward test turns into a failure.
std::vector<ValorProj> LeerValoresProj()
{
    std::ifstream f(ostrel::testing::SourceFolder() + "/tests/fixtures/calc/utm_proj.txt");
    std::vector<ValorProj> valores;
    std::string linea;
    while (std::getline(f, linea)) {
        // The empty test comes first because linea[0] is looked at next; lines starting with # are
        // remarks in the file.
        if (linea.empty() || linea[0] == '#')
            continue;
        std::istringstream in(linea);
        ValorProj v;
        in >> v.elipsoide >> v.huso >> v.lon >> v.lat >> v.este >> v.norte >> v.k >> v.convergencia;
        valores.push_back(v);
    }
    return valores;
}

// -180 and 180 are the same meridian.
double DiferenciaLongitud(double a, double b)
{
    // The remainder lies between -180 and 180, so 179.9999 against -180 gives -0.0001 and not
    // 359.9999.
    return std::remainder(a - b, 360.0);
}

// Text that names the failing record. Twelve digits are asked for because the stream's default of
// six would make neighbouring positions look alike.
std::string Caso(const ValorProj& v)
{
    std::ostringstream s;
    s.precision(12);
    s << "elipsoide " << v.elipsoide << " huso " << v.huso << " lon " << v.lon << " lat " << v.lat;
    return s.str();
}

TEST(ProyeccionUTM, DirectaDentroDeUnMilimetroDeProj)
{
    const auto valores = LeerValoresProj();
    // Guards the loop below: with no records it would run zero times and the test would pass
    // without checking a thing.
    ASSERT_GT(valores.size(), 500u);
    for (const auto& v : valores) {
        double e, n, k, c;
        // The last four arguments are references that receive easting, northing, scale factor and
        // convergence, in that order.
        ConvertirGeograficasAUTM(v.lon, v.lat, v.huso, v.elipsoide, e, n, k, c);
        EXPECT_NEAR(e, v.este, 0.001) << Caso(v);
        EXPECT_NEAR(n, v.norte, 0.001) << Caso(v);
        EXPECT_NEAR(k, v.k, 1e-8) << Caso(v);
        EXPECT_NEAR(c, v.convergencia, 1e-6) << Caso(v);
    }
}

TEST(ProyeccionUTM, InversaDevuelveLaPosicionDeProj)
{
    for (const auto& v : LeerValoresProj()) {
        double lon, lat, k, c;
        // Starts from the reference grid position and not from the forward result, so an error
        // shared by both directions can't cancel itself out.
        ConvertirUTMAGeograficas(v.este, v.norte, v.huso, v.elipsoide, lon, lat, k, c);
        // Compared through the wrapped difference because a point on the antimeridian may come
        // back with either sign.
        EXPECT_NEAR(DiferenciaLongitud(lon, v.lon), 0.0, 1e-9) << Caso(v);
        EXPECT_NEAR(lat, v.lat, 1e-9) << Caso(v);
        EXPECT_NEAR(k, v.k, 1e-8) << Caso(v);
        EXPECT_NEAR(c, v.convergencia, 1e-6) << Caso(v);
    }
}

TEST(ProyeccionUTM, IdaYVueltaDentroDe1e9Grados)
{
    // A northern zone, its southern twin and the two zones that touch the antimeridian.
    for (int huso : {30, -30, 1, 60}) {
        // Zone 30 gives 6 * 30 - 183 = -3 and zone 60 gives 177. With an offset of 3 degrees the
        // latter reaches 180, and zone 1 with -3 reaches -180, which is why the longitude check
        // below wraps.
        const double meridiano = 6.0 * std::abs(huso) - 183.0;
        for (double lat : {0.0, 12.5, 37.25, 61.0, 69.5, 84.0}) {
            for (double dlon : {-3.0, -1.2, 0.0, 0.45, 3.0}) {
                // A southern zone gets the mirrored latitude, so the same list serves both
                // hemispheres.
                const double latH = huso < 0 ? -lat : lat;
                double e, n, k1, c1, lon, latR, k2, c2;
                ConvertirGeograficasAUTM(meridiano + dlon, latH, huso, 4, e, n, k1, c1);
                ConvertirUTMAGeograficas(e, n, huso, 4, lon, latR, k2, c2);
                EXPECT_NEAR(DiferenciaLongitud(lon, meridiano + dlon), 0.0, 1e-9) << huso << " " << lat << " " << dlon;
                EXPECT_NEAR(latR, latH, 1e-9) << huso << " " << lat << " " << dlon;
                // Both directions work out scale and convergence by themselves, from different
                // inputs, and must agree at the same point.
                EXPECT_NEAR(k2, k1, 1e-8);
                EXPECT_NEAR(c2, c1, 1e-6);
            }
        }
    }
}

TEST(ProyeccionUTM, MeridianoCentralDelHuso30)
{
    // An easting of 500000 is the central meridian at any northing, so the longitude must stay -3,
    // the scale must be exactly the central 0.9996 and the convergence must vanish.
    for (double norte : {0.0, 1234567.0, 4500000.0, 9000000.0}) {
        double lon, lat, k, c;
        ConvertirUTMAGeograficas(500000.0, norte, 30, 4, lon, lat, k, c);
        EXPECT_NEAR(lon, -3.0, 1e-12);
        EXPECT_DOUBLE_EQ(k, 0.9996);
        EXPECT_NEAR(c, 0.0, 1e-15);
    }
}

TEST(ProyeccionUTM, SimetriaRespectoAlMeridianoYAlEcuador)
{
    // Suffixes E and W are points 1.5 degrees east and west of the meridian at -3; S is the
    // eastern point mirrored to the south.
    double eE, nE, kE, cE, eW, nW, kW, cW, eS, nS, kS, cS;
    ConvertirGeograficasAUTM(-1.5, 41.0, 30, 4, eE, nE, kE, cE);
    ConvertirGeograficasAUTM(-4.5, 41.0, 30, 4, eW, nW, kW, cW);
    EXPECT_LT(cE, 0.0);  // east of the central meridian in the north: negative
    EXPECT_GT(cW, 0.0);
    EXPECT_NEAR(cE, -cW, 1e-12);
    EXPECT_NEAR(kE, kW, 1e-14);
    EXPECT_NEAR(nE, nW, 1e-6);
    // Eastings are compared as distances from the false easting of 500000, which is where the
    // symmetry lies.
    EXPECT_NEAR(eE - 500000.0, 500000.0 - eW, 1e-6);

    // The southern zone adds a false northing of 10000000, so the mirrored northing is that figure
    // less the northern one. Easting and scale stay the same and the convergence changes sign.
    ConvertirGeograficasAUTM(-1.5, -41.0, -30, 4, eS, nS, kS, cS);
    EXPECT_NEAR(nS, 10000000.0 - nE, 1e-6);
    EXPECT_NEAR(eS, eE, 1e-6);
    EXPECT_NEAR(cS, -cE, 1e-12);
    EXPECT_NEAR(kS, kE, 1e-14);

    // Scale must grow with distance from the meridian at -3: the three longitudes are 0.5, 1.5 and
    // 2.9 degrees away. x, y and c only take the outputs that are not looked at.
    double k1, k2, k3, x, y, c;
    ConvertirGeograficasAUTM(-2.5, 41.0, 30, 4, x, y, k1, c);
    ConvertirGeograficasAUTM(-1.5, 41.0, 30, 4, x, y, k2, c);
    ConvertirGeograficasAUTM(-0.1, 41.0, 30, 4, x, y, k3, c);
    EXPECT_LT(k1, k2);
    EXPECT_LT(k2, k3);
}

TEST(ProyeccionUTM, EcuadorEnElHusoSur)
{
    double lon, lat, k, c;
    // In a southern zone the false northing itself is the equator, so 10000000 must come back as
    // latitude 0 and not as a point near the pole.
    ConvertirUTMAGeograficas(500000.0, 10000000.0, -30, 4, lon, lat, k, c);
    EXPECT_NEAR(lat, 0.0, 1e-12);
    EXPECT_NEAR(lon, -3.0, 1e-12);
}

TEST(ProyeccionUTM, HusoFueraDeRangoNoProduceResultado)
{
    const double entrada[2] = {500000.0, 4000000.0};
    const double ceros[NUM_PARAMETROS_PROYECCION] = {};
    for (int huso : {61, -61}) {
        // The value -7 is one no conversion here would give, so finding it afterwards shows that
        // the rejected call wrote nothing.
        double salida[2] = {-7.0, -7.0};
        double k = -7.0, c = -7.0;
        EXPECT_EQ(ConvertirProyeccion(entrada, SISTEMA_UTM, huso, ceros, UNIDAD_METROS, 4,
                                      SISTEMA_GEOGRAFICAS, huso, ceros, UNIDAD_GRADOS, salida, k, c),
                  ERROR_HUSO_UTM);
        EXPECT_EQ(salida[0], -7.0);
        EXPECT_EQ(k, -7.0);
        // The wrapper answers zeros, which no caller takes for a scale factor.
        double lon, lat;
        ConvertirUTMAGeograficas(500000.0, 4000000.0, huso, 4, lon, lat, k, c);
        EXPECT_EQ(k, 0.0);
    }
}

TEST(ProyeccionUTM, UnHusoRechazadoNoDejaValidoElAnterior)
{
    double lon, lat, k, c;
    // The order of the three calls is the test: a good zone fills the engine's state, the first
    // bad call is refused, and the second must be refused as well.
    ConvertirUTMAGeograficas(500000.0, 4000000.0, 30, 4, lon, lat, k, c);
    ConvertirUTMAGeograficas(500000.0, 4000000.0, 61, 4, lon, lat, k, c);
    // A second call with the rejected zone must fail again, not reuse zone 30.
    ConvertirUTMAGeograficas(500000.0, 4000000.0, 61, 4, lon, lat, k, c);
    EXPECT_EQ(k, 0.0);
    // Zone 30 at this easting would give longitude -3, so a zero shows that its state was not
    // used.
    EXPECT_EQ(lon, 0.0);
}

TEST(ProyeccionUTM, HusoCeroProyectaEnElHusoDelPunto)
{
    // Zone 19 is negative because its point lies in the south; the zone chosen from a longitude
    // has to take its sign from the latitude. The first point comes back at the end, after two
    // other zones have been in use.
    struct Caso { double lon, lat; int huso; };
    // Two calls in a row in different zones: each point goes to its own zone.
    for (const Caso& caso : {Caso{-3.5, 40.0, 30}, Caso{9.2, 45.0, 32}, Caso{-70.0, -33.0, -19},
                             Caso{-3.5, 40.0, 30}}) {
        double e0, n0, k0, c0, e, n, k, c;
        ConvertirGeograficasAUTM(caso.lon, caso.lat, 0, 4, e0, n0, k0, c0);
        // The same point with its zone named outright supplies the expected values.
        ConvertirGeograficasAUTM(caso.lon, caso.lat, caso.huso, 4, e, n, k, c);
        EXPECT_NEAR(e0, e, 1e-9) << caso.lon;
        EXPECT_NEAR(n0, n, 1e-9) << caso.lon;
        EXPECT_DOUBLE_EQ(k0, k);
    }
}

// Zone 0 picks floor((lon + 180) / 6) + 1: a longitude on a zone edge is
// projected in the zone east of it, with that zone's central meridian 3
// degrees west of it; +-180 is the western edge of zone 1.
TEST(ProyeccionUTM, HusoCeroEnLosBordesDeHuso)
{
    // For -6 the sum is floor(174 / 6) + 1 = 30, and for 0 it is floor(180 / 6) + 1 = 31. For 180
    // it would be 61, which is folded to zone 1. The point at 6 degrees east is southern, hence
    // -32.
    const struct {
        double lon, lat;
        int huso;  // the zone whose projection the zone-0 answer must equal
    } casos[] = {
        {-6.0, 40.0, 30}, {-12.0, 40.0, 29}, {0.0, 40.0, 31}, {6.0, -33.0, -32},
        {-180.0, 10.0, 1}, {180.0, 10.0, 1}, {177.0, 10.0, 60}, {-3.0, 0.0, 30},
    };
    for (const auto& c : casos) {
        double e0, n0, k0, g0, e, n, k, g;
        ConvertirGeograficasAUTM(c.lon, c.lat, 0, 4, e0, n0, k0, g0);
        ConvertirGeograficasAUTM(c.lon, c.lat, c.huso, 4, e, n, k, g);
        // Checked first because two failed calls would both answer zeros and pass the equalities
        // below.
        EXPECT_GT(k, 0.9) << c.lon << " in zone " << c.huso;
        // Exact equality is intended: once the zone is chosen, both calls must run the same
        // arithmetic.
        EXPECT_EQ(e0, e) << c.lon;
        EXPECT_EQ(n0, n) << c.lon;
        EXPECT_EQ(k0, k) << c.lon;
    }
    EXPECT_EQ(ZonaUTMDeLongitud(-6.0), 30);
    EXPECT_EQ(ZonaUTMDeLongitud(-6.0 - 1e-12), 30) << "a hair below the edge, as a units round trip leaves it";
    // A thousandth of a degree is a real step over the edge, unlike the 1e-12 above: floor(173.999
    // / 6) + 1 = 29.
    EXPECT_EQ(ZonaUTMDeLongitud(-6.001), 29);
    EXPECT_EQ(ZonaUTMDeLongitud(180.0), 1);
    EXPECT_EQ(ZonaUTMDeLongitud(-183.0), 0) << "beyond the antimeridian: no zone";
    EXPECT_EQ(ZonaUTMDeLongitud(std::nan("")), 0);

    // Through the engine's own zone 0 with the position packed in the
    // parameters, as a caller that gives it does.
    const double entrada[2] = {-6.0, 40.0};
    // Packed angles hold degrees times a million, plus minutes times a thousand, plus seconds, so
    // these two slots are longitude -6 and latitude 40, the same position as the input. The array
    // is not const, unlike the zeros passed for the input side.
    double parametros[NUM_PARAMETROS_PROYECCION] = {-6000000.0, 40000000.0};
    const double ceros[NUM_PARAMETROS_PROYECCION] = {};
    double salida[2], k = 0, g = 0;
    ASSERT_EQ(ConvertirProyeccion(entrada, SISTEMA_GEOGRAFICAS, 0, ceros, UNIDAD_GRADOS, 4, SISTEMA_UTM, 0,
                                  parametros, UNIDAD_METROS, salida, k, g),
              0);
    // Zone 30 named outright is the expected answer, as -6 is that zone's western edge.
    double e, n, k30, g30;
    ConvertirGeograficasAUTM(-6.0, 40.0, 30, 4, e, n, k30, g30);
    EXPECT_EQ(salida[0], e);
    EXPECT_EQ(k, k30);
}

// A coordinate that is no finite number is refused with an error, never
// projected into a point of nans or zeros.
TEST(ProyeccionUTM, CoordenadasNoFinitasSonUnError)
{
    const double ceros[NUM_PARAMETROS_PROYECCION] = {};
    const double nan = std::nan("");
    const double inf = INFINITY;
    // Each system gets one bad first coordinate and one bad second coordinate, so neither check
    // can stand in for the other.
    const struct {
        double x, y;
        int sistema;
    } casos[] = {{nan, 40.0, SISTEMA_GEOGRAFICAS}, {-3.0, inf, SISTEMA_GEOGRAFICAS},
                 {nan, 4400000.0, SISTEMA_UTM}, {500000.0, -inf, SISTEMA_UTM}};
    for (const auto& c : casos) {
        const double entrada[2] = {c.x, c.y};
        // Presets that differ from each other and from zero make an unwanted write visible.
        double salida[2] = {1.0, 2.0}, k = 7.0, g = 8.0;
        // Sets the direction of the conversion: the output system and both units follow from the
        // input system, so the non-finite number is the one thing wrong with the call.
        const bool geograficas = c.sistema == SISTEMA_GEOGRAFICAS;
        EXPECT_EQ(ConvertirProyeccion(entrada, c.sistema, 30, ceros, geograficas ? UNIDAD_GRADOS : UNIDAD_METROS, 4,
                                      geograficas ? SISTEMA_UTM : SISTEMA_GEOGRAFICAS, 30, ceros,
                                      geograficas ? UNIDAD_METROS : UNIDAD_GRADOS, salida, k, g),
                  ERROR_COORDENADA_NO_FINITA)
            << c.x << " " << c.y;
        EXPECT_EQ(salida[0], 1.0);
        EXPECT_EQ(k, 7.0);
    }
    double e, n, k, g;
    // Zone 0 makes the engine derive a zone from the longitude, here from a nan, before it can
    // project.
    ConvertirGeograficasAUTM(nan, 40.0, 0, 4, e, n, k, g);
    EXPECT_EQ(k, 0.0) << "the wrappers answer 0, which no caller takes for a scale factor";
}

TEST(ProyeccionUTM, IniciaUnaVezPorHusoYElipsoide)
{
    double lon, lat, k, c, x, y;
    // Loads zone 30 into the inverse state, so the tampering that follows replaces a set the
    // engine believes it still holds.
    ConvertirUTMAGeograficas(500000.0, 0.0, 30, 4, lon, lat, k, c);
    // Tamper with the inverse set behind the engine's back: a second call
    // with the same zone and spheroid must not initialise again...
    IniciarUTMInversa(6378388.0, 6356911.94613, 0.9996, 31);
    ConvertirUTMAGeograficas(500000.0, 0.0, 30, 4, lon, lat, k, c);
    // Zone 31 has its meridian at 6 * 31 - 183 = 3. Getting 3 instead of -3 for a zone 30 request
    // proves that the tampered set was used as it stood.
    EXPECT_NEAR(lon, 3.0, 1e-12);
    // ...while a change of zone does.
    ConvertirUTMAGeograficas(500000.0, 0.0, 29, 4, lon, lat, k, c);
    EXPECT_NEAR(lon, -9.0, 1e-12);
    // Calls the inverse formulas directly on the state the last wrapper call left, to confirm that
    // zone 29 is now loaded. They answer in radians, hence the conversion to degrees.
    UTMInversa(500000.0, 0.0, x, y, k, c);
    EXPECT_NEAR(x * 180.0 / PI, -9.0, 1e-12);
}

// The wrappers take a short way while the zone and spheroid stay those of
// the call before; it must answer exactly what the general entry answers,
// failures included.
TEST(ProyeccionUTM, LosEnvoltoriosRespondenComoLaEntradaGeneral)
{
    const double ceros[NUM_PARAMETROS_PROYECCION] = {};
    const double nan = std::nan("");
    // The order of the rows matters. The second repeats the first, later ones change the spheroid
    // or the zone alone, and the row with nan sits between valid ones so that a failure can't
    // leave stale state behind. Spheroid 19 is the sphere, for which no scale factor is written.
    const struct {
        double lon, lat;
        int huso, elipsoide;
    } casos[] = {
        {-3.7, 40.4, 30, 4},  {-3.7, 40.4, 30, 4},   {-6.0, 83.9, 30, 8},      {0.0, 0.0, 30, 8},
        {-60.0, -33.0, -20, 12}, {-57.0, -79.9, -21, 12}, {179.9, 10.0, 1, 4}, {-3.0, 10.0, 30, 19},
        {nan, 40.0, 30, 8},   {-3.0, 40.0, 30, 8},   {-3.0, 40.0, 30, 8},
    };
    for (const auto& c : casos) {
        // The nan row is the one expected to fail on the way to UTM.
        const bool haciaUTMValido = std::isfinite(c.lon);
        // Forward through the wrapper twice (the second call takes the short
        // way), then through the general entry.
        double e = 0, n = 0, k = 0, g = 0;
        // Both rounds write to the same variables, so the values compared below come from the
        // second one.
        for (int vez = 0; vez < 2; vez++)
            ConvertirGeograficasAUTM(c.lon, c.lat, c.huso, c.elipsoide, e, n, k, g);
        const double geo[2] = {c.lon, c.lat};
        // Zeros to begin with, because the general entry leaves its outputs alone on failure while
        // the wrapper writes zeros; this way both sides agree on the failing row too.
        double utm[2] = {0, 0}, kg = 0, gg = 0;
        const int error = ConvertirProyeccion(geo, SISTEMA_GEOGRAFICAS, c.huso, ceros, UNIDAD_GRADOS, c.elipsoide,
                                              SISTEMA_UTM, c.huso, ceros, UNIDAD_METROS, utm, kg, gg);
        EXPECT_EQ(error == 0, haciaUTMValido) << c.lon << " " << c.lat;
        // No tolerance: the short way must give the same bits as the general entry, not just a
        // near value.
        EXPECT_EQ(e, utm[0]) << c.lon << " " << c.lat;
        EXPECT_EQ(n, utm[1]) << c.lon << " " << c.lat;
        EXPECT_EQ(k, kg) << c.lon << " " << c.lat;
        EXPECT_EQ(g, gg) << c.lon << " " << c.lat;

        // And back from the general entry's grid position.
        double lon = 0, lat = 0, ki = 0, gi = 0;
        // For the row that failed, utm is still (0, 0), so the inverse is compared at that grid
        // position.
        for (int vez = 0; vez < 2; vez++)
            ConvertirUTMAGeograficas(utm[0], utm[1], c.huso, c.elipsoide, lon, lat, ki, gi);
        double vuelta[2] = {0, 0}, kv = 0, gv = 0;
        const int errorInverso = ConvertirProyeccion(utm, SISTEMA_UTM, c.huso, ceros, UNIDAD_METROS, c.elipsoide,
                                                     SISTEMA_GEOGRAFICAS, c.huso, ceros, UNIDAD_GRADOS, vuelta, kv, gv);
        // Puts the general entry's failure in the wrapper's form, which is zeros in all four
        // results.
        if (errorInverso != 0)
            vuelta[0] = vuelta[1] = kv = gv = 0.0;
        EXPECT_EQ(lon, vuelta[0]) << c.lon << " " << c.lat;
        EXPECT_EQ(lat, vuelta[1]) << c.lon << " " << c.lat;
        EXPECT_EQ(ki, kv) << c.lon << " " << c.lat;
        EXPECT_EQ(gi, gv) << c.lon << " " << c.lat;
    }
}

TEST(ProyeccionUTM, TransversaMercatorSeReiniciaTrasUnUTM)
{
    // A Transverse Mercator grid equal to UTM zone 31 north, given by its
    // parameters: central meridian 3 degrees, scale 0.9996, false easting 500000.
    double tm[NUM_PARAMETROS_PROYECCION] = {};
    // The parameters not set here stay zero: latitude of origin and false northing among them. The
    // meridian is a packed angle, so 3000000 is 3 degrees.
    tm[2] = 0.9996;
    tm[4] = 3000000.0;
    tm[6] = 500000.0;
    const double ceros[NUM_PARAMETROS_PROYECCION] = {};
    const double geo[2] = {4.0, 50.0};
    double salidaTM[2], salidaUTM[2], otra[2], k, c;
    // The first of three calls: Transverse Mercator, then UTM in zone 29, then the same Transverse
    // Mercator again. If the third reused the state left by the UTM call, it would project about
    // the meridian at -9.
    ASSERT_EQ(ConvertirProyeccion(geo, SISTEMA_GEOGRAFICAS, 0, ceros, UNIDAD_GRADOS, 8,
                                  SISTEMA_TRANSVERSA_MERCATOR, 0, tm, UNIDAD_METROS, salidaTM, k, c),
              0);
    ASSERT_EQ(ConvertirProyeccion(geo, SISTEMA_GEOGRAFICAS, 0, ceros, UNIDAD_GRADOS, 8,
                                  SISTEMA_UTM, 29, ceros, UNIDAD_METROS, otra, k, c),
              0);
    ASSERT_EQ(ConvertirProyeccion(geo, SISTEMA_GEOGRAFICAS, 0, ceros, UNIDAD_GRADOS, 8,
                                  SISTEMA_TRANSVERSA_MERCATOR, 0, tm, UNIDAD_METROS, otra, k, c),
              0);
    EXPECT_DOUBLE_EQ(otra[0], salidaTM[0]);
    EXPECT_DOUBLE_EQ(otra[1], salidaTM[1]);
    double kU, cU;
    // Zone 31 has its meridian at 3 degrees too, so the two grids must coincide at this point.
    ConvertirGeograficasAUTM(4.0, 50.0, 31, 8, salidaUTM[0], salidaUTM[1], kU, cU);
    EXPECT_NEAR(salidaTM[0], salidaUTM[0], 1e-6);
    EXPECT_NEAR(salidaTM[1], salidaUTM[1], 1e-6);
    // k was last written by the third call above, so this compares the scale after the restart.
    EXPECT_NEAR(k, kU, 1e-14);
}

TEST(ProyeccionUTM, ErroresDelMotor)
{
    const double entrada[2] = {1.0, 1.0};
    const double ceros[NUM_PARAMETROS_PROYECCION] = {};
    // A valid set with scale 1 and zeros elsewhere. The two that follow spoil one angle each, so
    // the angle alone explains the error.
    double tm[NUM_PARAMETROS_PROYECCION] = {};
    tm[2] = 1.0;
    double tm361[NUM_PARAMETROS_PROYECCION] = {};
    tm361[2] = 1.0;
    tm361[4] = 361000000.0;
    double tm61[NUM_PARAMETROS_PROYECCION] = {};
    tm61[2] = 1.0;
    // Unpacks to 10 degrees, 61 minutes and 0 seconds; minutes have to stay within 60.
    tm61[5] = 10061000.0;
    // One fault per row. The same range or kind of fault gives a different code on the input side
    // than on the output side, as 1 and 2 show for the systems.
    struct Caso {
        const char* por_que;
        int sistemaEntrada, unidadEntrada, sistemaSalida, unidadSalida;
        const double* parametrosSalida;
        int error;
    } casos[] = {
        {"input system out of range", 31, UNIDAD_GRADOS, SISTEMA_UTM, UNIDAD_METROS, ceros, 1},
        {"output system out of range", 0, UNIDAD_GRADOS, -1, UNIDAD_METROS, ceros, 2},
        {"input system without projection", 5, UNIDAD_METROS, 0, UNIDAD_GRADOS, ceros, 1},
        {"output system without projection", 0, UNIDAD_GRADOS, 2, UNIDAD_METROS, ceros, 2},
        {"unit code out of range", 0, 6, SISTEMA_UTM, UNIDAD_METROS, ceros, 5},
        {"geographic input in metres", 0, UNIDAD_METROS, SISTEMA_UTM, UNIDAD_METROS, ceros, 1101},
        {"packed angle of 361 degrees", 0, UNIDAD_GRADOS, 9, UNIDAD_METROS, tm361, 1116},
        {"packed angle of 61 minutes", 0, UNIDAD_GRADOS, 9, UNIDAD_METROS, tm61, 1116},
        {"grid output in degrees", 0, UNIDAD_GRADOS, 9, UNIDAD_GRADOS, tm, 1101},
    };
    // UTM input in zone 0 without a position: the central meridian -183
    // degrees gives zone 0.
    double salida[2], k, c;
    // The zero parameters hold no position from which a zone could be chosen.
    EXPECT_EQ(ConvertirProyeccion(entrada, SISTEMA_UTM, 0, ceros, UNIDAD_METROS, 4,
                                  SISTEMA_GEOGRAFICAS, 0, ceros, UNIDAD_GRADOS, salida, k, c),
              ERROR_HUSO_UTM);
    for (const auto& caso : casos) {
        // Fresh outputs for each row, hiding the ones declared above, so no row sees what another
        // wrote.
        double salida[2] = {0, 0}, k = 0, c = 0;
        EXPECT_EQ(ConvertirProyeccion(entrada, caso.sistemaEntrada, 30, ceros, caso.unidadEntrada, 4,
                                      caso.sistemaSalida, 30, caso.parametrosSalida,
                                      caso.unidadSalida, salida, k, c),
                  caso.error)
            << caso.por_que;
    }
}

TEST(ProyeccionUTM, EsferaSinOrigenFalsoNiFactor)
{
    double e, n, k, c;
    ConvertirGeograficasAUTM(-3.0, 10.0, 30, 19, e, n, k, c);
    EXPECT_NEAR(e, 0.0, 1e-6);  // spherical formulas add no false easting
    // The northing is the arc of the meridian on a sphere of radius 6370997 m, times the central
    // scale: 10 degrees give about 1111504 m.
    EXPECT_NEAR(n, 6370997.0 * 0.9996 * 10.0 * PI / 180.0, 1e-6);
    EXPECT_EQ(k, 0.0);  // the engine writes none; the wrapper answers 0
    double lon, lat;
    // The inverse must make the same assumption about the missing false easting, or an easting of
    // 0 would land far west of -3.
    ConvertirUTMAGeograficas(e, n, 30, 19, lon, lat, k, c);
    EXPECT_NEAR(lon, -3.0, 1e-9);
    EXPECT_NEAR(lat, 10.0, 1e-9);
}

TEST(ProyeccionUTM, ElipsoideFueraDeTablaEsClarke1866)
{
    double e1, n1, k1, c1, e2, n2, k2, c2;
    // Code 25 lies outside the table and must give the same result as code 0, without an error.
    ConvertirGeograficasAUTM(-2.0, 40.0, 30, 25, e1, n1, k1, c1);
    ConvertirGeograficasAUTM(-2.0, 40.0, 30, 0, e2, n2, k2, c2);
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(n1, n2);
}

TEST(ProyeccionUTM, MasAllaDelPolo)
{
    double lon, lat, k, c;
    // The pole is a little under 10000 km of northing away, so this position lies past it. The
    // latitude stops at 90 and the longitude stays that of the central meridian.
    ConvertirUTMAGeograficas(500000.0, 10100000.0, 30, 4, lon, lat, k, c);
    EXPECT_DOUBLE_EQ(lat, 90.0);
    EXPECT_NEAR(lon, -3.0, 1e-12);
    ConvertirUTMAGeograficas(500000.0, -10100000.0, 30, 4, lon, lat, k, c);
    EXPECT_DOUBLE_EQ(lat, -90.0);
}

TEST(ProyeccionUTM, SeleccionarElipsoidePorParametros)
{
    // How two parameters give the semi-axes a and b. A second value above 1 is b itself, while one
    // below 1 is the eccentricity squared, with b = a * sqrt(1 - e2). A zero second value means a
    // sphere, and the sign of the first is dropped. With no first value, a positive second gives
    // the Clarke 1866 axes, and two zeros give the sphere of radius 6370997.
    struct Caso { double p0, p1, a, b; } casos[] = {
        {6378137.0, 6356752.0, 6378137.0, 6356752.0},
        {-6378137.0, 0.00669438, 6378137.0, std::sqrt(1.0 - 0.00669438) * 6378137.0},
        {6400000.0, 0.0, 6400000.0, 6400000.0},
        {0.0, 5.0, 6378206.4, 6356583.8},
        {0.0, 0.0, 6370997.0, 6370997.0},
    };
    for (const auto& caso : casos) {
        double p[NUM_PARAMETROS_PROYECCION] = {caso.p0, caso.p1};
        double a, b;
        // The code -1 makes the axes come from the parameters instead of the table.
        SeleccionarElipsoide(-1, p, a, b);
        EXPECT_DOUBLE_EQ(a, caso.a) << caso.p0 << " " << caso.p1;
        EXPECT_DOUBLE_EQ(b, caso.b) << caso.p0 << " " << caso.p1;
    }
}

TEST(ProyeccionUTM, AngulosEmpaquetados)
{
    // Starts at -1 so that reading 0 later proves the call wrote it.
    int error = -1;
    EXPECT_DOUBLE_EQ(DMSEmpaquetadoAGrados(40000000.0, error), 40.0);
    EXPECT_EQ(error, 0);
    // The packed sum is 3030015.5, that is 3 degrees, 30 minutes and 15.5 seconds. The sign
    // belongs to the whole angle, not to the degrees alone.
    EXPECT_NEAR(DMSEmpaquetadoAGrados(-(3000000.0 + 30000.0 + 15.5), error),
                -(3.0 + 30.0 / 60.0 + 15.5 / 3600.0), 1e-15);
    // The result -1 could also be a real angle, so callers have to look at error to tell a
    // refusal.
    EXPECT_EQ(DMSEmpaquetadoAGrados(361000000.0, error), -1.0);
    EXPECT_EQ(error, ERROR_ANGULO_EMPAQUETADO);
    EXPECT_NEAR(RadianesADMSEmpaquetado(-(3.0 + 30.0 / 60.0 + 15.5 / 3600.0) * PI / 180.0),
                -3030015.5, 1e-6);
    // The input here is packed more tightly, with two digits each for minutes and seconds: 123 45
    // 12.25 becomes 123 045 012.25.
    EXPECT_NEAR(DMSAEmpaquetado(-1234512.25), -123045012.25, 1e-6);
    EXPECT_EQ(ZonaUTMDeLongitud(-3.0), 30);
    EXPECT_EQ(ZonaUTMDeLongitud(-180.0), 1);
    EXPECT_EQ(ZonaUTMDeLongitud(179.9), 60);
}

TEST(ProyeccionUTM, ReducirLongitud)
{
    EXPECT_DOUBLE_EQ(ReducirLongitud(1.0), 1.0);
    // An angle just past pi loses one full turn and comes back negative; seven whole turns,
    // further down, must all be removed. That one has a looser tolerance because the subtraction
    // of a large multiple costs digits.
    EXPECT_NEAR(ReducirLongitud(PI + 0.5), -PI + 0.5, 1e-15);
    EXPECT_NEAR(ReducirLongitud(-PI - 0.5), PI - 0.5, 1e-15);
    EXPECT_NEAR(ReducirLongitud(7.0 * 2.0 * PI + 0.25), 0.25, 1e-12);
}

TEST(ProyeccionUTM, FactoresDeUnidades)
{
    double f = -1;
    // The value returned is an error code, with 0 for success; the factor itself comes back in f.
    EXPECT_EQ(FactorConversionUnidades(UNIDAD_GRADOS, UNIDAD_RADIANES, f), 0);
    EXPECT_DOUBLE_EQ(f, 0.0174532925199433);
    EXPECT_EQ(FactorConversionUnidades(UNIDAD_METROS, UNIDAD_PIES_INTERNACIONALES, f), 0);
    // The factor from metres to feet is 1 / 0.3048, so the product must be 1.
    EXPECT_DOUBLE_EQ(f * 0.3048, 1.0);
    EXPECT_EQ(FactorConversionUnidades(UNIDAD_METROS, UNIDAD_GRADOS, f), 1101);
    // Length and angle have no common factor: the call reports 1101 and clears the factor left by
    // the conversion before it.
    EXPECT_EQ(f, 0.0);
    EXPECT_EQ(FactorConversionUnidades(-1, UNIDAD_METROS, f), 5);
}

TEST(AuxiliaresProyeccion, InversasRecuperanLaLatitud)
{
    // The functions take the eccentricity, while the figure is its square.
    const double e = std::sqrt(0.00669438);
    for (double grados : {-75.0, -30.0, 0.0, 12.0, 45.0, 80.0}) {
        const double phi = grados * PI / 180.0;
        int error = -1;
        // Each inverse is fed by its own forward function, so the starting latitude must come
        // back. The first is held to 1e-7 and the other two to 1e-10.
        EXPECT_NEAR(LatitudDesdeQ(e, CalcularFactorQ(e, std::sin(phi)), error), phi, 1e-7);
        EXPECT_EQ(error, 0);
        EXPECT_NEAR(LatitudDesdeT(e, CalcularFactorT(e, phi, std::sin(phi)), error), phi, 1e-10);
        EXPECT_EQ(error, 0);
        const double e2 = e * e;
        // The four series coefficients depend on the spheroid alone, and the arc and its inverse
        // must be given the same ones.
        const double c0 = CoeficienteE0(e2), c1 = CoeficienteE1(e2), c2 = CoeficienteE2(e2),
                     c3 = CoeficienteE3(e2);
        EXPECT_NEAR(LatitudDesdeArcoMeridiano(ArcoMeridiano(c0, c1, c2, c3, phi), c0, c1, c2, c3,
                                              error),
                    phi, 1e-10);
        EXPECT_EQ(error, 0);
    }
    // 1.5 is outside the domain of the arc sine, where the library function would give nan; it is
    // clamped to 1 first. Zero counts as positive for the sign function.
    EXPECT_DOUBLE_EQ(ArcoSenoAcotado(1.5), PI / 2.0);
    EXPECT_EQ(SignoUnidad(0.0), 1.0);
    EXPECT_DOUBLE_EQ(CoeficienteE4(0.0), 1.0);
}

} // namespace

namespace {

TEST(ProyeccionUTM, FactorDeEscalaConElHusoYElElipsoideDeLaConfiguracion)
{
    // The default record takes texts from the delivered catalogues.
    std::strcpy(CarpetaMensajes, (ostrel::testing::SourceFolder() + "/resources/msg/").c_str());
    // Loads the four catalogues numbered 0 to 3, which have to be there before the default record
    // is built.
    for (int c = 0; c < 4; c++)
        ASSERT_EQ(CargaMensajes(c), 1);
    // The record goes to a private folder, so the test does not touch a real configuration.
    std::strcpy(RutaConfiguracion,
                (std::string(ostrel::testing::PrivateFolder()) + "config.ini").c_str());
    ASSERT_EQ(CrearConfiguracionPorDefecto(), 1);
    Configuracion_t c;
    ASSERT_EQ(CargarConfiguracion(&c), 1);
    // Saved with a zone and spheroid chosen here, so the result shows that the function reads them
    // from the file on its own.
    c.Huso = 31;
    c.Datum = 8;
    ASSERT_EQ(GuardarConfiguracion(c), 1);
    double esperado, lon, lat, convergencia;
    // The wrapper with the same zone and spheroid given by hand supplies the expected scale.
    ConvertirUTMAGeograficas(650000.0, 4600000.0, 31, 8, lon, lat, esperado, convergencia);
    double k = 0.0;
    CalcularFactorEscalaUTM(650000.0, 4600000.0, k);
    EXPECT_EQ(k, esperado);
    // The easting is 150 km from the central meridian, so the scale must be above its central
    // value. This also rules out a pair of zeros passing the equality.
    EXPECT_GT(k, 0.9996);

    // Without the file k stays as it was, after the loader's message.
    std::strcat(RutaConfiguracion, ".no");
    std::vector<std::string> textos;
    // Stands in for the message box: it keeps the text and answers at once, so the test doesn't
    // wait for a user.
    ostrel::platform::SetMessageBoxResponder([&](const auto& r) {
        textos.push_back(r.text);
        return IDOK;
    });
    k = 1.5;
    CalcularFactorEscalaUTM(650000.0, 4600000.0, k);
    // Removed before the checks, because the responder holds a reference to a local vector and an
    // ASSERT may leave the function early.
    ostrel::platform::SetMessageBoxResponder(nullptr);
    EXPECT_EQ(k, 1.5);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0], LeeMensaje(2, 8, 97));
    // These are globals shared with the other tests of the same program, so they are emptied
    // again.
    RutaConfiguracion[0] = '\0';
    LiberaMensajes();
    CarpetaMensajes[0] = '\0';
}

} // namespace
