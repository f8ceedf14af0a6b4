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
from mvkit.sounds import RATE, bells, env, fade, lowpassed, noise, sine, times, write_all  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def knock(seconds=0.14):
    """Two damped partials of a hollow log."""
    return [0.55 * env(t, 0.002, 38) * (sine(310, t) + 0.5 * sine(740, t)) for t in times(seconds)]


def tick(seconds=0.07):
    n = noise(3801)
    return [0.5 * math.exp(-t * 90) * (0.6 * sine(1900, t) + 0.4 * next(n)) for t in times(seconds)]


def creak(seconds=0.55):
    """A hinge: a wavering low tone through rough noise."""
    n, phase, out = noise(3802), 0.0, []
    for t in times(seconds):
        phase += (170 + 60 * sine(7, t)) / RATE
        saw = 2 * (phase % 1.0) - 1
        out.append(0.3 * fade(t, seconds, 0.04, 0.08) * (0.7 * saw + 0.3 * next(n)))
    return out


def slide(seconds=0.4):
    """Low-passed noise swelling and fading: wood on wood."""
    low = lowpassed(3803, 0.08)
    return [1.6 * math.sin(math.pi * t / seconds) ** 0.7 * next(low) for t in times(seconds)]


if __name__ == "__main__":
    write_all(OUT, [("arrowsnd_38", knock()),
                    ("itemcollect_38", bells(0.5, [(0.0, 587.3), (0.07, 740.0), (0.14, 880.0)], 10, 0.26, 0.003,
                                             overtone=0.3)),
                    ("change_38", tick()), ("cupboard_38", creak()), ("slide_38", slide())])
