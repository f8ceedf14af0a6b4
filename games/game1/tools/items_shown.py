"""The largest size (stage units) at which each of game 1's items is shown in a scene or close-up.

fix.py draws each item's scene picture (item-<n>-large) that large, so the baker's 2 pixels per unit
hold at that size; make_clips.py shows the item through it above 64 units and refuses a size
larger than this table allows.
"""
ITEM_SHOWN = {1: 150, 2: 120, 3: 130, 4: 140, 5: 160, 6: 110, 7: 150, 8: 140, 9: 130, 10: 130, 11: 260,
              12: 130, 13: 130, 14: 140, 15: 120, 16: 110, 17: 170, 18: 120, 19: 100, 20: 100, 21: 110}
