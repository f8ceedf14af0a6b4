"""Where things stand: the controller's frames, each room's hotspots and pictures, and the boxes
the art draws into. The art and the clip generators both read this table, so the hotspots lie
over what they show."""

# Controller frames: rooms 22-25, zoom k at 26 + k, inner view k at 55 + k, "cong" 74.
FRAMES = {"start": 1, "inst": 11, "game": 21, "main1": 22, "main2": 23, "main3": 24, "main4": 25}
FRAMES.update({"zoom%d" % k: 26 + k for k in range(1, 29)})
FRAMES.update({"iner%d" % k: 55 + k for k in (1, 2, 4, 5, 6, 7, 8, 10, 11)})
FRAMES["cong"] = 74
UNUSED = [26, 58, 64]
LAST_VIEW = 66

ROOM_OF = {"main1": "study", "main2": "kitchen", "main3": "workshop", "main4": "attic"}

# Hotspots of the rooms: name -> (x, y, w, h); room arrows go to the neighbouring rooms.
HOTSPOTS = {
    "main1": {"zoom22": (30, 112, 124, 296), "zoom3": (196, 120, 96, 84), "zoom1": (186, 268, 196, 58),
              "zoom5": (418, 182, 92, 58), "zoom23": (402, 300, 128, 112), "zoom25": (560, 92, 104, 84),
              "zoom10": (556, 352, 108, 76), "main4": (292, 44, 92, 120)},
    "main2": {"zoom6": (36, 70, 150, 120), "zoom4": (210, 60, 150, 88), "zoom19": (382, 66, 84, 56),
              "zoom26": (492, 56, 70, 74), "zoom24": (590, 80, 90, 120), "zoom2": (62, 226, 84, 70),
              "zoom15": (166, 220, 136, 150), "zoom11": (310, 170, 70, 70), "zoom13": (406, 236, 100, 60),
              "zoom7": (402, 306, 118, 40), "zoom21": (530, 298, 146, 104), "zoom28": (400, 150, 88, 70)},
    "main3": {"zoom12": (36, 70, 190, 130), "zoom17": (250, 74, 96, 96), "zoom27": (372, 70, 200, 74),
              "zoom16": (592, 110, 88, 220), "zoom8": (60, 290, 110, 60), "zoom9": (250, 250, 80, 70),
              "zoom20": (350, 262, 120, 68), "zoom14": (470, 300, 110, 90)},
    "main4": {"main1": (300, 382, 120, 80)},
}
ARROWS = {"main1": ("main3", "main2"), "main2": ("main1", "main3"), "main3": ("main2", "main1"), "main4": (None, None)}

# Pictures the rooms' view scripts hide, and the controller's pick-up in main2.
ROOM_ITEMS = {"main1": [("pt1", 1, 258, 288, 56)], "main2": [("pt17", 17, 300, 342, 66)],
              "main3": [("pt7", 7, 290, 312, 40)]}
# Scene clips standing in rooms: (instance, symbol, x, y, scale) of the instance; the panel's art
# starts at (200, 70) of its clip, the lid's at (160, 120).
ROOM_CLIPS = {"main1": [("cmc", "SequenceTwinMc", 488, 175, 0.3)], "main4": [("cmc", "JewelLidTwin", 358, 138, 0.35)]}

# Which room each close-up belongs to (its ground), and its surface.
ZOOMS = {
    1: ("study", "table"), 2: ("kitchen", None), 3: ("study", None), 4: ("kitchen", None), 5: ("study", "shelf"),
    6: ("kitchen", None), 7: ("kitchen", None), 8: ("workshop", "table"), 9: ("workshop", "table"),
    10: ("study", "floor"), 11: ("kitchen", None), 12: ("workshop", None), 13: ("kitchen", "table"),
    14: ("workshop", "floor"), 15: ("kitchen", None), 16: ("workshop", None), 17: ("workshop", None),
    18: ("workshop", None), 19: ("kitchen", "shelf"), 20: ("workshop", "table"), 21: ("kitchen", None),
    22: ("study", "floor"), 23: ("study", "floor"), 24: ("kitchen", "table"), 25: ("study", None),
    26: ("kitchen", "shelf"), 27: ("workshop", "shelf"), 28: ("kitchen", None),
}

# The dial locks: number -> (view, housing style, code, unlock frame, reward items).
LOCKS = {
    1: ("zoom3", "safe", "738", 11, [2]), 2: ("zoom4", "cupboard", "954", 7, [16]),
    3: ("zoom5", "casket", "2314", 13, [3]), 4: ("zoom7", "drawer", "638", 8, [4, 5]),
    5: ("zoom8", "toolbox", "3421", 13, [6]), 6: ("zoom10", "strongbox", "2413", 7, [8]),
    7: ("zoom13", "breadbin", "3152", 7, [10]), 8: ("iner11", "puzzlebox", "5437", 11, [11]),
    9: ("zoom14", "cabinet", "3421", 8, [12]), 10: ("zoom16", "locker", "321", 14, [13]),
    11: ("zoom21", "pantry", "1217154833", 8, [15]),
}

# The leaves' angles in zoom24 (the pot plant, leaves 1-4) and zoom26 (the herbs, leaves 5-7).
LEAVES_POT = [-150, -110, -70, -30]
LEAVES_HERBS = [-150, -90, -30]
