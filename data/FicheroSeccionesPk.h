#pragma once
// Chainage-ordered section file: one section point a line (chainage,
// offset, elevation, code), sorted by chainage and then offset so that the
// points of a section are consecutive lines. Searched record by record:
// record i is the i-th record line of the record layer. Chainages and
// offsets compare within 0.0001 m.
#include "geometria/Punto3D.h"

struct PuntoSeccion_t {
    float pk;
    float desplazamiento;  // negative left, positive right, 0 on the axis
    float cota;
    char codigo[257];
};

int ParsearPuntoSeccion(PuntoSeccion_t* punto, const char* linea);
// "%0.3f %0.3f %0.3f %s", without a line end.
int FormatearPuntoSeccion(char* texto, const PuntoSeccion_t* punto);
int CompararPuntosSeccion(const void* a, const void* b);
void InicializarPuntoSeccion(PuntoSeccion_t* punto);

int LeerPkSeccion(double* pk, const char* ruta, int indice);
int LeerPkExtremosSeccion(double* ultimo, double* primero, const char* ruta);
int ComprobarPk(double pk, const char* ruta, PuntoSeccion_t* punto, int indice);
int BuscarPkBinaria(double pk, const char* ruta, int* indice, int inferior, int superior);
int BuscarPkVecinosSeccion(const char* ruta, double pk, double* anterior, double* siguiente);
int BuscarPkAnteriorDistinto(const char* ruta, int indice, int* encontrado, double* pk);
int BuscarPkSiguienteDistinto(const char* ruta, int indice, int* encontrado, double* pk);
int LimitesSeccionEnPk(const char* ruta, int indice, double* primerDesplazamiento, int* primero,
                       double* ultimoDesplazamiento, int* ultimo);

int ComprobarPkDesplazamiento(double pk, double desplazamiento, const char* ruta, PuntoSeccion_t* punto,
                              int* indice);
int BuscarPkDesplazamientoJunto(const char* ruta, int* indice, double pk, double desplazamiento,
                                double desplazamientoInicial);
int BuscarPkDesplazamientoBinaria(double pk, double desplazamiento, const char* ruta, int* indice, int inferior,
                                  int superior);
int ComprobarCodigoEnPk(double pk, const char* codigo, const char* ruta, PuntoSeccion_t* punto, int* indice);
int BuscarCodigoJuntoAPk(const char* ruta, int* indice, double pk, const char* codigo);
int BuscarPkYCodigoBinaria(double pk, const char* codigo, const char* ruta, int* indice, int inferior,
                           int superior);

// Sides: 0 left (offset below 0), 1 right (above 0), 2 axis (exactly 0).
int BuscarPuntoSeccionPorCodigo(double pk, const char* codigo, int lado, const char* ruta, int* indice);
int LeerPuntoSeccionPorCodigo(double* desplazamiento, double* cota, const char* ruta, double pk,
                              const char* codigo, int lado);
int CalcularPuntoSeccionPorCodigo(Punto3D* punto, double* desplazamiento, const char* rutaSecciones,
                                  const char* rutaEje, double pk, int lado, const char* codigo,
                                  double desplazamientoExtra);

// The point of an alignment file at a chainage and offset belongs to the
// road subsystem, above this one: it hands the computation down.
using CalculoPuntoEje = int (*)(Punto3D* punto, const char* rutaEje, double pk, double desplazamiento);
CalculoPuntoEje FijarCalculoPuntoEje(CalculoPuntoEje calculo);
