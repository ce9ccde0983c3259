#pragma once
// Comma-separated files of geographic points (name, latitude, longitude,
// height, code) and the angle conversions they use. Angles are held packed
// as degrees x 100 plus decimal minutes (DDDMM.mmmm), negative for south and
// west.
#include "app/Vector.h"

struct CodigoBDC_t {
    char nombre[257];
    double latitud;
    double longitud;
    double altura;
    char codigo[257];
};

// -1 below -0.0001, 1 above 0.0001, else 0.
int SignoConTolerancia(double x);
void GradosAGms(double grados, int& d, int& m, double& s);
double GmsAGrados(int d, int m, double s);
double SexagesimalAGrados(double empaquetado);
double GradosASexagesimal(double grados);
void SexagesimalAGms(double empaquetado, int& d, int& m, double& s);
double GmsASexagesimal(int d, int m, double s);

// Each answers 1 when the file could be opened, else 0 with the catalogue
// texts of the failure in nota and mensaje.
int LeerFicheroGeograficoGms(Vector<CodigoBDC_t>& puntos, const char* ruta, char* nota, char* mensaje);
int LeerFicheroGeograficoGms2(Vector<CodigoBDC_t>& puntos, const char* ruta, char* nota, char* mensaje);
int LeerFicheroGeograficoDecimal(Vector<CodigoBDC_t>& puntos, const char* ruta, char* nota, char* mensaje);
int LeerFicheroGeograficoSexagesimal(Vector<CodigoBDC_t>& puntos, const char* ruta, char* nota, char* mensaje);
