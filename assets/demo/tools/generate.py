#!/usr/bin/env python3
"""Writes every generated file of the demo library: its pictures, language texts, timelines and
sounds, each script run on its own in this order.

Usage: python3 assets/demo/tools/generate.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit import steps  # noqa: E402

STEPS = ["make_art.py", "make_texts.py", "make_clips.py", "make_sounds.py"]

if __name__ == "__main__":
    for step in STEPS:
        steps.run_script(os.path.join(HERE, step))
