#!/usr/bin/env python3
"""Writes every picture of the hub (assets/hub/art/*.svg) and the picture table PICTURES.md.

Deterministic: the same run always writes the same files. Usage:
    python3 tools/art/make_hub_art.py [--out assets/hub/art]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")))

from hubart.common import Book  # noqa: E402
from hubart import screens  # noqa: E402

MODULES = [screens]
for optional in ("furniture", "gamebuttons", "panels", "save_notice"):
    try:
        MODULES.append(__import__("hubart." + optional, fromlist=["build"]))
    except ImportError:
        pass


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets", "hub", "art")))
    a = ap.parse_args()
    book = Book(a.out)
    for m in MODULES:
        m.build(book)
    if hasattr(sys.modules.get("hubart.table"), "write") or True:
        from hubart import table
        table.write(book, os.path.join(a.out, "PICTURES.md"))
    print("wrote %d pictures to %s" % (len(book.items), a.out))


if __name__ == "__main__":
    main()
