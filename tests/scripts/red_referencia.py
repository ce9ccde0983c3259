#!/usr/bin/env python3
"""Reference adjustment of a resection network with noisy readings.

An independent implementation of the station adjustment: the same
observation model (horizontal distances, directions with the orientation
taken as the mean of computed azimuth minus reading and so eliminated from
their rows, angles between the directions, height differences), the same
a-priori standard deviations and
the same iteration (at most seven solutions, ended by a correction under
1 mm), with every normal-equation system solved in exact rational
arithmetic. The readings it makes up are written with the result, so the
test adjusts exactly the same numbers. Run once; the output is committed as
tests/fixtures/calc/red_estacion_con_ruido.txt:

    python3 tests/scripts/red_referencia.py > tests/fixtures/calc/red_estacion_con_ruido.txt
"""
import math
import random
from fractions import Fraction as F

U = 636619.7723678  # 0.0001-gon units in a radian


def normalizar(a):
    while a < 0.0 or a > 400.0:
        a = a - 400.0 if a > 400.0 else a + 400.0
    return 0.0 if a > 399.99995 else a


def azimut(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    if abs(dx) < 0.0001 and abs(dy) < 0.0001:
        return 0.0
    if abs(dy) < 0.0001:
        return 100.0 if dx > 0 else 300.0
    az = math.atan(dx / dy) * (200.0 / math.pi)
    if dy < 0:
        az += 200.0
    return normalizar(az)


def envolver(w):
    if w > 200.0:
        w -= 400.0
    if w < -200.0:
        w += 400.0
    return w


def angulo_entre(a, b):
    if a > b:
        b += 400.0
    return b - a


def desnivel(lectura, hi):
    d = lectura["d"] / math.tan(lectura["v"] * math.pi / 200.0)
    return hi + d - lectura["th"]


def precision_distancia(d):
    return math.sqrt(0.005 ** 2 + (5.0 * d / 1000000.0) ** 2)


def solve(rows):
    """Weighted least squares of rows (coefficients, misclosure, sigma) in exact arithmetic."""
    n = len(rows[0][0])
    N = [[F(0)] * n for _ in range(n)]
    b = [F(0)] * n
    for a, k, s in rows:
        p = F(1.0 / (s * s))
        for i in range(n):
            b[i] += F(a[i]) * p * F(k)
            for j in range(n):
                N[i][j] += F(a[i]) * p * F(a[j])
    w = [N[i] + [b[i]] for i in range(n)]
    for c in range(n):
        piv = next(r for r in range(c, n) if w[r][c] != 0)
        w[c], w[piv] = w[piv], w[c]
        w[c] = [v / w[c][c] for v in w[c]]
        for r in range(n):
            if r != c:
                f = w[r][c]
                w[r] = [v - f * u for v, u in zip(w[r], w[c])]
    return [float(w[i][n]) for i in range(n)]


def ecuaciones_planimetria(est, bases, lecturas, hi):
    rows = []
    for l in lecturas:
        t = bases[l["nombre"]]
        dh = desnivel(l, hi)
        s = 1.0 * math.sqrt(l["d"] * l["d"] + dh * dh)
        obs = math.sqrt(s * s - dh * dh)
        calc = math.sqrt((est[0] - t[0]) ** 2 + (est[1] - t[1]) ** 2)
        rows.append(([(est[0] - t[0]) / obs, (est[1] - t[1]) / obs], obs - calc,
                     precision_distancia(obs)))
    az = [(l["h"], azimut(est, bases[l["nombre"]]), bases[l["nombre"]]) for l in lecturas]
    ref = normalizar(az[0][1] - az[0][0])
    suma = 0.0
    for obs, calc, _ in az:
        d = normalizar(calc - obs - ref)
        suma += d - 400.0 if d > 200.0 else d
    orient = normalizar(ref + suma / len(az))
    direcciones = []
    for obs, calc, t in az:
        d2 = (est[0] - t[0]) ** 2 + (est[1] - t[1]) ** 2
        direcciones.append(([(est[1] - t[1]) * U / d2, -(est[0] - t[0]) * U / d2],
                            envolver(normalizar(obs + orient) - calc) * 10000.0, 5.0))
    # The orientation follows the station: each row less the mean row.
    media = [sum(r[0][c] for r in direcciones) / len(direcciones) for c in range(2)]
    rows += [([r[0][0] - media[0], r[0][1] - media[1]], r[1], r[2]) for r in direcciones]
    for i in range(len(az)):
        for j in range(i + 1, len(az)):
            p2, p3 = az[i][2], az[j][2]
            calc = angulo_entre(normalizar(azimut(est, p2) + 200.0), normalizar(azimut(est, p3) + 200.0))
            obs = angulo_entre(az[i][0], az[j][0])
            d12 = math.sqrt((est[0] - p2[0]) ** 2 + (est[1] - p2[1]) ** 2)
            d13 = math.sqrt((est[0] - p3[0]) ** 2 + (est[1] - p3[1]) ** 2)
            d23 = math.sqrt((p2[0] - p3[0]) ** 2 + (p2[1] - p3[1]) ** 2)
            s1 = 0.005 * d23 / (d12 * d13) * U
            s2 = 0.005 * math.sqrt(d12 * d12 + d13 * d13) / (d12 * d13) * U
            sigma = math.sqrt(s1 * s1 + s2 * s2 + 50.0)
            q12, q13 = d12 * d12, d13 * d13
            a1 = ((p2[1] - est[1]) / q12 - (p3[1] - est[1]) / q13) * U
            a2 = ((est[0] - p2[0]) / q12 - (est[0] - p3[0]) / q13) * U
            rows.append(([a1, a2], envolver(obs - calc) * 10000.0, sigma))
    return rows


def ecuaciones_altimetria(est, bases, lecturas, hi):
    rows = []
    sv = math.sqrt(50.0) / U
    for l in lecturas:
        t = bases[l["nombre"]]
        v = l["v"] * math.pi / 200.0
        s = abs(l["d"] / math.sin(v))
        ss = precision_distancia(s)
        sigma = math.sqrt(math.cos(v) ** 2 * ss * ss + s * s * math.sin(v) ** 2 * sv * sv + 2e-6)
        rows.append(([-1.0], desnivel(l, hi) - (t[2] - est[2]), sigma))
    return rows


def ajustar(est, formar, coordenadas):
    """The iteration of the adjustment; answers the number of solutions made."""
    for iteracion in range(1, 8):
        x = solve(formar(est))
        for c, dx in zip(coordenadas, x):
            est[c] += dx
        if max(abs(v) for v in x) < 0.001:
            return iteracion
    return 8


def main():
    rnd = random.Random(8)
    verdadera = (1000.0, 2000.0, 100.0)
    hi = 1.55
    nombres = ["B1", "B2", "B3", "B4", "B5"]
    bases = {}
    for i, n in enumerate(nombres):
        t = i * 2 * math.pi / len(nombres) + rnd.uniform(-0.3, 0.3)
        d = rnd.uniform(60.0, 450.0)
        bases[n] = (round(verdadera[0] + d * math.sin(t), 3), round(verdadera[1] + d * math.cos(t), 3),
                    round(verdadera[2] + rnd.uniform(-12, 12), 3))
    orientacion = 37.1234
    lecturas = []
    for n in nombres:
        t = bases[n]
        d = math.hypot(t[0] - verdadera[0], t[1] - verdadera[1])
        th = 1.3
        dz = t[2] + th - (verdadera[2] + hi)
        v = math.atan2(d, dz) * 200.0 / math.pi
        lecturas.append({
            "nombre": n,
            "h": round(normalizar(azimut(verdadera, t) - orientacion + rnd.gauss(0, 0.0005)), 4),
            "v": round(v + rnd.gauss(0, 0.0005), 4),
            "d": round(d + rnd.gauss(0, 0.003), 3),
            "th": th,
        })
    est = [verdadera[0] + 0.7, verdadera[1] - 0.6, 0.0]
    est[2] = sum(bases[l["nombre"]][2] - desnivel(l, hi) for l in lecturas) / len(lecturas) + 0.2
    aproximada = list(est)

    it_plan = ajustar(est, lambda e: ecuaciones_planimetria(e, bases, lecturas, hi), [0, 1])
    it_alt = ajustar(est, lambda e: ecuaciones_altimetria(e, bases, lecturas, hi), [2])

    print("# Resection network with noisy readings and its reference adjustment,")
    print("# written by tests/scripts/red_referencia.py.")
    print("estacion E1 %r" % hi)
    print("aproximada %r %r %r" % tuple(aproximada))
    for n in nombres:
        print("base %s %r %r %r" % ((n,) + bases[n]))
    for l in lecturas:
        print("lectura %s %r %r %r %r" % (l["nombre"], l["h"], l["v"], l["d"], l["th"]))
    print("ajustada %r %r %r" % tuple(est))
    print("iteraciones %d %d" % (it_plan, it_alt))


if __name__ == "__main__":
    main()
