#!/usr/bin/env python3
"""Writes game 38's five sounds: short, deterministic, 22050 Hz 16-bit mono WAVs.

arrowsnd_38: a soft wooden knock for links and the start buttons; itemcollect_38: a rising
three-note pluck; change_38: the tick of a dial; cupboard_38: a creaking hinge; slide_38: a
drawer sliding on wood. The WAVs are committed, so the build does not need Python.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from mvkit.sounds import RATE, noise, write_all  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def knock(seconds=0.14):
    """Two damped partials of a hollow log."""
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        env = min(1.0, t / 0.002) * math.exp(-t * 38)
        out.append(0.55 * env * (math.sin(2 * math.pi * 310 * t) + 0.5 * math.sin(2 * math.pi * 740 * t)))
    return out


def pluck(seconds=0.5):
    """Three plucked notes going up."""
    out = []
    notes = [(0.0, 587.3), (0.07, 740.0), (0.14, 880.0)]
    for i in range(int(RATE * seconds)):
        t = i / RATE
        s = 0.0
        for start, f in notes:
            if t >= start:
                u = t - start
                s += math.exp(-u * 10) * (math.sin(2 * math.pi * f * u) + 0.3 * math.sin(4 * math.pi * f * u))
        out.append(0.26 * min(1.0, t / 0.003) * s)
    return out


def tick(seconds=0.07):
    n = noise(3801)
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        env = math.exp(-t * 90)
        out.append(0.5 * env * (0.6 * math.sin(2 * math.pi * 1900 * t) + 0.4 * next(n)))
    return out


def creak(seconds=0.55):
    """A hinge: a wavering low tone through rough noise."""
    n = noise(3802)
    out = []
    phase = 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        phase += (170 + 60 * math.sin(2 * math.pi * 7 * t)) / RATE
        env = min(1.0, t / 0.04) * min(1.0, (seconds - t) / 0.08)
        saw = 2 * (phase % 1.0) - 1
        out.append(0.3 * env * (0.7 * saw + 0.3 * next(n)))
    return out


def slide(seconds=0.4):
    """Low-passed noise swelling and fading: wood on wood."""
    n = noise(3803)
    out = []
    low = 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        low += 0.08 * (next(n) - low)
        env = math.sin(math.pi * t / seconds) ** 0.7
        out.append(1.6 * env * low)
    return out


if __name__ == "__main__":
    write_all(OUT, [("arrowsnd_38", knock()), ("itemcollect_38", pluck()), ("change_38", tick()),
                    ("cupboard_38", creak()), ("slide_38", slide())])
