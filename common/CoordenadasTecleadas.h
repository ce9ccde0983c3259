#pragma once
// X, Y and Z typed into three edits: each must be a real number (a decimal
// point, no comma, no letters) that a line of the data files holds
// (VALOR_MAXIMO_CAMPO either way), so that a point typed can be stored and
// read back; past that the field says its limit.

// The first of the three texts refused after its warning (0 X, 1 Y, 2 Z), or
// -1 when all three are numbers, with their values in `xyz`.
int ValidarCoordenadasTecleadas(const char* const textos[3], double xyz[3]);
