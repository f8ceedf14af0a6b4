# Scene pieces that show the inventory items' own artwork, so a dropped item looks the same in the scene.
import os
from lib import C, EL, G, P, Pic, R, T, item_art, lg, rg
from props import PLACES
from inner import inner_bg

def pieces():
    # 10 units more on either side: the bottle's left flank reaches past x 0
    b = Pic('contraption-bottle', 110, 230, -10, 0); b.add(item_art(5, 3.7, 45, 118, 14)); b.save()
    r = Pic('contraption-rocket', 90, 210, -45, -200); r.add(item_art(4, 3.0, -4, -96, -35)); r.save()
    m = Pic('contraption-matchbox', 130, 100); m.add(EL(65, 84, 56, 10, '#000000', stroke=None, opacity=0.18), item_art(6, 2.0, 65, 50)); m.save()
    c = Pic('seabed-cylinder', 90, 150); c.add(item_art(10, 2.5, 45, 76, -12)); c.save()
    k = Pic('key-in-keyhole', 80, 160, -40, -20); k.add(item_art(13, 2.4, 0, 62, -55)); k.save()
    k2 = Pic('exit-door-key', 80, 160, -40, -20); k2.add(item_art(21, 2.2, 0, 58, -55)); k2.save()
    mi = Pic('mirror-on-bracket', 150, 200, -75, -190)
    mi.add(item_art(17, 2.8, 0, -96, 20), R(-14, -18, 28, 18, '#888077', stroke='#4a4540', sw=2, rx=3)); mi.save()
    h = Pic('horn-blowing', 240, 220, -120, -110); h.add(item_art(14, 3.4, 0, 0, 0)); h.save()
    f = Pic('food-morsel', 110, 80, -55, -40); f.add(item_art(8, 1.7, 0, 0, 25)); f.save()
    br = Pic('brush-scrubbing', 220, 200, -110, -100); br.add(item_art(9, 3.0, 0, 0, 18)); br.save()
    for (name, num) in [('socket-star-orange-filled', 15), ('socket-star-violet-filled', 18), ('socket-scallop-filled', 12), ('socket-whelk-filled', 16)]:
        s = Pic(name, 120, 120, -60, -60); s.add(item_art(num, 1.75, 0, 0)); s.save()

SOCKETS = [(0.27, 0.3, 15), (0.73, 0.3, 18), (0.27, 0.72, 12), (0.73, 0.72, 16)]
def board_art(w, h, filled):
    s = w/300.0
    out = [R(0, 0, w, h, lg([(0, '#8a5a3b'), (1, '#5a3a25')]), stroke='#3b2416', sw=3*s+0.5, rx=14*s),
           R(12*s, 12*s, w-24*s, h-24*s, '#3d2618', stroke='#2a1a10', sw=2*s+0.5, rx=8*s)]
    for (cx, cy, num) in SOCKETS:
        X, Y = w*cx, h*cy
        out.append(C(X, Y, 44*s, rg([(0, '#1a0f08'), (1, '#2f1d12')]), stroke='#a3704a', sw=3*s+0.5))
        if filled:
            out.append(item_art(num, 1.55*s, X, Y))
        else:
            out.append(G(item_art(num, 1.45*s, X, Y), opacity=0.22))
    return out
def boards():
    sb = Pic('socket-board', 500, 366); sb.add(*board_art(500, 366, False)); sb.save()
    bs = Pic('socket-board-small', 150, 110); bs.add(*board_art(150, 110, False)); bs.save()
    bf = Pic('socket-board-small-filled', 150, 110); bf.add(*board_art(150, 110, True)); bf.save()
    # fix the socket rows of the view notes
    for i, pl in enumerate(PLACES):
        if pl[0] == 'zoom37' and pl[1].startswith('smc.a'):
            n = pl[1][-1]
            pic = {'1': 'socket-star-orange-filled', '2': 'socket-star-violet-filled', '3': 'socket-scallop-filled', '4': 'socket-whelk-filled'}[n]
            PLACES[i] = (pl[0], pl[1], pic + '.svg + socket-glow.svg (both around their centre)', pl[3], pl[4], 120, 120, pl[7])

def paper_pieces():
    # the two torn halves show the board: left half = orange star over scallop, right half = violet star over whelk
    L_ = Pic('clue-paper-piece-left', 90, 120)
    L_.add(P('M4 4 L86 4 L76 30 L88 52 L74 74 L86 96 L80 118 L4 116 Z', '#f3e9c9', stroke='#8d7b5c', sw=2),
           C(42, 34, 22, 'none', stroke='#8a5a3b', sw=1.5), item_art(15, 0.6, 42, 34), C(42, 86, 22, 'none', stroke='#8a5a3b', sw=1.5), item_art(12, 0.6, 42, 86))
    L_.save()
    R_ = Pic('clue-paper-piece-right', 90, 120)
    R_.add(P('M14 4 L86 4 L86 116 L10 118 L16 96 L4 74 L18 52 L6 30 Z', '#f3e9c9', stroke='#8d7b5c', sw=2),
           C(50, 34, 22, 'none', stroke='#8a5a3b', sw=1.5), item_art(18, 0.6, 50, 34), C(50, 86, 22, 'none', stroke='#8a5a3b', sw=1.5), item_art(16, 0.6, 50, 86))
    R_.save()
    p = Pic('inner-clue-paper', 800, 480); inner_bg(p, '#5a3a25')
    p.add(G([P('M4 4 L180 4 L166 60 L190 120 L162 180 L186 240 L176 296 L4 292 Z', '#f3e9c9', stroke='#8d7b5c', sw=3),
             P('M196 4 L372 4 L372 292 L188 296 L198 240 L174 180 L200 120 L178 60 Z', '#f3e9c9', stroke='#8d7b5c', sw=3)], tr='translate(170 90)'))
    p.add(R(220, 130, 270, 210, 'none', stroke='#5a3a25', sw=4, rx=14))
    for (cx, cy, num) in [(290, 185, 15), (420, 185, 18), (290, 285, 12), (420, 285, 16)]:
        p.add(C(cx, cy, 42, 'none', stroke='#8a5a3b', sw=3), item_art(num, 1.15, cx, cy))
    p.save()

def cup_inner():
    p = Pic('inner-cup', 800, 480); inner_bg(p)
    cx, cy = 355, 250
    p.add(EL(cx, cy+10, 250, 215, '#000000', stroke=None, opacity=0.3))
    p.add(EL(cx, cy, 250, 206, lg([(0, '#f7f3ea'), (1, '#d9d2c2')]), stroke='#a49c8a', sw=3))   # saucer
    p.add(EL(cx, cy, 196, 160, 'none', stroke='#c8c0ae', sw=2))
    p.add(P('M%g %g q70 -30 70 40 q0 60 -60 50' % (cx+180, cy-50), 'none', stroke='#a49c8a', sw=22))
    p.add(P('M%g %g q70 -30 70 40 q0 60 -60 50' % (cx+180, cy-50), 'none', stroke='#f7f3ea', sw=15))
    p.add(C(cx, cy, 182, '#f7f3ea', stroke='#a49c8a', sw=3), C(cx, cy, 170, 'none', stroke='#2f6f9e', sw=16),
          C(cx, cy, 150, rg([(0, '#fffdf6'), (0.8, '#ece6d6'), (1, '#d6cfbd')]), stroke='#b8b09c', sw=2))
    p.add(P('M%g %g A160 160 0 0 1 %g %g' % (cx-140, cy-80, cx-30, cy-158), 'none', stroke='#ffffff', sw=7, opacity=0.9))
    p.add(T(cx, cy+36, '4256', 98, fill='#1f4f7a', letter_spacing=8))
    p.save()

def chest_lid_blue():
    # Box 7 is a sea-blue chest with a domed lid: redo its lid pictures
    import re
    bw = None
    for pl in PLACES:
        if pl[0] == 'iner3' and 'lid (closed)' in pl[1]: bw = pl[5] - 20
    lid = Pic('box-lock-2-lid-closed', bw + 20, 90)
    lid.add(P('M4 88 Q10 4 %g 2 Q%g 4 %g 88 Z' % ((bw+20)/2, bw+10, bw+16), lg([(0, '#5d93b5'), (1, '#2f5d7c')]), stroke='#1d3a4d', sw=3),
            P('M50 86 Q56 20 %g 16 Q%g 20 %g 86' % ((bw+20)/2, bw-36, bw-30), 'none', stroke='#c9a227', sw=9),
            P('M4 88 L%g 88' % (bw+16), 'none', stroke='#1d3a4d', sw=4),
            R((bw+20)/2-20, 66, 40, 22, '#c9a227', stroke='#6b5212', sw=2, rx=4))
    lid.save()

def yellow_in_chest():
    pass

def run():
    pieces(); boards(); paper_pieces(); large_items()


def large_items():
    """Each item drawn at the largest size a scene shows it at (items_shown.py), around its centre."""
    import sys
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    from items_shown import ITEM_SHOWN
    for n, size in sorted(ITEM_SHOWN.items()):
        p = Pic('item-%d-large' % n, size, size, -size / 2, -size / 2)
        p.add(item_art(n, size / 64.0, 0, 0))
        p.save()
