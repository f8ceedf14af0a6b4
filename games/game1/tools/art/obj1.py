# Objects of the beach (room 1), drawn in local coordinates and reused by the room and its close-ups.
from lib import C, EL, G, L, P, R, T, blob, dk, lg, lt, rg, rnd
import math
from mvkit import surfaces

WOOD = ['#8a5a3b', '#b07a4f', '#d9a66b']
ROCK = ['#5e4c43', '#7a6355', '#98806c', '#b39d86']
SAND = ['#d8c49a', '#e6d3aa', '#efe0c0']

def sky(w=800, h=260):
    return [R(0, 0, w, h, lg([(0, '#7fb3cf'), (0.6, '#b9d7e0'), (1, '#f0dcb4')]), stroke=None),
            C(110, 70, 90, rg([(0, '#fff3d0', 0.9), (1, '#fff3d0', 0)]), stroke=None),
            C(110, 70, 26, '#fff1c8', stroke='#f3d690', sw=2)] + clouds()
def clouds():
    out = []
    for (x, y, s) in [(250, 60, 1.0), (470, 95, 0.7), (60, 150, 0.6)]:
        out.append(G([P('M0 20 Q5 2 25 8 Q35 -6 55 4 Q75 -2 80 14 Q95 16 92 26 L2 26 Q-8 24 0 20 Z', '#f7efdc', stroke='#e3d6bf', sw=1.5)],
                     tr='translate(%g %g) scale(%g)' % (x, y, s)))
    return out
def sea(y0=200, y1=360, w=800):
    out = [R(0, y0, w, y1-y0, lg([(0, '#6d9fba'), (0.4, '#4f8fb3'), (1, '#3b7493')]), stroke=None)]
    r = rnd(3)
    for i in range(26):
        x = r.uniform(0, w); y = r.uniform(y0+8, y1-10); l = r.uniform(14, 40)*(0.5+(y-y0)/(y1-y0))
        out.append(L(x, y, x+l, y, '#a9d3e6', 1.6, opacity=0.55))
    out.append(L(0, y0, w, y0, '#d9e9ee', 1.5, opacity=0.8))
    return out
def sand(y0=330, w=800, h=480):
    d = 'M0 %g Q200 %g 400 %g T800 %g L%g %g L0 %g Z' % (y0+10, y0-12, y0+6, y0-4, w, h, h)
    out = [P(d, lg([(0, SAND[2]), (0.5, SAND[1]), (1, SAND[0])]), stroke='#c7b187', sw=2),
           P('M0 %g Q200 %g 400 %g T800 %g' % (y0+10, y0-12, y0+6, y0-4), 'none', stroke='#f7efdc', sw=5, opacity=0.7)]
    r = rnd(5)
    for i in range(40):
        x, y = r.uniform(0, w), r.uniform(y0+20, h)
        out.append(EL(x, y, r.uniform(1.5, 3), 1.2, '#c9b48c', stroke=None, opacity=0.7))
    return out

def cliff(flat_top=True):
    # right-hand cliff, local coords are stage coords (x 480..800)
    d = 'M470 480 L486 400 Q500 340 520 300 L535 210 Q545 150 560 120 L590 70 Q620 50 660 46 L800 40 L800 480 Z'
    out = [P(d, lg([(0, ROCK[2]), (0.55, ROCK[1]), (1, ROCK[0])], 0, 0, 1, 0.3), stroke=dk(ROCK[0]), sw=2.5),
           P('M590 70 Q620 50 660 46 L800 40 L800 56 L660 62 Q628 66 600 84 Z', '#7d9a58', stroke='#5f7a43', sw=1.5),
           P('M540 200 Q580 190 600 230 M520 300 Q560 296 570 330 M700 120 Q740 130 760 170 M640 140 Q660 170 650 200',
             'none', stroke=dk(ROCK[1], 0.8), sw=2, opacity=0.7),
           P('M560 120 L590 70 Q600 64 612 60 L580 120 Q566 170 556 220 Z', ROCK[3], stroke=None, opacity=0.35)]
    return out

def planks(x, y, w, h, n, cols, seed=1, vertical=False, sw=1.6):
    # lying boards are nailed at both ends and a long one has a butt joint; standing boards are plain
    return surfaces.planks(x, y, w, h, cols, n, vertical, seam_k=0.68, sw=sw, nails=not vertical,
                           joints=0 if vertical else 1, seed=seed)

def cabin():
    # local: x 0..270, y 60..365 (stage coords in room 1)
    out = []
    out.append(R(8, 150, 250, 212, '#a06f49', sw=2.5))
    out += planks(8, 150, 250, 212, 9, ['#a87650', '#9c6b46', '#ae7d55'], seed=2)
    out.append(R(8, 150, 250, 212, lg([(0, '#000000', 0), (1, '#3a2414', 0.35)], 0, 0, 1, 0), stroke=None))
    # roof
    out.append(P('M-6 156 L133 62 L272 156 Z', lg([(0, '#8c3b2f'), (1, '#6e2c23')]), stroke='#4e1e17', sw=2.5))
    for i in range(1, 5):
        y = 62 + i*19; xl = 133 - (133+6)*(y-62)/94; xr = 133 + (272-133)*(y-62)/94
        out.append(L(xl+4, y, xr-4, y, '#5a231b', 1.6, opacity=0.7))
    out.append(P('M-6 156 L133 62 L272 156', 'none', stroke='#c9a27a', sw=3))
    # porthole window
    out += [C(133, 118, 17, '#c9a227', stroke='#8a6d17', sw=2), C(133, 118, 12, lg([(0, '#cfe6ee'), (1, '#4f8fb3')]), stroke='#6b5212', sw=1.5),
            P('M125 112 Q130 108 136 110', 'none', stroke='#ffffff', sw=2, opacity=0.8)]
    # door frame (the door leaf is separate)
    out.append(R(156, 234, 72, 128, '#5a3a25', stroke='#3b2416', sw=2.5))
    # lifebuoy
    out += [C(130, 268, 17, 'none', stroke='#f7efdc', sw=9), C(130, 268, 17, 'none', stroke='#c0392b', sw=9, stroke_dasharray='13.3 13.3'),
            C(130, 268, 21.5, 'none', stroke='#9c8e78', sw=1.2), C(130, 268, 12.5, 'none', stroke='#9c8e78', sw=1.2)]
    # shelf bracket board under the cupboard
    out.append(R(30, 212, 84, 7, '#7b4f33', sw=1.5))
    out += [P('M40 219 L40 232 L52 219 Z', '#7b4f33', sw=1.2), P('M104 219 L104 232 L92 219 Z', '#7b4f33', sw=1.2)]
    # foundation stones
    out.append(R(4, 356, 258, 12, '#8c7c6a', sw=1.5, rx=3))
    return out

def cupboard_body():
    # the shelf's little cupboard, local 0..64 x 0..50 (open interior visible)
    return [R(0, 0, 64, 50, '#8a5a3b', sw=2, rx=2), R(5, 5, 54, 40, '#3d2618', stroke='#2a1a10', sw=1.5),
            R(5, 28, 54, 3, '#6b4329', stroke=None), R(-3, -5, 70, 7, '#a06f49', sw=1.5, rx=1)]
def cupboard_door(w=54, h=40):
    # hinge at x=0
    return [R(0, 0, w, h, '#c08a58', sw=2, rx=1), R(6, 6, w-12, h-12, '#b07a4f', stroke='#8a5a3b', sw=1.5),
            C(w-8, h/2, 3, '#c9a227', sw=1.2)]

def door_leaf(w=66, h=122):
    # cabin door leaf, hinge edge at x=0
    out = planks(0, 0, w, h, 4, ['#b07a4f', '#a87248', '#b98456'], vertical=True, sw=1.5)
    out += [R(0, 0, w, h, 'none', stroke='#6b4329', sw=2.5),
            R(3, 18, w-6, 10, '#8a5a3b', sw=1.5), R(3, h-30, w-6, 10, '#8a5a3b', sw=1.5),
            P('M6 %g L%g 30' % (h-30, w-8), 'none', stroke='#8a5a3b', sw=8),
            C(w-12, h/2+4, 4.5, '#c9a227', sw=1.5), R(-2, 20, 10, 6, '#555049', sw=1), R(-2, h-28, 10, 6, '#555049', sw=1)]
    return out

def barrel(cx=0, top=0, w=56, h=74):
    x = cx - w/2
    out = [P('M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Z' % (x+4, top, x-4, top+h/2, x+4, top+h, x+w-4, top+h, x+w+4, top+h/2, x+w-4, top),
             lg([(0, '#9a6741'), (0.35, '#c08a58'), (1, '#7a4d30')], 0, 0, 1, 0), stroke='#5a3a25', sw=2)]
    for f in (0.22, 0.78):
        out.append(P('M%g %g Q%g %g %g %g' % (x+1, top+h*f, cx, top+h*f+5, x+w-1, top+h*f), 'none', stroke='#6f6a62', sw=4))
    out.append(EL(cx, top, w/2-4, 7, '#b98456', stroke='#5a3a25', sw=2))
    return out

def cup(cx=0, bottom=0, s=1.0):
    # enamel mug, sea blue with red rim
    g = [P('M-14 -30 L14 -30 L12 0 L-12 0 Z', lg([(0, '#6aa6c8'), (1, '#2f5d7c')], 0, 0, 1, 0), stroke='#22465e', sw=2),
         EL(0, -30, 14, 4, '#1f3d52', stroke='#c0392b', sw=2.5),
         P('M13 -24 Q26 -22 24 -12 Q22 -5 12 -6', 'none', stroke='#22465e', sw=4),
         P('M13 -24 Q26 -22 24 -12 Q22 -5 12 -6', 'none', stroke='#4f8fb3', sw=2),
         P('M-8 -24 L-7 -6', 'none', stroke='#a9d3e6', sw=2.5, opacity=0.8)]
    return G(g, tr='translate(%g %g) scale(%g)' % (cx, bottom, s))

def bottle(cx=0, cy=0, s=1.0, rot=0):
    # green glass bottle, drawn upright around its centre
    g = [P('M-11 30 L-11 -6 Q-11 -14 -5 -18 L-5 -34 L5 -34 L5 -18 Q11 -14 11 -6 L11 30 Q0 34 -11 30 Z',
           lg([(0, '#5c8f5a'), (0.4, '#8cbf86'), (1, '#3f6b40')], 0, 0, 1, 0), stroke='#2f4f30', sw=2, opacity=0.95),
         R(-6, -40, 12, 7, '#b07a4f', stroke='#6b4329', sw=1.5),
         P('M-6 -4 L-6 24', 'none', stroke='#d8f0d0', sw=2.5, opacity=0.7)]
    return G(g, tr='translate(%g %g) rotate(%g) scale(%g)' % (cx, cy, rot, s))

def crate(x, y, w, h, seed=1):
    out = planks(x, y, w, h, 3, ['#b07a4f', '#a3704a', '#b88355'], seed=seed)
    out += [R(x, y, w, h, 'none', stroke='#6b4329', sw=2.5), P('M%g %g L%g %g' % (x+4, y+h-4, x+w-4, y+4), 'none', stroke='#8a5a3b', sw=6)]
    return out

def small_box(cx, bottom, s=1.0, col='#2f5d7c'):
    # a small tin box with a brass keyplate (Box 7's look in the scene)
    g = [R(-22, -30, 44, 30, col, sw=2, rx=3), R(-24, -36, 48, 10, lt(col, 0.2), sw=2, rx=3),
         R(-6, -22, 12, 12, '#c9a227', sw=1.2, rx=2), C(0, -16, 2, '#5a4410', stroke=None)]
    return G(g, tr='translate(%g %g) scale(%g)' % (cx, bottom, s))

def boat_hull(x, y, s=1.0, digits=None):
    # upturned rowing boat lying keel-up on the sand; local width 260, height 90
    g = [P('M0 60 Q20 8 130 4 Q240 8 260 60 Q130 78 0 60 Z', lg([(0, '#f2e6cc'), (1, '#cbb893')]), stroke='#8d7b5c', sw=2.5),
         P('M0 60 Q130 78 260 60 L256 70 Q130 90 4 70 Z', '#c0392b', stroke='#7d241b', sw=2),
         P('M20 40 Q130 20 240 40', 'none', stroke='#b3a07c', sw=1.5), P('M10 52 Q130 38 250 52', 'none', stroke='#b3a07c', sw=1.5),
         P('M128 4 L132 4', 'none', stroke='#8d7b5c', sw=3)]
    if digits:
        g.append(T(130, 56, digits, 34, fill='#1f3d52', stroke='#f7efdc', sw=3, letter_spacing=6))
    return G(g, tr='translate(%g %g) scale(%g)' % (x, y, s))

def sea_chest(x, y, w=100, h=60, lid_open=False):
    out = []
    if lid_open:
        out += [R(x, y-34, w, 30, '#3a2416', sw=2, rx=4), R(x+4, y-30, w-8, 22, '#241409', stroke=None)]
    body = [R(x, y, w, h, lg([(0, '#8a5a3b'), (1, '#6b4329')]), sw=2.5, rx=3),
            R(x+10, y, 8, h, '#c9a227', sw=1.2), R(x+w-18, y, 8, h, '#c9a227', sw=1.2)]
    out += body
    if not lid_open:
        out += [P('M%g %g Q%g %g %g %g L%g %g Z' % (x-2, y+2, x+w/2, y-30, x+w+2, y+2, x-2, y+2), lg([(0, '#b07a4f'), (1, '#8a5a3b')]), stroke='#5a3a25', sw=2.5),
                P('M%g %g Q%g %g %g %g' % (x+12, y, x+w/2 - 0, y-20, x+w-12, y), 'none', stroke='#c9a227', sw=3)]
    return out

def stone(cx, cy, rx, ry, seed, col=None):
    col = col or ROCK[2]
    return [P(blob(cx, cy, rx, ry, 8, 0.12, seed), lg([(0, lt(col, 0.25)), (1, dk(col, 0.85))]), stroke=dk(col, 0.6), sw=2)]
def cairn_base(cx, base, s=1.0):
    g = stone(0, -14, 34, 15, 11) + stone(2, -40, 28, 13, 12, ROCK[3]) + stone(-2, -63, 24, 11, 13)
    return G(g, tr='translate(%g %g) scale(%g)' % (cx, base, s))
def cairn_top_local():
    # the top stones of the tower; origin at the pivot (the bottom-right corner of the falling part)
    g = stone(-22, -12, 21, 11, 14, ROCK[3]) + stone(-20, -34, 17, 10, 15) + stone(-22, -53, 13, 9, 16, ROCK[3]) \
        + [C(-22, -66, 6, '#c0392b', sw=1.5), L(-22, -66, -22, -100, '#6b4329', 2.5),
           P('M-22 -100 L2 -94 L-22 -86 Z', '#c0392b', stroke='#7d241b', sw=1.5)]
    return g

def pier(far=250, near=340):
    # wooden pier running out to sea, perspective; stage coords
    out = []
    for (x, y0, y1) in [(338, far+8, 310), (406, far+8, 310), (326, 300, near+20), (424, 300, near+20)]:
        out.append(R(x-4, y0, 8, y1-y0, '#6b4329', sw=1.5))
    d = 'M340 %g L404 %g L440 %g L310 %g Z' % (far, far, near, near)
    out.append(P(d, lg([(0, '#a3704a'), (1, '#c08a58')]), stroke='#6b4329', sw=2))
    n = 9
    for i in range(1, n):
        t = i/n; y = far + (near-far)*t*t*0.6 + (near-far)*t*0.4
        xl = 340 + (310-340)*(y-far)/(near-far); xr = 404 + (440-404)*(y-far)/(near-far)
        out.append(L(xl, y, xr, y, '#7b4f33', 1.4))
    out.append(P('M336 %g L336 %g M408 %g L408 %g' % (far, far-18, far, far-18), 'none', stroke='#6b4329', sw=4))
    return out

def kite(cx, cy, s=1.0, rot=0, digits=None):
    # paper kite, diamond with a tail; clue 3 drawn on it when digits given
    g = [P('M0 -46 L34 0 L0 56 L-34 0 Z', lg([(0, '#f7efdc'), (1, '#e6d3aa')]), stroke='#8d7b5c', sw=2),
         P('M0 -46 L0 56 M-34 0 L34 0', 'none', stroke='#b07a4f', sw=2),
         P('M0 -46 L34 0 L0 0 Z', '#c0392b', stroke=None, opacity=0.85),
         P('M0 56 Q-10 70 4 80 Q16 90 2 100', 'none', stroke='#8d7b5c', sw=1.8),
         P('M-4 68 L4 72 M-2 86 L8 88', 'none', stroke='#c0392b', sw=3)]
    if digits:
        g.append(T(0, 40, digits, 22, fill='#1f3d52', stroke='#f7efdc', sw=3))
    return G(g, tr='translate(%g %g) rotate(%g) scale(%g)' % (cx, cy, rot, s))

def boulder_local(r=46):
    # the cave's boulder, around its centre
    return [P(blob(0, 0, r, r*0.9, 9, 0.1, 21), lg([(0, ROCK[3]), (1, ROCK[1])], 0, 0, 0.6, 1), stroke=dk(ROCK[0]), sw=2.5),
            P('M%g %g Q%g %g %g %g' % (-r*0.5, -r*0.5, -r*0.2, -r*0.75, r*0.2, -r*0.7), 'none', stroke='#d8c8b0', sw=3, opacity=0.6),
            P('M%g %g Q%g %g %g %g' % (-r*0.2, r*0.1, r*0.1, r*0.3, r*0.4, r*0.1), 'none', stroke=dk(ROCK[1]), sw=2, opacity=0.6)]

def cave_mouth(cx, cy, w, h):
    return [P('M%g %g Q%g %g %g %g Q%g %g %g %g Z' % (cx-w/2, cy+h/2, cx-w/2, cy-h/2, cx, cy-h/2, cx+w/2, cy-h/2, cx+w/2, cy+h/2),
              rg([(0, '#120c0a'), (1, '#2c211c')], 0.5, 0.7, 0.7), stroke=dk(ROCK[0], 0.6), sw=3)]

def ladder_local(h=150, w=40):
    # a wooden ladder standing upright, origin top-left
    out = [R(0, 0, 7, h, '#b07a4f', sw=1.8, rx=2), R(w-7, 0, 7, h, '#b07a4f', sw=1.8, rx=2)]
    n = int(h // 26)
    for i in range(n):
        y = 14 + i*26
        out.append(R(5, y, w-10, 5, '#d9a66b', stroke='#8a5a3b', sw=1.4))
    return out

def matchbox_local(w=44, h=28):
    return [R(0, 0, w, h, '#f7efdc', stroke='#8d7b5c', sw=2, rx=2), R(0, 0, w, 9, '#c0392b', stroke='#7d241b', sw=1.5, rx=2),
            R(0, h-6, w, 6, '#7a5c3e', stroke='#4e3a26', sw=1.2), P('M8 14 L20 14 M8 18 L28 18', 'none', stroke='#c9a227', sw=2.5)]
def rocket_local(s=1.0):
    # firework rocket on a stick, origin at its tail end of stick, pointing up (nose at -110)
    g = [L(0, 0, 0, -62, '#b07a4f', 3),
         P('M-9 -58 L-9 -98 Q0 -120 9 -98 L9 -58 Z', lg([(0, '#e04a3a'), (1, '#a02e22')], 0, 0, 1, 0), stroke='#6e1f17', sw=2),
         P('M-9 -80 L9 -76 M-9 -70 L9 -66', 'none', stroke='#f7efdc', sw=3),
         P('M-9 -60 L-16 -50 L-9 -52 Z M9 -60 L16 -50 L9 -52 Z', '#c9a227', stroke='#8a6d17', sw=1.2),
         P('M0 -58 Q3 -52 -2 -46', 'none', stroke='#3a2a20', sw=1.6)]
    return G(g, tr='scale(%g)' % s)

def grass_tuft(x, y, s=1.0, col='#8aa35a', seed=1):
    r = rnd(seed); out = []
    for k in range(6):
        a = -60 + k*24 + r.uniform(-6, 6); l = r.uniform(14, 26)
        ex = x + s*l*math.sin(math.radians(a)); ey = y - s*l*math.cos(math.radians(a))
        out.append(P('M%g %g Q%g %g %g %g' % (x + (k-3)*1.5*s, y, x + (ex-x)*0.3, y - s*l*0.7, ex, ey), 'none', stroke=col if k % 2 else dk(col, 0.8), sw=2.2*s))
    return out
def gull(x, y, s=1.0):
    return P('M%g %g q%g %g %g 0 q%g %g %g 0' % (x, y, 8*s, -8*s, 16*s, 8*s, -8*s, 16*s), 'none', stroke='#4a4a52', sw=2)
def sitting_gull(x, y, s=1.0):
    g = [EL(0, 0, 10, 6, '#f7efdc', stroke='#8d8478', sw=1.2), C(8, -6, 4, '#f7efdc', stroke='#8d8478', sw=1.2), P('M12 -6 L17 -5 L12 -4 Z', '#e0a030', stroke=None),
         P('M-10 -2 Q-2 -6 6 -2 Q-2 2 -10 -2 Z', '#a8a8b0', stroke='#7a7a82', sw=1), L(-1, 6, -1, 11, '#c08040', 1.2), L(3, 6, 3, 11, '#c08040', 1.2)]
    return G(g, tr='translate(%g %g) scale(%g)' % (x, y, s))
