#!/usr/bin/env python3
"""Draws the 28 x 28 picture buttons of the point readings into
resources/bitmaps/ with ImageMagick (`convert`): a light rounded panel with a
navy border and a short bold mark in the colour of what the button does.
Run it again after changing a mark; the PNG files are what the program uses."""
import os
import subprocess

AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')
FUENTE = '/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf'

# number: (mark, colour, point size)
BOTONES = {
    251: ('M', '#d23c28', 16),    # measure
    883: ('T', '#2a7a2a', 16),    # timed capture stopped: start it
    884: ('II', '#d23c28', 14),   # timed capture running: stop it
    503: ('?', '#465060', 16),    # test reading
    339: ('L', '#000080', 16),    # field-book record
    286: ('P', '#000080', 16),    # points record
    302: ('Cf', '#465060', 13),   # settings
    448: ('D', '#e67800', 16),    # offset point
    452: ('Eq', '#465060', 13),   # instrument options
    261: ('B', '#e67800', 16),    # prism search
    428: ('XY', '#000080', 12),   # coordinates of the measured point
    307: ('+', '#2a7a2a', 18),    # zoom in
    308: ('-', '#2a7a2a', 18),    # zoom out
}


def main():
    for numero, (marca, color, puntos) in BOTONES.items():
        subprocess.run(['convert', '-size', '28x28', 'xc:#f4f7fd', '-fill', 'none', '-stroke', '#000080',
                        '-draw', 'roundrectangle 0,0 27,27 4,4', '-stroke', 'none', '-fill', color,
                        '-font', FUENTE, '-pointsize', str(puntos), '-gravity', 'center',
                        '-annotate', '+0+0', marca, os.path.join(DESTINO, '%d.png' % numero)], check=True)


if __name__ == '__main__':
    main()
