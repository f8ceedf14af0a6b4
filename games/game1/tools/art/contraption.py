# Layout of the contraption clip (local = zoom5 stage coordinates) and of its copy in main1.
DX, DY = -170, 16
def at(x, y): return (x + DX, y + DY)
PAD = at(240, 240); BOTTLE = at(355, 160); ROCKET = at(400, 230); MAT = at(250, 318)
FLAME0 = at(350, 340); FUSE = at(404, 182); SMOKE = at(400, 170); SCORCH = at(340, 150)
KITE_LAND = (520, 380)
BHIT = at(330, 150) + (140, 250); RHIT = at(340, 100) + (120, 140); MHIT = at(240, 300) + (320, 130)
S = 0.3
X = 397 - S*PAD[0]; Y = 376 - S*PAD[1]
def loc(sx, sy): return ((sx - X)/S, (sy - Y)/S)
def stage(lx, ly): return (X + S*lx, Y + S*ly)
KITE_STUCK = loc(566, 96)
PIER = loc(372, 255)
Z6 = loc(505, 392) + (56/S, 56/S)
