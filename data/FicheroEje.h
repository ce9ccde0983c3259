#pragma once
// The alignment table file (kind 1, extension "eje"): one row per element
// start with chainage, X, Y, azimuth (gon), clothoid parameter and radius.
#include "app/Vector.h"
#include "calc/Punto3D.h"

constexpr int EJE_RECTA = 0;
constexpr int EJE_ARCO = 1;
constexpr int EJE_CLOTOIDE = 2;

// Value of a field not yet given.
constexpr double EJE_VALOR_VACIO = -99999999.0;
// Room for one formatted row, as every text line of the system.
constexpr int LONGITUD_LINEA_EJE = 256;

// One row: the element that starts here and runs to the next row's point.
// x, y, z come in this order so that the row can be handed over as a point.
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

// The row as the point where its element starts.
inline Punto3D* PuntoDeEje(Eje_t* eje) { return reinterpret_cast<Punto3D*>(&eje->x); }
inline const Punto3D* PuntoDeEje(const Eje_t* eje) { return reinterpret_cast<const Punto3D*>(&eje->x); }

// 1 when the line holds the six numbers; sets the type, z and length 0.
int ParsearEje(Eje_t* eje, const char* linea);
void AsignarTipoEje(Eje_t* eje);
// Writes the row's line (with its line break) into `linea`, which holds at
// least LONGITUD_LINEA_EJE characters; 1.
int FormatearEje(char* linea, const Eje_t* eje);
int CompararEjesPorPk(const void* a, const void* b);
void InicializarEje(Eje_t* eje);

// Two-row straight alignments.
void CrearEjeRecta(Eje_t* inicio, Eje_t* fin, const Punto3D* a, const Punto3D* b);
void CrearEjeRectaProlongada(Eje_t* inicio, Eje_t* fin, const Punto3D* a, const Punto3D* b);

// Sorted lists of chainages.
int CompararRealesAsc(const void* a, const void* b);
int CompararRealesDesc(const void* a, const void* b);
void OrdenarVectorReales(Vector<double>& valores, int descendente);
double SiguienteValorVector(Vector<double>& valores, double x);
double AnteriorValorVector(Vector<double>& valores, double x);
