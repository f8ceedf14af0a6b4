from lib import EL, G, P, Pic, R, blob, dk, item_art
from obj1 import (ROCK, barrel, boat_hull, cabin, cairn_base, cave_mouth, cliff, crate, cupboard_body,
                  cupboard_door, grass_tuft, gull, pier, sand, sea, sea_chest, sitting_gull, sky, stone)
from props import place

def beach_background(after=False):
    out = []
    out += sky(800, 260)
    out += sea(205, 350)
    # far headland
    out.append(P('M0 205 L0 186 Q40 176 90 184 Q130 190 170 205 Z', '#6f8da0', stroke='#5b7789', sw=1.5))
    out += pier()
    out += sand(335)
    # foam where the sea meets the sand
    out.append(P('M0 346 Q60 338 120 344 T240 342 T330 338', 'none', stroke='#f7efdc', sw=4, opacity=0.9))
    out.append(P('M440 336 Q470 332 500 336', 'none', stroke='#f7efdc', sw=3, opacity=0.8))
    out += [gull(200, 40, 0.9), gull(230, 52, 0.7), gull(470, 60, 0.8)]
    out += cliff()
    for (x1, y1, x2, y2) in [(600, 150, 680, 140), (560, 250, 640, 236), (700, 230, 790, 214), (690, 330, 780, 318), (660, 420, 760, 410)]:
        out.append(P('M%g %g Q%g %g %g %g' % (x1, y1, (x1+x2)/2, y1-8, x2, y2), 'none', stroke=dk(ROCK[1], 0.78), sw=2, opacity=0.55))
    out.append(P(blob(760, 110, 26, 10, 8, 0.2, 9), '#6e8c4d', stroke='#4f6a35', sw=1.5))
    out.append(P(blob(700, 250, 20, 8, 8, 0.2, 10), '#6e8c4d', stroke='#4f6a35', sw=1.5))
    out += cave_mouth(612, 322, 104, 96)
    out.append(P('M560 372 Q612 362 664 372 L670 380 L556 380 Z', ROCK[1], stroke=dk(ROCK[0]), sw=2))
    # kite-catching bush on the cliff top
    out.append(P(blob(566, 112, 30, 14, 8, 0.2, 7), '#6e8c4d', stroke='#4f6a35', sw=1.5))
    # rocky shoulder where the cairn stands
    out.append(P('M486 360 Q490 330 520 326 Q548 326 552 352 L552 372 L484 372 Z', ROCK[2], stroke=dk(ROCK[0]), sw=2))
    out.append(cairn_base(520, 330, 0.62))
    if after:
        # fallen top stones of the tower, lying in the sand
        for (x, y, rx, ry, sd) in [(480, 396, 13, 7, 14), (462, 384, 10, 6, 15), (500, 388, 8, 5, 16)]:
            out += stone(x, y, rx, ry, sd)
        out.append(P('M470 392 L452 376', 'none', stroke='#6b4329', sw=2.5))
    # cabin
    out += cabin()
    out.append(sitting_gull(408, 238, 1.0))
    for (x, y, sd) in [(112, 372, 1), (300, 362, 2), (516, 352, 3), (250, 470, 4), (360, 468, 5), (560, 470, 6), (10, 470, 7)]:
        out += grass_tuft(x, y, 1.1, seed=sd)
    # coil of rope by the crates
    out += [EL(122, 452, 22, 8, 'none', stroke='#b5a482', sw=4), EL(122, 448, 16, 6, 'none', stroke='#c9b894', sw=4), EL(122, 445, 9, 4, 'none', stroke='#b5a482', sw=3)]
    out.append(G(cupboard_body(), tr='translate(40 160)'))
    out.append(G(cupboard_door(), tr='translate(45 165)'))
    # crates at the left with the spot for box 7
    out += crate(14, 382, 78, 64, 3) + crate(92, 410, 52, 40, 4)
    # barrel for the cup
    out += barrel(266, 318, 54, 70)
    # upturned boat (clue 2 up close)
    out.append(boat_hull(150, 398, 0.62))
    # sea chest (lock 3) at the cliff foot
    out += sea_chest(598, 408, 96, 54, lid_open=after)
    if after:
        out.append(item_art(10, 0.7, 646, 394, 78))
    # shadows / soft spots where the movable things stand
    out.append(EL(332, 446, 24, 6, '#b7a27a', stroke=None, opacity=0.6))
    out.append(EL(446, 430, 52, 8, '#b7a27a', stroke=None, opacity=0.6))
    return out

def main1(after=False):
    p = Pic('beach-after' if after else 'beach', 800, 480)
    p.add(*beach_background(after)); p.save()

def draw():
    """The beach in both states, the chest's padlock seen from the room, and main1's places."""
    for a in (False, True): main1(a)
    pl = Pic('chest-padlock-room', 24, 28)
    pl.add(P('M5 12 L5 7 Q12 -2 19 7 L19 12', 'none', stroke='#888077', sw=3), R(2, 11, 20, 15, '#c9a227', stroke='#6b5212', sw=1.5, rx=3),
           R(5, 15, 14, 6, '#f7efdc', stroke='#6b5212', sw=0.8))
    pl.save()
    place('main1', 'bg', 'beach.svg (frame 1), beach-after.svg (frame 2)', 0, 0, 800, 480, 'frame 2 = after the oxygen cylinder is taken: chest open, tower top fallen')
    place('main1', 'vi', 'chest-padlock-room.svg', 636, 414, 24, 28, 'hidden when oxygen_taken')
    place('main1', 'vi1', 'tower-top.svg at scale 0.31', 534, 284, 31, 73, 'the standing top of the tower; hidden when oxygen_taken')
    place('main1', 'ladder', 'ladder-placed-room.svg', 56, 206, 40, 150, 'shown while ladder_hitted, leaning under the shelf')
    place('main1', 'pt2 (picture)', 'items: cup, ~32 x 32', 250, 286, 32, 32, 'cup on the barrel; hidden when cup_taken')
    place('main1', 'pt5 (picture)', 'items: bottle, ~40 x 22', 312, 430, 40, 22, 'bottle in the sand; hidden when bottle_taken')
    place('main1', 'pt7 (picture)', 'items: box (item 7), ~44 x 30', 30, 354, 44, 30, 'box on the crate; hidden when box2_taken')
