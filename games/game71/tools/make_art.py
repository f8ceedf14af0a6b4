#!/usr/bin/env python3
"""Writes game 71's pictures (SVG) into ../assets/art: rooms, close-ups, items, screens.

    python3 games/game71/tools/make_art.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
sys.path.insert(0, HERE)

from mvkit import svg  # noqa: E402

import art_items  # noqa: E402
import art_closeups  # noqa: E402
import art_clips  # noqa: E402
import art_rooms  # noqa: E402


def main():
    book = svg.Book(os.path.join(HERE, "..", "assets", "art"))
    art_items.write(book)
    art_rooms.write(book)
    art_closeups.write(book)
    art_clips.write(book)
    art_clips.write_mechanisms(book)
    art_clips.write_computer(book)
    art_clips.write_hints(book)
    print("wrote %d pictures" % len(book.items))


if __name__ == "__main__":
    main()
