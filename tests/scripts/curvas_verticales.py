#!/usr/bin/env python3
"""Reference elevations on vertical alignments, computed from the textbook
curves with exact or 40-digit arithmetic, independently of the C++ code.

Parabolic curve at vertex V (chainage pv, elevation zv) between grades g1
and g2 with parameter Kv: length L = Kv*|g2 - g1|, start PC = pv - L/2, and
    z(x) = z(PC) + g1*(x - PC) + (g2 - g1)/(2L) * (x - PC)^2   for PC <= x <= PC + L.
Circular curve of radius R: the circle tangent to both grades, touching each
at the distance T = R*tan(Delta/2) from V measured along the grade.

Output (tests/fixtures/road/curvas_verticales.txt), one alignment per block:
    alineacion <name> <P|C>
    V <chainage> <elevation> <Kv or R>
    Q <chainage> <expected elevation>
Run: python3 tests/scripts/curvas_verticales.py > tests/fixtures/road/curvas_verticales.txt
"""
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 40

ALINEACIONES = [
    # name, mode, vertices (chainage, elevation, parameter), queries
    ("acuerdo_convexo", "P", [(0, 100, 0), (100, 102, 2000), (200, 101, 0)],
     [50, 70.5, 80, 90, 99.99, 100, 100.01, 115.25, 129.5, 150, 200]),
    ("acuerdo_concavo", "P", [(1000, 250.5, 0), (1180, 244.2, 4500), (1400, 251.8, 0)],
     [1050, 1100, 1140.3, 1170, 1180, 1191.125, 1210, 1250, 1300]),
    ("tangentes_largas", "P", [(0, 100, 0), (100, 102, 10000), (200, 101, 0)],
     [0, 10, 50, 75, 100, 125, 150, 190]),
    ("varios_vertices", "P", [(0, 35.0, 0), (240, 39.8, 3000), (520, 36.9, 5200),
                              (760, 42.35, 2500), (1000, 41.0, 0)],
     [100, 200, 230, 240, 260, 300, 480, 500, 520, 560, 700, 740, 760, 790, 900]),
    ("circular_convexo", "C", [(0, 100, 0), (100, 102, 2000), (200, 101, 0)],
     [50, 75, 80, 90, 99.99, 100, 100.01, 110, 120, 150]),
    ("circular_concavo", "C", [(500, 80.0, 0), (650, 74.0, 3000), (820, 79.1, 0)],
     [560, 580, 600, 630, 650, 670, 700, 720, 800]),
]


def parabolica(v, x):
    """Elevation on the parabolic curves of v (exact rationals), else on the grades."""
    v = [(Fraction(p).limit_denominator(10**6), Fraction(z).limit_denominator(10**6), Fraction(k))
         for p, z, k in v]
    x = Fraction(x).limit_denominator(10**6)
    for i in range(1, len(v) - 1):
        (p0, z0, _), (pv, zv, kv), (p2, z2, _) = v[i - 1], v[i], v[i + 1]
        g1 = (zv - z0) / (pv - p0)
        g2 = (z2 - zv) / (p2 - pv)
        largo = kv * abs(g2 - g1)
        pc = pv - largo / 2
        if pc < x < pc + largo:
            zpc = zv - g1 * largo / 2
            s = x - pc
            return zpc + g1 * s + (g2 - g1) / (2 * largo) * s * s
    return rasante(v, x)


def rasante(v, x):
    for (p0, z0, _), (p1, z1, _) in zip(v, v[1:]):
        if p0 <= x <= p1:
            return z0 + (z1 - z0) * (x - p0) / (p1 - p0)
    raise ValueError("outside")


def circular(v, x):
    """Elevation on the circle tangent to both grades (40 digits), else on the grades."""
    D = Decimal
    v = [(D(str(p)), D(str(z)), D(str(k))) for p, z, k in v]
    x = D(str(x))
    for i in range(1, len(v) - 1):
        (p0, z0, _), (pv, zv, r), (p2, z2, _) = v[i - 1], v[i], v[i + 1]
        g1 = (zv - z0) / (pv - p0)
        g2 = (z2 - zv) / (p2 - pv)
        n1 = (1 + g1 * g1).sqrt()
        n2 = (1 + g2 * g2).sqrt()
        u1 = (1 / n1, g1 / n1)          # unit vectors along each grade, forwards
        u2 = (1 / n2, g2 / n2)
        cos_d = u1[0] * u2[0] + u1[1] * u2[1]
        sin_d = abs(u1[0] * u2[1] - u1[1] * u2[0])
        t = r * sin_d / (1 + cos_d)      # R * tan(Delta / 2)
        t1 = (pv - t * u1[0], zv - t * u1[1])
        t2 = (pv + t * u2[0], zv + t * u2[1])
        if not (t1[0] < x < t2[0]):
            continue
        sag = g2 > g1
        # centre: from T1 along the normal of grade 1, to the inside of the curve
        normal = (-u1[1], u1[0]) if sag else (u1[1], -u1[0])
        c = (t1[0] + r * normal[0], t1[1] + r * normal[1])
        h = (r * r - (x - c[0]) ** 2).sqrt()
        return c[1] - h if sag else c[1] + h
    return rasante([(D(p), D(z), k) for p, z, k in v], x)


def main():
    for nombre, modo, vertices, consultas in ALINEACIONES:
        print(f"alineacion {nombre} {modo}")
        for p, z, k in vertices:
            print(f"V {p} {z} {k}")
        for x in consultas:
            z = parabolica(vertices, x) if modo == "P" else circular(vertices, x)
            print(f"Q {x} {float(z):.12f}")


if __name__ == "__main__":
    main()
