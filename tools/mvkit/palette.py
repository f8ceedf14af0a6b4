"""The house palette (see the project's art style): warm woods, sea blues, sand and paper, brass and red
accents, and the dark wood of the fixed game-screen frame."""

WOOD_D, WOOD_M, WOOD_L = "#8a5a3b", "#b07a4f", "#d9a66b"
SEA_D, SEA_M, SEA_L = "#2f5d7c", "#4f8fb3", "#a9d3e6"
SAND, PAPER = "#efe0c0", "#f7efdc"
BRASS, RED = "#c9a227", "#c0392b"
GREEN = "#5b8a3c"
INK = "#3a2a20"
INK_D = "#2b1d14"            # the darkest ink: digits and words drawn into a picture
FRAME_WOOD = "#5a4030"      # the dark wood of the fixed frame (HUD strip, inventory column)
FRAME_WOOD_D = "#3e2c21"
WELL = "#2a1d15"            # dark well behind light dynamic text
FONT = "DejaVu Sans"
