"""The scene clips of game 38 as timeline symbols, each bound by name to its member row in
src/*.cpp. Local coordinates; clips_views.py places them in the views."""
from mvkit.clips import hit, layered, pic, sized, sym, tappable, zone
from layout import PICKUPS, ZOOM1
import art_items


def item(n, x, y, size=64, name=None, frames=None, **kw):
    """Item n's picture (an instance, so it can take taps) centred at x, y, `size` units wide."""
    return sized("G38Item%d" % n, x, y, size, frames=frames, name=name, **kw)


def each(placements):
    """One layer per placement, so that children never share a layer."""
    return [[p] for p in placements]


TAPS = ["claybox-lid", "shutter", "hearth-stone", "chest-lid", "barrel-lid", "jar-lid", "bag-flap", "pouch-big", "padlock"]


def tap(picture, x=0, y=0, frames=1, name="mc", **kw):
    return sym("G38Tap_" + picture, x, y, frames=frames, name=name, **kw)


def common():
    names = art_items.NAMES
    S = [tappable("G38Item%d" % n, names[n], "l1") for n in range(1, 44)]
    S += [tappable("G38Tap_" + p, p, "l1") for p in TAPS]
    S.append(layered("containermc_38", [[pic("slot-frame", frames=[1, 43], quiet=False)],
                                       [pic(names[n], frames=n, scale=0.86, quiet=False) for n in range(1, 44)]],
                    frames=43, cls="containermc_38", stops=range(1, 44),
                    comment="Inventory slot i<k> (centre origin): frame k shows item k."))
    S.append(layered("tweenMc_38", [[pic("flyin-glow", frames=[1, 43])], [pic(names[n], frames=n) for n in range(1, 44)]],
                    frames=43, stops=range(1, 44), comment="The pick-up's fly-in: frame k shows item k."))
    S.append(layered("G38Dial", [[pic("dial-%d" % k, frames=k, quiet=False) for k in range(1, 11)]], frames=10,
                    stops=range(1, 11), comment="A dial N<k>: frame k shows k (48 x 62, top-left origin)."))
    S.append(layered("G38PressButton", [[pic("press-button-up", frames=1, quiet=False),
                                        pic("press-button-down", frames=2, quiet=False)]], frames=2, stops=[1, 2]))
    return S


# ---- dial locks: symbol, style, dials, frames, the frame its door stands open enough (its "open"
# cue: input back, hint gone), reward item
LOCKS = [
    ("рапра_102", "cupboard", 5, 4, 3, 7), ("hghgf_111", "chest", 3, 4, 3, 8), ("апав_106", "drawer", 4, 5, 4, 13),
    ("jhg_153", "cabinet", 4, 20, 19, 9), ("чрв_276", "lockbox", 4, 5, 4, 23), ("чрвcopy_191", "lockbox", 4, 5, 4, 23),
    ("рпаcopy_282", "iron", 4, 2, 2, 24), ("рпа_217", "iron", 4, 2, 2, 24), ("рпраcopy_292", "strongbox", 4, 2, 2, 29),
    ("рпра_199", "strongbox", 4, 2, 2, 29), ("рпрпа_234", "netchest", 3, 6, 5, 33), ("jklj_317", "casket", 3, 3, 3, 10),
]


def dial_lock(name, style, dials, frames, open_at, reward):
    """360 x 260, top-left origin: the door with its dials on frame 1 swings open by scaleX about
    its left edge; the last frame shows the inside with the reward `oc`."""
    x0 = 180 - (dials * 56 - 8) / 2
    if frames > 2:
        door = pic("lock-%s-door" % style, frames=[1, frames], keys=[{"frame": frames - 1, "scaleX": 0.06}])
    else:
        door = pic("lock-%s-door" % style, frames=1)
    layers = [[pic("lock-%s-inside" % style, frames=[1, frames])], [item(reward, 180, 110, 110, name="oc", frames=frames)], [door]]
    layers += each([sym("G38Dial", x0 + 56 * k, 99, frames=1, name="N%d" % (k + 1)) for k in range(dials)])
    cues = {open_at: "open"}
    if open_at > 2:
        cues[2] = "start"
    return layered(name, layers, frames=frames, stops=[1, frames], cues=cues,
                  comment="Dial lock, %d dials: frames 2-%d open the door; %d shows the reward." % (dials, frames, frames))


def locks():
    S = [dial_lock(*l) for l in LOCKS]
    S.append(layered("jghjf_328", [[pic("press-body", frames=1), pic("press-open", frames=2)]]
                    + each([sym("G38PressButton", 90 + 90 * k, 120, frames=1, name="N%d" % (k + 1)) for k in range(3)])
                    + [[item(11, 180, 120, 100, name="oc", frames=2)]],
                    frames=2, stops=[1, 2], comment="The three-button press (360 x 240): each button once; open, Symbol 11."))
    for name in ("jghjghcopy_280", "jghjgh_194"):
        S.append(layered(name, [[pic("plate-disc", frames=[1, 5], keys=[{"frame": k, "rotation": -72 * (k - 1)} for k in range(2, 6)])],
                               [pic("plate-frame", frames=[1, 5])], [hit("plat", -150, -150, 300, 300, frames=[1, 5])]],
                        frames=5, labels={1: "a", 2: "b", 3: "c", 4: "d", 5: "e"}, stops=range(1, 6),
                        cues={2: "rest", 3: "rest", 4: "rest", 5: "clue"},
                        comment="The rotating plate (centre origin): one stop per tap; at 'e' lock 7's code shows."))
    return S


# ---- boards
SYMBOL_SOCKETS = [("ор_137", 7), ("рсва_139", 10), ("орса_135", 11), ("тим_141", 8), ("орп_133", 9)]
KEY_SOCKETS = [("ьоп_232", "фаі_224", 43), ("оо_229", "рапв_226", 40), ("ло_230", "івпав_228", 24)]
CLAY_SOCKETS = ["hfhf_310", "hfhfcopy_308", "hfhfcopy2_312", "hfhfcopy3_311", "hfhfcopy4_313"]


def boards():
    S = []
    for name, it in SYMBOL_SOCKETS:
        S.append(layered(name, [[pic("socket-ring", frames=[1, 9])],
                               [item(it, 0, 0, 112, frames=[2, 9], alpha=0,
                                     keys=[{"frame": 8, "alpha": 1, "scale": 1.09}])]],
                        frames=9, stops=[1, 9], comment="A symbol socket (centre origin): the token settles in."))
    for name in ("jfgcopy_266", "jfg_132"):
        S.append(layered(name, [[pic("board-symbols", frames=[1, 2])]]
                        + each([sym(s, 60 + 100 * k, 100, frames=[1, 2], name="i%d" % (k + 1)) for k, (s, _) in enumerate(SYMBOL_SOCKETS)])
                        + [[pic("board-symbols-glow", frames=2)]], frames=2, stops=[1, 2], cues={2: "done"},
                        comment="The symbol board (520 x 200): sun, moon, wave, fish, leaf; complete, it glows."))
    for k, (s, d, it) in enumerate(KEY_SOCKETS):
        S.append(layered(s, [[pic("keyhole-%d" % (k + 1), frames=[1, 8])],
                            [item(it, 0, -6, 70, frames=[2, 8], alpha=0, keys=[{"frame": 6, "alpha": 1, "rotation": 90}])]],
                        frames=8, stops=[1, 8], cues={7: "turned"},
                        comment="A keyhole socket (centre origin): the key turns in it."))
        S.append(layered(d, [[pic("drawer-%d" % (k + 1), frames=[2, 8], alpha=0, keys=[{"frame": 7, "alpha": 1}])],
                            [pic("drawer-face", frames=[1, 7], keys=[{"frame": 7, "alpha": 0}])]], frames=8, stops=[1, 8],
                        cues={2: "slide", 7: "out"},
                        comment="A drawer: opens and shows its digit."))
    S.append(layered("ороп_223", [[pic("board-keys", frames=[1, 2])]]
                    + each([sym(d, 20, 20 + 102 * k, frames=[1, 2], name="b%d" % (k + 1)) for k, (_, d, _) in enumerate(KEY_SOCKETS)])
                    + each([sym(s, 350, 66 + 102 * k, frames=[1, 2], name="i%d" % (k + 1)) for k, (s, _, _) in enumerate(KEY_SOCKETS)]),
                    frames=2, stops=[1, 2], comment="The key board (420 x 330): three keyholes open three drawers: 2 3 1."))
    for s in CLAY_SOCKETS:
        S.append(layered(s, [[pic("clay-hollow", frames=[1, 8])],
                            [pic("clay-filled", frames=[2, 8], alpha=0, scale=1.3, keys=[{"frame": 7, "alpha": 1, "scale": 1}])]],
                        frames=8, stops=[1, 8], cues={2: "press", 7: "pressed"},
                        comment="A clay socket (centre origin): the clay is pressed in."))
    S.append(layered("uiyu_306", [[pic("claybox-base", frames=[1, 9])]]
                    + each([sym(s, 50 + 80 * k, 130, frames=[2, 9], name="i%d" % (k + 1)) for k, s in enumerate(CLAY_SOCKETS)])
                    + [[pic("clue-claybox", 210, 230, frames=[3, 9], alpha=0, keys=[{"frame": 8, "y": 214, "alpha": 1}])],
                       [tap("claybox-lid", 0, 0, frames=1), pic("claybox-lid", 0, -70, frames=[2, 9])]],
                    frames=9, labels={2: "a", 3: "a1"}, stops=[1, 2, 9], cues={8: "full", 9: "done"},
                    comment="The clay box (420 x 280): tap the lid; five clay sockets; full, lock 1's code rises."))
    S.append(layered("оора_352", [[pic("board-coins", frames=[1, 2])]]
                    + each([item(35 + k, -20 + 100 * k, 100, 64, name="i%d" % k, frames=[1, 2]) for k in range(1, 5)])
                    + [[pic("board-coins-drawer", 20, 196, frames=2)], [item(40, 230, 229, 56, name="oc", frames=2)]],
                    frames=2, stops=[1, 2], cues={2: "done"}, comment="The coin board (460 x 280): four coins; complete, the drawer holds Key 40."))
    return S


# ---- drop targets
def scaled(p, ox, oy, s):
    """A placement moved into a copy drawn `s` times the size with its origin at ox, oy."""
    q = dict(p)
    q["x"] = ox + s * p.get("x", 0)
    q["y"] = oy + s * p.get("y", 0)
    q["scale"] = round(s * p.get("scale", 1), 4)
    if "keys" in p:
        q["keys"] = [dict(k, **{a: (ox if a == "x" else oy) + s * k[a] for a in ("x", "y") if a in k}) for k in p["keys"]]
    return q


BRIDGE_LABELS = {9: "a", 10: "a1", 17: "b", 18: "b1", 25: "c", 26: "c1", 33: "d", 40: "e", 41: "f", 42: "f1", 115: "done"}
BRIDGE_STOPS = [1, 9, 17, 25, 33, 40, 41, 115]


def bridge_parts():
    """The planks, the nails, the rail and the hammer over the creek (stage units)."""
    planks = []
    for k in range(5):
        start = 2 + 8 * k if k < 4 else 40
        rest = 9 + 8 * k if k < 4 else 40
        y = 210 + 30 * k
        if rest > start:
            planks.append(pic("bridge-plank", 150, y - 120, frames=[start, 115], alpha=0, keys=[{"frame": rest, "y": y, "alpha": 1}]))
        else:
            planks.append(pic("bridge-plank", 150, y, frames=[start, 115]))
    return each(planks) + [
        [pic("nail-heads", 150, 210, frames=[42, 115], alpha=0, keys=[{"frame": 80, "alpha": 1}])],
        [pic("bridge-rail", 146, 100, frames=[80, 115], alpha=0, keys=[{"frame": 114, "alpha": 1}])],
        [item(15, 520, 160, 120, frames=[41, 60], rotation=-30, keys=[{"frame": 50, "rotation": 10}, {"frame": 60, "alpha": 0}])],
    ]


def bridge():
    layers = [[pic("bridge-creek", 0, 0, frames=[1, 115])]] + bridge_parts()
    layers.append([zone("f", 140, 160, 360, 240, frames=[1, 115])])
    cues = {2: "lay", 10: "lay", 18: "lay", 26: "lay", 8: "laid", 16: "laid", 24: "laid", 32: "laid", 42: "nail",
            114: "built"}
    return layered("hjf_274", layers, frames=115, labels=BRIDGE_LABELS, stops=BRIDGE_STOPS, cues=cues,
                  comment="The footbridge: five planks, the hammer, the nails and the rail.")


def bridge_copy(links):
    """main3's copy: the same stages drawn small over the creek, holding the shed's links."""
    layers = [[scaled(p, 70, 290, 0.4) for p in layer] for layer in bridge_parts()]
    layers += each([hit(name, *rect, frames=[1, 115]) for name, rect in links])
    return layered("hjfcopy2_172", layers, frames=115, labels=BRIDGE_LABELS, stops=BRIDGE_STOPS,
                  comment="main3's copy of the footbridge, with the links zoom15, zoom17 and zoom18.")


def targets():
    S = [bridge()]
    # net target: the net sinks, a fish swims in, the net comes up full
    S.append(layered("fsdfds_181", [
        [pic("bg-bank", 0, 0, frames=[1, 23])],
        [pic("fish-swim", 720, 390, frames=[2, 22], keys=[{"frame": 14, "x": 360}])],
        [item(33, 360, 250, 180, frames=[2, 22], keys=[{"frame": 10, "y": 380}, {"frame": 16, "y": 380}, {"frame": 22, "y": 250}])],
        [item(34, 360, 250, 180, name="oc", frames=23)],
        [zone("f", 180, 140, 360, 300, frames=[1, 23])]], frames=23, stops=[1, 23], cues={2: "cast", 22: "caught"},
        comment="The river bank: the Net catches a fish; then the Net with Fish to take."))
    for name, frames, acting in (("fsdfdscopy3_300", 16, True), ("fsdfdscopy4_245", 16, False)):
        layers = [[item(34, 420, 250, 150, frames=[2, 16], alpha=0, keys=[{"frame": 15, "alpha": 1}])]]
        if acting:
            layers.insert(0, [pic("rock-den", 0, 0, frames=[1, 16])])
            layers.append([zone("f", 250, 170, 300, 200, frames=[1, 16])])
        S.append(layered(name, layers, frames=frames, stops=[1, frames], cues={2: "lay", 15: "laid", 16: "end"},
                        comment="The Net with Fish laid on the bear's rock." if acting else "The jetty's view of the rock."))
    S.append(layered("hjfcopy_114", [
        [pic("rack-wall", 0, 0, frames=[1, 64])],
        [sym("G38Item17", 356, 100, frames=[2, 64], scale=4.5, rotation=45, alpha=0.2,
             keys=[{"frame": 40, "rotation": 0, "alpha": 1}, {"frame": 63, "y": 260}])],
        [zone("f", 120, 100, 470, 320, frames=[1, 64])]], frames=64, stops=[1, 64], cues={2: "hang", 63: "hung"},
        comment="The rod rack: the Rod is hung on its hook."))
    S.append(layered("jhjhc_210", [
        [pic("holder-socket", frames=[1, 26])],
        [item(29, 0, -200, 56, frames=[2, 26], alpha=0, keys=[{"frame": 7, "y": -52, "alpha": 1}])],
        [item(31, -50, -200, 56, frames=[9, 26], alpha=0, keys=[{"frame": 15, "y": 36, "alpha": 1}])],
        [item(30, 50, -200, 56, frames=[17, 26], alpha=0, keys=[{"frame": 25, "y": 36, "alpha": 1}])],
        [zone("f", -120, -120, 240, 240, frames=[1, 26])]], frames=26, labels={8: "a", 9: "a1", 16: "b", 17: "b1", 26: "done"},
        stops=[1, 8, 16, 26], cues={2: "set", 9: "set", 17: "set", 7: "rest", 15: "rest", 25: "full"},
        comment="The three-symbol socket (centre origin): star, tree, drop in that order."))
    S.append(layered("рисмпрап_209", [
        [pic("holder-stone", frames=[1, 2])],
        [item(32, 210, 160, 120, name="oc", frames=2)],
        [pic("holder-door", 30, 30, frames=1), pic("holder-door", 30, 30, frames=2, scaleX=0.08)],
        [sym("jhjhc_210", 210, 160, frames=[1, 2], name="SA")]], frames=2, stops=[1, 2],
        comment="The socket holder (420 x 320): full, its stone door opens on the Chain."))
    S.append(layered("оопрcopy_359", [
        [pic("cord", 355, 40, frames=[1, 15], keys=[{"frame": 8, "alpha": 1}, {"frame": 9, "alpha": 0}])],
        [pic("ornament-big", 355, 250, frames=[1, 14], keys=[{"frame": 8, "y": 250}, {"frame": 14, "y": 330, "alpha": 0.3}])],
        [item(41, 520, 140, 120, frames=[2, 9], keys=[{"frame": 8, "x": 380}])],
        [item(42, 355, 260, 140, name="oc", frames=15)],
        [zone("f", 255, 40, 200, 310, frames=[1, 15])]], frames=15, stops=[1, 15], cues={2: "cut", 14: "open"},
        comment="The Ornament on its cord: the Knife cuts it; inside, the Clue Paper."))
    S.append(layered("рв_279", [
        [pic("cellar-stairs", 26, 26, frames=[1, 8])],
        [pic("cellar-door", frames=[1, 7], keys=[{"frame": 7, "scaleX": 0.1}]), pic("cellar-door", frames=8, scaleX=0.1)],
        [item(23, 150, 176, 80, frames=[2, 7], rotation=0, keys=[{"frame": 6, "rotation": 90}])],
        [hit("main4", 60, 40, 220, 300, frames=8)],
        [zone("f", 0, 0, 300, 360, frames=[1, 8])]], frames=8, stops=[1, 8], cues={2: "turn", 7: "open"},
        comment="The cellar door (300 x 360): Key 23 opens it; then the stairs lead down (main4)."))
    return S


# ---- click-open clips, the bear, the scene picture and the ending
CLEATS = ((65, 335), (155, 425), (560, 435), (645, 335))


def scenery():
    S = []
    S.append(layered("hgfg_367", [[pic("padlock-open", frames=2)], [tap("padlock", 0, 0)], [item(43, 100, 300, 90, name="oc", frames=2)]],
                    frames=2, stops=[1, 2], comment="The Chain's padlock; open, Key 43."))
    S.append(layered("jhjhgf_150", [[pic("window-view", frames=[1, 2])], [pic("clue-shutter", 110, 150, frames=2)],
                                   [tap("shutter", 0, 0), pic("shutter", -200, 0, frames=2, scaleX=0.1)]],
                    frames=2, stops=[1, 2], comment="The window's shutter; open, lock 5's code on the frame."))
    S.append(layered("мивапв_336", [[pic("barrel-open", frames=[1, 12])],
                                   [tap("barrel-lid", 10, -10), pic("barrel-lid", 10, -10, frames=[2, 12],
                                                                    keys=[{"frame": 11, "x": 280, "y": 200, "rotation": 80}])]],
                    frames=12, stops=[1, 12], cues={2: "lift", 11: "off"}, comment="The old barrel: its lid rolls off; nothing inside."))
    S.append(layered("піф_355", [[tap("pouch-big", 0, 0), pic("pouch-big", 0, 0, frames=[2, 7])],
                                [item(41, 100, 60, 150, frames=[2, 6], rotation=-90, keys=[{"frame": 6, "y": -60}])],
                                [item(41, 100, -60, 150, name="oc", frames=7, rotation=-90)]],
                    frames=7, stops=[1, 7], cues={2: "pull", 6: "out"}, comment="The knife's pouch: the Knife slides out."))
    S.append(layered("рапва0_364", [[pic("chest-inside", frames=[1, 11])], [pic("clue-chest", 210, 110, frames=[2, 11])],
                                   [tap("chest-lid", 0, 0), pic("chest-lid", 0, 0, frames=[2, 11], keys=[{"frame": 10, "y": -100, "scaleY": 0.2}])]],
                    frames=11, stops=[1, 11], cues={2: "lift", 10: "open"}, comment="The sea chest: its lid lifts on lock 8's code."))
    S.append(layered("рврпв_316", [[pic("clue-hearth", 100, 60, frames=[1, 2])], [tap("hearth-stone", 0, 0)],
                                  [pic("hearth-stone", 130, 90, frames=2, rotation=12)]],
                    frames=2, stops=[1, 2], comment="The loose hearth stone; behind it, lock 4's code."))
    S.append(layered("рпар_333", [[pic("bag-big", frames=[1, 2])], [item(35, 170, 150, 120, name="oc", frames=2)],
                                 [tap("bag-flap", 20, 30), pic("bag-flap", 20, -80, frames=2, scaleY=0.5)]],
                    frames=2, stops=[1, 2], comment="The Bag's flap; open, the Nails."))
    S.append(layered("рпара_220", [[pic("jar", frames=[1, 2])], [item(30, 85, 90, 80, name="oc", frames=2)],
                                  [tap("jar-lid", 10, 0), pic("jar-lid", 120, -30, frames=2, rotation=30)]],
                    frames=2, stops=[1, 2], comment="The jar; its lid off, Symbol 30."))
    S.append(layered("jh_303", [[pic("rock-den", 0, 0, frames=[1, 39])],
                               [pic("bear", 310, 290, frames=[1, 39], scale=0.4, alpha=0,
                                    keys=[{"frame": 10, "alpha": 1, "scale": 0.7}, {"frame": 30, "x": 430, "y": 260, "scale": 1}])],
                               [item(34, 450, 260, 150, frames=[1, 39], keys=[{"frame": 30, "alpha": 1}, {"frame": 38, "alpha": 0}])],
                               ],
                    frames=39, stops=[39], cues={2: "out", 38: "sits"}, comment="The bear comes out of its den to the fish."))
    S.append(layered("Symbol6copy_249", [
        [pic("bear", 560, 330, frames=1, scale=0.55, rotation=-8), pic("bear", 470, 160, frames=2, scale=0.35)],
        [pic("boat", 440, 340, frames=2, scale=0.5)],
        [hit("zoom32", *ZOOM1["zoom32"], frames=[1, 2])],
        [hit("zoom34", *ZOOM1["zoom34"], frames=2)]], frames=2, stops=[1, 2],
        comment="The jetty's far end: the bear sleeps by the boat; once out, it sits at its rock and the boat is free."))
    S.append(layered("іаів_246", [
        [pic("boat-mooring", 0, 0, frames=[1, 62])],
        [pic("boat", 220, 300, frames=[1, 62], keys=[{"frame": 30, "x": 230}, {"frame": 61, "x": 720, "y": 290}])],
        [pic("rope", 65, 325, frames=[1, 20], scaleX=2.9, keys=[{"frame": 20, "y": 360, "alpha": 0}])],
        [pic("rope", 155, 415, frames=[1, 20], scaleX=2.03, rotation=1.4, keys=[{"frame": 20, "y": 450, "alpha": 0}])],
    ] + each([pic("cleat", x, y, frames=[1, 62]) for x, y in CLEATS]) + [
        [zone("f1", 20, 300, 90, 70, frames=[1, 62])], [zone("f2", 110, 390, 90, 70, frames=[1, 62])],
        [zone("f3", 510, 400, 100, 70, frames=[1, 62])], [zone("f4", 590, 300, 100, 70, frames=[1, 62])]],
        frames=62, stops=[1, 62], cues={2: "cut", 61: "free"}, comment="The boat at its mooring: the Knife on a knot cuts it loose and it drifts away."))
    return S


def markers_and_overlays(markers):
    S = []
    for name, (view, it, x, y, scale) in markers.items():
        S.append(layered(name, [[pic(art_items.NAMES[it], x, y, scale=scale)]], comment="Item %d seen in %s." % (it, view)))
    S.append(layered("Symbol85_187", [[pic("river-glints", frames=[1, 30], keys=[{"frame": 15, "x": 12}, {"frame": 30, "x": 0}])]], frames=30,
                    comment="Glints on the river, looping; takes no taps."))
    S.append(layered("sprite1023copy2_386", [[pic("mist", frames=1)]], comment="Mist over the bank; takes no taps."))
    return S


def pickups():
    """Each pick-up: its item `oc` in local coordinates around its centre."""
    return [layered(name, [[item(it, 0, 0, size, name="oc")]], comment="Pick-up of item %d." % it)
            for name, (view, it, x, y, size) in PICKUPS.items()]


def say(key):
    """A language text that follows the game's language (its wrapper is a LangFrameMc)."""
    return layered("G38Say_" + key, [[sym("text." + key, mouseEnabled=False)]],
                  cls="LangFrameMc", comment="The text %s in the current language." % key)


# What each hint's open card shows: pictures (item numbers, or a clue's picture with its scale) and its words.
HINT_CARDS = {
    1: ([1, 2], "hint38_use"), 3: ([17], "hint38_use"), 4: ([18, 15, 35], "hint38_use"), 6: ([41], "hint38_use"),
    7: ([29, 31, 30], "hint38_use"), 8: ([33], "hint38_use"), 9: ([34], "hint38_use"), 10: ([41], "hint38_use"),
    14: ([7, 10, 11, 8, 9], "hint38_use"), 19: ([36, 37, 38, 39], "hint38_use"),
    2: ("clue-claybox", "hint38_code"), 11: ("clue-mantel", "hint38_code"), 12: ("clue-hearth", "hint38_code"),
    13: ("clue-shutter", "hint38_code"), 15: ("clue-post", "hint38_code"), 16: ("clue-plate", "hint38_code"),
    17: ("clue-chest", "hint38_code"), 18: ("clue-drawers", "hint38_code"), 20: ("clue-tally", "hint38_code"),
    5: ("plate-frame", "hint38_turn"),  # the plate's window, without the code behind it
}


def hint_card(n):
    """HintCard<n>: what the open card of hint<n> shows, in the card's space: the step's picture and a few words."""
    pictures, words = HINT_CARDS[n]
    if isinstance(pictures, list):
        size = 64 if len(pictures) < 3 else max(34, 120 // len(pictures))
        x0 = 78 - (len(pictures) - 1) * (size + 4) / 2
        shown = [item(it, x0 + k * (size + 4), 77, size, mouseEnabled=False) for k, it in enumerate(pictures)]
    else:
        scale = 0.3 if pictures == "plate-frame" else 0.55
        shown = [pic(pictures, 78, 77, scale=scale)]
    return layered("HintCard%d" % n, each(shown) + [
        [sym("G38Say_" + words, 150, 67, mouseEnabled=False)],
    ], comment="Hint %d on its open card: the step's picture and its words." % n)


def texts_and_hints():
    S = [say(k) for k in ("hint38_use", "hint38_code", "hint38_turn", "title38", "instructions38")]
    return S + [hint_card(n) for n in range(1, 21)]
