#!/usr/bin/env python3
"""Writes every picture of game 21 into ../art (run again after a change; the SVGs are committed)."""
import art_rooms

art_rooms.all_rooms()
import art_items

art_items.make_items()
import art_locks

art_locks.make_locks()
import art_scenes

art_scenes.make_all()
import art_views

art_views.make_all()
