#pragma once
// "bs.dat" in the program folder: the path of the last bases file used, one
// line, so that the next project can offer it again.

// Stores the current project's bases file, when it has one.
void GuardarRutaBases();
// Reads the stored path into `destino` (256 characters; empty when none) and,
// when that file exists, makes it the current project's bases file: 1.
int LeerRutaBases(char* destino);
