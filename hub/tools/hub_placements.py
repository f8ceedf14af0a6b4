"""The placements the hub's clip generators share: positions rounded to two decimals, and language
texts centred on a point by the sizes of their baked pictures (the hub pack's manifest)."""

# The baked hub pack's manifest; a generator fills it (MANIFEST.update(read_manifest(pack))) first.
MANIFEST = {}


def r(v):
    return round(v, 2)


def pic(picture, x=0, y=0, **kw):
    d = {"picture": picture, "x": r(x), "y": r(y)}
    d.update(kw)
    return d


def sym(symbol, name=None, x=0, y=0, **kw):
    d = {"symbol": symbol, "x": r(x), "y": r(y)}
    if name:
        d["name"] = name
    d.update(kw)
    return d


def text_size(key):
    p = MANIFEST["pictures"]["text.%s.english" % key]
    return p["width"], p["height"]


def text_at(key, cx, cy, name=None, **kw):
    """A self-localising language text centred on cx, cy."""
    w, h = text_size(key)
    kw.setdefault("mouseEnabled", False)
    return sym("text." + key, name, cx - w / 2, cy - h / 2, **kw)
