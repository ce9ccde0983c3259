#pragma once
// UTM and Transverse Mercator grids on twenty spheroids, both ways, with the
// point scale factor and the grid convergence. Angles of the projection
// functions are radians; the conversion entry works in the units it is given.
//
// The engine keeps process-wide state (the last initialisation of each
// direction) and is used from the user-interface thread only.

// Coordinate systems the conversion entry knows (codes 0..30 pass its range
// check; only these three have a projection behind them).
constexpr int SISTEMA_GEOGRAFICAS = 0;
constexpr int SISTEMA_UTM = 1;
constexpr int SISTEMA_TRANSVERSA_MERCATOR = 9;
constexpr int NUM_SISTEMAS = 31;

// Unit codes of TablaFactoresUnidades.
constexpr int UNIDAD_RADIANES = 0;
constexpr int UNIDAD_PIES_TOPOGRAFICOS_EEUU = 1;
constexpr int UNIDAD_METROS = 2;
constexpr int UNIDAD_SEGUNDOS = 3;
constexpr int UNIDAD_GRADOS = 4;
constexpr int UNIDAD_PIES_INTERNACIONALES = 5;
constexpr int NUM_UNIDADES = 6;

// Entries of the 15-double parameter array of each side of a conversion.
constexpr int NUM_PARAMETROS_PROYECCION = 15;

// Error codes of the engine (0: success).
constexpr int ERROR_SISTEMA_ENTRADA = 1;       // also: input system without a projection
constexpr int ERROR_SISTEMA_SALIDA = 2;        // also: output system without a projection
constexpr int ERROR_CODIGO_UNIDAD = 5;
constexpr int ERROR_HUSO_UTM = 11;
constexpr int ERROR_PROYECCION_ESFERICA = 93;  // spherical forward 90 degrees from the meridian
constexpr int ERROR_LATITUD_PIE = 95;          // footpoint latitude did not converge
constexpr int ERROR_UNIDADES_INCOMPATIBLES = 1101;
constexpr int ERROR_ANGULO_EMPAQUETADO = 1116;
constexpr int ERROR_COORDENADA_NO_FINITA = 1117;  // an input or a result that is no finite number

// Factor to multiply by, row = from unit, column = to unit; 0: not available.
extern const double TablaFactoresUnidades[NUM_UNIDADES][NUM_UNIDADES];

struct Elipsoide_t {
    double a;  // semi-major axis, metres
    double b;  // semi-minor axis, metres
};
constexpr int NUM_ELIPSOIDES = 20;
extern const Elipsoide_t TablaElipsoides[NUM_ELIPSOIDES];
// The table's entry on which the bases' scale factor is computed.
constexpr int ELIPSOIDE_FACTOR_ESCALA = 4;

// UTM easting/northing (metres) of `huso` (1..60 north, -1..-60 south) to
// longitude and latitude in decimal degrees, with the point scale factor and
// the grid convergence in gon (negative east of the central meridian in the
// northern hemisphere). When the engine fails every output is 0, so that a
// caller judging the scale factor's range rejects it.
void ConvertirUTMAGeograficas(double este, double norte, int huso, int elipsoide,
                              double& longitud, double& latitud,
                              double& factorEscala, double& convergencia);

// Longitude and latitude in decimal degrees to UTM in `huso`; huso 0 projects
// into the zone that holds the point (negative south of the equator).
void ConvertirGeograficasAUTM(double longitud, double latitud, int huso, int elipsoide,
                              double& este, double& norte,
                              double& factorEscala, double& convergencia);

// The UTM point scale factor at (x, y) for the zone and spheroid of the
// configuration file; k is left untouched when the file cannot be read.
void CalcularFactorEscalaUTM(double x, double y, double& k);

// The general entry: answers the error code (0 on success). The output pair
// is written only on success (or with the output unit's error, multiplied);
// scale factor and convergence only by a grid step of an ellipsoid.
int ConvertirProyeccion(const double entrada[2], int sistemaEntrada, int husoEntrada,
                        const double parametrosEntrada[NUM_PARAMETROS_PROYECCION],
                        int unidadEntrada, int elipsoide,
                        int sistemaSalida, int husoSalida,
                        const double parametrosSalida[NUM_PARAMETROS_PROYECCION],
                        int unidadSalida, double salida[2],
                        double& factorEscala, double& convergencia);

// Projection functions of the current parameter set of their direction.
int TransversaMercatorDirecta(double lon, double lat, double& x, double& y,
                              double& factorEscala, double& convergencia);
int TransversaMercatorInversa(double x, double y, double& lon, double& lat,
                              double& factorEscala, double& convergencia);
int UTMDirecta(double lon, double lat, double& x, double& y,
               double& factorEscala, double& convergencia);
int UTMInversa(double x, double y, double& lon, double& lat,
               double& factorEscala, double& convergencia);

int IniciarTransversaMercatorDirecta(double a, double b, double k0, double lon0, double lat0,
                                     double falsoEste, double falsoNorte);
int IniciarTransversaMercatorInversa(double a, double b, double k0, double lon0, double lat0,
                                     double falsoEste, double falsoNorte);
int IniciarUTMDirecta(double a, double b, double k0, int huso);
int IniciarUTMInversa(double a, double b, double k0, int huso);

// Choose and initialise the projection of one side, filling that direction's
// slot of the table of projection functions.
int IniciarProyeccionDirecta(int sistema, int huso,
                             const double parametros[NUM_PARAMETROS_PROYECCION], int elipsoide);
int IniciarProyeccionInversa(int sistema, int huso,
                             const double parametros[NUM_PARAMETROS_PROYECCION], int elipsoide);

void SeleccionarElipsoide(int elipsoide, const double parametros[NUM_PARAMETROS_PROYECCION],
                          double& a, double& b);
// Answers the error code; factor 0 when the units do not convert.
int FactorConversionUnidades(int desde, int hasta, double& factor);

// Brings a longitude (radians) into -pi..pi.
double ReducirLongitud(double lon);

// Packed angles: sign * (D * 1000000 + M * 1000 + S).
double DMSEmpaquetadoAGrados(double empaquetado, int& error);
double RadianesADMSEmpaquetado(double radianes);
double DMSAEmpaquetado(double dddmmss);
// The standard zone floor((lon + 180) / 6) + 1: an edge belongs to the zone
// east of it, +-180 to zone 1; 0 for a longitude that is not finite or lies
// beyond +-180.
int ZonaUTMDeLongitud(double longitudGrados);
