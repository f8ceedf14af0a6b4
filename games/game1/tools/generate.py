#!/usr/bin/env python3
"""Writes every generated file of this game: its tools/make_*.py in the order of mvkit.steps.GAME_STEPS.

Usage: python3 games/gameN/tools/generate.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
from mvkit import steps  # noqa: E402

if __name__ == "__main__":
    steps.run_game(HERE)
