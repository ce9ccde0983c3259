#!/usr/bin/env python3
"""Draws the 24 x 24 picture buttons of the record editors (field book and
points) into resources/bitmaps/ with ImageMagick (`convert`), in the look of
the point readings' buttons: a light rounded panel with a navy border and a
bold mark in the colour of what the button does."""
import os
import subprocess

AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')
FUENTE = '/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf'

# number: (mark, colour, point size)
BOTONES = {
    329: ('+', '#2a7a2a', 20),    # new point
    330: ('?', '#000080', 16),    # search
    331: ('X', '#d23c28', 15),    # delete
}


def main():
    for numero, (marca, color, puntos) in BOTONES.items():
        subprocess.run(['convert', '-size', '24x24', 'xc:#f4f7fd', '-fill', 'none', '-stroke', '#000080',
                        '-draw', 'roundrectangle 0,0 23,23 4,4', '-stroke', 'none', '-fill', color,
                        '-font', FUENTE, '-pointsize', str(puntos), '-gravity', 'center',
                        '-annotate', '+0+0', marca, os.path.join(DESTINO, '%d.png' % numero)], check=True)


if __name__ == '__main__':
    main()
