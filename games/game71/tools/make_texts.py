#!/usr/bin/env python3
"""Writes game 71's texts.json (../assets/texts.json) from texts.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
sys.path.insert(0, HERE)

import texts as T  # noqa: E402
from mvkit.texts import entry, style, write_texts  # noqa: E402

DARK = "#2b1d14"


def main():
    doc = {"title": entry(style(44, "#f7efdc", weight="bold", width=560, align="center"), T.TITLE),
           "instructions": entry(style(22, DARK, width=560, align="center"), T.INSTRUCTIONS)}
    for n, values in sorted(T.HINTS.items()):
        doc["hint%d" % n] = entry(style(15, DARK, weight="bold", width=250, align="center"), values)
    write_texts(os.path.join(HERE, "..", "assets", "texts.json"), doc, default_style=style(20, DARK))


if __name__ == "__main__":
    main()
