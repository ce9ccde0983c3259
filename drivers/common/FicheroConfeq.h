#pragma once
// "confeq.dat" in the current folder: the integers a driver's own settings
// dialog and the program exchange, one "%d" line each (the program keeps its
// side of the file; a driver library cannot reach it).
#include <initializer_list>

namespace ostrel::drivers {

// Reads the leading integer of each line into the outputs in turn. 0 when the
// file does not open or ends right after a line that is needed; what was read
// before that stays in the outputs.
int LeerEnterosConfeq(std::initializer_list<int*> valores);
// The two-line form: measuring setting, then laser pointer.
int LeerFicheroConfeq(int* medicion, int* laser);
// Rewrites the file with one line per value; a failed write leaves the old file whole. 0 on failure.
int EscribirEnterosConfeq(std::initializer_list<int> valores);

} // namespace ostrel::drivers
