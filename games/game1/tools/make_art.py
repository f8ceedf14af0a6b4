#!/usr/bin/env python3
"""Writes game 1's scene pictures (../assets/art/*.svg, by the scripts in art/) and the table of
their places (../assets/VIEWS.md). The item pictures come first: make_items.py.

    python3 games/game1/tools/make_art.py
"""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))

if __name__ == "__main__":
    # art/views.py draws every picture (through art/make.py) and then writes their table.
    runpy.run_path(os.path.join(HERE, "art", "views.py"), run_name="__main__")
