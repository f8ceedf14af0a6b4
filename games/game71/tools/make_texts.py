#!/usr/bin/env python3
"""Writes game 71's texts.json (../assets/texts.json) from texts.py."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import texts as T  # noqa: E402


def by_language(values, style):
    out = {"style": style}
    for lang, v in zip(T.LANGS, values):
        out[lang] = v
    return out


def main():
    doc = {"style": {"size": 20, "color": "#2b1d14"},
           "title": by_language(T.TITLE, {"size": 44, "color": "#f7efdc", "weight": "bold", "width": 560,
                                          "align": "center"}),
           "instructions": by_language(T.INSTRUCTIONS, {"size": 22, "color": "#2b1d14", "width": 560,
                                                        "align": "center"})}
    for n, values in sorted(T.HINTS.items()):
        doc["hint%d" % n] = by_language(values, {"size": 15, "color": "#2b1d14", "weight": "bold", "width": 250,
                                                "align": "center"})
    with open(os.path.join(HERE, "..", "assets", "texts.json"), "w", encoding="utf-8") as fh:
        json.dump(doc, fh, ensure_ascii=False, indent=1)
        fh.write("\n")
    print("wrote texts.json")


if __name__ == "__main__":
    main()
