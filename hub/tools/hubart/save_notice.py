"""The notice saveNotice: the save files cannot be written (a read-only folder, a full disk)."""
from .common import PAPER, RED, f, line, panel, path, rect, paper_well

FOLDER_BACK = "#c8923a"
FOLDER_FRONT = "#e6b458"
FOLDER_LINE = "#7d5a18"


def folder_off(cx, cy, s):
    """A folder holding a sheet, struck through in red: nothing can be put into it."""
    back = ("M{x0} {yt} H{xa} L{xb} {yb} H{x1} V{y1} H{x0} Z").format(
        x0=f(cx - s), yt=f(cy - s * 0.72), xa=f(cx - s * 0.3), xb=f(cx - s * 0.12), yb=f(cy - s * 0.52),
        x1=f(cx + s), y1=f(cy + s * 0.7))
    o_ = path(back, FOLDER_BACK, stroke=FOLDER_LINE, sw=2)
    o_ += rect(cx - s * 0.72, cy - s * 0.62, s * 1.44, s * 0.9, PAPER, stroke="#b8a27a", sw=1.5)
    for k in range(3):
        y = cy - s * 0.42 + k * s * 0.2
        o_ += line(cx - s * 0.55, y, cx + s * 0.5, y, "#b8a27a", sw=1.5)
    front = ("M{x0} {y0} H{x1} L{x2} {y1} H{x3} Z").format(
        x0=f(cx - s * 1.06), y0=f(cy - s * 0.22), x1=f(cx + s * 1.06), x2=f(cx + s), y1=f(cy + s * 0.7),
        x3=f(cx - s))
    o_ += path(front, FOLDER_FRONT, stroke=FOLDER_LINE, sw=2)
    o_ += line(cx - s * 0.85, cy - s * 0.85, cx + s * 0.85, cy + s * 0.85, RED, sw=s * 0.16)
    return o_


def build(book):
    W, H = 400, 250
    b = panel(0, 0, W, H, paper="#fbf3e2")
    b += line(120, 72, 372, 72, "#e3d3b0", sw=2)
    b += folder_off(62, 100, 34)
    b += paper_well(24, 174, 352, 44)
    book.add("notice-save-failed", W, H, b,
             shows="Notice: paper panel with a folder struck through in red: progress cannot be saved",
             use="saveNotice (txt = save_failed_title centred at 232, 44; dtxt = save_failed_text centred at "
                 "232, 120; folderTxt in the well 24, 174, 352 x 44; btnClose centre 394, 8)",
             at="200, 115 (centred on the stage), over every screen")
