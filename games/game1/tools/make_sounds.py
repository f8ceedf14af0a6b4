#!/usr/bin/env python3
"""Writes game 1's sound effects: short, deterministic, 22050 Hz 16-bit mono WAVs.

arrowsnd_20: the soft whoosh of a hotspot or arrow; itemcollect_20: the two-note pling of a pick-up.
The WAVs are committed, so the build does not need Python.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.sounds import RATE, noise, write_all  # noqa: E402



def arrow(seconds=0.16):
    """Filtered noise under a falling tone."""
    n = noise(2026)
    out = []
    low = 0.0
    phase = 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        low += 0.18 * (next(n) - low)
        phase += (900 - 2500 * t) / RATE
        env = min(1.0, t / 0.01) * math.exp(-t * 22)
        out.append(0.5 * env * (0.7 * low + 0.3 * math.sin(2 * math.pi * phase)))
    return out


def collect(seconds=0.45):
    """Two bell notes a fifth apart."""
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        a = math.exp(-t * 9) * math.sin(2 * math.pi * 1046.5 * t)
        b = math.exp(-(t - 0.08) * 7) * math.sin(2 * math.pi * 1568 * t) if t > 0.08 else 0.0
        attack = min(1.0, t / 0.004)
        out.append(0.32 * attack * (a + b))
    return out



def main():
    write_all(os.path.join(HERE, "..", "assets", "sounds"), (("arrowsnd_20", arrow()), ("itemcollect_20", collect())))


if __name__ == "__main__":
    main()
