#pragma once
// The alignment table file (kind 1, extension "eje"): one row per element
// start with chainage, X, Y, azimuth (gon), clothoid parameter and radius.
#include "app/Vector.h"
#include "data/TiposFicheroDatos.h"

constexpr int EJE_RECTA = 0;
constexpr int EJE_ARCO = 1;
constexpr int EJE_CLOTOIDE = 2;

// Value of a field not yet given.
constexpr double EJE_VALOR_VACIO = -99999999.0;
// Room for one formatted row, as every text line of the system.
constexpr int LONGITUD_LINEA_EJE = 256;

// One row: the element that starts here and runs to the next row's point.
// x, y, z come in this order so that the row can be handed over as a point
// (PuntoDeEje in road/PuntoPkDesplazamiento.h).
struct Eje_t {
    int tipo = EJE_RECTA;   // 0 straight, 1 circular arc, 2 clothoid
    double pk = 0.0;        // chainage of the element start, metres
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;         // not stored in the file
    double azimut = 0.0;    // at the element start, gon
    double parametro = 0.0; // clothoid parameter A, metres
    double radio = 0.0;     // signed: > 0 turning right, < 0 left, 0 infinite
    double longitud = 0.0;  // not stored in the file; 0 means not given
};

// 1 when the line holds the six numbers; sets the type, z and length 0.
int ParsearEje(Eje_t* eje, const char* linea);
void AsignarTipoEje(Eje_t* eje);
// Writes the row's line (with its line break) into `linea`, which holds at
// least LONGITUD_LINEA_EJE characters; 1.
int FormatearEje(char* linea, const Eje_t* eje);
int CompararEjesPorPk(const void* a, const void* b);
void InicializarEje(Eje_t* eje);

// Sorted lists of chainages.
int CompararRealesAsc(const void* a, const void* b);
int CompararRealesDesc(const void* a, const void* b);
void OrdenarVectorReales(Vector<double>& valores, int descendente);
double SiguienteValorVector(Vector<double>& valores, double x);
double AnteriorValorVector(Vector<double>& valores, double x);

// Searches and display texts over a file's rows (through the record layer).
int LeerPkEje(double* pk, const char* ruta, int i);
// Sets the row's length to its chainage minus that of row i-1 of the file
// (0 for i = 0); 0 when row i-1 cannot be read.
int CalcularLongitudElementoEje(Eje_t* eje, const char* ruta, int i);
// 1 and the row nearest to the chainage (the earlier on a tie); 0 and -10
// when the file is missing or unreadable.
int BuscarPkCercanoEje(double pk, const char* ruta, int* indice);
// The same over rows held in memory; 0 and -10 when there are none.
int BuscarPkCercanoFilas(double pk, const Vector<Eje_t>& filas, int* indice);
// 1 and the row at the chainage within 0.0001; 0 and -10 otherwise.
int BuscarPkExactoEje(double pk, const char* ruta, int* indice);
// The nine display texts of row i (each at least 32 characters): chainage,
// X, Y, azimuth, parameter, radius, type, length, Z.
int MostrarEje(char* textos[9], const char* ruta, int i);

// Stations along an alignment: every `intervalo` metres from the origin
// (row 0's chainage when no origin is given), or at singular points.
constexpr double SIN_ORIGEN_PK = -99999999.0;
double SiguientePkIntervalo(const Eje_t* filas, int n, double x, double intervalo, double origen = SIN_ORIGEN_PK);
double AnteriorPkIntervalo(const Eje_t* filas, int n, double x, double intervalo, double origen = SIN_ORIGEN_PK);
// (SiguientePkPerfil and AnteriorPkPerfil, which add the singular points,
// are with the chainage lists in road/TablaEje.h.)

// The record layer reads and writes alignment rows through these.
extern const OperacionesTipoFichero OperacionesEje;
inline const int ejeRegistrado = RegistrarTipoFichero(TIPO_EJE, OperacionesEje);
