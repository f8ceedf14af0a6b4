"""Sizes and outlines that both the demo's pictures and its timelines use, so a hit shape or a
placement cannot drift from the drawing it belongs to."""

# The back arrow's outline (its picture rounds the tail's end; the hit polygon is these corners).
BACK_ARROW = [(4, 26), (30, 4), (30, 17), (68, 17), (68, 35), (30, 35), (30, 48)]
BACK_ARROW_SIZE = (72, 52)

# The cabinet's drawer opening (x, y, w, h in the cabinet's picture): the drawer sits in it.
DRAWER_SLOT = (20, 24, 150, 44)

# The clock face's centre, where the hand turns.
CLOCK_SIZE = 90
CLOCK_CENTRE = (45, 45)

# The door and what shows through its frame when it swings open (both hinged on the left).
DOOR_SIZE = (150, 260)
KNOB_SIZE = 22
KNOB_AT = (116, 128)  # the knob's corner on the closed door

# The note close-up: the code field lies on the white box drawn on the paper.
NOTE_SIZE = (420, 300)
CODE_BOX = (110, 190, 200, 48)
CODE_FIELD_INSET = (10, 6)  # the field's corner inside the box
