# Shared props: dial digits, registry of placements for the view notes.
from lib import C, L, Pic, R, T, lg
PLACES = []   # (view, instance, file(s), x, y, w, h, note)
def place(view, inst, files, x, y, w, h, note=''):
    PLACES.append((view, inst, files, x, y, w, h, note))

def dial_digit(d):
    p = Pic('lock-dial-digit-%d' % d, 56, 72)
    p.add(R(1.5, 1.5, 53, 69, lg([(0, '#e0bd4a'), (0.5, '#c9a227'), (1, '#8a6d17')], 0, 0, 1, 0), stroke='#6b5212', sw=2.5, rx=9),
          R(8, 8, 40, 56, lg([(0, '#d8ccb0'), (0.2, '#fbf5e6'), (0.8, '#fbf5e6'), (1, '#cfc2a4')]), stroke='#8a6d17', sw=1.8, rx=4),
          T(28, 51, str(d), 42, fill='#1b1410'),
          L(10, 11, 46, 11, '#b5a88a', 1.2), L(10, 61, 46, 61, '#b5a88a', 1.2))
    p.save()
def dial_row(x, y, n, gap=8):
    # a brass plate behind n dials; returns (svg list, list of dial positions)
    w = n*56 + (n-1)*gap + 28
    out = [R(x, y, w, 100, lg([(0, '#d6b34a'), (1, '#9c7b1a')]), stroke='#6b5212', sw=2.5, rx=10)]
    pos = []
    for i in range(n):
        dx = x + 14 + i*(56+gap); pos.append((dx, y+14))
        out.append(R(dx-3, y+11, 62, 78, '#3b2c10', stroke=None, rx=10))
    for (sx, sy) in [(x+7, y+7), (x+w-7, y+7), (x+7, y+93), (x+w-7, y+93)]:
        out.append(C(sx, sy, 3, '#7a5f16', sw=1))
    return out, pos

def dial_w(n, gap=8): return n*56 + (n-1)*gap + 28
