from lib import C, EL, G, L, P, Pic, R, T, clip, dk, lg, rg, rnd
from obj1 import (ROCK, SAND, barrel, boat_hull, bottle, boulder_local, cairn_base, cairn_top_local, crate,
                  cupboard_body, door_leaf, kite, ladder_local, matchbox_local, planks, rocket_local, sea,
                  sky, stone)
from mvkit.surfaces import vignette
from props import dial_row, dial_w, place
from obj1 import sitting_gull

def wall_planks(y0=0, y1=480, seed=1):
    out = planks(0, y0, 800, y1-y0, 8, ['#a87650', '#9c6b46', '#ae7d55', '#a0704b'], seed=seed, sw=2)
    out.append(R(0, y0, 800, y1-y0, lg([(0, '#fff0d0', 0.12), (1, '#3a2414', 0.3)], 0, 0, 1, 0.6), stroke=None))
    return out
def sand_close(y0=260, seed=9):
    out = [R(0, y0, 800, 480-y0, lg([(0, SAND[2]), (1, SAND[0])]), stroke=None)]
    r = rnd(seed)
    for i in range(90):
        x, y = r.uniform(0, 800), r.uniform(y0+10, 480)
        out.append(EL(x, y, r.uniform(2, 5), r.uniform(1.2, 2.5), '#c9b48c', stroke=None, opacity=0.6))
    for i in range(6):
        x, y = r.uniform(30, 770), r.uniform(y0+40, 470)
        out.append(P('M%g %g q10 -8 20 0' % (x, y), 'none', stroke='#c2ab80', sw=2, opacity=0.8))
    return out
def shell_deco(x, y, s, col='#f0c9a8', rot=0):
    g = [P('M0 0 L-16 -22 Q0 -32 16 -22 Z', col, sw=1.5), P('M0 0 L-8 -27 M0 0 L0 -30 M0 0 L8 -27', 'none', stroke=dk(col), sw=1.2)]
    return G(g, tr='translate(%g %g) rotate(%g) scale(%g)' % (x, y, rot, s))
def seaweed(x, y, s=1, col='#5e7f4a'):
    return G([P('M0 0 Q-10 -30 4 -60 Q14 -80 2 -100 M0 0 Q14 -24 10 -50', 'none', stroke=col, sw=6)], tr='translate(%g %g) scale(%g)' % (x, y, s))

# ---------- zoom1: the shelf high on the cabin wall ----------
def z_shelf():
    p = Pic('closeup-shelf', 800, 480)
    p.add(*wall_planks())
    # the cupboard, scaled from the room (room 64 wide -> here 320)
    s = 5.0
    cb = G(cupboard_body(), tr='translate(200 110) scale(%g)' % s)
    p.add(R(130, 360, 460, 30, '#7b4f33', sw=2.5), P('M170 390 L170 440 L220 390 Z', '#7b4f33', sw=2), P('M550 390 L550 440 L500 390 Z', '#7b4f33', sw=2))
    p.add(G([R(0, 0, 64, 50, '#8a5a3b', sw=0.5, rx=0.5), R(5, 5, 54, 40, '#3d2618', stroke='#2a1a10', sw=0.3),
             R(5, 28, 54, 1.2, '#6b4329', stroke=None), R(-3, -5, 70, 7, '#a06f49', sw=0.4, rx=0.3)], tr='translate(200 110) scale(5 5)'))
    # ladder top peeking in from below
    p.add(G(ladder_local(200, 90), tr='translate(600 300)'))
    p.add(vignette())
    p.save()
    d = Pic('shelf-door', 270, 200)
    d.add(R(1, 1, 268, 198, '#c08a58', sw=2.5, rx=4), R(22, 22, 226, 156, '#b07a4f', stroke='#8a5a3b', sw=2),
          R(34, 34, 202, 132, lg([(0, '#c99764'), (1, '#a87248')]), stroke='#8a5a3b', sw=1.5),
          C(238, 100, 12, '#c9a227', sw=2), C(234, 96, 4, '#f2dc8a', stroke=None),
          R(-6, 24, 22, 16, '#555049', sw=1.5), R(-6, 160, 22, 16, '#555049', sw=1.5))
    d.save()
    place('zoom1', 'shelf', 'closeup-shelf.svg', 0, 0, 800, 480, 'background')
    place('zoom1', 'shelf.shelf (opener)', 'shelf-door.svg', 225, 135, 270, 200,
          'door leaf, hinge at its left edge (origin): frames 2..14 tween scaleX 1 -> -0.25 (swings open to the left), frame 15 "a1" stays at -0.25')
    place('zoom1', 'shelf.pt6', 'items: match box', 305, 180, 110, 70, 'reward on frame 15, lies on the cupboard\'s middle shelf (y 250)')

# ---------- zoom3: the barrel with the cup ----------
def z_barrel():
    p = Pic('closeup-barrel', 800, 480)
    p.add(*sky(800, 200), *sea(150, 360))
    p.add(*[G(wall_planks(0, 330, 3), clip_path=clip('<rect x="0" y="0" width="560" height="330"/>'))])
    p.add(R(548, 0, 18, 340, '#8a5a3b', stroke='#5a3a25', sw=2))
    p.add(R(0, 330, 566, 20, '#8c7c6a', stroke='#6a5c4e', sw=2), *sand_close(350, 4))
    p.add(*[G(barrel(0, 0, 56, 74), tr='translate(400 150) scale(5.2)')])
    p.add(vignette())
    p.save()
    place('zoom3', 'pt2', 'items: cup', 345, 70, 110, 110, 'pick-up (pt2, item 2), stands on the barrel lid; the lid top is at y 150')

# ---------- zoom10: the cave with its boulder ----------
def z_cave():
    p = Pic('closeup-cave', 800, 480)
    p.add(R(0, 0, 800, 480, lg([(0, ROCK[1]), (1, ROCK[0])]), stroke=None))
    p.add(P('M80 480 Q60 200 230 70 Q400 -10 570 70 Q740 200 720 480 Z', rg([(0, '#3a2c24'), (1, '#15100d')], 0.5, 0.55, 0.6), stroke=dk(ROCK[0], 0.6), sw=4))
    # niche in the back where the ladder lies
    p.add(P('M210 380 Q220 230 400 210 Q580 230 590 380 Z', '#0d0a08', stroke='#2a201a', sw=3))
    p.add(P('M150 480 L210 380 L590 380 L650 480 Z', lg([(0, '#4a3a30'), (1, '#6a5446')]), stroke='#2a201a', sw=2))
    r = rnd(8)
    for i in range(8):
        x = r.uniform(160, 640); y = r.uniform(400, 470)
        p.add(*stone(x, y, r.uniform(10, 22), r.uniform(6, 10), 30+i, ROCK[1]))
    p.add(P('M0 0 L800 0 L800 120 Q700 40 560 40 Q400 10 240 40 Q100 40 0 120 Z', ROCK[2], stroke=dk(ROCK[0]), sw=2.5))
    p.add(vignette()); p.save()
    b = Pic('cave-boulder', 260, 240, -130, -120)
    b.add(*[G(boulder_local(46), tr='scale(2.6)')])
    b.save()
    place('zoom10', 'cave', 'closeup-cave.svg', 0, 0, 800, 480, 'background')
    place('zoom10', 'cave.cave (opener)', 'cave-boulder.svg', 400, 318, 260, 240,
          'boulder drawn around its centre; frames 2..22 tween x 400 -> 640 and rotation 0 -> 120 (it rolls aside), frame 23 "a1" at x 640')
    place('zoom10', 'cave.pt1', 'items: ladder', 300, 300, 200, 70, 'reward on frame 23, lying in the niche behind the boulder')

# ---------- zoom4: the sand with the bottle ----------
def z_sand():
    p = Pic('closeup-sand', 800, 480)
    p.add(*sea(0, 120), *sand_close(110, 2))
    p.add(P('M0 120 Q200 100 400 122 T800 118 L800 150 Q400 160 0 146 Z', '#f7efdc', stroke=None, opacity=0.6))
    p.add(seaweed(100, 470, 1.2), seaweed(700, 470, 1.0, '#6e8c4d'), *stone(640, 300, 40, 18, 3, ROCK[3]), *stone(150, 380, 30, 14, 4))
    p.add(EL(420, 300, 150, 30, '#c9b48c', stroke=None, opacity=0.6))
    p.add(vignette()); p.save()
    place('zoom4', 'pt5', 'items: bottle', 280, 220, 280, 110, 'pick-up (pt5, item 5), lying on its side over the sand dent at y 300')

# ---------- zoom11: the end of the pier (Box pick-up, launch result) ----------
def z_pier():
    p = Pic('closeup-pier', 800, 480)
    p.add(*sky(800, 200)); p.add(*sea(170, 480))
    p.add(P('M60 480 L230 250 L570 250 L740 480 Z', lg([(0, '#a3704a'), (1, '#c99764')]), stroke='#6b4329', sw=3))
    for i in range(1, 9):
        t = i/9.0; y = 250 + 230*t
        xl = 230 - 170*t; xr = 570 + 170*t
        p.add(L(xl, y, xr, y, '#7b4f33', 2.2))
    for (x, h) in [(230, 70), (570, 70)]:
        p.add(R(x-10, 250-h, 20, h+10, '#7b4f33', sw=2, rx=3))
    p.add(P('M230 190 Q400 220 570 190', 'none', stroke='#c9b48c', sw=4))
    for i in range(1, 9):
        t = i/9.0; y = 250 + 230*t; xl = 230 - 170*t; xr = 570 + 170*t
        for f in (0.08, 0.5, 0.92):
            p.add(C(xl + (xr-xl)*f, y - 6 - 8*t, 1.5 + 2*t, '#6b4329', stroke=None))
    p.add(R(130, 400, 44, 50, '#4a4a4a', stroke='#2a2a2a', sw=2, rx=6), EL(152, 400, 30, 9, '#5e5e5e', stroke='#2a2a2a', sw=2))
    p.add(P('M130 420 Q100 430 120 450 Q150 470 200 460 Q240 452 230 480', 'none', stroke='#b5a482', sw=6))
    p.add(sitting_gull(560, 176, 2.0))
    p.add(P('M0 186 Q40 170 100 176 Q140 180 170 186 Z', '#6f8da0', stroke=None))
    p.add(P('M0 300 Q40 280 80 300 M700 260 Q740 240 780 260', 'none', stroke='#a9d3e6', sw=2))
    p.add(vignette()); p.save()
    r = Pic('launch-result', 120, 150)
    r.add(L(60, 148, 52, 70, '#7a5a3a', 4),
          P('M44 78 L44 38 Q52 20 62 38 L62 78 Z', '#5a4a44', stroke='#2e2420', sw=2),
          P('M44 60 L62 64', 'none', stroke='#8a7a70', sw=3),
          C(70, 26, 12, '#bdb3a6', stroke=None, opacity=0.7), C(84, 12, 9, '#cfc6ba', stroke=None, opacity=0.55), C(60, 10, 7, '#cfc6ba', stroke=None, opacity=0.45))
    r.save()
    place('zoom11', 'pt3 clip (pick-up)', 'items: box', 330, 300, 140, 100, 'PickupMc child pt3 (item 3 Box) on the planks')
    place('zoom11', 'launch result (state view)', 'launch-result.svg', 560, 260, 120, 150,
          'frame 1..35 hidden (alpha 0); frame 36 "a1" (after the launch) visible: the spent rocket stuck in the planks, smoking')

# ---------- zoom30: the wall below the shelf (ladder zone) ----------
def z_wall():
    p = Pic('closeup-cabin-wall', 800, 480)
    p.add(*wall_planks(0, 400, 5))
    p.add(R(40, 30, 720, 34, '#7b4f33', sw=2.5), P('M110 64 L110 120 L170 64 Z', '#7b4f33', sw=2), P('M690 64 L690 120 L630 64 Z', '#7b4f33', sw=2))
    p.add(R(160, -10, 480, 40, '#8a5a3b', sw=2.5))
    p.add(R(0, 400, 800, 24, '#8c7c6a', stroke='#6a5c4e', sw=2), *sand_close(424, 6))
    p.add(EL(400, 440, 140, 12, '#b7a27a', stroke=None, opacity=0.7))
    p.add(C(790, 260, 110, 'none', stroke='#f7efdc', sw=50), C(790, 260, 110, 'none', stroke='#c0392b', sw=50, stroke_dasharray='86 86'),
          C(790, 260, 136, 'none', stroke='#9c8e78', sw=3), C(790, 260, 84, 'none', stroke='#9c8e78', sw=3))
    p.add(vignette()); p.save()
    l = Pic('ladder-placed', 150, 420)
    l.add(*[G(ladder_local(420, 150), tr='')])
    l.save()
    lr = Pic('ladder-placed-room', 40, 150)
    lr.add(*ladder_local(150, 40)); lr.save()
    place('zoom30', 'lhit', '(hit zone)', 250, 40, 300, 420, 'zone of the ladder rule: the wall under the shelf')
    place('zoom30', 'ladder', 'ladder-placed.svg', 325, 30, 150, 420, 'shown while ladder_hitted')

# ---------- zoom7: clue 2 on the upturned boat ----------
def z_boat():
    p = Pic('closeup-boat', 800, 480)
    p.add(*sea(0, 150), *sand_close(140, 7))
    p.add(boat_hull(20, 120, 2.92, digits=None))
    # painted digits, big and clear
    p.add(R(170, 245, 460, 84, '#f7efdc', stroke='#8d7b5c', sw=2, rx=10, opacity=0.9))
    p.add(T(400, 312, '352143', 66, fill='#1f3d52', letter_spacing=10))
    p.add(vignette()); p.save()

# ---------- zoom9: the crates with Box 7 ----------
def z_crates():
    p = Pic('closeup-crates', 800, 480)
    p.add(*wall_planks(0, 300, 8), R(0, 300, 800, 20, '#8c7c6a', stroke='#6a5c4e', sw=2), *sand_close(320, 5))
    p.add(*crate(120, 240, 400, 230, 11), *crate(520, 330, 220, 140, 12))
    p.add(G([C(0, -36, 8, 'none', stroke='#2f4f6c', sw=5), L(0, -28, 0, 30, '#2f4f6c', 6), L(-18, -16, 18, -16, '#2f4f6c', 5),
             P('M-30 10 Q-24 36 0 36 Q24 36 30 10', 'none', stroke='#2f4f6c', sw=6)], tr='translate(430 360)', opacity='0.55'))
    for i in range(7):
        p.add(P('M%g 330 Q%g 380 %g 470' % (540 + i*28, 560 + i*28, 548 + i*30), 'none', stroke='#8d8468', sw=2.5))
    for j in range(4):
        p.add(P('M540 %g Q640 %g 740 %g' % (350 + j*34, 362 + j*34, 352 + j*34), 'none', stroke='#8d8468', sw=2.5))
    p.add(EL(320, 240, 120, 10, '#6b4329', stroke=None, opacity=0.35))
    p.add(vignette()); p.save()
    place('zoom9', 'pt7', 'items: box (item 7)', 230, 140, 180, 110, 'pick-up (pt7, item 7) on the big crate, top at y 240')

# ---------- zoom27: the cabin door ----------
def z_door():
    p = Pic('closeup-cabin-door', 800, 480)
    p.add(*wall_planks(0, 440, 9))
    # doorway, dark interior with a hook (the brush hangs there)
    p.add(R(250, 20, 300, 430, '#5a3a25', stroke='#3b2416', sw=4))
    p.add(R(262, 30, 276, 420, rg([(0, '#3a2618'), (1, '#140c07')], 0.5, 0.4, 0.7), stroke='#2a1a10', sw=2))
    p.add(R(262, 220, 276, 8, '#4a3020', stroke=None), P('M400 150 q0 -16 12 -16', 'none', stroke='#888077', sw=5))
    p.add(R(0, 440, 800, 40, '#8c7c6a', stroke='#6a5c4e', sw=2), R(240, 440, 320, 14, '#6e5c4a', sw=2))
    p.add(vignette()); p.save()
    d = Pic('cabin-door-leaf', 276, 420)
    d.add(*[G(door_leaf(66, 122), tr='scale(%g %g)' % (276/66.0, 420/122.0))])
    d.save()
    place('zoom27', 'door', 'closeup-cabin-door.svg', 0, 0, 800, 480, 'background (doorway and the dark room behind)')
    place('zoom27', 'door.door (opener)', 'cabin-door-leaf.svg', 262, 30, 276, 420,
          'door leaf, hinge at its left edge (origin): frames 2..21 tween scaleX 1 -> 0.12, frame 22 "a1" at 0.12')
    place('zoom27', 'door.pt9', 'items: brush', 360, 150, 110, 150, 'reward on frame 22, hanging from the hook at (410, 150)')

# ---------- zoom6: clue 3 on the fallen kite ----------
def z_kite():
    p = Pic('closeup-kite', 800, 480)
    p.add(*sand_close(0, 12))
    p.add(kite(400, 200, 3.4, rot=-8, digits=None))
    p.add(G([P('M-118 -10 L118 -10 L118 58 L-118 58 Z', '#f7efdc', stroke='#b07a4f', sw=2, opacity=0.92),
             T(0, 44, '246', 56, fill='#1f3d52', letter_spacing=18)], tr='translate(400 210) rotate(-8)'))
    p.add(seaweed(660, 470, 1.0), vignette()); p.save()

# ---------- zoom26: lock 3 on the sea chest ----------
def chest_front(x, y, w, h):
    out = [R(x, y, w, h, lg([(0, '#9a6741'), (1, '#6b4329')]), sw=3, rx=8)]
    out += planks(x+4, y+4, w-8, h-8, 4, ['#946240', '#8a5a3b', '#9c6946'], seed=21, sw=1.5)
    for bx in (x+40, x+w-70):
        out.append(R(bx, y, 30, h, lg([(0, '#e0bd4a'), (1, '#a3831f')], 0, 0, 1, 0), stroke='#6b5212', sw=2))
        for k in range(4): out.append(C(bx+15, y+20+k*(h-40)/3.0, 3, '#7a5f16', sw=1))
    return out
def z_chest():
    p = Pic('closeup-chest', 800, 480)
    p.add(R(0, 0, 800, 480, lg([(0, ROCK[2]), (1, ROCK[1])]), stroke=None))
    p.add(P('M0 120 Q200 90 420 130 Q600 150 800 100', 'none', stroke=dk(ROCK[1]), sw=3, opacity=0.6))
    p.add(*sand_close(330, 13))
    # interior (seen when the lid is gone)
    p.add(R(150, 160, 500, 50, '#24160c', stroke='#140c07', sw=3, rx=6))
    p.add(*chest_front(120, 190, 560, 240))
    plate, pos = dial_row(0, 0, 3)
    w = dial_w(3)
    p.add(G(plate, tr='translate(%g 262)' % (400 - w/2)))
    p.add(vignette()); p.save()
    lid = Pic('chest-lid-closed', 580, 120)
    lid.add(P('M4 116 Q10 10 290 6 Q570 10 576 116 Z', lg([(0, '#c08a58'), (1, '#8a5a3b')]), stroke='#5a3a25', sw=3),
            P('M40 110 Q50 30 290 24 Q530 30 540 110', 'none', stroke='#e0bd4a', sw=7),
            P('M4 116 L576 116', 'none', stroke='#5a3a25', sw=4))
    lid.save()
    lo = Pic('chest-lid-open', 560, 130)
    lo.add(P('M10 126 L30 8 Q280 -6 530 8 L550 126 Z', lg([(0, '#6b4329'), (1, '#3d2618')]), stroke='#2a1a10', sw=3),
           P('M60 110 L74 24 M486 24 L500 110', 'none', stroke='#a3831f', sw=8))
    lo.save()
    for i, (x, y) in enumerate(pos):
        place('zoom26', 'lock 3 dial N%d' % (i+1), 'lock-dial-digit-1..9 (frame k shows digit k)', x + 400 - w/2, y + 262, 56, 72, 'target %s' % [2, 4, 6][i])
    place('zoom26', 'lock 3 lid (closed)', 'chest-lid-closed.svg', 110, 95, 580, 120, 'frames 1..2 at y 95; frames 2..12 tween y 95 -> 20 and alpha 1 -> 0')
    place('zoom26', 'lock 3 lid (open)', 'chest-lid-open.svg', 120, 24, 560, 130, 'alpha 0 until frame 8, tween to 1 at frame 20, stays to 24')
    place('zoom26', 'lock 3 pt10', 'items: oxygen cylinder', 300, 120, 200, 70, 'reward on frame 24, lying across the open chest')

# ---------- zoom28: the stone tower ----------
def z_cairn():
    p = Pic('closeup-cairn', 800, 480)
    p.add(*sky(800, 240)); p.add(*sea(190, 330))
    p.add(*sand_close(320, 14))
    p.add(P('M150 480 Q170 430 330 418 Q470 412 540 430 Q600 450 620 480 Z', lg([(0, ROCK[3]), (1, ROCK[1])]), stroke=dk(ROCK[0]), sw=3))
    p.add(P('M560 0 L800 0 L800 480 L640 480 Q600 300 620 200 Q600 80 560 0 Z', lg([(0, ROCK[2]), (1, ROCK[0])], 0, 0, 1, 0), stroke=dk(ROCK[0]), sw=3))
    p.add(cairn_base(380, 440, 2.0))
    p.add(vignette()); p.save()
    t = Pic('tower-top', 100, 236, -96, -226)
    t.add(*[G(cairn_top_local(), tr='scale(2.0)')]); t.save()
    f = Pic('tower-fallen-stones', 300, 110)
    f.add(*[G(stone(60, 60, 56, 30, 14, ROCK[3]) + stone(160, 74, 46, 26, 15) + stone(240, 62, 36, 24, 16, ROCK[3]) +
            [L(250, 40, 290, -10, '#6b4329', 6), P('M290 -10 L296 30 L270 10 Z', '#c0392b', stroke='#7d241b', sw=2)], tr='translate(0 10)')])
    f.save()
    place('zoom28', 'tower (reaction)', 'tower-top.svg', 424, 292, 100, 236,
          'origin = pivot at the falling part\'s lower right edge; frames 1..30 tween rotation 0 -> 100 (tips right), y 292 -> 330; from frame 31 alpha 0')
    place('zoom28', 'tower fallen stones', 'tower-fallen-stones.svg', 470, 340, 300, 110, 'alpha 0 until frame 30, 1 from frame 33 to 65 (last frame)')

# ---------- zoom5: the launch pad (contraption) ----------
def z_launch():
    p = Pic('closeup-launch-site', 800, 480)
    p.add(*sky(800, 160)); p.add(*sea(130, 300))
    p.add(P('M0 300 L0 140 L70 140 L130 300 Z', '#a3704a', stroke='#6b4329', sw=2))
    p.add(P('M660 0 L800 0 L800 480 L720 480 Q690 300 700 160 Q680 60 660 0 Z', lg([(0, ROCK[2]), (1, ROCK[0])], 0, 0, 1, 0), stroke=dk(ROCK[0]), sw=3))
    p.add(*sand_close(270, 15))
    p.add(EL(230, 441, 190, 22, '#b7a27a', stroke=None, opacity=0.7))
    p.add(vignette()); p.save()
    pad = Pic('launch-pad', 320, 190)
    pad.add(R(0, 150, 320, 34, lg([(0, '#c08a58'), (1, '#8a5a3b')]), sw=2.5, rx=4),
            R(136, 20, 48, 132, '#a3704a', sw=2.5), R(110, 40, 100, 16, '#8a5a3b', sw=2), R(110, 104, 100, 16, '#8a5a3b', sw=2),
            C(160, 48, 6, '#888077', sw=1.5), C(160, 112, 6, '#888077', sw=1.5),
            P('M30 150 L136 70 M290 150 L184 70', 'none', stroke='#8a5a3b', sw=10))
    pad.save()
    b = Pic('contraption-bottle', 90, 230)
    b.add(*[bottle(45, 118, 2.8)]); b.save()
    rk = Pic('contraption-rocket', 60, 200, -30, -190)
    rk.add(*[rocket_local(1.6)]); rk.save()
    mb = Pic('contraption-matchbox', 96, 66)
    mb.add(*[G(matchbox_local(), tr='translate(4 20) scale(2)')], L(60, 30, 88, 6, '#e9d7b0', 4), C(89, 5, 5, '#c0392b', sw=1.2)); mb.save()
    fl = Pic('contraption-flame', 60, 80, -30, -70)
    fl.add(P('M0 0 Q-22 -20 -8 -44 Q-2 -58 0 -70 Q10 -48 16 -40 Q24 -18 0 0 Z', lg([(0, '#ffe08a'), (0.5, '#ffb347'), (1, '#e0552b')]), stroke='#c0392b', sw=1.5),
           P('M0 -6 Q-8 -18 0 -34 Q8 -18 0 -6 Z', '#fff6cc', stroke=None)); fl.save()
    sm = Pic('contraption-smoke', 160, 120, -80, -60)
    sm.add(C(-30, 10, 34, '#cfc6ba', stroke='#b5ab9e', sw=2, opacity=0.85), C(20, -8, 40, '#ddd6cb', stroke='#b5ab9e', sw=2, opacity=0.85),
           C(40, 24, 28, '#e8e2d8', stroke='#b5ab9e', sw=2, opacity=0.85)); sm.save()
    sc = Pic('contraption-scorch', 120, 80, 0, -40)
    sc.add(EL(60, 22, 20, 6, '#2a201a', stroke=None, opacity=0.55),
           P('M56 18 Q46 6 58 -4 Q70 -14 60 -26', 'none', stroke='#9a9188', sw=4, opacity=0.6)); sc.save()
    k = Pic('kite', 160, 230, -80, -80)
    k.add(kite(0, 0, 1.5, digits=None)); k.save()
