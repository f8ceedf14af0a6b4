"""Where things stand in game 71's views: shared by the art and the clip generators, so a hotspot
always covers the thing drawn under it. Rectangles are (x, y, w, h) in stage units; the views use
x 0-710 and y 40-480 (the HUD strip and the inventory column frame them)."""

# Frames of the controller's timeline.
FRAMES = {"start": 1, "inst": 11, "game": 21, "iner1": 89, "iner2": 90, "iner3": 91, "cong": 97}
for _k in range(1, 5):
    FRAMES["main%d" % _k] = 21 + _k
for _k in range(1, 56):
    FRAMES["zoom%d" % _k] = 25 + _k

# Hotspots of the hub views: name -> rect. Room arrows are listed apart (ARROWS).
HOTSPOTS = {
    "main1": {"zoom13": (96, 404, 110, 56), "zoom19": (18, 332, 96, 70), "zoom20": (214, 318, 74, 64),
              "zoom1": (296, 290, 52, 92), "zoom6": (548, 306, 56, 96), "zoom53": (450, 406, 186, 62)},
    "main2": {"zoom21": (20, 236, 178, 112), "zoom5": (226, 388, 148, 58), "zoom22": (452, 350, 176, 80),
              "zoom14": (262, 242, 120, 118), "zoom36": (474, 226, 150, 94)},
    "main3": {"zoom12": (70, 96, 92, 64), "zoom29": (190, 150, 150, 150), "zoom4": (536, 284, 96, 118),
              "zoom15": (380, 300, 110, 96), "zoom23": (20, 330, 120, 90), "zoom37": (210, 380, 150, 70)},
    "main4": {"zoom41": (360, 70, 200, 190), "zoom38": (440, 268, 70, 82), "zoom30": (40, 370, 170, 80),
              "zoom31": (240, 340, 70, 80), "zoom33": (96, 84, 70, 220), "zoom42": (560, 340, 110, 80),
              "zoom52": (320, 374, 130, 76), "zoom48": (320, 344, 130, 30)},
    "zoom1": {"zoom10": (20, 150, 150, 180), "zoom11": (186, 70, 110, 180), "zoom16": (300, 300, 170, 90),
              "zoom17": (500, 300, 190, 110), "zoom24": (186, 262, 100, 120), "zoom25": (330, 90, 120, 110),
              "zoom35": (596, 206, 70, 70), "zoom39": (20, 346, 130, 110), "zoom43": (480, 90, 90, 120),
              "zoom49": (110, 300, 64, 46), "zoom51": (600, 90, 70, 90)},
    "zoom2": {"zoom7": (40, 150, 110, 160), "zoom8": (312, 120, 96, 190), "zoom9": (40, 350, 120, 110),
              "zoom18": (480, 330, 190, 80), "zoom26": (176, 120, 110, 120), "zoom27": (176, 320, 110, 100),
              "zoom32": (440, 100, 110, 90), "zoom44": (570, 120, 110, 150), "zoom45": (440, 200, 100, 90),
              "zoom47": (300, 350, 130, 80)},
    "zoom3": {"zoom28": (280, 60, 160, 170), "zoom34": (40, 80, 110, 100), "zoom40": (30, 260, 170, 170),
              "zoom46": (560, 80, 120, 110), "zoom50": (460, 270, 110, 90), "zoom54": (250, 290, 170, 130),
              "bzoom3": (600, 230, 90, 200)},
}

# Room-to-room arrows: (name, side) with side "left" or "right".
ARROWS = {"main1": [("main2", "left"), ("main3", "right")], "main2": [("main1", "right")],
          "main3": [("main1", "left"), ("bmain2", "right")], "main4": [("main3", "left")]}

# Pick-ups (item, view, centre x, centre y, size) and the marker of each item in the parent view.
PICKUPS = [
    (1, "zoom19", 350, 250, 150), (2, "zoom5", 360, 300, 170), (4, "zoom22", 330, 260, 110),
    (5, "zoom12", 360, 230, 100), (9, "zoom42", 370, 210, 110), (10, "zoom9", 380, 200, 100),
    (11, "zoom46", 360, 240, 100), (12, "zoom10", 360, 360, 120), (13, "zoom36", 280, 330, 110),
    (14, "zoom23", 360, 360, 110), (15, "zoom16", 360, 220, 130), (16, "zoom43", 360, 260, 220),
    (17, "zoom21", 380, 330, 140), (18, "zoom37", 250, 270, 130),
    (19, "zoom13", 420, 330, 130), (20, "zoom20", 260, 360, 120), (21, "zoom53", 500, 330, 110),
    (22, "zoom11", 370, 180, 110), (23, "zoom17", 380, 260, 120), (24, "zoom24", 360, 280, 120),
    (25, "zoom25", 380, 320, 110), (26, "zoom39", 370, 180, 110), (27, "zoom4", 300, 380, 110),
    (28, "zoom36", 470, 360, 110), (29, "zoom26", 360, 200, 130), (30, "zoom27", 460, 250, 80),
    (31, "zoom45", 360, 330, 80), (32, "zoom28", 520, 380, 80), (33, "zoom41", 560, 390, 80),
    (34, "zoom33", 480, 400, 80), (35, "zoom31", 560, 380, 80), (36, "zoom18", 300, 250, 120),
]
NO_MARKER = {15, 29}

# Marker positions in the parent view: item -> (view, centre x, centre y, size).
MARKERS = {
    1: ("main1", 64, 352, 30), 19: ("main1", 150, 424, 26), 20: ("main1", 244, 366, 24),
    21: ("main1", 596, 440, 22), 2: ("main2", 300, 420, 34), 4: ("main2", 540, 396, 26),
    13: ("main2", 510, 292, 24), 17: ("main2", 110, 320, 40), 28: ("main2", 586, 300, 26),
    5: ("main3", 114, 120, 26), 14: ("main3", 70, 386, 24), 18: ("main3", 250, 402, 30),
    27: ("main3", 584, 390, 24), 9: ("main4", 614, 362, 26), 33: ("main4", 470, 244, 18),
    34: ("main4", 150, 292, 18), 35: ("main4", 290, 406, 18), 12: ("zoom1", 94, 300, 30),
    16: ("zoom1", 526, 170, 40), 22: ("zoom1", 240, 150, 24), 23: ("zoom1", 590, 330, 26),
    24: ("zoom1", 236, 340, 24), 25: ("zoom1", 400, 182, 24), 26: ("zoom1", 84, 370, 24),
    10: ("zoom2", 100, 366, 28), 30: ("zoom2", 230, 360, 18), 31: ("zoom2", 490, 250, 18),
    36: ("zoom2", 540, 346, 26), 11: ("zoom3", 620, 120, 26), 32: ("zoom3", 390, 206, 18),
}

# The links that are not hotspots of their own name, placed in the views' artwork.
LINKS = {"zoom20": {"bzoom1": (420, 100, 200, 300)}, "zoom18": {"bzoom9": (20, 100, 110, 300)},
         "zoom26": {"bzoom27": (590, 260, 110, 200)}, "zoom45": {"bzoom32": (590, 80, 110, 200)},
         "zoom37": {"iner2": (440, 230, 200, 130)}}

# Clue views and what they show.
CLUE_DIGITS = {"zoom31": (1, 2), "zoom32": (2, 4), "zoom33": (3, 1), "zoom34": (4, 3)}  # place, digit
WHEEL_CODE = (11, 4, 7)
TUNE = (2, 4, 4, 2, 4, 4)
DISH_STEPS = ("0°", "30°", "60°", "90°", "120°")
LOGIN_CODE = "5093"
MAIL_CODE = "KT37"
MAIL_ADDRESS = "keeper@lighthouse.example"

# What each close-up shows: view -> (surface, title of the thing, parent).
PLACES = {
    "zoom4": ("grass", "stair foot"), "zoom5": ("sand", "driftwood"), "zoom6": ("stone", "lighthouse door"),
    "zoom7": ("stone", "glass case"), "zoom8": ("stone", "stair door"), "zoom9": ("stone", "barrels"),
    "zoom10": ("wood", "fireplace"), "zoom11": ("wood", "bookshelf"), "zoom12": ("grass", "gull's nest"),
    "zoom13": ("sea", "jetty"), "zoom14": ("sand", "stone scale"), "zoom15": ("grass", "old well"),
    "zoom16": ("wood", "table"), "zoom17": ("wood", "bed"), "zoom18": ("stone", "workbench"),
    "zoom19": ("sea", "lobster pots"), "zoom20": ("wood", "porch"), "zoom21": ("sand", "wreck"),
    "zoom22": ("sand", "rock pool"), "zoom23": ("grass", "gorse"), "zoom24": ("wood", "cupboard"),
    "zoom25": ("wood", "window sill"), "zoom26": ("stone", "oil shelf"), "zoom27": ("stone", "log desk"),
    "zoom28": ("lamp", "the lamp"), "zoom29": ("grass", "cliff face"), "zoom30": ("hill", "leaf heap"),
    "zoom31": ("hill", "marker stone"), "zoom32": ("stone", "wall painting"), "zoom33": ("hill", "weather vane"),
    "zoom34": ("lamp", "lamp-room wall"), "zoom35": ("wood", "safe"), "zoom36": ("sand", "dune"),
    "zoom37": ("grass", "bench"), "zoom38": ("hill", "dish control"), "zoom39": ("wood", "drawers"),
    "zoom40": ("lamp", "generator"), "zoom41": ("hill", "the dish"), "zoom42": ("hill", "crate"),
    "zoom43": ("wood", "coat hooks"), "zoom44": ("stone", "chime board"), "zoom45": ("stone", "window niche"),
    "zoom46": ("lamp", "shelf"), "zoom47": ("stone", "ivory board"), "zoom48": ("hill", "chest lid"),
    "zoom49": ("wood", "stove"), "zoom50": ("lamp", "receiver"), "zoom51": ("wood", "calendar"),
    "zoom52": ("hill", "chest"), "zoom53": ("sea", "helipad"), "zoom54": ("lamp", "computer"),
}

# The library symbols of the pick-ups and their markers, by item number.
PICKUP_SYMBOLS = {
    1: ("Symbol2_465", "Symbol78_260"), 2: ("Symbol23_467", "Symbol115_203"), 4: ("Symbol24_487", "Symbol85_398"),
    5: ("Symbol25_489", "Symbol86_315"), 9: ("Symbol27_557", "Symbol102_208"), 10: ("Symbol28_559", "hjgj_265"),
    11: ("fghgfj_278", "Symbol103_277"), 12: ("Symbol29_492", "Symbol87_356"), 13: ("Symbol31_494", "Symbol88_267"),
    14: ("Symbol33_497", "Symbol124_596"), 15: ("gfhgfcopy15_222", None), 16: ("Symbol35_523", "Symbol90_360"),
    17: ("Symbol36_525", "Symbol91_327"), 18: ("Symbol37_527", "Symbol92_400"), 19: ("Symbol38_529", "Symbol93_588"),
    20: ("Symbol39_531", "Symbol94_587"), 21: ("Symbol40copy_535", "Symbol95_205"), 22: ("Symbol41_537", "Symbol84_200"),
    23: ("Symbol42_539", "Symbol96_262"), 24: ("Symbol43_541", "Symbol97_363"), 25: ("Symbol44_543", "Symbol98_310"),
    26: ("Symbol46_546", "Symbol99_391"), 27: ("Symbol48_549", "Symbol100_383"), 28: ("Symbol49_551", "Symbol101_461"),
    29: ("fgfdg_331", None), 30: ("Symbol50_562", "Symbol104_283"), 31: ("Symbol51_564", "Symbol105_273"),
    32: ("Symbol53_566", "Symbol106_324"), 33: ("Symbol54_569", "Symbol107_401"), 34: ("Symbol55_572", "Symbol108_402"),
    35: ("Symbol56_574", "Symbol109_463"), 36: ("Symbol58_579", "Symbol110_300"),
}
