#pragma once
// The field book: station set-ups ("S" lines), readings to stations and
// bases ("E" lines) and measured points ("P" lines), one record per line.
// Record i is the i-th line that parses as one of these, for every reader
// and rewriter alike.
#include <functional>
#include <string>
#include <vector>

#include "app/Vector.h"
#include "data/FicheroBases.h"
#include "data/LineasNoLeidas.h"
#include "data/TiposFicheroDatos.h"

enum TipoLevantamiento { LEV_ESTACION = 0, LEV_LECTURA = 1, LEV_PUNTO = 2 };

struct Lev_t {
    int tipo;            // TipoLevantamiento
    char nombre[33];
    double horizontal;   // E, P: horizontal direction, gon; S: instrument height, m
    double vertical;     // E, P: zenith angle, gon; S: orientation correction, gon
    double distancia;    // m; 0 when no distance was measured
    double alturaPrisma; // m
    char codigo[257];
    char primerPunto[257];  // S: lowest point number of the set-up
    char ultimoPunto[257];  // S: highest point number of the set-up
    char estacion[33];      // E, P: the station the record follows
    int indiceBase;         // -1 when not set
    int orden;              // position among the records of the file
    int primeroDePar;       // 1 for the first reading of a face pair
    double alturaAparato;   // E: instrument height of its station
};

// Face-pair tolerance, gon.
extern double TolParCirculos;

void InicializarLevantamiento(Lev_t& registro);
int ParsearLevantamiento(Lev_t& registro, char* linea);
// Whether the parser takes the line for a record of the book (its first
// field starts with S, E or P, either case): such a line that does not
// parse is a record a reading lost; any other is other text the book may
// carry.
int EsLineaDeRegistroLevantamiento(const char* linea);
// texto holds LONGITUD_LINEA_FORMATEADA.
int FormatearLevantamiento(char* texto, const Lev_t& registro);
// 1 when the record's line reads back as the same record (a name of one
// word, a code without tabs, a line that fits a record); otherwise the user
// is told which record the field book cannot keep and the answer is 0.
int LevantamientoEscribible(const Lev_t& registro);
// The message for a record named `nombre` whose line would not read back.
void AvisarLevantamientoNoEscribible(const char* nombre);
// For an editor about to store `registro` (its name and code cut to their
// fields) from the texts typed, `nombre` and `codigo` (null: not edited):
// 1 when neither was cut; else the user is told which is too long and its
// limit (the code's room in its line when that is less than its field),
// and the answer is 0.
int TextosLevantamientoCaben(const Lev_t& registro, const char* nombre, const char* codigo);

// Into a table of `capacidad` records; 0 when the file holds more.
int LeerFicheroLevantamientoTabla(Lev_t* tabla, const char* ruta, int capacidad);
// `noLeidas`, when given, notes the lines that start a station, reading or
// point but do not parse and were passed over. Lines of other kinds are
// other text and count as read.
int LeerFicheroLevantamiento(Vector<Lev_t>& registros, const char* ruta, LineasNoLeidas* noLeidas = nullptr);
// The record lines of a field book read before its first station line:
// readings and points that no set-up owns. Lines counted from 1; 0 and 0
// when there are none.
struct LecturasSinEstacion {
    int primera = 0;
    int ultima = 0;
    void Anotar(int linea)
    {
        if (primera == 0)
            primera = linea;
        ultima = linea;
    }
};
// Tells the user which lines hold readings without a station line, when
// there are any.
void AvisarLecturasSinEstacion(const LecturasSinEstacion& lecturas, const char* ruta);

// Marks `anterior` as the first reading of a face pair when `nuevo`, the
// record after it, reads the same name on the other face.
void MarcarPrimeroDePar(Lev_t& anterior, const Lev_t& nuevo);
// The same test on the two readings' names and horizontal directions (gon):
// 1 when the second reads the first's target on the other face.
int CierraParCirculos(const char* nombreAnterior, double horizontalAnterior, const char* nombre, double horizontal);
// 1 when direction `horizontal` is `horizontalAnterior` on the other face:
// 200 gon apart within the face-pair tolerance, on either side of north.
int DireccionesDeParCirculos(double horizontalAnterior, double horizontal);
void MarcarParCirculos(Lev_t* registros, int n);
void MarcarParCirculos(Vector<Lev_t>& registros, int n);
int CompletarDatosEstaciones(Vector<Lev_t>& registros);
int EscribirFicheroLevantamientoTabla(const char* ruta, const Lev_t* tabla, int n);
// The same for records held in any form: registro(i, r) fills record i of n.
int EscribirFicheroLevantamiento(const char* ruta, int n, const std::function<void(int, Lev_t&)>& registro);
// Record i rewritten in place; a failure is told, naming the file.
int ReemplazarRegistroLevantamiento(const char* ruta, int i, const Lev_t& registro);
int CopiarLevantamientoReemplazando(const char* origen, const char* destino, int i, const Lev_t& registro);
int AnadirRegistroLevantamiento(const char* ruta, const Lev_t& registro);
// A staked point goes into the book under its name after this prefix, which
// is its code too; the longest name it may have, so that the book's record
// holds the name whole.
inline constexpr char PREFIJO_REPLANTEO[] = "REP";
inline constexpr int LONGITUD_NOMBRE_REPLANTEO =
    static_cast<int>(sizeof(Lev_t::nombre) - sizeof(PREFIJO_REPLANTEO));
int AnotarReplanteoLevantamiento(const char* nombre, double distancia, double horizontal, double vertical,
                                 double alturaPrisma);

int LeerUltimaEstacion(const char* ruta, Lev_t& estacion);
// The same, telling a book that is there but cannot be read (-1) from one
// that holds no set-up or is not there (0); 1 with the set-up.
int LeerUltimaEstacionLibreta(const char* ruta, Lev_t& estacion);
int EsUltimaEstacion(const char* ruta, const char* nombre);
int ComprobarUltimaEstacion(Lev_t& estacion, const char* ruta, const char* nombre);
int BuscarNombreEnLevantamiento(const char* nombre, const char* ruta, int& indice);
int BuscarRegistroLevantamiento(const char* nombre, const char* ruta, int& indice);
int LeerRegistroLevantamiento(const char* ruta, int i, Lev_t& registro);
int ContarRegistrosLevantamiento(const char* ruta);

int MostrarLevantamiento(std::string textos[7], const char* ruta, int i);
void TitulosColumnasLevantamiento(std::string textos[7], int tipoListado);

// The greatest point number (NumerosPunto.h) among the names of the point
// readings; 0 when none is one.
int MayorNumeroPuntoLevantamiento(const Vector<Lev_t>& registros);
// The names of the point readings the readers pass over: "P" lines that do
// not parse, or that are too long or damaged to be record lines. A numbering
// that must not give a name twice counts them with the records read. 0 when
// the file cannot be read.
int NombresPuntosNoLeidosLevantamiento(const char* ruta, std::vector<std::string>& nombres);
// The greatest point number of the field book at `ruta`, into `mayor`:
// among the names of its point readings and of the point lines its readers
// pass over (NombresPuntosNoLeidosLevantamiento); 0 when none is one or the
// book is not there (no readings yet). 1 then; 0, and `mayor` 0, when the
// book is there but does not read whole: the part read may lack its
// greatest number.
int MayorNumeroPuntoFicheroLevantamiento(const char* ruta, int& mayor);
// Tells the user that the field book at `ruta` could not be read and that no
// point is stored, since it may hold the point's number.
void AvisarLibretaSinLeer(const char* ruta);
// The point reading AnadirPuntoLevantamiento appends, into r.
void RegistroPuntoLevantamiento(Lev_t& r, int numero, double horizontal, double vertical, double distancia,
                                double alturaPrisma, const char* codigo);
int AnadirPuntoLevantamiento(Vector<Lev_t>& registros, int numero, double horizontal, double vertical,
                             double distancia, double alturaPrisma, const char* codigo);
// The reading to a target AnadirLecturaLevantamiento stores, into r.
void RegistroLecturaLevantamiento(Lev_t& r, const char* nombre, double horizontal, double vertical, double distancia,
                                  double alturaPrisma, const char* codigo);
int AnadirLecturaLevantamiento(Vector<Lev_t>& registros, const char* nombre, double horizontal, double vertical,
                               double distancia, double alturaPrisma, const char* codigo, int posicion);

int AnadirNombreUnico(Vector<Bse_t>& nombres, const char* nombre);
int ListarNombresEstacionesLecturas(const Vector<Lev_t>& registros, Vector<Bse_t>& nombres);
int AnadirNombresUnicos(const Vector<Bse_t>& origen, Vector<Bse_t>& nombres);
int ListarNombresBasesProyecto(Vector<Bse_t>& nombres);

// The record layer's operations of this kind, registered when the program starts.
extern const OperacionesTipoFichero OperacionesLevantamiento;
inline const int levantamientoRegistrado = RegistrarTipoFichero(TIPO_LEVANTAMIENTO, OperacionesLevantamiento);
