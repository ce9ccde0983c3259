#pragma once
// Small helpers of the point readings on points, bases and code texts.
#include "data/FicheroBases.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"

// The point or base nearest in plan to `posicion`; points first, a strictly
// nearer base replaces the point. 1 when any record was given.
int PuntoMasCercano(const Pun_t* puntos, int numPuntos, const Bse_t* bases, int numBases, const Punto3D& posicion,
                    Pun_t* destino);
// Name, text (as the code), X, Y and Z of a base into a point record.
void PuntoDesdeBase(Pun_t* punto, const Bse_t& base);
// 1 when both codes are equal without case.
int CodigosIguales(const char* a, const char* b);
// A code followed by a line-start ("i", "I") or line-end ("f", "F") word is cut
// to its first word: 1. Otherwise the text is left as it was: 0.
int QuitarSufijoInicio(char* texto);
int QuitarSufijoFin(char* texto);
