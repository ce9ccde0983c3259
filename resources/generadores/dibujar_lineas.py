#!/usr/bin/env python3
"""Draws the picture of the normal points' entry (298) into
resources/bitmaps/ with ImageMagick 6 (`convert`): the design line from P1
up to P2 in blue, the distance along it from P1 and, across it to the right,
the staked point in red with the distance to the line. 44 x 52, on the
dialog's grey. Run it again after changing the drawing."""
import os
import subprocess

CONVERT = '/usr/bin/convert'
AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')
FUENTE = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'

FONDO = '#d4d0c8'
AZUL = '#0000ff'
ROJO = '#d23c28'
NEGRO = '#202020'


def main():
    args = [CONVERT, '-size', '44x52', 'xc:' + FONDO, '-font', FUENTE, '-pointsize', '8']
    for relleno, trazo, ancho, primitiva in (
        ('none', AZUL, 2, 'line 12,46 12,6'),
        (AZUL, AZUL, 1, 'circle 12,46 14,46'),
        (AZUL, AZUL, 1, 'circle 12,6 14,6'),
        ('none', NEGRO, 1, 'line 12,24 34,24'),
        ('none', NEGRO, 1, 'line 6,24 6,46'),
        (ROJO, ROJO, 1, 'circle 34,24 37,24'),
        (NEGRO, 'none', 0, "text 15,50 'P1'"),
        (NEGRO, 'none', 0, "text 15,10 'P2'"),
    ):
        args += ['-fill', relleno, '-stroke', trazo, '-strokewidth', str(ancho), '-draw', primitiva]
    args += ['-alpha', 'off', '-type', 'TrueColor', 'PNG24:' + os.path.join(DESTINO, '298.png')]
    subprocess.run(args, check=True)


if __name__ == '__main__':
    main()
