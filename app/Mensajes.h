#pragma once
// Message catalogues: the texts the program shows, named by catalogue
// (0 COMUN.MSG, 1 GPS.MSG, 2 EST.MSG, 3 TUNEL.MSG), group (0 to 199) and
// number within the group (from 1). Catalogues are read from CarpetaMensajes.

constexpr int CATALOGO_COMUN = 0;
constexpr int CATALOGO_GPS = 1;
constexpr int CATALOGO_EST = 2;
constexpr int CATALOGO_TUNEL = 3;

// Loads catalogue `catalogo` from its file; 1 on success, 0 when the load
// stopped at a bad line (the lines before it stay available).
int CargaMensajes(int catalogo);
int CargaFicheroMensajes(int catalogo, const char* nombreFichero);

// The text of (catalogo, grupo, numero) in one of 15 rotating buffers of the
// calling thread: it stays valid during that thread's next 14 lookups. A missing text is reported and
// answered with a visible placeholder "[c,g,n]", never with null.
const char* LeeMensaje(int catalogo, int grupo, int numero);

// Silent lookup into the caller's buffer (256 characters); the buffer is left
// unchanged when the text does not exist. Answers `destino`.
char* CopiaMensaje(char* destino, int catalogo, int grupo, int numero);

void LiberaFicheroMensajes(int catalogo);
void LiberaMensajes();

int NumeroGrupos(int catalogo);
int GrupoEnPosicion(int catalogo, int posicion);
int NumeroMensajesGrupo(int catalogo, int grupo);
