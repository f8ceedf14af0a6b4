#!/usr/bin/env python3
"""Writes game 21's clip timelines into ../clips from the layout (layout.py) and the art's sizes.
Change this script and run it again rather than editing the JSON; ../MAP.md lists the views."""
import math
import os

import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools")))
from mvkit.clips import pic, sym, hit, sized, symbol, tappable, view_layers, write_library  # noqa: E402
from mvkit import screen  # noqa: E402
from layout import FRAMES, UNUSED, LAST_VIEW, HOTSPOTS, ARROWS, ROOM_ITEMS, ROOM_CLIPS, ZOOMS, LOCKS, LEAVES_POT, LEAVES_HERBS
from art_items import ITEM_NAMES, item_picture
from art_locks import lock_box, dial_positions, DIAL_W, DIAL_H

GEN = "Written by tools/make_clips.py; change the script and run it again."
CLIPS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "clips")


def write(filename, symbols, comment):
    write_library(os.path.join(CLIPS, filename), symbols, comment)


def item(n, cx, cy, size, name=None, frames=None, **kw):
    """Item n's picture centred on (cx, cy), `size` wide: an ItemPic symbol, a pointer target."""
    return sized("ItemPic%d" % n, cx, cy, size, frames=frames, name=name, **kw)


# ---- shared pieces -------------------------------------------------------------------------
common = [tappable("ItemPic%d" % n, item_picture(n), "item") for n in ITEM_NAMES]
common.append(symbol("G21Dial", frames=9, stops=range(1, 10), layers=[("digit", [pic("dial-%d" % k, frames=k, quiet=False)
                                                                                  for k in range(1, 10)])],
                     comment="A dial N<k>: frame k shows the digit k (46 x 58, top-left origin)."))
slot = [pic(item_picture(k), frames=k, scale=0.86, quiet=False) for k in ITEM_NAMES]
common.append(symbol("containermc_21", "containermc_21", 24, stops=range(1, 25),
                     layers=[("frame", [pic("slot-frame", frames=[1, 24], quiet=False)]), ("item", slot)],
                     comment="Inventory slot i<k> (centre origin): frame k shows item k; 19-24 are never handed out."))
fly = [pic(item_picture(k), frames=k) for k in ITEM_NAMES]
common.append(symbol("tweenMc_21", frames=24, stops=range(1, 25), layers=[("glow", [pic("flyin-glow", frames=[1, 24])]), ("item", fly)],
                     comment="The pick-up's fly-in: frame k shows item k."))
for name, picture in [("LeverPic", "leverdev-lever"), ("KnobPic", "knobdev-knob"), ("CapPic", "jewel-cap"),
                      ("CupsetButtonPic", "cupset-button"), ("NotepadClipPic", "notepad-clip"), ("LeafPic", "leaf"),
                      ("JarLidPic", "jar-lid"), ("GlovePic", "glove-closed"), ("ClipNotePic", "clipnote-folded")]:
    common.append(tappable(name, picture))
for k in range(1, 5):
    common.append(tappable("SeqButton%d" % k, "seq-button-%d" % k))
    common.append(tappable("CupPic%d" % k, "cupset-cup-%d" % k))
for k in range(1, 4):
    common.append(tappable("DrawerPic%d" % k, "drawer-%d-closed" % k))
for k in range(1, 3):
    common.append(tappable("StickerPic%d" % k, "sticker-%d" % k))
common.append(symbol("RingCell", frames=2, stops=[1, 2], layers=[("cell", [pic("ring-cell", frames=1), pic("ring-cell-marked", frames=2)])],
                     comment="A ring cell: frame 1 plain, frame 2 marked."))
for name, picture in (("RingButtonOuter", "ring-button-outer"), ("RingButtonInner", "ring-button-inner")):
    common.append(symbol(name, frames=4, stops=[1], layers=[("art", [pic(picture, frames=[1, 4], quiet=False,
                                                                            keys=[{"frame": 2, "scale": 0.84}, {"frame": 4, "scale": 1}])])],
                         comment="A ring's turn button: frames 2-4 the press, back to a stop on frame 1."))
# Each language text in a wrapper that shows the module's language when it is created.
TEXT_KEYS = ["title", "instructions"] + ["hint%d" % n for n in range(1, 17)]
for key in TEXT_KEYS:
    common.append(symbol("Words_" + key, "LangFrameMc", layers=[("words", [sym("text." + key, mouseEnabled=False)])]))


def words(key, x, y, **kw):
    return sym("Words_" + key, x, y, mouseEnabled=False, **kw)


write("game21_common.json", common, GEN + " Items, the dial, the inventory slot, the fly-in and wrappers.")

# ---- dial locks ------------------------------------------------------------------------------
locks = []


def lock_layers(k, scale_dials=True):
    view, style, code, unlock, rewards = LOCKS[k]
    last = unlock + 1
    x, y, w, h = lock_box(k)
    L = [("body", [pic("lock%d-body" % k, x, y, frames=[1, last])])]
    gap = w / (len(rewards) + 1)
    L.append(("rewards", []))
    for i, n in enumerate(rewards):
        L.append(("reward%d" % n, [item(n, x + gap * (i + 1), y + h * 0.58, 120, name="pt%d" % n, frames=[last, last])]))
    L.append(("door", [pic("lock%d-door" % k, x, y, frames=[1, 1]),
                       pic("lock%d-door-code" % k, x, y, frames=[2, last],
                           keys=[{"frame": max(3, unlock - 1), "scaleX": 0.06}])]))
    for i, (dx, dy) in enumerate(dial_positions(k)):
        L.append(("N%d" % (i + 1), [sym("G21Dial", dx, dy, name="N%d" % (i + 1), frames=[1, 1])]))
    # The door swings from frame 2; input comes back once it stands open.
    cues = {2: "lock", unlock: "unlock"}
    return [l for l in L if l[1]], last, cues


for k, (view, style, code, unlock, rewards) in LOCKS.items():
    layers, last, cues = lock_layers(k)
    comment = "Dial lock %d (%s, code %s): 2 locks, %d unlocks, %d open with %s." % (
        k, view, code, unlock, last, ", ".join("pt%d" % n for n in rewards))
    locks.append(symbol("Lock%dMc" % k, None, last, None, [1, last], layers, comment, cues))
    if k == 8:
        locks.append(symbol("Lock8Twin", None, last, None, [1, last], layers, "Lock 8's copy in zoom19; the same state.",
                            cues))


def state_view(k, name, child):
    x, y, w, h = lock_box(k)
    n = LOCKS[k][4][0]
    return symbol(name, None, 2, None, [1, 2], [
        ("body", [pic("lock%d-body" % k, x, y, frames=[1, 2])]),
        ("reward", [item(n, x + w / 2, y + h * 0.58, 120, name=child, frames=[2, 2], mouseEnabled=False)]),
        ("door", [pic("lock%d-door" % k, x, y, frames=1), pic("lock%d-door-code" % k, x, y, frames=2, scaleX=0.06)])],
        "Dial lock %d seen from afar: frame 2 open, %s shown until taken." % (k, child), {2: "open"})


locks.append(state_view(5, "Lock5StateMc", "pt6"))
locks.append(state_view(10, "Lock10StateMc", "pt13"))
write("game21_locks.json", locks, GEN + " The eleven dial locks, lock 8's copy and two state views.")

# ---- drop targets, door, panel, puzzles, props ---------------------------------------------------
scenes = []
scenes.append(symbol("LeverDeviceMc", None, 21, {12: "a2", 21: "a3"}, [1, 12, 21], [
    ("plate", [pic("leverdev-plate", 150, 110, frames=[1, 21])]),
    ("lhit", [hit("lhit", 170, 140, 160, 200, frames=[1, 21])]),
    ("fit", [pic("leverdev-lever", 60, 240, frames=[2, 11], alpha=0, keys=[{"frame": 11, "x": 250, "alpha": 1}])]),
    ("lever", [sym("LeverPic", 250, 240, frames=[12, 21], name="lever", keys=[{"frame": 13}, {"frame": 20, "rotation": 70}])]),
    ("code", [pic("leverdev-code", 347, 205, frames=[21, 21])])],
    "The lever device (zoom2, lmc): 2-11 the lever goes in, a2 (12) its button, 13-20 it swings, a3 (21) 738.",
    {2: "lock", 11: "unlock", 13: "lock", 20: "turned"}))
scenes.append(symbol("KnobDeviceMc", None, 16, {12: "a2", 16: "a3"}, [1, 12, 16], [
    ("stove", [pic("knobdev-stove", 130, 100, frames=[1, 16])]),
    ("khit", [hit("khit", 445, 120, 100, 100, frames=[1, 16])]),
    ("fit", [pic("knobdev-knob", 495, 170, frames=[2, 11], alpha=0, scale=1.6, keys=[{"frame": 11, "alpha": 1, "scale": 1}])]),
    ("knob", [sym("KnobPic", 495, 170, frames=[12, 16], name="knob", keys=[{"frame": 13}, {"frame": 15, "rotation": 180}])]),
    ("code", [pic("knobdev-code", 250, 290, frames=[16, 16])])],
    "The knob device (zoom15, dmc): 2-11 the knob goes on, a2 (12) its button, 13-15 it turns, a3 (16) 321.",
    {2: "lock", 11: "unlock", 13: "lock", 15: "turned"}))
for name, comment in (("JewelLidMc", "The jewel box lid (iner4, cmc): 2-10 the chain hooks on, a2 (11) the cap, a3 (12) open on 3421."),
                      ("JewelLidTwin", "The lid's copy in the attic: the same frames, no rule's target.")):
    scenes.append(symbol(name, None, 12, {11: "a2", 12: "a3"}, [1, 11, 12], [
        ("closed", [pic("jewel-closed", 160, 120, frames=[1, 11])]),
        ("chit", [hit("chit", 300, 190, 100, 90, frames=[1, 11])]),
        ("chain", [pic("jewel-chain", 350, 60, frames=[2, 11], alpha=0, keys=[{"frame": 10, "y": 212, "alpha": 1}])]),
        ("cap", [sym("CapPic", 350, 300, frames=[11, 11], name="cap")]),
        ("open", [pic("jewel-open", 160, 80, frames=[12, 12])])], comment, {2: "lock", 10: "unlock"}))
scenes.append(symbol("KeyBoxMc", None, 32, {32: "a2"}, [1, 32], [
    ("body", [pic("keybox-body", 200, 90, frames=[1, 32])]),
    ("pt9", [item(9, 350, 240, 130, name="pt9", frames=[32, 32])]),
    ("door", [pic("keybox-door", 200, 90, frames=[1, 32], keys=[{"frame": 21}, {"frame": 31, "scaleX": 0.06}])]),
    ("khit", [hit("khit", 410, 200, 90, 90, frames=[1, 32])]),
    ("key", [pic("keybox-key", 560, 260, frames=[2, 20], alpha=0, scale=1.4,
                 keys=[{"frame": 8, "x": 470, "y": 248, "alpha": 1}, {"frame": 10}, {"frame": 18, "rotation": 90}])])],
    "The key box (zoom11, dmc): 2-20 the key turns, 21-31 the door opens (copen on 25), a2 (32) the clue paper pt9.",
    {2: "lock", 25: "creak", 31: "unlock"}))
scenes.append(symbol("ExitDoorMc", None, 36, {36: "a2"}, [1, 36], [
    ("outside", [pic("exit-outside", 200, 46, frames=[1, 36])]),
    ("door", [pic("exit-door", 200, 46, frames=[1, 36], keys=[{"frame": 19}, {"frame": 35, "scaleX": 0.08}])]),
    ("khit", [hit("khit", 400, 200, 110, 120, frames=[1, 36])]),
    ("key", [item(15, 560, 300, 90, frames=[2, 18], alpha=0, keys=[{"frame": 8, "x": 452, "y": 282, "alpha": 1}, {"frame": 10},
                                                                   {"frame": 18, "rotation": 90}])])],
    "The exit door (zoom22, dmc): 2 hides bg, 2-18 the key turns, 19-35 the door swings (dooropen on 19), a2 (36) the end.",
    {2: "lock", 19: "swing"}))

PANEL_X, PANEL_Y = 200, 70
BUTTONS = [(PANEL_X + 60 + 60 * i, PANEL_Y + 215) for i in range(4)]


def panel_layers(hotspot):
    L = [("panel", [pic("seq-panel", PANEL_X, PANEL_Y, frames=[1, 6])]),
         ("hhit", [hit("hhit", PANEL_X + 90, PANEL_Y + 34, 120, 132, frames=[1, 6])]),
         ("hand", [pic("seq-hand", PANEL_X + 150, PANEL_Y + 100, frames=[2, 6])]),
         ("live", [pic("seq-live", bx, by, frames=k + 2) for k, (bx, by) in enumerate(BUTTONS)]),
         ("drawer", [pic("seq-drawer-open", PANEL_X + 60, PANEL_Y + 250, frames=[6, 6])]),
         ("pt14", [item(14, PANEL_X + 150, PANEL_Y + 270, 56, name="pt14", frames=[6, 6])])]
    L += [("mc%d" % (k + 1), [sym("SeqButton%d" % (k + 1), bx, by, frames=[1, 6], name="mc%d" % (k + 1))]) for k, (bx, by) in enumerate(BUTTONS)]
    if hotspot == "drawer":
        L.append(("zoom18", [hit("zoom18", PANEL_X + 60, PANEL_Y + 250, 180, 70, frames=[1, 6])]))
    elif hotspot == "all":
        L.append(("zoom18", [hit("zoom18", PANEL_X, PANEL_Y, 300, 340, frames=[1, 6])]))
    return L


for name, hotspot, comment in (("SequencePanelMc", "drawer", "The button panel (zoom17, cmc): 1 waits for the hand, 2-5 mc1..mc4 in turn, 6 the Clip; zoom18 over its drawer."),
                               ("SequenceCloseMc", None, "The panel's close-up (zoom18): the same steps; the Clip pt14 is taken here."),
                               ("SequenceTwinMc", "all", "The panel seen in the study: the same steps; a tap leads to zoom18.")):
    scenes.append(symbol(name, None, 6, None, range(1, 7), panel_layers(hotspot), comment, {2: "ready", 6: "open"}))

RING_C = (350, 250)
cells = []
for k in range(1, 21):
    r, a = (150, -90 + 30 * (k - 1)) if k <= 12 else (85, -90 + 45 * (k - 13))
    cx, cy = RING_C[0] + r * math.cos(math.radians(a)), RING_C[1] + r * math.sin(math.radians(a))
    cells.append(("i%d" % k, [sym("RingCell", cx, cy, frames=[1, 12], name="i%d" % k, mouseEnabled=False)]))
scenes.append(symbol("RingPuzzleMc", "RingPuzzleMc", 12, {12: "a2"}, [1, 12], [
    ("disc", [pic("ring-disc", RING_C[0], RING_C[1], frames=[1, 12])])] + cells + [
    ("n1", [sym("RingButtonOuter", 600, 170, frames=[1, 1], name="n1")]),
    ("n2", [sym("RingButtonInner", 600, 330, frames=[1, 1], name="n2")]),
    ("done", [pic("ring-done", 200, 190, frames=[2, 12], alpha=0, keys=[{"frame": 11, "alpha": 1}])])],
    "The ring puzzle (iner2): cells i1..i12 (outer) and i13..i20 (inner), buttons n1, n2; 2-11 the solved card fades in, a2 (12) 2314.",
    {2: "lock", 11: "unlock"}))

CUP_SPOTS = [(200 + 133 * i, 320) for i in range(4)]
scenes.append(symbol("CupSetMc", None, 3, {3: "a3"}, [1, 2, 3], [
    ("tray", [pic("cupset-tray", 120, 120, frames=[1, 3])])] +
    [("c%d" % (k + 1), [sym("CupMc%d" % (k + 1), x, y, frames=[1, 3], name="c%d" % (k + 1))]) for k, (x, y) in enumerate(CUP_SPOTS)] + [
    ("cupset", [sym("CupsetButtonPic", 400, 399, frames=[2, 2], name="cupset")]),
    ("code", [pic("cupset-code", 250, 366, frames=[3, 3])])],
    "The cup set (iner5): the cups c1..c4 show when taken; 2 its button cupset; a3 (3) the card 2413."))
for k in range(1, 5):
    last = 12 if k == 4 else 13
    scenes.append(symbol("CupMc%d" % k, None, last, {last: "a2"}, [1, last], [
        ("dot", [pic("cupset-dot-%d" % k, 0, -14, frames=[2, last])]),
        ("cup%d" % k, [sym("CupPic%d" % k, 0, 0, frames=[1, last], name="cup%d" % k,
                          keys=[{"frame": 2}, {"frame": last - 3, "y": -64, "rotation": -10}])])],
        "Cup %d of the set: 2 locks, %d unlocks, a2 (%d) lifted off its dot." % (k, last - 1, last), {2: "lock", last - 1: "unlock"}))
scenes.append(symbol("ClipHolderMc", None, 12, {12: "a2"}, [1, 12], [
    ("page", [pic("notepad-page", 240, 84, frames=[1, 12])]),
    ("cover", [pic("notepad-cover", 240, 84, frames=[1, 11], keys=[{"frame": 2}, {"frame": 11, "scaleY": 0.02}])]),
    ("c1", [sym("ClipMc1", 320, 90, frames=[1, 12], name="c1")]),
    ("c2", [sym("ClipMc2", 480, 90, frames=[1, 12], name="c2")])],
    "The note pad's clip holder (iner1): both clips off, 2-11 the cover lifts, a2 (12) the page with 954.",
    {2: "lock", 11: "unlock"}))
for k, opener in ((1, "clip"), (2, "clipa")):
    scenes.append(symbol("ClipMc%d" % k, None, 12, {12: "a2"}, [1, 12], [
        (opener, [sym("NotepadClipPic", 0, 0, frames=[1, 12], name=opener, keys=[{"frame": 2}, {"frame": 11, "y": -70, "alpha": 0}])])],
        "A clip of the note pad: 2 locks, 11 unlocks, a2 (12) gone.", {2: "lock", 11: "unlock"}))

for k in range(1, 8):
    scenes.append(symbol("Leaf%dMc" % k, None, 2, {2: "a2"}, [1, 2], [
        ("leaf%d" % k, [sym("LeafPic", frames=1, name="leaf%d" % k)]), ("turned", [pic("leaf-turned", frames=2)])],
        "Leaf %d: tapped, it turns to its pale side (a2)." % k))
for k in range(1, 4):
    scenes.append(symbol("Drawer%dMc" % k, None, 2, {2: "a2"}, [1, 2], [
        ("dr%d" % k, [sym("DrawerPic%d" % k, frames=1, name="dr%d" % k)]), ("open", [pic("drawer-%d-open" % k, 0, -40, frames=2)])],
        "Drawer %d: tapped, it stands open on its digit (a2)." % k))
for k in range(1, 5):
    scenes.append(symbol("Object%dMc" % k, None, 2, {2: "a2"}, [1, 2], [
        ("jar", [pic("jar-%d" % k, frames=[1, 2])]),
        ("obj%d" % k, [sym("JarLidPic", 0, -150, frames=1, name="obj%d" % k)]),
        ("lid", [pic("jar-lid", 40, -176, frames=2, rotation=24)])],
        "Jar %d: tapped, its lid comes off (a2)." % k))
for k in range(1, 3):
    scenes.append(symbol("Sticker%dMc" % k, None, 16, {16: "a2"}, [1, 16], [
        ("mark", [pic("sticker-mark", frames=[2, 16])]),
        ("sticker%d" % k, [sym("StickerPic%d" % k, frames=[1, 15], name="sticker%d" % k,
                               keys=[{"frame": 2}, {"frame": 15, "rotation": 50, "y": -60, "x": 60, "alpha": 0}])])],
        "Sticker %d: 2-15 it peels off (input locked), a2 (16) the mark it leaves." % k, {2: "lock", 15: "unlock"}))
scenes.append(symbol("HandClipMc", None, 2, {2: "a2"}, [1, 2], [
    ("hand", [sym("GlovePic", 350, 260, frames=1, name="hand")]),
    ("open", [pic("glove-open", 350, 260, frames=2)]),
    ("pt18", [item(18, 350, 250, 190, name="pt18", frames=2)])],
    "The glove (iner7): tapped, it opens on the wooden hand pt18 (a2)."))
scenes.append(symbol("ClipPropMc", None, 2, {2: "a2"}, [1, 2], [
    ("clip", [sym("ClipNotePic", 350, 250, frames=1, name="clip")]),
    ("open", [pic("clipnote-open", 350, 250, frames=2)])],
    "The Clip's note (iner8): tapped, it unfolds on 1217154833 (a2)."))
write("game21_scenes.json", scenes, GEN + " Drop targets, the door, the panel, the ring, the holders and the props.")

# ---- hint cards ---------------------------------------------------------------------------
# What the open card of hint<n> shows (HintCard<n>, in the card's space): a small picture of the step
# and its words. The button, its card and its badge are the framework's HintButtonMc.
HINT_PICTURES = {1: "leverdev-lever", 2: "drawer-1-open", 3: "dial-5", 4: "knobdev-knob", 5: "seq-button-1",
                 6: "leverdev-code", 7: "notepad-clip", 8: "ring-cell-marked", 9: "jewel-cap", 10: "cupset-button",
                 11: "leaf", 12: "jar-lid", 13: "knobdev-code", 14: "clipnote-folded", 15: "ring-button-outer", 16: "jewel-chain"}
ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")


def fit(picture, cx, cy, w, h, **kw):
    """A picture scaled into the box w x h centred on (cx, cy), from its viewBox."""
    import re
    with open(os.path.join(ART, picture + ".svg")) as fh:
        ox, oy, pw, ph = (float(v) for v in re.search(r'viewBox="([^"]+)"', fh.read()).group(1).split())
    s = min(w / pw, h / ph)
    return pic(picture, round(cx - (ox + pw / 2) * s, 2), round(cy - (oy + ph / 2) * s, 2), scale=round(s, 4), **kw)


hints = [symbol("HintCard%d" % n, layers=[
    ("picture", [fit(HINT_PICTURES[n], 150, 106, 120, 62)]),
    ("words", [words("hint%d" % n, 58, 28, name="words")])],
    comment="Hint %d on its open card: a picture of the step and its words." % n) for n in range(1, 17)]
write("game21_hints.json", hints, GEN + " The sixteen hint cards.")

# ---- the controller ---------------------------------------------------------------------------
views = {f: [] for f in range(1, FRAMES["cong"] + 1)}
label_of = {f: l for l, f in FRAMES.items()}
HINT_VIEWS = {"zoom2": 1, "zoom7": 2, "iner11": 3, "zoom15": 4, "zoom17": 5, "zoom3": 6, "zoom4": 7, "zoom5": 8, "zoom8": 9,
              "zoom10": 10, "zoom13": 11, "zoom14": 12, "zoom16": 13, "zoom21": 14, "iner2": 15, "iner4": 16}
ROOM_PICTURES = {"main1": "room-study", "main2": "room-kitchen", "main3": "room-workshop", "main4": "room-attic"}
INNER_GROUNDS = {"iner6": "inner-puzzle-eleven", "iner10": "inner-clue-paper", "iner11": "inner-puzzle-ten"}
ZOOM_CLIPS = {
    "zoom2": [sym("LeverDeviceMc", name="lmc")], "zoom11": [sym("KeyBoxMc", name="dmc")], "zoom15": [sym("KnobDeviceMc", name="dmc")],
    "zoom17": [sym("SequencePanelMc", name="cmc")], "zoom18": [sym("SequenceCloseMc", -25, -35, name="cmc", scale=1.1)],
    "zoom19": [sym("Lock8Twin", name="lock8")], "zoom20": [sym("Lock5StateMc", 190, 79, name="smc", scale=0.55)],
    "zoom22": [sym("ExitDoorMc", name="dmc"), pic("exit-bar", 160, 150, name="bg")],
    "zoom23": [sym("Drawer%dMc" % k, 250, 120 + 110 * (k - 1), name="drawer%d" % k) for k in range(1, 4)],
    "zoom24": [sym("Leaf%dMc" % k, 350, 330, name="leafmc%d" % k, rotation=LEAVES_POT[k - 1], scale=1.5) for k in range(1, 5)],
    "zoom25": [sym("Sticker1Mc", 250, 170, name="stickermc1"), sym("Sticker2Mc", 500, 330, name="stickermc2")],
    "zoom26": [sym("Leaf%dMc" % k, 350, 320, name="leafmc%d" % k, rotation=LEAVES_HERBS[k - 5], scale=1.5) for k in range(5, 8)],
    "zoom27": [sym("Object%dMc" % k, 130 + 145 * (k - 1), 356, name="objmc%d" % k) for k in range(1, 5)],
    "zoom28": [sym("Lock10StateMc", 190, 60, name="smc", scale=0.5)],
    "zoom1": [item(1, 330, 290, 180, name="pt1")], "zoom9": [item(7, 350, 310, 150, name="pt7")],
    "iner1": [sym("ClipHolderMc", name="holder")], "iner2": [sym("RingPuzzleMc", name="ring")], "iner4": [sym("JewelLidMc", name="cmc")],
    "iner5": [sym("CupSetMc", name="cupset_mc")], "iner7": [sym("HandClipMc", name="handmc")], "iner8": [sym("ClipPropMc", name="clipmc")],
    "iner11": [sym("Lock8Mc", name="lock8")],
}
for k, (view, *_rest) in LOCKS.items():
    if view.startswith("zoom"):
        ZOOM_CLIPS[view] = [sym("Lock%dMc" % k, name="lock%d" % k)]

for label, f in FRAMES.items():
    s = views[f]
    if label in ROOM_PICTURES:
        s.append(pic(ROOM_PICTURES[label]))
        for name, n, x, y, size in ROOM_ITEMS.get(label, []):
            s.append(item(n, x, y, size, name=name))
        for name, (x, y, w, h) in HOTSPOTS[label].items():
            s.append(hit(name, x, y, w, h))
        for name, symb, x, y, scale in ROOM_CLIPS.get(label, []):
            s.append(sym(symb, x, y, name=name, scale=scale))
        left, right = ARROWS[label]
        if left:
            s.append(sym("FwRoomLeft", 6, 200, name=left))
        if right:
            s.append(sym("FwRoomRight", 656, 200, name=right))
    elif label.startswith("zoom"):
        s.append(pic("closeup-%s" % label))
        s += ZOOM_CLIPS.get(label, [])
        s.append(screen.back_arrow())
    elif label.startswith("iner"):
        s.append(pic(INNER_GROUNDS.get(label, "inner-ground")))
        s += ZOOM_CLIPS.get(label, [])
        s.append(screen.close_button())
    if label in HINT_VIEWS:
        n = HINT_VIEWS[label]
        s.append(screen.hint_button(n))

views[1] += [pic("screen-start"), words("title", 100, 40, name="gametitle"),
             *screen.start_buttons()]
views[11] += [pic("screen-start"), screen.instructions_panel(), words("title", 200, 58, scale=0.5),
              words("instructions", 90, 140, name="instructions"),
              screen.instructions_button()]
views[74] += [pic("screen-cong"), screen.score_panel(), screen.score_text(), *screen.end_buttons()]

layers = view_layers(views) + screen.furniture([FRAMES["game"], LAST_VIEW])

labels = {f: l for l, f in FRAMES.items()}
stops = sorted(set(FRAMES.values()) | set(UNUSED))
controller = symbol("GameMc_21", "GameMc_21", FRAMES["cong"], labels, stops, layers,
                    "Game 21's controller: start 1, inst 11, game 21, rooms 22-25, zoom<k> at 26+k, iner<k> at 55+k, cong 74. "
                    "Frames 26, 58 and 64 are unused views.")
root = symbol("Game21", "Game21", 1, None, [1], [("gameMc", [sym("GameMc_21", name="gameMc")])],
              "Game 21's module root: one frame holding the controller gameMc.")
write("game21_controller.json", [root, controller], GEN)
print("wrote game21_common.json, game21_locks.json, game21_scenes.json, game21_hints.json, game21_controller.json")
