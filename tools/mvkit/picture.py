"""One picture being drawn: its viewBox, its own gradients and clip paths, its shapes in order.

The newest Picture is the current one: a Pen's lg/rg/clip add their definitions to it, so a scene's
drawing functions can make gradients without passing the picture around.
"""
import os
import random
import re

from mvkit.svg import Defs, document, write_svg

_current = [None]


def current():
    """The picture drawn last (the one whose gradients lg/rg/clip make)."""
    if _current[0] is None:
        raise RuntimeError("no picture is being drawn: make a Picture first")
    return _current[0]


def slug(name, n=12):
    """The id prefix of a picture's definitions: its name's letters and digits."""
    return re.sub("[^a-z0-9]", "", name.lower())[:n]


class Picture:
    """add() shapes, make gradients with linear/radial/clip (or a Pen's lg/rg/clip), then save()."""

    def __init__(self, name, w, h, ox=0, oy=0, prefix=None, book=None):
        self.name, self.w, self.h, self.ox, self.oy = name, w, h, ox, oy
        self.book = book
        self.prefix = slug(name) if prefix is None else prefix
        self.defs = Defs(self.prefix)
        self.parts = []
        _current[0] = self

    def add(self, *parts):
        self.parts.extend(parts)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        return self.defs.linear(stops, x1, y1, x2, y2)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        return self.defs.radial(stops, cx, cy, r, fx, fy)

    def clip(self, shape):
        return self.defs.clip(shape)

    def grad(self, c1, c2, vertical=True):
        """A two-colour gradient, top to bottom (or left to right)."""
        return self.linear([(0, c1), (1, c2)], x2=0 if vertical else 1, y2=1 if vertical else 0)

    def body(self):
        return "\n".join(self.parts)

    def svg(self):
        return document(self.w, self.h, self.body(), self.ox, self.oy, self.defs)

    def save(self, book=None, folder=None):
        """Through a Book (the one given, else the picture's own; the Book remembers it), or alone as
        <folder>/<name>.svg."""
        book = book if book is not None or folder is not None else self.book
        if book is not None:
            book.add(self.name, self.w, self.h, self.body(), self.ox, self.oy, defs=self.defs)
        else:
            write_svg(os.path.join(folder, self.name + ".svg"), self.svg())
        return self


def pictures(book, prefix=None):
    """A game's way of starting a picture of its art folder: pic(name, w, h, ox=0, oy=0); save() writes it
    through `book`."""
    def pic(name, w, h, ox=0, oy=0):
        return Picture(name, w, h, ox, oy, prefix=prefix, book=book)
    return pic


def drawing(book, prefix=None):
    """A decorator a game draws with: @draw(name, w, h, ox=0, oy=0) on a function returning shapes makes,
    on each call, the picture `name` of those shapes (and the gradients they made) and saves it."""
    pic = pictures(book, prefix)

    def draw(name, w, h, ox=0, oy=0):
        def wrap(fn):
            def run(*a, **k):
                p = pic(name, w, h, ox, oy)
                p.add(*fn(*a, **k)).save()
            return run
        return wrap
    return draw


def rnd(seed):
    """A seeded generator for what a picture scatters, so it is drawn the same on every run."""
    return random.Random(seed)


def lg(stops, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient of the current picture: stops (offset, colour[, opacity])."""
    return current().linear(stops, x1, y1, x2, y2)


def rg(stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    """A radial gradient of the current picture."""
    return current().radial(stops, cx, cy, r, fx, fy)


def clip(shape):
    """A clip path of the current picture."""
    return current().clip(shape)
