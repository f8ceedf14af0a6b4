from lib import C, EL, G, P, Pic, R, T, dk, lg, lt, rg
from props import dial_row, dial_w, place
from obj1 import planks

def inner_bg(p, tone='#5a3a25'):
    p.add(R(0, 0, 800, 480, '#2a1c14', stroke=None))
    p.add(*planks(0, 0, 800, 480, 6, [dk(tone, 0.9), tone, dk(tone, 0.8)], seed=31, vertical=True, sw=2))
    p.add(R(0, 0, 800, 480, rg([(0.3, '#000000', 0), (1, '#000000', 0.6)], 0.45, 0.5, 0.75), stroke=None))

def iner_cup():
    p = Pic('inner-cup', 800, 480); inner_bg(p)
    cx, cy = 355, 250
    p.add(EL(cx+10, cy+16, 210, 200, '#000000', stroke=None, opacity=0.35))
    p.add(C(cx, cy, 232, lg([(0, '#f3ecdc'), (1, '#d6cdb8')]), stroke='#a49c8a', sw=3), C(cx, cy, 214, 'none', stroke='#c8bea8', sw=2))
    p.add(C(cx, cy, 205, '#c0392b', stroke='#7d241b', sw=4), C(cx, cy, 188, lg([(0, '#4f8fb3'), (1, '#1f3d52')]), stroke='#1a3344', sw=3),
          C(cx, cy, 140, rg([(0, '#2f5d7c'), (1, '#1d394d')]), stroke='#17303f', sw=2))
    p.add(C(cx, cy, 196, 'none', stroke='#efe6d2', sw=7, opacity=0.9))
    p.add(P('M%g %g A180 180 0 0 1 %g %g' % (cx-150, cy-90, cx-40, cy-176), 'none', stroke='#a9d3e6', sw=6, opacity=0.5))
    p.add(T(cx, cy+34, '4256', 96, fill='#f7efdc', letter_spacing=8, stroke='#0f2230', sw=4))
    p.add(P('M%g %g Q%g %g %g %g' % (cx+190, cy-60, cx+290, cy-40, cx+275, cy+40), 'none', stroke='#7d241b', sw=26))
    p.add(P('M%g %g Q%g %g %g %g' % (cx+190, cy-60, cx+290, cy-40, cx+275, cy+40), 'none', stroke='#4f8fb3', sw=18))
    p.save()
    place('iner1', '(inner view of item 2 Cup)', 'inner-cup.svg', 0, 0, 800, 480, 'clue 1: 4 2 5 6 written on the bottom inside the cup (digits 96 high)')

def box_lock(view, lock, n, targets, body_col, lid_col, frames, name, reward, rnote):
    # front view of a box: body with the dials, a lid that lifts
    p = Pic('inner-' + name, 800, 480); inner_bg(p, '#4a3324')
    bw = max(dial_w(n) + 120, 420); bx = 355 - bw/2; by = 210; bh = 220
    p.add(EL(355, 440, bw/2 + 30, 22, '#000000', stroke=None, opacity=0.35))
    p.add(R(bx+14, by-34, bw-28, 50, '#1c120b', stroke='#0d0805', sw=3, rx=6))
    p.add(R(bx, by, bw, bh, lg([(0, lt(body_col, 0.12)), (1, dk(body_col, 0.8))]), stroke=dk(body_col, 0.55), sw=3, rx=10))
    p.add(R(bx+10, by+10, bw-20, bh-20, 'none', stroke=lt(body_col, 0.25), sw=2, rx=6, opacity=0.6))
    for cx in (bx, bx+bw-30):
        p.add(R(cx, by, 30, bh, lg([(0, '#e0bd4a'), (1, '#a3831f')], 0, 0, 1, 0), stroke='#6b5212', sw=2, rx=4))
    plate, pos = dial_row(0, 0, n)
    dx = 355 - dial_w(n)/2; dy = by + 60
    p.add(G(plate, tr='translate(%g %g)' % (dx, dy)))
    p.save()
    lid = Pic(name + '-lid-closed', bw + 20, 90)
    lid.add(R(2, 10, bw+16, 78, lg([(0, lt(lid_col, 0.2)), (1, dk(lid_col, 0.8))]), stroke=dk(lid_col, 0.55), sw=3, rx=12),
            R(20, 60, bw-20, 10, dk(lid_col, 0.75), stroke=None, rx=4), R((bw+20)/2-24, 70, 48, 18, '#c9a227', stroke='#6b5212', sw=2, rx=4))
    lid.save()
    lo = Pic(name + '-lid-open', bw, 110)
    lo.add(P('M0 108 L22 6 L%g 6 L%g 108 Z' % (bw-22, bw), lg([(0, dk(lid_col, 0.7)), (1, dk(lid_col, 0.45))]), stroke=dk(lid_col, 0.35), sw=3),
           P('M40 96 L56 20 L%g 20 L%g 96 Z' % (bw-56, bw-40), 'none', stroke=dk(lid_col, 0.85), sw=3))
    lo.save()
    place(view, '%s background' % lock, 'inner-%s.svg' % name, 0, 0, 800, 480, 'box front with the dial plate; dark opening behind the lid')
    for i, (x, y) in enumerate(pos):
        place(view, '%s dial N%d' % (lock, i+1), 'lock-dial-digit-1..9 (frame k shows digit k)', x+dx, y+dy, 56, 72, 'target %d' % targets[i])
    unlock, last = frames
    place(view, '%s lid (closed)' % lock, '%s-lid-closed.svg' % name, bx-10, by-78, bw+20, 90,
          'frames 1..2 at y %d; frames 2..12 tween y %d -> %d and alpha 1 -> 0' % (by-78, by-78, by-150))
    place(view, '%s lid (open)' % lock, '%s-lid-open.svg' % name, bx, by-140, bw, 110,
          'alpha 0 until frame 8, tween to 1 by frame %d, then stays; frame %d unlocks, frame %d is the open lock' % (unlock-2, unlock, last))
    place(view, '%s %s' % (lock, reward), 'items: ' + rnote, 355-90, by-100, 180, 90, 'reward on frame %d, standing in the open box' % last)
    return (bx, by, bw)

def locks_inner():
    box_lock('iner2', 'lock 1 (puzzlesolved1)', 4, [4, 2, 5, 6], '#a3704a', '#b07a4f', (21, 22), 'box-lock-1', 'pt4', 'rocket')
    box_lock('iner3', 'lock 2 (puzzlesolved2)', 6, [3, 5, 2, 1, 4, 3], '#2f5d7c', '#3d6f8f', (24, 25), 'box-lock-2', 'pt8', 'dried fish')
