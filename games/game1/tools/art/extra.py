from lib import C, EL, G, L, P, Pic, R, T, dk, item_art, lg, poly, rg, rnd, star_pts
from props import place
from obj1 import (ROCK, barrel, boat_hull, cabin, cave_mouth, cliff, crate, cupboard_body, cupboard_door,
                  grass_tuft, gull, kite, pier, sand, sea, sea_chest)
from obj1 import blob
from inner import inner_bg
from room2 import anchor_shape, water, bubbles
from close1 import wall_planks
from mvkit.surfaces import vignette
import room1

def iner_anchor():
    p = Pic('inner-anchor', 800, 480); inner_bg(p, '#3a4a52')
    # the anchor seen close: shank across the view, ring at the left, the crown and an arm at the right
    p.add(EL(370, 372, 300, 26, '#000000', stroke=None, opacity=0.3))
    p.add(C(110, 290, 62, 'none', stroke='#343b40', sw=34), C(110, 290, 62, 'none', stroke='#6f7a80', sw=26),
          P('M70 262 A62 62 0 0 1 150 246', 'none', stroke='#a3adb2', sw=6, opacity=0.7))
    p.add(R(160, 232, 440, 116, lg([(0, '#8d989e'), (0.45, '#66737a'), (1, '#3f484d')]), stroke='#262c30', sw=4, rx=22))
    p.add(R(196, 200, 40, 180, lg([(0, '#7d888e'), (1, '#4f5a60')], 0, 0, 1, 0), stroke='#262c30', sw=4, rx=10))
    p.add(P('M600 180 Q700 200 690 290 Q680 380 600 400 L590 348 Q640 340 640 290 Q640 240 590 232 Z', lg([(0, '#7d888e'), (1, '#4a545a')]), stroke='#262c30', sw=4))
    p.add(P('M176 300 Q150 360 120 380 M186 300 Q176 380 150 420', 'none', stroke='#8a6a3e', sw=9), P('M176 300 Q150 360 120 380 M186 300 Q176 380 150 420', 'none', stroke='#c9a36a', sw=5))
    p.add(T(418, 318, '76452', 78, fill='#e9e4d6', letter_spacing=10, stroke='#262c30', sw=4))
    p.save()
    gr = Pic('anchor-grime', 400, 150)
    r = rnd(44); parts = [P(blob(200, 75, 196, 66, 12, 0.08, 4), '#5f7a4e', stroke='#3f5634', sw=2)]
    for i in range(34):
        parts.append(C(r.uniform(24, 376), r.uniform(28, 122), r.uniform(8, 20), r.choice(['#c8c0a8', '#6e8a5a', '#7d9a68', '#b8b096', '#8a6a4e']), stroke='#5a5444', sw=1.5))
    for i in range(6):
        x = r.uniform(30, 360)
        parts.append(P('M%g 20 q-12 40 6 70 q10 20 -4 46' % x, 'none', stroke='#4f7a45', sw=6))
    gr.add(*parts); gr.save()
    br = Pic('brush-scrubbing', 220, 200, -110, -100); br.add(item_art(9, 3.0, 0, 0, 18)); br.save()
    place('iner4', '(inner view of item 11 Anchor)', 'inner-anchor.svg', 0, 0, 800, 480, 'the shank with 7 6 4 5 2 engraved (clue 4), covered by amc\'s grime until brushed')
    place('iner4', 'amc grime', 'anchor-grime.svg', 220, 216, 400, 150, 'frames 1..2 alpha 1; 2..40 alpha 1 -> 0; gone from 41')
    place('iner4', 'amc brush', 'brush-scrubbing.svg (around its centre)', 300, 250, 220, 200,
          'frames 2..40 alpha 1, x keyframes 300, 540, 320, 560, 340, 540 every 6 frames (scrubs to and fro), y 250 -> 300; hidden from 41; 45 unlock; 46 "a1" stop')
    place('iner4', 'amc.bhit', '(hit zone)', 160, 216, 460, 150, 'the shank')

def iner_paper():
    p = Pic('inner-clue-paper', 800, 480); inner_bg(p, '#5a3a25')
    p.add(G([P('M4 4 L180 4 L166 60 L190 120 L162 180 L186 240 L176 296 L4 292 Z', '#f3e9c9', stroke='#8d7b5c', sw=3),
             P('M196 4 L372 4 L372 292 L188 296 L198 240 L174 180 L200 120 L178 60 Z', '#f3e9c9', stroke='#8d7b5c', sw=3)], tr='translate(170 90)'))
    p.add(G([R(0, 0, 260, 190, 'none', stroke='#5a3a25', sw=4, rx=12)], tr='translate(226 140)'))
    for (cx, cy, k) in [(296, 190, 's'), (426, 190, 's'), (296, 280, 'h'), (426, 280, 'h')]:
        p.add(C(cx, cy, 36, 'none', stroke='#8a5a3b', sw=3))
        if k == 's': p.add(P(poly(star_pts(cx, cy, 28, 12)), '#e9c46a', stroke='#6b5212', sw=2))
        else: p.add(G([P('M0 14 L-22 -12 Q0 -26 22 -12 Z', '#f0c9a8', stroke='#8a5a3b', sw=1.5), P('M0 14 L-10 -19 M0 14 L0 -22 M0 14 L10 -19', 'none', stroke='#8a5a3b', sw=1.2)], tr='translate(%g %g) scale(1.4)' % (cx, cy)))
    p.save()
    place('iner5', '(inner view of items 19 and 20, clue 8)', 'inner-clue-paper.svg', 0, 0, 800, 480, 'the two torn halves joined: the board with two stars above and two shells below')

def transition():
    p = Pic('transition-dive', 800, 1200)
    p.add(P('M0 300 Q100 270 200 300 T400 300 T600 300 T800 300 L800 1200 L0 1200 Z', lg([(0, '#6fb0d0'), (0.3, '#3f84aa'), (0.6, '#2f6f93'), (1, '#1b4660')]), stroke='#f7efdc', sw=6))
    r = rnd(91)
    for i in range(40):
        p.add(C(r.uniform(0, 800), r.uniform(320, 1200), r.uniform(4, 14), '#d8f0f8', stroke='#a9d3e6', sw=1.5, opacity=0.5))
    p.add(P('M300 300 Q330 240 360 300 Q400 220 440 300 Q470 250 500 300', 'none', stroke='#ffffff', sw=8, opacity=0.9))
    p.save()
    place('zoom12', '(view background)', 'closeup-pier.svg', 0, 0, 800, 480, 'the pier, from where the diver jumps')
    place('zoom12', 'transition', 'transition-dive.svg (800 x 1200)', 0, 480, 800, 1200,
          'frames 1..14 tween y 480 -> -300 (the wave rises over the pier until the water fills the screen); 14..33 tween y -300 -> -720 (sinking into the deep, bubbles rushing up); frame 33 jumps to main2')

def screens():
    p = Pic('screen-start', 800, 480)
    p.add(R(0, 0, 800, 240, lg([(0, '#6f6a8c'), (0.45, '#d98a6a'), (0.85, '#f3c38a'), (1, '#f7dcae')]), stroke=None))
    p.add(C(420, 206, 140, rg([(0, '#ffe3a8', 0.9), (1, '#ffe3a8', 0)]), stroke=None), C(420, 206, 30, '#ffe7b0', stroke='#f3c070', sw=2))
    p.add(R(0, 205, 800, 150, lg([(0, '#c98f6e'), (0.2, '#6f7f95'), (1, '#3b5a72')]), stroke=None))
    r = rnd(33)
    for i in range(22):
        y = r.uniform(212, 330); w_ = r.uniform(10, 50) * (1 - (y-205)/200.0)
        p.add(L(420 - w_/2 + r.uniform(-30, 30), y, 420 + w_/2 + r.uniform(-30, 30), y, '#ffd9a0', 2, opacity=0.7))
    for (x, y, s_) in [(300, 120, 0.9), (330, 100, 0.7), (520, 90, 0.8)]:
        p.add(gull(x, y, s_))
    p.add(P('M0 205 L0 186 Q40 176 90 184 Q130 190 170 205 Z', '#7a6a7a', stroke=None))
    p.add(*pier())
    p.add(*sand(335))
    p.add(R(0, 335, 800, 145, '#f3b27a', stroke=None, opacity=0.12))
    p.add(*cliff())
    p.add(P('M560 120 L590 70 Q620 50 660 46 L800 40 L800 480 L470 480 L486 400 Q500 340 520 300 L535 210 Q545 150 560 120 Z', '#e08a5a', stroke=None, opacity=0.18))
    p.add(*cave_mouth(612, 322, 104, 96))
    p.add(P(blob(566, 112, 30, 14, 8, 0.2, 7), '#6e8c4d', stroke='#4f6a35', sw=1.5))
    p.add(kite(566, 96, 0.3, 20))
    p.add(*cabin())
    p.add(C(133, 118, 12, '#ffd27a', stroke='#6b5212', sw=1.5), C(133, 118, 30, rg([(0, '#ffd27a', 0.5), (1, '#ffd27a', 0)]), stroke=None))
    p.add(G(cupboard_body(), tr='translate(40 160)'), G(cupboard_door(), tr='translate(45 165)'))
    p.add(*crate(14, 382, 78, 64, 3), *crate(92, 410, 52, 40, 4), *barrel(266, 318, 54, 70), boat_hull(150, 398, 0.62), *sea_chest(598, 408, 96, 54))
    for (x, y, sd) in [(112, 372, 1), (300, 362, 2), (250, 470, 4), (560, 470, 6)]:
        p.add(*grass_tuft(x, y, 1.1, seed=sd))
    p.add(R(0, 0, 800, 480, lg([(0, '#5a2a3a', 0.18), (0.5, '#000000', 0), (1, '#2a1810', 0.35)]), stroke=None))
    p.add(R(0, 0, 800, 480, rg([(0.55, '#000000', 0), (1, '#100a08', 0.45)], 0.5, 0.5, 0.75), stroke=None))
    p.save()
    q = Pic('screen-instructions', 800, 480)
    q.add(*wall_planks(0, 480, 17))
    q.add(R(0, 0, 800, 480, '#1a0f08', stroke=None, opacity=0.35))
    q.add(P('M90 50 L690 40 L700 420 L80 430 Z', lg([(0, '#f7efdc'), (1, '#e6d3aa')]), stroke='#8d7b5c', sw=3))
    q.add(P('M90 50 L690 40 L700 420 L80 430 Z', 'none', stroke='#c9b48c', sw=1.5, transform='translate(8 8) scale(0.98)'))
    for (x, y) in [(100, 60), (680, 52), (688, 410), (92, 418)]: q.add(C(x, y, 7, '#c0392b', stroke='#7d241b', sw=2))
    q.add(P('M96 120 Q130 110 150 84 Q170 60 210 56', 'none', stroke='#c9b48c', sw=2.5, opacity=0.7))
    q.add(P('M560 420 Q600 396 640 400 Q670 402 694 380', 'none', stroke='#c9b48c', sw=2.5, opacity=0.7))
    cx, cy = 626, 370
    q.add(C(cx, cy, 26, 'none', stroke='#b5a07c', sw=2), C(cx, cy, 19, 'none', stroke='#c9b48c', sw=1.2))
    q.add(P(poly([(cx, cy-34), (cx+6, cy), (cx, cy+34), (cx-6, cy)]), '#c0392b', stroke='#7d241b', sw=1.2, opacity=0.85))
    q.add(P(poly([(cx-34, cy), (cx, cy-6), (cx+34, cy), (cx, cy+6)]), '#2f5d7c', stroke='#1d3a4d', sw=1.2, opacity=0.85))
    q.add(vignette()); q.save()
    c = Pic('screen-congratulations', 800, 480)
    c.add(R(0, 0, 800, 300, lg([(0, '#e9a878'), (0.5, '#f3cfa0'), (1, '#fff1d0')]), stroke=None))
    c.add(C(600, 262, 150, rg([(0, '#fff3d0', 0.95), (1, '#fff3d0', 0)]), stroke=None), C(600, 262, 42, '#ffe3a0', stroke='#f3c070', sw=2))
    c.add(*sea(262, 480))
    for i in range(16):
        r = rnd(i); x = r.uniform(480, 760); y = r.uniform(272, 380)
        c.add(L(x, y, x + r.uniform(20, 50), y, '#ffe9b0', 3, opacity=0.8))
    c.add(P('M0 300 Q60 296 90 310 L70 320 Z', '#6f8da0', stroke=None))
    # the cliff top: grass, the rock edge, the grotto's door we came out of
    c.add(P('M0 480 L0 330 Q200 300 380 330 Q520 356 560 420 L600 480 Z', lg([(0, '#8fb060'), (1, '#6e8c4d')]), stroke='#5f7a43', sw=2.5))
    c.add(P('M380 330 Q520 356 560 420 L600 480 L560 480 Q520 400 400 356 Z', ROCK[2], stroke=dk(ROCK[0]), sw=2))
    c.add(P(blob(110, 352, 60, 22, 9, 0.1, 3), ROCK[3], stroke=dk(ROCK[0]), sw=2))
    c.add(P('M80 352 L80 318 Q110 292 140 318 L140 352 Z', '#1a120d', stroke='#3a2e29', sw=3))
    c.add(G([P('M0 0 L0 -60 Q0 -80 30 -80 Q60 -80 60 -60 L60 0 Z', '#8a5a3b', stroke='#4e3020', sw=2)], tr='translate(80 352) scale(0.5 0.55) skewY(-8)'))
    for (x, y) in [(200, 400), (300, 440), (60, 430), (420, 420), (250, 360)]:
        c.add(P('M%g %g l-6 -16 M%g %g l0 -20 M%g %g l6 -16' % (x, y, x, y, x, y), 'none', stroke='#5f7a43', sw=3))
    # signboard for the score
    c.add(R(236, 214, 12, 120, '#6b4329', stroke='#3b2416', sw=2), R(552, 214, 12, 120, '#6b4329', stroke='#3b2416', sw=2))
    c.add(R(200, 90, 400, 150, lg([(0, '#d9a66b'), (1, '#b07a4f')]), stroke='#6b4329', sw=3, rx=12))
    c.add(R(214, 104, 372, 122, 'none', stroke='#8a5a3b', sw=2, rx=8))
    for (x, y, s_) in [(120, 80, 1.2), (170, 120, 0.9), (680, 70, 1.0), (720, 110, 0.8)]:
        c.add(P('M%g %g q%g %g %g 0 q%g %g %g 0' % (x, y, 10*s_, -10*s_, 20*s_, 10*s_, -10*s_, 20*s_), 'none', stroke='#4a3c36', sw=2.5))
    c.save()
    place('start', '(background)', 'screen-start.svg', 0, 0, 800, 480, 'the beach at sunset; free sky for the title at x 280-540, y 30-170; Play / Continue on the sand, x 300-560, y 360-460')
    place('inst', '(background)', 'screen-instructions.svg', 0, 0, 800, 480, 'a sea chart pinned to the cabin wall; text area x 120-660, y 80-330 (a compass rose sits at the lower right, around 626, 370)')
    place('cong', '(background)', 'screen-congratulations.svg', 0, 0, 800, 480, 'the cliff top at sunrise, the grotto\'s door open behind; a signboard (x 214-586, y 104-226) for the title and the score; Play again / main menu below it, on the grass')


def title_board():
    """The start screen's title: a weathered plank board on two ropes, for the baked title."""
    p = Pic('title-board', 460, 96)
    p.add(L(60, 0, 74, 22, '#6b5236', 4), L(400, 0, 386, 22, '#6b5236', 4))
    p.add(R(4, 24, 452, 68, '#000000', stroke=None, rx=12, opacity=0.28))
    p.add(R(0, 18, 452, 68, lg([(0, '#b07a4f'), (0.55, '#8a5a3b'), (1, '#6e4630')]), stroke='#4d3120', sw=2.5, rx=12))
    for y in (40, 62):
        p.add(L(14, y, 438, y, '#6e4630', 1.5, opacity=0.6))
    p.add(R(10, 26, 432, 52, 'none', stroke='#d9a66b', sw=1.5, rx=8, opacity=0.55))
    for x, y in ((22, 34), (430, 34), (22, 72), (430, 72)):
        p.add(C(x, y, 4.5, '#c9a227', stroke='#7d6410', sw=1.2))
    p.save()
    place('start', 'title board', 'title-board.svg', 40, 44, 460, 96, 'the baked title centred on it (270, 96)')


def hint_arrow():
    """The arrow of a hint card's picture: from what to use to where it goes."""
    p = Pic('hint-arrow', 34, 24, 0, -12)
    p.add(P('M2 -5 L18 -5 L18 -11 L32 0 L18 11 L18 5 L2 5 Z', '#c9a227', stroke='#7d6410', sw=1.8))
    p.save()
