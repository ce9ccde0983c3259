#!/usr/bin/env python3
"""Writes the clothoid reference table the alignment tests compare against.

For a spiral of parameter A that starts straight at the origin heading
along +x and turns towards +y, the point at arc length s is

    x(s) = integral_0^s cos(u^2 / (2 A^2)) du
    y(s) = integral_0^s sin(u^2 / (2 A^2)) du

Here the integrals are taken numerically (mpmath's adaptive quadrature at
40 significant digits), not from the power series the program uses, so the
table is an independent check of it. Rows: A, tangent angle tau (radians),
s = A sqrt(2 tau), x, y; tau runs from 0 to 1 rad.

Usage: tabla_fresnel.py > tests/fixtures/alignment/clotoide_fresnel.csv
"""
import mpmath

mpmath.mp.dps = 40

PARAMETROS = (60, 100, 150, 250)
PASOS = 20  # tau = k / PASOS, k = 0 .. PASOS


def punto(a, s):
    a = mpmath.mpf(a)
    x = mpmath.quad(lambda u: mpmath.cos(u * u / (2 * a * a)), [0, s])
    y = mpmath.quad(lambda u: mpmath.sin(u * u / (2 * a * a)), [0, s])
    return x, y


def main():
    print("# A, tau, s, x, y (m and radians)")
    for a in PARAMETROS:
        for k in range(PASOS + 1):
            tau = mpmath.mpf(k) / PASOS
            s = a * mpmath.sqrt(2 * tau)
            x, y = punto(a, s)
            print("%d,%s,%s,%s,%s" % (a, mpmath.nstr(tau, 6), mpmath.nstr(s, 15), mpmath.nstr(x, 15),
                                      mpmath.nstr(y, 15)))


if __name__ == "__main__":
    main()
