#!/usr/bin/env python3
"""Reference alignments for the road geometry tests, independent of our code.

Each alignment is a chain of elements given by length and the curvature at
both ends (curvature varies linearly: straight, arc, clothoid, egg-shaped
clothoid). The axis is found by integrating the curvature numerically with
fourth-order Runge-Kutta on  theta' = k(s),  x' = sin(theta),  y' = cos(theta)
(azimuth theta clockwise from north), with a step of 1 cm.

For every alignment it writes, in tests/fixtures/road/:
  integrado_<name>.eje  the alignment table (chainage, X, Y, azimuth in gon,
                        clothoid parameter, radius), full precision;
  integrado_<name>.txt  check points: chainage, offset, X, Y (offset positive
                        to the right of increasing chainage).

Run from the repository root:  python3 tests/scripts/integrar_ejes.py
"""
import math
import os

PASO = 0.01


def curvatura(radio):
    return 0.0 if radio == 0 else 1.0 / radio


def integrar(x, y, theta, k0, k1, largo, hasta):
    """Runge-Kutta from the element start to distance `hasta` along it."""
    def k(s):
        return k0 + (k1 - k0) * s / largo if largo > 0 else k0

    def f(s, estado):
        _, _, t = estado
        return (math.sin(t), math.cos(t), k(s))

    # Integrated from the element start in local coordinates: summing small
    # steps into large map coordinates would lose micrometres to rounding.
    s = 0.0
    estado = (0.0, 0.0, theta)
    pasos = max(1, int(math.ceil(hasta / PASO)))
    h = hasta / pasos
    for _ in range(pasos):
        a = f(s, estado)
        b = f(s + h / 2, tuple(e + h / 2 * d for e, d in zip(estado, a)))
        c = f(s + h / 2, tuple(e + h / 2 * d for e, d in zip(estado, b)))
        d = f(s + h, tuple(e + h * dd for e, dd in zip(estado, c)))
        estado = tuple(e + h / 6 * (p + 2 * q + 2 * r + w) for e, p, q, r, w in zip(estado, a, b, c, d))
        s += h
    return (x + estado[0], y + estado[1], estado[2])


def gon(rad):
    return (rad * 200.0 / math.pi) % 400.0


# Each element: (length, start radius, end radius); 0 is an infinite radius.
ALINEACIONES = {
    # Straight, clothoid into a right-hand arc, arc, clothoid out, straight.
    "derecha": (452310.250, 4478120.500, 50.0, 1000.0, [
        (100.0, 0, 0), (48.0, 0, 300.0), (80.0, 300.0, 300.0), (48.0, 300.0, 0), (100.0, 0, 0)]),
    # The same shape turning left.
    "izquierda": (452310.250, 4478120.500, 350.0, 20.0, [
        (60.0, 0, 0), (40.0, 0, -250.0), (60.0, -250.0, -250.0), (40.0, -250.0, 0), (70.0, 0, 0)]),
    # Egg-shaped clothoids between two arcs of the same hand, both ways.
    "ovoide": (12000.0, 35000.0, 120.0, 0.0, [
        (50.0, 0, 0), (100.0, 0, 400.0), (30.0, 400.0, 400.0), (100.0, 400.0, 200.0),
        (40.0, 200.0, 200.0), (100.0, 200.0, 400.0), (30.0, 400.0, 400.0), (100.0, 400.0, 0), (50.0, 0, 0)]),
    "ovoide_izquierda": (12000.0, 35000.0, 280.0, 0.0, [
        (50.0, 0, 0), (100.0, 0, -400.0), (30.0, -400.0, -400.0), (100.0, -400.0, -200.0),
        (40.0, -200.0, -200.0), (100.0, -200.0, -400.0), (30.0, -400.0, -400.0), (100.0, -400.0, 0),
        (50.0, 0, 0)]),
}

DESPLAZAMIENTOS = (-12.5, -2.0, 0.0, 3.0, 15.0)


def filas_y_muestras(x0, y0, az0_gon, pk0, elementos):
    filas = []
    muestras = []
    x, y, theta, pk = x0, y0, az0_gon * math.pi / 200.0, pk0
    for largo, r0, r1 in elementos:
        k0, k1 = curvatura(r0), curvatura(r1)
        # A clothoid row carries A (A^2 = L / |k1 - k0|) and its end radius;
        # an arc row its radius; a straight neither.
        parametro = math.sqrt(largo / abs(k1 - k0)) if k0 != k1 else 0.0
        radio = r1
        filas.append((pk, x, y, gon(theta), parametro, radio))
        # Check chainages: a regular walk and the neighbourhood of both ends,
        # away from the 0.0002 m band in which a row answers for itself.
        distancias = sorted(set([largo * f for f in (0.13, 0.31, 0.5, 0.77, 0.94)]
                                + [0.0005, 0.003, 0.009, 0.02, largo - 0.02, largo - 0.009,
                                   largo - 0.003, largo - 0.0005]))
        for s in distancias:
            xs, ys, ts = integrar(x, y, theta, k0, k1, largo, s)
            for o in DESPLAZAMIENTOS:
                muestras.append((pk + s, o, xs + o * math.cos(ts), ys - o * math.sin(ts)))
        x, y, theta = integrar(x, y, theta, k0, k1, largo, largo)
        pk += largo
    filas.append((pk, x, y, gon(theta), 0.0, 0.0))
    return filas, muestras


def main():
    carpeta = os.path.join(os.path.dirname(__file__), "..", "fixtures", "road")
    for nombre, (x0, y0, az0, pk0, elementos) in ALINEACIONES.items():
        filas, muestras = filas_y_muestras(x0, y0, az0, pk0, elementos)
        with open(os.path.join(carpeta, "integrado_%s.eje" % nombre), "w") as f:
            for fila in filas:
                f.write("%.9f\t%.9f\t%.9f\t%.12f\t%.9f\t%.6f\n" % fila)
        with open(os.path.join(carpeta, "integrado_%s.txt" % nombre), "w") as f:
            for m in muestras:
                f.write("%.9f %.4f %.9f %.9f\n" % m)


if __name__ == "__main__":
    main()
