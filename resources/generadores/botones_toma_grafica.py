#!/usr/bin/env python3
"""Draws the 23 x 23 menu pictures of the graphic taking window into
resources/bitmaps/ with ImageMagick (`convert`), in the drawing window
menu's look: a light panel with a grey edge (darker when pressed) and a small
mark: a red sighting cross (take a point), a blue "Cd" (the code of the
points) and a blue arrow turning back (undo the last point). Run it again
after changing a mark; the PNG files are what the program uses."""
import os
import subprocess

AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')
FUENTE = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'

FONDO = {False: '#f8f7f0', True: '#c8c4b4'}
ROJO = '#c84d46'
AZUL = '#2850c8'

MARCAS = {
    'tomar': ['-fill', 'none', '-stroke', ROJO, '-strokewidth', '2', '-draw', 'circle 11,11 11,5',
              '-draw', 'line 11,2 11,20', '-draw', 'line 2,11 20,11'],
    'codigo': ['-stroke', 'none', '-fill', AZUL, '-font', FUENTE, '-pointsize', '11', '-gravity', 'center',
               '-annotate', '+0+0', 'Cd'],
    'deshacer': ['-fill', 'none', '-stroke', AZUL, '-strokewidth', '2',
                 '-draw', 'path "M 7,8 L 14,8 C 19,8 19,17 14,17 L 8,17"',
                 '-fill', AZUL, '-strokewidth', '1', '-draw', 'polygon 3,8 8,4 8,12'],
}

# number: (mark, pressed)
BOTONES = {
    473: ('tomar', False), 474: ('tomar', True),
    508: ('codigo', False), 509: ('codigo', True),
    879: ('deshacer', False), 878: ('deshacer', True),
}


def main():
    for numero, (marca, pulsado) in BOTONES.items():
        borde = ['-fill', 'none', '-stroke', '#8e8e8b', '-draw', 'rectangle 0,0 21,21', '-stroke', '#fcfcfc',
                 '-draw', 'line 22,0 22,22', '-draw', 'line 0,22 22,22']
        subprocess.run(['convert', '-size', '23x23', 'xc:' + FONDO[pulsado]] + borde + MARCAS[marca] +
                       [os.path.join(DESTINO, '%d.png' % numero)], check=True)


if __name__ == '__main__':
    main()
