#pragma once
// Superelevation file (data kind 3, "per"): left and right cross slopes in
// percent at chainages along the alignment, linear between rows.
#include <cstddef>
#include <string>

#include "data/LineasNoLeidas.h"
#include "data/TiposFicheroDatos.h"

struct Per_t {
    double pk;
    char izquierda[11];  // cross slopes held as the text the user or file gave
    char derecha[13];
};

int ParsearPeralte(Per_t* peralte, const char* linea);
int FormatearPeralte(char* texto, const Per_t* peralte);
// 1 when the record's line reads back as the same record (each cross slope
// a number that fits its field, or the crown marker); otherwise the user is
// told which record the file cannot keep and the answer is 0.
int PeralteEscribible(const Per_t& peralte);
// The same message for the record at chainage `pk`, for a slope its field
// cannot keep.
void AvisarPeralteNoEscribible(double pk);
// Whether a typed cross slope is kept by a field of `largo` characters: it
// fits whole, or it is stored cut and the cut reads back as the same number
// ("1.0000000000" kept as 1.00000000).
bool PendienteCabeEnCampo(const char* texto, std::size_t largo);
int CompararPeraltesPorPk(const void* a, const void* b);
void InicializarPeralte(Per_t* peralte);

int BuscarPkAnteriorPeralte(const char* pkTexto, const char* ruta, int* indice);
int BuscarPkExactoPeralte(double pk, const char* ruta, int* indice);
int LeerPkPeralte(double* pk, const char* ruta, int indice);
int LeerPkExtremosPeraltes(const char* ruta, double* primero, double* ultimo);

// Tables are sized by the caller: ContarRegistros plus one.
// Into a table of `capacidad` records; 0 when the file holds more.
int LeerPeraltesTabla(Per_t* tabla, const char* ruta, int capacidad);
// The same without telling the user of the lines that do not parse: they
// are noted in `noLeidas`.
int LeerPeraltesTablaSinAviso(Per_t* tabla, const char* ruta, int capacidad, LineasNoLeidas& noLeidas);
int CargarFicheroPeraltes(Per_t* tabla, const char* ruta, int capacidad);
int EscribirFicheroPeraltesTabla(const char* ruta, const Per_t* tabla, int n);

int MostrarPeralte(std::string textos[3], const char* ruta, int indice);
void TitulosColumnasPeraltes(std::string titulos[6]);

int InterpolarPeralte(double pk, double* izquierda, double* derecha, const Per_t* tabla, int n);
int CalcularPeralteEnPk(double* izquierda, double* derecha, const char* ruta, double pk);

extern const OperacionesTipoFichero OperacionesPeraltes;
inline const int peraltesRegistrados = RegistrarTipoFichero(TIPO_PERALTES, OperacionesPeraltes);
