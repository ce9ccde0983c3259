#pragma once
// How a point stake-out moves from one design point of the points file to the
// next: the target modes and their index steps, and the lookup of a typed name.
#include "data/PuntosCompactos.h"

// Target modes of the point stake-out.
constexpr int OBJETIVO_COORDENADAS = 0;  // typed coordinates or a base
constexpr int OBJETIVO_INTERVALO = 1;    // every `paso`-th point from the first to the last
constexpr int OBJETIVO_CODIGO = 2;       // the points whose whole code list is the code
constexpr int OBJETIVO_DIBUJO = 3;       // a point designated on a drawing
constexpr int OBJETIVO_INDIVIDUAL = 4;   // one point of the file

// The index of the target before or after `actual` within [primero, ultimo],
// or -1 when there is none (and in the modes without a list).
int IndiceObjetivoAnterior(int modo, int actual, int primero, int paso, const char* codigo,
                           const PuntosCompactos& puntos);
int IndiceObjetivoSiguiente(int modo, int actual, int ultimo, int paso, const char* codigo,
                            const PuntosCompactos& puntos);

// Reads the points of `ruta`, the stake-out's targets, as LeerFicheroPuntos
// does. The lines of the file passed over without a point are told, all in
// one message: a point they may hold is in no list of targets, and a step
// from target to target would skip it unseen.
int LeerObjetivosReplanteo(PuntosCompactos& puntos, const char* ruta);

// The first point named `nombre`, compared without regard to case; -1 when none.
int BuscarNombreObjetivo(const char* nombre, const PuntosCompactos& puntos);
