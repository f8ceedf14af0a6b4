#!/usr/bin/env python3
"""Writes game 71's nine sound effects: short, deterministic, 22050 Hz 16-bit mono WAVs named
<sound>_71 (a sound name's blanks are left out: "hammer lock" is hammerlock_71). The WAVs are
committed, so the build does not need Python."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.sounds import RATE, noise, write_all  # noqa: E402


def frames(seconds):
    return range(int(RATE * seconds))


def arrow():
    """A soft whoosh: filtered noise under a falling tone."""
    n, low, phase, out = noise(71), 0.0, 0.0, []
    for i in frames(0.16):
        t = i / RATE
        low += 0.18 * (next(n) - low)
        phase += (850 - 2300 * t) / RATE
        out.append(0.5 * min(1.0, t / 0.01) * math.exp(-t * 22) * (0.7 * low + 0.3 * math.sin(2 * math.pi * phase)))
    return out


def collect():
    """Three rising bell notes."""
    out = []
    for i in frames(0.5):
        t = i / RATE
        v = 0.0
        for k, (start, f) in enumerate(((0.0, 880.0), (0.07, 1108.7), (0.14, 1318.5))):
            if t >= start:
                v += math.exp(-(t - start) * 8) * math.sin(2 * math.pi * f * (t - start))
        out.append(0.25 * min(1.0, t / 0.004) * v)
    return out


def click(freq, seconds, decay):
    """A short knock: a damped tone with a noise edge."""
    n, out = noise(int(freq)), []
    for i in frames(seconds):
        t = i / RATE
        out.append(0.55 * math.exp(-t * decay) * (0.6 * math.sin(2 * math.pi * freq * t) + 0.4 * next(n) * math.exp(-t * 90)))
    return out


def slide():
    """A grinding slide: band-limited noise rising and fading."""
    n, low, out = noise(7), 0.0, []
    for i in frames(0.55):
        t = i / RATE
        low += 0.08 * (next(n) - low)
        out.append(1.6 * low * math.sin(math.pi * t / 0.55) * (0.8 + 0.2 * math.sin(2 * math.pi * 30 * t)))
    return out


def door():
    """A door swinging: a creak sweeping down, then a thud."""
    out, phase = [], 0.0
    for i in frames(0.9):
        t = i / RATE
        phase += (420 - 260 * t) / RATE
        creak = 0.3 * math.sin(2 * math.pi * phase) * (0.5 + 0.5 * math.sin(2 * math.pi * 23 * t)) * (1 - t / 0.9)
        thud = 0.6 * math.exp(-(t - 0.7) * 25) * math.sin(2 * math.pi * 70 * t) if t > 0.7 else 0.0
        out.append(creak + thud)
    return out


def key_insert():
    """A key sliding in and turning: two metal ticks."""
    a, b = click(2400, 0.12, 60), click(1800, 0.14, 50)
    return a + [0.0] * int(RATE * 0.08) + b


def hammer_lock():
    """Two heavy blows on iron."""
    blow = [v * 1.2 for v in click(220, 0.22, 18)]
    return blow + [0.0] * int(RATE * 0.06) + blow


def hammer_glass():
    """A blow and the glass falling: bright noise shards."""
    n, out = noise(31), []
    for i in frames(0.7):
        t = i / RATE
        shards = sum(math.sin(2 * math.pi * f * t) for f in (3100, 4200, 5300)) / 3
        out.append(0.5 * math.exp(-t * 7) * (0.5 * next(n) + 0.5 * shards * (1 if (i // 700) % 2 else 0.4)))
    return out


def helicopter():
    """Rotor beats growing louder: thumps at 12 a second over a low engine hum."""
    n, low, out = noise(5), 0.0, []
    seconds = 3.0
    for i in frames(seconds):
        t = i / RATE
        low += 0.05 * (next(n) - low)
        beat = max(0.0, math.sin(2 * math.pi * 12 * t)) ** 6
        swell = min(1.0, t / 1.2) * min(1.0, (seconds - t) / 0.4)
        out.append(swell * (1.4 * low * beat + 0.15 * math.sin(2 * math.pi * 95 * t)))
    return out


def main():
    write_all(os.path.join(HERE, "..", "assets", "sounds"), (
        ("arrowsnd_71", arrow()), ("itemcollect_71", collect()), ("change_71", click(1200, 0.1, 40)),
        ("slide_71", slide()), ("dooropen_71", door()), ("keyinsert_71", key_insert()),
        ("hammerlock_71", hammer_lock()), ("hammerglass_71", hammer_glass()), ("helicopter_71", helicopter())))


if __name__ == "__main__":
    main()
