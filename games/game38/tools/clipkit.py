"""Game 38's use of the kit's clip helpers: symbols given as lists of layers, bottom first."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit import clips  # noqa: E402
from mvkit.clips import pic, sym, text  # noqa: E402,F401

CLIPS = os.path.join(HERE, "..", "assets", "clips")


def hit(name, rect, frames=None):
    return clips.hit(name, *rect, frames=frames)


def zone(name, rect, frames=None):
    """A drop zone: tested by bounds, it takes no taps, so the rewards above and below it stay tappable."""
    p = hit(name, rect, frames)
    p["mouseEnabled"] = False
    return p


def symbol(name, layers, frames=1, cls=None, labels=None, stops=None, comment=None, cues=None):
    """layers: bottom first, each a list of placements; empty layers are left out. cues: {frame: cue}."""
    named = [("l%d" % (i + 1), ps) for i, ps in enumerate(layers) if ps]
    return clips.symbol(name, cls=cls, frames=frames if frames > 1 else None, labels=labels,
                        stops=sorted(set(stops)) if stops else None, layers=named, comment=comment, cues=cues)


def write(filename, symbols, comment):
    clips.write_library(os.path.join(CLIPS, filename), symbols, comment)
