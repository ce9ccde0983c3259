#pragma once
// The station in the field book: the check every measuring feature runs
// before it measures, and the station line that records a new set-up.

// The reading towards the reference that an angular orientation leaves
// behind; an empty name means none was taken.
struct LecturaReferencia {
    char NombreReferencia[36] = "";
    double Horizontal = 0.0;    // gon
    double Vertical = 0.0;      // gon
    double Distancia = 0.0;     // metres
    double AlturaPrisma = 0.0;  // metres
};

// The angular orientation dialog, shown when a feature finds no station set
// up. It answers its end code (2 or -2000 when the user gave up) and fills
// the reading it took towards the reference.
using DialogoOrientacionAngular = int (*)(LecturaReferencia* referencia);
DialogoOrientacionAngular FijarDialogoOrientacionAngular(DialogoOrientacionAngular dialogo);
// Runs it: its end code, 2 when there is none.
int EjecutarOrientacionAngular(LecturaReferencia* referencia);

// The project's field book must exist and read, a base must be set and its
// orientation stand (the orientation is offered when either fails), the
// field book's last station must be that base and, with
// `requiereEstablecida`, the station's coordinates must be known; the
// station line of this set-up is then written when the last one has another
// height or correction (ActualizarEstacionLibreta). 1 with the field book's
// path in `ruta` (256 characters); 0 after the message that says why, or
// when the user gave up the orientation.
int ComprobarAntesDeMedir(char* ruta, int requiereEstablecida);

// The same check before the resection, which sets up and orients the
// station itself and so is the way back from an orientation that did not
// stand: the field book, the base (offered the orientation when none is set)
// and the field book's last station, but no orientation asked for.
int ComprobarAntesDeEstacionar(char* ruta);

// 0 after telling the user to orient again when a station is set up and its
// orientation does not stand (OrientacionEnVigor); 1 otherwise, also with no
// station, which each feature handles its own way. A measuring screen asks
// at each reading, since the orientation may stop standing while it is open;
// the features that measure without the check above ask when they open.
int AvisarSiNoOrientada();

// true unless the field book's last station is this set-up: the same base
// (without regard to case), the instrument height within a millimetre and
// the correction within 0.0001 gon. A field book without a station line
// holds no set-up yet.
bool EsEstacionNuevaLibreta(const char* ruta, const char* nombre, double alturaAparato, double correccion);

// The station set up over `base` and oriented: the station state and the
// last-orientation block take the base's name, coordinates and scale
// factor, the correction (gon), the instrument height and the backsight.
struct Bse_t;
void EstablecerEstacionOrientada(const Bse_t& base, double correccion, double alturaAparato,
                                 const char* baseOrientacion);

// The current station becomes the last orientation (name, coordinates,
// correction, instrument height; valid), and the station counts as restored.
void RecordarUltimaOrientacion();

// When the station is oriented and the field book is given, appends a
// station line unless the field book's last station is already this set-up
// (same base, instrument height within a millimetre, correction within
// 0.0001 gon), followed by the reference reading when one was taken; then
// remembers the set-up as the last orientation. 0 after the message when a
// line was needed and the field book could not take it (the last
// orientation is then left as it was); 1 otherwise.
int EscribirEstacionLibreta(const char* ruta, int hayLibreta, const LecturaReferencia* referencia);

// Before a point or reading goes to the field book at `ruta`: when the
// station's orientation stands and the book's last station line is not this
// set-up (EscribirEstacionLibreta's rule: none, another base, another
// instrument height or correction; an orientation that wrote no line, or
// whose line could not be written), this set-up's station line is appended
// first and becomes the last orientation, with `*escrita` 1 (may be null).
// 1 when the recording may go ahead; 0 after the message when the book
// cannot be read or cannot take the line: nothing may be recorded then. A
// station whose orientation does not stand is for the callers' own checks.
int ActualizarEstacionLibreta(const char* ruta, int* escrita);
