"""Sound effects: the sample rate, a seeded noise source, the building blocks the libraries' sounds
share and the WAV writer (22050 Hz 16-bit mono)."""
import math
import struct
import sys
from pathlib import Path

RATE = 22050


def noise(seed):
    """A fixed linear congruential generator, so every run writes the same bytes."""
    state = seed
    while True:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield state / 0x3FFFFFFF - 1.0


def lowpassed(seed, k):
    """noise(seed) through a one-pole low-pass: the smaller k (0..1), the darker the rumble."""
    low = 0.0
    for v in noise(seed):
        low += k * (v - low)
        yield low


def times(seconds):
    """The time of each sample of a sound `seconds` long."""
    return (i / RATE for i in range(int(RATE * seconds)))


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def sine(freq, t):
    return math.sin(2 * math.pi * freq * t)


def env(t, attack, decay):
    """A linear rise over `attack` seconds into an exponential decay."""
    return min(1.0, t / attack) * math.exp(-t * decay)


def fade(t, seconds, attack, release):
    """Full level but for a linear rise over `attack` and fall over the last `release` seconds."""
    return min(1.0, t / attack) * min(1.0, (seconds - t) / release)


def whoosh(seconds, seed, f_start, fall):
    """A soft whoosh (a hotspot or arrow): filtered noise under a tone falling `fall` Hz a second."""
    low, phase, out = lowpassed(seed, 0.18), 0.0, []
    for t in times(seconds):
        phase += (f_start - fall * t) / RATE
        out.append(0.5 * env(t, 0.01, 22) * (0.7 * next(low) + 0.3 * math.sin(2 * math.pi * phase)))
    return out


def two_bells(seconds, first, second, start, volume):
    """A pick-up's pling: two (freq, decay) bell notes, the second from `start` seconds."""
    (f1, d1), (f2, d2) = first, second
    out = []
    for t in times(seconds):
        a = math.exp(-t * d1) * sine(f1, t)
        b = math.exp(-(t - start) * d2) * sine(f2, t) if t > start else 0.0
        out.append(volume * min(1.0, t / 0.004) * (a + b))
    return out


def bells(seconds, notes, decay, volume, attack, overtone=0.0):
    """Plucked or struck notes, each (start, freq) ringing from its start; `overtone` adds the octave."""
    out = []
    for t in times(seconds):
        v = 0.0
        for start, f in notes:
            if t >= start:
                u = t - start
                tone = sine(f, u) + overtone * sine(2 * f, u) if overtone else sine(f, u)
                v += math.exp(-u * decay) * tone
        out.append(volume * min(1.0, t / attack) * v)
    return out


def write_wav(path, samples):
    """22050 Hz 16-bit mono PCM."""
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    path.write_bytes(header + fmt + b"data" + struct.pack("<I", len(data)) + data)


def write_all(default_folder, sounds):
    """Writes each (name, samples) as name.wav into argv[1], or the default folder; samples in -1..1."""
    out = Path(sys.argv[1] if len(sys.argv) > 1 else default_folder)
    out.mkdir(parents=True, exist_ok=True)
    for name, samples in sounds:
        write_wav(out / f"{name}.wav", samples)
