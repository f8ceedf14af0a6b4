#!/usr/bin/env python3
"""Writes the demo library's sound effects (assets/demo/sounds): short, deterministic, 22050 Hz
16-bit mono WAVs. The WAVs are committed, so the build does not need Python.

    python3 assets/demo/tools/make_sounds.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.sounds import RATE, noise, write_all  # noqa: E402


def click(seconds=0.06):
    n = noise(12345)
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        env = math.exp(-t * 90)
        out.append(0.6 * env * (0.6 * next(n) + 0.4 * math.sin(2 * math.pi * 1800 * t)))
    return out


def chime(seconds=0.7):
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        a = math.exp(-t * 5) * math.sin(2 * math.pi * 880 * t)
        b = math.exp(-t * 4) * math.sin(2 * math.pi * 1318.5 * t) if t > 0.12 else 0.0
        attack = min(1.0, t / 0.005)
        out.append(0.35 * attack * (a + b))
    return out


def creak(seconds=0.5):
    out = []
    phase = 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        freq = 140 + 60 * math.sin(2 * math.pi * 3.5 * t) + 40 * t
        phase += freq / RATE
        saw = 2 * (phase - math.floor(phase + 0.5))
        env = min(1.0, t / 0.03) * min(1.0, (seconds - t) / 0.1)
        out.append(0.3 * env * saw * (0.6 + 0.4 * math.sin(2 * math.pi * 23 * t)))
    return out


def main():
    write_all(os.path.join(HERE, "..", "sounds"), (("click", click()), ("unlock", chime()), ("door", creak())))


if __name__ == "__main__":
    main()
