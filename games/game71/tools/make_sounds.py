#!/usr/bin/env python3
"""Writes game 71's nine sound effects: short, deterministic, 22050 Hz 16-bit mono WAVs named
<sound>_71 (a sound name's blanks are left out: "hammer lock" is hammerlock_71). The WAVs are
committed, so the build does not need Python."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit.sounds import RATE, bells, fade, lowpassed, noise, silence, sine, times, whoosh, write_all  # noqa: E402


def click(freq, seconds, decay):
    """A short knock: a damped tone with a noise edge."""
    n = noise(int(freq))
    return [0.55 * math.exp(-t * decay) * (0.6 * sine(freq, t) + 0.4 * next(n) * math.exp(-t * 90))
            for t in times(seconds)]


def slide():
    """A grinding slide: band-limited noise rising and fading."""
    low = lowpassed(7, 0.08)
    return [1.6 * next(low) * math.sin(math.pi * t / 0.55) * (0.8 + 0.2 * sine(30, t)) for t in times(0.55)]


def door():
    """A door swinging: a creak sweeping down, then a thud."""
    out, phase = [], 0.0
    for t in times(0.9):
        phase += (420 - 260 * t) / RATE
        creak = 0.3 * math.sin(2 * math.pi * phase) * (0.5 + 0.5 * sine(23, t)) * (1 - t / 0.9)
        thud = 0.6 * math.exp(-(t - 0.7) * 25) * sine(70, t) if t > 0.7 else 0.0
        out.append(creak + thud)
    return out


def key_insert():
    """A key sliding in and turning: two metal ticks."""
    return click(2400, 0.12, 60) + silence(0.08) + click(1800, 0.14, 50)


def hammer_lock():
    """Two heavy blows on iron."""
    blow = [v * 1.2 for v in click(220, 0.22, 18)]
    return blow + silence(0.06) + blow


def hammer_glass():
    """A blow and the glass falling: bright noise shards."""
    n, out = noise(31), []
    for i, t in enumerate(times(0.7)):
        shards = sum(sine(f, t) for f in (3100, 4200, 5300)) / 3
        out.append(0.5 * math.exp(-t * 7) * (0.5 * next(n) + 0.5 * shards * (1 if (i // 700) % 2 else 0.4)))
    return out


def helicopter():
    """Rotor beats growing louder: thumps at 12 a second over a low engine hum."""
    low, out = lowpassed(5, 0.05), []
    for t in times(3.0):
        beat = max(0.0, sine(12, t)) ** 6
        out.append(fade(t, 3.0, 1.2, 0.4) * (1.4 * next(low) * beat + 0.15 * sine(95, t)))
    return out


def main():
    write_all(os.path.join(HERE, "..", "assets", "sounds"), (
        ("arrowsnd_71", whoosh(0.16, 71, 850, 2300)),
        ("itemcollect_71", bells(0.5, ((0.0, 880.0), (0.07, 1108.7), (0.14, 1318.5)), 8, 0.25, 0.004)),
        ("change_71", click(1200, 0.1, 40)), ("slide_71", slide()), ("dooropen_71", door()),
        ("keyinsert_71", key_insert()), ("hammerlock_71", hammer_lock()), ("hammerglass_71", hammer_glass()),
        ("helicopter_71", helicopter())))


if __name__ == "__main__":
    main()
