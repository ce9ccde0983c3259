#!/usr/bin/env python3
"""Reference solutions of small least-squares problems, for the solver tests.

Computed with exact rational arithmetic (fractions) from the double values
written to the fixture, so the only rounding is the final conversion of each
result to the nearest double. Run once; the output is committed as
tests/fixtures/calc/minimos_cuadrados_referencia.txt:

    python3 tests/scripts/minimos_cuadrados_referencia.py > tests/fixtures/calc/minimos_cuadrados_referencia.txt
"""
import math
import random
from fractions import Fraction as F


def transpose(a):
    return [list(r) for r in zip(*a)]


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(len(b))) for j in range(len(b[0]))]
            for i in range(len(a))]


def inverse(a):
    """Gauss-Jordan on exact fractions; raises when singular."""
    n = len(a)
    w = [list(r) + [F(int(i == j)) for j in range(n)] for i, r in enumerate(a)]
    for c in range(n):
        p = next(r for r in range(c, n) if w[r][c] != 0)
        w[c], w[p] = w[p], w[c]
        piv = w[c][c]
        w[c] = [v / piv for v in w[c]]
        for r in range(n):
            if r != c and w[r][c] != 0:
                f = w[r][c]
                w[r] = [v - f * u for v, u in zip(w[r], w[c])]
    return [r[n:] for r in w]


def determinant(a):
    n = len(a)
    w = [list(r) for r in a]
    det = F(1)
    for c in range(n):
        p = next(r for r in range(c, n) if w[r][c] != 0)
        if p != c:
            w[c], w[p] = w[p], w[c]
            det = -det
        det *= w[c][c]
        for r in range(c + 1, n):
            f = w[r][c] / w[c][c]
            w[r] = [v - f * u for v, u in zip(w[r], w[c])]
    return det


def sqrt_fraction(q):
    """Square root of a non-negative fraction, correctly rounded to a double."""
    if q == 0:
        return 0.0
    scale = 2 ** 200
    return math.isqrt(q.numerator * scale * scale // q.denominator) / scale


def weighted(a, k, p_diag):
    """x = (A'PA)^-1 A'PK, Qxx, residuals V = Ax - K and sigma0."""
    m, n = len(a), len(a[0])
    A = [[F(v) for v in r] for r in a]
    K = [[F(v)] for v in k]
    P = [[F(p_diag[i]) if i == j else F(0) for j in range(m)] for i in range(m)]
    ATP = mul(transpose(A), P)
    Q = inverse(mul(ATP, A))
    X = mul(Q, mul(ATP, K))
    V = [[r[0] - s[0]] for r, s in zip(mul(A, X), K)]
    vtpv = mul(mul(transpose(V), P), V)[0][0]
    s0 = sqrt_fraction(vtpv / (m - n)) if m > n else 0.0
    return ([float(r[0]) for r in X], [float(Q[i][i]) for i in range(n)],
            [float(r[0]) for r in V], s0)


def line(name, values):
    return name + " " + " ".join(repr(float(v)) for v in values)


def case_ls(name, a, k, p_diag):
    x, q, v, s0 = weighted(a, k, p_diag)
    out = ["caso " + name, "m %d" % len(a), "n %d" % len(a[0]),
           line("A", [v for r in a for v in r]), line("K", k), line("P", p_diag),
           line("x", x), line("qxx", q), line("residuos", v), line("sigma0", [s0])]
    return "\n".join(out)


def case_inverse(name, a):
    A = [[F(v) for v in r] for r in a]
    inv = inverse(A)
    det_inv = 1 / determinant(A)
    return "\n".join(["caso " + name, "n %d" % len(a), line("A", [v for r in a for v in r]),
                      line("inversa", [float(v) for r in inv for v in r]),
                      line("det", [float(det_inv)])])


def main():
    rnd = random.Random(20261214)
    print("# Reference least-squares solutions in exact rational arithmetic,")
    print("# written by tests/scripts/minimos_cuadrados_referencia.py.")

    # Plane Helmert fit (a, b, tx, ty) of 8 point pairs with unequal weights:
    # x' = a x - b y + tx, y' = b x + a y + ty, coordinates in the hundreds of
    # metres so that the normal matrix spans many orders of magnitude.
    a, k, p = [], [], []
    for _ in range(4):
        x, y = rnd.uniform(100, 900), rnd.uniform(100, 900)
        a.append([x, -y, 1.0, 0.0])
        a.append([y, x, 0.0, 1.0])
        sa, sb = 0.9998, 0.0123
        k.append(sa * x - sb * y + 31.5 + rnd.gauss(0, 0.01))
        k.append(sb * x + sa * y - 12.25 + rnd.gauss(0, 0.01))
        w = rnd.choice([1.0, 4.0, 0.25])
        p += [w, w]
    print(case_ls("helmert_ponderado", a, k, p))

    # The same fit unweighted, for the unweighted solver.
    print(case_ls("helmert_sin_pesos", a, k, [1.0] * len(k)))

    # A resection-like system: rows of 0.0001-gon directions (coefficients of
    # order 1e4, weight 1/25) beside metre distances (weight 40000).
    a, k, p = [], [], []
    for i in range(6):
        t = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(50, 800)
        a.append([math.cos(t) * 636619.7723678 / d, -math.sin(t) * 636619.7723678 / d])
        k.append(rnd.gauss(0, 5))
        p.append(1 / 25)
        a.append([math.sin(t), math.cos(t)])
        k.append(rnd.gauss(0, 0.005))
        p.append(1 / (0.005 * 0.005))
    print(case_ls("direcciones_y_distancias", a, k, p))

    # As many equations as unknowns: sigma0 is 0.
    print(case_ls("sin_redundancia", [[2.0, 1.0], [1.0, 3.0]], [3.0, 5.0], [1.0, 2.0]))

    m = [[rnd.uniform(-5, 5) for _ in range(4)] for _ in range(4)]
    print(case_inverse("inversa_4x4", m))


if __name__ == "__main__":
    main()
