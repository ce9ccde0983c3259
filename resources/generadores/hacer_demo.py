#!/usr/bin/env python3
"""Writes the demo project into resources/demo/: a road of 460 m (straight,
clothoid, right-hand arc of 250 m, clothoid, straight) with its vertical
alignment, four bases beside it, the points of its edges and axis taken from
base B1 and the field book of that set-up, three staked points, the ground
as a surface, and two cross-section files: the design sections and the
ground's. Every file agrees with the others: the points are the reduction of
the field-book readings, and they lie on the road's edges at their design
elevation; the design sections meet the surface at their slope ends.

The surface file is binary: the generator writes it as text and the
converter built with the program (build/bin/superficie-texto) turns it into
demo.sup.

The axis is integrated with fourth-order Runge-Kutta on the curvature by
the road tests' own reference script (tests/scripts/integrar_ejes.py).

Run it again after changing the design; the files it writes are what the
program ships."""
import math
import os
import subprocess
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
# The integration of the road tests' reference alignments, used as it is.
sys.path.insert(0, os.path.join(AQUI, '..', '..', 'tests', 'scripts'))
import integrar_ejes  # noqa: E402
from integrar_ejes import curvatura, gon  # noqa: E402

DESTINO = os.path.join(AQUI, '..', 'demo')

# Axis: start, azimuth (gon), elements (length, start radius, end radius; 0 straight).
X0, Y0, AZ0 = 356180.000, 4613450.000, 28.0
ELEMENTOS = [(120.0, 0, 0), (50.0, 0, 250.0), (90.0, 250.0, 250.0), (50.0, 250.0, 0), (150.0, 0, 0)]
# Vertical alignment: chainage, elevation, Kv of the parabolic curve (0 at the ends).
VERTICES = [(0.0, 712.500, 0.0), (180.0, 716.100, 3000.0), (380.0, 713.300, 4000.0), (460.0, 712.500, 0.0)]
SEMIANCHO = 3.5      # m from the axis to each edge
BOMBEO = -0.02       # cross slope from the axis to the edges

# Ground: a plane half a metre under the grade line with undulations of 2 m,
# sampled on a grid that reaches MARGEN beyond the road on every side.
PASO_TERRENO = 10.0
MARGEN = 40.0
# Cross sections every 20 m; side slopes (horizontal per vertical) from the
# platform's edge: cut 1:1, fill 3:2.
INTERVALO_SECCIONES = 20
TALUD_DESMONTE = 1.0
TALUD_TERRAPLEN = 1.5
DESPLAZAMIENTOS_TERRENO = [-15.0, -12.0, -9.0, -6.0, -3.0, 0.0, 3.0, 6.0, 9.0, 12.0, 15.0]
CONVERSOR = os.path.join(AQUI, '..', '..', 'build', 'bin', 'superficie-texto')

ALTURA_APARATO = 1.552
ALTURA_PRISMA = 1.800


def integrar(theta, k0, k1, largo, hasta):
    """Offset (dx, dy) and azimuth after `hasta` metres of an element."""
    return integrar_ejes.integrar(0.0, 0.0, theta, k0, k1, largo, hasta)


def tabla_eje():
    filas = []
    x, y, theta, pk = X0, Y0, AZ0 * math.pi / 200.0, 0.0
    for largo, r0, r1 in ELEMENTOS:
        k0, k1 = curvatura(r0), curvatura(r1)
        parametro = math.sqrt(largo / abs(k1 - k0)) if k0 != k1 else 0.0
        filas.append((pk, x, y, theta, parametro, r1, largo, k0, k1))
        dx, dy, theta = integrar(theta, k0, k1, largo, largo)
        x, y, pk = x + dx, y + dy, pk + largo
    filas.append((pk, x, y, theta, 0.0, 0.0, 0.0, 0.0, 0.0))
    return filas


def punto_eje(filas, pk, desplazamiento):
    """X, Y of chainage `pk` at `desplazamiento` (positive to the right)."""
    for pk0, x, y, theta, _, _, largo, k0, k1 in filas:
        if pk0 <= pk <= pk0 + largo:
            dx, dy, t = integrar(theta, k0, k1, largo, pk - pk0) if pk > pk0 else (0.0, 0.0, theta)
            return (x + dx + desplazamiento * math.cos(t), y + dy - desplazamiento * math.sin(t))
    raise ValueError(pk)


def cota_rasante(pk):
    for i in range(len(VERTICES) - 1):
        (p0, z0, _), (p1, z1, _) = VERTICES[i], VERTICES[i + 1]
        if p0 <= pk <= p1:
            z = z0 + (z1 - z0) * (pk - p0) / (p1 - p0)
            # The parabolic curves of both vertices that reach this chainage.
            for j in (i, i + 1):
                pv, zv, kv = VERTICES[j]
                if kv == 0:
                    continue
                g_antes = (zv - VERTICES[j - 1][1]) / (pv - VERTICES[j - 1][0])
                g_despues = (VERTICES[j + 1][1] - zv) / (VERTICES[j + 1][0] - pv)
                t = kv * abs(g_despues - g_antes) / 2
                u = pk - (pv - t)
                if 0 <= u <= 2 * t:
                    z = zv + g_antes * (pk - pv) + (g_despues - g_antes) * u * u / (4 * t)
            return z
    raise ValueError(pk)


def ras():
    lineas = []
    for j, (pk, z, kv) in enumerate(VERTICES):
        t = f = 0.0
        if kv:
            g0 = (z - VERTICES[j - 1][1]) / (pk - VERTICES[j - 1][0])
            g1 = (VERTICES[j + 1][1] - z) / (VERTICES[j + 1][0] - pk)
            t = kv * abs(g1 - g0) / 2
            f = kv * (g1 - g0) ** 2 / 8
        lineas.append('%0.3f %0.3f %0.3f %0.3f %0.3f\n' % (pk, z, kv, t, f))
    return lineas


def resolver3(a, b):
    """Solution of the 3 x 3 system a·x = b (Cramer)."""
    def det(m):
        return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    d = det(a)
    return [det([[b[i] if j == k else a[i][j] for j in range(3)] for i in range(3)]) / d for k in range(3)]


def modelo_terreno(filas):
    """Ground elevation at (x, y): the least-squares plane through the grade
    line lowered 0.5 m, with undulations of up to 2 m, so that the road runs
    in cut and in fill."""
    muestras = []
    for pk in range(0, 461, 10):
        x, y = punto_eje(filas, float(pk), 0.0)
        muestras.append((x - X0, y - Y0, cota_rasante(float(pk)) - 0.5))
    a = [[0.0] * 3 for _ in range(3)]
    b = [0.0] * 3
    for x, y, z in muestras:
        v = (1.0, x, y)
        for i in range(3):
            b[i] += v[i] * z
            for j in range(3):
                a[i][j] += v[i] * v[j]
    c0, cx, cy = resolver3(a, b)

    def cota(x, y):
        u, v = x - X0, y - Y0
        return c0 + cx * u + cy * v + 2.0 * math.sin(u / 37.0) * math.cos(v / 53.0)
    return cota


def superficie(filas, cota):
    """The ground grid as surface text: points, then two triangles a cell."""
    xs, ys = [], []
    for pk in range(0, 461, 5):
        for o in (-MARGEN, MARGEN):
            x, y = punto_eje(filas, float(pk), o)
            xs.append(x)
            ys.append(y)
    x0 = math.floor(min(xs) / PASO_TERRENO) * PASO_TERRENO
    y0 = math.floor(min(ys) / PASO_TERRENO) * PASO_TERRENO
    nx = int(math.ceil((max(xs) - x0) / PASO_TERRENO))
    ny = int(math.ceil((max(ys) - y0) / PASO_TERRENO))
    lineas = ['%d\n' % ((nx + 1) * (ny + 1))]
    for j in range(ny + 1):
        for i in range(nx + 1):
            x, y = x0 + i * PASO_TERRENO, y0 + j * PASO_TERRENO
            lineas.append('%0.3f %0.3f %0.3f\n' % (x, y, cota(x, y)))
    lineas.append('%d\n' % (2 * nx * ny))
    for j in range(ny):
        for i in range(nx):
            a = j * (nx + 1) + i
            lineas.append('%d %d %d\n' % (a, a + 1, a + nx + 2))
            lineas.append('%d %d %d\n' % (a, a + nx + 2, a + nx + 1))
    return lineas


def seccion_proyecto(filas, cota, pk, caida):
    """Design section at pk: axis, both edges and each side's slope end where
    the cut or fill slope from the edge meets the ground (to the centimetre)."""
    z_eje = cota_rasante(pk)
    z_borde = z_eje + caida
    puntos = [(0.0, z_eje, 'EJE')]
    for lado in (-1.0, 1.0):
        puntos.append((lado * SEMIANCHO, z_borde, 'BORDE'))
        x, y = punto_eje(filas, pk, lado * SEMIANCHO)
        desmonte = cota(x, y) > z_borde
        pendiente = 1.0 / TALUD_DESMONTE if desmonte else -1.0 / TALUD_TERRAPLEN
        d = 0.0
        while d < 60.0:
            d += 0.01
            x, y = punto_eje(filas, pk, lado * (SEMIANCHO + d))
            if (cota(x, y) <= z_borde + pendiente * d) == desmonte:
                break
        puntos.append((lado * (SEMIANCHO + d), z_borde + pendiente * d, 'TALUD'))
    return sorted(puntos)


def azimut(desde, hasta):
    return gon(math.atan2(hasta[0] - desde[0], hasta[1] - desde[1]))


def lectura(estacion, punto, correccion):
    """Horizontal reading, zenith angle (gon) and distance from the station
    to the prism on the point, as the field book keeps them: the distance
    reduced to the horizontal."""
    dx, dy = punto[0] - estacion[0], punto[1] - estacion[1]
    horizontal = math.hypot(dx, dy)
    dz = punto[2] + ALTURA_PRISMA - (estacion[2] + ALTURA_APARATO)
    return ((azimut(estacion, punto) - correccion) % 400.0, gon(math.atan2(horizontal, dz)), horizontal)


def escribir(nombre, lineas):
    with open(os.path.join(DESTINO, nombre), 'w', encoding='cp1252', newline='\n') as f:
        f.writelines(lineas)


def main():
    filas = tabla_eje()
    escribir('demo.eje', ['%14.3f\t%13.3f\t%13.3f\t%10.4f\t%10.3f\t%9.3f\n' % (pk, x, y, gon(t), a, r)
                          for pk, x, y, t, a, r, _, _, _ in filas])
    escribir('demo.ras', ras())

    def en_eje(pk, desplazamiento, sobre_rasante):
        x, y = punto_eje(filas, pk, desplazamiento)
        return (round(x, 3), round(y, 3), round(cota_rasante(pk) + sobre_rasante, 3))

    bases = [
        ('B1', en_eje(70.0, -24.0, 0.85), 'Clavo de acero en acera'),
        ('B2', en_eje(250.0, 31.0, 1.20), 'Hito de hormigon'),
        ('B3', en_eje(410.0, -22.0, 0.60), 'Clavo en bordillo'),
        ('B4', en_eje(5.0, 18.0, 0.40), 'Estaca con puntilla'),
    ]
    escribir('demo.bse', ['%s %0.3f %0.3f %0.3f %0.8f %s\n' % (n, p[0], p[1], p[2], 1.0, t) for n, p, t in bases])

    caida = SEMIANCHO * BOMBEO
    puntos = []
    for pk in range(20, 160, 20):
        puntos.append((en_eje(pk, -SEMIANCHO, caida), 'BORDE'))
        puntos.append((en_eje(pk, SEMIANCHO, caida), 'BORDE'))
        if pk % 40 == 20:
            puntos.append((en_eje(pk, 0.0, 0.0), 'EJE'))
    puntos.append((en_eje(95.0, -7.5, 0.35), 'ARBOL'))
    puntos.append((en_eje(130.0, 1.2, -0.024), 'POZO'))
    puntos.append((en_eje(150.0, 5.0, caida - 0.03), 'FAROLA'))
    # In the points file the axis points make one coded line: its first point
    # starts it ("I") and its last ends it ("F"); the field book keeps the code.
    ejes = [i for i, (_, c) in enumerate(puntos) if c == 'EJE']
    marcas = {ejes[0]: ' I', ejes[-1]: ' F'}
    escribir('demo.pun', ['%d %0.3f %0.3f %0.3f %s%s\n' % (i + 1, p[0], p[1], p[2], c, marcas.get(i, ''))
                          for i, (p, c) in enumerate(puntos)])

    b1, b2 = bases[0][1], bases[1][1]
    correccion = azimut(b1, b2)
    libreta = ['\nS B1 %0.3f %0.4f\n' % (ALTURA_APARATO, correccion)]
    h, v, d = lectura(b1, b2, correccion)
    libreta.append('E B2 %0.4f %0.4f %0.3f %0.3f\n' % (h, v, d, ALTURA_PRISMA))
    for i, (p, codigo) in enumerate(puntos):
        h, v, d = lectura(b1, p, correccion)
        libreta.append('P %d %0.4f %0.4f %0.3f %0.3f %s\n' % (i + 1, h, v, d, ALTURA_PRISMA, codigo))
    escribir('demo.lea', libreta)

    replanteados = [(40.0, -SEMIANCHO, (0.004, -0.006, 0.011), '09:12:40', 'P.K. 40 izq.'),
                    (40.0, SEMIANCHO, (-0.008, 0.003, 0.006), '09:15:02', 'P.K. 40 dcha.'),
                    (60.0, -SEMIANCHO, (0.002, 0.009, -0.004), '09:18:27', 'P.K. 60 izq.')]
    resultados = []
    for pk, o, (ex, ey, ez), hora, texto in replanteados:
        x, y, z = en_eje(pk, o, caida)
        resultados.append('%s 14/ 5/2024\t%0.3f\t%0.3f\t%0.3f\tBORDE\t%s\t%0.3f\t%0.3f\t%0.3f\t%0.3f\t%0.3f\t%0.3f\t\n'
                          % (hora, x + ex, y + ey, z + ez, texto, x, y, z, ex, ey, ez))
    escribir('demo.res', resultados)

    cota = modelo_terreno(filas)
    texto_superficie = os.path.join(DESTINO, 'demo_superficie.txt')
    escribir('demo_superficie.txt', superficie(filas, cota))
    try:
        subprocess.run([CONVERSOR, texto_superficie, os.path.join(DESTINO, 'demo.sup')], check=True)
    finally:
        os.remove(texto_superficie)
    proyecto_tra, terreno_tra = [], []
    for pk in range(0, 461, INTERVALO_SECCIONES):
        for o, z, codigo in seccion_proyecto(filas, cota, float(pk), caida):
            proyecto_tra.append('%8.3f %8.3f %8.3f %s\n' % (pk, o, z, codigo))
        for o in DESPLAZAMIENTOS_TERRENO:
            x, y = punto_eje(filas, float(pk), o)
            terreno_tra.append('%8.3f %8.3f %8.3f %s\n' % (pk, o, cota(x, y), 'TERRENO'))
    escribir('demo_proyecto.tra', proyecto_tra)
    escribir('demo_terreno.tra', terreno_tra)

    claves = {'BSE': 'demo.bse', 'PUN': 'demo.pun', 'EJE': 'demo.eje', 'RAS': 'demo.ras', 'RES': 'demo.res',
              'LEA': 'demo.lea', 'SUP': 'demo.sup', 'BDC': 'demo.bdc', 'TRA1': 'demo_proyecto.tra',
              'TRA2': 'demo_terreno.tra'}
    proyecto = ['* Fichero de proyecto, versión:\n', '8\n', '* Tipo de proyecto:\n', 'ET\n',
                '* Ficheros del proyecto:\n']
    for clave in ('BSE', 'PUN', 'EJE', 'RAS', 'RES', 'PER', 'LON', 'LEA', 'DXF', 'SUP', 'TNL', 'BDC'):
        proyecto.append('%s=%s\n' % (clave, claves.get(clave, '')))
    for clave in ('TRA', 'IMG', 'SHP'):
        proyecto += ['%s%d=%s\n' % (clave, k, claves.get('%s%d' % (clave, k), '')) for k in range(1, 11)]
    proyecto.append('* Fin de la lista de ficheros\n')
    escribir('demo.prj', proyecto)
    escribir('ultBase.txt', ['B1\n', '%0.4f\n' % correccion, '%0.3f\n' % ALTURA_APARATO, '%0.3f\n' % ALTURA_PRISMA])


if __name__ == '__main__':
    main()
