"""The clip helpers of the shared kit (mvkit.clips), and where game 21's clip files go."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.clips import pic, sym, hit, text, symbol, write_library  # noqa: E402,F401
from mvkit import screen  # noqa: E402,F401

CLIPS = os.path.join(HERE, "..", "assets", "clips")


def write(filename, symbols, comment):
    write_library(os.path.join(CLIPS, filename), symbols, comment)
