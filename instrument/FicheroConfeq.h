#pragma once
// The program's side of "confeq.dat", the settings file it shares with the
// drivers' own settings dialogs (compartido/FicheroConfeq.h reads and writes
// it for both).
#include "compartido/FicheroConfeq.h"

// The radio driver's six lines as loose values, in the file's order (channel,
// turning sense, search model, tracking precision, vertical and horizontal
// search range) when read. Written in the order 1, 2, 3, 4, 6, 5: called with
// the horizontal range before the vertical one, the file keeps vertical
// before horizontal.
int EscribirFicheroConfeqRadio(int v1, int v2, int v3, int v4, int v5, int v6);
int LeerFicheroConfeqRadio(int* v1, int* v2, int* v3, int* v4, int* v5, int* v6);

// The driver's own settings dialog in place of the program's options: hands
// it the configured prism and laser settings, runs it and takes back what the
// user chose into the configuration file. 0 when the file could not be
// written or read back. The radio driver's dialog keeps the file to itself:
// it is only run, on the dialog's initial values when its six lines are not
// there. A missing file is written afresh; one in the other driver's form is
// replaced only when the user answers Yes to the question, No leaving it and
// running nothing; one that is there and does not read is told, naming the
// line, and kept as it is, and the driver's dialog is not run on it. A file
// that cannot be written is told.
int ConfigurarEquipoDriver();
