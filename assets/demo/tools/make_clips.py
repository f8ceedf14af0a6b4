#!/usr/bin/env python3
"""Writes the demo library's timelines: clips/props.json (the door, cabinet, drawer, lamp, clock, key
and lock) and clips/room.json (the root with the cabin and the note close-up, the top strip, the
close-up and the back button).

Deterministic. Usage:
    python3 assets/demo/tools/make_clips.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
sys.path.insert(0, HERE)
from mvkit.clips import hit, pic, stacked, sym, symbol, text, write_library  # noqa: E402
from mvkit.palette import PAPER, SEA_D  # noqa: E402
from cabin import BACK_ARROW, CLOCK_CENTRE, CODE_BOX, CODE_FIELD_INSET, DRAWER_SLOT, KNOB_AT  # noqa: E402

CLIPS = os.path.join(HERE, "..", "clips")
NOTICE = "Written by assets/demo/tools/make_clips.py; change the script and run it again."


def field(name, x, y, w, h, size, color, value="", bold=True, align="left", **more):
    """A text field starting with `value`; more: input, maxChars."""
    p = text(name, x, y, w, h, size, color, bold=bold, align=align)
    p["text"]["text"] = value
    p["text"].update(more)
    return p


def props():
    return [
        symbol("Door", frames=10, labels={1: "closed", 10: "open"}, stops=[1, 10],
               comment="Swings open by scaleX about its hinge; the knob is only there while closed.",
               layers=[("panel", [pic("door", name="panel", frames=[1, 10], keys=[{"frame": 10, "scaleX": 0.12}],
                                      quiet=False)]),
                       ("knob", [pic("door-knob", *KNOB_AT, name="knob", frames=1, quiet=False)])]),
        symbol("Cabinet", layers=stacked("art", [pic("cabinet", quiet=False),
                                                 sym("Drawer", *DRAWER_SLOT[:2], name="drawer")])),
        symbol("Drawer", labels={1: "shut", 8: "out"}, stops=[1, 8],
               comment="Slides out towards the viewer: a little larger and lower, kept centred.",
               layers=[("front", [pic("drawer", name="front", frames=[1, 8], quiet=False,
                                      keys=[{"frame": 8, "x": -DRAWER_SLOT[2] * 0.05, "y": 16, "scale": 1.1}])])]),
        symbol("Lamp", labels={1: "off", 2: "on"}, stops=[1, 2],
               layers=[("glow", [sym("LampGlow", -60, -20, name="glow", frames=2, mouseEnabled=False)]),
                       ("body", [pic("lamp", name="body", frames=[1, 2], quiet=False)])]),
        symbol("LampGlow", frames=30, comment="Loops on its own: no stops.",
               layers=[("glow", [pic("lamp-glow", alpha=0.55, quiet=False,
                                     keys=[{"frame": 15, "alpha": 0.95}, {"frame": 30, "alpha": 0.6}])])]),
        symbol("Clock", frames=60,
               layers=stacked("art", [pic("clock-face", quiet=False),
                                      pic("clock-hand", *CLOCK_CENTRE, name="hand",
                                          keys=[{"frame": 60, "rotation": 354}])])),
        symbol("Key", "DemoKey", comment="A class-bound symbol around a centred picture.",
               layers=[("art", [pic("key", name="art", quiet=False)])]),
        symbol("Lock", labels={1: "locked", 2: "open"}, stops=[1, 2],
               layers=[("art", [pic("padlock", frames=1, quiet=False), pic("padlock-open", frames=2, quiet=False)]),
                       ("drop", [hit("dropZone", -12, 16, 80, 64, frames=[1, 2])])]),
    ]


def room():
    room_ = 1
    note = 2
    both = [room_, note]
    bx, by, _, _ = CODE_BOX
    ix, iy = CODE_FIELD_INSET
    return [
        symbol("DemoRoot", labels={room_: "room", note: "note"}, stops=both, layers=[
            ("wall", [pic("cabin-wall", frames=both)]),
            ("doorway", [pic("door-opening", 560, 110, frames=room_)]),
            ("door", [sym("Door", 560, 110, name="door", frames=room_, buttonMode=True)]),
            ("clock", [sym("Clock", 420, 60, name="clock", frames=room_)]),
            ("note", [pic("note-paper", 276, 118, name="noteBtn", frames=room_, quiet=False, rotation=-4,
                          buttonMode=True)]),
            ("cabinet", [sym("Cabinet", 300, 250, name="cabinet", frames=room_)]),
            ("lamp", [sym("Lamp", 355, 134, name="lamp", frames=room_, buttonMode=True)]),
            ("chest", [pic("chest", 90, 290, name="chest", frames=room_)]),
            ("lock", [sym("Lock", 137, 300, name="lock", frames=room_)]),
            ("key", [sym("Key", 470, 420, name="key", frames=room_, rotation=-12, buttonMode=True)]),
            ("shade", [pic("shade", frames=note, quiet=False)]),
            ("closeup", [sym("NoteView", 190, 60, name="noteView", frames=note)]),
            ("back", [sym("BackButton", 364, 418, name="backBtn", frames=note, buttonMode=True)]),
            ("hud", [sym("Hud", name="hud", frames=both)]),
        ]),
        symbol("Hud", comment="Screen furniture that stays while the root changes frames.",
               layers=stacked("art", [pic("hud-bar"), sym("text.title", 16, -1, name="title"),
                                      pic("coin", 652, 9, quiet=False),
                                      field("coinsText", 688, 11, 90, 24, 18, PAPER, "120")])),
        symbol("NoteView", layers=stacked("art", [
            pic("note-closeup", quiet=False),
            sym("text.enterCode", 50, 150, name="prompt"),
            field("codeInput", bx + ix, by + iy, 180, 36, 28, SEA_D, bold=False, align="center", input=True,
                  maxChars=4)])),
        symbol("BackButton", comment="The arrow is drawn art only; the polygon is what takes the tap.",
               layers=stacked("art", [pic("arrow-back"),
                                      {"name": "hit", "hit": {"polygon": [list(p) for p in BACK_ARROW]}}])),
    ]


def main():
    write_library(os.path.join(CLIPS, "props.json"), props(), NOTICE)
    write_library(os.path.join(CLIPS, "room.json"), room(),
                  "The demo's root screen: the cabin room (frame 1) and the note close-up (frame 2). " + NOTICE)


if __name__ == "__main__":
    main()
