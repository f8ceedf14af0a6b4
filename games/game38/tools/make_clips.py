#!/usr/bin/env python3
"""Writes game 38's clip timelines into ../assets/clips (run make_art.py first, or together)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
import art_items  # noqa: E402
import clips_scene as cs  # noqa: E402
import clips_views as cv  # noqa: E402
from layout import MARKERS  # noqa: E402
from mvkit.clips import write_library  # noqa: E402

GEN = "Written by tools/make_clips.py; change the script and run it again."
CLIPS = os.path.join(HERE, "..", "assets", "clips")


def write(filename, symbols, comment):
    write_library(os.path.join(CLIPS, filename), symbols, comment)


if __name__ == "__main__":
    art_items.draw_all()  # the item table of picture names
    write("game38_common.json", cs.common(), GEN + " Items, slots, dials, tap children.")
    write("game38_scenes.json", cs.locks() + cs.boards() + cs.targets() + [cs.bridge_copy(cv.shed_links())]
          + cs.scenery() + cs.markers_and_overlays(MARKERS) + cs.pickups(), GEN + " The scene clips.")
    write("game38_texts.json", cs.texts_and_hints(), GEN + " The title, the instructions and the hint buttons.")
    write("game38_controller.json", cv.controller(), GEN + " The controller and the module root.")
