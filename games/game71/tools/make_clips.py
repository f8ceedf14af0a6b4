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
from mvkit.clips import hit, pic, sym, symbol, view_layers, write_library  # noqa: E402

import layout as L  # noqa: E402

OUT = os.path.join(HERE, "..", "assets", "clips")
GEN = "Written by tools/make_clips.py; change the script and run it again."
ITEMS = range(1, 41)
LANGUAGES = ["english", "arabic", "danish", "french", "german", "greek", "italian", "japanese", "korean", "malay",
             "polish", "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese", "Chinesesimplified",
             "Chinesetraditional", "dutch"]


def item(n, cx, cy, size, name=None, **kw):
    """Item n's picture, `size` units wide, centred on (cx, cy): an ItemPic<n> (a pointer target)."""
    return sym("ItemPic%d" % n, cx, cy, name=name, scale=round(size / 64.0, 4), **kw)


def lang_text(symbol_name, key, comment):
    """A text of texts.json shown in the current language (LangFrameMc picks the frame)."""
    frames = [pic("text.%s.%s" % (key, lang), frames=i + 1) for i, lang in enumerate(LANGUAGES)]
    return symbol(symbol_name, "LangFrameMc", len(LANGUAGES), {i + 1: lang for i, lang in enumerate(LANGUAGES)},
                  range(1, len(LANGUAGES) + 1), [("text", frames)], comment)


def common_symbols():
    out = [symbol("ItemPic%d" % n, layers=[("item", [pic("item-%d" % n, quiet=False)])],
                  comment="Item %d drawn around its centre (64 x 64)." % n) for n in ITEMS]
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
            "iner1": "g71-inner-hammer", "iner2": "g71-inner-rope", "iner3": "g71-inner-paper"}.get(
        label, "g71-" + label)


def controller():
    frames = L.FRAMES
    by_frame = {f: label for label, f in frames.items()}
    stack = {f: [] for f in by_frame}
    stack[frames["start"]] += [pic("g71-start"), pic("g71-title-band", 100, 70), sym("G71Title", 120, 84, name="title")]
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
        s += [sym(symbol_name, name=instance) for symbol_name, instance in SCENE.get(label, [])]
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
        if label.startswith("zoom"):
            s.append(screen.back_arrow())
        if label.startswith("iner"):
            s.append(screen.close_button())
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
    ], "The hammer assembly (iner1): the Hammer Stick fits the head; 2 locks, 10 unlocks, 11 offers the Hammer."))
    out.append(symbol("dfghdg_22", "dfghdg_22", 72, None, [1, 72], [
        ("doorway", [pic("g71-doorway", 290, 110, frames=[1, 72])]),
        ("leaf", [pic("g71-door-leaf", 300, 120, frames=[1, 72], keys=[{"frame": 44}, {"frame": 70, "scaleX": 0.12}])]),
        ("lock", [pic("g71-padlock", 470, 270, frames=[1, 17]),
                  pic("g71-padlock-broken", 470, 290, frames=[18, 43], keys=[{"frame": 34, "y": 400, "rotation": 40}])]),
        ("hammer", [pic("g71-swing-hammer", 560, 170, frames=[2, 24], rotation=-70,
                        keys=[{"frame": 14, "rotation": 10}, {"frame": 17, "rotation": 0}, {"frame": 24, "alpha": 0}])]),
        ("f", [hit("f", 420, 210, 110, 130, frames=1)]),
        ("zoom2", [hit("zoom2", 300, 120, 200, 300, frames=72)]),
    ], "The door lock (zoom6): 2 locks, 17 the blow, 44 the door opens, 71 unlocks, 72 open with zoom2."))
    out.append(symbol("ghgfvb_385", "ghgfvb_385", 40, None, [1, 40], [
        ("case", [pic("g71-glass-case", 270, 110, frames=[1, 40])]),
        ("key", [pic("item-3", 400, 240, frames=[1, 39], scale=1.8)]),
        ("oc", [item(3, 400, 240, 115, name="oc", frames=40)]),
        ("pane", [pic("g71-glass-pane", 288, 128, frames=[1, 14]), pic("g71-glass-shards", 288, 128, frames=[15, 40])]),
        ("hammer", [pic("g71-swing-hammer", 600, 150, frames=[2, 22], rotation=-70,
                        keys=[{"frame": 13, "rotation": 5}, {"frame": 15, "rotation": 0}, {"frame": 22, "alpha": 0}])]),
        ("f", [hit("f", 288, 128, 224, 224, frames=1)]),
    ], "The glass case (zoom7): 2 locks, 15 the blow, 39 unlocks, 40 broken with the Key as oc."))
    out.append(symbol("KeyDoorMc71", "KeyDoorMc71", 37, None, [1, 37], [
        ("stairs", [pic("g71-stairs", 290, 110, frames=[1, 37])]),
        ("leaf", [pic("g71-stair-door", 300, 120, frames=[1, 37], keys=[{"frame": 22}, {"frame": 34, "scaleX": 0.12}])]),
        ("key", [pic("item-3", 620, 330, frames=[2, 21], scale=1.4, rotation=-20,
                     keys=[{"frame": 12, "x": 478, "y": 270, "rotation": 0}, {"frame": 16, "rotation": 90}])]),
        ("f", [hit("f", 420, 210, 110, 130, frames=1)]),
        ("zoom3", [hit("zoom3", 300, 120, 200, 300, frames=37)]),
    ], "The stair door (zoom8): 2 locks, 14 the key turns, 22 the door opens, 36 unlocks, 37 open with zoom3."))
    return out


# The scene clips standing in a view: view -> [(symbol, instance name)].
SCENE = {"iner1": [("dfgfdfgd_597", "HAnim")], "zoom6": [("dfghdg_22", "HAnim")], "zoom7": [("ghgfvb_385", "HAnim")],
         "zoom8": [("KeyDoorMc71", "KAnim")]}


# Hint buttons: (N, view).
HINT_VIEWS = [(1, "zoom6"), (2, "zoom7"), (3, "zoom14"), (4, "zoom15"), (5, "zoom29"), (6, "zoom30"), (7, "zoom35"),
              (8, "zoom40"), (9, "zoom47"), (10, "zoom49"), (11, "zoom52"), (12, "zoom54"), (13, "iner1"),
              (14, "iner2")]


def main():
    os.makedirs(OUT, exist_ok=True)
    root = symbol("Game71", "Game71", 1, None, [1], [("gameMc", [sym("GameMc_71", name="gameMc")])],
                  "Game 71's module root: one frame holding the controller gameMc.")
    write_library(os.path.join(OUT, "game71_controller.json"), [root, controller()], GEN)
    write_library(os.path.join(OUT, "game71_scenes.json"), scene_symbols(), GEN + " The scene clips.")
    write_library(os.path.join(OUT, "game71_common.json"), common_symbols(),
                  GEN + " Item pictures, the slot, the fly-in, pick-ups, markers and texts.")
    print("wrote game71_controller.json, game71_scenes.json, game71_common.json")


if __name__ == "__main__":
    main()
