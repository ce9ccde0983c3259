#pragma once
// The vertical alignment file: vertices along the chainage with their
// elevation and the vertical curve that joins the grades at each.
#include <string>

#include "app/Vector.h"
#include "data/LineasFichero.h"
#include "data/TiposFicheroDatos.h"

struct Ras_t {
    double pk;         // chainage, m
    double cota;       // elevation, m
    double parametro;  // Kv of a parabolic curve or radius of a circular one; 0 without curve
    double tangente;   // tangent length of the curve, m
    double flecha;     // mid-ordinate of the curve, m
};

int ParsearRasante(Ras_t& vertice, char* linea);
// Writes "%0.3lf %0.3lf %0.3lf %0.3lf %0.3lf\n"; texto holds LONGITUD_LINEA_FORMATEADA.
int FormatearRasante(char* texto, const Ras_t& vertice);
int CompararRasantesPorPk(const Ras_t& a, const Ras_t& b);
void InicializarRasante(Ras_t& vertice);

int BuscarPkAnteriorRasante(const char* pk, const char* ruta, int& indice);
int BuscarPkExactoRasante(double pk, const char* ruta, int& indice);
int LeerPkRasante(double& pk, const char* ruta, int indice);
int LeerPkExtremosRasante(const char* ruta, double& primero, double& ultimo);
int LeerVerticeRasante(const char* ruta, int indice, Ras_t& vertice);
int ContarVerticesRasante(const char* ruta);
int MostrarRasante(std::string textos[5], const char* ruta, int indice);
void TitulosColumnasRasante(std::string textos[6]);

// Into a table of `capacidad` records; 0 when the file holds more.
int LeerFicheroRasante(Ras_t* tabla, const char* ruta, int capacidad);
int CargarFicheroRasante(Ras_t* tabla, const char* ruta, int capacidad);
int EscribirFicheroRasante(const char* ruta, const Ras_t* tabla, int n);
// Reads the whole file into a vector; 0 when it cannot be opened or a record
// line does not parse.
int LeerVerticesRasante(Vector<Ras_t>& vertices, const char* ruta);

int PendienteRasanteEnPk(double& pendiente, const Ras_t* vertices, int n, double pk);
int PendienteRasanteFichero(double& pendiente, const char* ruta, double pk);
int AjustarModoCurvasRasante(const char* ruta);

// The vertical-curve geometry belongs to the road subsystem, above this one:
// it hands down the computation of a vertex's tangent length and mid-ordinate
// from its parameter under a curve type (not 0 parabolic, 0 circular).
using CalculoCurvaRasante = int (*)(Ras_t* vertices, int n, int i, int tipoAcuerdo);
CalculoCurvaRasante FijarCalculoCurvaRasante(CalculoCurvaRasante calculo);

// The record layer's operations of this kind, registered when the program starts.
extern const OperacionesTipoFichero OperacionesRasante;
inline const int rasanteRegistrados = RegistrarTipoFichero(TIPO_RASANTE, OperacionesRasante);
