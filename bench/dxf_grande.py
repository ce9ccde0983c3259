#!/usr/bin/env python3
"""Writes the DXF drawing of the import benchmark: 500,000 entities (lines,
lightweight polylines with bulges, old-style polylines, arcs, circles, texts
and points) on 20 layers, with only the groups the import reads, about 50 MB.
Usage: dxf_grande.py <output path>"""
import random
import sys

ENTIDADES = 500_000
random.seed(31)
X0, Y0 = 452000.0, 4478000.0
salida = []
w = salida.append


def par(codigo, valor):
    w(f'{codigo:>3}\n{valor}\n')


def xy(base=10, z=False):
    par(base, f'{X0 + random.uniform(0, 5000):.3f}')
    par(base + 10, f'{Y0 + random.uniform(0, 5000):.3f}')
    if z:
        par(base + 20, f'{random.uniform(90, 140):.3f}')


def cabecera(tipo, n):
    par(0, tipo)
    par(8, f'CAPA_{n % 20:02d}')


par(0, 'SECTION'); par(2, 'HEADER'); par(9, '$ACADVER'); par(1, 'AC1015'); par(0, 'ENDSEC')
par(0, 'SECTION'); par(2, 'TABLES'); par(0, 'TABLE'); par(2, 'LAYER'); par(70, 20)
for i in range(20):
    par(0, 'LAYER'); par(2, f'CAPA_{i:02d}'); par(70, 0); par(62, i % 9 + 1); par(6, 'CONTINUOUS')
par(0, 'ENDTAB'); par(0, 'ENDSEC')
par(0, 'SECTION'); par(2, 'ENTITIES')
for n in range(ENTIDADES):
    clase = n % 20
    if clase < 10:
        cabecera('LINE', n); xy(10, True); xy(11)
    elif clase < 13:
        cabecera('LWPOLYLINE', n); par(90, 4); par(70, 0)
        for k in range(4):
            xy(10)
            if k == 1:
                par(42, '0.25')
    elif clase < 14:
        cabecera('POLYLINE', n); par(66, 1); par(70, 0)
        for k in range(3):
            par(0, 'VERTEX'); xy(10)
        par(0, 'SEQEND')
    elif clase < 16:
        cabecera('ARC', n); xy(10); par(40, f'{random.uniform(1, 50):.3f}')
        par(50, f'{random.uniform(0, 360):.3f}'); par(51, f'{random.uniform(0, 360):.3f}')
    elif clase < 17:
        cabecera('CIRCLE', n); xy(10); par(40, f'{random.uniform(0.5, 20):.3f}')
    elif clase < 18:
        cabecera('TEXT', n); xy(10); par(40, '1.5'); par(1, f'P{n}')
    else:
        cabecera('POINT', n); xy(10, True)
par(0, 'ENDSEC'); par(0, 'EOF')
with open(sys.argv[1], 'w', newline='\n') as f:
    f.write(''.join(salida))
