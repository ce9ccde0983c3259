#pragma once
// "confeq.dat" in the current folder: the settings the program and a driver
// library's own settings dialog hand each other, one "%d" integer a line.
// The program and the driver libraries compile this one source, so both sides
// read and write the file alike.

// Readers answer 0 when the file does not open or ends right after a line
// they need; values read before that stay in the outputs. Writers rewrite the
// whole file, or leave the old one whole, and answer 0 when they could not.

// The two-line form: measuring setting, then laser pointer.
int LeerFicheroConfeq(int* medicion, int* laser);
int EscribirFicheroConfeq(const int* medicion, const int* laser);

// The six-line form of the radio-link driver, in the file's order: channel
// 1..10, horizontal turning sense (0 clockwise, 1 anticlockwise), search model
// index, tracking precision index (0 high, 1 medium, 2 low), vertical and
// horizontal search range.
struct ConfeqRadio {
    int canal = 1;
    int sentidoGiro = 0;
    int modeloBusqueda = 0;
    int precisionTracking = 1;
    int rangoVertical = 20;
    int rangoHorizontal = 20;
};

// The search ranges travel to the instrument as four digits: 0 to 9999, in
// the driver's settings as in the program's motorised settings.
constexpr int RANGO_BUSQUEDA_MAXIMO = 9999;

int LeerFicheroConfeqRadio(ConfeqRadio& valores);
int EscribirFicheroConfeqRadio(const ConfeqRadio& valores);
