#!/usr/bin/env python3
"""Writes every picture of game 38 into ../assets/art (run again after a change)."""
import art_items
import art_props
import art_rooms

if __name__ == "__main__":
    art_items.draw_all()
    art_rooms.draw_all()
    art_props.draw_all()
