#pragma once
// "bs.dat" in the program folder: the path of the last bases file used, one
// line, so that the next project can offer it again.

// Stores the current project's bases file, when it has one; when it cannot
// be stored the user is told and the answer is 0.
int GuardarRutaBases();
// Reads the stored path into `destino` (256 characters; empty when none) and,
// when that file exists, makes it the current project's bases file: 1.
int LeerRutaBases(char* destino);
