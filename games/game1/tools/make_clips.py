#!/usr/bin/env python3
"""Writes game 1's clip timelines (../assets/clips/*.json) from the tables below:

    python3 games/game1/tools/make_clips.py

The controller places the framework's furniture (HUD, inventory, buttons), so the game's pack is baked
with assets/framework included. Places and frames follow ../assets/VIEWS.md; ../assets/CLIPS.md lists
what comes out. Change the tables here and run
the script again rather than editing the JSON.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "clips")
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.clips import pic, sym, hit, sized, symbol, lang_text, stacked, tappable, view_layers, write_library  # noqa: E402
from mvkit import screen  # noqa: E402
sys.path.insert(0, HERE)
from items_shown import ITEM_SHOWN  # noqa: E402

ITEM_PICTURES = {
    1: "item-1-ladder", 2: "item-2-cup", 3: "item-3-box-crate", 4: "item-4-rocket", 5: "item-5-bottle",
    6: "item-6-matchbox", 7: "item-7-box-long", 8: "item-8-dried-fish", 9: "item-9-brush",
    10: "item-10-oxygen-cylinder", 11: "item-11-anchor", 12: "item-12-shell-scallop", 13: "item-13-key-brass",
    14: "item-14-horn", 15: "item-15-star-orange", 16: "item-16-shell-conch", 17: "item-17-mirror",
    18: "item-18-star-violet", 19: "item-19-clue-paper-left", 20: "item-20-clue-paper-right",
    21: "item-21-key-gold",
}


# ---- placement helpers of this game ----

def item(n, x, y, size, name=None, frames=None, **kw):
    """Item n's picture filling the square (x, y, size): an instance of ItemPic<n>, so that it is a
    pointer target of its own (a pick-up child); above 64 units ItemPicLarge<n>, drawn at the largest
    size a scene shows the item at (items_shown.py), so that it stays crisp."""
    assert size <= ITEM_SHOWN[n], f"item {n} shown at {size}: raise ITEM_SHOWN[{n}] in items_shown.py"
    kind = "ItemPicLarge" if size > 64 else "ItemPic"
    return sized(f"{kind}{n}", x + size / 2, y + size / 2, size, frames=frames, name=name, **kw)


def write(filename, symbols, comment):
    write_library(os.path.join(OUT, filename), symbols, comment)


GEN = "Written by make_clips.py from ../VIEWS.md; change the script and run it again."

# ---- shared pieces: items, dials, slot, fly-in, wrappers ----

common = []
for n, p in ITEM_PICTURES.items():
    common.append(tappable(f"ItemPic{n}", p, "item", f"Item {n} drawn around its centre (64 x 64)."))
    common.append(tappable(f"ItemPicLarge{n}", f"item-{n}-large", "item",
                           f"Item {n} around its centre (64 x 64), drawn for sizes up to {ITEM_SHOWN[n]}.",
                           scale=round(64 / ITEM_SHOWN[n], 6)))

dial_frames = [pic(f"lock-dial-digit-{k % 10}", frames=k, quiet=False) for k in range(1, 11)]
common.append(symbol("G1Dial", frames=10, stops=range(1, 11), layers=[("digit", dial_frames)],
                    comment="A lock dial N<k>: frame k shows the digit k, frame 10 the digit 0 (56 x 72, top-left origin)."))

# the slot is pressed on its own pictures, so they take the pointer
slot_items = [pic(ITEM_PICTURES[k], frames=k, scale=0.86, quiet=False) for k in range(1, 22)]
slot_layers = []
slot_layers.append(("frame", [pic("slot-frame", frames=[1, 24], quiet=False)]))
slot_layers.append(("item", slot_items))
common.append(symbol("containermc_20", cls="containermc_20", frames=24, stops=range(1, 25), layers=slot_layers,
                    comment="Inventory slot i<k> (centre origin, 70 x 70): frame k shows item k; 22-24 unused."))

fly_items = [pic(ITEM_PICTURES[k], frames=k) for k in range(1, 22)]
fly_layers = []
fly_layers.append(("glow", [pic("flyin-glow", frames=[1, 24])]))
fly_layers.append(("item", fly_items))
common.append(symbol("tweenMc_20", frames=24, stops=range(1, 25), layers=fly_layers,
                    comment="The pick-up's fly-in (centre origin): frame k shows item k; 22-24 unused."))

# openers and buttons that must be pointer targets of their own wrap their picture in a symbol
for name, picture in [("ShelfDoorPic", "shelf-door"), ("CaveBoulderPic", "cave-boulder"),
                      ("CabinDoorLeafPic", "cabin-door-leaf"), ("FlatfishPic", "flatfish"),
                      ("MatchboxPic", "contraption-matchbox"), ("CounterTrianglePic", "counter-button-triangle"),
                      ("CounterCirclePic", "counter-button-circle")]:
    common.append(tappable(name, picture))

common.append(symbol("CabinetRightDoor", layers=[("art", [pic("cabinet-door-right", -200, 0)])],
                    comment="The right cabinet door hinged on its right edge (origin)."))

common.append(symbol("BeachBg", frames=2, stops=[1, 2],
                    layers=[("art", [pic("beach", frames=1), pic("beach-after", frames=2)])],
                    comment="main1's bg: frame 1 the beach, frame 2 after the cylinder is taken."))

common.append(symbol("Zoom37Board", frames=2, stops=[1, 2],
                    layers=[("art", [pic("socket-board-small", frames=1, quiet=False), pic("socket-board-small-filled", frames=2, quiet=False)])],
                    comment="The hotspot zoom37 in zoom40: frame 2 once the board is complete."))

write("game1_common.json", common, GEN + " Item pictures, dials, the inventory slot, the fly-in and small wrappers.")

# ---- scene clips ----

scenes = []


def twin_quiet(layers):
    """Copy of a clip for another view: every picture quiet (already), hit zones dropped."""
    out = []
    for n, ps in layers:
        kept = [p for p in ps if "hit" not in p]
        if kept:
            out.append((n, kept))
    return out


# Contraption bmc (zoom5) and its copy in main1.
def contraption(copy):
    last = 180 if copy else 199
    L = []
    L.append(("pad", [pic("launch-pad", 70, 256, frames=[1, last])]))
    L.append(("bottle", [pic("contraption-bottle", 185, 76, frames=[2, last], alpha=0,
                             keys=[{"frame": 8, "y": 176, "alpha": 1}])]))
    L.append(("scorch", [pic("contraption-scorch", 170, 166, frames=[142, last])]))
    L.append(("rocket", [
        pic("contraption-rocket", 230, 146, frames=[10, 140], alpha=0, keys=[{"frame": 22, "y": 246, "alpha": 1}]),
        pic("contraption-rocket", 230, 246, frames=[141, 172],
            keys=[{"frame": 158, "x": 633.3, "y": -637.3, "rotation": 25},
                  {"frame": 172, "x": -13.3, "y": -147.3, "rotation": 160, "alpha": 0}])]))
    L.append(("mat", [sym("MatchboxPic", -50, 334, frames=[24, last], name="mat", alpha=0,
                          keys=[{"frame": 31, "x": 80, "alpha": 1}])]))
    flicker = []
    for i, f in enumerate(range(64, 137, 4)):
        flicker.append({"frame": f, "scale": 0.5 if i % 2 == 0 else 0.7})
    L.append(("flame", [pic("contraption-flame", 180, 356, frames=[34, 141], scale=0.6, alpha=0,
                            keys=[{"frame": 40, "alpha": 1}, {"frame": 60, "x": 234, "y": 198}] + flicker
                            + [{"frame": 137, "scale": 0.6}])]))
    L.append(("smoke", [pic("contraption-smoke", 230, 186, frames=[141, 156], scale=0.5,
                            keys=[{"frame": 156, "scale": 1.6, "alpha": 0}])]))
    L.append(("kite", [pic("kite", 633.3, -677.3, frames=[1, last], rotation=20,
                           keys=[{"frame": 158}, {"frame": 167, "x": 546.7, "y": -330.7, "rotation": 140},
                                 {"frame": 176, "x": 520, "y": 380, "rotation": 70}])]))
    if not copy:
        L.append(("zones", [hit("bhit", 160, 166, 140, 250, frames=[1, 8]),
                            hit("rhit", 170, 116, 120, 140, frames=[9, 22]),
                            hit("mhit", 70, 316, 320, 130, frames=[23, 31])]))
    else:
        L.append(("zoom6", [hit("zoom6", 430, 309.3, 186.7, 186.7, frames=[180, 180])]))
    if copy:
        return symbol("BmcTwin", "TwinMc", 180, {9: "a1", 23: "a2", 32: "a3", 138: "aa", 180: "a5"},
                      [1, 9, 23, 32, 137, 179, 180], L, cues={33: "strike", 136: "unlock", 137: "rest", 178: "unlock", 179: "landed"},
                      comment=
                      "The contraption's copy in main1 (at 376, 299.2, scale 0.3): 33 locks, 34..136 the strike, "
                      "136 unlocks, 137 stops; aa = 138 the launch, 178 unlocks, 179 stops (blasted); a5 = 180 with zoom6.")
    return symbol("BmcMc", "DropTargetMc", 199, {9: "a1", 23: "a2", 32: "a3", 199: "a4"}, [1, 9, 23, 32, 199], L,
                  cues={2: "lock", 8: "unlock", 10: "lock", 22: "unlock", 24: "lock", 31: "unlock", 33: "strike"},
                  comment=
                  "The contraption bmc in zoom5: 2 locks, 8 unlocks (bottle); 10 locks, 22 unlocks (rocket); "
                  "24 locks, 31 unlocks (match box); a3 = 32 mat wired; 33 locks and sends the controller to main1; "
                  "a4 = 199 launched.")


scenes.append(contraption(False))
scenes.append(contraption(True))

# The placed oxygen cylinder cmc (main2).
scenes.append(symbol("CmcMc", "DropTargetMc", 45, None, [1, 45], [
    ("bubbles", [pic("bubbles-stream", 75, 40, frames=[1, 45], alpha=0,
                     keys=[{"frame": 20}, {"frame": 28, "y": 30, "alpha": 0.32}, {"frame": 36, "y": 40, "alpha": 0.64},
                           {"frame": 44, "y": 30, "alpha": 0.96}, {"frame": 45, "alpha": 1}])]),
    ("cylinder", [pic("seabed-cylinder", 60, 150, frames=[1, 45], alpha=0, keys=[{"frame": 2}, {"frame": 20, "y": 226, "alpha": 1}])]),
], "cmc in main2: 2..20 the cylinder settles at the ladder foot; 44 hides hint29; 45 stops.", cues={44: "hint"}))


# The fish-food target fmc (zoom20) and its two copies.
def fish_target(kind):
    L = []
    body = [pic("grouper", 360, 300, frames=[1, 9]), pic("grouper-mouth-open", 360, 300, frames=[10, 12]),
            pic("grouper", 360, 300, frames=[13, 15]), pic("grouper-mouth-open", 360, 300, frames=[16, 18]),
            pic("grouper", 360, 300, frames=[19, 21]), pic("grouper-mouth-open", 360, 300, frames=[22, 24]),
            pic("grouper", 360, 300, frames=[25, 129], keys=[{"frame": 38, "x": 640, "y": 250, "scale": 0.8}])]
    L.append(("fish", body))
    L.append(("food", [pic("food-morsel", 640, 120, frames=[2, 12], keys=[{"frame": 12, "x": 245, "y": 300}])]))
    if kind == "main":
        L.append(("zones", [hit("fhit", 180, 200, 360, 200, frames=[1, 38])]))
    if kind in ("main", "twin1"):
        L.append(("main3", [hit("main3", 230, 170, 260, 210, frames=[39, 39]),
                            hit("main3", 230, 170, 260, 210, frames=[129, 129])]))
    return L


scenes.append(symbol("FmcMc", "DropTargetMc", 129, {129: "a1"}, [1, 39, 129], fish_target("main"),
                     "fmc in zoom20: 2 locks, 2..12 the food, 25..38 the fish swims aside, 38 unlocks, 39 stops; "
                     "a1 = 129 (hides hint2). main3 only on 39 and 129.", cues={2: "lock", 38: "unlock", 39: "fed"}))
scenes.append(symbol("FmcTwin", "TwinMc", 129, {129: "a1"}, [1, 39, 129], fish_target("twin1"),
                     "fmc's copy in main2 (200, 166, scale 0.4), holding main3."))
scenes.append(symbol("FmcTwin2", "TwinMc", 129, {129: "a1"}, [1, 39, 129], fish_target("twin2"),
                     "fmc's second copy in main3 (310, 335, scaleX -0.3, scaleY 0.3): the fed fish in the pool."))

# The Key's target dmc (zoom21).
scenes.append(symbol("DmcMc", "DropTargetMc", 45, None, [1, 45], [
    ("lidopen", [pic("strongbox-lid-open", 170, 14, frames=[24, 45], alpha=0, keys=[{"frame": 40, "alpha": 1}])]),
    ("lidclosed", [pic("strongbox-lid-closed", 160, 100, frames=[1, 30], keys=[{"frame": 18}, {"frame": 30, "y": 40, "alpha": 0}])]),
    ("key", [pic("key-in-keyhole", 400, 330, frames=[2, 29], alpha=0,
                 keys=[{"frame": 10, "y": 280, "alpha": 1}, {"frame": 18, "rotation": 90}])]),
    ("reward", [item(14, 330, 60, 140, name="pt14", frames=[45, 45])]),
    ("zones", [hit("khit", 330, 220, 140, 140, frames=[1, 44])]),
], "dmc in zoom21: 2 locks, 44 unlocks, 45 stops with pt14 (item 14).", cues={2: "lock", 44: "unlock"}))

# The Horn's target gmc (zoom23).
scenes.append(symbol("GmcMc", "DropTargetMc", 59, None, [1, 59], [
    ("reward", [item(15, 330, 240, 120, name="pt15", frames=[59, 59])]),
    ("clamtop", [pic("clam-top", 146, 330, frames=[1, 59], keys=[{"frame": 20}, {"frame": 56, "rotation": -32}])]),
    ("horn", [pic("horn-blowing", 560, 170, frames=[2, 50], alpha=0,
                  keys=[{"frame": 8, "alpha": 1}, {"frame": 40}, {"frame": 50, "alpha": 0}])]),
    ("rings", [pic("sound-rings", 680, 170, frames=[10, 20], scale=0.3, keys=[{"frame": 20, "scale": 1.4, "alpha": 0}]),
               pic("sound-rings", 680, 170, frames=[24, 34], scale=0.3, keys=[{"frame": 34, "scale": 1.4, "alpha": 0}])]),
    ("zones", [hit("hhit", 150, 190, 470, 230, frames=[1, 58])]),
], "gmc in zoom23: 2 locks, 58 unlocks (hides hint3), 59 stops with pt15 (item 15).", cues={2: "lock", 58: "unlock"}))

# The Mirror's target mmc (zoom32).
scenes.append(symbol("MmcMc", "DropTargetMc", 42, None, [1, 42], [
    ("beam", [pic("light-beam-reflected", 375, 35, frames=[1, 42], alpha=0, keys=[{"frame": 12}, {"frame": 24, "alpha": 1}])]),
    ("clue7", [pic("clue-7-glow", 480, 57, frames=[1, 42], alpha=0, keys=[{"frame": 20}, {"frame": 40, "alpha": 1}])]),
    ("mirror", [pic("mirror-on-bracket", 365, 220, frames=[1, 42], alpha=0, keys=[{"frame": 2}, {"frame": 12, "y": 250, "alpha": 1}])]),
    ("zones", [hit("fhit", 290, 140, 160, 250, frames=[1, 41])]),
], "mmc in zoom32: 2 locks, 41 unlocks (hides hint4), 42 stops and saves clue7_seen.", cues={2: "lock", 41: "unlock"}))

# The brush's target amc (iner4).
brush_keys = []
for i, f in enumerate(range(8, 39, 6)):
    brush_keys.append({"frame": f, "x": [540, 320, 560, 340, 540, 300][i]})
brush_keys.append({"frame": 40, "x": 420, "y": 300})
for k in brush_keys:
    k["y"] = round(250 + 50 * (k["frame"] - 2) / 38, 2)
scenes.append(symbol("AmcMc", "DropTargetMc", 46, {46: "a1"}, [1, 46], [
    ("grime", [pic("anchor-grime", 220, 216, frames=[1, 40], keys=[{"frame": 2}, {"frame": 40, "alpha": 0}])]),
    ("brush", [pic("brush-scrubbing", 300, 250, frames=[2, 40], keys=brush_keys)]),
    ("zones", [hit("bhit", 160, 216, 460, 150, frames=[1, 45])]),
], "amc in iner4: 2 locks, 2..40 the brush scrubs the grime off clue 4, 45 unlocks (hides hint5), "
   "a1 = 46 stops and saves clue4_seen.", cues={2: "lock", 45: "unlock"}))

# Click-open clips.
scenes.append(symbol("ShelfMc", "ClickOpenMc", 15, {15: "a1"}, [1, 15], [
    ("door", [sym("ShelfDoorPic", 225, 135, frames=[1, 15], name="shelf", keys=[{"frame": 2}, {"frame": 14, "scaleX": -0.25}])]),
    ("reward", [item(6, 305, 150, 110, name="pt6", frames=[15, 15])]),
], "Shelf in zoom1: opener shelf; 2 locks, 14 unlocks, a1 = 15 with pt6 (item 6).", cues={2: "lock", 14: "unlock"}))
scenes.append(symbol("CaveMc", "ClickOpenMc", 23, {23: "a1"}, [1, 23], [
    ("reward", [item(1, 325, 225, 150, name="pt1", frames=[23, 23])]),
    ("boulder", [sym("CaveBoulderPic", 400, 318, frames=[1, 23], name="cave", keys=[{"frame": 2}, {"frame": 22, "x": 640, "rotation": 120}])]),
], "Cave in zoom10: opener cave; 2 locks, 22 unlocks, a1 = 23 with pt1 (item 1).", cues={2: "lock", 22: "unlock"}))
scenes.append(symbol("DoorMc", "ClickOpenMc", 22, {22: "a1"}, [1, 22], [
    ("leaf", [sym("CabinDoorLeafPic", 262, 30, frames=[1, 22], name="door", keys=[{"frame": 2}, {"frame": 21, "scaleX": 0.12}])]),
    ("reward", [item(9, 345, 140, 130, name="pt9", frames=[22, 22])]),
], "Cabin door in zoom27: opener door; 2 locks, 21 unlocks, a1 = 22 with pt9 (item 9).", cues={2: "lock", 21: "unlock"}))
scenes.append(symbol("FishMc", "ClickOpenMc", 35, {35: "a1"}, [1, 35], [
    ("reward", [item(16, 165, 345, 110, name="pt16", frames=[35, 35])]),
    ("fish", [sym("FlatfishPic", 220, 390, frames=[1, 35], name="fish",
                  keys=[{"frame": 2}, {"frame": 34, "x": 900, "y": 300, "rotation": -15}, {"frame": 35, "alpha": 0}])]),
], "Flatfish in zoom19: opener fish; 2 locks, 34 unlocks, a1 = 35 with pt16 (item 16).", cues={2: "lock", 34: "unlock"}))

# Pick-up clip of the Box (zoom11) and the launch's result.
scenes.append(symbol("BoxPickupMc", "PickupMc", 1, None, [1], [("item", [item(3, 335, 270, 130, name="pt3")])],
                     "The Box's pick-up in zoom11: child pt3 (item 3)."))
scenes.append(symbol("LaunchResultMc", "StateViewMc", 36, {36: "a1"}, [1, 36],
                     [("art", [pic("launch-result", 560, 260, frames=[36, 36])])],
                     "In zoom11: nothing on frame 1; a1 = 36 the spent rocket in the planks (once blasted)."))

# Reactions.
scenes.append(symbol("TowerMc", "ReactionMc", 65, None, [1, 65], [
    ("stones", [pic("tower-fallen-stones", 470, 340, frames=[30, 65], alpha=0, keys=[{"frame": 33, "alpha": 1}])]),
    ("top", [pic("tower-top", 424, 292, frames=[1, 30], keys=[{"frame": 30, "rotation": 100, "y": 330}])]),
], "The tower in zoom28: plays on entry once oxygen_taken; 64 unlocks; 65 stops and saves tower_fallen.", cues={64: "unlock"}))
scenes.append(symbol("PiecesMc", "ReactionMc", 26, None, [1, 26], [
    ("c1", [pic("clue-paper-piece-left", 470, 60, frames=[1, 26], name="c1", keys=[{"frame": 2}, {"frame": 24, "x": 452, "y": 170}])]),
    ("c2", [pic("clue-paper-piece-right", 600, 60, frames=[1, 26], name="c2", keys=[{"frame": 2}, {"frame": 24, "x": 526, "y": 170}])]),
], "The clue-paper pieces in zoom40: c1 / c2 shown while piece1_taken / piece2_taken; 2 locks, 25 unlocks, "
   "26 stops and saves anim_over.", cues={2: "lock", 25: "unlock", 26: "rest"}))


def final_key():
    return [
        ("stone", [pic("key-niche-stone", 210, 330, frames=[1, 30], keys=[{"frame": 2}, {"frame": 26, "y": 450, "alpha": 0}])]),
        ("reward", [item(21, 245, 330, 110, name="pt21", frames=[30, 30])]),
    ]


scenes.append(symbol("FinalKeyMc", "ReactionMc", 30, None, [1, 30], final_key(),
                     "The final key in zoom40: plays once shellstar_hitted; 2 locks and removes items 19, 20; "
                     "29 unlocks; 30 stops (anim_over1) with pt21 (item 21).", cues={2: "lock", 29: "unlock"}))
scenes.append(symbol("FinalKeyTwin", "TwinMc", 30, None, [1, 30], final_key(),
                     "The final key's second copy in main3 (506, 248, scale 0.46).", cues={2: "lock", 29: "unlock"}))

# Transition of zoom12.
scenes.append(symbol("DiveMc", "TransitionMc", 33, None, [33], [
    ("wave", [pic("transition-dive", 0, 480, frames=[1, 33], keys=[{"frame": 14, "y": -300}, {"frame": 33, "y": -720}])]),
], "The dive in zoom12: plays at once; 33 sends the controller to main2.", cues={33: "leave"}))


# The exit door fdoor (zoom38) and its copy.
def door(main):
    L = [("leaf", [pic("exit-door-leaf", 220, 40, frames=[1, 65], keys=[{"frame": 27}, {"frame": 60, "scaleX": 0.08}])]),
         ("key", [pic("exit-door-key", 455, 280, frames=[2, 27], alpha=0,
                      keys=[{"frame": 12, "y": 234, "alpha": 1}, {"frame": 24, "rotation": 90}])])]
    if main:
        L.append(("zones", [hit("fhit", 420, 200, 80, 100, frames=[1, 1])]))
    return L


scenes.append(symbol("FdoorMc", "FinalAnimMc", 65, {27: "aa"}, [1, 65], door(True),
                     "The exit door in zoom38: 2 and 27 lock; aa = 27..60 the leaf swings open; 65 ends the game.",
                     cues={2: "lock"}))
scenes.append(symbol("FdoorTwin", "TwinMc", 65, {27: "aa"}, [1, 65], door(False),
                     "The exit door's copy in main3 (318, 150, scaleX 0.357, scaleY 0.447): always frame 1."))


# The socket board smc (zoom37), its sockets and its copy.
def socket(name, picture, last, anim_end, unlock):
    mid = (2 + anim_end) // 2
    return symbol(name, "SlotMc", last, None, [1, last], [
        ("glow", [pic("socket-glow", frames=[1, last], alpha=0,
                      keys=[{"frame": 2}, {"frame": mid, "alpha": 1}, {"frame": anim_end, "alpha": 0}])]),
        ("filled", [pic(picture, frames=[1, last], alpha=0, scale=1.6,
                        keys=[{"frame": 2}, {"frame": anim_end, "scale": 1, "alpha": 1}])]),
    ], f"A socket (centre origin): 2 locks, {unlock} unlocks, {last} stops filled and calls the board's checkhitfun.",
        cues={2: "lock", unlock: "unlock"})


scenes.append(socket("SocketA1", "socket-star-orange-filled", 22, 19, 21))
scenes.append(socket("SocketA2", "socket-star-violet-filled", 20, 17, 19))
scenes.append(socket("SocketA3", "socket-scallop-filled", 20, 17, 19))
scenes.append(socket("SocketA4", "socket-whelk-filled", 21, 18, 20))


def board(main):
    L = [("board", [pic("socket-board", 110, 57)]),
         ("sockets", [sym("SocketA1", 245, 167, name="a1")]),
         ("sockets2", [sym("SocketA2", 475, 167, name="a2")]),
         ("sockets3", [sym("SocketA3", 245, 321, name="a3")]),
         ("sockets4", [sym("SocketA4", 475, 321, name="a4")])]
    if main:
        L.append(("zones", [hit("shit", 110, 57, 500, 366)]))
    return L


scenes.append(symbol("SmcMc", "SlotBoardMc", 1, None, [1], board(True),
                     "The socket board in zoom37: one frame; shit covers it; sockets a1..a4."))
scenes.append(symbol("SmcTwin", "TwinMc", 1, None, [1], board(False),
                     "The board's copy in main3 (587, 325, scale 0.16): its sockets show their last frames once filled."))

write("game1_scenes.json", scenes, GEN + " Scene clips: drop targets, click-opens, reactions, copies, the board.")


# ---- locks ----

locks = []


def dials(xs, y):
    return [(f"N{i + 1}", [sym("G1Dial", x, y, name=f"N{i + 1}")]) for i, x in enumerate(xs)]


def step(x0, n):
    return [x0 + 64 * i for i in range(n)]


def lid_lock(name, comment, last, xs, y, closed, cpos, opened, opos, open_full, reward):
    L = [("lidopen", [pic(opened, opos[0], opos[1], frames=[8, last], alpha=0, keys=[{"frame": open_full, "alpha": 1}])]),
         ("lidclosed", [pic(closed, cpos[0], cpos[1], frames=[1, 12],
                            keys=[{"frame": 2}, {"frame": 12, "y": cpos[2], "alpha": 0}])]),
         ("reward", [reward])]
    L += dials(xs, y)
    return symbol(name, "DialLockMc", last, None, [1, last], L, comment, cues={2: "lock", last - 1: "unlock"})


locks.append(lid_lock("Lock1Mc", "Dial lock 1 (iner2, code 4 2 5 6): 2 locks, 21 unlocks (hides hint26), 22 open with pt4.",
                      22, step(231, 4), 284, "box-lock-1-lid-closed", (135, 132, 60), "box-lock-1-lid-open", (145, 70), 19,
                      item(4, 285, 60, 140, name="pt4", frames=[22, 22])))
locks.append(lid_lock("Lock2Mc", "Dial lock 2 (iner3, code 3 5 2 1 4 3): 2 locks, 24 unlocks (hides hint27), 25 open with pt8.",
                      25, step(167, 6), 284, "box-lock-2-lid-closed", (83, 132, 60), "box-lock-2-lid-open", (93, 70), 22,
                      item(8, 285, 60, 140, name="pt8", frames=[25, 25])))
locks.append(lid_lock("Lock3Mc", "Dial lock 3 (zoom26, code 2 4 6): 2 locks, 23 unlocks (hides hint20), 24 open with pt10.",
                      24, step(308, 3), 276, "chest-lid-closed", (110, 95, 20), "chest-lid-open", (120, 24), 20,
                      item(10, 335, 80, 130, name="pt10", frames=[24, 24])))

locks.append(symbol("Lock4Mc", "DialLockMc", 25, None, [1, 25], [
    ("door", [pic("safe-door", 194, 240, frames=[1, 25], keys=[{"frame": 3}, {"frame": 23, "scaleX": 0.1}])]),
    ("reward", [item(12, 295, 253, 130, name="pt12", frames=[25, 25])]),
] + dials(step(204, 5), 146), "Dial lock 4 (zoom18, code 7 6 4 5 2): 2 locks, 24 unlocks (hides hint21), 25 open with pt12.",
                      cues={2: "lock", 24: "unlock"}))

locks.append(symbol("Lock5Mc", "DialLockMc", 35, None, [1, 35], [
    ("reward", [item(13, 295, 235, 130, name="pt13", frames=[35, 35])]),
    ("slab", [pic("stone-slab", 190, 190, frames=[1, 32], keys=[{"frame": 3}, {"frame": 26, "y": 372.4}, {"frame": 32, "y": 420, "alpha": 0}])]),
] + dials(step(204, 5), 76), "Dial lock 5 (zoom29, code 3 5 6 4 6): 2 locks, 34 unlocks (hides hint22), 35 open with pt13.",
                      cues={2: "lock", 34: "unlock"}))

locks.append(symbol("Lock6Mc", "DialLockMc", 22, None, [1, 22], [
    ("reward", [item(18, 300, 172, 120, name="pt18", frames=[22, 22])]),
    ("left", [pic("cabinet-door-left", 160, 160, frames=[1, 22], keys=[{"frame": 3}, {"frame": 20, "scaleX": 0.12}])]),
    ("right", [sym("CabinetRightDoor", 560, 160, frames=[1, 22], keys=[{"frame": 3}, {"frame": 20, "scaleX": 0.12}])]),
] + dials(step(236, 4), 60), "Dial lock 6 (zoom33, code 9 8 6 5): 2 locks, 21 unlocks (hides hint23), 22 open with pt18.",
                      cues={2: "lock", 21: "unlock"}))

locks.append(symbol("CounterLockMc", "SequenceLockMc", 25, None, [1, 25], [
    ("drawer", [pic("counter-drawer", 200, 360, frames=[1, 25], keys=[{"frame": 2}, {"frame": 22, "x": 176, "y": 374, "scale": 1.15}])]),
    ("rewards", [item(19, 230, 330, 100, name="pt19", frames=[25, 25])]),
    ("rewards2", [item(20, 390, 330, 100, name="pt20", frames=[25, 25])]),
    ("a1", [sym("CounterTrianglePic", 190, 120, name="a1")]),
    ("a2", [sym("CounterCirclePic", 390, 120, name="a2")]),
], "The counter lock (zoom34): a1 four times, a2 five times; 2 locks, 24 unlocks (hides hint24), 25 open with pt19, pt20.",
                      cues={2: "lock", 24: "unlock"}))

write("game1_locks.json", locks, GEN + " The six dial locks and the counter lock.")


# ---- the controller ----

VIEWS = {  # frame: (label, background)
    1: ("start", "screen-start"), 11: ("inst", "screen-instructions"), 21: ("game", "beach"),
    22: ("main1", None), 23: ("zoom1", "closeup-shelf"), 24: ("zoom30", "closeup-cabin-wall"),
    25: ("zoom3", "closeup-barrel"), 26: ("zoom10", "closeup-cave"), 27: ("zoom4", "closeup-sand"),
    28: ("zoom11", "closeup-pier"), 29: ("zoom5", "closeup-launch-site"), 30: ("zoom7", "closeup-boat"),
    31: ("zoom9", "closeup-crates"), 32: ("main3", "grotto"), 33: ("zoom27", "closeup-cabin-door"),
    34: ("zoom6", "closeup-kite"), 35: ("zoom26", "closeup-chest"), 36: ("zoom38", "closeup-exit-door"),
    37: ("main2", "seabed"), 39: ("zoom28", "closeup-cairn"), 40: ("zoom16", "closeup-seabed-anchor"),
    41: ("zoom18", "closeup-safe"), 42: ("zoom19", "closeup-fish-rock"), 43: ("zoom20", "closeup-tunnel"),
    44: ("zoom21", "closeup-strongbox"), 46: ("zoom23", "closeup-clam"), 47: ("zoom24", "closeup-hull-marks"),
    50: ("zoom29", "closeup-stone-panel"), 52: ("zoom31", "closeup-ledge"), 53: ("zoom32", "closeup-beam-wall"),
    54: ("zoom33", "closeup-cabinet"), 55: ("zoom34", "closeup-counter-panel"), 56: ("zoom12", "closeup-pier"),
    57: ("zoom40", "closeup-alcove"), 58: ("zoom37", "closeup-socket-board"),
    62: ("iner1", "inner-cup"), 63: ("iner2", "inner-box-lock-1"), 64: ("iner3", "inner-box-lock-2"),
    65: ("iner4", "inner-anchor"), 66: ("iner5", "inner-clue-paper"), 76: ("cong", "screen-congratulations"),
}
ROOMS = {22, 32, 37}
INNER = {62, 63, 64, 65, 66}
UNUSED_VIEW_FRAMES = [38, 45, 48, 49, 51, 59]
HINTS = {29: 1, 43: 2, 46: 3, 53: 4, 65: 5, 35: 20, 41: 21, 50: 22, 54: 23, 55: 24, 58: 25, 63: 26, 64: 27, 24: 28, 37: 29}

# per view, bottom to top: "content" (pictures and clips), "zones" (controller hit zones),
# "hot" (hotspots), "over" (copies whose children take taps over the hotspots)
content = {f: [] for f in VIEWS}
zones = {f: [] for f in VIEWS}
hot = {f: [] for f in VIEWS}
over = {f: [] for f in VIEWS}


def hs(f, name, x, y, w, h):
    hot[f].append(hit(name, x, y, w, h))


# main1 (F22)
content[22] += [sym("BeachBg", name="bg"), pic("chest-padlock-room", 636, 414, name="vi"),
                pic("tower-top", 534 + 96 * 0.31, 284 + 226 * 0.31, name="vi1", scale=0.31),
                pic("ladder-placed-room", 56, 206, name="ladder"),
                item(2, 248, 280, 36, name="pt2"), item(5, 310, 420, 42, name="pt5"), item(7, 28, 342, 46, name="pt7")]
for n, x, y, w, h in [("zoom1", 36, 152, 72, 62), ("zoom30", 30, 220, 86, 136), ("zoom3", 236, 280, 60, 110),
                      ("zoom10", 560, 274, 104, 100), ("zoom4", 296, 418, 70, 48), ("zoom11", 312, 240, 128, 96),
                      ("zoom5", 392, 312, 100, 126), ("zoom7", 150, 396, 144, 58), ("zoom9", 14, 358, 80, 88),
                      ("zoom27", 156, 234, 72, 128), ("zoom26", 598, 380, 96, 84), ("zoom28", 490, 250, 64, 122)]:
    hs(22, n, x, y, w, h)
over[22].append(sym("BmcTwin", 376, 299.2, name="bmc", scale=0.3))

content[23].append(sym("ShelfMc", name="shelfmc"))
content[24].append(pic("ladder-placed", 325, 30, name="ladder"))
zones[24].append(hit("lhit", 250, 40, 300, 420))
content[25].append(item(2, 340, 40, 120, name="pt2"))
content[26].append(sym("CaveMc", name="cavemc"))
content[27].append(item(5, 335, 150, 160, name="pt5"))
content[28] += [sym("LaunchResultMc", name="launchmc"), sym("BoxPickupMc", name="boxmc")]
content[29].append(sym("BmcMc", name="bmc"))
content[31].append(item(7, 245, 100, 150, name="pt7"))
content[33].append(sym("DoorMc", name="doormc"))
content[35].append(sym("Lock3Mc", name="lock3"))
content[39].append(sym("TowerMc", name="tower"))
content[56].append(sym("DiveMc", name="tmc"))

# main2 (F37)
content[37].append(sym("CmcMc", name="cmc"))
zones[37].append(hit("cylinder_hit", 40, 210, 130, 166))
for n, x, y, w, h in [("main1", 36, 40, 84, 170), ("zoom16", 150, 300, 120, 130), ("zoom18", 470, 336, 92, 76),
                      ("zoom19", 290, 390, 120, 80), ("zoom20", 236, 160, 220, 196), ("zoom21", 586, 286, 78, 52),
                      ("zoom23", 10, 386, 112, 74), ("zoom24", 470, 196, 114, 57)]:
    hs(37, n, x, y, w, h)
over[37].append(sym("FmcTwin", 200, 166, name="fmc", scale=0.4))

content[40].append(item(11, 240, 140, 260, name="pt11"))
content[41].append(sym("Lock4Mc", name="lock4"))
content[42].append(sym("FishMc", name="fishmc"))
content[43].append(sym("FmcMc", name="fmc"))
content[44].append(sym("DmcMc", name="dmc"))
content[46].append(sym("GmcMc", name="gmc"))

# main3 (F32)
content[32] += [sym("FdoorTwin", round(318 - 220 * 0.357, 2), round(150 - 40 * 0.447, 2), name="fdoor", scaleX=0.357, scaleY=0.447),
                sym("FmcTwin2", 310, 335, name="fmc", scaleX=-0.3, scaleY=0.3),
                sym("SmcTwin", 587, 325, name="smc", scale=0.16)]
for n, x, y, w, h in [("main1", 10, 370, 220, 96), ("zoom38", 318, 150, 100, 176), ("zoom29", 62, 168, 104, 88),
                      ("zoom31", 166, 296, 104, 48), ("zoom32", 470, 120, 80, 80), ("zoom33", 566, 190, 96, 108),
                      ("zoom34", 444, 250, 84, 76), ("zoom40", 578, 300, 132, 162)]:
    hs(32, n, x, y, w, h)
over[32].append(sym("FinalKeyTwin", 506, 248, name="keymc", scale=0.46))

content[36].append(sym("FdoorMc", name="fdoor"))
content[50].append(sym("Lock5Mc", name="lock5"))
content[52].append(item(17, 315, 140, 170, name="pt17"))
content[53].append(sym("MmcMc", name="mmc"))
content[54].append(sym("Lock6Mc", name="lock6"))
content[55].append(sym("CounterLockMc", name="lock7"))
content[57] += [sym("PiecesMc", name="piecemc"), sym("FinalKeyMc", name="keymc")]
over[57].append(sym("Zoom37Board", 285, 150, name="zoom37"))
content[58].append(sym("SmcMc", name="smc"))

content[63].append(sym("Lock1Mc", name="lock1"))
content[64].append(sym("Lock2Mc", name="lock2"))
content[65].append(sym("AmcMc", name="amc"))


# screens: the title, the instructions and their words (texts.json, in the current language)
words = [lang_text("G1Title", "title", "The start screen's title on its board."),
         lang_text("G1RibbonTitle", "ribbon_title", "The title on the instructions panel's ribbon."),
         lang_text("G1Instructions", "instructions", "The instructions on the panel's paper bed.")]
content[1] += [pic("title-board", 40, 44), sym("G1Title", 80, 60, name="title", mouseEnabled=False)]
nav = {f: [] for f in VIEWS}  # back arrow, close button, screen buttons; above the hotspots
content[11].append(screen.instructions_panel())
content[11] += [sym("G1RibbonTitle", 240, 53.75, mouseEnabled=False), sym("G1Instructions", 90, 184.5, name="lines",
                                                                         mouseEnabled=False)]
nav[1] += screen.start_buttons()
nav[11].append(screen.instructions_button())
content[76].append(screen.score_panel())
nav[76] += screen.end_buttons()
nav[76].append(screen.score_text())

for f, (label, _) in VIEWS.items():
    if label.startswith("zoom"):
        nav[f].append(screen.back_arrow())
    if f in INNER:
        nav[f].append(screen.close_button())
    if f in HINTS:
        nav[f].append(screen.hint_button(HINTS[f]))

stack = {}
for f, (label, bg) in VIEWS.items():
    s = []
    if bg:
        s.append(pic(bg))
    s += content[f] + zones[f] + hot[f] + over[f] + nav[f]
    stack[f] = s

layers = view_layers(stack)

# the furniture of the game views, kept from "game" (21) to the last inner view (66)
G = [21, 66]
layers += screen.furniture(G)

labels = {f: v[0] for f, v in VIEWS.items()}
stops = sorted(set(VIEWS) | set(UNUSED_VIEW_FRAMES))
controller = symbol("GameMc_20", "GameMc_20", 76, labels, stops, layers,
                    "Game 1's controller: start 1, inst 11, game 21, views 22-59, inner views 62-66, cong 76. "
                    "Frames 38, 45, 48, 49, 51 and 59 are unused views.")
root = symbol("Game1", "Game1", 1, None, [1], [("gameMc", [sym("GameMc_20", name="gameMc")])],
              "Game 1's module root: one frame holding the controller gameMc.")
write("game1_controller.json", [root, controller], GEN + " With the framework's furniture.")


# ---- the hints: what the open card of hint<N> shows (HintCard<N>, in the card's space) ----

ART = os.path.join(HERE, "..", "assets", "art")


def view_box(picture):
    """The viewBox (x, y, w, h) of one of the game's pictures."""
    import glob
    import re
    path = (glob.glob(os.path.join(ART, "**", picture + ".svg"), recursive=True) + [None])[0]
    assert path, "no picture " + picture
    head = open(path).read(600)
    return [float(v) for v in re.search(r'viewBox="([^"]+)"', head).group(1).split()]


def thumb(picture, x, y, w=98, h=59):
    """A picture fitted into the box (x, y, w, h), centred: where a step happens or where its clue is."""
    vx, vy, vw, vh = view_box(picture)
    k = min(w / vw, h / vh)
    return pic(picture, round(x + (w - vw * k) / 2 - vx * k, 2), round(y + (h - vh * k) / 2 - vy * k, 2),
               scale=round(k, 4))


def used(items):
    """The items the step uses, side by side in the card's left part (x 52..146, y 18..80)."""
    size = {1: 58, 2: 44, 3: 30, 4: 23}[len(items)]
    gap = (94 - size * len(items)) / (len(items) + 1)
    return [item(n, round(52 + gap + k * (size + gap), 2), 49 - size / 2, size) for k, n in enumerate(items)]


# hint: (what to use: item numbers or a view's picture, where it goes: a view's picture)
HINT_STEPS = {
    1: ([5, 4, 6], "launch-pad"), 2: ([8], "grouper"), 3: ([14], "clam-top"), 4: ([17], "mirror-on-bracket"),
    5: ([9], "inner-anchor"), 20: ("kite", "closeup-chest"), 21: ("inner-anchor", "safe-door"),
    22: ("closeup-fish-rock", "stone-slab"), 23: ("clue-7-glow", "cabinet-door-left"),
    24: ("closeup-hull-marks", "closeup-counter-panel"), 25: ([12, 16, 15, 18], "socket-board"),
    26: ("inner-cup", "inner-box-lock-1"), 27: ("closeup-boat", "inner-box-lock-2"),
    28: ([1], "closeup-cabin-wall"), 29: ([10], "seabed"),
}
assert sorted(HINT_STEPS) == sorted(HINTS.values())
for n, (what, where) in sorted(HINT_STEPS.items()):
    first = used(what) if isinstance(what, list) else [thumb(what, 48, 20)]
    words.append(lang_text(f"G1Hint{n}Words", f"hint{n}", f"The words of hint {n}."))
    words.append(symbol(f"HintCard{n}", layers=stacked("what", first) + [
        ("arrow", [pic("hint-arrow", 151, 49)]), ("where", [thumb(where, 188, 20)]),
        ("words", [sym(f"G1Hint{n}Words", 50, 90, mouseEnabled=False)])],
        comment=f"Hint {n} on its open card: what to use, an arrow, where; its words below."))

write("game1_words.json", words, GEN + " The title, the instructions and the fifteen hint cards.")
print("wrote game1_common.json, game1_scenes.json, game1_locks.json, game1_controller.json")
