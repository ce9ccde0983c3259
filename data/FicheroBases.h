#pragma once
// The bases file: the project's known stations, one per line with name,
// coordinates, scale factor and a free text.
#include <string>

#include "app/Vector.h"
#include "data/LineasFichero.h"
#include "data/LineasNoLeidas.h"
#include "data/TiposFicheroDatos.h"
#include "geometria/Punto3D.h"

struct Bse_t {
    char nombre[33];
    double x;
    double y;
    double z;
    double factorEscala;  // never 0 or negative after parsing
    char texto[257];
    char simbolo[8];           // from the symbols file, never stored in the bases file
    char atributoSimbolo[33];  // idem
};

// The base's position.
inline Punto3D PosicionDeBase(const Bse_t& b) { return Punto3D{b.x, b.y, b.z}; }

int ParsearBase(char* linea, Bse_t& base);
// Writes "%s %0.3lf %0.3lf %0.3lf %0.8lf %s\n"; texto holds LONGITUD_LINEA_FORMATEADA.
int FormatearBase(const Bse_t& base, char* texto);
// 1 when the base's line reads back as the same base (name, coordinates,
// scale factor and text); otherwise the user is told which base the file
// cannot keep (for an entry to refuse it as it is typed) and the answer is 0.
int BaseEscribible(const Bse_t& base);
// The same message for a base named `nombre`, for a name or text longer
// than its field, which the record cannot even hold.
void AvisarBaseNoEscribible(const char* nombre);
// For an entry about to take `nombre` as a base's name: 1 when it fits the
// name's field; else the user is told its length and the limit, and 0.
int NombreBaseCabe(const char* nombre);
int CompararBasesPorNombre(const Bse_t& a, const Bse_t& b);
void InicializarBase(Bse_t& base);

// Appends the bases of the file's record lines that parse; a record line
// that does not is passed over, and noted in `noLeidas` when given (none
// after a read that failed).
int LeerFicheroBases(Vector<Bse_t>& bases, const char* ruta, LineasNoLeidas* noLeidas = nullptr);
// Into a table of `capacidad` records; 0 when the file holds more.
int LeerFicheroBasesTabla(Bse_t* bases, const char* ruta, int capacidad);
int LeerBasesTabla(Bse_t* bases, const char* ruta, int capacidad);
int EscribirFicheroBases(const char* ruta, const Vector<Bse_t>& bases);
int EscribirFicheroBasesTabla(const char* ruta, const Bse_t* bases, int n);
// The base in name order, after every base of its name. A failure leaves the
// file whole, tells the user (the one box for it) and answers 0.
int InsertarBaseOrdenada(const char* ruta, const Bse_t& base);
// Base `indice` (as LeerBase counts) takes the new record in one rewrite of
// the file; every other line stays as it was. A failure leaves the file
// whole, tells the user and answers 0.
int ReemplazarBase(const char* ruta, int indice, const Bse_t& base);

int LeerBase(const char* ruta, int indice, Bse_t& base);
int LeerNombreBase(char* nombre, const char* ruta, int indice);
int BuscarBaseEnFichero(const char* nombre, const char* ruta, int& indice);
int BuscarIndiceBase(const char* nombre, const char* ruta, int& indice);
int LeerBasePorNombre(Bse_t& base, const char* ruta, const char* nombre, int silencioso);
int BuscarBaseEnVector(const char* nombre, const Vector<Bse_t>& bases, int& indice);
void EliminarBaseDeVector(const char* nombre, Vector<Bse_t>& bases);

// Display texts of base indice: name, x, y, z, scale factor and text.
int MostrarBase(std::string textos[6], const char* ruta, int indice);
void TitulosColumnasBases(std::string textos[6]);

// The record layer's operations of this kind, registered when the program starts.
extern const OperacionesTipoFichero OperacionesBases;
inline const int basesRegistrados = RegistrarTipoFichero(TIPO_BASES, OperacionesBases);
