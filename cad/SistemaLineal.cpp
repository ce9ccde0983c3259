/*
 * Solves a linear system by forward elimination and back substitution. It works on copies, so the
 * caller's matrix and terms stay unchanged, and rows are exchanged only when a pivot is exactly 0.
 * A singular system is found during elimination, before the solution array is written.
 */
#include "cad/SistemaLineal.h"

#include <utility>
#include <vector>

int IntercambiarFilaPivote(int n, int pivote, double* matriz, double* terminos)
{
    for (int fila = pivote + 1; fila < n; fila++) {
        if (matriz[fila * n + pivote] == 0.0)
            continue;
        for (int c = 0; c < n; c++)
            std::swap(matriz[pivote * n + c], matriz[fila * n + c]);
        std::swap(terminos[pivote], terminos[fila]);
        return 1;
    }
    return 0;
}

int ResolverSistemaLineal(int n, const double* matriz, const double* terminos, double* solucion)
{
    std::vector<double> m(matriz, matriz + n * n), b(terminos, terminos + n);
    for (int k = 0; k < n; k++) {
        if (m[k * n + k] == 0.0 && !IntercambiarFilaPivote(n, k, m.data(), b.data()))
            return 0;
        for (int fila = k + 1; fila < n; fila++) {
            const double f = m[fila * n + k] / m[k * n + k];
            for (int c = k; c < n; c++)
                m[fila * n + c] -= f * m[k * n + c];
            b[fila] -= f * b[k];
        }
    }
    // From the last unknown upwards: x + y = 3 and x - y = 1 reduce to -2y = -2, giving y = 1,
    // then x = 2.
    for (int fila = n - 1; fila >= 0; fila--) {
        if (m[fila * n + fila] == 0.0)
            return 0;
        double s = b[fila];
        for (int c = fila + 1; c < n; c++)
            s -= m[fila * n + c] * solucion[c];
        solucion[fila] = s / m[fila * n + fila];
    }
    return 1;
}
