#!/usr/bin/env python3
"""Draws the point stake-out's pictures into resources/bitmaps/ with
ImageMagick 6 (`convert`): the two large buttons of the dialog (Medir in its
normal, pressed and focused pictures, its remote-mode picture, and Grabar),
80 x 64, in the look of the reading dialogs' buttons (a light panel with a
grey rounded border, a flat drawing above a bold label); and the options the
stake-out puts on its drawing window (view toggle, previous and next target,
designate a target), 23 x 23, normal and pressed. Run it again after changing
a drawing; the PNG files are what the program uses."""
import os
import subprocess
import sys

CONVERT = '/usr/bin/convert'
AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')
FUENTE = '/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf'

PANEL = '#f8f7f0'
PANEL_PULSADO = '#c8c4b4'
BORDE = '#7c7c78'
FOCO = '#0000ff'
NAVY = '#000080'
ROJO = '#d23c28'
MADERA = '#c8965a'
VERDE = '#78aa5a'
GRIS = '#8c96a5'
GRIS_OSCURO = '#465060'
NEGRO = '#202020'


def dibujo(primitivas, dx, dy):
    args = []
    for relleno, trazo, ancho, primitiva in primitivas:
        args += ['-fill', relleno, '-stroke', trazo, '-strokewidth', str(ancho),
                 '-draw', 'translate %d,%d %s' % (dx, dy, primitiva)]
    return args


def guardar(args, numero):
    args += ['-alpha', 'off', '-type', 'TrueColor', 'PNG24:' + os.path.join(DESTINO, '%d.png' % numero)]
    subprocess.run(args, check=True)


# The large buttons: 80 x 64, a 36 x 30 drawing box above the label.
ANCHO, ALTO = 80, 64


def reticula():
    return [
        ('none', ROJO, 2.5, 'circle 18,15 18,4'),
        ('none', NEGRO, 1.5, 'line 18,0 18,30'),
        ('none', NEGRO, 1.5, 'line 3,15 33,15'),
    ]


def busqueda():
    # A prism on its pole with the instrument's search waves.
    return [
        ('none', MADERA, 2, 'line 18,17 18,30'),
        ('#a0c8f0', NAVY, 1.2, 'polygon 11,11 25,11 18,20'),
        ('none', ROJO, 1.5, 'arc 4,1 32,29 200,250'),
        ('none', ROJO, 1.5, 'arc 4,1 32,29 290,340'),
        ('none', ROJO, 1.5, 'arc 9,6 27,24 200,250'),
        ('none', ROJO, 1.5, 'arc 9,6 27,24 290,340'),
    ]


def libreta():
    # The stake driven in and the record ticked off.
    return [
        (VERDE, '#4a7a34', 1, 'ellipse 12,27 10,3 0,360'),
        (MADERA, NAVY, 1.2, 'polygon 9,4 15,4 15,24 12,29 9,24'),
        ('white', NAVY, 1.2, 'rectangle 19,6 35,26'),
        ('none', GRIS, 1, 'line 22,11 32,11'),
        ('none', GRIS, 1, 'line 22,15 32,15'),
        ('none', '#1e8c3c', 2.5, 'polyline 21,18 25,23 33,12'),
    ]


def boton_grande(numero, etiqueta, primitivas, estado):
    panel = PANEL_PULSADO if estado == 'pulsado' else PANEL
    baja = 1 if estado == 'pulsado' else 0
    args = [CONVERT, '-size', '%dx%d' % (ANCHO, ALTO), 'xc:' + panel]
    args += ['-fill', 'none', '-stroke', BORDE, '-strokewidth', '2',
             '-draw', 'roundrectangle 1,1 %d,%d 6,6' % (ANCHO - 2, ALTO - 2)]
    if estado == 'foco':
        args += ['-stroke', FOCO, '-strokewidth', '1', '-draw', 'rectangle 0,0 %d,%d' % (ANCHO - 1, ALTO - 1)]
    args += dibujo(primitivas(), 22 + baja, 6 + baja)
    args += ['-stroke', 'none', '-fill', 'black', '-font', FUENTE, '-pointsize', '13',
             '-gravity', 'North', '-annotate', '+%d+%d' % (baja, 42 + baja), etiqueta]
    guardar(args, numero)


# The drawing window's options: 23 x 23, a light square with a navy border.
LADO = 23


def cambio_vista():
    # A small map sheet behind the target-centred circle.
    return [
        ('white', GRIS_OSCURO, 1, 'rectangle 2,2 12,12'),
        ('none', GRIS, 1, 'line 2,7 12,7'),
        ('none', GRIS, 1, 'line 7,2 7,12'),
        ('#ffffff', NAVY, 1.3, 'circle 13,13 13,6'),
        ('none', '#0000ff', 1, 'line 13,6 13,8'),
        ('none', '#0000ff', 1, 'line 13,18 13,20'),
        ('none', '#0000ff', 1, 'line 6,13 8,13'),
        ('none', '#0000ff', 1, 'line 18,13 20,13'),
        (ROJO, ROJO, 1, 'circle 13,13 13,11'),
    ]


def estaca():
    return [
        (MADERA, NAVY, 1, 'polygon 10,3 13,3 13,15 11.5,18 10,15'),
        (ROJO, NAVY, 0.8, 'polygon 13,3 19,6 13,9'),
    ]


def anterior():
    return estaca() + [(NAVY, NAVY, 1, 'polygon 1,11 7,6 7,16')]


def siguiente():
    return [(MADERA, NAVY, 1, 'polygon 3,3 6,3 6,15 4.5,18 3,15'),
            (ROJO, NAVY, 0.8, 'polygon 6,3 12,6 6,9'),
            (NAVY, NAVY, 1, 'polygon 21,11 15,6 15,16')]


def designar():
    # The pointer on a point of the drawing.
    return [
        (ROJO, ROJO, 1, 'circle 15,15 15,12'),
        ('white', NAVY, 1, 'polygon 3,3 3,15 6,12 9,18 11,17 8,11 12,11'),
    ]


def opcion(numero, primitivas, pulsado):
    panel = PANEL_PULSADO if pulsado else '#f4f7fd'
    baja = 1 if pulsado else 0
    args = [CONVERT, '-size', '%dx%d' % (LADO, LADO), 'xc:' + panel]
    args += ['-fill', 'none', '-stroke', NAVY, '-strokewidth', '1',
             '-draw', 'roundrectangle 0,0 %d,%d 3,3' % (LADO - 1, LADO - 1)]
    args += dibujo(primitivas(), baja, baja)
    guardar(args, numero)


def main():
    if not os.path.exists(CONVERT):
        sys.exit('ImageMagick is needed: apt-get install imagemagick')
    for numero, estado in ((672, 'normal'), (670, 'pulsado'), (671, 'foco')):
        boton_grande(numero, 'Medir', reticula, estado)
    boton_grande(594, 'Buscar', busqueda, 'normal')
    boton_grande(306, 'Grabar', libreta, 'normal')
    for normal, pulsado, primitivas in ((515, 516, cambio_vista), (669, 668, anterior), (667, 666, siguiente),
                                        (518, 519, designar)):
        opcion(normal, primitivas, False)
        opcion(pulsado, primitivas, True)


if __name__ == '__main__':
    main()
