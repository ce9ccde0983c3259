#pragma once
// "confeq.dat" in the current folder: the measuring settings a driver's own
// settings dialog and the program exchange, one "%d" integer a line. The
// program's two-line form is the measuring setting and the laser pointer; the
// radio driver keeps six lines (channel, turning sense, search model,
// tracking precision, vertical and horizontal search range).

// Readers answer 0 when the file does not open or ends right after a line
// they need; values read before that stay in the outputs.
int EscribirFicheroConfeq(const int* medicion, const int* laser);
int LeerFicheroConfeq(int* medicion, int* laser);
// Written in the order 1, 2, 3, 4, 6, 5: called with the horizontal range
// before the vertical one, the file keeps vertical before horizontal.
int EscribirFicheroConfeqRadio(int v1, int v2, int v3, int v4, int v5, int v6);
int LeerFicheroConfeqRadio(int* v1, int* v2, int* v3, int* v4, int* v5, int* v6);

// The driver's own settings dialog in place of the program's options: hands
// it the configured prism and laser settings, runs it and takes back what the
// user chose into the configuration file. 0 when the file could not be
// written or read back.
int ConfigurarEquipoDriver();
