#!/usr/bin/env python3
"""Draws the pictures of the point view and of the base-creation dialogs into
resources/bitmaps/ without any library: the point symbols of the drawing
options (a filled dot 360, a cross 361), the pick button ("R" over a down
arrow, 363 and 365 pressed), the pan hand (338, 337 pressed) and the save
button (473, 474 pressed, 479 focused). The zoom, previous-view, information
and layers buttons of the point view are the drawing window's own pictures,
copied under the numbers the point view loads. Run it again after changing a
mark; the PNG files are what the program uses."""
import os
import shutil
import struct
import zlib

AQUI = os.path.dirname(os.path.abspath(__file__))
DESTINO = os.path.join(AQUI, '..', 'bitmaps')

# The point view's number: the drawing window's picture it shows.
COPIAS = {311: 462, 310: 464, 272: 465, 252: 470, 270: 460, 271: 469, 334: 518, 257: 519, 256: 471, 266: 472}

def png(path, rows):
    h=len(rows); w=len(rows[0])
    raw=b''.join(b'\x00'+bytes(c for px in r for c in px) for r in rows)
    def chunk(t,d): return struct.pack('>I',len(d))+t+d+struct.pack('>I',zlib.crc32(t+d)&0xffffffff)
    open(path,'wb').write(b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',struct.pack('>IIBBBBB',w,h,8,2,0,0,0))+chunk(b'IDAT',zlib.compress(raw))+chunk(b'IEND',b''))
GRIS=(212,208,200); NEGRO=(0,0,0); BLANCO=(255,255,255); AZUL=(0,0,160); OSC=(128,128,128)
def lienzo(w,h,fondo=GRIS): return [[fondo]*w for _ in range(h)]
def marco(c, pulsado):
    h=len(c); w=len(c[0])
    a,b=(OSC,BLANCO) if pulsado else (BLANCO,OSC)
    for x in range(w): c[0][x]=a; c[h-1][x]=b
    for y in range(h): c[y][0]=a; c[y][w-1]=b
def dibujo(c, texto, ox, oy, color):
    for y,l in enumerate(texto):
        for x,ch in enumerate(l):
            if ch=='#': c[oy+y][ox+x]=color
d=DESTINO
# 360: a filled dot, 361: a cross (the point symbols of the options pop-up)
c=lienzo(16,16,BLANCO)
for y in range(5,11):
    for x in range(5,11): c[y][x]=NEGRO
png(d+'/360.png',c)
c=lienzo(16,16,BLANCO)
for i in range(3,13): c[i][i]=NEGRO; c[i][15-i]=NEGRO
png(d+'/361.png',c)
R=["#####  ","##  ## ","##  ## ","#####  ","## ##  ","##  ## ","##   ##"]
F=["   #   ","   #   ","   #   "," ##### ","  ###  ","   #   "]
for n,p in ((363,False),(365,True)):
    c=lienzo(23,23); marco(c,p); dibujo(c,R,5,3,NEGRO); dibujo(c,F,8,12,AZUL); png(d+'/%d.png'%n,c)
HAND=["    ##  ##   ","   #  ##  #  ","   #  ##  ## ","## #  ##  # #"," ##  #  #  # #"," # #      #  #","  #          #","  #         # ","   #        # ","    #      #  ","     ######   "]
for n,p in ((338,False),(337,True)):
    c=lienzo(23,23); marco(c,p); dibujo(c,HAND,4,6,NEGRO); png(d+'/%d.png'%n,c)
DISK=["###########","#  #####  #","#  #####  #","#         #","#         #","# ####### #","# #     # #","# #     # #","###########"]
for n,p in ((473,False),(474,True),(479,False)):
    c=lienzo(23,23); marco(c,p); dibujo(c,DISK,6,7,AZUL)
    if n==479:
        for x in range(2,21): c[2][x]=NEGRO; c[20][x]=NEGRO
    png(d+'/%d.png'%n,c)
for numero, origen in COPIAS.items():
    shutil.copyfile(os.path.join(DESTINO, '%d.png' % origen), os.path.join(DESTINO, '%d.png' % numero))
