#pragma once
// The stake-out results file: one line appended per staked point with the
// time, the date, the measured and design coordinates and their differences.
#include "app/Vector.h"
#include "data/Cadena.h"

struct PuntoRes_t {
    char hora[257];          // hh:mm:ss, universal time
    char fecha[257];         // day/month/year, day and month padded with a blank
    double xMedido, yMedido, zMedido;
    char descripcion[257];
    char notas[257];         // notes on the target: a keyword and a point or base name first
    double xProyecto, yProyecto, zProyecto;
    double dx, dy, dz;       // design minus measured
};

// A design point without a design height (beyond the cross sections, no
// vertical alignment there): its Z and dZ hold the data files' mark of a
// value not known, in memory and in the line; the listings show it "-".
constexpr double COTA_PROYECTO_SIN_VALOR = -99999999.0;

// Appends the record to the current results file (RutaResultados), stamping
// the time and date and computing the differences into it first.
int GrabarResultadoReplanteo(PuntoRes_t& resultado);

int LeerFicheroResultados(Vector<PuntoRes_t>& resultados, const char* ruta, char* nota, char* mensaje);
int ListarReferenciasResultados(Vector<Cadena_t>& nombres, const char* ruta, char* nota, char* mensaje);
int ListarReferenciasBaseResultados(Vector<Cadena_t>& nombres, const char* ruta, char* nota, char* mensaje);
int PuntoReferenciadoEnResultados(int& encontrado, const char* nombre, const char* ruta, char* nota,
                                  char* mensaje);
int ExisteCodigoEnLista(int& encontrado, const char* nombre, const char* ruta, char* nota, char* mensaje);
int ExisteReferenciaResultados(const char* texto, const Vector<PuntoRes_t>& resultados);
int EsFicheroResultadosVacio(int& vacio, const char* ruta, char* nota, char* mensaje);
