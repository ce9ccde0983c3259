#pragma once
// Longitudinal profile file (data kind 8, "lon"): chainage and elevation
// pairs along an alignment, each with an optional one-word label.
#include <string>

#include "app/Vector.h"
#include "data/LineasNoLeidas.h"
#include "data/TiposFicheroDatos.h"

struct Lon_t {
    double pk;
    double cota;
    char texto[256];
};

int ParsearPerfil(Lon_t* perfil, const char* linea);
int FormatearPerfil(char* texto, const Lon_t* perfil);
// 1 when the record's line reads back as the same record (its text is one
// word and the line fits a record); otherwise the user is told which record
// the file cannot keep and the answer is 0.
int PerfilEscribible(const Lon_t& perfil);
// The same message for the record at chainage `pk`, for a text longer than
// its field.
void AvisarPerfilNoEscribible(double pk);
int CompararPerfilesPorPk(const void* a, const void* b);
void InicializarPerfil(Lon_t* perfil);

int BuscarPkAnteriorPerfil(const char* pkTexto, const char* ruta, int* indice);
int BuscarPkExactoPerfil(double pk, const char* ruta, int* indice);
int LeerPkPerfil(double* pk, const char* ruta, int indice);
int LeerPkExtremosPerfil(const char* ruta, double* primero, double* ultimo);

// Tables are sized by the caller, ContarRegistros plus one, and read into a
// table of `capacidad` records; 0 when the file holds more.
int LeerPerfilTabla(Lon_t* tabla, const char* ruta, int capacidad);
// Nothing is read from a file with a record line that does not parse;
// `noLeidas`, when given, notes every such line.
int LeerFicheroPerfil(Vector<Lon_t>& perfiles, const char* ruta, LineasNoLeidas* noLeidas = nullptr);
int CargarFicheroPerfil(Lon_t* tabla, const char* ruta, int capacidad);
int EscribirFicheroPerfilTabla(const char* ruta, const Lon_t* tabla, int n);

int MostrarPerfil(std::string textos[3], const char* ruta, int indice);
void TitulosColumnasPerfil(std::string titulos[6]);

int InterpolarCotaPerfil(int n, const Lon_t* tabla, double pk, double* cota);

extern const OperacionesTipoFichero OperacionesPerfil;
inline const int perfilRegistrado = RegistrarTipoFichero(TIPO_LONGITUDINAL, OperacionesPerfil);
