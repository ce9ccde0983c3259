#!/usr/bin/env python3
"""Draws the main window's six picture buttons (three pictures each) and the
splash pictures into resources/bitmaps/ with ImageMagick 6 (`convert`).
Run it again after changing a drawing; the PNG files are what the program
uses. One look for all of them: a light rounded panel with a navy border,
a flat drawing in the same few colours, a bold label."""
import math
import os
import subprocess
import sys

CONVERT = '/usr/bin/convert'
AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')
FUENTE = '/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf'

NAVY = '#000080'
NARANJA = '#e67800'
MADERA = '#c8965a'
AMARILLO = '#f0c828'
GRIS = '#8c96a5'
GRIS_OSCURO = '#465060'
VERDE = '#78aa5a'
ROJO = '#d23c28'

ANCHO, ALTO = 78, 107
ICONO_X, ICONO_Y = 7, 10  # the 64 x 60 drawing box inside the button

# The three pictures of a button: panel gradient, border, label colour,
# offset of drawing and label (the pressed picture sinks by one pixel).
ESTADOS = {
    'normal': ('#f4f7fd', '#c9d6ee', NAVY, 1, 0),
    'pulsado': ('#9fb4da', '#c3d1ea', NAVY, 2, 1),
    'resaltado': ('#fffbe6', '#ffd98c', NARANJA, 2, 0),
}


def engranaje(cx, cy, r_ext, r_int, dientes):
    puntos = []
    for i in range(dientes * 4):
        a = 2 * math.pi * i / (dientes * 4)
        r = r_ext if (i % 4) in (1, 2) else r_int
        puntos.append('%.1f,%.1f' % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return 'polygon ' + ' '.join(puntos)


# Drawings in the 64 x 60 box: lists of (fill, stroke, width, primitive).
def proyecto():
    return [
        ('#e6aa28', NAVY, 1.5, 'polygon 6,14 24,14 28,19 58,19 58,52 6,52'),
        ('white', NAVY, 1.2, 'rectangle 15,6 49,40'),
        ('none', '#3c64b4', 1.2, 'line 19,11 33,11'),
        ('none', ROJO, 1.5, 'polyline 19,24 26,17 33,21 45,13'),
        ('#fac846', NAVY, 1.5, 'polygon 3,27 61,27 57,54 7,54'),
    ]


def toma_datos():
    return [
        ('none', '#6e5028', 3, 'line 32,35 13,58'),
        ('none', '#6e5028', 3, 'line 32,35 51,58'),
        ('none', '#6e5028', 3, 'line 32,35 32,58'),
        (GRIS, NAVY, 1.2, 'rectangle 21,32 43,37'),
        (AMARILLO, NAVY, 1.5, 'rectangle 22,15 42,32'),
        (GRIS_OSCURO, NAVY, 1, 'rectangle 26,23 38,29'),
        (GRIS_OSCURO, NAVY, 1.2, 'roundrectangle 17,7 47,15 3,3'),
        ('#a0c8f0', NAVY, 1, 'circle 46,11 48,11'),
        ('none', NAVY, 2, 'line 28,3 36,3'),
    ]


def replanteo():
    return [
        (VERDE, '#4a7a34', 1, 'ellipse 32,53 26,5 0,360'),
        ('none', ROJO, 2, 'line 12,48 20,56'),
        ('none', ROJO, 2, 'line 20,48 12,56'),
        (MADERA, NAVY, 1.5, 'polygon 28,8 36,8 36,47 32,55 28,47'),
        (ROJO, NAVY, 1.2, 'polygon 36,9 58,16 36,23'),
        ('white', 'none', 0, 'polygon 36,13 46,16 36,19'),
    ]


def calculos():
    dibujo = [
        ('#46648c', NAVY, 1.5, 'roundrectangle 15,3 49,57 4,4'),
        ('#c8e1be', NAVY, 1, 'rectangle 19,8 45,20'),
        ('none', GRIS_OSCURO, 2, 'line 30,14 42,14'),
    ]
    for fila in range(4):
        for col in range(4):
            x, y = 19 + col * 7, 25 + fila * 8
            color = NARANJA if (col == 3) else '#e6ebf5'
            dibujo.append((color, NAVY, 0.8, 'rectangle %d,%d %d,%d' % (x, y, x + 5, y + 5)))
    return dibujo


def configurar():
    return [
        (GRIS, NAVY, 1.5, engranaje(32, 30, 25, 19, 10)),
        ('white', NAVY, 1.5, 'circle 32,30 40,30'),
        (GRIS_OSCURO, NAVY, 1, 'circle 32,30 35,30'),
    ]


def utilidades():
    return [
        ('none', GRIS_OSCURO, 3, 'line 44,26 54,6'),
        (AMARILLO, NAVY, 1.2, 'polygon 38,28 42,20 48,23 44,31'),
        ('none', NAVY, 3, 'polyline 22,24 22,15 42,15 42,24'),
        (ROJO, NAVY, 1.5, 'polygon 9,22 55,22 58,30 6,30'),
        (ROJO, NAVY, 1.5, 'rectangle 6,30 58,54'),
        (GRIS, NAVY, 1, 'rectangle 28,33 36,39'),
        ('none', '#a02818', 1, 'line 7,44 57,44'),
    ]


# Picture numbers (normal, pressed, highlighted), label, drawing.
BOTONES = [
    ((287, 288, 289), 'Proyecto', proyecto),
    ((292, 290, 291), 'Toma de\ndatos', toma_datos),
    ((295, 293, 294), 'Replanteo', replanteo),
    ((296, 297, 299), 'Cálculos', calculos),
    ((300, 301, 303), 'Configurar', configurar),
    ((316, 305, 315), 'Utilidades', utilidades),
]


def draw_args(dibujo, dx, dy):
    args = []
    for relleno, trazo, ancho, primitiva in dibujo:
        args += ['-fill', relleno, '-stroke', trazo, '-strokewidth', str(ancho),
                 '-draw', 'translate %d,%d %s' % (dx, dy, primitiva)]
    return args


def boton(numero, etiqueta, dibujo, estado):
    arriba, abajo, borde, grosor, desplazamiento = ESTADOS[estado]
    panel = ['(', '-size', '%dx%d' % (ANCHO - 4, ALTO - 4), 'gradient:%s-%s' % (arriba, abajo),
             '(', '+clone', '-fill', 'black', '-colorize', '100', '-fill', 'white',
             '-draw', 'roundrectangle 0,0 %d,%d 9,9' % (ANCHO - 5, ALTO - 5), ')',
             '-alpha', 'off', '-compose', 'CopyOpacity', '-composite', ')',
             '-compose', 'Over', '-geometry', '+2+2', '-composite']
    marco = ['-fill', 'none', '-stroke', borde, '-strokewidth', str(grosor),
             '-draw', 'roundrectangle 2,2 %d,%d 9,9' % (ANCHO - 3, ALTO - 3)]
    texto = ['-stroke', 'none', '-fill', NAVY if estado != 'resaltado' else '#803c00', '-font', FUENTE,
             '-pointsize', '11', '-gravity', 'North',
             '-interline-spacing', '-2',
             '-annotate', '+%d+%d' % (desplazamiento, (78 if '\n' in etiqueta else 85) + desplazamiento), etiqueta,
             '-gravity', 'NorthWest']
    args = [CONVERT, '-size', '%dx%d' % (ANCHO, ALTO), 'xc:white'] + panel + marco
    args += draw_args(dibujo(), ICONO_X + desplazamiento, ICONO_Y + desplazamiento) + texto
    args += ['-alpha', 'off', '-type', 'TrueColor', 'PNG24:' + os.path.join(DESTINO, '%d.png' % numero)]
    subprocess.run(args, check=True)


def inicio():
    """Picture 253, 240 x 180: the splash. White is transparent on the
    splash, so the rounded panel floats on the dialog; the bottom is left
    for the version line."""
    w, h = 240, 180
    escena = [
        ('#a8cf8c', 'none', 0, 'polygon 0,100 230,88 230,150 0,150'),
        ('#7f8a96', 'none', 0, 'polygon 100,150 138,91 150,91 146,150'),
        ('none', 'white', 1.5, 'line 132,141 137,127'),
        ('none', 'white', 1.5, 'line 140,113 143,104'),
        ('none', ROJO, 1.5, 'line 200,78 200,114'),
        ('white', NAVY, 1, 'circle 200,74 205,74'),
        ('#a0c8f0', NAVY, 1, 'circle 200,74 202,74'),
    ]
    visual = ['-fill', 'none', '-stroke', NARANJA, '-strokewidth', '1.5', '-draw',
              'stroke-dasharray 5 4 path "M 52,57 L 194,73"']
    titulo = ['-stroke', 'none', '-fill', NAVY, '-font', FUENTE, '-pointsize', '34', '-gravity', 'NorthWest',
              '-annotate', '+78+4', 'Ostrel',
              '-fill', '#3c64b4', '-pointsize', '12', '-annotate', '+80+40', 'Topografía y replanteo']
    panel = ['(', '-size', '230x150', 'gradient:#cfe3f7-#ffffff']
    panel += draw_args(escena, 0, 0) + draw_args(toma_datos(), 4, 46) + visual + titulo
    panel += ['(', '+clone', '-alpha', 'off', '-fill', 'black', '-colorize', '100', '-fill', 'white', '-stroke',
              'none', '-draw', 'roundrectangle 0,0 229,149 12,12', ')',
              '-alpha', 'off', '-compose', 'CopyOpacity', '-composite', ')',
              '-compose', 'Over', '-geometry', '+5+5', '-composite']
    marco = ['-fill', 'none', '-stroke', NAVY, '-strokewidth', '1.5',
             '-draw', 'roundrectangle 5,5 234,154 12,12']
    args = [CONVERT, '-size', '%dx%d' % (w, h), 'xc:white'] + panel + marco
    args += ['-alpha', 'off', '-type', 'TrueColor', 'PNG24:' + os.path.join(DESTINO, '253.png')]
    subprocess.run(args, check=True)


def logotipo():
    """Picture 242, 192 x 79: the product name, kept by the splash's
    template in a hidden picture."""
    args = [CONVERT, '-size', '192x79', 'xc:white', '-fill', 'none', '-stroke', NAVY, '-strokewidth', '1.5',
            '-draw', 'roundrectangle 2,2 189,76 10,10']
    args += draw_args(toma_datos(), 6, 10)
    args += ['-stroke', 'none', '-fill', NAVY, '-font', FUENTE, '-pointsize', '30', '-annotate', '+76+48', 'Ostrel']
    args += ['-alpha', 'off', '-type', 'TrueColor', 'PNG24:' + os.path.join(DESTINO, '242.png')]
    subprocess.run(args, check=True)


def main():
    if not os.path.exists(CONVERT):
        sys.exit('ImageMagick is needed: apt-get install imagemagick')
    for numeros, etiqueta, dibujo in BOTONES:
        for numero, estado in zip(numeros, ('normal', 'pulsado', 'resaltado')):
            boton(numero, etiqueta, dibujo, estado)
    inicio()
    logotipo()


if __name__ == '__main__':
    main()
