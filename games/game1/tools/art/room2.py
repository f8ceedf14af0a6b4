# Room 2: under the sea below the pier, and its close-ups.
from lib import C, EL, G, L, P, Pic, R, T, dk, lg, poly, rg, rnd
from props import place
from obj1 import ROCK, planks, stone, ladder_local, blob
import math

WATER = [lg([(0, '#5d9cc0'), (0.45, '#2f6f93'), (1, '#1b4660')])]
SB = ['#b8b196', '#a59f86', '#8e8a76']
def water(h=480):
    out = [R(0, 0, 800, h, lg([(0, '#5d9cc0'), (0.45, '#2f6f93'), (1, '#1b4660')]), stroke=None)]
    for (x, w) in [(60, 70), (190, 50), (330, 90), (520, 60)]:
        out.append(P('M%g 0 L%g 0 L%g %g L%g %g Z' % (x, x+w, x+w+160, h, x+100, h), '#d8f0f8', stroke=None, opacity=0.09))
    out.append(P('M0 14 Q50 6 100 14 T200 14 T300 14 T400 14 T500 14 T600 14 T700 14 T800 14 L800 0 L0 0 Z', '#a9d3e6', stroke=None, opacity=0.8))
    return out
def seabed(y0=360, seed=3):
    out = [P('M0 %g Q150 %g 300 %g T600 %g T800 %g L800 480 L0 480 Z' % (y0, y0-20, y0+4, y0-6, y0+2), lg([(0, SB[0]), (1, SB[2])]), stroke='#7d7866', sw=2)]
    r = rnd(seed)
    for i in range(50):
        x, y = r.uniform(0, 800), r.uniform(y0+15, 480)
        out.append(EL(x, y, r.uniform(2, 4), 1.5, '#8a8672', stroke=None, opacity=0.7))
    return out
def weed(x, y, s=1, col='#4f7a55', seed=1):
    r = rnd(seed); out = []
    for k in range(3):
        dx = (k-1)*8; h = r.uniform(60, 110)
        out.append(P('M%g 0 Q%g %g %g %g Q%g %g %g %g' % (dx, dx-14, -h*0.35, dx+4, -h*0.6, dx+18, -h*0.8, dx+6, -h), 'none', stroke=col, sw=7))
    return G(out, tr='translate(%g %g) scale(%g)' % (x, y, s))
def bubbles(x, y, s=1, seed=2, n=6):
    r = rnd(seed); out = []
    for i in range(n):
        out.append(C(x + r.uniform(-10, 10)*s, y - i*18*s, r.uniform(3, 7)*s, '#d8f0f8', stroke='#a9d3e6', sw=1.2, opacity=0.55))
    return out
def reef(cx, cy, w, h, seed=4):
    return [P(blob(cx, cy, w/2, h/2, 10, 0.16, seed), lg([(0, '#6d7f86'), (1, '#3e4f58')]), stroke='#2c3a42', sw=2.5)]
def hull(sc=1.0, tx=0, ty=0):
    g = [P('M0 260 Q10 120 90 60 L300 20 L300 300 L0 300 Z', lg([(0, '#6b5a48'), (1, '#3f3328')], 0, 0, 1, 0), stroke='#2a2119', sw=3)]
    for i in range(1, 8):
        g.append(P('M%g %g L300 %g' % (6 + i*4 if i < 4 else 20, 40 + i*34, 30 + i*36), 'none', stroke='#2f261d', sw=2, opacity=0.7))
    g += [C(140, 110, 22, '#8a7f6a', stroke='#4a4134', sw=4), C(140, 110, 15, '#1b3a4d', stroke=None),
          P('M150 170 L250 160 L260 250 L160 262 Z', '#120d09', stroke='#2a2119', sw=3),
          P('M150 170 L170 190 L160 262 M250 160 L236 190 L260 250', 'none', stroke='#3f3328', sw=4)]
    return G(g, tr='translate(%g %g) scale(%g)' % (tx, ty, sc))
def anchor_shape(tx, ty, s=1, rot=0, grime=True):
    g = [P('M-6 -120 L6 -120 L6 60 L-6 60 Z', '#5f6a70', stroke='#343b40', sw=2.5),
         C(0, -132, 14, 'none', stroke='#5f6a70', sw=8), C(0, -132, 14, 'none', stroke='#343b40', sw=1.5),
         R(-40, -96, 80, 12, '#5f6a70', stroke='#343b40', sw=2.5, rx=4),
         P('M-70 20 Q-60 80 0 80 Q60 80 70 20 L82 34 L70 -4 L56 22 Q50 62 0 64 Q-50 62 -56 22 L-70 -4 L-82 34 Z', '#5f6a70', stroke='#343b40', sw=2.5)]
    if grime:
        g += [P(blob(-2, -20, 14, 40, 8, 0.3, 3), '#6e8a5a', stroke=None, opacity=0.8), C(30, 60, 8, '#c8c0a8', stroke='#8a8470', sw=1.5), C(-40, 56, 6, '#c8c0a8', stroke='#8a8470', sw=1.5)]
    return G(g, tr='translate(%g %g) rotate(%g) scale(%g)' % (tx, ty, rot, s))
def safe_shape(x, y, w, h):
    return [R(x, y, w, h, lg([(0, '#6f7b82'), (1, '#3e474d')]), stroke='#262c30', sw=3, rx=6),
            R(x+10, y+10, w-20, h-20, 'none', stroke='#2c3438', sw=2, rx=4), C(x+w*0.7, y+h*0.55, 8, '#c9a227', sw=1.5)]
def clam(cx, cy, s=1, open_=False):
    g = [P('M-90 0 Q-80 50 0 56 Q80 50 90 0 Z', lg([(0, '#c9b6d0'), (1, '#8f7a99')]), stroke='#5d4a66', sw=2.5)]
    g += [P('M%g 4 Q%g 40 0 50' % (x, x*0.6), 'none', stroke='#6f5a78', sw=2) for x in (-70, -40, 40, 70)]
    if not open_:
        g.append(P('M-90 0 Q-80 -46 0 -50 Q80 -46 90 0 Z', lg([(0, '#dccbe2'), (1, '#a08aaa')]), stroke='#5d4a66', sw=2.5))
        g += [P('M0 -2 Q%g -30 %g -40' % (x*0.6, x), 'none', stroke='#7a6584', sw=2) for x in (-70, -35, 35, 70)]
    return G(g, tr='translate(%g %g) scale(%g)' % (cx, cy, s))
def grouper(s=1, mouth=False, flip=False):
    # big fish facing left, drawn around its centre
    g = [P('M-120 0 Q-100 -70 10 -66 Q90 -60 120 -14 L170 -56 L160 0 L170 56 L120 14 Q90 62 10 64 Q-100 70 -120 0 Z',
           lg([(0, '#c98a4f'), (0.6, '#a86a3c'), (1, '#7d4c2a')]), stroke='#5a331b', sw=3),
         P('M-20 -64 Q20 -100 70 -62 Z', '#b0703e', stroke='#5a331b', sw=2.5), P('M0 40 Q20 70 50 50 Z', '#b0703e', stroke='#5a331b', sw=2),
         C(-76, -22, 12, '#f7efdc', stroke='#3a2212', sw=2.5), C(-79, -22, 6, '#1b1410', stroke=None), C(-81, -25, 2, '#ffffff', stroke=None)]
    for (x, y) in [(-30, -20), (0, 10), (30, -30), (50, 20), (-10, -40), (80, -10)]:
        g.append(C(x, y, 6, '#8a552d', stroke=None, opacity=0.7))
    if mouth:
        g.append(P('M-122 -4 Q-104 -30 -92 -6 Q-100 24 -122 8 Z', '#4a1f14', stroke='#3a2212', sw=2.5))
    else:
        g.append(P('M-120 2 Q-104 -2 -92 6', 'none', stroke='#3a2212', sw=3))
    return G(g, tr='scale(%g %g)' % (-s if flip else s, s))
def flatfish(s=1):
    g = [P('M-80 0 Q-60 -36 0 -38 Q60 -36 80 0 Q60 36 0 38 Q-60 36 -80 0 Z M80 0 L110 -22 L104 0 L110 22 Z', lg([(0, '#b5a482'), (1, '#8f7f60')]), stroke='#5f533e', sw=2.5),
         C(-40, -14, 7, '#f7efdc', stroke='#3a3020', sw=2), C(-40, -14, 3.5, '#1b1410', stroke=None), C(-22, -20, 6, '#f7efdc', stroke='#3a3020', sw=2), C(-22, -20, 3, '#1b1410', stroke=None)]
    for (x, y) in [(0, 10), (30, -12), (50, 14), (-10, -2), (20, 24)]:
        g.append(C(x, y, 5, '#7a6b4e', stroke=None, opacity=0.6))
    return G(g, tr='scale(%g)' % s)
def marks(x, y, s=1):
    # clue 6: four red triangles with a 4 and five blue circles with a 5
    g = [R(0, 0, 300, 150, '#e9e1cc', stroke='#8d7b5c', sw=3, rx=10)]
    for i in range(4):
        g.append(P(poly([(20+i*34, 60), (36+i*34, 30), (52+i*34, 60)]), '#c0392b', stroke='#7d241b', sw=2))
    g.append(T(230, 64, '4', 44, fill='#c0392b', stroke='#f7efdc', sw=2))
    for i in range(5):
        g.append(C(30+i*30, 108, 12, '#2f5d7c', stroke='#1a3344', sw=2))
    g.append(T(230, 126, '5', 44, fill='#2f5d7c', stroke='#f7efdc', sw=2))
    return G(g, tr='translate(%g %g) scale(%g)' % (x, y, s))
def plate_code(x, y, code, s=1):
    g = [R(0, 0, 260, 90, lg([(0, '#e0bd4a'), (1, '#a3831f')]), stroke='#6b5212', sw=3, rx=12),
         R(12, 12, 236, 66, '#f3e9c9', stroke='#8a6d17', sw=2, rx=6), T(130, 64, code, 50, fill='#1b1410', letter_spacing=6)]
    for (cx, cy) in [(8, 8), (252, 8), (8, 82), (252, 82)]: g.append(C(cx, cy, 3, '#7a5f16', stroke=None))
    return G(g, tr='translate(%g %g) scale(%g)' % (x, y, s))

def main2():
    p = Pic('seabed', 800, 480)
    p.add(*water())
    p.add(P('M800 40 Q700 30 640 60 Q600 90 620 130 Q700 150 800 140 Z', lg([(0, '#6d7f86'), (1, '#3e4f58')]), stroke='#2c3a42', sw=2.5))
    for (x, y) in [(560, 80), (590, 96), (575, 110), (610, 84)]:
        p.add(P('M%g %g q-10 -6 -20 0 q10 6 20 0 l6 -5 l0 10 z' % (x, y), '#e9c46a', stroke='#8a6d17', sw=1.2))
    # rope ladder down from the pier (back to the beach)
    p.add(R(40, 0, 12, 30, '#6b4329', sw=1.5), R(100, 0, 12, 30, '#6b4329', sw=1.5))
    p.add(P('M56 0 Q52 100 64 200 M104 0 Q108 100 112 200', 'none', stroke='#b5a482', sw=4))
    for i in range(7):
        y = 20 + i*28; p.add(L(55 + i*1.2, y, 106 + i*0.9, y, '#d9c79a', 4))
    # rock arch with the tunnel to the grotto
    p.add(P('M230 360 Q220 180 340 150 Q470 160 460 360 Z', lg([(0, '#6d7f86'), (1, '#3e4f58')]), stroke='#2c3a42', sw=3))
    p.add(P('M292 330 Q290 226 344 214 Q398 226 396 330 Z', rg([(0, '#0a1a24'), (1, '#1c3442')], 0.5, 0.6, 0.7), stroke='#1a2a33', sw=2.5))
    p.add(hull(0.95, 455, 110))
    p.add(*seabed(360))
    p.add(marks(470, 196, 0.38))
    p.add(*safe_shape(470, 336, 92, 76))
    p.add(R(590, 290, 70, 44, '#5a4a3a', stroke='#2a2119', sw=2.5, rx=4), R(616, 304, 16, 16, '#c9a227', stroke='#6b5212', sw=1.5, rx=2))
    p.add(anchor_shape(210, 388, 0.62, -25))
    p.add(*reef(330, 418, 90, 50, 7), plate_code(300, 398, '', 0.22))
    p.add(G([flatfish(0.3)], tr='translate(372 446)'))
    p.add(clam(66, 420, 0.6))
    p.add(weed(20, 480, 1.1, seed=3), weed(250, 470, 0.8, '#5e8a4a', 4), weed(690, 470, 1.2, seed=5), weed(540, 480, 0.7, '#5e8a4a', 6))
    p.add(coral(240, 366, 0.8, '#d9735a', 1), coral(452, 362, 0.7, '#e39b6a', 2), coral(680, 400, 0.9, '#c95a4a', 3), anemone(420, 372, 0.8), anemone(140, 392, 0.7, '#e07a8a'))
    r = rnd(12)
    for i in range(14):
        x = r.uniform(0, 700); y = r.uniform(60, 330)
        p.add(P('M%g %g q10 -4 20 0 q10 4 20 0' % (x, y), 'none', stroke='#cfeaf4', sw=1.5, opacity=0.25))
    p.add(*bubbles(150, 260, 1, 7, 5), *bubbles(600, 250, 0.8, 8, 5))
    p.save()
    place('main2', 'background', 'seabed.svg', 0, 0, 800, 480, '')
    place('main2', 'cmc', 'seabed-cylinder.svg', 60, 226, 90, 150, 'frame 1 alpha 0; frames 2..20 tween y 150 -> 226, alpha 0 -> 1; 44 hides hint29; 45 stop')
    place('main2', 'cmc bubbles', 'bubbles-stream.svg', 75, 40, 60, 200, 'rising from the valve: alpha 0 to frame 20, 20..45 alpha 0 -> 1 (y keyframes 40, 30, 40 every 8 frames for a drift)')

def cylinder_pics():
    c = Pic('seabed-cylinder', 90, 150)
    c.add(R(22, 30, 46, 116, lg([(0, '#8fb3c6'), (0.4, '#d2e6ee'), (1, '#4f7a92')], 0, 0, 1, 0), stroke='#2d4b5c', sw=2.5, rx=20),
          R(36, 14, 18, 18, '#888077', sw=2), R(30, 6, 30, 10, '#c9a227', sw=2, rx=3),
          P('M60 12 Q86 12 84 40 Q82 70 70 80', 'none', stroke='#2b2b2b', sw=5), R(22, 70, 46, 16, '#c0392b', stroke='#7d241b', sw=1.5))
    c.save()
    b = Pic('bubbles-stream', 60, 200)
    b.add(*bubbles(30, 190, 1.4, 9, 8)); b.save()

def coral(x, y, s=1, col='#d9735a', seed=1):
    r = rnd(seed); out = []
    def br(x0, y0, a, l, d):
        x1 = x0 + l*math.sin(math.radians(a)); y1 = y0 - l*math.cos(math.radians(a))
        out.append(L(x0, y0, x1, y1, col, 7 - d*1.6))
        if d < 3:
            for da in (-28, 24):
                br(x1, y1, a + da + r.uniform(-8, 8), l*0.68, d+1)
    br(0, 0, 0, 34, 0)
    return G(out, tr='translate(%g %g) scale(%g)' % (x, y, s))
def anemone(x, y, s=1, col='#e8a23a'):
    out = [EL(0, 0, 16, 8, dk(col, 0.8), stroke=dk(col, 0.6), sw=1.5)]
    for k in range(9):
        a = -80 + k*20
        out.append(P('M0 -2 Q%g %g %g %g' % (8*math.sin(math.radians(a)), -14, 20*math.sin(math.radians(a)), -22*math.cos(math.radians(a*0.6))), 'none', stroke=col, sw=4))
    return G(out, tr='translate(%g %g) scale(%g)' % (x, y, s))
