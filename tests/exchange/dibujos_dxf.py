#!/usr/bin/python3
"""Writes the DXF drawings of the import tests into the folder given, with
ezdxf (Debian's python3-ezdxf): an R12 drawing with POLYLINE, VERTEX and
SEQEND, an R2000 drawing with lightweight polylines, and an R2018 drawing
whose texts are UTF-8."""
import sys

import ezdxf

carpeta = sys.argv[1]

# R12: old-style polylines, a switched-off layer, a polyface mesh (left out).
doc = ezdxf.new('R12')
doc.layers.new('Ejes', dxfattribs={'color': 1})
doc.layers.new('Bordillos', dxfattribs={'color': 3})
doc.layers.new('Apagada', dxfattribs={'color': -4})
msp = doc.modelspace()
msp.add_polyline2d([(0, 0, 1.0), (10, 0, 0), (10, 10, 0)], format='xyb', dxfattribs={'layer': 'Ejes'})
msp.add_polyline2d([(20, 0), (30, 0), (30, 10)], close=True, dxfattribs={'layer': 'Bordillos', 'color': 5})
msp.add_polyline2d([(40, 0), (45, 5)], dxfattribs={'layer': 'Apagada'})
msp.add_line((0, 20, 1), (10, 25, 2), dxfattribs={'layer': 'Ejes', 'color': 5})
msp.add_text('Peñón', dxfattribs={'layer': 'Bordillos', 'height': 2.5, 'rotation': 30, 'insert': (5, 5, 1)})
msp.add_point((3, 4, 1), dxfattribs={'layer': 'Puntos'})
msp.add_arc((50, 50), 10, 0, 90, dxfattribs={'layer': 'Ejes'})
msp.add_circle((0, 0), 10, dxfattribs={'layer': 'Circulos'})
malla = msp.add_polyface(dxfattribs={'layer': 'Mallas'})
malla.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0)])
doc.saveas(f'{carpeta}/plano_r12.dxf')

# R2000: lightweight polylines with bulges and elevation, arcs across east
# and of no length, and entities the import leaves out.
doc = ezdxf.new('R2000')
doc.layers.new('Ejes', dxfattribs={'color': 1})
msp = doc.modelspace()
msp.add_lwpolyline([(0, 0, 0, 0, 1.0), (10, 0, 0, 0, 0), (10, 10, 0, 0, 0)], format='xyseb', close=True,
                   dxfattribs={'layer': 'Ejes', 'color': 3})
msp.add_lwpolyline([(0, 30), (10, 30), (10, 40)], dxfattribs={'layer': 'Cotas', 'elevation': 7.5})
msp.add_arc((100, 0), 20, 350, 10, dxfattribs={'layer': 'Ejes'})
msp.add_arc((100, 100), 20, 45, 45, dxfattribs={'layer': 'Ejes'})
msp.add_circle((200, 0, 3), 5, dxfattribs={'layer': 'Circulos', 'color': 2})
msp.add_text('Camino', dxfattribs={'height': 1.5, 'insert': (1, 2)})
msp.add_point((7, 8, 9))
msp.add_mtext('Nota larga', dxfattribs={'insert': (0, 0)})
bloque = doc.blocks.new(name='Arqueta')
bloque.add_circle((0, 0), 1)
msp.add_blockref('Arqueta', (5, 5))
doc.saveas(f'{carpeta}/plano_r2000.dxf')

# R2018: texts and layer names in UTF-8.
doc = ezdxf.new('R2018')
doc.layers.new('Vía', dxfattribs={'color': 4})
msp = doc.modelspace()
msp.add_text('Peñón €', dxfattribs={'layer': 'Vía', 'height': 2, 'insert': (0, 0)})
doc.saveas(f'{carpeta}/plano_r2018.dxf')

# A survey drawing over the aerial image of the screenshot test: 80 x 60 m
# from (452000, 4478000), a road across it, two buildings and a manhole.
X, Y = 452000.0, 4478000.0
doc = ezdxf.new('R2000')
doc.layers.new('BORDES', dxfattribs={'color': 1})
doc.layers.new('EJE', dxfattribs={'color': 5})
doc.layers.new('EDIFICIOS', dxfattribs={'color': 6})
doc.layers.new('ROTULOS', dxfattribs={'color': 7})
msp = doc.modelspace()
for y in (25.0, 33.0):
    msp.add_lwpolyline([(X, Y + y), (X + 50, Y + y), (X + 80, Y + y + 4)], dxfattribs={'layer': 'BORDES'})
msp.add_line((X, Y + 29), (X + 80, Y + 31), dxfattribs={'layer': 'EJE'})
for x0, y0, x1, y1 in ((10, 40, 24, 52), (52, 6, 70, 18)):
    msp.add_lwpolyline([(X + x0, Y + y0), (X + x1, Y + y0), (X + x1, Y + y1), (X + x0, Y + y1)], close=True,
                       dxfattribs={'layer': 'EDIFICIOS'})
msp.add_circle((X + 40, Y + 29.5), 0.8, dxfattribs={'layer': 'EJE', 'color': 3})
msp.add_arc((X + 30, Y + 12), 6, 90, 270, dxfattribs={'layer': 'BORDES'})
msp.add_text('Camino del Molino', dxfattribs={'layer': 'ROTULOS', 'height': 2.2, 'insert': (X + 4, Y + 35.5)})
msp.add_text('Nave', dxfattribs={'layer': 'ROTULOS', 'height': 2, 'rotation': 90, 'insert': (X + 63, Y + 8)})
for i, (x, y) in enumerate(((12, 22), (30, 22), (48, 22), (66, 37))):
    msp.add_point((X + x, Y + y, 100 + i))
doc.saveas(f'{carpeta}/plano_fondo.dxf')
