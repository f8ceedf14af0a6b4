"""Sound effects: the sample rate, a seeded noise source and the WAV writer (22050 Hz 16-bit mono)."""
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
