#!/usr/bin/env python3
"""Writes every generated file of the hub's library, in order: the art, the texts, then (after baking
assets/hub with the build's mirevault_baker, since the clips centre texts by the baked text pictures'
sizes) the hub's clips and the economy clips.

Usage: python3 hub/tools/generate.py --baker build/bin/mirevault_baker
"""
import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from mvkit import steps  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--baker", required=True, help="the build's mirevault_baker")
    a = ap.parse_args()
    steps.run_script(os.path.join(HERE, "make_hub_art.py"))
    steps.run_script(os.path.join(HERE, "make_hub_texts.py"))
    with tempfile.TemporaryDirectory() as tmp:
        pack = os.path.join(tmp, "hub.pack")
        steps.run([a.baker, "--library", "hub", "--source", os.path.join(ROOT, "assets", "hub"), "--output", pack],
                  {"ASAN_OPTIONS": "detect_leaks=0"})
        steps.run_script(os.path.join(HERE, "make_hub_clips.py"), pack)
        steps.run_script(os.path.join(HERE, "make_economy_clips.py"), pack)


if __name__ == "__main__":
    main()
