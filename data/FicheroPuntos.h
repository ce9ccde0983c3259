#pragma once
// The points file: surveyed and design points, one per line with name,
// coordinates, code list and a short mark. Files with the extension "prn"
// or "csv" are read with a more tolerant parser in which z is optional.
#include <functional>
#include <string>
#include <vector>

#include "app/Vector.h"
#include "compartido/LineaPuntos.h"
#include "data/FicheroBases.h"
#include "data/LineasNoLeidas.h"
#include "data/NumerosPunto.h"
#include "geometria/Punto3D.h"

struct Pun_t {
    char nombre[64];
    double x;
    double y;
    double z;
    char codigo[257];
    char marca[33];
    char simbolo[8];           // from the symbols file, never stored in the points file
    char atributoSimbolo[33];  // idem
};

int ParsearPunto(Pun_t& punto, char* linea);
int ParsearPuntoPrn(Pun_t& punto, char* linea);
// The line itself is read and written by compartido/LineaPuntos.h, which the
// conversion plug-ins compile too; EsFicheroPuntosIntercambio(ruta) there
// chooses the exchange parser for "prn" and "csv".
int EsNumeroDecimal(const char* texto);
int ContienePunto(const char* texto);
// Writes "%s %0.3lf %0.3lf %0.3lf %s %s\n"; texto holds LONGITUD_LINEA_FORMATEADA.
// 0 when the line would not read back as the point (longer than a reader
// takes, a name the parser would split, a coordinate out of range): such a
// point is never written, and every writer below refuses it, names it to
// the user and leaves the file as it was.
int FormatearPunto(char* texto, const Pun_t& punto);
// 1 when the point can be written; otherwise the user is told why not (for
// an entry to refuse the point before it reaches a writer) and the answer is 0.
int PuntoEscribible(const Pun_t& punto);
// The most characters the point's code may have: its field, or less where
// the rest of its line leaves less room.
int LongitudMaximaCodigoPunto(const Pun_t& punto);
// For an entry about to take `nombre` as a point's name: 1 when it fits the
// name's field; else the user is told its length and the limit, and 0.
int NombrePuntoCabe(const char* nombre);
// The same, and a name the line would not give back (a blank, a tab, a
// comma, a leading '*') is told as such; 1 when the name can be stored.
int NombrePuntoGuardable(const char* nombre);
int CompararPuntosPorNumero(const Pun_t& a, const Pun_t& b);
// The greatest point number (NumerosPunto.h) among the names; 0 when none
// is one or the vector is empty.
int MayorNumeroPunto(const Vector<Pun_t>& puntos);
int MismasCoordenadas(double x1, double y1, double z1, double x2, double y2, double z2);

// Calls leer(punto) for the points of a file in record order: the record
// lines that parse, with the file's parser. 0 when the file cannot be read.
// A record line that does not parse is passed over, and so is a line written
// as a record that is none (EsLineaPasada: too long, damaged by a NUL byte,
// without digits) except a heading (lines without digits above the first
// record); `noLeidas` gets the lines passed over (none after a read that
// failed), `lineaNoLeida`, when given, the first of them (its line number
// from 1), 0 when none.
int RecorrerPuntosFichero(const char* ruta, const std::function<void(const Pun_t&)>& leer,
                          LineasNoLeidas& noLeidas);
int RecorrerPuntosFichero(const char* ruta, const std::function<void(const Pun_t&)>& leer,
                          int* lineaNoLeida = nullptr);
int LeerFicheroPuntos(Vector<Pun_t>& puntos, const char* ruta, LineasNoLeidas& noLeidas);
int LeerFicheroPuntos(Vector<Pun_t>& puntos, const char* ruta, int* lineaNoLeida = nullptr);
// Into a table of `capacidad` records; 0 when the file holds more.
int LeerFicheroPuntosTabla(Pun_t* puntos, const char* ruta, int capacidad);
int EscribirFicheroPuntos(const char* ruta, const Vector<Pun_t>& puntos);
// The same for points held in any form: punto(i, p) fills point i of n.
int EscribirFicheroPuntos(const char* ruta, int n, const std::function<void(int, Pun_t&)>& punto);
int EscribirFicheroPuntosTabla(const char* ruta, const Pun_t* puntos, int n);
int GuardarPuntoFichero(const char* ruta, const Pun_t& punto);
// Merges `nuevos` into the points file at `ruta` (created when missing): each
// replaces the point of its name, or is added at the end; of two new points
// of one name the later stays. `nombres`, when given, gets how many names
// were added or replaced. A file that is there but cannot be read is left
// as it is: every failure is told, and the answer is 0.
int FusionarPuntosFichero(const char* ruta, const Vector<Pun_t>& nuevos, int* nombres = nullptr);
int ReemplazarPuntoEnVector(Vector<Pun_t>& puntos, const Pun_t& punto);
int BorrarUltimoPunto(const char* ruta);

int LeerPunto(const char* ruta, int indice, Pun_t& punto);
int LeerNombrePunto(char* nombre, const char* ruta, int indice);
int LeerCoordenadasPunto(const char* ruta, int indice, Punto3D& coordenadas);
// The last point of that name. `lineaNoLeida`, when given, gets the first
// line of the file passed over without a point (RecorrerPuntosFichero) that
// may hold the point sought (its name field is the name, a NUL byte standing
// for any character); 0 when there is none. A look-up that gets one tells
// the user (AvisarPuntoEnLineaNoLeida) that the point may be on that line.
int BuscarPuntoEnFichero(const char* nombre, const char* ruta, int& indice, int* lineaNoLeida = nullptr);
// The same look-up for a writer about to store a point of that name: -1
// (indice -10) when the file is there but cannot be read, since it may hold
// the name all the same.
int BuscarPuntoAntesDeGuardar(const char* nombre, const char* ruta, int& indice);
// Tells the user that the points file at `ruta` could not be read and that
// no point is stored in it, since it may hold the point's name.
void AvisarFicheroPuntosSinLeer(const char* ruta);
void AvisarPuntoEnLineaNoLeida(const char* ruta, int lineaNoLeida, const char* nombre);
// For a name the user gave that was not found among the points of `ruta`:
// when a line the readers passed over may hold that point, the user is told
// so (AvisarPuntoEnLineaNoLeida) and the answer is 1; 0 when there is no
// such line, and the caller's own message that the point is not there is due.
int AvisarLineaQuePuedeTenerPunto(const char* ruta, const char* nombre);
// The name fields of the lines of the file passed over without a point
// (RecorrerPuntosFichero): a numbering that must not give a name twice
// counts them with the points read. 0 when the file cannot be read.
int NombresEnLineasNoLeidas(const char* ruta, std::vector<std::string>& nombres);
int BuscarPuntoPorCoordenadas(double x, double y, double z, const char* ruta, int& indice);
int BuscarPuntoPorNombreYCodigo(const char* nombre, const char* codigo, const char* ruta, int& indice);
int BuscarUltimoPuntoEnVector(const char* nombre, const Vector<Pun_t>& puntos, int& indice);
int BuscarPuntoEnVector(const char* nombre, const Vector<Pun_t>& puntos, int& indice);
int BuscarPuntoEnTabla(const char* nombre, const Pun_t* puntos, int n, int& indice);
int BuscarCoordenadasPuntoEnTabla(const char* nombre, const Pun_t* puntos, int n, Punto3D& coordenadas);
// The next point number (NumerosPunto.h) for the points file at `ruta`: the
// greatest point number among its points and the names of the lines passed
// over without a point (NombresEnLineasNoLeidas), plus one; 1 when it holds
// none or is not there; 0 when no number is left; NUMERO_PUNTO_SIN_LEER
// when the file is there but cannot be read. A screen that also notes its
// points in the field book at `rutaLibreta` gives it, and the book's point
// numbers count too (MayorNumeroPuntoFicheroLevantamiento); a book that is
// there but does not read whole gives NUMERO_PUNTO_LIBRETA_SIN_LEER, and
// one that is not there counts for nothing.
int SiguienteNumeroFicheroPuntos(const char* ruta, const char* rutaLibreta = nullptr);
// 1 when `numero`, from SiguienteNumeroFicheroPuntos on `ruta` (and the
// field book at `rutaLibreta`), is a point number to store a point under;
// otherwise the user is told why no point is stored (no number left, or the
// file that could not be read, naming it) and 0.
int NumeroPuntoGuardable(int numero, const char* ruta, const char* rutaLibreta = nullptr);
// The same for a screen that holds the next number between the points it
// stores: a file that could not be read (either of them) is read again
// first, with the field book at `rutaLibreta` when given, so that once the
// disk answers again the numbering goes on from what the files hold.
int NumeroPuntoParaGuardar(int& numero, const char* ruta, const char* rutaLibreta = nullptr);
// A new point for the file at `ruta`: its name the next point number
// (SiguienteNumeroFicheroPuntos; "1" when the file has none or is not
// there), its coordinates unknown, its codes and mark empty. 0, with an
// empty name, when that gives no number.
int SiguienteNombrePunto(Pun_t& punto, const char* ruta);

// Display texts of point indice: name, x, y, z, code list and mark.
int MostrarPunto(std::string textos[6], const char* ruta, int indice);
void TitulosColumnasPuntos(std::string textos[6]);

// The record layer's operations of this kind, registered when the program starts.
extern const OperacionesTipoFichero OperacionesPuntos;
inline const int puntosRegistrados = RegistrarTipoFichero(TIPO_PUNTOS, OperacionesPuntos);
