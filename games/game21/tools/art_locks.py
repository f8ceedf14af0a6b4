"""The dial locks: the dial's nine digits, and each lock's body (its open inside) and its door,
which swings open on its left hinge. A door shows its code painted in the dial windows."""
from kit import (BRASS, C, DARKWOOD, GREEN, INK, IRON, L, P, PAPER, R, RED, T, WOOD, dk, draw, lg, lt, rg,
                 screw)
from layout import LOCKS

DIAL_W, DIAL_H, DIAL_GAP = 46, 58, 10
STYLES = {  # body colour, door colour, trim
    "safe": (IRON[0], IRON[1], BRASS), "cupboard": ("#6f8782", "#8fa6a0", BRASS), "casket": ("#5e3a52", "#7a4a6a", BRASS),
    "drawer": (DARKWOOD[1], WOOD[1], BRASS), "toolbox": ("#8e2a20", RED, IRON[2]), "strongbox": ("#394045", IRON[0], IRON[2]),
    "breadbin": ("#8e2a20", "#b8443a", PAPER[1]), "puzzlebox": ("#4f6b3a", GREEN[1], BRASS), "cabinet": (DARKWOOD[1], "#7b6a52", BRASS),
    "locker": ("#3a525a", "#4d6a73", IRON[2]), "pantry": (DARKWOOD[1], WOOD[1], BRASS),
}


def dial_frame(k):
    return [R(0, 0, DIAL_W, DIAL_H, lg([(0, "#fffaf0"), (0.5, PAPER[1]), (1, "#d8c8a4")]), stroke=INK, sw=2, rx=6),
            L(4, 10, DIAL_W - 4, 10, "#c8b893", 1.2), L(4, DIAL_H - 10, DIAL_W - 4, DIAL_H - 10, "#c8b893", 1.2),
            T(DIAL_W / 2, DIAL_H / 2 + 11, str(k), 30)]


def lock_box(k):
    """(x, y, w, h) of lock k's body in its view."""
    n = len(LOCKS[k][2])
    w = max(340, n * (DIAL_W + DIAL_GAP) + 50)
    h = 290
    return (350 - w / 2, 104, w, h)


def dial_positions(k):
    x, y, w, h = lock_box(k)
    n = len(LOCKS[k][2])
    row = n * DIAL_W + (n - 1) * DIAL_GAP
    x0 = x + (w - row) / 2
    return [(x0 + i * (DIAL_W + DIAL_GAP), y + 56) for i in range(n)]


def body(k):
    x, y, w, h = lock_box(k)
    bcol, dcol, trim = STYLES[LOCKS[k][1]]
    return [R(-10, -10, w + 20, h + 20, bcol, stroke=dk(bcol), sw=3, rx=8),
            R(10, 10, w - 20, h - 20, rg([(0, "#3a2a20"), (1, "#140c06")], 0.5, 0.45, 0.7), stroke=dk(bcol, 0.6), sw=2, rx=4),
            R(10, h - 70, w - 20, 60, "#2a1d14", stroke=None, rx=4)]


def door(k, code=True):
    x, y, w, h = lock_box(k)
    style = LOCKS[k][1]
    bcol, dcol, trim = STYLES[style]
    out = [R(0, 0, w, h, lg([(0, lt(dcol, 0.12)), (1, dk(dcol, 0.92))]), stroke=dk(dcol), sw=2.5, rx=5)]
    if style in ("safe", "strongbox", "locker", "toolbox"):
        out += [screw(14, 14), screw(w - 14, 14), screw(14, h - 14), screw(w - 14, h - 14)]
    else:
        out.append(R(18, 120, w - 36, h - 140, lt(dcol, 0.06), stroke=dk(dcol, 0.8), sw=2, rx=4))
    if style == "puzzlebox":
        out.append(P("M%g %g q0 -24 24 -24 q24 0 24 24" % (w / 2 - 24, 0), dcol, stroke=dk(dcol), sw=2.5))
    # the dial windows, with the code painted where the dials stood
    for (dx, dy), ch in zip(dial_positions(k), LOCKS[k][2]):
        out.append(R(dx - x - 3, dy - y - 3, DIAL_W + 6, DIAL_H + 6, dk(dcol, 0.55), stroke=trim, sw=2, rx=7))
        out.append(R(dx - x, dy - y, DIAL_W, DIAL_H, PAPER[1], stroke=INK, sw=1.5, rx=6))
        if code:
            out.append(T(dx - x + DIAL_W / 2, dy - y + DIAL_H / 2 + 11, ch, 30))
    out += [C(w - 36, h / 2 + 60, 16, trim, stroke=dk(trim), sw=2), R(w - 40, h / 2 + 44, 8, 32, dk(trim), stroke=None, rx=3),
            R(w - 8, 30, 6, 40, IRON[2], stroke=dk(IRON[1]), sw=1), R(w - 8, h - 70, 6, 40, IRON[2], stroke=dk(IRON[1]), sw=1)]
    return out


def make_locks():
    for d in range(1, 10):
        draw("dial-%d" % d, DIAL_W, DIAL_H)(dial_frame)(d)
    for k in LOCKS:
        x, y, w, h = lock_box(k)
        draw("lock%d-body" % k, w + 20, h + 20, -10, -10)(body)(k)
        draw("lock%d-door" % k, w, h)(door)(k, False)
        draw("lock%d-door-code" % k, w, h)(door)(k, True)
