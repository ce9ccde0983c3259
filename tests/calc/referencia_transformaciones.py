#!/usr/bin/env python3
"""Independent reference values for TransformacionesTest.cpp.

Plain Python (no numpy): the least-squares fits are solved here with their own
normal equations (Gauss-Jordan in double precision on centred coordinates)
and, for the seven-parameter fit, with a Gauss-Newton iteration on numerical
derivatives, so no line of the program's code is shared. Targets are rounded as the
test writes them before they are fitted. Run it to print the values pasted
into the test.
"""
import math

GON = 200.0 / math.pi


def resolver(N, u):
    n = len(u)
    M = [row[:] + [u[i]] for i, row in enumerate(N)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(M[r][c]))
        M[c], M[p] = M[p], M[c]
        for r in range(n):
            if r != c:
                f = M[r][c] / M[c][c]
                M[r] = [a - f * b for a, b in zip(M[r], M[c])]
    return [M[i][n] / M[i][i] for i in range(n)]


def minimos_cuadrados(A, K):
    n = len(A[0])
    N = [[sum(A[k][i] * A[k][j] for k in range(len(A))) for j in range(n)] for i in range(n)]
    u = [sum(A[k][i] * K[k] for k in range(len(A))) for i in range(n)]
    return resolver(N, u)


# Helmert: source points, a 250 gon rotation (azimuths grow by 250 gon),
# scale 1.0002, shift (1000, 2000), and millimetre noise on the targets.
origen = [(10.0, 20.0), (150.0, 35.0), (80.0, 160.0), (-40.0, 90.0), (60.0, -70.0)]
ruido = [(0.003, -0.002), (-0.004, 0.001), (0.002, 0.005), (0.000, -0.003), (-0.001, -0.001)]
theta = 250.0 / GON
s = 1.0002
destino = []
for (x, y), (ex, ey) in zip(origen, ruido):
    a, b = s * math.cos(theta), s * math.sin(theta)
    destino.append((round(a * x + b * y + 1000.0 + ex, 6), round(-b * x + a * y + 2000.0 + ey, 6)))
# Closed form on centred coordinates: a = sum(x X + y Y)/sum(x2+y2), b = sum(y X - x Y)/...
n = len(origen)
cx = sum(p[0] for p in origen) / n
cy = sum(p[1] for p in origen) / n
cX = sum(p[0] for p in destino) / n
cY = sum(p[1] for p in destino) / n
sxx = sum((x - cx) ** 2 + (y - cy) ** 2 for x, y in origen)
ha = sum((x - cx) * (X - cX) + (y - cy) * (Y - cY) for (x, y), (X, Y) in zip(origen, destino)) / sxx
hb = sum((y - cy) * (X - cX) - (x - cx) * (Y - cY) for (x, y), (X, Y) in zip(origen, destino)) / sxx
htx = cX - ha * cx - hb * cy
hty = cY + hb * cx - ha * cy
res = [(X - (ha * x + hb * y + htx), Y - (-hb * x + ha * y + hty)) for (x, y), (X, Y) in zip(origen, destino)]
emc = math.sqrt(sum(rx * rx + ry * ry for rx, ry in res) / n)
print("HELMERT destino", [("%.6f" % X, "%.6f" % Y) for X, Y in destino])
print("HELMERT a=%.12f b=%.12f tx=%.9f ty=%.9f escala=%.12f giro=%.9f emc=%.9f" %
      (ha, hb, htx, hty, math.hypot(ha, hb), (math.atan(hb / ha) * GON) % 400, emc))

# Affine in plan on the same sources, targets of an affine map plus the noise.
af = (0.9, 0.15, -0.1, 1.1, 500.0, -300.0)
destino_af = [(af[0] * x + af[1] * y + af[4] + ex, af[2] * x + af[3] * y + af[5] + ey)
              for (x, y), (ex, ey) in zip(origen, ruido)]
A, K = [], []
for (x, y), (X, Y) in zip(origen, destino_af):
    A.append([x, y, 1, 0, 0, 0]); K.append(X)
    A.append([0, 0, 0, x, y, 1]); K.append(Y)
sol = minimos_cuadrados(A, K)
res = [(X - (sol[0] * x + sol[1] * y + sol[2]), Y - (sol[3] * x + sol[4] * y + sol[5]))
       for (x, y), (X, Y) in zip(origen, destino_af)]
print("AFIN destino", [("%.6f" % X, "%.6f" % Y) for X, Y in destino_af])
print("AFIN a=%.12f b=%.12f tx=%.9f c=%.12f d=%.12f ty=%.9f emc=%.9f" %
      (sol[0], sol[1], sol[2], sol[3], sol[4], sol[5], math.sqrt(sum(a * a + b * b for a, b in res) / n)))


# Seven parameters: geocentric-sized coordinates over a 10 km site, a datum
# shift of the usual size, and millimetre noise.
def R(rx, ry, rz):
    cx, sx, cy, sy, cz, sz = math.cos(rx), math.sin(rx), math.cos(ry), math.sin(ry), math.cos(rz), math.sin(rz)
    return [[cy * cz, -cy * sz, sy],
            [cx * sz + sx * sy * cz, cx * cz - sx * sy * sz, -sx * cy],
            [sx * sz - cx * sy * cz, sx * cz + cx * sy * sz, cx * cy]]


def aplicar(p, q):
    s, rx, ry, rz, tx, ty, tz = p
    M = R(rx, ry, rz)
    return [t + s * sum(M[i][j] * q[j] for j in range(3)) for i, t in enumerate((tx, ty, tz))]


verdad = (1.0000045, 4.1e-6, -2.3e-6, 7.8e-6, -87.3, -98.1, -121.4)
fuente = [(4849202.391, -360328.990, 4114913.186), (4855120.118, -352810.442, 4108400.901),
          (4843980.775, -351004.317, 4121051.663), (4850755.204, -345520.086, 4113266.731),
          (4846010.559, -366905.120, 4117888.402)]
ruido3 = [(0.004, -0.002, 0.003), (-0.003, 0.001, -0.002), (0.002, 0.003, 0.001), (-0.001, -0.004, 0.002),
          (0.001, 0.002, -0.004)]
objetivo = [[round(c + e, 4) for c, e in zip(aplicar(verdad, q), r)] for q, r in zip(fuente, ruido3)]
# Solved about the centroids (target = cd + s R (source - cs) + t'), which
# keeps the normal equations well conditioned; the shifts are then carried
# back to the origin: t = cd + t' - s R cs.
cs = [sum(q[i] for q in fuente) / len(fuente) for i in range(3)]
cd = [sum(q[i] for q in objetivo) / len(objetivo) for i in range(3)]
fr = [[q[i] - cs[i] for i in range(3)] for q in fuente]
orr = [[q[i] - cd[i] for i in range(3)] for q in objetivo]
p = [1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0]
for _ in range(10):
    A, K = [], []
    for q, t in zip(fr, orr):
        c = aplicar(p, q)
        filas = [[0.0] * 7 for _ in range(3)]
        for j, h in enumerate((1e-7, 1e-8, 1e-8, 1e-8, 1e-3, 1e-3, 1e-3)):
            pp = list(p); pp[j] += h
            pm = list(p); pm[j] -= h
            cp, cm = aplicar(pp, q), aplicar(pm, q)
            for i in range(3):
                filas[i][j] = (cp[i] - cm[i]) / (2 * h)
        for i in range(3):
            A.append(filas[i]); K.append(t[i] - c[i])
    w = minimos_cuadrados(A, K)
    p = [a + b for a, b in zip(p, w)]
t0 = aplicar((p[0], p[1], p[2], p[3], 0.0, 0.0, 0.0), cs)
p = p[:4] + [cd[i] + p[4 + i] - t0[i] for i in range(3)]
res = [[t[i] - aplicar(p, q)[i] for i in range(3)] for q, t in zip(fuente, objetivo)]
print("SIETE objetivo", [["%.4f" % v for v in t] for t in objetivo])
print("SIETE escala=%.10f rx=%.10e ry=%.10e rz=%.10e tx=%.5f ty=%.5f tz=%.5f emc=%.6f" %
      (p[0], p[1], p[2], p[3], p[4], p[5], p[6], math.sqrt(sum(sum(v * v for v in r) for r in res) / len(res))))
