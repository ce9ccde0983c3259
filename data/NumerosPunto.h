#pragma once
// Point numbers: the names the program gives the points it numbers itself.
// A name is a point number only when the whole of it is one
// (EsNumeroPuntoTecleado: 1 to NUMERO_PUNTO_MAXIMO, "007" is 7); "12abc",
// "-5" or a name past that range count for nothing, so that no name is ever
// read in part or counted on past the range. The next number is the
// greatest one in use plus one; after NUMERO_PUNTO_MAXIMO there is none, and
// then a screen tells the user instead of storing a point under a number
// that wrapped round or is already taken.

// What a numbering from a points file answers when the file is there but
// cannot be read: no number, since one counted on from the part read could
// be a name the file holds.
constexpr int NUMERO_PUNTO_SIN_LEER = -1;
// The same when the field book that numbering also counts is there but
// cannot be read whole.
constexpr int NUMERO_PUNTO_LIBRETA_SIN_LEER = -2;

// `mayor`, or the name's point number when it is one and greater.
int MayorNumeroConNombre(int mayor, const char* nombre);

// The point number that follows `numero` (below 1, no number in use, gives
// 1); 0 when `numero` is NUMERO_PUNTO_MAXIMO or past it: no number is left.
int NumeroPuntoSiguiente(int numero);

// Tells the user that no point number is left. `seTeclea` 1 where the user
// may type one (the message asks for it); 0 where the screen numbers its
// points itself (no more points are stored).
void AvisarSinNumeroPunto(int seTeclea);
