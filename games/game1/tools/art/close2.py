from obj1 import planks
from lib import C, EL, G, L, P, Pic, R, lg, rg
from props import dial_row, dial_w, place
from room2 import (bubbles, cylinder_pics, flatfish, grouper, hull, main2, marks, plate_code, reef, seabed,
                   water, weed)
from mvkit.surfaces import vignette

def uw_bg(p, y0=330, seed=1):
    p.add(*water()); p.add(*seabed(y0, seed))

def z_anchor():
    p = Pic('closeup-seabed-anchor', 800, 480); uw_bg(p, 300, 2)
    p.add(*reef(120, 300, 260, 180, 9), *reef(640, 280, 240, 160, 10), weed(60, 480, 1.6, seed=4), weed(720, 480, 1.5, '#5e8a4a', 5))
    p.add(EL(370, 400, 200, 26, '#6f6b5a', stroke=None, opacity=0.45))
    p.add(*bubbles(560, 200, 1.2, 3, 5), vignette()); p.save()
    place('zoom16', 'pt11', 'items: anchor', 230, 150, 280, 270, 'pick-up (pt11, item 11), lying on the sand (shadow at y 400)')

def z_safe():
    p = Pic('closeup-safe', 800, 480); uw_bg(p, 380, 3)
    p.add(hull(2.2, 380, -90))
    x, y, w, h = 170, 120, 380, 300
    p.add(R(x, y, w, h, lg([(0, '#6f7b82'), (1, '#3e474d')]), stroke='#262c30', sw=4, rx=10))
    p.add(R(x+24, y+120, w-48, h-144, '#121719', stroke='#0a0d0e', sw=3, rx=6))
    plate, pos = dial_row(0, 0, 5)
    dx = x + w/2 - dial_w(5)/2; dy = y + 12
    p.add(G(plate, tr='translate(%g %g)' % (dx, dy)))
    p.add(weed(120, 480, 1.3, seed=8), vignette()); p.save()
    d = Pic('safe-door', w-48, h-144)
    d.add(R(0, 0, w-48, h-144, lg([(0, '#7d8a91'), (1, '#4a545a')]), stroke='#262c30', sw=3, rx=6),
          R(14, 14, w-76, h-172, 'none', stroke='#343c41', sw=2.5, rx=4),
          C((w-48)*0.72, (h-144)/2, 22, '#c9a227', stroke='#6b5212', sw=2.5), L((w-48)*0.72-16, (h-144)/2, (w-48)*0.72+16, (h-144)/2, '#6b5212', 5),
          R(-6, 20, 16, 24, '#343c41', sw=1.5), R(-6, h-188, 16, 24, '#343c41', sw=1.5))
    d.save()
    for i, (px, py) in enumerate(pos):
        place('zoom18', 'lock 4 dial N%d' % (i+1), 'lock-dial-digit-1..9', px+dx, py+dy, 56, 72, 'target %d' % [7, 6, 4, 5, 2][i])
    place('zoom18', 'lock 4 door', 'safe-door.svg', x+24, y+120, w-48, h-144, 'hinge at its left edge (origin): frames 3..23 tween scaleX 1 -> 0.1; 24 unlock; 25 open')
    place('zoom18', 'lock 4 pt12', 'items: shell', 300, 290, 120, 100, 'reward on frame 25 inside the safe')

def z_fishrock():
    p = Pic('closeup-fish-rock', 800, 480); uw_bg(p, 300, 4)
    p.add(*reef(400, 210, 560, 240, 11))
    p.add(plate_code(250, 150, '35646', 1.15))
    p.add(EL(220, 405, 150, 30, '#7b7763', stroke=None, opacity=0.5))
    p.add(weed(60, 480, 1.4, seed=2), weed(740, 480, 1.3, '#5e8a4a', 3), vignette()); p.save()
    f = Pic('flatfish', 320, 170, -160, -85)
    f.add(flatfish(1.6)); f.save()
    place('zoom19', 'clue 5', 'in closeup-fish-rock.svg', 250, 150, 300, 104, 'brass plate on the reef: 3 5 6 4 6 (digits 58 high)')
    place('zoom19', 'fish.fish (opener)', 'flatfish.svg (around its centre)', 220, 390, 320, 170, 'frames 2..34 tween x 220 -> 900, y 390 -> 300, rotation 0 -> -15 (swims off to the right); frame 35 "a1": gone (alpha 0)')
    place('zoom19', 'fish.pt16', 'items: shell (item 16)', 170, 350, 100, 90, 'reward on frame 35, on the sand where the fish lay')

def z_tunnel():
    p = Pic('closeup-tunnel', 800, 480); uw_bg(p, 380, 5)
    p.add(P('M40 400 Q30 60 360 30 Q690 60 680 400 Z', lg([(0, '#6d7f86'), (1, '#3e4f58')]), stroke='#2c3a42', sw=4))
    p.add(P('M180 400 Q180 150 360 130 Q540 150 540 400 Z', rg([(0, '#0a1a24'), (1, '#1c3442')], 0.5, 0.6, 0.7), stroke='#1a2a33', sw=3))
    p.add(P('M300 200 Q360 170 420 200', 'none', stroke='#5d9cc0', sw=3, opacity=0.4))
    p.add(*seabed(380, 6))
    p.add(weed(30, 480, 1.5, seed=6), weed(700, 480, 1.4, '#5e8a4a', 7), vignette()); p.save()
    g = Pic('grouper', 360, 200, -180, -100); g.add(grouper(1.0)); g.save()
    g2 = Pic('grouper-mouth-open', 360, 200, -180, -100); g2.add(grouper(1.0, mouth=True)); g2.save()
    m = Pic('food-morsel', 90, 40, -45, -20)
    m.add(P('M-40 0 Q-20 -16 20 -10 L40 -18 L36 0 L40 18 L20 10 Q-20 16 -40 0 Z', '#b08d5e', stroke='#6b5230', sw=2), C(-28, -3, 3, '#3a2a1a', stroke=None))
    m.save()
    place('zoom20', 'fmc', 'grouper.svg / grouper-mouth-open.svg (around the centre)', 360, 300, 360, 200,
          'frame 1: grouper at (360, 300) blocking the tunnel; fhit = its body')
    place('zoom20', 'fmc.fhit', '(hit zone)', 180, 200, 360, 200, '')
    place('zoom20', 'fmc food', 'food-morsel.svg (around its centre)', 640, 120, 110, 80, 'frames 2..12 tween from (640, 120) to the mouth (245, 300), alpha 1; hidden from frame 13')
    place('zoom20', 'fmc mouth', 'grouper-mouth-open.svg', 360, 300, 360, 200, 'shown instead of grouper.svg on frames 10-12, 16-18, 22-24 (chewing)')
    place('zoom20', 'fmc swim', 'grouper.svg', 360, 300, 360, 200, 'frames 25..38 tween x 360 -> 640, y 300 -> 250, scale 1 -> 0.8: swims right, clearing the tunnel; 39 and 129 ("a1") stay there')
    place('zoom20', 'fmc.main3 (hotspot)', '(invisible)', 230, 170, 260, 210, 'only on frames 39 and 129: the open tunnel')

def z_strongbox():
    p = Pic('closeup-strongbox', 800, 480)
    p.add(R(0, 0, 800, 480, lg([(0, '#4a3c30'), (1, '#2a2119')]), stroke=None))
    p.add(*planks(0, 0, 800, 480, 10, ['#4f4034', '#47392e', '#54453a'], seed=41, sw=2))
    p.add(R(0, 0, 800, 480, '#1b4660', stroke=None, opacity=0.35))
    p.add(R(180, 120, 440, 60, '#120d09', stroke='#0a0705', sw=3, rx=6))
    p.add(R(170, 170, 460, 240, lg([(0, '#7a6552'), (1, '#4a3c30')]), stroke='#2a2119', sw=4, rx=10))
    for x in (210, 560):
        p.add(R(x, 170, 30, 240, '#8a8278', stroke='#4a4540', sw=2))
    p.add(R(356, 240, 88, 100, lg([(0, '#e0bd4a'), (1, '#a3831f')]), stroke='#6b5212', sw=3, rx=10))
    p.add(C(400, 280, 12, '#1b1410', stroke=None), P('M394 284 L406 284 L410 318 L390 318 Z', '#1b1410', stroke=None))
    p.add(vignette()); p.save()
    l = Pic('strongbox-lid-closed', 480, 90)
    l.add(R(2, 8, 476, 80, lg([(0, '#8a7460'), (1, '#5a4a3a')]), stroke='#2a2119', sw=4, rx=14), R(40, 8, 30, 80, '#8a8278', stroke='#4a4540', sw=2), R(410, 8, 30, 80, '#8a8278', stroke='#4a4540', sw=2))
    l.save()
    lo = Pic('strongbox-lid-open', 460, 110)
    lo.add(P('M0 108 L24 6 L436 6 L460 108 Z', lg([(0, '#4a3c30'), (1, '#2a2119')]), stroke='#1b140e', sw=3)); lo.save()
    k = Pic('key-in-keyhole', 60, 150, -30, -20)
    k.add(R(-6, -16, 12, 70, '#c9a227', stroke='#6b5212', sw=2), C(0, 80, 26, 'none', stroke='#c9a227', sw=10), C(0, 80, 26, 'none', stroke='#6b5212', sw=1.5))
    k.save()
    place('zoom21', 'dmc key', 'key-in-keyhole.svg (origin at the keyhole)', 400, 280, 60, 150, 'frames 2..10 tween y 330 -> 280, alpha 0 -> 1; frames 10..18 tween rotation 0 -> 90 (turns in the lock); hidden from 30')
    place('zoom21', 'dmc lid (closed)', 'strongbox-lid-closed.svg', 160, 100, 480, 90, 'frames 18..30 tween y 100 -> 40, alpha 1 -> 0')
    place('zoom21', 'dmc lid (open)', 'strongbox-lid-open.svg', 170, 14, 460, 110, 'alpha 0 until 24, 1 by 40; 44 unlock; 45 stop')
    place('zoom21', 'dmc.khit', '(hit zone)', 330, 220, 140, 140, 'the keyhole plate')
    place('zoom21', 'dmc.pt14', 'items: horn', 320, 100, 160, 90, 'reward on frame 45, in the open box')

def z_clam():
    p = Pic('closeup-clam', 800, 480); uw_bg(p, 300, 7)
    p.add(*reef(120, 260, 240, 200, 12), *reef(690, 250, 220, 180, 13))
    p.add(G([P('M-90 0 Q-80 50 0 56 Q80 50 90 0 Z', lg([(0, '#c9b6d0'), (1, '#8f7a99')]), stroke='#5d4a66', sw=2.5),
             EL(0, 6, 78, 16, '#f3e6ee', stroke='#b8a2c0', sw=1.5)], tr='translate(380 330) scale(2.6)'))
    p.add(weed(60, 480, 1.5, seed=9), weed(740, 480, 1.3, '#5e8a4a', 10), vignette()); p.save()
    t = Pic('clam-top', 480, 140, -12, -136)
    t.add(G([P('M0 0 Q10 -46 90 -50 Q170 -46 180 0 Z', lg([(0, '#dccbe2'), (1, '#a08aaa')]), stroke='#5d4a66', sw=2.5)] +
            [P('M90 -2 Q%g -30 %g -40' % (90+x*0.6, 90+x), 'none', stroke='#7a6584', sw=2) for x in (-70, -35, 35, 70)], tr='scale(2.6)'))
    t.save()
    h = Pic('horn-blowing', 240, 160, -120, -80)
    h.add(P('M-90 -8 L20 -30 Q60 -40 90 -60 L96 60 Q60 40 20 30 L-90 8 Z', lg([(0, '#e0bd4a'), (1, '#a3831f')]), stroke='#6b5212', sw=3),
          EL(93, 0, 14, 60, '#8a6d17', stroke='#6b5212', sw=2.5), R(-104, -10, 16, 20, '#6b4329', stroke='#3b2416', sw=2, rx=4))
    h.save()
    w = Pic('sound-rings', 200, 200, -100, -100)
    w.add(C(0, 0, 40, 'none', stroke='#f7efdc', sw=5, opacity=0.9), C(0, 0, 70, 'none', stroke='#f7efdc', sw=4, opacity=0.6), C(0, 0, 96, 'none', stroke='#f7efdc', sw=3, opacity=0.35))
    w.save()
    place('zoom23', 'gmc clam top', 'clam-top.svg (origin = hinge at its left end)', 146, 330, 480, 140, 'frames 1..20 closed; frames 20..56 tween rotation 0 -> -32 (lid lifts), 58 unlock, 59 stop')
    place('zoom23', 'gmc horn', 'horn-blowing.svg (around its centre)', 560, 170, 240, 160, 'frames 2..8 alpha 0 -> 1; 8..40 shown; 40..50 alpha -> 0')
    place('zoom23', 'gmc rings', 'sound-rings.svg (around its centre)', 680, 170, 200, 200, 'frames 10..20 and 24..34 tween scale 0.3 -> 1.4, alpha 1 -> 0')
    place('zoom23', 'gmc.hhit', '(hit zone)', 150, 190, 470, 230, 'the clam')
    place('zoom23', 'gmc.pt15', 'items: star', 330, 270, 100, 100, 'reward on frame 59, on the pearl bed')

def z_marks():
    p = Pic('closeup-hull-marks', 800, 480)
    p.add(R(0, 0, 800, 480, lg([(0, '#6b5a48'), (1, '#3f3328')]), stroke=None))
    p.add(*planks(0, 0, 800, 480, 9, ['#665544', '#5c4c3e', '#6f5d4b'], seed=51, sw=2))
    p.add(R(0, 0, 800, 480, '#1b4660', stroke=None, opacity=0.3))
    p.add(marks(120, 90, 1.6))
    p.add(C(700, 90, 30, '#8a7f6a', stroke='#4a4134', sw=5), C(700, 90, 20, '#1b3a4d', stroke=None), weed(60, 480, 1.2, seed=12), vignette()); p.save()
    place('zoom24', 'clue 6', 'in closeup-hull-marks.svg', 120, 90, 480, 240, 'painted on the hull: 4 red triangles and the digit 4 (button a1), 5 blue circles and the digit 5 (button a2)')

def all2():
    main2(); cylinder_pics(); z_anchor(); z_safe(); z_fishrock(); z_tunnel(); z_strongbox(); z_clam(); z_marks()
