/*
 * Serves callers that hold a field book as records in book order: the selections copy into a
 * second vector, the searches answer an index or fill the caller's variables, and two edits change
 * the list in place. A record's set-up is known from its place after a station record, so the
 * station searches need the whole book, not a sorted selection. RecorrerEstacion is a template and
 * so has its body here.
 */
#pragma once
// Queries over a field book read into records: set-ups, face pairs,
// readings between stations.
#include "app/Vector.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPuntos.h"
#include "data/LevantamientoCompacto.h"

int CompararLecturasPorEstacion(const Lev_t& a, const Lev_t& b);
// Names of equal numeric value compare as equal, even if their texts differ.
int CompararLevPorNumero(const Lev_t& a, const Lev_t& b);

// The selections empty salida first and, apart from ExtraerEstacionesConBase, return the number of
// records put in it.
int ExtraerEstaciones(const Vector<Lev_t>& registros, Vector<Lev_t>& salida);
// Returns 1 once the project's bases are read, even with no match, and 0 when they cannot be.
int ExtraerEstacionesConBase(const Vector<Lev_t>& registros, Vector<Lev_t>& salida);
int ExtraerPuntosLevantamiento(const Vector<Lev_t>& registros, Vector<Lev_t>& salida);
int ExtraerPuntosDeEstacion(const Vector<Lev_t>& registros, Vector<Lev_t>& salida, const char* estacion);
int ExtraerLecturas(const Vector<Lev_t>& registros, Vector<Lev_t>& salida);
int ExtraerLecturasEstacion(const Vector<Lev_t>& registros, Vector<Lev_t>& salida, const char* estacion,
                            double alturaAparato);
int ExtraerLecturasEstacion2(const Vector<Lev_t>& registros, Vector<Lev_t>& salida, const char* estacion,
                             double alturaAparato);

// Returns 1 with the first match, or 0 with indice unchanged.
int BuscarLecturaEnVector(const Vector<Lev_t>& registros, const char* nombre, int& indice);
int BuscarPuntoEnLevantamiento(const char* nombre, const Vector<Lev_t>& registros, int& indice);

int EsCirculoInverso(const Lev_t& registro);
// Mean of a face I and a face II direction (gon) as a face I direction.
double PromediarHorizontales(double circuloDirecto, double circuloInverso);
void PromediarCirculos(const Lev_t& directo, const Lev_t& inverso, Lev_t& salida);
double CalcularDesnivelLectura(const Lev_t& registro, double alturaAparato, int corregir);
// Direction in gon of the increment (dx, dy), clockwise from +dy.
double AzimutDesdeIncrementos(double dx, double dy);
double AzimutIncrementos(double dx, double dy);
double CalcularAnguloLectura(const Lev_t& registro, double direccion, double orientacion);
void CorregirDistanciaPorFactor(double desnivel, double factor, double& distancia);
void CalcularCoordenadasLectura(const Bse_t& base, double distancia, double desnivel, const Lev_t& estacion,
                                const Lev_t& lectura, Punto3D& punto);

double LeerHorizontalEntreEstaciones(const char* estacion, const char* objetivo, const char* ruta);
int HayLecturasReciprocas(const char* a, const char* b, const char* ruta);
// Returns 1, or -1 with the outputs unchanged when the book cannot be read or holds no such
// reading.
int LeerLecturaEntreEstaciones(const char* estacion, const char* ruta, const char* objetivo, double& horizontal,
                               double& vertical, double& distancia, double& alturaPrisma);
int BuscarLecturaAEstacion(const char* estacion, double alturaAparato, const Vector<Lev_t>& registros,
                           const char* objetivo, int& indice);
int BuscarLecturaDesdeEstacion(const Vector<Lev_t>& registros, const char* estacion, const char* objetivo,
                               double& horizontal, double& vertical, double& distancia, double& alturaPrisma,
                               Lev_t& registroEstacion);
// Returns the index of the reading, or -1 with registroEstacion.tipo set to -1 and the other
// outputs unchanged.
int BuscarLecturaDesdeEstacionTipo(const Vector<Lev_t>& registros, const char* estacion, const char* objetivo,
                                   double& horizontal, double& vertical, double& distancia, double& alturaPrisma,
                                   Lev_t& registroEstacion, int& tipo);
// The same over a book held compactly; the index of the reading found.
int BuscarLecturaDesdeEstacionTipo(const LevantamientoCompacto& registros, const char* estacion, const char* objetivo,
                                   double& horizontal, double& vertical, double& distancia, double& alturaPrisma,
                                   Lev_t& registroEstacion, int& tipo);
// Returns 1, or -1 when no first-face or single reading to the target exists.
int PromediarDireccionesEstacion(const Vector<Lev_t>& registros, const char* estacion, const char* objetivo,
                                 Lev_t& lectura, Lev_t& registroEstacion);

int FusionarLecturasRepetidas(Vector<Lev_t>& registros);
void EliminarEstacion(Vector<Lev_t>& registros, const Lev_t& estacion);

// Calls visitar(i, estacion) for every record i of every set-up of station
// `estacion`, in book order; visitar answers false to stop.
template <class F>
void RecorrerEstacion(const Vector<Lev_t>& r, const char* estacion, F visitar)
{
    // The count is taken once, so visitar must not add or remove records.
    int n = r.NumElementos();
    for (int s = 0; s < n; ++s) {
        if (r[s].tipo != LEV_ESTACION || CompararNombres(r[s].nombre, estacion) != 0)
            continue;
        for (int i = s + 1; i < n && r[i].tipo != LEV_ESTACION; ++i) {
            // A false answer ends the whole walk, not just this set-up: later set-ups of the
            // station are not visited.
            if (!visitar(i, s))
                return;
        }
    }
}
