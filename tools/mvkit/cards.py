"""Cards: a word, a digit or a code on a rounded card, as clues, dial faces and hint codes show them."""
from mvkit.palette import INK_D, PAPER
from mvkit.svg import rrect, text

CENTRE = 0.36  # how far below a card's middle, in ems, a line's baseline sits for its figures to look centred
CHAR_W = 0.62  # the house face's bold figures are about this many ems wide


def card(x, y, w, h, words, size, fill=PAPER, ink=INK_D, r=8, stroke="auto", sw=2, base=None):
    """A card filling (x, y, w, h) with `words` centred across it; base: the words' baseline (default:
    centred by eye)."""
    base = y + h / 2 + size * CENTRE if base is None else base
    return rrect(x, y, w, h, r, fill, stroke, sw) + text(x + w / 2, base, words, size, ink)


def tag(cx, cy, words, size, w=None, pad=9, **kw):
    """A card around (cx, cy) just big enough for `words` (w: a width of its own); as card() otherwise."""
    w = w or len(words) * size * CHAR_W + 2 * pad
    h = size + 14
    return card(cx - w / 2, cy - h / 2, w, h, words, size, **kw)
