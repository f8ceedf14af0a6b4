#!/usr/bin/env python3
"""Writes game 1's sound effects: short, deterministic, 22050 Hz 16-bit mono WAVs.

arrowsnd_20: the soft whoosh of a hotspot or arrow; itemcollect_20: the two-note pling of a pick-up.
The WAVs are committed, so the build does not need Python.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.sounds import two_bells, whoosh, write_all  # noqa: E402


def main():
    write_all(os.path.join(HERE, "..", "assets", "sounds"), (
        ("arrowsnd_20", whoosh(0.16, 2026, 900, 2500)),
        ("itemcollect_20", two_bells(0.45, (1046.5, 9), (1568, 7), 0.08, 0.32))))


if __name__ == "__main__":
    main()
