#!/usr/bin/env python3
"""Draws the 24 x 24 copy button of the table dialog into resources/bitmaps/
in the look of the record editors' buttons (botones_edicion.py): a light
rounded panel with a navy border, and two overlapping sheets, the copy in
front. Plain Python: the PNG is written with zlib."""
import os
import struct
import zlib

AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')
FONDO = (0xf4, 0xf7, 0xfd)
MARINO = (0x00, 0x00, 0x80)
LADO = 24


def panel():
    img = [[FONDO for _ in range(LADO)] for _ in range(LADO)]
    # Border with corners cut like a small rounded rectangle.
    for i in range(LADO):
        for x, y in ((i, 0), (i, LADO - 1), (0, i), (LADO - 1, i)):
            img[y][x] = MARINO
    for x, y in ((0, 0), (1, 0), (0, 1), (LADO - 1, 0), (LADO - 2, 0), (LADO - 1, 1),
                 (0, LADO - 1), (1, LADO - 1), (0, LADO - 2),
                 (LADO - 1, LADO - 1), (LADO - 2, LADO - 1), (LADO - 1, LADO - 2)):
        img[y][x] = FONDO
    for x, y in ((1, 1), (LADO - 2, 1), (1, LADO - 2), (LADO - 2, LADO - 2)):
        img[y][x] = MARINO
    return img


def hoja(img, x0, y0, x1, y1, relleno):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            borde = x in (x0, x0 + 1, x1, x1 - 1) or y in (y0, y0 + 1, y1, y1 - 1)
            img[y][x] = MARINO if borde else relleno


def escribir_png(ruta, img):
    filas = b''.join(b'\x00' + bytes(c for p in fila for c in p) for fila in img)

    def trozo(tipo, datos):
        return struct.pack('>I', len(datos)) + tipo + datos + struct.pack('>I', zlib.crc32(tipo + datos))

    cabecera = struct.pack('>IIBBBBB', LADO, LADO, 8, 2, 0, 0, 0)
    with open(ruta, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + trozo(b'IHDR', cabecera) + trozo(b'IDAT', zlib.compress(filas, 9)) +
                trozo(b'IEND', b''))


def main():
    img = panel()
    hoja(img, 5, 4, 14, 15, FONDO)             # the original, behind
    hoja(img, 9, 8, 18, 19, (0xc8, 0xd4, 0xf0))  # the copy, in front
    escribir_png(os.path.join(DESTINO, '344.png'), img)


if __name__ == '__main__':
    main()
