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
// user chose into the configuration file. The radio driver's dialog keeps
// the file to itself: it is only run, from the dialog's initial values when
// the file was missing or replaced. A missing file is written afresh. One in
// the other driver's form, or of this driver's own form with a line that is
// no valid number or a line missing, is replaced only when the user answers
// Yes to a question whose default is No, naming why; No keeps it as it is
// and runs nothing. One that cannot be read at all is only told, kept, and
// the dialog not run. A file that cannot be written is told. 0 whenever the
// dialog was not run, and when the file could not be read back after it.
int ConfigurarEquipoDriver();
