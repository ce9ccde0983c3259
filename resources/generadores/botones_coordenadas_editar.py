#!/usr/bin/env python3
"""Draws the pressed and focused pictures of the points-record button
("Coords.", 286 in botones_lectura.py) and the three pictures of "Editar"
(edit the point in the points file) into resources/bitmaps/ with
ImageMagick (`convert`), 28 x 28, in the look of the point readings'
buttons: a light rounded panel with a navy border and a short bold mark.
Pressed: a darker panel; focused: a blue border inside the navy one."""
import os
import subprocess

AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')
FUENTE = '/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf'

PANEL = '#f4f7fd'
PANEL_PULSADO = '#c8d0e4'
NAVY = '#000080'
FOCO = '#0000ff'

# number: (mark, colour, point size, state)
BOTONES = {
    532: ('P', NAVY, 16, 'pulsado'),
    533: ('P', NAVY, 16, 'foco'),
    490: ('Ed', '#2a7a2a', 13, 'normal'),
    491: ('Ed', '#2a7a2a', 13, 'pulsado'),
    492: ('Ed', '#2a7a2a', 13, 'foco'),
}


def main():
    for numero, (marca, color, puntos, estado) in BOTONES.items():
        fondo = PANEL_PULSADO if estado == 'pulsado' else PANEL
        args = ['convert', '-size', '28x28', 'xc:' + fondo, '-fill', 'none', '-stroke', NAVY,
                '-draw', 'roundrectangle 0,0 27,27 4,4']
        if estado == 'foco':
            args += ['-stroke', FOCO, '-strokewidth', '2', '-draw', 'roundrectangle 2,2 25,25 3,3',
                     '-strokewidth', '1']
        # A pressed button's mark sinks by a pixel.
        desplazamiento = '+1+1' if estado == 'pulsado' else '+0+0'
        args += ['-stroke', 'none', '-fill', color, '-font', FUENTE, '-pointsize', str(puntos),
                 '-gravity', 'center', '-annotate', desplazamiento, marca,
                 os.path.join(DESTINO, '%d.png' % numero)]
        subprocess.run(args, check=True)


if __name__ == '__main__':
    main()
