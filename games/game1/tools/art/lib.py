# The game-1 scene art's picture builder (Pic, gradients, clip paths) and short shape names; the
# colours come from the shared kit.
import os, re, math, random
import sys
GAME = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
OUT = os.path.join(GAME, 'assets', 'art')
sys.path.insert(0, os.path.normpath(os.path.join(GAME, '..', '..', 'tools')))
from mvkit.svg import darker, mix  # noqa: E402

def dk(c, f=0.72):
    return darker(c, f)
def lt(c, t=0.3):
    return mix(c, '#fff8e8', t)

def attrs(d):
    out = []
    for k, v in d.items():
        if v is None: continue
        k = k.rstrip('_').replace('_', '-')
        if k == 'href': k = 'href'
        out.append('%s="%s"' % (k, v))
    return ' '.join(out)
def E(tag, body=None, **a):
    if body is None: return '<%s %s/>' % (tag, attrs(a))
    return '<%s %s>%s</%s>' % (tag, attrs(a), body, tag)

class Ctx:
    cur = None
CTX = Ctx()

class Pic:
    registry = {}
    def __init__(self, name, w, h, ox=0, oy=0):
        self.name, self.w, self.h, self.ox, self.oy = name, w, h, ox, oy
        self.defs, self.parts, self.n = [], [], 0
        self.slug = re.sub('[^a-z0-9]', '', name)[:10]
        CTX.cur = self
    def add(self, *s):
        for x in s: self.parts.append(x)
        return self
    def svg(self):
        vb = '%g %g %g %g' % (self.ox, self.oy, self.w, self.h)
        d = ('<defs>' + ''.join(self.defs) + '</defs>') if self.defs else ''
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="%s">\n%s\n%s\n</svg>\n'
                % (self.w, self.h, vb, d, '\n'.join(self.parts)))
    def save(self):
        Pic.registry[self.name] = self
        with open(os.path.join(OUT, self.name + '.svg'), 'w') as f: f.write(self.svg())
        return self

def nid():
    p = CTX.cur; p.n += 1
    return '%s%d' % (p.slug, p.n)
def lg(stops, x1=0, y1=0, x2=0, y2=1):
    i = nid()
    s = ''.join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, '' if op is None else ' stop-opacity="%g"' % op)
                for (o, c, *r) in stops for op in [r[0] if r else None])
    CTX.cur.defs.append('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>' % (i, x1, y1, x2, y2, s))
    return 'url(#%s)' % i
def rg(stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    i = nid()
    s = ''.join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, '' if op is None else ' stop-opacity="%g"' % op)
                for (o, c, *r_) in stops for op in [r_[0] if r_ else None])
    CTX.cur.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s>%s</radialGradient>' % (
        i, cx, cy, r, '' if fx is None else ' fx="%g" fy="%g"' % (fx, fy), s))
    return 'url(#%s)' % i
def clip(shape_svg):
    i = nid()
    CTX.cur.defs.append('<clipPath id="%s">%s</clipPath>' % (i, shape_svg))
    return 'url(#%s)' % i

def solid(fill):
    return fill if fill.startswith('#') else '#555555'
def P(d, fill='none', stroke='auto', sw=2, **k):
    if stroke == 'auto': stroke = dk(solid(fill)) if fill != 'none' else None
    return E('path', d=d, fill=fill, stroke=stroke, stroke_width=sw if stroke else None,
             stroke_linejoin='round', stroke_linecap='round', **k)
def R(x, y, w, h, fill, stroke='auto', sw=2, rx=0, **k):
    if stroke == 'auto': stroke = dk(solid(fill))
    return E('rect', x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=stroke,
             stroke_width=sw if stroke else None, stroke_linejoin='round', **k)
def C(cx, cy, r, fill, stroke='auto', sw=2, **k):
    if stroke == 'auto': stroke = dk(solid(fill))
    return E('circle', cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw if stroke else None, **k)
def EL(cx, cy, rx, ry, fill, stroke='auto', sw=2, **k):
    if stroke == 'auto': stroke = dk(solid(fill))
    return E('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw if stroke else None, **k)
def L(x1, y1, x2, y2, stroke, sw=2, **k):
    return E('line', x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap='round', **k)
def G(body, tr=None, **k):
    return E('g', ''.join(body) if isinstance(body, (list, tuple)) else body, transform=tr, **k)
def T(x, y, s, size, fill='#2a1d14', anchor='middle', stroke=None, sw=0, **k):
    return E('text', s, x=x, y=y, font_family='DejaVu Sans', font_weight='bold', font_size=size,
             text_anchor=anchor, fill=fill, stroke=stroke, stroke_width=sw or None,
             paint_order='stroke' if stroke else None, **k)
def poly(pts):
    return 'M' + ' L'.join('%g %g' % p for p in pts) + ' Z'
def blob(cx, cy, rx, ry, n=9, jit=0.18, seed=1):
    rnd = random.Random(seed); pts = []
    for i in range(n):
        a = 2*math.pi*i/n; f = 1 + rnd.uniform(-jit, jit)
        pts.append((cx + rx*f*math.cos(a), cy + ry*f*math.sin(a)))
    # smooth closed path through midpoints
    d = ''
    m = [((pts[i][0]+pts[(i+1) % n][0])/2, (pts[i][1]+pts[(i+1) % n][1])/2) for i in range(n)]
    d = 'M%g %g' % m[-1]
    for i in range(n):
        d += ' Q%g %g %g %g' % (pts[i][0], pts[i][1], m[i][0], m[i][1])
    return d + ' Z'
def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2*n):
        r = r1 if i % 2 == 0 else r2; a = math.radians(rot + 180*i/n)
        pts.append((cx + r*math.cos(a), cy + r*math.sin(a)))
    return pts
def rnd(seed): return random.Random(seed)

ITEMS = os.path.join(OUT, 'items')
_icount = [0]
def item_art(num, s=1.0, tx=0, ty=0, rot=0):
    """Inline copy of an inventory item's artwork (drawn around its centre in a 64 x 64 box)."""
    import glob
    fn = glob.glob(os.path.join(ITEMS, 'item-%d-*.svg' % num))[0]
    src = open(fn).read()
    body = src[src.index('>', src.index('<svg')) + 1: src.rindex('</svg>')]
    _icount[0] += 1
    pre = 'i%d%s' % (_icount[0], CTX.cur.slug)
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (pre, m.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (pre, m.group(1)), body)
    body = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (pre, m.group(1)), body)
    return '<g transform="translate(%g %g) rotate(%g) scale(%g)">%s</g>' % (tx, ty, rot, s, body)
