import sys; sys.path.insert(0, __import__('os').path.dirname(__import__('os').path.abspath(__file__)))
import make, re
make.main()
from props import PLACES, place
# item pictures are square (a 64-unit box around their centre): give each pick-up a square box
BOX0 = {('main1', 'pt2 (picture)'): (248, 280, 36, 36), ('main1', 'pt5 (picture)'): (310, 420, 42, 42), ('main1', 'pt7 (picture)'): (28, 342, 46, 46),
       ('zoom1', 'shelf.pt6'): (305, 150, 110, 110), ('zoom3', 'pt2'): (340, 40, 120, 120), ('zoom10', 'cave.pt1'): (325, 225, 150, 150),
       ('zoom4', 'pt5'): (335, 150, 160, 160), ('zoom11', 'pt3 clip (pick-up)'): (335, 270, 130, 130), ('zoom9', 'pt7'): (245, 100, 150, 150),
       ('zoom27', 'door.pt9'): (345, 140, 130, 130), ('zoom26', 'lock 3 pt10'): (335, 80, 130, 130), ('iner2', 'lock 1 (puzzlesolved1) pt4'): (285, 60, 140, 140),
       ('iner3', 'lock 2 (puzzlesolved2) pt8'): (285, 60, 140, 140), ('zoom16', 'pt11'): (240, 140, 260, 260), ('zoom18', 'lock 4 pt12'): (295, 253, 130, 130),
       ('zoom19', 'fish.pt16'): (165, 345, 110, 110), ('zoom21', 'dmc.pt14'): (330, 60, 140, 140), ('zoom23', 'gmc.pt15'): (330, 240, 120, 120),
       ('zoom29', 'lock 5 pt13'): (295, 235, 130, 130), ('zoom31', 'pt17'): (315, 140, 170, 170), ('zoom33', 'lock 6 pt18'): (300, 172, 120, 120),
       ('zoom34', 'pt19, pt20'): (230, 330, 100, 100), ('zoom40', 'final key . pt21'): (245, 330, 110, 110)}
from lib import picture_sizes
def _disp(inst):
    if '.' in inst and not inst.startswith('final key .'):
        clip_, child = inst.split('.', 1); child = child.strip()
        m = re.match(r'(\S+)(.*)', child)
        return '%s: `%s`%s' % (clip_.strip(), m.group(1), m.group(2))
    if inst.startswith('final key .'):
        return 'final key: `pt21`'
    return inst
SIZES = picture_sizes()
BOX = dict(((kv[0], _disp(kv[1])), b) for kv, b in BOX0.items())
for i, pl in enumerate(PLACES):
    f0 = pl[2].split(' ')[0]
    if f0.endswith('.svg') and f0[:-4] in SIZES and 'scale' not in pl[2] and pl[0] not in ('main3',):
        w, h = SIZES[f0[:-4]]
        if (pl[5], pl[6]) != (w, h):
            PLACES[i] = pl = (pl[0], pl[1], pl[2], pl[3], pl[4], w, h, pl[7])
for i, pl in enumerate(PLACES):
    inst = pl[1]
    if pl[7].startswith('background') or inst == 'background':
        inst = '(background)'
    elif '.' in inst and not inst.startswith('final key .') and not inst.startswith('clue-paper pieces .'):
        clip_, child = inst.split('.', 1)
        child = child.strip()
        m = re.match(r'(\S+)(.*)', child)
        inst = '%s: `%s`%s' % (clip_.strip(), m.group(1), m.group(2))
    elif inst.startswith('final key .') or inst.startswith('clue-paper pieces .'):
        clip_, child = inst.split(' . ', 1)
        inst = '%s: %s' % (clip_, ('`%s`' % child) if child in ('c1', 'c2', 'pt21') else child)
    PLACES[i] = (pl[0], inst) + tuple(pl[2:])
for i, pl in enumerate(PLACES):
    k = (pl[0], pl[1].replace(': `', '.').replace('`', '') if False else pl[1])
    k = (pl[0], pl[1])
    if k in BOX:
        x, y, w_, h_ = BOX[k]
        note = pl[7]
        if k == ('zoom34', 'pt19, pt20'): note = 'rewards on frame 25, on the open drawer: pt19 in the box at (230, 330), pt20 at (390, 330), each 100 x 100'
        PLACES[i] = (pl[0], pl[1], pl[2].split(',')[0] if pl[2].startswith('items') and k != ('zoom34', 'pt19, pt20') else pl[2], x, y, w_, h_, note)

MAP = [('main1', 22, 'beach', 'beach.svg / beach-after.svg'), ('zoom1', 23, 'beach', 'closeup-shelf.svg'), ('zoom30', 24, 'beach', 'closeup-cabin-wall.svg'),
       ('zoom3', 25, 'beach', 'closeup-barrel.svg'), ('zoom10', 26, 'beach', 'closeup-cave.svg'), ('zoom4', 27, 'beach', 'closeup-sand.svg'),
       ('zoom11', 28, 'beach', 'closeup-pier.svg'), ('zoom5', 29, 'beach', 'closeup-launch-site.svg'), ('zoom7', 30, 'beach', 'closeup-boat.svg'),
       ('zoom9', 31, 'beach', 'closeup-crates.svg'), ('zoom27', 33, 'beach', 'closeup-cabin-door.svg'), ('zoom6', 34, 'beach', 'closeup-kite.svg'),
       ('zoom26', 35, 'beach', 'closeup-chest.svg'), ('zoom28', 39, 'beach', 'closeup-cairn.svg'), ('zoom12', 56, '(transition)', 'closeup-pier.svg + transition-dive.svg'),
       ('main2', 37, 'sea bed', 'seabed.svg'), ('zoom16', 40, 'sea bed', 'closeup-seabed-anchor.svg'), ('zoom18', 41, 'sea bed', 'closeup-safe.svg'),
       ('zoom19', 42, 'sea bed', 'closeup-fish-rock.svg'), ('zoom20', 43, 'sea bed', 'closeup-tunnel.svg'), ('zoom21', 44, 'sea bed', 'closeup-strongbox.svg'),
       ('zoom23', 46, 'sea bed', 'closeup-clam.svg'), ('zoom24', 47, 'sea bed', 'closeup-hull-marks.svg'),
       ('main3', 32, 'grotto', 'grotto.svg'), ('zoom38', 36, 'grotto', 'closeup-exit-door.svg'), ('zoom29', 50, 'grotto', 'closeup-stone-panel.svg'),
       ('zoom31', 52, 'grotto', 'closeup-ledge.svg'), ('zoom32', 53, 'grotto', 'closeup-beam-wall.svg'), ('zoom33', 54, 'grotto', 'closeup-cabinet.svg'),
       ('zoom34', 55, 'grotto', 'closeup-counter-panel.svg'), ('zoom40', 57, 'grotto', 'closeup-alcove.svg'), ('zoom37', 58, 'grotto', 'closeup-socket-board.svg'),
       ('iner1', 62, 'inner view', 'inner-cup.svg'), ('iner2', 63, 'inner view', 'inner-box-lock-1.svg'), ('iner3', 64, 'inner view', 'inner-box-lock-2.svg'),
       ('iner4', 65, 'inner view', 'inner-anchor.svg'), ('iner5', 66, 'inner view', 'inner-clue-paper.svg'),
       ('start', 1, 'screen', 'screen-start.svg'), ('inst', 11, 'screen', 'screen-instructions.svg'), ('cong', 76, 'screen', 'screen-congratulations.svg')]

WHAT = {'main1': 'the beach: cabin, shelf, barrel, crates, boat, pier, launch pad (contraption copy), tower, cave, sea chest',
        'zoom1': 'shelf click-open (match box)', 'zoom30': 'ladder zone (lhit, ladder)', 'zoom3': 'cup on the barrel (pt2)',
        'zoom10': 'cave click-open (ladder)', 'zoom4': 'bottle in the sand (pt5)', 'zoom11': 'pier end: box pick-up clip (pt3), launch result picture',
        'zoom5': 'contraption bmc', 'zoom7': 'clue 2 on the boat', 'zoom9': 'box 7 on the crate (pt7)', 'zoom27': 'cabin door click-open (brush)',
        'zoom6': 'clue 3 on the fallen kite', 'zoom26': 'lock 3 (sea chest)', 'zoom28': 'the tower (reaction)', 'zoom12': 'transition clip to main2',
        'main2': 'under the pier: rope ladder (main1), cylinder zone and cmc, tunnel with the fmc copy (main3), anchor, safe, plate + flatfish, clam, wreck',
        'zoom16': 'anchor (pt11)', 'zoom18': 'lock 4 (safe)', 'zoom19': 'clue 5, fish click-open (shell 16)', 'zoom20': 'fmc, the big fish in front of the tunnel',
        'zoom21': 'dmc, the key target (strongbox)', 'zoom23': 'gmc, the horn target (giant clam)', 'zoom24': 'clue 6 on the hull',
        'main3': 'the grotto: pool (main1), exit door copy, lock 5 panel, mirror ledge, beam bracket, counter panel, cabinet, alcove with the board copy and final key copy',
        'zoom38': 'exit door fdoor', 'zoom29': 'lock 5 (stone panel)', 'zoom31': 'mirror on the ledge (pt17)', 'zoom32': 'mmc, the mirror target; clue 7',
        'zoom33': 'lock 6 (cabinet)', 'zoom34': 'counter lock', 'zoom40': 'board hotspot zoom37, clue-paper pieces, final-key reveal', 'zoom37': 'socket board smc',
        'iner1': 'clue 1', 'iner2': 'lock 1', 'iner3': 'lock 2', 'iner4': 'amc (brush on the anchor), clue 4', 'iner5': 'clue 8 (the joined paper)',
        'start': 'start screen background', 'inst': 'instructions background', 'cong': 'end screen background'}

HOT = {
 'main1': [('zoom1', 36, 152, 72, 62, 'the cupboard on the shelf (silent until the ladder is placed)'), ('zoom30', 30, 220, 86, 136, 'the wall under the shelf'),
           ('zoom3', 236, 280, 60, 110, 'barrel with the cup'), ('zoom10', 560, 274, 104, 100, 'cave mouth'), ('zoom4', 296, 418, 70, 48, 'bottle in the sand'),
           ('zoom11', 312, 240, 128, 96, 'the pier'), ('zoom5', 392, 312, 100, 126, 'the launch pad'), ('zoom7', 150, 396, 144, 58, 'upturned boat'),
           ('zoom9', 14, 358, 80, 88, 'crates with the box'), ('zoom27', 156, 234, 72, 128, 'cabin door'), ('zoom26', 598, 380, 96, 84, 'sea chest'),
           ('zoom28', 490, 250, 64, 122, 'stone tower')],
 'main2': [('main1', 36, 40, 84, 170, 'rope ladder up to the pier'), ('cylinder_hit', 40, 210, 130, 166, 'drop zone of the oxygen cylinder, at the ladder foot'),
           ('zoom16', 150, 300, 120, 130, 'anchor'), ('zoom18', 470, 336, 92, 76, 'safe'), ('zoom19', 290, 390, 120, 80, 'plate on the rock and the flatfish'),
           ('zoom20', 236, 160, 220, 196, 'rock arch with the tunnel and the big fish'), ('zoom21', 586, 286, 78, 52, 'strongbox in the wreck'),
           ('zoom23', 10, 386, 112, 74, 'giant clam'), ('zoom24', 470, 196, 114, 57, 'marks on the hull')],
 'main3': [('main1', 10, 370, 220, 96, 'the pool (swim back out)'), ('zoom38', 318, 150, 100, 176, 'exit door'), ('zoom29', 62, 168, 104, 88, 'stone panel'),
           ('zoom31', 166, 296, 104, 48, 'ledge'), ('zoom32', 470, 120, 80, 80, 'bracket in the sunbeam'), ('zoom33', 566, 190, 96, 108, 'cabinet'),
           ('zoom34', 444, 250, 84, 76, 'brass panel'), ('zoom40', 578, 300, 132, 162, 'alcove')],
}

def fmt(v): return ('%g' % round(v, 1))
out = []
w = out.append
w('# Game 1 views and scene pictures\n')
w('Pictures in `art/` (inventory items are in `art/items/`, the screen furniture in `assets/framework/`). Units are stage units '
  '(800 x 480). A picture\'s origin (registration point) is its viewBox origin: 0, 0 = top-left corner unless a row says "around its centre", '
  '"origin at ..." or "hinge"; "at" (x, y) is where that origin stands in the view (or, for children of a clip, in the clip\'s own coordinates, '
  'which for every clip standing in its close-up are the close-up\'s stage coordinates: the clip is placed at 0, 0).\n')
w('Screen furniture: inventory column x 710-800, HUD strip y 0-40, back arrow at the bottom centre of close-ups. Everything tappable lies in '
  'x 0-710, y 40-480 and is at least 32 x 32. Hotspots are invisible rectangles over the drawn things.\n')
w('Pick-up children `pt<k>` and the room pictures `pt2`, `pt5`, `pt7` show the item\'s own picture from `art/items/` ("items: ..." below), scaled so its 64-unit box fills the square given; x, y is the square\'s top-left corner (the item picture\'s centre goes to x + w/2, y + h/2).\n')
w('Dials: one clip per dial with 10 frames, frame k shows `lock-dial-digit-k.svg` (k = 1..9), frame 10 shows `lock-dial-digit-0.svg`. '
  'Every dial starts on frame 1 (digit 1), so a lock\'s target list reads as its code. Dial pictures are 56 x 72. From the lock\'s frame 2 the dials stay '
  'as they are (they are not on the moving part).\n')
w('Layer order inside a clip: rewards (`pt<k>`) above the lids, doors and stones they were behind; hit zones and hotspots on top.\n')
w('Tweens: "frames a..b tween p x -> y" means keyframes on frames a and b, linear in between; outside the given ranges a child holds its last value.\n')
w('\n## The map\n')
w('| view | frame | room | background | what stands there |\n|---|---|---|---|---|')
for (v, f, room, bg) in MAP:
    w('| %s | F%d | %s | %s | %s |' % (v, f, room, bg, WHAT[v]))
w('\nF38, F45, F48, F49, F51 and F59 are unused.\n')

w('\n## Clues\n')
w('| clue | code | gates | view | where |\n|---|---|---|---|---|')
for row in [('1', '4 2 5 6', 'lock 1 (iner2)', 'iner1', 'written on the bottom inside the cup, cream digits 96 high'),
            ('2', '3 5 2 1 4 3', 'lock 2 (iner3)', 'zoom7', 'painted on the upturned boat, dark blue digits 66 high'),
            ('3', '2 4 6', 'lock 3 (zoom26)', 'zoom6', 'on the kite the rocket brought down, digits 56 high'),
            ('4', '7 6 4 5 2', 'lock 4 (zoom18)', 'iner4', 'engraved on the anchor\'s shank, shown when amc\'s grime is brushed off, digits 82 high'),
            ('5', '3 5 6 4 6', 'lock 5 (zoom29)', 'zoom19', 'brass plate on the reef, digits 58 high'),
            ('6', 'a1 x 4, a2 x 5', 'counter lock (zoom34)', 'zoom24', 'four red triangles + "4" (button a1 carries the red triangle), five blue circles + "5" (button a2 the blue circle), digits 70 high'),
            ('7', '9 8 6 5', 'lock 6 (zoom33)', 'zoom32', 'thrown on the wall by the mirror\'s reflected beam (mmc, clue-7-glow.svg), digits 64 high'),
            ('8', '(picture)', 'none', 'iner5', 'the joined paper shows the board: stars in the top sockets, shells in the bottom ones')]:
    w('| %s |' % ' | '.join(row))
w('\nDigits are SVG text in DejaVu Sans bold; the dials\' digits are 31 high. Every clue is in a view the player reaches before its lock opens: clue 3 only after the launch (through the copy\'s `zoom6`), clue 4 only after the brush, clue 7 only after the mirror.\n')
w('\n## Ways between the rooms\n')
w('- main1 -> main2: the pier (`zoom11`), once the cylinder is taken (the first time through zoom12\'s dive). main2 -> main1: the rope ladder (`main1`).\n'
  '- main2 -> main3: the tunnel behind the big fish (`main3` inside the fmc copy, after feeding it). main3 -> main1: the pool (`main1`).\n'
  '- Close-ups and inner views go back with the furniture\'s back arrow / close button; nothing is drawn for those.\n')
w('\n## Pictures drawn from the item pictures\n')
w('contraption-bottle, contraption-rocket, contraption-matchbox, seabed-cylinder, key-in-keyhole, exit-door-key, mirror-on-bracket, horn-blowing, '
  'food-morsel, brush-scrubbing, socket-*-filled, socket-board*, clue-paper-piece-*, inner-clue-paper and beach-after contain a copy of the drawing of the item '
  'of the same number in `art/items/`, so the thing the player drops looks the same in the scene. Redraw them when one of those items changes.\n')

w('\n## Hotspots (rooms)\n')
for room, hs in HOT.items():
    w('\n### %s\n' % room)
    w('| instance | x | y | w | h | over |\n|---|---|---|---|---|---|')
    for (n, x, y, ww, hh, note) in hs:
        w('| `%s` | %d | %d | %d | %d | %s |' % (n, x, y, ww, hh, note))

# contraption
from contraption import (BHIT, BOTTLE, FLAME0, FUSE, KITE_LAND, KITE_STUCK, MAT, MHIT, PAD, PIER, RHIT,
                         ROCKET, S, SCORCH, SMOKE, X, Y, Z6, loc)
def pt(p): return '%s, %s' % (fmt(p[0]), fmt(p[1]))
kx, ky = KITE_STUCK
mid = loc(540, 200)
w('\n## The contraption `bmc` (zoom5) and its copy (main1)\n')
w('`bmc` stands in zoom5 at 0, 0 (its coordinates = zoom5\'s). The copy stands in main1 at (%s, %s) with scale %g, so a child at local (x, y) '
  'is at main1 (%s + %g x, %s + %g y).\n' % (fmt(X), fmt(Y), S, fmt(X), S, fmt(Y), S))
w('| child | picture | at (local) | frames |\n|---|---|---|---|')
rows = [('pad', 'launch-pad.svg', pt(PAD), 'always'),
        ('bottle', 'contraption-bottle.svg', pt(BOTTLE), 'frame 1 hidden; 2..8 tween y %s -> %s, alpha 0 -> 1; shown from 9 ("a1")' % (fmt(BOTTLE[1]-100), fmt(BOTTLE[1]))),
        ('rocket', 'contraption-rocket.svg (origin at the stick\'s end)', pt(ROCKET), 'hidden to 9; 10..22 tween y %s -> %s, alpha 0 -> 1; shown from 23 ("a2")' % (fmt(ROCKET[1]-100), fmt(ROCKET[1]))),
        ('`mat` (opener)', 'contraption-matchbox.svg (130 x 100)', pt(MAT), 'hidden to 23; 24..31 tween x %s -> %s, alpha 0 -> 1; wired on 32 ("a3"); stays shown after' % (fmt(MAT[0]-130), fmt(MAT[0]))),
        ('flame', 'contraption-flame.svg (origin at its foot)', '%s -> %s' % (pt(FLAME0), pt(FUSE)), 'strike (copy frames 34..60): scale 0.6, alpha 0 -> 1 at the match heads, then tween to the fuse at the rocket\'s tail; 60..136 flicker (scale 0.5 / 0.7 every 4 frames); 137 stop at the fuse; launch: shown 138..141, hidden from 142'),
        ('smoke', 'contraption-smoke.svg (around its centre)', pt(SMOKE), 'launch 141..156 tween scale 0.5 -> 1.6, alpha 1 -> 0'),
        ('scorch', 'contraption-scorch.svg', pt(SCORCH), 'hidden before the launch; shown from 142, and on "a4" / "a5"'),
        ('kite', 'kite.svg (around its centre)', '%s (stuck on the cliff-top bush in main1)' % pt(KITE_STUCK),
         'rotation 20 until 158; 158..167 tween to (%s) rotation 140; 167..176 tween to (%s) rotation 70 (lands on the sand next to the pad); there on "a4" / "a5"' % (pt(mid), pt(KITE_LAND))),
        ('rocket flight', 'contraption-rocket.svg', '%s -> %s -> %s' % (pt(ROCKET), pt((kx, ky+40)), pt(PIER)),
         'launch 141..158 tween to the kite, rotation 0 -> 25; 158..172 tween down to the pier end, rotation 25 -> 160, alpha 1 -> 0; hidden after'),
        ('`bhit` (zone)', '-', '%s, %d x %d' % (pt(BHIT), BHIT[2], BHIT[3]), 'rule 2 (bottle)'), ('`rhit` (zone)', '-', '%s, %d x %d' % (pt(RHIT), RHIT[2], RHIT[3]), 'rule 3 (rocket)'),
        ('`mhit` (zone)', '-', '%s, %d x %d' % (pt(MHIT), MHIT[2], MHIT[3]), 'rule 4 (match box)'),
        ('`zoom6` (hotspot, copy only)', '-', '%s, %s x %s' % (pt(Z6), fmt(Z6[2]), fmt(Z6[3])), 'only on "a5": over the fallen kite (main1 505, 392, 56 x 56)')]
for r in rows: w('| %s |' % ' | '.join(r))
w('\nFrames: 1 empty; 9 "a1"; 23 "a2"; 32 "a3" (mat wired); zoom5: 33 locks and goes to main1, 199 "a4" = launched (pad, bottle, scorch, matchbox, kite on the sand, no rocket). '
  'Copy: 33 locks, 34..136 the strike, 136 unlocks, 137 stops; "aa" = 138: the launch, 178 unlocks, 179 stops and saves blasted; "a5" = 180 (as "a4", plus `zoom6`). '
  'Before the launch the copy\'s kite hangs on the cliff-top bush, which tells the player where the rocket is going.\n')

w('\n## Copies standing in other views\n')
w('| copy | in | placed at | scale | notes |\n|---|---|---|---|---|')
for r in [('fmc (TwinMc, holds `main3`)', 'main2', '200, 166', '0.4', 'frame 1: the fish in front of the tunnel (local 360, 300 -> main2 344, 286); "a1": moved right of the arch; its `main3` hotspot (local 230, 170, 260 x 210) falls on the tunnel mouth'),
          ('fmc (second TwinMc)', 'main3', '310, 335', 'scaleX -0.3, scaleY 0.3 (mirrored)', 'the fed fish resting in the pool; no hotspot'),
          ('smc (TwinMc)', 'main3', '587, 325', '0.16', 'the board at the top of the alcove; its sockets show their last frames once filled'),
          ('final key (TwinMc)', 'main3', '506, 248', '0.46', 'the niche stone lands at main3 (603, 400); its `pt21` (local 245, 330, 110 x 110 -> about 51 x 51) is wired after the reveal'),
          ('fdoor (second copy)', 'main3', '318, 150', 'scaleX 0.357, scaleY 0.447', 'always frame 1: the closed door at the back of the grotto'),
          ('`zoom37` (hotspot with 2 frames)', 'zoom40', '285, 150', '1', 'frame 1 socket-board-small.svg, frame 2 socket-board-small-filled.svg'),
          ('launch result (StateViewMc)', 'zoom11', '560, 260', '1', 'launch-result.svg on "a1" = frame 36, nothing on frame 1')]:
    w('| %s |' % ' | '.join(r))

w('\n## Views, what stands in each\n')
order = [m[0] for m in MAP]
by = {}
for pl in PLACES: by.setdefault(pl[0], []).append(pl)
for v in order:
    if v not in by: continue
    w('\n### %s\n' % v)
    w('| instance | picture | at | size | frames / notes |\n|---|---|---|---|---|')
    for (vv, inst, files, x, y, ww, hh, note) in by[v]:
        w('| %s | %s | %s, %s | %s x %s | %s |' % (inst, files, fmt(x), fmt(y), fmt(ww), fmt(hh), note))

w('\n## Room pictures that change\n')
w('- main1 `bg`: frame 1 beach.svg, frame 2 beach-after.svg (chest open, the tower\'s top fallen in the sand).\n'
  '- main1 `vi` (chest-padlock-room.svg) and `vi1` (tower-top.svg at scale 0.31) stand over the frame-1 background and are hidden once the cylinder is taken.\n'
  '- The cabin door, the shelf and the cave keep their closed look in main1; their open states are in the close-ups.\n')
from lib import GAME
open(__import__('os').path.join(GAME, 'assets', 'VIEWS.md'), 'w').write('\n'.join(out) + '\n')

