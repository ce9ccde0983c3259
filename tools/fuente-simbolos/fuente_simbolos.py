#!/usr/bin/env python3
"""Draws the program's symbol font: a TrueType font whose characters "A" to
"v" are the point symbols a code of the codes library can carry (circles,
squares, triangles, diamonds, crosses, stars and hexagons, filled, outlined
and outlined with a centre dot, large and small). Written from scratch with
the standard library only: the font is made at build time.

usage: fuente_simbolos.py OUTPUT.ttf
"""
import math
import struct
import sys

FAMILIA = "Ostrel Simbolos"
UNIDADES = 1000
ASCENDENTE = 900
DESCENDENTE = -100
AVANCE = 1000


def poligono(puntos, horario=True):
    puntos = [(int(round(x)), int(round(y))) for x, y in puntos]
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(puntos, puntos[1:] + puntos[:1]))
    # TrueType fills outer contours drawn clockwise; holes run the other way.
    if (area < 0) != horario:
        puntos.reverse()
    return puntos


def regular(n, cx, cy, r, giro=90.0):
    return [(cx + r * math.cos(math.radians(giro - 360.0 * k / n)),
             cy + r * math.sin(math.radians(giro - 360.0 * k / n))) for k in range(n)]


def estrella(cx, cy, r):
    puntos = []
    for k in range(10):
        radio = r if k % 2 == 0 else r * 0.42
        a = math.radians(90 - 36 * k)
        puntos.append((cx + radio * math.cos(a), cy + radio * math.sin(a)))
    return puntos


def cruz(cx, cy, r, grueso, giro=0.0):
    g = grueso / 2
    base = [(-g, r), (g, r), (g, g), (r, g), (r, -g), (g, -g), (g, -r), (-g, -r), (-g, -g), (-r, -g), (-r, g), (-g, g)]
    c, s = math.cos(math.radians(giro)), math.sin(math.radians(giro))
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in base]


FORMAS = [
    lambda cx, cy, r: regular(32, cx, cy, r),
    lambda cx, cy, r: regular(4, cx, cy, r * 1.25, 45),
    lambda cx, cy, r: regular(3, cx, cy - r * 0.15, r * 1.15, 90),
    lambda cx, cy, r: regular(3, cx, cy + r * 0.15, r * 1.15, 270),
    lambda cx, cy, r: regular(4, cx, cy, r * 1.15, 90),
    lambda cx, cy, r: cruz(cx, cy, r, r * 0.45),
    lambda cx, cy, r: cruz(cx, cy, r, r * 0.45, 45),
    lambda cx, cy, r: estrella(cx, cy, r * 1.1),
    lambda cx, cy, r: regular(6, cx, cy, r * 1.05, 0),
]


def contornos_simbolo(indice):
    """Glyph `indice` (0..53): shape, fill (filled, outlined, outlined with dot), size."""
    forma = FORMAS[indice % 9]
    estilo = (indice // 9) % 3
    grande = indice < 27
    cx, cy, r = 500, 400, (400 if grande else 230)
    exterior = poligono(forma(cx, cy, r), True)
    if estilo == 0:
        return [exterior]
    interior = poligono(forma(cx, cy, r * (0.72 if grande else 0.62)), False)
    contornos = [exterior, interior]
    if estilo == 2:
        contornos.append(poligono(regular(16, cx, cy, r * 0.18), True))
    return contornos


def glifo(contornos):
    if not contornos:
        return b""
    xs = [x for c in contornos for x, _ in c]
    ys = [y for c in contornos for _, y in c]
    datos = struct.pack(">hhhhh", len(contornos), min(xs), min(ys), max(xs), max(ys))
    fin = -1
    for c in contornos:
        fin += len(c)
        datos += struct.pack(">H", fin)
    datos += struct.pack(">H", 0)  # no instructions
    puntos = [p for c in contornos for p in c]
    datos += bytes([0x01] * len(puntos))  # every point on the curve, 16-bit deltas
    x0 = y0 = 0
    dx, dy = b"", b""
    for x, y in puntos:
        dx += struct.pack(">h", x - x0)
        dy += struct.pack(">h", y - y0)
        x0, y0 = x, y
    datos += dx + dy
    return datos + b"\0" * (-len(datos) % 4)


def suma(datos):
    datos += b"\0" * (-len(datos) % 4)
    return sum(struct.unpack(">%dI" % (len(datos) // 4), datos)) & 0xFFFFFFFF


def tabla_name():
    textos = {0: "Free symbol font of Ostrel", 1: FAMILIA, 2: "Regular", 3: FAMILIA + " 1.0",
              4: FAMILIA, 5: "Version 1.0", 6: FAMILIA.replace(" ", "")}
    registros, almacen = b"", b""
    for plataforma, codificacion, idioma, codificar in ((1, 0, 0, lambda t: t.encode("latin-1")),
                                                         (3, 1, 0x409, lambda t: t.encode("utf-16-be"))):
        for nombre, texto in textos.items():
            b = codificar(texto)
            registros += struct.pack(">HHHHHH", plataforma, codificacion, idioma, nombre, len(b), len(almacen))
            almacen += b
    n = len(registros) // 12
    return struct.pack(">HHH", 0, n, 6 + 12 * n) + registros + almacen


def tabla_cmap(primero, ultimo):
    # Format 4: one segment from "A" to "v" mapped to glyphs 1.., and the end segment.
    finales = [ultimo, 0xFFFF]
    iniciales = [primero, 0xFFFF]
    deltas = [(1 - primero) & 0xFFFF, 1]
    segx2 = 4
    sub = struct.pack(">HHHHHHH", 4, 0, 0, segx2, 4, 1, 0)
    sub += struct.pack(">HH", *finales) + struct.pack(">H", 0) + struct.pack(">HH", *iniciales)
    sub += struct.pack(">HH", *deltas) + struct.pack(">HH", 0, 0)
    sub = sub[:2] + struct.pack(">H", len(sub)) + sub[4:]
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub


def main(salida):
    primero, ultimo = ord("A"), ord("v")
    glifos = [b""] + [glifo(contornos_simbolo(i)) for i in range(ultimo - primero + 1)]
    loca, glyf = [], b""
    for g in glifos:
        loca.append(len(glyf))
        glyf += g
    loca.append(len(glyf))
    n = len(glifos)
    maximos = max(sum(len(c) for c in contornos_simbolo(i)) for i in range(n - 1))
    tablas = {
        b"cmap": tabla_cmap(primero, ultimo),
        b"glyf": glyf,
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, UNIDADES,
                             0, 0, 0, DESCENDENTE, AVANCE, ASCENDENTE, 0, 8, 2, 1, 0),
        b"hhea": struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, ASCENDENTE, DESCENDENTE, 0, AVANCE, 0, 0, AVANCE,
                             1, 0, 0, 0, 0, 0, 0, 0, n),
        b"hmtx": b"".join(struct.pack(">Hh", AVANCE, 0) for _ in range(n)),
        b"loca": b"".join(struct.pack(">I", x) for x in loca),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, n, maximos, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0),
        b"name": tabla_name(),
        b"OS/2": struct.pack(">HhHHHhhhhhhhhhhh10s4I4sHHHhhhHHII", 1, AVANCE, 400, 5, 0, 650, 700, 0, 140,
                             650, 700, 0, 480, 50, 250, 0, b"\0" * 10, 0, 0, 0, 0, b"OSTR", 0x40,
                             primero, ultimo, ASCENDENTE, DESCENDENTE, 0, ASCENDENTE, -DESCENDENTE, 1, 0),
        b"post": struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0),
    }
    etiquetas = sorted(tablas)
    cabecera = struct.pack(">IHHHH", 0x00010000, len(etiquetas), 128, 3, len(etiquetas) * 16 - 128)
    desplazamiento = 12 + 16 * len(etiquetas)
    directorio, cuerpo = b"", b""
    for etiqueta in etiquetas:
        datos = tablas[etiqueta]
        directorio += struct.pack(">4sIII", etiqueta, suma(datos), desplazamiento + len(cuerpo), len(datos))
        cuerpo += datos + b"\0" * (-len(datos) % 4)
    fuente = bytearray(cabecera + directorio + cuerpo)
    # The whole-font check adjustment goes into the head table.
    inicio_head = desplazamiento + sum(len(tablas[e]) + (-len(tablas[e]) % 4) for e in etiquetas[:etiquetas.index(b"head")])
    struct.pack_into(">I", fuente, inicio_head + 8, (0xB1B0AFBA - suma(bytes(fuente))) & 0xFFFFFFFF)
    with open(salida, "wb") as f:
        f.write(fuente)


if __name__ == "__main__":
    main(sys.argv[1])
