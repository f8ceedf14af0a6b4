"""Clip timelines as the baker reads them (see assets/README.md): placements, symbols, library files.

Every helper returns plain dicts in a fixed key order and leaves out defaults, so a library file
comes out byte-identical from run to run.
"""
import json


def _placement(head, x=0, y=0, frames=None, name=None, keys=None, **kw):
    p = {}
    if name:
        p["name"] = name
    p.update(head)
    if x:
        p["x"] = x
    if y:
        p["y"] = y
    if frames is not None:
        p["frames"] = frames
    p.update(kw)
    if keys:
        p["keys"] = keys
    return p


def pic(picture, x=0, y=0, frames=None, name=None, keys=None, quiet=True, **kw):
    """A picture; quiet pictures take no pointer input (taps reach what lies under them)."""
    p = _placement({"picture": picture}, x, y, frames, name, keys, **kw)
    if quiet:
        p["mouseEnabled"] = False
    return p


def sym(symbol, x=0, y=0, frames=None, name=None, keys=None, **kw):
    """An instance of a symbol (a language text is "text.<key>")."""
    return _placement({"symbol": symbol}, x, y, frames, name, keys, **kw)


def hit(name, x, y, w, h, frames=None):
    """An invisible rectangular hit area."""
    p = {"name": name, "hit": {"rect": [x, y, w, h]}}
    if frames is not None:
        p["frames"] = frames
    return p


def zone(name, x, y, w, h, frames=None):
    """A drop zone: a hit area that items are dropped on (tested by its bounds) but that takes no
    taps, so the children above and below it stay tappable."""
    p = hit(name, x, y, w, h, frames)
    p["mouseEnabled"] = False
    return p


def sized(symbol_name, cx, cy, size, native=64, frames=None, name=None, **kw):
    """An instance of a symbol drawn `native` units wide around its centre, scaled to `size` units
    and centred on (cx, cy): how the games place their item pictures."""
    return sym(symbol_name, cx, cy, frames=frames, name=name, scale=round(size / native, 4), **kw)


def text(name, x, y, w, h, size, color, bold=True, align="center", frames=None):
    """An empty dynamic text field (the code fills it)."""
    p = {"name": name, "x": x, "y": y,
         "text": {"text": "", "font": "sans", "size": size, "color": color, "align": align, "bold": bold,
                  "width": w, "height": h}}
    if frames is not None:
        p["frames"] = frames
    return p


def symbol(name, cls=None, frames=None, labels=None, stops=None, layers=None, comment=None, cues=None):
    """A symbol: labels {frame: label}, stops [frame...], layers [(layer name, [placement...])], cues
    {frame: cue} (frames where code acts; a cue may stand on several frames)."""
    s = {"name": name}
    if comment:
        s["comment"] = comment
    if cls:
        s["class"] = cls
    if frames:
        s["frames"] = frames
    if labels:
        s["labels"] = {str(k): v for k, v in sorted(labels.items())}
    if cues:
        s["cues"] = {str(k): v for k, v in sorted(cues.items())}
    if stops:
        s["stops"] = sorted(stops)
    s["layers"] = [{"name": n, "placements": ps} for n, ps in layers]
    return s


def layered(name, layers, frames=1, cls=None, labels=None, stops=None, comment=None, cues=None):
    """A symbol given as its layers' placement lists, bottom first: the layers are named l1, l2, ...
    and empty ones are left out; a one-frame symbol leaves its frame count out."""
    named = [("l%d" % (i + 1), ps) for i, ps in enumerate(layers) if ps]
    return symbol(name, cls=cls, frames=frames if frames > 1 else None, labels=labels,
                  stops=sorted(set(stops)) if stops else None, layers=named, comment=comment, cues=cues)


def tappable(name, picture, layer="art", comment=None, **kw):
    """A picture as a symbol of its own, so that an instance of it is a pointer target: an opener, a
    button, an item a scene offers."""
    return symbol(name, layers=[(layer, [pic(picture, quiet=False, **kw)])], comment=comment)


LANGUAGES = ["english", "arabic", "danish", "french", "german", "greek", "italian", "japanese", "korean", "malay",
             "polish", "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese", "Chinesesimplified",
             "Chinesetraditional", "dutch"]


def lang_text(name, key, comment=None):
    """A text of the library's texts.json shown in the current language: a LangFrameMc whose frame
    per language (labelled with its name) holds that language's baked picture of `key`."""
    frames = [pic("text.%s.%s" % (key, lang), frames=i + 1) for i, lang in enumerate(LANGUAGES)]
    return symbol(name, "LangFrameMc", len(LANGUAGES), {i + 1: lang for i, lang in enumerate(LANGUAGES)},
                  range(1, len(LANGUAGES) + 1), [("text", frames)], comment)


def view_layers(stack):
    """Layers of a controller whose frames are views: stack {frame: [placement...]} bottom to top;
    the i-th placement of every frame goes on layer "view<i>", spanning that frame alone."""
    layers = []
    for i in range(max((len(ps) for ps in stack.values()), default=0)):
        ps = []
        for f in sorted(stack):
            if i < len(stack[f]):
                ps.append(dict(stack[f][i], frames=[f, f]))
        layers.append(("view%d" % (i + 1), ps))
    return layers


def stacked(name, placements, frames=None):
    """Layers <name>1, <name>2, ... holding one placement each, bottom to top, each spanning `frames`
    when given (placements on one layer must not overlap in time)."""
    out = []
    for i, p in enumerate(placements):
        p = dict(p)
        if frames is not None:
            p["frames"] = frames
        out.append((f"{name}{i + 1}", [p]))
    return out


def write_library(path, symbols, comment):
    """One clip file {"comment", "symbols"} (indent 1, a final newline)."""
    with open(path, "w") as f:
        json.dump({"comment": comment, "symbols": symbols}, f, indent=1)
        f.write("\n")

