#!/usr/bin/env python3
"""Writes game 71's clip timelines (../assets/clips/*.json): the controller with every view, the
item pictures, the inventory slot and fly-in, the pick-ups and their markers.

    python3 games/game71/tools/make_clips.py

Places come from layout.py (shared with the art generator); change them there and run both again.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
sys.path.insert(0, HERE)

from mvkit import screen  # noqa: E402
from mvkit.clips import hit, lang_text, pic, sized, sym, symbol, tappable, view_layers, write_library  # noqa: E402

import layout as L  # noqa: E402

OUT = os.path.join(HERE, "..", "assets", "clips")
GEN = "Written by tools/make_clips.py; change the script and run it again."
ITEMS = range(1, 41)


def item(n, cx, cy, size, name=None, **kw):
    """Item n's picture, `size` units wide, centred on (cx, cy): an ItemPic<n> (a pointer target)."""
    return sized("ItemPic%d" % n, cx, cy, size, name=name, **kw)


def common_symbols():
    out = [tappable("ItemPic%d" % n, "item-%d" % n, "item", "Item %d drawn around its centre (64 x 64)." % n)
           for n in ITEMS]
    slot_items = [pic("item-%d" % n, frames=n, scale=0.86, quiet=False) for n in ITEMS]
    out.append(symbol("containermc_71", "containermc_71", 40, None, ITEMS,
                      [("frame", [pic("slot-frame", frames=[1, 40], quiet=False)]), ("item", slot_items)],
                      "Inventory slot i<k> (centre origin): frame k shows item k."))
    out.append(symbol("tweenMc_71", None, 40, None, ITEMS,
                      [("glow", [pic("flyin-glow", frames=[1, 40])]),
                       ("item", [pic("item-%d" % n, frames=n) for n in ITEMS])],
                      "The pick-up's fly-in (centre origin): frame k shows item k."))
    for n, (pickup, marker) in sorted(L.PICKUP_SYMBOLS.items()):
        size = next(p[4] for p in L.PICKUPS if p[0] == n)
        out.append(symbol(pickup, pickup, None, None, [1], [("oc", [item(n, 0, 0, size, name="oc")])],
                          "Pick-up of item %d; oc is its picture and tap target." % n))
        if marker:
            msize = L.MARKERS[n][3]
            out.append(symbol(marker, marker, None, None, None,
                              [("art", [pic("item-%d" % n, scale=round(msize / 64.0, 4))])],
                              "Marker of item %d: hidden once it is taken." % n))
    out.append(lang_text("G71Title", "title", "The start screen's title."))
    out.append(lang_text("G71Instructions", "instructions", "The instructions' lines."))
    return out


def view_background(label):
    return {"main1": "g71-landing", "main2": "g71-beach", "main3": "g71-cliff", "main4": "g71-hilltop",
            "zoom1": "g71-cottage", "zoom2": "g71-lighthouse-floor", "zoom3": "g71-lamp-room",
            "iner1": "g71-inner-hammer", "iner2": "g71-inner-rope", "iner3": "g71-inner-paper",
            "zoom55": "g71-escape-sky"}.get(
        label, "g71-" + label)


def controller():
    frames = L.FRAMES
    by_frame = {f: label for label, f in frames.items()}
    stack = {f: [] for f in by_frame}
    stack[frames["start"]] += [pic("g71-start"), pic("g71-title-band", 100, 40), sym("G71Title", 120, 54, name="title")]
    stack[frames["start"]] += screen.start_buttons()
    stack[frames["inst"]] += [pic("g71-start"), screen.instructions_panel(),
                              sym("G71Instructions", 70, 150, name="lines"), screen.instructions_button()]
    stack[frames["game"]].append(pic("g71-landing"))
    stack[frames["cong"]] += [pic("g71-start"), screen.score_panel(), screen.score_text()] + screen.end_buttons()
    hints = {row[1]: row[0] for row in HINT_VIEWS}
    for label, f in frames.items():
        if not (label.startswith("main") or label.startswith("zoom") or label.startswith("iner")):
            continue
        s = [pic(view_background(label))]
        for entry in SCENE.get(label, []):
            x, y, k = entry[2:] if len(entry) > 2 else (0, 0, 1)
            s.append(sym(entry[0], x, y, name=entry[1], **({"scale": k} if k != 1 else {})))
        for n, view, cx, cy, size in L.PICKUPS:
            if view == label:
                s.append(sym(L.PICKUP_SYMBOLS[n][0], cx, cy, name="pt%d" % n))
        for n, (view, cx, cy, size) in sorted(L.MARKERS.items()):
            if view == label:
                s.append(sym(L.PICKUP_SYMBOLS[n][1], cx, cy, name="vi%d" % n))
        for name, (x, y, w, h) in L.HOTSPOTS.get(label, {}).items():
            s.append(hit(name, x, y, w, h))
        for name, (x, y, w, h) in L.LINKS.get(label, {}).items():
            s.append(hit(name, x, y, w, h))
        for name, side in L.ARROWS.get(label, []):
            s.append(sym("FwRoomLeft", 14, 240, name=name) if side == "left" else sym("FwRoomRight", 652, 240, name=name))
        if label.startswith("zoom") and label != "zoom55":  # the escape takes the player away
            s.append(screen.back_arrow())
        if label.startswith("iner"):
            s.append(screen.close_button())
        if label == "iner2":  # the close control when the view was entered by its link
            s.append(dict(screen.close_button(), name="clstn"))
        if label in hints:
            s.append(screen.hint_button(hints[label]))
        stack[f] = s
    layers = view_layers(stack) + screen.furniture([frames["game"], frames["cong"] - 1])
    labels = {f: label for label, f in frames.items()}
    return symbol("GameMc_71", "GameMc_71", frames["cong"], labels, sorted(by_frame), layers,
                  "Game 71's controller: start 1, inst 11, game 21, main1-4 22-25, zoom1-55 26-80, "
                  "iner1-3 89-91, cong 97.")


def scene_symbols():
    """The doors, the glass and the hammer assembly: drop targets of the first chain."""
    out = []
    out.append(symbol("dfgfdfgd_597", "dfgfdfgd_597", 11, None, [1, 11], [
        ("board", [pic("g71-iner-board", 140, 80, frames=[1, 11])]),
        ("head", [pic("item-1", 400, 250, frames=[1, 10], scale=3)]),
        ("stick", [pic("item-2", 580, 340, frames=[2, 10], scale=3, keys=[{"frame": 9, "x": 400, "y": 262}])]),
        ("oc", [item(39, 400, 250, 200, name="oc", frames=11)]),
        ("f", [hit("f", 290, 160, 220, 180, frames=1)]),
    ], "The hammer assembly (iner1): the Hammer Stick fits the head; 2 locks, 10 unlocks, 11 offers the Hammer.",
        cues={2: "lock", 10: "unlock"}))
    out.append(symbol("dfghdg_22", "dfghdg_22", 72, None, [1, 72], [
        ("doorway", [pic("g71-doorway", 290, 110, frames=[1, 72])]),
        ("leaf", [pic("g71-door-leaf", 300, 120, frames=[1, 72], keys=[{"frame": 44}, {"frame": 70, "scaleX": 0.12}])]),
        ("lock", [pic("g71-padlock", 470, 270, frames=[1, 17]),
                  pic("g71-padlock-broken", 470, 290, frames=[18, 43], keys=[{"frame": 34, "y": 400, "rotation": 40}])]),
        ("hammer", [pic("g71-swing-hammer", 560, 170, frames=[2, 24], rotation=-70,
                        keys=[{"frame": 14, "rotation": 10}, {"frame": 17, "rotation": 0}, {"frame": 24, "alpha": 0}])]),
        ("f", [hit("f", 420, 210, 110, 130, frames=1)]),
        ("zoom2", [hit("zoom2", 300, 120, 200, 300, frames=72)]),
    ], "The door lock (zoom6): 2 locks, 17 the blow, 44 the door opens, 71 unlocks, 72 open with zoom2.",
        cues={2: "lock", 17: "blow", 44: "open", 71: "unlock"}))
    out.append(symbol("ghgfvb_385", "ghgfvb_385", 40, None, [1, 40], [
        ("case", [pic("g71-glass-case", 270, 110, frames=[1, 40])]),
        ("key", [pic("item-3", 400, 240, frames=[1, 39], scale=1.8)]),
        ("oc", [item(3, 400, 240, 115, name="oc", frames=40)]),
        ("pane", [pic("g71-glass-pane", 288, 128, frames=[1, 14]), pic("g71-glass-shards", 288, 128, frames=[15, 40])]),
        ("hammer", [pic("g71-swing-hammer", 600, 150, frames=[2, 22], rotation=-70,
                        keys=[{"frame": 13, "rotation": 5}, {"frame": 15, "rotation": 0}, {"frame": 22, "alpha": 0}])]),
        ("f", [hit("f", 288, 128, 224, 224, frames=1)]),
    ], "The glass case (zoom7): 2 locks, 15 the blow, 39 unlocks, 40 broken with the Key as oc.",
        cues={2: "lock", 15: "blow", 39: "unlock"}))
    out.append(symbol("KeyDoorMc71", "KeyDoorMc71", 37, None, [1, 37], [
        ("stairs", [pic("g71-stairs", 290, 110, frames=[1, 37])]),
        ("leaf", [pic("g71-stair-door", 300, 120, frames=[1, 37], keys=[{"frame": 22}, {"frame": 34, "scaleX": 0.12}])]),
        ("key", [pic("item-3", 620, 330, frames=[2, 21], scale=1.4, rotation=-20,
                     keys=[{"frame": 12, "x": 478, "y": 270, "rotation": 0}, {"frame": 16, "rotation": 90}])]),
        ("f", [hit("f", 420, 210, 110, 130, frames=1)]),
        ("zoom3", [hit("zoom3", 300, 120, 200, 300, frames=37)]),
    ], "The stair door (zoom8): 2 locks, 14 the key turns, 22 the door opens, 36 unlocks, 37 open with zoom3.",
        cues={2: "lock", 14: "turn", 22: "open", 36: "unlock"}))
    return out


def dial(name, pictures, x, y, clickable=True):
    """A dial N<k>: one frame per symbol, frame 1 first."""
    frames = [pic(p, frames=i + 1, quiet=not clickable) for i, p in enumerate(pictures)]
    return symbol(name, None, len(pictures), None, range(1, len(pictures) + 1), [("face", frames)]), \
        sym(name, x, y, name=name.split("_")[-1])


def lock_symbols():
    out = []
    digits = ["g71-digit-%d" % (f % 10) for f in range(0, 10)]
    numbers = ["g71-number-%d" % n for n in range(1, 13)]
    # The four-dial safe (zoom35): code 2 4 1 3, frame f shows the digit f - 1.
    dials = []
    for k in range(1, 5):
        d, p = dial("G71SafeDial_N%d" % k, digits, 250 + (k - 1) * 100, 250)
        out.append(d)
        dials.append(p)
    out.append(symbol("fdg_333", "fdg_333", 17, None, [1, 17], [
        ("safe", [pic("g71-safe", 190, 90, frames=[1, 16]), pic("g71-safe-open", 190, 90, frames=17)]),
        ("oc", [item(8, 400, 250, 120, name="oc", frames=17)]),
    ] + [("N%d" % (k + 1), [dict(p, frames=[1, 16], keys=[{"frame": 2}, {"frame": 16, "alpha": 0}])])
         for k, p in enumerate(dials)], "The safe (zoom35): 2 locks and slides, 16 unlocks, 17 open with Wheel 8.",
             cues={2: "open", 16: "unlock"}))
    # The three-wheel chest, dial variant (zoom48) and button variant (zoom52): 11 4 7.
    for variant, sname in (("dial", "ThreeWheelDialMc71"), ("button", "ThreeWheelButtonMc71")):
        layers = [("chest", [pic("g71-chest", 190, 130, frames=[1, 18]), pic("g71-chest-open", 190, 130, frames=19)]),
                  ("oc", [item(38, 400, 260, 110, name="oc", frames=19)])]
        for k in range(1, 4):
            d, p = dial("G71Wheel%s_N%d" % (variant.title(), k), numbers, 300 + (k - 1) * 100, 240,
                        clickable=variant == "dial")
            out.append(d)
            layers.append(("ring%d" % k, [pic("g71-wheel-ring-%d" % k, 300 + (k - 1) * 100, 240, frames=[1, 18])]))
            layers.append(("N%d" % k, [dict(p, frames=[1, 18])]))
            if variant == "button":
                layers.append(("s%d" % k, [sym("G71WheelButton%d" % k, 300 + (k - 1) * 100, 340, name="s%d" % k,
                                               frames=[1, 18])]))
        out.append(symbol(sname, sname, 19, None, [1, 19], layers,
                          "The chest's three wheels (%s variant): 2 locks and slides, 18 unlocks, 19 open with the "
                          "Clue Paper." % variant, cues={2: "open", 18: "unlock"}))
    for k in range(1, 4):
        out.append(tappable("G71WheelButton%d" % k, "g71-wheel-button-%d" % k))
    # The dish dial (zoom38): 90 degrees, the fourth setting.
    d, p = dial("G71DishDial_N1", ["g71-dish-step-%d" % i for i in range(1, 6)], 400, 380)
    out.append(d)
    out.append(symbol("ghgfcopy4_83", "ghgfcopy4_83", 26, None, [1, 26], [
        ("box", [pic("g71-dish-box", 220, 90, frames=[1, 26])]),
        ("dish", [pic("g71-dish-turning", 250, 90, frames=[1, 26], keys=[{"frame": 2}, {"frame": 25, "alpha": 0.2}]),
                  ]),
        ("turned", [pic("g71-dish-turned", 250, 90, frames=[14, 26], alpha=0, keys=[{"frame": 25, "alpha": 1}])]),
        ("N1", [dict(p, frames=[1, 26])]),
    ], "The dish dial (zoom38): 2 locks, 25 unlocks, 26 the dish turned.", cues={2: "lock", 25: "unlock"}))
    # The tune board (zoom44) in its wall: cover (1), six note dials ("a"), solved ("b").
    notes = ["g71-tune-%d" % h for h in range(1, 5)]
    tlayers = [("cover", [pic("g71-chime-cover", 140, 80, frames=1), pic("g71-chime-open", 140, 80, frames=[2, 3])]),
               ("btn1", [sym("G71ChimeButton", 490, 290, name="btn1", frames=1)])]
    for k in range(1, 7):
        d, p = dial("G71TuneDial_N%d" % k, notes, 185 + (k - 1) * 66, 210)
        out.append(d)
        tlayers.append(("N%d" % k, [dict(p, frames=[2, 3])]))
    out.append(tappable("G71ChimeButton", "g71-chime-button"))
    out.append(symbol("cvcxb_412", "cvcxb_412", 3, {2: "a", 3: "b"}, [1, 2, 3], tlayers,
                      "The tune board (zoom44): btn1 opens it at a; solved, b sends the wall to its b."))
    out.append(symbol("TuneWallMc71", "TuneWallMc71", 2, {2: "b"}, [1, 2], [
        ("wall", [pic("g71-chime-wall", 120, 60, frames=[1, 2])]),
        ("board", [sym("cvcxb_412", name="board", frames=1)]),
        ("reveal", [sym("z1410xcx_617", 140, 80, name="reveal", frames=2)]),
    ], "The chime wall (zoom44): the solved board slides away at b and the hidden panel behind it shows "
       "the all-clues reveal."))
    out.append(symbol("z1410xcx_617", "z1410xcx_617", 23, None, [23], [
        ("panel", [pic("g71-allclues", frames=[1, 23])]),
        ("key5", [pic("g71-panel-door", frames=[1, 22], keys=[{"frame": 2}, {"frame": 21, "scaleX": 0.05}])]),
    ], "The all-clues reveal: the little door swings open once (2 locks, 22 unlocks, 23 saves).",
        cues={2: "lock", 22: "unlock"}))
    return out


def board_symbols():
    out = []
    # Sockets: empty on frame 1, the piece grows in from frame 2 to the last frame.
    ivory = [("fdgdfcopy19_42", 16), ("fdgdfcopy20_43", 19), ("fdgdfcopy18_41", 17), ("fdgdfcopy11_39", 22),
             ("fdgdfcopy10_36", 16), ("fdgdfcopy17_40", 16)]
    for k, (name, last) in enumerate(ivory):
        out.append(symbol(name, name, last, None, [1, last], [
            ("empty", [pic("g71-socket", frames=[1, last])]),
            ("piece", [pic("item-%d" % (30 + k), frames=[2, last], scale=0.2, keys=[{"frame": last, "scale": 1.3}])])],
            "Ivory socket i%d." % (k + 1)))
    for acting, name in ((True, "yuytucopy_577"), (False, "yuytu_35")):
        layers = [("board", [pic("g71-ivory-board", frames=1), pic("g71-ivory-done", frames=2)])]
        for k, (sname, _last) in enumerate(ivory):
            layers.append(("i%d" % (k + 1), [sym(sname, 80 + (k % 3) * 130, 90 + (k // 3) * 120, name="i%d" % (k + 1),
                                                 frames=1)]))
        out.append(symbol(name, name, 2, None, [1, 2], layers, "The ivory board%s: six sockets; 2 the finished tune." %
                          ("" if acting else " (the framed copy on the lighthouse floor)"), cues={2: "solved"}))
    wheels = ["hgfcopy6_440", "ghgfcopy10_446", "ghgfcopy11_447", "ghgfcopy8_445", "ghgfcopy7_444", "hgfcopy5_441",
              "hgfcopy4_442", "hgfcopy7_443"]
    kinds = {1: 5, 6: 6, 7: 8, 8: 10, 2: 4, 3: 7, 4: 9, 5: 11}  # the item picture each socket shows
    for k, name in enumerate(wheels, start=1):
        out.append(symbol(name, name, 16, None, [1, 16], [
            ("peg", [pic("g71-peg-red" if k in (1, 6, 7, 8) else "g71-peg-blue", frames=[1, 16])]),
            ("wheel", [pic("item-%d" % kinds[k], frames=[2, 16], scale=0.3, keys=[{"frame": 16, "scale": 1.2}])])],
            "Wheel socket i%d." % k))
    # The generator: cover (1), opening (2-89), open with the pegs ("a" 90), turning ("a1" 91-146), turned (147).
    pos = {1: (180, 190), 2: (280, 190), 3: (380, 190), 4: (480, 190), 5: (480, 300), 6: (380, 300), 7: (280, 300),
           8: (180, 300)}
    layers = [("box", [pic("g71-generator", 100, 110, frames=[1, 147])])]
    for k, name in enumerate(wheels, start=1):
        x, y = pos[k]
        layers.append(("i%d" % k, [sym(name, x, y, name="i%d" % k, frames=[90, 147],
                                       keys=[{"frame": 91}, {"frame": 146, "rotation": 720 if k % 2 else -720}])]))
    layers.append(("cover", [pic("g71-generator-cover", 100, 110, frames=[1, 89],
                                 keys=[{"frame": 10}, {"frame": 80, "y": 470, "alpha": 0.2}])]))
    layers.append(("f", [hit("f", 100, 110, 460, 340, frames=1)]))
    out.append(symbol("ghgfhghf_431", "ghgfhghf_431", 147, {90: "a", 91: "a1", 147: "turned"}, [1, 90, 147], layers,
                      "The generator (zoom40): 2 locks, 89 unlocks, a (90) the eight pegs, a1 (91) locks and turns, "
                      "146 unlocks, 147 turned.", cues={2: "lock", 89: "unlock", 91: "lock", 146: "unlock"}))
    # The rope view (iner2): the rope comes down (2-9), the second Rope (a1 11-18), the rack (b 19), done (b1 20).
    rlayers = [("board", [pic("g71-iner-board", 140, 80, frames=[1, 20])]),
               ("rope1", [pic("item-17", 250, -60, frames=[1, 18], scale=2.5, keys=[{"frame": 9, "y": 260}]),
                          pic("g71-rope-side", 348, 100, frames=19)]),
               ("rope2", [pic("item-18", 560, 260, frames=[11, 18], scale=2.5, alpha=0, keys=[{"frame": 18, "alpha": 1}]),
                          pic("g71-rope-side", 452, 100, frames=19)])]
    for k in range(1, 11):
        rlayers.append(("i%d" % k, [pic("item-%d" % (18 + k), 400, 110 + k * 27, name="i%d" % k, frames=19,
                                        scale=1.6, rotation=35)]))
    rlayers += [("oc", [item(40, 400, 260, 200, name="oc", frames=20)]), ("f", [hit("f", 160, 100, 480, 300, frames=[1, 19])])]
    out.append(symbol("hg_601", "hg_601", 20, {10: "a", 11: "a1", 19: "b", 20: "b1"}, [10, 19, 20], rlayers,
                      "The rope view (iner2): rope_came at a, the second Rope from a1, the rack at b, the Ladder at b1.",
                      cues={2: "lock", 9: "unlock", 11: "lock", 18: "unlock"}))
    return out


def reaction_symbols():
    out = []
    out.append(symbol("Symbol22_500", "Symbol22_500", 67, {4: "a", 5: "a1", 41: "b", 42: "b1", 67: "c"},
                      [1, 4, 41, 67], scale_layers(67, (3, 39, 65)), "The Stone scale (zoom14): a, b and c.",
                      cues={2: "lock", 3: "unlock", 5: "lock", 40: "unlock", 42: "lock", 66: "unlock"}))
    out.append(symbol("Symbol22copy3_211", "Symbol22copy3_211", 11, {4: "a", 5: "a1", 8: "b", 9: "b1", 11: "c"},
                      [1, 4, 8, 11], scale_layers(11, (3, 7, 10)), "The Stone scale's twin (main2).",
                      cues={2: "lock", 3: "unlock", 5: "lock", 7: "unlock", 9: "lock", 10: "unlock"}))
    out.append(symbol("yuyt_247", "yuyt_247", 54, None, [1, 54], [
        ("well", [pic("g71-well", 250, 200, frames=[1, 54])]),
        ("bowl", [pic("item-15", 560, 120, frames=[2, 30], scale=2, keys=[{"frame": 14, "x": 400, "y": 150, "rotation": 100},
                                                                         {"frame": 30, "alpha": 0}])]),
        ("bucket", [pic("g71-bucket", 355, 260, frames=[20, 54], alpha=0, keys=[{"frame": 30, "alpha": 1},
                                                                              {"frame": 52, "y": 150}])]),
        ("reveal", [sym("Symbol12copy2_258", 400, 130, name="reveal", frames=54)]),
        ("f", [hit("f", 250, 140, 300, 240, frames=1)]),
    ], "The old well (zoom15): the Bowl's water floats the bucket up (2 locks, 53 unlocks); 54 holds the reveal.",
        cues={2: "lock", 53: "unlock"}))
    out.append(symbol("Symbol12copy2_258", "Symbol12copy2_258", 49, None, [49], [
        ("oc", [item(6, 0, 0, 90, name="oc", frames=[1, 49], alpha=0, keys=[{"frame": 48, "alpha": 1}])]),
    ], "The wheel reveal: the Wheel on the bucket (offered on 49)."))
    out.append(symbol("fdghdfhgdh_285", "fdghdfhgdh_285", 59, None, [1, 59], [
        ("hatch", [pic("g71-hatch", 270, 280, frames=[1, 59])]),
        ("oc", [item(7, 400, 350, 100, name="oc", frames=59)]),
        ("leaves", [pic("g71-leaves", 220, 270, frames=[1, 57], keys=[{"frame": 10}, {"frame": 55, "x": 700, "alpha": 0}])]),
        ("broom", [pic("g71-swing-broom", 300, 420, frames=[2, 56], rotation=-30,
                       keys=[{"frame": 20, "rotation": 30}, {"frame": 35, "rotation": -30}, {"frame": 50, "rotation": 30},
                             {"frame": 56, "alpha": 0}])]),
        ("f", [hit("f", 220, 270, 360, 140, frames=1)]),
    ], "The leaf heap (zoom30): the Broom sweeps (2 locks, 58 unlocks); 59 the hatch with Wheel 7.",
        cues={2: "lock", 58: "unlock"}))
    out.append(symbol("dafdsf_456", "dafdsf_456", 2, None, [1, 2], [
        ("glow", [pic("g71-lamp-glow", 240, 30, frames=2)]),
    ], "The power reaction (zoom3): frame 2 the lamp alight."))
    out.append(symbol("LadderSpotMc71", "LadderSpotMc71", 35, None, [1, 35], [
        ("ladder", [pic("g71-ladder-set", 340, 500, frames=[2, 35], keys=[{"frame": 33, "y": 90}])]),
        ("f", [hit("f", 250, 100, 300, 340, frames=1)]),
        ("main4", [hit("main4", 320, 80, 160, 380, frames=35)]),
    ], "The cliff face (zoom29): the Ladder goes up (2 locks, 34 unlocks); 35 leads up to main4.",
        cues={2: "lock", 34: "unlock"}))
    out.append(symbol("fgfdgxcvx_353", "fgfdgxcvx_353", 51, None, [1, 51], [
        ("stove", [pic("g71-stove", 270, 120, frames=[1, 51])]),
        ("key", [pic("item-37", 330, 310, frames=[1, 50], keys=[{"frame": 20}, {"frame": 48, "x": 400, "y": 380}])]),
        ("magnet", [pic("item-36", 560, 380, frames=[2, 50], scale=1.5, keys=[{"frame": 18, "x": 340, "y": 312},
                                                                             {"frame": 48, "x": 400, "y": 372}])]),
        ("oc", [item(37, 400, 390, 90, name="oc", frames=51)]),
        ("f", [hit("f", 270, 270, 260, 60, frames=1)]),
    ], "The stove gap (zoom49): the Magnet draws the Key out (2 locks, 50 unlocks); 51 offers it.",
        cues={2: "lock", 50: "unlock"}))
    out.append(symbol("ghgfhghf_453", "ghgfhghf_453", 44, {37: "a", 38: "a1"}, [1, 37, 44], [
        ("box", [pic("g71-receiver", 220, 120, frames=[1, 44])]),
        ("signal", [pic("g71-signal-bad", 244, 144, frames=[37, 40]), pic("g71-signal-good", 244, 144, frames=[41, 44])]),
        ("lid", [pic("g71-receiver-lid", 220, 120, frames=[1, 36], keys=[{"frame": 20}, {"frame": 34, "y": 470, "alpha": 0}])]),
        ("key", [pic("item-37", 560, 420, frames=[2, 19], scale=1.3, keys=[{"frame": 12, "x": 400, "y": 240}])]),
        ("f", [hit("f", 220, 120, 360, 240, frames=1)]),
    ], "The receiver (zoom50): key 2-36, a (37) the bad signal, a1 (38-43) the good one, 44 rests on it.",
        cues={2: "lock", 16: "turn", 26: "slide", 36: "unlock", 38: "lock", 43: "unlock", 44: "heard"}))
    return out


def field(name, x, y, w, h, size, cap, frames, color="#2b1d14", input_=True):
    return {"name": name, "x": x, "y": y, "frames": frames,
            "text": {"text": "", "font": "sans", "size": size, "color": color, "align": "left" if input_ else "center",
                     "bold": not input_, "input": input_, "maxChars": cap, "width": w, "height": h}}


def computer_symbols():
    out = [symbol("G71SubmitButton", layers=[
        ("art", [pic("g71-submit", quiet=False)]),
        ("label", [dict(field("label", 0, 8, 120, 26, 18, 0, [1, 1], color="#f7efdc", input_=False), mouseEnabled=False)]),
    ], comment="A submit button: its label is set by the form."),
        tappable("G71PowerButton", "g71-power-button"), tappable("G71MailIcon", "g71-mail-icon")]
    for k in range(1, 5):
        out.append(symbol("G71Option%d" % k, None, 2, None, [1, 2], [
            ("art", [pic("g71-option-%d" % k, frames=1, quiet=False), pic("g71-option-%d-marked" % k, frames=2, quiet=False)])],
            "Mail choice N%d: frame 1 plain, 2 marked." % k))
    sx, sy = 144, 64  # the screen's corner
    screens = [pic("g71-screen-boot", sx, sy, frames=[2, 10], alpha=0, keys=[{"frame": 9, "alpha": 1}]),
               pic("g71-screen-desk", sx, sy, frames=11), pic("g71-screen-wait", sx, sy, frames=12),
               pic("g71-screen-login", sx, sy, frames=[13, 24], alpha=0, keys=[{"frame": 21, "alpha": 1}]),
               pic("g71-screen-mail", sx, sy, frames=25), pic("g71-screen-form", sx, sy, frames=26),
               pic("g71-screen-wrong", sx, sy, frames=[27, 40], keys=[{"frame": 30, "x": sx + 8}, {"frame": 33, "x": sx - 8},
                                                                      {"frame": 36, "x": sx}])]
    layers = [("monitor", [pic("g71-monitor", 120, 40, frames=[1, 40])]), ("screen", screens),
              ("btn", [sym("G71PowerButton", 596, 366, name="btn", frames=1, scale=0.6),
                       pic("g71-power-button", 596, 366, frames=[2, 40], scale=0.6)]),
              ("password_txt", [field("password_txt", sx + 156, sy + 62, 250, 40, 28, 16, 23),
                                field("password_txt", sx + 76, sy + 22, 170, 32, 22, 16, 26)]),
              ("password_txt1", [field("password_txt1", sx + 76, sy + 76, 410, 32, 18, 254, 26)]),
              ("feedback_txt", [field("feedback_txt", sx + 100, sy + 130, 320, 36, 26, 0, [23, 24], color="#f7efdc",
                                      input_=False)]),
              ("btn_submit", [sym("G71SubmitButton", sx + 196, sy + 200, name="btn_submit", frames=[23, 24])]),
              ("btn2", [sym("G71MailIcon", sx + 196, sy + 100, name="btn2", frames=25)]),
              ("btn_submit1", [sym("G71SubmitButton", sx + 380, sy + 250, name="btn_submit1", frames=26)])]
    for k in range(1, 5):
        layers.append(("N%d" % k, [sym("G71Option%d" % k, sx + 70 + (k - 1) * 112, sy + 175, name="N%d" % k, frames=26)]))
    out.append(symbol("ui_403", "ui_403", 40, {12: "a", 13: "c", 23: "d", 24: "d1", 25: "e", 26: "f", 27: "g"},
                      [1, 11, 12, 23, 25, 26], layers,
                      "The keeper's computer (zoom54): 1 off, 2-10 boot, 11 booted, a waiting, c-22 login screen, "
                      "d the login form, d1 passage, e mail, f the mail form, g-39 wrong choice, 40 back to f."))
    out.append(symbol("Symbol18_590", "Symbol18_590", 126, None, [126], [
        ("keeper", [pic("g71-keeper", 360, 330, frames=[1, 45], keys=[{"frame": 10}, {"frame": 44, "x": 300, "y": 352}])]),
        ("heli", [sym("G71Helicopter", 200, 300, name="heli", frames=[1, 126], keys=[{"frame": 50}, {"frame": 80, "x": 260, "y": 180},
                                                                        {"frame": 126, "x": 640, "y": -40, "scale": 0.3}])]),
    ], "The escape (zoom55): 1 locks, 5 the rotor's sound, the helicopter lifts off; 126 ends the game.",
        cues={1: "lock", 5: "rotor"}))
    out.append(symbol("G71Rotor", None, 4, None, None, [
        ("blade", [pic("g71-rotor", frames=[1, 4], keys=[{"frame": 3, "scaleX": 0.12}, {"frame": 4, "scaleX": 0.7}])])],
        "The rotor: four frames that loop, the blade turning."))
    out.append(symbol("G71Helicopter", layers=[("body", [pic("g71-heli")]), ("rotor", [sym("G71Rotor", 120, 30, name="rotor")])],
                      comment="The rescue helicopter with its turning rotor."))
    return out


def scale_layers(last, ends):
    a, b, c = ends
    layers = [("scale", [pic("g71-scale", 400, 420, frames=[1, last])]),
              ("stone1", [pic("item-13", 270, 180, frames=[2, last], scale=1.2, keys=[{"frame": a, "y": 278}])]),
              ("stone2", [pic("item-14", 530, 180, frames=[a + 2, last], scale=1.2, keys=[{"frame": b, "y": 278}])]),
              ("bowl", [pic("item-12", 400, 80, frames=[b + 2, last], scale=1.4, keys=[{"frame": c, "y": 168}])])]
    layers.append(("f", [hit("f", 230, 160, 340, 280, frames=[1, last])]))
    return layers


# The scene clips standing in a view: view -> [(symbol, instance name, x, y, scale)].
SCENE = {"iner1": [("dfgfdfgd_597", "HAnim")], "zoom6": [("dfghdg_22", "HAnim")], "zoom7": [("ghgfvb_385", "HAnim")],
         "zoom8": [("KeyDoorMc71", "KAnim")], "zoom14": [("Symbol22_500", "SAnim")],
         "main2": [("Symbol22copy3_211", "scale", 202, 232, 0.3)], "zoom15": [("yuyt_247", "BAnim")],
         "zoom30": [("fdghdfhgdh_285", "BAnim")], "zoom3": [("dafdsf_456", "power")],
         "zoom29": [("LadderSpotMc71", "LAnim")], "zoom49": [("fgfdgxcvx_353", "MAnim")],
         "zoom50": [("ghgfhghf_453", "KAnim")], "zoom47": [("yuytucopy_577", "pinkAnim", 190, 90, 1)],
         "zoom2": [("yuytu_35", "ivory", 304, 362, 0.3)], "zoom40": [("ghgfhghf_431", "SAnim")],
         "iner2": [("hg_601", "RAnim")], "zoom35": [("fdg_333", "lock")], "zoom48": [("ThreeWheelDialMc71", "lock")],
         "zoom52": [("ThreeWheelButtonMc71", "lock")], "zoom38": [("ghgfcopy4_83", "dish")],
         "zoom44": [("TuneWallMc71", "wall")], "zoom54": [("ui_403", "computer")],
         "zoom55": [("Symbol18_590", "escape")], "zoom41": [("G71DishIdle", "dishIdle"), ("G71DishTurned", "dishTurned")],
         "iner3": [("G71CluePaper", "paper", 180, 90, 1)]}

# The clip kind each scene symbol is a member of (its "class"; the game registers its row by symbol).
KIND_OF = {"DropTargetMc": ["dfgfdfgd_597", "dfghdg_22", "ghgfvb_385", "KeyDoorMc71", "Symbol22_500", "Symbol22copy3_211",
                            "yuyt_247", "fdghdfhgdh_285", "LadderSpotMc71", "fgfdgxcvx_353", "ghgfhghf_453",
                            "ghgfhghf_431", "hg_601"],
           "ReactionMc": ["Symbol12copy2_258", "dafdsf_456", "z1410xcx_617"],
           "SlotBoardMc": ["yuytucopy_577", "yuytu_35"],
           "SlotMc": ["fdgdfcopy19_42", "fdgdfcopy20_43", "fdgdfcopy18_41", "fdgdfcopy11_39", "fdgdfcopy10_36",
                      "fdgdfcopy17_40", "hgfcopy6_440", "ghgfcopy10_446", "ghgfcopy11_447", "ghgfcopy8_445",
                      "ghgfcopy7_444", "hgfcopy5_441", "hgfcopy4_442", "hgfcopy7_443"],
           "DialLockMc": ["fdg_333", "cvcxb_412", "ghgfcopy4_83", "ThreeWheelDialMc71", "ThreeWheelButtonMc71"],
           "StateViewMc": ["TuneWallMc71"], "FinalAnimMc": ["Symbol18_590"],
           "PickupMc": [p for p, _m in L.PICKUP_SYMBOLS.values()],
           "TakenMarkerMc": [m for _p, m in L.PICKUP_SYMBOLS.values() if m]}


def bind_kinds(symbols):
    kinds = {name: cls for cls, names in KIND_OF.items() for name in names}
    for s in symbols:
        if s["name"] in kinds:
            s["class"] = kinds[s["name"]]
    return symbols


def hint_symbols():
    """What the open card of hint<n> shows (HintCard<n>, in the card's space): the step it explains, a small
    picture, and a few words in the player's language. The button, its card and its badge are the framework's."""
    arrow = pic("g71-hint-arrow", 150, 44)
    pictures = {
        1: [item(39, 88, 62, 56), arrow, pic("g71-padlock", 218, 62, scale=0.6)],
        2: [item(39, 88, 62, 56), arrow, pic("g71-glass-pane", 188, 36, scale=0.25)],
        3: [item(13, 62, 62, 44), item(14, 102, 62, 44), arrow, item(12, 218, 62, 56)],
        4: [item(15, 88, 62, 56), arrow, pic("g71-well", 178, 52, scale=0.2)],
        5: [item(40, 88, 62, 56), arrow, pic("g71-ladder-set", 204, 28, scale=0.18)],
        6: [item(16, 88, 62, 56), arrow, pic("g71-leaves", 168, 48, scale=0.3)],
        7: [pic("g71-hint-code-safe", 28, 30)],
        8: [item(5, 78, 62, 50), item(4, 138, 62, 50), arrow, pic("g71-peg-red", 218, 62, scale=0.7)],
        9: [item(30, 78, 62, 44), item(33, 128, 62, 44), arrow, pic("g71-ivory-board", 168, 38, scale=0.12)],
        10: [item(36, 88, 62, 56), arrow, pic("g71-stove", 178, 38, scale=0.22)],
        11: [pic("g71-hint-code-chest", 28, 30)],
        12: [pic("g71-hint-code-mail", 28, 30)],
        13: [item(2, 88, 62, 56), arrow, item(1, 218, 62, 56)],
        14: [item(19, 68, 62, 40), item(20, 108, 62, 40), arrow, item(18, 218, 62, 56)],
    }
    out = []
    for n in range(1, 15):
        layers = [("picture%d" % i, [dict(p, mouseEnabled=False)]) for i, p in enumerate(pictures[n])]
        layers.append(("words", [sym("G71HintText%d" % n, 25, 106, name="words", mouseEnabled=False)]))
        out.append(symbol("HintCard%d" % n, layers=layers,
                          comment="Hint %d on its open card: the step it explains and its words." % n))
        out.append(lang_text("G71HintText%d" % n, "hint%d" % n, "Hint %d's words." % n))
    return out


# Hint buttons: (N, view).
HINT_VIEWS = [(1, "zoom6"), (2, "zoom7"), (3, "zoom14"), (4, "zoom15"), (5, "zoom29"), (6, "zoom30"), (7, "zoom35"),
              (8, "zoom40"), (9, "zoom47"), (10, "zoom49"), (11, "zoom52"), (12, "zoom54"), (13, "iner1"),
              (14, "iner2")]


def main():
    os.makedirs(OUT, exist_ok=True)
    root = symbol("Game71", "Game71", 1, None, [1], [("gameMc", [sym("GameMc_71", name="gameMc")])],
                  "Game 71's module root: one frame holding the controller gameMc.")
    write_library(os.path.join(OUT, "game71_controller.json"), [root, controller()], GEN)
    write_library(os.path.join(OUT, "game71_scenes.json"), bind_kinds(
                  scene_symbols() + reaction_symbols() + board_symbols() + lock_symbols() + computer_symbols()
                  + [symbol("G71CluePaper", layers=[("art", [pic("g71-clue-paper")])]),
                     symbol("G71DishIdle", layers=[("art", [pic("g71-dish-big", 150, 20)])]),
                     symbol("G71DishTurned", layers=[("art", [pic("g71-dish-big-turned", 150, 20)])])]),
                  GEN + " The scene clips.")
    write_library(os.path.join(OUT, "game71_hints.json"), hint_symbols(), GEN + " The hint cards.")
    write_library(os.path.join(OUT, "game71_common.json"), bind_kinds(common_symbols()),
                  GEN + " Item pictures, the slot, the fly-in, pick-ups, markers and texts.")
    print("wrote game71_controller.json, game71_scenes.json, game71_common.json")


if __name__ == "__main__":
    main()
