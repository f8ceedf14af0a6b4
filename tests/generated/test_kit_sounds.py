#!/usr/bin/env python3
"""The kit's WAV writer writes files a standard reader takes as 22050 Hz 16-bit mono, loud samples clipped."""
import os
import struct
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")))
from mvkit import sounds  # noqa: E402


class WriteWav(unittest.TestCase):
    def test_samples_come_back_as_written_and_loud_ones_clipped(self):
        cases = [(0.0, 0), (0.5, 16383), (-0.5, -16383), (1.0, 32767), (1.5, 32767), (-1.0, -32767), (-3.0, -32767)]
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "s.wav"
            sounds.write_wav(path, [s for s, _ in cases])
            with wave.open(str(path)) as w:
                self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()),
                                 (1, 2, sounds.RATE, len(cases)))
                got = struct.unpack("<%dh" % len(cases), w.readframes(len(cases)))
        self.assertEqual(list(got), [v for _, v in cases])


if __name__ == "__main__":
    unittest.main()
