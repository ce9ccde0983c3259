#!/usr/bin/env python3
"""Draws the picture buttons of the cartography view that it does not share
with the point view into resources/bitmaps/, in the point view's look (a grey
23 x 23 raised button, sunk when pressed): measure from the map (429, a red
target), walk along the alignment (275, 276 pressed: a blue alignment with an
arrow along it), distance (426, 427 pressed: a red measured line between two
taps) and jump to a point (262: the black marker cross with an arrow to it).
Plain Python: the PNG is written with zlib."""
import os
import struct
import zlib

AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')
GRIS = (212, 208, 200)
NEGRO = (0, 0, 0)
BLANCO = (255, 255, 255)
OSC = (128, 128, 128)
ROJO = (210, 30, 30)
AZUL = (0, 0, 160)
LADO = 23


def png(ruta, filas):
    alto = len(filas)
    ancho = len(filas[0])
    crudo = b''.join(b'\x00' + bytes(c for px in fila for c in px) for fila in filas)

    def trozo(tipo, datos):
        return struct.pack('>I', len(datos)) + tipo + datos + struct.pack('>I', zlib.crc32(tipo + datos) & 0xffffffff)

    with open(ruta, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + trozo(b'IHDR', struct.pack('>IIBBBBB', ancho, alto, 8, 2, 0, 0, 0)) +
                trozo(b'IDAT', zlib.compress(crudo)) + trozo(b'IEND', b''))


def lienzo(pulsado):
    c = [[GRIS] * LADO for _ in range(LADO)]
    a, b = (OSC, BLANCO) if pulsado else (BLANCO, OSC)
    for x in range(LADO):
        c[0][x] = a
        c[LADO - 1][x] = b
    for y in range(LADO):
        c[y][0] = a
        c[y][LADO - 1] = b
    return c


def punto(c, x, y, color):
    if 0 < x < LADO - 1 and 0 < y < LADO - 1:
        c[y][x] = color


def linea(c, x0, y0, x1, y1, color, grueso=1):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        for k in range(grueso):
            punto(c, x0 + (k if abs(dy) > dx else 0), y0 + (k if abs(dy) <= dx else 0), color)
        if x0 == x1 and y0 == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def circulo(c, cx, cy, r, color):
    for y in range(LADO):
        for x in range(LADO):
            if abs(((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 - r) < 0.5:
                punto(c, x, y, color)


def medir():
    c = lienzo(False)
    circulo(c, 11, 11, 7, ROJO)
    circulo(c, 11, 11, 3, ROJO)
    linea(c, 11, 2, 11, 20, NEGRO)
    linea(c, 2, 11, 20, 11, NEGRO)
    return c


def recorrer(pulsado):
    c = lienzo(pulsado)
    # An alignment: a straight, a curve and a straight.
    for x0, y0, x1, y1 in ((3, 18, 8, 15), (8, 15, 12, 11), (12, 11, 14, 7), (14, 7, 19, 4)):
        linea(c, x0, y0, x1, y1, AZUL, 2)
    # The arrow that walks along it.
    linea(c, 9, 8, 13, 4, NEGRO)
    linea(c, 13, 4, 13, 8, NEGRO)
    linea(c, 13, 4, 9, 4, NEGRO)
    return c


def distancia(pulsado):
    c = lienzo(pulsado)
    linea(c, 5, 16, 17, 6, ROJO)
    for x, y in ((5, 16), (17, 6)):
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                punto(c, x + dx, y + dy, NEGRO)
    # A small scale under the line.
    linea(c, 4, 19, 18, 19, NEGRO)
    for x in (4, 11, 18):
        linea(c, x, 17, x, 19, NEGRO)
    return c


def ir_a_punto():
    c = lienzo(False)
    linea(c, 10, 5, 18, 13, NEGRO, 2)
    linea(c, 10, 13, 18, 5, NEGRO, 2)
    linea(c, 3, 19, 10, 12, AZUL)
    linea(c, 10, 12, 6, 12, AZUL)
    linea(c, 10, 12, 10, 16, AZUL)
    return c


def main():
    png(os.path.join(DESTINO, '429.png'), medir())
    png(os.path.join(DESTINO, '275.png'), recorrer(False))
    png(os.path.join(DESTINO, '276.png'), recorrer(True))
    png(os.path.join(DESTINO, '426.png'), distancia(False))
    png(os.path.join(DESTINO, '427.png'), distancia(True))
    png(os.path.join(DESTINO, '262.png'), ir_a_punto())


if __name__ == '__main__':
    main()
