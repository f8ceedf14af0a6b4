"""The surfaces rooms are built of (boards, stone walls, the light over a view), configured by
arguments so that each game keeps only its tones. Each returns a list of SVG fragments."""
import random

from mvkit.picture import rg
from mvkit.svg import circle, darker, ellipse, line, mix, rect


def planks(x, y, w, h, tones, n, vertical=True, seam=None, seam_k=0.6, sw=1.5, knots=False, nails=False,
           joints=0, joint_span=(0.3, 0.7), seed=1):
    """n boards filling the box, side by side (vertical) or stacked.

    tones: one colour (the boards alternate it with a slightly darker shade) or a list cycled through.
    seam: the boards' outline (default: the board's colour darkened by seam_k). knots: a knot on every
    third board; nails: a nail near each end of a board; joints: butt joints on each board longer than
    200, at random places within joint_span of its length (seeded)."""
    out = []
    r = random.Random(seed)
    single = isinstance(tones, str)
    for i in range(n):
        base = tones if single else tones[i % len(tones)]
        shade = mix(base, darker(base), 0.25 * (i % 2)) if single else base
        edge = seam or darker(base, seam_k)
        if vertical:
            bw = w / n
            bx = x + i * bw
            out.append(rect(bx, y, bw, h, shade, stroke=edge, sw=sw))
            if knots and i % 3 == 1:
                out.append(ellipse(bx + bw / 2, y + h * (0.3 + 0.15 * (i % 4)), 4, 7, darker(base, 0.7), stroke=None))
            if nails and h > 60 and bw > 8:
                out += [circle(bx + bw / 2, ny, min(2.2, bw * 0.09), darker(base, 0.55), stroke=None) for ny in (y + 7, y + h - 7)]
            if h > 200:
                for _ in range(joints):
                    j = y + r.uniform(*joint_span) * h
                    out.append(line(bx + 1, j, bx + bw - 1, j, edge, sw * 0.9))
        else:
            bh = h / n
            by = y + i * bh
            out.append(rect(x, by, w, bh, shade, stroke=edge, sw=sw))
            if knots and i % 3 == 1:
                out.append(ellipse(x + w * (0.25 + 0.2 * (i % 3)), by + bh / 2, 7, 4, darker(base, 0.7), stroke=None))
            if nails and w > 60 and bh > 8:
                out += [circle(nx, by + bh / 2, min(2.2, bh * 0.09), darker(base, 0.55), stroke=None) for nx in (x + 7, x + w - 7)]
            if w > 200:
                for _ in range(joints):
                    j = x + r.uniform(*joint_span) * w
                    out.append(line(j, by + 1, j, by + bh - 1, edge, sw * 0.9))
    return out


def stones(x, y, w, h, rows, tones, mortar, outline=None, width=(48, 40), offset=30, gap=2, rx=6, sw=1.5, seed=1):
    """A wall of stones in rows over a mortar ground, every other row shifted by offset.

    Each stone is width[0] plus up to width[1] - 1 wide and takes its tone from tones (both picked by a
    seeded generator); gap is the mortar showing around a stone, outline its edge (default: a darker
    mortar). Stones stop at the box's edges."""
    out = [rect(x, y, w, h, mortar, stroke=None)]
    edge = outline or darker(mortar, 0.8)
    rh = h / rows
    s = seed
    for row in range(rows):
        cx = x - (row % 2) * offset
        while cx < x + w:
            s = (s * 1103515245 + 12345) & 0x7FFFFFFF
            sw_ = width[0] + s % width[1]
            left, right = max(x, cx + gap), min(cx + sw_ - gap, x + w - gap)
            if right > left:
                out.append(rect(left, y + row * rh + gap, right - left, rh - 2 * gap, tones[s % len(tones)], rx=rx,
                                stroke=edge, sw=sw))
            cx += sw_
    return out


def vignette(w=800, h=480, start=0.6, edge="#1a0f08", opacity=0.45):
    """The darkening towards a view's corners (a gradient of the current picture)."""
    return rect(0, 0, w, h, rg([(start, "#000000", 0), (1, edge, opacity)], 0.5, 0.5, 0.75), stroke=None)
