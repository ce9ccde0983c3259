#pragma once
// "confeq.dat" in the current folder: the settings the program and a driver
// library's own settings dialog hand each other, one "%d" integer a line.
// The program and the driver libraries compile this one source, so both sides
// read and write the file alike.

// Readers take the file whole: every line a whole number within its setting's
// range (blanks around it allowed), as many lines as the form has, the last
// one with or without its line break, nothing after them but empty lines.
// They answer 1 when it is so and 0 otherwise; the values read before the
// line that failed stay in the outputs. Writers rewrite the whole file, or
// leave the old one whole, and answer 0 when they could not.

// Why a reader answered 0. A missing file is for the caller to start from
// its own values. A file that is there is never written over without the
// user's word: one that reads but does not serve (a line that is no valid
// number, a line missing, the other form) may be replaced only when the user
// answers Yes to a question whose default is No, naming why; one that cannot
// be read at all is only told. Otherwise it is kept as it is.
enum {
    CONFEQ_LEIDO = 0,
    CONFEQ_SIN_FICHERO,      // there is no such file
    CONFEQ_ILEGIBLE,         // it is there but cannot be opened or read
    CONFEQ_LINEA_NO_VALIDA,  // line `linea` is no whole number within its setting's range, or one too many
    CONFEQ_FALTAN_LINEAS,    // it ends before line `linea`
    CONFEQ_OTRA_FORMA,       // it holds the other form whole: another driver's settings
};

struct LecturaConfeq {
    int estado = CONFEQ_LEIDO;
    int linea = 0;  // from 1, for CONFEQ_LINEA_NO_VALIDA and CONFEQ_FALTAN_LINEAS
};

// The two-line form: measuring setting (the program's prism flag, or the
// Leica dialog's measuring type 0..3), then laser pointer (0 off, 1 on).
int LeerFicheroConfeq(int* medicion, int* laser, LecturaConfeq* lectura = nullptr);
int EscribirFicheroConfeq(const int* medicion, const int* laser);

// The radio channels and search models the radio-link driver offers; the
// program's motorised settings offer the same search models.
constexpr int CANALES_RADIO = 10;
constexpr int MODELOS_BUSQUEDA = 2;

// The search ranges travel to the instrument as four digits: 0 to 9999, in
// the driver's settings as in the program's motorised settings.
constexpr int RANGO_BUSQUEDA_MAXIMO = 9999;

// The six-line form of the radio-link driver, in the file's order: channel
// 1..CANALES_RADIO, horizontal turning sense (0 clockwise, 1 anticlockwise),
// search model index (from 0), tracking precision index (0 high, 1 medium,
// 2 low), vertical and horizontal search range (0..RANGO_BUSQUEDA_MAXIMO).
struct ConfeqRadio {
    int canal = 1;
    int sentidoGiro = 0;
    int modeloBusqueda = 0;
    int precisionTracking = 1;
    int rangoVertical = 20;
    int rangoHorizontal = 20;
};

int LeerFicheroConfeqRadio(ConfeqRadio& valores, LecturaConfeq* lectura = nullptr);
int EscribirFicheroConfeqRadio(const ConfeqRadio& valores);
