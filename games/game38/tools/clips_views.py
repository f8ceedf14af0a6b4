"""The controller GameMc_38: its labelled frames, what each view shows and where its links stand,
and the furniture of the game screen. Places and names follow ../MAP.md."""
from mvkit.clips import hit, layered, pic, sym, view_layers
from mvkit import screen
from layout import MAIN1, MAIN2, MAIN3, MAIN4, MARKERS, PICKUPS, ZOOM1
import clips_scene as cs

ROOMS = ["main1", "main2", "main3", "main4"]
FRAMES = {"start": 1, "inst": 11, "game": 21, "cong": 80}
FRAMES.update({r: 22 + i for i, r in enumerate(ROOMS)})
FRAMES.update({"zoom%d" % k: 25 + k for k in range(1, 35)})
FRAMES.update({"iner%d" % k: 66 + k for k in range(1, 12)})

BACKGROUND = {"main1": "room-yard", "main2": "room-workshop", "main3": "room-shed-bank", "main4": "room-cellar",
              "zoom1": "room-jetty"}
for k in (2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13):
    BACKGROUND["zoom%d" % k] = "bg-workshop"
BACKGROUND["zoom7"] = "bg-cellar"  # the stone hearth
for k in (17, 18):
    BACKGROUND["zoom%d" % k] = "bg-shed"
BACKGROUND["zoom16"] = "bg-bank"
for k in range(19, 31):
    BACKGROUND["zoom%d" % k] = "bg-cellar"
for k in range(1, 12):
    BACKGROUND["iner%d" % k] = "bg-inner"

HINTS = {"iner1": 1, "zoom4": 2, "zoom14": 3, "zoom15": 4, "zoom19": 5, "iner9": 6, "zoom28": 7, "zoom31": 8,
         "zoom32": 9, "zoom34": 10, "zoom6": 11, "zoom8": 12, "zoom12": 13, "zoom13": 14, "zoom17": 15,
         "zoom20": 16, "zoom25": 17, "zoom30": 18, "iner7": 19, "iner3": 20}

LOCK_PLACES = {"рапра_102": "zoom4", "hghgf_111": "zoom6", "апав_106": "zoom8", "jhg_153": "zoom12", "чрв_276": "zoom17",
               "рпаcopy_282": "zoom20", "рпраcopy_292": "zoom25", "рпрпа_234": "zoom30", "jklj_317": "iner3"}


def content():
    """view -> placements, bottom first (background excluded)."""
    c = {v: [] for v in FRAMES}
    for name, view in LOCK_PLACES.items():
        c[view].append(sym(name, 175, 110, name="lock"))
    # twins of locks 6, 7 and 8 beside their clues, and the plate's twin beside lock 7
    c["zoom16"] += [pic("clue-post", 185, 200, scale=0.85), sym("чрвcopy_191", 340, 150, name="lock", scale=0.8)]
    c["zoom19"] += [sym("jghjghcopy_280", 220, 260, name="plate"), sym("рпа_217", 420, 150, name="lock", scale=0.75)]
    c["zoom20"] = [sym("рпаcopy_282", 40, 110, name="lock"), sym("jghjgh_194", 560, 270, name="plate", scale=0.6)]
    c["zoom24"] += [sym("рапва0_364", 40, 220, name="chest"), sym("рпра_199", 470, 80, name="lock", scale=0.6)]
    # clues in views
    c["zoom5"] += [pic("shelf-plank", 105, 200, scaleY=3), pic("clue-mantel", 355, 230)]
    c["zoom9"].append(pic("clue-tally", 355, 250, scale=1.3))
    c["iner2"].append(pic("inner-book", 95, 90))
    c["iner10"].append(pic("inner-paper", 135, 100))
    # the surfaces the pick-ups lie on
    for view, surface in (("zoom2", "closeup-workbench"), ("zoom3", "closeup-shelf"), ("zoom11", "closeup-bookshelf"),
                          ("zoom21", "closeup-rack"), ("zoom22", "closeup-crate"), ("zoom23", "closeup-bin"),
                          ("zoom26", "closeup-niche"), ("zoom16", "closeup-post")):
        c[view].insert(0, pic(surface))
    # scene clips
    c["zoom7"].append(sym("рврпв_316", 255, 170, name="stone"))
    c["zoom10"].append(sym("jhjhgf_150", 245, 80, name="shutter"))
    c["zoom13"].append(sym("jfgcopy_266", 95, 150, name="pinkAnim"))
    c["zoom14"].append(sym("hjfcopy_114", name="RAnim"))
    c["zoom15"].append(sym("hjf_274", name="WAnim"))
    c["zoom18"].append(sym("рв_279", 205, 80, name="KAnim"))
    c["zoom26"].append(sym("рпара_220", 430, 150, name="jar"))
    c["zoom27"].append(sym("мивапв_336", 225, 120, name="barrel"))
    c["zoom28"].append(sym("рисмпрап_209", 145, 100, name="SAnim"))
    c["zoom29"].append(sym("ороп_223", 145, 110, name="pinkAnim"))
    c["zoom31"] += [sym("fsdfds_181", name="NAnim"), pic("closeup-riverbank")]
    c["zoom32"].append(sym("fsdfdscopy3_300", name="NAnim"))
    c["zoom33"].append(sym("jh_303", name="bear"))
    c["zoom34"].append(sym("іаів_246", name="KAnim"))
    c["zoom1"] += [sym("Symbol6copy_249", name="scene"), sym("fsdfdscopy4_245", 250, 95, name="net", scale=0.45)]
    c["iner1"].append(sym("uiyu_306", 145, 130, name="pinkAnim"))
    c["iner4"].append(sym("jghjf_328", 175, 120, name="press"))
    c["iner5"].append(sym("рпар_333", 185, 110, name="bag"))
    c["iner7"].append(sym("оора_352", 125, 110, name="pinkAnim"))
    c["iner8"].append(sym("піф_355", 255, 90, name="pouch"))
    c["iner9"].append(sym("оопрcopy_359", name="KAnim"))
    c["iner11"].append(sym("hgfg_367", 255, 110, name="padlock"))
    # rooms
    c["main1"] += [sym("Symbol85_187", 340, 300, name="river"), pic("yard-footbridge", 398, 312, name="bridge")]
    c["main2"].append(sym("jfg_132", 525, 268, name="board", scale=round(90 / 520, 4)))
    c["main3"] += [sym("sprite1023copy2_386", 500, 380, name="mist"),
                   sym("hjfcopy2_172", name="bridge")]
    for name, (view, it, _, _, _) in MARKERS.items():
        c[view].append(sym(name, name="marker%d" % it))
    for name, (view, it, x, y, _) in PICKUPS.items():
        c[view].append(sym(name, x, y, name="pick%d" % it))
    return c


def hotspots():
    h = {v: [] for v in FRAMES}
    for view, table in (("main1", MAIN1), ("main2", MAIN2), ("main4", MAIN4), ("zoom1", ZOOM1)):
        for name, rect in table.items():
            if name in ("woodpile", "zoom32", "zoom34") or (view == "main2" and name == "zoom13"):
                continue
            h[view].append(hit(name, *rect))
    # the symbol board's copy is looked at through its own link, over the picture
    h["main2"].append(hit("zoom13", *MAIN2["zoom13"]))
    h["main3"] += [hit("bmain2", *MAIN3["bmain2"]), hit("zoom31", *MAIN3["zoom31"])]
    return h


def nav():
    n = {v: [] for v in FRAMES}
    for v in FRAMES:
        if v.startswith("zoom"):
            n[v].append(screen.back_arrow())
        if v.startswith("iner"):
            n[v].append(screen.close_button())
        if v in HINTS:
            n[v].append(screen.hint_button(HINTS[v]))
    n["main2"].append(sym("FwRoomLeft", 4, 218, name="downbtn"))
    n["main3"].append(sym("FwRoomLeft", 4, 218, name="downbtn"))
    n["main4"].append(sym("FwRoomRight", 662, 218, name="downbtn"))
    n["start"] += screen.start_buttons()
    n["inst"].append(screen.instructions_button())
    n["cong"] += screen.end_buttons() + [screen.score_text()]
    return n


def controller():
    c, h, n = content(), hotspots(), nav()
    c["start"] += [pic("title-board", 190, 28), sym("G38Say_title38", 190, 36, name="title")]
    c["inst"] += [screen.instructions_panel(), sym("G38Say_instructions38", 80, 150, name="lines")]
    c["cong"].append(screen.score_panel())
    stack = {}
    for v, f in FRAMES.items():
        s = []
        bg = BACKGROUND.get(v)
        if bg:
            s.append(pic(bg))
        elif v in ("start", "inst", "game"):
            s.append(pic("screen-start-38"))
        elif v == "cong":
            s.append(pic("screen-cong-38"))
        stack[f] = s + c[v] + h[v] + n[v]
    # the main3 copy of the footbridge carries the links to the shed's close-ups
    layers = [ps for _, ps in view_layers(stack) + screen.furniture([21, 77])]
    labels = {f: v for v, f in FRAMES.items()}
    ctl = layered("GameMc_38", layers, frames=80, cls="GameMc_38", labels=labels, stops=list(FRAMES.values()),
                 comment="Game 38's controller: start 1, inst 11, game 21, main1-4 22-25, zoom<k> 25+k, iner<k> 66+k, cong 80.")
    root = layered("Game38", [[sym("GameMc_38", name="gameMc")]], cls="Game38", stops=[1],
                  comment="Game 38's module root: one frame holding the controller gameMc.")
    return [root, ctl]


def shed_links():
    return [(name, MAIN3[name]) for name in ("zoom15", "zoom17", "zoom18")]
