#!/usr/bin/env python3
"""Writes game 21's seven sound effects (22050 Hz 16-bit mono WAVs, deterministic).

arrowsnd_21 a soft step of navigation, itemcollect_21 a pick-up's pling, click_21 a dry tick of a
dial or button, dopen_21 a drawer-like wooden knock, copen_21 a latch and creak of a box lid,
slide_21 a bolt sliding, dooropen_21 the long creak of the old front door. Run from the repository
root; the WAVs are committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools")))
from mvkit.sounds import RATE, env, lowpassed, noise, sine, times, two_bells, write_all  # noqa: E402


def arrow(seconds=0.15):
    low = lowpassed(2101, 0.12)
    return [0.55 * env(t, 0.008, 24) * (0.8 * next(low) + 0.2 * sine(500 - 900 * t, t)) for t in times(seconds)]


def click(seconds=0.05):
    n = noise(2102)
    return [0.6 * env(t, 0.0005, 140) * (0.5 * next(n) + 0.5 * sine(2400, t)) for t in times(seconds)]


def knock(seconds=0.35, f0=180, seed=2103):
    low, out = lowpassed(seed, 0.3), []
    for t in times(seconds):
        hit = env(t, 0.002, 30) * sine(f0, t)
        second = env(t - 0.12, 0.002, 34) * math.sin(2 * math.pi * f0 * 1.2 * t) if t > 0.12 else 0.0
        out.append(0.5 * (hit + 0.7 * second) + 0.15 * env(t, 0.002, 40) * next(low))
    return out


def creak(seconds, f_start, f_end, seed, rasp=0.5, volume=0.45):
    """A wavering rasp: a sawtooth bent over time, roughened by noise."""
    n, phase, out = noise(seed), 0.0, []
    for t in times(seconds):
        u = t / seconds
        f = f_start + (f_end - f_start) * u + 12 * sine(7, t)
        phase = (phase + f / RATE) % 1.0
        saw = 2 * phase - 1
        shape = math.sin(math.pi * min(1.0, u * 1.2)) ** 0.6
        out.append(volume * shape * ((1 - rasp) * saw + rasp * next(n) * abs(saw)))
    return out


def latch_creak():
    tick = click(0.06)
    return [s * 1.2 for s in tick] + creak(0.45, 320, 240, 2104, 0.45, 0.35)


def slide(seconds=0.4):
    low, out = lowpassed(2105, 0.06), []
    for t in times(seconds):
        body = math.sin(math.pi * min(1.0, t / seconds)) * 0.9
        stop = env(t - 0.34, 0.001, 80) * sine(900, t) if t > 0.34 else 0.0
        out.append(0.9 * body * next(low) + 0.4 * stop)
    return out


def main():
    write_all("games/game21/assets/sounds", (
        ("arrowsnd_21", arrow()), ("itemcollect_21", two_bells(0.5, (880, 8), (1318.5, 7), 0.09, 0.3)),
        ("click_21", click()), ("dopen_21", knock()), ("copen_21", latch_creak()), ("slide_21", slide()),
        ("dooropen_21", creak(1.3, 150, 95, 2106, 0.55, 0.5))))


if __name__ == "__main__":
    main()
