"""Where things stand in game 38's rooms, in stage units (x, y, w, h): the room pictures are drawn
around these rectangles and the controller's hotspots are placed on them, so the two agree."""

MAIN1 = {  # the yard
    "main2": (168, 214, 84, 156),     # the lodge door
    "bmain3": (408, 318, 150, 70),    # the creek crossing (the footbridge once built)
    "zoom1": (586, 196, 110, 118),    # the path over the creek to the jetty
    "woodpile": (30, 356, 130, 80),
}

MAIN2 = {  # the workshop
    "zoom3": (20, 78, 130, 62),       # pottery shelf
    "zoom11": (20, 150, 130, 190),    # bookshelf
    "zoom14": (20, 350, 120, 110),    # rod rack
    "zoom4": (180, 86, 110, 160),     # cupboard
    "bzoom3": (196, 256, 80, 40),     # the painting
    "zoom2": (160, 306, 180, 104),    # workbench
    "zoom5": (345, 78, 160, 36),      # carved mantel beam
    "zoom7": (350, 118, 150, 172),    # hearth
    "zoom6": (365, 340, 120, 80),     # tool chest
    "zoom12": (525, 84, 90, 104),     # wall cabinet
    "bzoom9": (525, 198, 90, 56),     # tally board
    "zoom13": (525, 264, 90, 70),     # the symbol board's room copy
    "zoom8": (520, 350, 100, 84),     # bench drawer
    "zoom10": (632, 66, 70, 104),     # window
    "main3": (632, 190, 70, 210),     # back door
}

MAIN3 = {  # the boat-shed bank
    "bmain2": (22, 150, 86, 214),     # the lodge's back door
    "zoom15": (130, 330, 160, 120),   # the footbridge over the creek
    "zoom17": (330, 168, 76, 60),     # lockbox on the shed wall
    "zoom18": (430, 228, 92, 152),    # cellar door
    "zoom31": (540, 330, 160, 130),   # the river bank
}

MAIN4 = {  # the cellar
    "main1": (18, 56, 112, 210),      # stairs up to the yard
    "zoom19": (146, 76, 100, 100),    # rotating plate
    "zoom20": (258, 86, 92, 84),      # lock 7
    "zoom21": (366, 76, 140, 74),     # knife rack
    "zoom26": (524, 76, 110, 94),     # shelf niche
    "zoom28": (250, 196, 110, 100),   # socket holder
    "zoom29": (376, 176, 134, 114),   # key board
    "zoom25": (540, 196, 100, 90),    # lock 8
    "zoom23": (18, 296, 112, 144),    # clay bin
    "zoom22": (146, 330, 130, 110),   # crate
    "zoom27": (290, 330, 92, 124),    # old barrel
    "zoom30": (396, 330, 112, 104),   # net chest
    "zoom24": (522, 330, 160, 112),   # sea chest
}

ZOOM1 = {  # the jetty
    "zoom16": (76, 230, 74, 170),     # mooring post
    "zoom32": (372, 120, 200, 150),   # the bear's rock
    "zoom34": (430, 320, 250, 120),   # the boat
}

# Markers: item pictures seen from the room (x, y of the centre, scale of the 64-unit item).
MARKERS = {
    "Symbol71_167": ("main2", 6, 60, 118, 0.5), "Symbol72_169": ("main2", 12, 60, 200, 0.45),
    "Symbol73_152": ("main2", 14, 110, 200, 0.42),
    "Symbol74_208": ("main4", 25, 190, 362, 0.42), "Symbol75_238": ("main4", 26, 236, 362, 0.42),
    "Symbol76_243": ("main4", 27, 400, 112, 0.45), "Symbol77_205": ("main4", 28, 470, 112, 0.45),
    "Symbol78_244": ("main4", 31, 560, 124, 0.45),
}

# Pick-ups: view, item, centre x, y and size of the item picture.
PICKUPS = {
    "Symbol26_130": ("main1", 18, 205, 420, 84),
    "Symbol21copy_143": ("zoom2", 15, 250, 262, 120), "Symbol28_128": ("zoom2", 19, 430, 306, 130),
    "Symbol1_157": ("zoom3", 1, 200, 280, 100), "Symbol12_251": ("zoom3", 6, 520, 270, 120),
    "Symbol29_126": ("zoom7", 20, 560, 400, 120),
    "Symbol8_159": ("zoom10", 2, 560, 380, 100),
    "Symbol16copy_258": ("zoom11", 12, 280, 236, 120), "Symbol19_261": ("zoom11", 14, 400, 256, 100),
    "Symbol31_122": ("zoom14", 22, 600, 440, 110),
    "Symbol22_146": ("zoom31", 16, 88, 300, 100), "Symbol30_124": ("zoom31", 21, 600, 430, 110),
    "Symbol9_161": ("zoom31", 3, 560, 220, 90),
    "Symbol37_288": ("zoom21", 27, 300, 240, 140), "Symbol38_290": ("zoom21", 28, 420, 236, 120),
    "Symbol32_284": ("zoom22", 25, 270, 246, 130), "Symbol34_286": ("zoom22", 26, 450, 246, 130),
    "Symbol10_163": ("zoom23", 4, 220, 320, 90), "Symbol11_165": ("zoom23", 5, 340, 324, 90),
    "Symbol23_148": ("zoom23", 17, 580, 350, 150),
    "Symbol41_294": ("zoom26", 31, 230, 280, 100),
    "Symbol49_344": ("iner6", 36, 200, 260, 100), "Symbol48_348": ("iner6", 37, 300, 260, 100),
    "Symbol50_350": ("iner6", 38, 400, 260, 100), "Symbol51_346": ("iner6", 39, 500, 260, 100),
}
