"""Pictures of the scene clips other than the locks: the drop targets, the door, the button
panel, the ring puzzle, the cup set, the clip holder and the click-to-reveal props."""
from kit import (BLUE, BRASS, C, DARKWOOD, EL, G, GREEN, INK, IRON, L, P, PAPER, R, RED, T, WOOD, dk, draw,
                 lg, lt, screw, tag)
from art_items import hand, cup, CUP_COLOURS, puzzle


def plate(w, h, col=IRON[1]):
    return [R(0, 0, w, h, lg([(0, lt(col, 0.15)), (1, dk(col, 0.9))]), stroke=dk(col), sw=3, rx=8),
            screw(14, 14), screw(w - 14, 14), screw(14, h - 14), screw(w - 14, h - 14)]


def windows(xs, y, text=None, w=50, h=64):
    out = []
    for i, x in enumerate(xs):
        out.append(R(x, y, w, h, INK, stroke=BRASS, sw=2.5, rx=5))
        if text:
            out += [R(x + 4, y + 4, w - 8, h - 8, PAPER[1], stroke=None, rx=4), T(x + w / 2, y + h / 2 + 12, text[i], 34)]
    return out


def make_devices():
    # The lever device of zoom2: a plate with a socket on the left and three wheels that show 738.
    draw("leverdev-plate", 400, 260)(lambda: plate(400, 260) + [C(100, 130, 40, INK, stroke=IRON[0], sw=4),
                                                                  C(100, 130, 18, "#111111", stroke=None)] + windows([200, 262, 324], 98))()
    draw("leverdev-code", 190, 70)(lambda: windows([3, 65, 127], 3, "738"))()
    draw("leverdev-lever", 140, 40, -20, -20)(lambda: [R(-8, -8, 110, 16, IRON[2], stroke=dk(IRON[1]), sw=2, rx=6),
                                                        R(96, -14, 30, 28, RED, stroke=dk(RED), sw=2, rx=9),
                                                        C(0, 0, 16, IRON[1], stroke=dk(IRON[0]), sw=2.5)])()
    # The knob device of zoom15: the stove's front, its empty spindle and the oven window with 321.
    draw("knobdev-stove", 440, 330)(lambda: [R(0, 0, 440, 330, "#3f4a4f", stroke=dk("#3f4a4f"), sw=3, rx=8),
                                              R(30, 150, 380, 160, "#2d3538", stroke=dk("#3f4a4f"), sw=2.5, rx=6),
                                              R(110, 180, 220, 90, "#1d2224", stroke=BRASS, sw=3, rx=6),
                                              R(-10, -16, 460, 24, "#55626a", stroke=dk("#3f4a4f"), sw=2.5),
                                              *[C(80 + 95 * i, 70, 26, BRASS if i else "#2d3538", stroke=dk(BRASS), sw=2) for i in range(3)],
                                              C(365, 70, 10, INK, stroke=IRON[0], sw=3)])()
    draw("knobdev-code", 200, 70)(lambda: windows([3, 68, 133], 3, "321", 60, 64))()
    draw("knobdev-knob", 64, 64, -32, -32)(lambda: [C(0, 0, 28, "#3f4a4f", stroke=dk("#3f4a4f"), sw=2.5), C(0, 0, 18, "#55626a", sw=2),
                                                     R(-5, -28, 10, 18, BRASS, stroke=dk(BRASS), sw=1.5, rx=3)])()
    # The jewel box lid of iner4 (and its copy in the attic): closed, chain on its hasp, open on 3421.
    col = "#7a4a6a"
    draw("jewel-closed", 380, 260)(lambda: [R(0, 100, 380, 160, col, stroke=dk(col), sw=3, rx=8),
                                             P("M0 104 Q190 -20 380 104 Z", lt(col, 0.15), stroke=dk(col), sw=3),
                                             R(20, 120, 340, 12, BRASS, stroke=dk(BRASS), sw=1.5, rx=3),
                                             R(168, 92, 44, 40, BRASS, stroke=dk(BRASS), sw=2, rx=6), C(190, 114, 8, INK, stroke=None)])()
    draw("jewel-chain", 120, 80, -60, -10)(lambda: [EL(-45 + 15 * i, 8 + 10 * (i % 2), 10, 6, "none", stroke=IRON[2 - i % 2], sw=4.5)
                                                     for i in range(7)])()
    draw("jewel-cap", 64, 64, -32, -32)(lambda: [C(0, 0, 24, RED, stroke=dk(RED), sw=2.5), C(-7, -7, 7, lt(RED, 0.4), stroke=None)])()
    draw("jewel-open", 380, 300)(lambda: [R(0, 140, 380, 160, col, stroke=dk(col), sw=3, rx=8),
                                           R(16, 150, 348, 60, "#3a1d30", stroke=None, rx=6),
                                           R(10, 0, 360, 144, lt(col, 0.1), stroke=dk(col), sw=3, rx=10),
                                           R(40, 22, 300, 100, "#e8d6e0", stroke=dk(col), sw=2, rx=6), T(190, 92, "3 4 2 1", 50)])()
    # The key box of zoom11.
    draw("keybox-body", 300, 300)(lambda: [R(0, 0, 300, 300, WOOD[0], stroke=dk(WOOD[0]), sw=3, rx=6),
                                            R(14, 14, 272, 272, DARKWOOD[0], stroke=dk(WOOD[0]), sw=2, rx=4),
                                            *[C(60 + 60 * i, 60, 5, BRASS, stroke=None) for i in range(4)]])()
    draw("keybox-door", 300, 300)(lambda: [R(0, 0, 300, 300, WOOD[1], stroke=dk(WOOD[1]), sw=3, rx=6),
                                            R(24, 24, 252, 252, lt(WOOD[1], 0.08), stroke=dk(WOOD[1], 0.8), sw=2, rx=4),
                                            C(250, 150, 18, BRASS, stroke=dk(BRASS), sw=2), R(246, 152, 8, 20, INK, stroke=None, rx=3)])()
    draw("keybox-key", 64, 64, -32, -32)(lambda: [G(__import__("art_items").key(IRON[1], [1, 0, 1]))])()
    # The exit door of zoom22: the garden beyond, the leaf, the bar the door throws off.
    draw("exit-outside", 300, 400)(lambda: [R(0, 0, 300, 400, lg([(0, "#9cc8dc"), (0.55, "#e8eed8"), (1, GREEN[1])]), stroke=None),
                                             P("M0 260 Q150 220 300 250 L300 400 L0 400 Z", GREEN[1], stroke=None),
                                             P("M110 400 L130 260 L170 260 L190 400 Z", "#d8c49a", stroke=None),
                                             C(230, 80, 30, "#fff1c8", stroke="#f3d690", sw=2)])()
    draw("exit-door", 300, 400)(lambda: __import__("art_furniture").door(0, 0, 300, 400))()
    draw("exit-frame", 340, 430)(lambda: [R(0, 0, 340, 430, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=3), R(20, 20, 300, 410, INK, stroke=None)])()
    draw("exit-bar", 380, 40)(lambda: [R(0, 6, 380, 28, IRON[0], stroke=dk(IRON[0]), sw=2.5, rx=5), screw(20, 20, 5), screw(360, 20, 5),
                                        R(170, 0, 40, 40, IRON[1], stroke=dk(IRON[0]), sw=2, rx=4)])()


def make_panel():
    # The four-button panel (zoom17, zoom18, the study's copy).
    draw("seq-panel", 300, 340)(lambda: [R(0, 0, 300, 340, WOOD[0], stroke=dk(WOOD[0]), sw=3, rx=10),
                                          R(16, 16, 268, 308, lt(WOOD[0], 0.08), stroke=dk(WOOD[0], 0.8), sw=2, rx=8),
                                          P("M150 40 L110 40 Q96 40 96 56 L96 130 Q96 160 150 160 Q204 160 204 130 L204 56 Q204 40 190 40 Z",
                                            DARKWOOD[0], stroke=INK, sw=2),
                                          R(70, 262, 160, 46, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=2, rx=4),
                                          C(150, 285, 6, BRASS, stroke=dk(BRASS), sw=1)])()
    draw("seq-hand", 120, 130, -60, -65)(lambda: [G(hand(WOOD[2], True), tr="scale(2.2)")])()
    draw("seq-drawer-open", 180, 70)(lambda: [R(0, 0, 180, 70, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=2, rx=4),
                                               R(8, 6, 164, 40, INK, stroke=None, rx=3)])()
    for k in range(1, 5):
        draw("seq-button-%d" % k, 56, 56, -28, -28)(lambda k=k: [C(0, 0, 25, RED, stroke=dk(RED), sw=2.5), C(-7, -7, 7, lt(RED, 0.4), stroke=None),
                                                                  T(0, 9, str(k), 24, fill=PAPER[1])])()
    draw("seq-live", 72, 72, -36, -36)(lambda: [C(0, 0, 33, "#fff1a8", stroke=BRASS, sw=3, opacity=0.85)])()


def make_ring():
    draw("ring-disc", 420, 420, -210, -210)(lambda: [C(0, 0, 205, "#b5563a", stroke=dk("#b5563a"), sw=4),
                                                      C(0, 0, 150, "none", stroke=dk("#b5563a", 0.8), sw=34, opacity=0.45),
                                                      C(0, 0, 85, "none", stroke=dk("#b5563a", 0.8), sw=30, opacity=0.45),
                                                      C(0, 0, 40, lt("#b5563a", 0.2), stroke=dk("#b5563a"), sw=3),
                                                      L(0, -190, 0, -170, PAPER[1], 4), L(0, 170, 0, 190, PAPER[1], 4),
                                                      L(-190, 0, -170, 0, PAPER[1], 4), L(170, 0, 190, 0, PAPER[1], 4)])()
    draw("ring-cell", 40, 40, -20, -20)(lambda: [C(0, 0, 16, "#e8c9a0", stroke=dk("#b5563a"), sw=2.5)])()
    draw("ring-cell-marked", 40, 40, -20, -20)(lambda: [C(0, 0, 16, "#e8c9a0", stroke=dk("#b5563a"), sw=2.5),
                                                         C(0, 0, 9, RED, stroke=dk(RED), sw=1.5)])()
    for name, label in (("ring-button-outer", "1"), ("ring-button-inner", "2")):
        draw(name, 80, 80, -40, -40)(lambda label=label: [C(0, 0, 34, BRASS, stroke=dk(BRASS), sw=3),
                                                           P("M-16 -8 A18 18 0 1 1 -12 12", "none", stroke=INK, sw=4),
                                                           P("M-22 -16 L-16 -6 L-6 -12", "none", stroke=INK, sw=4),
                                                           T(0, 9, label, 22)])()
    draw("ring-done", 300, 120)(lambda: [R(0, 0, 300, 120, PAPER[1], stroke=dk(PAPER[0], 0.6), sw=3, rx=10), T(150, 82, "2 3 1 4", 58)])()


def make_holders():
    draw("cupset-tray", 560, 300)(lambda: [R(0, 180, 560, 80, WOOD[1], stroke=dk(WOOD[1]), sw=3, rx=12),
                                            *[EL(80 + 133 * i, 200, 52, 12, dk(WOOD[1], 0.8), stroke=None) for i in range(4)],
                                            R(190, 262, 180, 34, DARKWOOD[1], stroke=dk(DARKWOOD[1]), sw=2, rx=4)])()
    for k, item in zip(range(1, 5), (3, 5, 6, 7)):
        draw("cupset-cup-%d" % k, 120, 130, -60, -110)(lambda item=item: [G(cup(CUP_COLOURS[item]), tr="translate(0 -50) scale(2.4)")])()
        draw("cupset-dot-%d" % k, 40, 40, -20, -20)(lambda item=item: [C(0, 0, 14, CUP_COLOURS[item], stroke=dk(CUP_COLOURS[item]), sw=2)])()
    draw("cupset-button", 80, 56, -40, -28)(lambda: [R(-36, -22, 72, 44, BRASS, stroke=dk(BRASS), sw=2.5, rx=10),
                                                      R(-26, -14, 52, 28, lt(BRASS, 0.3), stroke=None, rx=8)])()
    draw("cupset-code", 300, 110)(lambda: [R(0, 0, 300, 110, PAPER[1], stroke=dk(PAPER[0], 0.6), sw=3, rx=10), T(150, 76, "2 4 1 3", 56)])()
    # The note pad of iner1 with its two clips.
    draw("notepad-page", 320, 380)(lambda: [R(0, 0, 320, 380, PAPER[1], stroke=dk(PAPER[0], 0.6), sw=3, rx=6),
                                             *[L(24, 60 + 30 * i, 296, 60 + 30 * i, "#b9c6cf", 1.5) for i in range(10)],
                                             T(160, 220, "9 5 4", 78)])()
    draw("notepad-cover", 320, 380)(lambda: [R(0, 0, 320, 380, BLUE[0], stroke=dk(BLUE[0]), sw=3, rx=6),
                                              R(30, 120, 260, 80, lt(BLUE[0], 0.15), stroke=dk(BLUE[0], 0.8), sw=2, rx=6)])()
    draw("notepad-clip", 60, 120, -30, -20)(lambda: [R(-22, -16, 44, 110, "#b0b8bd", stroke=dk(IRON[1]), sw=3, rx=8),
                                                      R(-12, -6, 24, 90, "none", stroke=dk(IRON[1]), sw=3, rx=6),
                                                      R(-22, -16, 44, 20, IRON[1], stroke=dk(IRON[1]), sw=2, rx=6)])()


LEAF_PATH = "M0 0 Q50 -40 116 0 Q50 40 0 0 Z"


def make_props():
    draw("leaf", 120, 70, 0, -35)(lambda: [P(LEAF_PATH, GREEN[1], stroke=dk(GREEN[1]), sw=2.5),
                                           P("M4 0 Q60 -2 110 0", "none", stroke=dk(GREEN[1]), sw=2)])()
    draw("leaf-turned", 120, 70, 0, -35)(lambda: [P("M0 0 Q50 -30 116 0 Q50 30 0 0 Z", GREEN[2], stroke=dk(GREEN[1]), sw=2.5),
                                                  P("M4 0 Q60 2 110 0", "none", stroke=GREEN[1], sw=2),
                                                  *[P("M%d 0 l14 -10 M%d 0 l14 10" % (x, x), "none", stroke=GREEN[1], sw=1.5) for x in (30, 60)]])()
    for k, digit in zip(range(1, 4), "638"):
        draw("drawer-%d-closed" % k, 300, 90)(lambda: [R(0, 0, 300, 90, WOOD[1], stroke=dk(WOOD[1]), sw=3, rx=4),
                                                       R(14, 12, 272, 66, lt(WOOD[1], 0.08), stroke=dk(WOOD[1], 0.8), sw=2, rx=3),
                                                       C(150, 45, 10, BRASS, stroke=dk(BRASS), sw=2)])()
        draw("drawer-%d-open" % k, 300, 130)(lambda digit=digit: [R(0, 0, 300, 56, DARKWOOD[0], stroke=dk(WOOD[1]), sw=3),
                                                                  R(20, 6, 260, 44, INK, stroke=None),
                                                                  tag(150, 30, digit, 34),
                                                                  R(-10, 56, 320, 74, WOOD[1], stroke=dk(WOOD[1]), sw=3, rx=4),
                                                                  C(150, 93, 10, BRASS, stroke=dk(BRASS), sw=2)])()
    for k, col in zip(range(1, 5), ["#6d8f5a", "#4f8fb3", "#c0392b", "#d9a66b"]):
        draw("jar-%d" % k, 110, 150, -55, -150)(lambda col=col: [G(__import__("art_furniture").jar(-45, -150, 90, 150, col, False))])()
        draw("jar-lid", 110, 40, -55, -20)(lambda: [R(-52, -16, 104, 30, BRASS, stroke=dk(BRASS), sw=2.5, rx=6),
                                                    R(-20, -24, 40, 12, dk(BRASS, 0.9), stroke=dk(BRASS), sw=2, rx=4)])()
    for k, col in ((1, "#e8c84a"), (2, "#e59bb0")):
        draw("sticker-%d" % k, 130, 110, -65, -55)(lambda col=col: [R(-60, -50, 120, 100, col, stroke=dk(col), sw=2.5, rx=8),
                                                                    C(0, 0, 26, lt(col, 0.45), stroke=dk(col, 0.85), sw=2)])()
    draw("sticker-mark", 130, 110, -65, -55)(lambda: [R(-58, -48, 116, 96, "#000000", stroke=None, rx=8, opacity=0.08)])()
    draw("frame-big", 560, 400)(lambda: __import__("art_furniture").picture_frame(0, 0, 560, 400, False))()
    draw("glove-closed", 300, 300, -150, -150)(lambda: [G(hand("#8a5a3b", False), tr="scale(5)")])()
    draw("glove-open", 340, 300, -170, -150)(lambda: [P("M-150 100 Q-170 -60 -40 -110 L40 -110 Q170 -60 150 100 Z", "#8a5a3b", stroke=dk("#8a5a3b"), sw=3),
                                                       P("M-110 90 Q-120 -40 -30 -80 L30 -80 Q120 -40 110 90 Z", "#5a3a26", stroke=None)])()
    draw("clipnote-folded", 260, 300, -130, -150)(lambda: [R(-90, -110, 180, 230, PAPER[1], stroke=dk(PAPER[0], 0.6), sw=3, rx=4),
                                                           L(-90, 0, 90, 0, "#d8c8a4", 2),
                                                           G(__import__("art_items").ITEM_ART[14](), tr="translate(0 -100) scale(3)")])()
    draw("clipnote-open", 600, 220, -300, -110)(lambda: [R(-290, -100, 580, 200, PAPER[1], stroke=dk(PAPER[0], 0.6), sw=3, rx=6),
                                                         T(0, 20, "1 2 1 7 1 5 4 8 3 3", 44), L(-260, 60, 260, 60, "#d8c8a4", 2)])()


def make_all():
    make_devices()
    make_panel()
    make_ring()
    make_holders()
    make_props()
