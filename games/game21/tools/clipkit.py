"""Placement and symbol helpers for the clip timelines (JSON files the baker reads)."""
import json
import os


def pic(picture, x=0, y=0, frames=None, name=None, keys=None, quiet=True, **kw):
    """A picture; quiet pictures take no pointer input, so taps reach what lies under them."""
    p = {"name": name} if name else {}
    p["picture"] = picture
    p.update({k: v for k, v in (("x", x), ("y", y)) if v})
    if frames is not None:
        p["frames"] = frames
    p.update(kw)
    if keys:
        p["keys"] = keys
    if quiet:
        p["mouseEnabled"] = False
    return p


def sym(symbol, x=0, y=0, frames=None, name=None, keys=None, **kw):
    p = {"name": name} if name else {}
    p["symbol"] = symbol
    p.update({k: v for k, v in (("x", round(x, 2)), ("y", round(y, 2))) if v})
    if frames is not None:
        p["frames"] = frames
    p.update(kw)
    if keys:
        p["keys"] = keys
    return p


def hit(name, x, y, w, h, frames=None):
    p = {"name": name, "hit": {"rect": [x, y, w, h]}}
    if frames is not None:
        p["frames"] = frames
    return p


def text(name, x, y, w, h, size, color, bold=True, align="center", frames=None):
    p = {"name": name, "x": x, "y": y,
         "text": {"text": "", "font": "sans", "size": size, "color": color, "align": align, "bold": bold, "width": w, "height": h}}
    if frames is not None:
        p["frames"] = frames
    return p


def symbol(name, cls=None, frames=None, labels=None, stops=None, layers=None, comment=None):
    s = {"name": name}
    if comment:
        s["comment"] = comment
    if cls:
        s["class"] = cls
    if frames:
        s["frames"] = frames
    if labels:
        s["labels"] = {str(k): v for k, v in sorted(labels.items())}
    if stops:
        s["stops"] = sorted(set(stops))
    s["layers"] = [{"name": n, "placements": ps} for n, ps in layers]
    return s


def write(folder, filename, symbols, comment):
    with open(os.path.join(folder, filename), "w") as f:
        json.dump({"comment": comment, "symbols": symbols}, f, indent=1)
        f.write("\n")
