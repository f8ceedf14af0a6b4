#!/usr/bin/env python3
"""Writes every picture of the hub (assets/hub/art/*.svg) and the picture table PICTURES.md.

Deterministic: the same run always writes the same files. Usage:
    python3 hub/tools/make_hub_art.py [--out assets/hub/art]
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "tools")))
sys.path.insert(0, HERE)
from mvkit.svg import Book  # noqa: E402
from hubart import furniture, gamebuttons, panels, save_notice, screens, table  # noqa: E402

# The picture table lists the pictures in the order these write them.
MODULES = [screens, furniture, gamebuttons, panels, save_notice]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.normpath(os.path.join(HERE, "..", "..", "assets", "hub", "art")))
    a = ap.parse_args()
    book = Book(a.out)
    for m in MODULES:
        m.build(book)
    table.write(book, os.path.join(a.out, "PICTURES.md"))
    print("wrote %d pictures to %s" % (len(book.items), a.out))


if __name__ == "__main__":
    main()
