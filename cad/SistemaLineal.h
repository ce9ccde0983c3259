#pragma once
// Gaussian elimination for the window-to-world transform of the drawing
// window: the one system it solves is 2 x 2 and singular only when the scale
// is 0.

// Solves an n x n system (row-major matrix); 1 with the solution, 0 when it
// is singular.
int ResolverSistemaLineal(int n, const double* matriz, const double* terminos, double* solucion);
// Exchanges row `pivote` with the first later row whose element in that
// column is not 0; 0 when there is none.
int IntercambiarFilaPivote(int n, int pivote, double* matriz, double* terminos);
