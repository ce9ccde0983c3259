#pragma once
// What the point view draws, as plain functions a test calls without a
// window: the nearest point to a touch, a point by its number, the code
// pieces of the points, the lines they describe, the staked marks, and the
// drawables of one paint.
#include "app/Vector.h"
#include "common/Polilinea.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroResultados.h"

class VistaDibujo;

// Line suffixes of a code piece: start, end, close.
constexpr const char* codInicio = "I";
constexpr const char* codFinal = "F";
constexpr const char* codCierre = "C";

// The six drawing options of a point view, in order.
enum OpcionDibujoPuntos {
    OPCION_NUMERO = 0,
    OPCION_COTA = 1,
    OPCION_CODIGOS = 2,
    OPCION_ROTURA = 3,
    OPCION_TIPO_PUNTO = 4,
    OPCION_TAMANO = 5,
};

// Kept for the life of the program (not saved): show number, elevation,
// codes, breaklines and the point type; and the symbol size.
extern int OpcionesDibujoPuntos[5];
extern int TamanoPuntoDibujo;

// Copies into `destino` the point of smallest plane distance to `p` (the
// first of equally near ones; none 1e8 m or more away). Returns 1.
int BuscarPuntoMasCercano(const Pun_t* puntos, int n, const Punto3D& p, Pun_t* destino);
// X, Y, Z of the first point whose name read as an integer is `numero`.
int BuscarPuntoPorNumero(const Pun_t* puntos, int n, Punto3D* destino, long numero);
// Each code piece (split at "," and "@") of the points numbered from `menor`
// to `mayor` (non-zero names), as a heap copy, with the point's number.
void SepararCodigosPuntos(Vector<char*>& piezas, Vector<int>& numeros, long menor, long mayor, const Pun_t* puntos,
                          int n);
void SepararCodigosPuntos(Vector<char*>& piezas, Vector<int>& numeros, long menor, long mayor,
                          const Vector<Pun_t>& puntos);
void LiberarCadenas(Vector<char*>& piezas);
// The lines of one library code through the pieces, in point order; every
// start and every end closes the polyline built so far into `lineas`.
void ConstruirLineasDeCodigo(const Vector<char*>& piezas, const Vector<int>& numeros, const char* codigo,
                             const Vector<def_codigo_t>& biblioteca, const Pun_t* puntos, int n,
                             Vector<Polilinea>& lineas);
// All coded lines of the points: empty when the library is.
void ConstruirLineasCodigosPuntos(const Pun_t* puntos, int n, const Vector<def_codigo_t>& biblioteca,
                                  Vector<Polilinea>& lineas);
// 1 when some result's notes name the point: one of their blank-separated
// words is the point's name, exactly.
int EsPuntoReplanteado(const Pun_t& punto, const Vector<PuntoRes_t>& resultados);

// Everything one paint of the point view draws.
struct EscenaPuntos {
    const Pun_t* puntos = nullptr;
    int n = 0;
    int opciones[6] = {0, 0, 0, 0, 1, 1};
    const Vector<def_codigo_t>* biblioteca = nullptr;
    // With the points of a caller: the target mark and the staked marks.
    int conObjetivo = 0;
    Pun_t objetivo{};
    const Vector<PuntoRes_t>* resultados = nullptr;
};

enum class ModoEscena {
    Pintura,       // a paint: marks of size 4, staked marks only on drawn points
    Preparacion,   // before a zoom window or pan: marks of size 8 on every point
};

// Empties the view and adds the points, the coded lines (with the
// breaklines option) and the marks. Returns 0 when the coded lines were
// asked for and the library is empty.
int AnadirObjetosPuntos(VistaDibujo& vista, const EscenaPuntos& escena, ModoEscena modo, Vector<Polilinea>& lineas);
