# Room 3: the grotto under the cliff, and its close-ups.
from lib import C, EL, G, L, P, Pic, R, T, clip, dk, lg, lt, mix, poly, rg, rnd, star_pts
from props import dial_row, dial_w, place
from obj1 import ROCK, planks, stone, blob
import math
from room2 import grouper, bubbles
from mvkit.surfaces import vignette

GR = ['#4a3c36', '#5e4c43', '#7a6355', '#98806c']
def grotto_wall(p, seed=61):
    p.add(R(0, 0, 800, 480, lg([(0, '#2e2420'), (0.5, '#3e322c'), (1, '#2a211c')]), stroke=None))
    r = rnd(seed)
    rows = [(30, 70), (120, 80), (215, 76), (305, 80), (395, 80)]
    for (y, h) in rows:
        x = r.uniform(-60, -10)
        while x < 820:
            w = r.uniform(90, 160)
            c = mix(GR[2], GR[1], r.uniform(0.2, 0.8))
            cx, cy = x + w/2, y + h/2 + r.uniform(-8, 8)
            p.add(P(blob(cx, cy, w/2 - 4, h/2 - 4, 9, 0.12, int(r.random()*1000)),
                    lg([(0, lt(c, 0.12)), (0.6, c), (1, dk(c, 0.8))], 0, 0, 0.4, 1), stroke=dk(GR[0], 0.8), sw=2))
            if r.random() < 0.3:
                p.add(P('M%g %g q%g %g %g %g' % (cx - w*0.3, cy - h*0.2, w*0.15, h*0.2, w*0.35, h*0.1), 'none', stroke=dk(c, 0.7), sw=1.6, opacity=0.7))
            x += w + r.uniform(-6, 4)
    p.add(R(0, 0, 800, 480, rg([(0.35, '#000000', 0), (1, '#120c08', 0.55)], 0.5, 0.45, 0.75), stroke=None))
def sunbeam(x0, x1, x2, x3, y1=480, op=0.22):
    return P('M%g 0 L%g 0 L%g %g L%g %g Z' % (x0, x1, x3, y1, x2, y1), lg([(0, '#ffe9b0', op+0.2), (1, '#ffe9b0', 0)]), stroke=None)
def stone_floor(y0=360):
    return [P('M0 %g Q200 %g 400 %g T800 %g L800 480 L0 480 Z' % (y0, y0-14, y0+6, y0-4), lg([(0, GR[3]), (1, GR[1])]), stroke=dk(GR[1], 0.7), sw=2)]
def arch(x, y, w, h, r=None):
    r = r if r is not None else w/2
    return 'M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g L%g %g Z' % (x, y+h, x, y+r, x, y, x+w/2, y, x+w, y, x+w, y+r, x+w, y+h)
def exit_door_frame(x, y, w, h):
    out = [P(arch(x-18, y-22, w+36, h+22, 40), '#6a5a50', stroke='#3a2e29', sw=3)]
    for i in range(7):
        t = i/6.0
        out.append(L(x-18 + (w+36)*t, y-18, x-18 + (w+36)*t, y-8, '#4e4038', 2))
    out.append(P(arch(x-4, y-6, w+8, h+6, 30), '#1a120d', stroke='#0d0906', sw=2))
    return out
def exit_leaf(w, h):
    a = arch(0, 0, w, h, w*60/280.0)
    cp = clip('<path d="%s"/>' % a)
    out = [G(planks(0, 0, w, h, 5, ['#8a5a3b', '#7d5034', '#93623f'], vertical=True, sw=2), clip_path=cp)]
    out += [P(a, 'none', stroke='#4e3020', sw=3)]
    for yy in (h*0.18, h*0.78):
        out.append(R(-4, yy, w*0.8, h*0.06, '#3f3f3f', stroke='#222222', sw=2))
        for k in range(4): out.append(C(8+k*w*0.2, yy+h*0.03, 3, '#6a6a6a', stroke=None))
    out += [R(w*0.76, h*0.46, w*0.16, h*0.14, '#c9a227', stroke='#6b5212', sw=2, rx=4),
            C(w*0.84, h*0.51, w*0.025, '#1b1410', stroke=None), P('M%g %g L%g %g' % (w*0.84, h*0.51, w*0.84, h*0.57), 'none', stroke='#1b1410', sw=w*0.025)]
    return out
def board_pic(w=300, h=220, filled=False):
    out = [R(0, 0, w, h, lg([(0, '#8a5a3b'), (1, '#5a3a25')]), stroke='#3b2416', sw=3, rx=14),
           R(12, 12, w-24, h-24, '#3d2618', stroke='#2a1a10', sw=2, rx=8)]
    cells = [(w*0.27, h*0.3, 'star'), (w*0.73, h*0.3, 'star'), (w*0.27, h*0.72, 'shell'), (w*0.73, h*0.72, 'shell')]
    s = w/300.0
    for (cx, cy, kind) in cells:
        out.append(C(cx, cy, 40*s, '#2a1a10', stroke='#8a5a3b', sw=2))
        if kind == 'star':
            out.append(P(poly(star_pts(cx, cy, 30*s, 13*s)), '#e9c46a' if filled else '#1e120a', stroke='#6b5212' if filled else '#5a3a25', sw=2))
        else:
            out.append(G([P('M0 14 L-22 -12 Q0 -26 22 -12 Z', '#f0c9a8' if filled else '#1e120a', stroke='#8a5a3b', sw=2),
                          P('M0 14 L-10 -19 M0 14 L0 -22 M0 14 L10 -19', 'none', stroke='#8a5a3b', sw=1.5)], tr='translate(%g %g) scale(%g)' % (cx, cy, s)))
    return out

def main3():
    p = Pic('grotto', 800, 480); grotto_wall(p)
    p.add(sunbeam(470, 520, 440, 560, 300, 0.3))
    p.add(P('M460 0 L530 0 L510 14 L476 14 Z', '#fff3d0', stroke=None, opacity=0.9))
    p.add(*stone_floor(350))
    # pool back to the sea (left) with the grouper copy
    p.add(P('M0 380 Q60 350 170 360 Q240 372 230 420 Q200 470 0 470 Z', lg([(0, '#3b7493'), (1, '#1b4660')]), stroke='#2c3a42', sw=3))
    p.add(P('M30 390 Q80 380 130 388 M60 430 Q120 420 180 430', 'none', stroke='#a9d3e6', sw=2, opacity=0.6))
    for (x, y) in [(40, 330), (100, 318), (160, 336), (70, 300)]:
        p.add(P('M%g %g q12 -5 24 0 q12 5 24 0' % (x, y), 'none', stroke='#a9d3e6', sw=2, opacity=0.35))
    # exit door at the back, daylight leaking round it
    p.add(P(arch(306, 134, 124, 200, 40), rg([(0, '#ffe9b0', 0.5), (1, '#ffe9b0', 0)]), stroke=None))
    p.add(*exit_door_frame(318, 150, 100, 170))
    p.add(P(arch(315, 145, 106, 176, 31), 'none', stroke='#ffd98a', sw=3, opacity=0.9))
    p.add(R(300, 320, 136, 12, GR[2], stroke=dk(GR[1]), sw=2), R(290, 332, 156, 12, GR[2], stroke=dk(GR[1]), sw=2))
    # lock 5 stone panel (left wall)
    p.add(R(62, 168, 104, 88, '#8d7e70', stroke='#4a3c36', sw=2.5, rx=6), R(70, 176, 88, 20, '#c9a227', stroke='#6b5212', sw=1.5, rx=3))
    for i in range(5): p.add(R(74 + i*17, 179, 13, 14, '#f7efdc', stroke='#6b5212', sw=1), L(77 + i*17, 186, 84 + i*17, 186, '#6b5212', 1.5))
    p.add(R(80, 204, 68, 44, '#6f6258', stroke='#4a3c36', sw=2))
    # mirror ledge
    p.add(P('M170 326 L262 318 L270 336 L164 342 Z', GR[3], stroke=dk(GR[1]), sw=2))
    # mirror bracket under the beam
    p.add(P('M548 150 L516 150 L516 180', 'none', stroke='#4a4540', sw=7), P('M548 150 L516 150 L516 180', 'none', stroke='#888077', sw=4),
          R(544, 140, 10, 24, '#5e5a52', stroke='#3a3630', sw=1.5), R(500, 178, 32, 8, '#888077', stroke='#4a4540', sw=2, rx=2),
          EL(516, 200, 26, 8, '#fff3d0', stroke=None, opacity=0.35))
    # lock 6 cabinet (right wall)
    p.add(R(566, 190, 96, 108, '#8a5a3b', stroke='#4e3020', sw=2.5, rx=4), R(572, 196, 84, 18, '#c9a227', stroke='#6b5212', sw=1.5, rx=3))
    for i in range(4): p.add(R(580 + i*19, 199, 14, 12, '#f7efdc', stroke='#6b5212', sw=1), L(583 + i*19, 205, 591 + i*19, 205, '#6b5212', 1.5))
    p.add(R(574, 220, 40, 72, '#a3704a', stroke='#5a3a25', sw=2), R(616, 220, 40, 72, '#a3704a', stroke='#5a3a25', sw=2))
    # counter lock panel
    p.add(R(444, 250, 84, 76, lg([(0, '#d6b34a'), (1, '#9c7b1a')]), stroke='#6b5212', sw=2.5, rx=8),
          P(poly([(462, 300), (472, 280), (482, 300)]), '#c0392b', stroke='#7d241b', sw=1.5), C(505, 291, 10, '#2f5d7c', stroke='#1a3344', sw=1.5))
    # alcove for the board and the final key
    p.add(P('M578 462 L578 330 Q644 290 710 330 L710 462 Z', '#2a1f1a', stroke='#1a120d', sw=3))
    p.add(P('M590 462 L590 336 Q644 302 698 336 L698 462 Z', '#3a2e29', stroke=None))
    p.add(P('M0 0 L800 0 L800 40 Q600 70 400 46 Q200 70 0 40 Z', '#2a211c', stroke=None))
    for (x, l, w_) in [(40, 60, 22), (120, 40, 16), (210, 80, 26), (280, 46, 16), (380, 36, 14), (600, 70, 24), (660, 44, 16), (740, 64, 22)]:
        yb = 44 + 12*math.sin(x/80.0)
        p.add(P('M%g %g L%g %g L%g %g Z' % (x-w_/2, yb, x+w_/2, yb, x+2, yb+l), lg([(0, GR[2]), (1, GR[3])]), stroke=dk(GR[1], 0.7), sw=2))
    p.add(EL(500, 356, 80, 14, '#ffe9b0', stroke=None, opacity=0.25))
    r = rnd(7)
    for i in range(14):
        x = r.uniform(240, 560); y = r.uniform(380, 470)
        p.add(*stone(x, y, r.uniform(6, 14), r.uniform(4, 7), 80+i, GR[2]))
    for (x, y) in [(166, 170), (568, 188), (320, 150)]:
        p.add(P('M%g %g q8 -6 16 0 q8 -6 16 0' % (x, y), 'none', stroke='#6e8a5a', sw=4, opacity=0.8))
    p.save()
    place('main3', 'background', 'grotto.svg', 0, 0, 800, 480, '')
    place('main3', 'door copy (fdoor TwinMc)', 'exit-door-leaf.svg at scaleX 0.357, scaleY 0.447 (100 x 170)', 318, 150, 100, 170, 'always frame 1 (closed)')

def closeups3():
    # ---- zoom38: exit door ----
    p = Pic('closeup-exit-door', 800, 480); grotto_wall(p, 71)
    p.add(*stone_floor(420))
    x, y, w, h = 220, 40, 280, 380
    p.add(P(arch(x-30, y-30, w+60, h+30, 90), '#6a5a50', stroke='#3a2e29', sw=4))
    for i in range(9):
        t = i/8.0; p.add(L(x-30 + (w+60)*t, y-24, x-30 + (w+60)*t, y-2, '#4e4038', 3))
    # daylight behind: steps up to the cliff top
    p.add(P(arch(x, y, w, h, 60), lg([(0, '#cfe6ee'), (0.5, '#f3dcb0'), (1, '#d9a66b')]), stroke='#0d0906', sw=2))
    for i in range(6):
        yy = y + h - 30 - i*40; p.add(R(x+30+i*10, yy, w-60-i*20, 30, '#b39d86', stroke='#7a6355', sw=2))
    p.add(P('M%g %g Q%g %g %g %g' % (x+40, y+60, x+w/2, y+20, x+w-40, y+60), 'none', stroke='#7d9a58', sw=8))
    p.add(R(x-40, y+h, w+80, 20, GR[2], stroke=dk(GR[1]), sw=2), vignette()); p.save()
    d = Pic('exit-door-leaf', 280, 380); d.add(*exit_leaf(280, 380)); d.save()
    k = Pic('exit-door-key', 70, 120, -35, -10)
    k.add(R(-5, -6, 10, 46, '#d6b34a', stroke='#6b5212', sw=2), C(0, 66, 26, 'none', stroke='#d6b34a', sw=11), C(0, 66, 26, 'none', stroke='#6b5212', sw=1.5),
          P(poly(star_pts(0, 66, 10, 4)), '#c0392b', stroke='#7d241b', sw=1)); k.save()
    place('zoom38', 'fdoor', 'exit-door-leaf.svg (hinge at its left edge = origin)', 220, 40, 280, 380, 'frame 1 closed')
    place('zoom38', 'fdoor.fhit', '(hit zone)', 420, 200, 80, 100, 'the brass lock plate (the whole leaf may be used)')
    place('zoom38', 'fdoor key', 'exit-door-key.svg (origin at the keyhole)', 455, 234, 70, 120, 'frames 2..12 tween y 280 -> 234, alpha 0 -> 1; 12..24 tween rotation 0 -> 90 (turns); stays to 27; hidden from 28')
    place('zoom38', 'fdoor leaf swing', 'exit-door-leaf.svg', 220, 40, 280, 380, 'frames 27 ("aa")..60 tween scaleX 1 -> 0.08: the door opens on the daylight steps; 61..65 a white flash (full-stage rect, alpha 0 -> 0.6) is optional; 65 end')

    # ---- zoom29: lock 5 stone panel ----
    p = Pic('closeup-stone-panel', 800, 480); grotto_wall(p, 72)
    p.add(R(140, 40, 440, 400, lg([(0, '#a8998a'), (1, '#7a6b5e')]), stroke='#4a3c36', sw=4, rx=14))
    plate, pos = dial_row(0, 0, 5); dx = 360 - dial_w(5)/2; dy = 62
    p.add(G(plate, tr='translate(%g %g)' % (dx, dy)))
    p.add(R(190, 190, 340, 220, '#1a120d', stroke='#0d0906', sw=3, rx=6), vignette()); p.save()
    s = Pic('stone-slab', 340, 220)
    s.add(R(0, 0, 340, 220, lg([(0, '#8d7e70'), (1, '#6f6258')]), stroke='#4a3c36', sw=3, rx=6),
          P('M20 60 Q120 40 200 80 M160 150 Q240 130 320 170', 'none', stroke='#5e5249', sw=2.5), R(150, 190, 40, 14, '#5e5249', stroke=None, rx=4))
    s.save()
    for i, (px_, py_) in enumerate(pos):
        place('zoom29', 'lock 5 dial N%d' % (i+1), 'lock-dial-digit-1..9', px_+dx, py_+dy, 56, 72, 'target %d' % [3, 5, 6, 4, 6][i])
    place('zoom29', 'lock 5 slab', 'stone-slab.svg', 190, 190, 340, 220, 'frames 3..32 tween y 190 -> 420 (slides down), with alpha 1 -> 0 over 26..32 so it vanishes at the floor; 34 unlock; 35 open')
    place('zoom29', 'lock 5 pt13', 'items: key (item 13)', 300, 260, 120, 90, 'reward on frame 35, in the niche')

    # ---- zoom31: mirror on the ledge ----
    p = Pic('closeup-ledge', 800, 480); grotto_wall(p, 73)
    p.add(P('M60 300 L700 270 L740 340 L40 370 Z', lg([(0, GR[3]), (1, GR[1])]), stroke=dk(GR[1]), sw=3))
    p.add(P('M40 370 L740 340 L740 480 L40 480 Z', '#4a3c36', stroke=None))
    p.add(sunbeam(600, 680, 560, 760, 480, 0.15), vignette()); p.save()
    place('zoom31', 'pt17', 'items: mirror', 300, 190, 200, 120, 'pick-up (pt17, item 17), resting on the ledge')

    # ---- zoom32: mirror target and clue 7 ----
    p = Pic('closeup-beam-wall', 800, 480); grotto_wall(p, 74)
    p.add(sunbeam(180, 250, 400, 450, 250, 0.35))
    p.add(P('M170 0 L260 0 L240 18 L190 18 Z', '#fff3d0', stroke=None, opacity=0.9))
    p.add(R(310, 250, 110, 16, '#888077', stroke='#4a4540', sw=2), R(358, 266, 14, 120, '#888077', stroke='#4a4540', sw=2), EL(365, 252, 40, 8, '#fff3d0', stroke=None, opacity=0.4))
    p.add(R(490, 62, 220, 110, '#6f6258', stroke='#4a3c36', sw=2, rx=20, opacity=0.6))
    p.add(vignette()); p.save()
    m = Pic('mirror-on-bracket', 130, 110, -65, -100)
    m.add(P('M-55 -10 Q-60 -90 0 -96 Q60 -90 55 -10 Z', '#c9a227', stroke='#6b5212', sw=3),
          P('M-44 -16 Q-48 -80 0 -84 Q48 -80 44 -16 Z', lg([(0, '#eef7fa'), (1, '#a9d3e6')]), stroke='#6b8fa0', sw=1.5),
          P('M-30 -60 L-10 -76', 'none', stroke='#ffffff', sw=4), R(-12, -12, 24, 12, '#888077', sw=1.5)); m.save()
    b = Pic('light-beam-reflected', 330, 140)
    b.add(P('M0 120 L330 10 L330 110 L0 140 Z', lg([(0, '#fff3c0', 0.7), (1, '#fff3c0', 0.25)], 0, 0, 1, 0), stroke=None)); b.save()
    g = Pic('clue-7-glow', 240, 120)
    g.add(EL(120, 60, 118, 58, rg([(0, '#fff6cc', 0.95), (1, '#fff6cc', 0)]), stroke=None),
          T(120, 84, '9865', 64, fill='#5a2a10', letter_spacing=6)); g.save()
    place('zoom32', 'mmc mirror', 'mirror-on-bracket.svg (origin at its foot)', 365, 250, 150, 200, 'frame 1 alpha 0; frames 2..12 tween alpha 0 -> 1 and y 220 -> 250')
    place('zoom32', 'mmc beam', 'light-beam-reflected.svg', 375, 35, 330, 140, 'alpha 0 until 12; frames 12..24 alpha 0 -> 1')
    place('zoom32', 'mmc clue 7', 'clue-7-glow.svg', 480, 57, 240, 120, 'alpha 0 until 20; frames 20..40 alpha 0 -> 1: 9 8 6 5 glowing on the wall; 41 unlock; 42 stop')
    place('zoom32', 'mmc.fhit', '(hit zone)', 290, 140, 160, 250, 'the empty bracket in the light')

    # ---- zoom33: lock 6 cabinet ----
    p = Pic('closeup-cabinet', 800, 480); grotto_wall(p, 75)
    p.add(R(130, 30, 460, 420, lg([(0, '#9a6741'), (1, '#6b4329')]), stroke='#3b2416', sw=4, rx=8))
    plate, pos = dial_row(0, 0, 4); dx = 360 - dial_w(4)/2; dy = 46
    p.add(G(plate, tr='translate(%g %g)' % (dx, dy)))
    p.add(R(160, 160, 400, 270, '#1e120a', stroke='#0d0805', sw=3), R(160, 290, 400, 10, '#3d2618', stroke=None), vignette()); p.save()
    for side in ('left', 'right'):
        c = Pic('cabinet-door-' + side, 200, 270)
        c.add(R(0, 0, 200, 270, '#b07a4f', stroke='#5a3a25', sw=3), R(18, 18, 164, 234, lg([(0, '#c08a58'), (1, '#9a6741')]), stroke='#8a5a3b', sw=2),
              C(176 if side == 'left' else 24, 135, 9, '#c9a227', stroke='#6b5212', sw=2))
        c.save()
    for i, (px_, py_) in enumerate(pos):
        place('zoom33', 'lock 6 dial N%d' % (i+1), 'lock-dial-digit-1..9', px_+dx, py_+dy, 56, 72, 'target %d' % [9, 8, 6, 5][i])
    place('zoom33', 'lock 6 left door', 'cabinet-door-left.svg (hinge at its left edge)', 160, 160, 200, 270, 'frames 3..20 tween scaleX 1 -> 0.12')
    place('zoom33', 'lock 6 right door', 'cabinet-door-right.svg', 360, 160, 200, 270,
          'hinge on its right edge: put it in a layer at (560, 160) with the picture at (-200, 0) and tween the layer\'s scaleX 1 -> 0.12 over frames 3..20; 21 unlock; 22 open')
    place('zoom33', 'lock 6 pt18', 'items: star (item 18)', 310, 200, 100, 90, 'reward on frame 22, on the cabinet shelf (y 290)')

    # ---- zoom34: counter lock ----
    p = Pic('closeup-counter-panel', 800, 480); grotto_wall(p, 76)
    p.add(R(150, 40, 420, 300, lg([(0, '#d6b34a'), (1, '#9c7b1a')]), stroke='#6b5212', sw=4, rx=20))
    p.add(R(170, 60, 380, 260, 'none', stroke='#e8cc6a', sw=2, rx=14))
    for cx in (260, 460): p.add(C(cx, 190, 78, '#7a5f16', stroke='#5a4410', sw=3))
    p.add(R(200, 360, 320, 80, '#1a120d', stroke='#0d0906', sw=3, rx=6), vignette()); p.save()
    b1 = Pic('counter-button-triangle', 140, 140)
    b1.add(C(70, 70, 66, lg([(0, '#f2e6cc'), (1, '#cbb893')]), stroke='#8d7b5c', sw=3), P(poly([(30, 98), (70, 28), (110, 98)]), '#c0392b', stroke='#7d241b', sw=3)); b1.save()
    b2 = Pic('counter-button-circle', 140, 140)
    b2.add(C(70, 70, 66, lg([(0, '#f2e6cc'), (1, '#cbb893')]), stroke='#8d7b5c', sw=3), C(70, 70, 36, '#2f5d7c', stroke='#1a3344', sw=3)); b2.save()
    dr = Pic('counter-drawer', 320, 80)
    dr.add(R(0, 0, 320, 80, lg([(0, '#b07a4f'), (1, '#8a5a3b')]), stroke='#5a3a25', sw=3, rx=4), R(130, 30, 60, 16, '#c9a227', stroke='#6b5212', sw=2, rx=6)); dr.save()
    place('zoom34', 'a1 (button, count to 4)', 'counter-button-triangle.svg', 190, 120, 140, 140, 'red triangle, as on the hull (clue 6)')
    place('zoom34', 'a2 (button, count to 5)', 'counter-button-circle.svg', 390, 120, 140, 140, 'blue circle')
    place('zoom34', 'counter lock drawer', 'counter-drawer.svg', 200, 360, 320, 80, 'frames 2..22 tween x 200 -> 176, y 360 -> 374 and scale 1 -> 1.15 (grows about its centre: it slides out toward the player); 24 unlock; 25 open')
    place('zoom34', 'pt19, pt20', 'items: clue paper (19) and (20)', 240, 350, 110, 80, 'rewards on frame 25, on the open drawer: pt19 at (240, 350), pt20 at (370, 350)')

    # ---- zoom40: the alcove (board hotspot, clue-paper pieces, final key) ----
    p = Pic('closeup-alcove', 800, 480); grotto_wall(p, 77)
    p.add(P('M120 480 L120 140 Q360 -20 600 140 L600 480 Z', '#2a1f1a', stroke='#1a120d', sw=4))
    p.add(P('M150 480 L150 160 Q360 20 570 160 L570 480 Z', lg([(0, '#4a3c36'), (1, '#33271f')]), stroke=None))
    p.add(R(210, 330, 180, 110, '#100a07', stroke='#3a2e29', sw=3, rx=8))
    p.add(R(170, 440, 380, 40, GR[2], stroke=dk(GR[1]), sw=2), vignette()); p.save()
    bs = Pic('socket-board-small', 150, 110); bs.add(*[G(board_pic(300, 220), tr='scale(0.5)')]); bs.save()
    bf = Pic('socket-board-small-filled', 150, 110); bf.add(*[G(board_pic(300, 220, True), tr='scale(0.5)')]); bf.save()
    sh = Pic('key-niche-stone', 180, 110)
    sh.add(R(0, 0, 180, 110, lg([(0, '#8d7e70'), (1, '#6f6258')]), stroke='#4a3c36', sw=3, rx=8), P('M20 40 Q90 20 160 50', 'none', stroke='#5e5249', sw=2.5)); sh.save()
    for (nm, left) in (('clue-paper-piece-left', True), ('clue-paper-piece-right', False)):
        c = Pic(nm, 90, 120)
        edge = 'L86 10 L76 30 L88 52 L74 74 L86 96 L80 118' if left else ''
        if left:
            c.add(P('M4 4 L86 4 L76 30 L88 52 L74 74 L86 96 L80 118 L4 116 Z', '#f3e9c9', stroke='#8d7b5c', sw=2),
                  P(poly(star_pts(40, 34, 18, 8)), '#e9c46a', stroke='#6b5212', sw=1.5),
                  G([P('M0 14 L-16 -8 Q0 -20 16 -8 Z', '#f0c9a8', stroke='#8a5a3b', sw=1.5)], tr='translate(40 86)'))
        else:
            c.add(P('M14 4 L86 4 L86 116 L10 118 L16 96 L4 74 L18 52 L6 30 Z', '#f3e9c9', stroke='#8d7b5c', sw=2),
                  P(poly(star_pts(50, 34, 18, 8)), '#e9c46a', stroke='#6b5212', sw=1.5),
                  G([P('M0 14 L-16 -8 Q0 -20 16 -8 Z', '#f0c9a8', stroke='#8a5a3b', sw=1.5)], tr='translate(50 86)'))
        c.save()
    place('zoom40', 'zoom37 (hotspot, 2 frames)', 'socket-board-small.svg (frame 1), socket-board-small-filled.svg (frame 2)', 285, 150, 150, 110, 'the board on the alcove wall; frame 2 when shellstar_hitted')
    place('zoom40', 'clue-paper pieces . c1', 'clue-paper-piece-left.svg', 452, 170, 90, 120, 'frames 1..2 at (470, 60); frames 2..24 tween to (452, 170); shown only while piece1_taken')
    place('zoom40', 'clue-paper pieces . c2', 'clue-paper-piece-right.svg', 526, 170, 90, 120, 'frames 1..2 at (600, 60); frames 2..24 tween to (526, 170) so the torn edges meet; shown only while piece2_taken; 25 unlock; 26 stop')
    place('zoom40', 'final key . niche stone', 'key-niche-stone.svg', 210, 330, 180, 110, 'frames 2..26 tween y 330 -> 450 and alpha 1 -> 0 (sinks away); 29 unlock; 30 stop')
    place('zoom40', 'final key . pt21', 'items: key (item 21)', 250, 350, 100, 70, 'reward on frame 30, in the niche')

    # ---- zoom37: the socket board ----
    p = Pic('closeup-socket-board', 800, 480); grotto_wall(p, 78)
    p.add(R(0, 0, 800, 480, '#000000', stroke=None, opacity=0.25)); p.add(vignette()); p.save()
    sb = Pic('socket-board', 500, 366); sb.add(*[G(board_pic(300, 220), tr='scale(%g)' % (500/300.0))]); sb.save()
    gl = Pic('socket-glow', 160, 160, -80, -80)
    gl.add(C(0, 0, 78, rg([(0, '#fff3c0', 0.9), (1, '#fff3c0', 0)]), stroke=None)); gl.save()
    place('zoom37', 'smc', 'socket-board.svg', 110, 57, 500, 366, 'single frame; shit covers the whole board')
    place('zoom37', 'smc.shit', '(hit zone)', 110, 57, 500, 366, '')
    s = 500/300.0
    for (nm, cx, cy, pic, frames) in [('a1', 0.27, 0.3, 'socket-star-filled', (21, 22)), ('a2', 0.73, 0.3, 'socket-star-filled', (19, 20)),
                                      ('a3', 0.27, 0.72, 'socket-shell-filled', (19, 20)), ('a4', 0.73, 0.72, 'socket-shell-filled', (20, 21))]:
        X = 110 + 300*cx*s; Y = 57 + 220*cy*s
        place('zoom37', 'smc.%s' % nm, pic + '.svg + socket-glow.svg (both around their centre)', round(X), round(Y), 110, 110,
              'frame 1 empty (alpha 0); frames 2..%d tween scale 1.6 -> 1 and alpha 0 -> 1, glow alpha 0 -> 1 -> 0; %d unlock; %d last frame (filled)' % (frames[0]-2, frames[0], frames[1]))
