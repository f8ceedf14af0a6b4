"""The generators' kit: pictures keep their own definitions, surfaces stay inside their box."""
import os
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from mvkit import surfaces  # noqa: E402
from mvkit.cards import card, tag  # noqa: E402
from mvkit.pen import Pen  # noqa: E402
from mvkit.picture import Picture, drawing, lg, pictures  # noqa: E402
from mvkit.svg import Book, darker  # noqa: E402


def rects(fragments):
    out = []
    for frag in fragments:
        el = ET.fromstring(frag)
        if el.tag == "rect":
            out.append(tuple(float(el.get(k)) for k in ("x", "y", "width", "height")))
    return out


class PictureTest(unittest.TestCase):
    def test_gradients_go_to_the_newest_picture(self):
        first = Picture("room-one", 800, 480)
        a = lg([(0, "#ffffff"), (1, "#000000")])
        second = Picture("room-two", 800, 480)
        b = lg([(0, "#ffffff"), (1, "#000000")])
        self.assertEqual((a, b), ("url(#roomone1)", "url(#roomtwo1)"))
        self.assertIn('id="roomone1"', str(first.defs))
        self.assertNotIn("roomtwo", str(first.defs))
        self.assertIn('id="roomtwo1"', str(second.defs))

    def test_saved_alone_or_through_a_book_the_file_is_the_same(self):
        with tempfile.TemporaryDirectory() as alone, tempfile.TemporaryDirectory() as booked:
            for save in (lambda p: p.save(folder=alone), lambda p: p.save(Book(booked))):
                p = Picture("dial-3", 48, 62, -24, -31)
                p.add('<rect x="0" y="0" width="4" height="4" fill="%s"/>' % p.grad("#ffffff", "#000000"))
                save(p)
            texts = []
            for d in (alone, booked):
                with open(os.path.join(d, "dial-3.svg"), encoding="utf-8") as fh:
                    texts.append(fh.read())
        self.assertEqual(texts[0], texts[1])
        root = ET.fromstring(texts[0])
        self.assertEqual(root.get("viewBox"), "-24 -31 48 62")
        self.assertEqual(len(root.findall("{http://www.w3.org/2000/svg}defs/*")), 1)

    def test_a_drawn_function_keeps_the_gradients_it_made(self):
        with tempfile.TemporaryDirectory() as folder:
            book = Book(folder)
            draw = drawing(book, prefix="d")
            before = pictures(book)("before", 10, 10)

            @draw("lamp", 40, 40, -20, -20)
            def lamp(tone):
                return ['<circle r="9" fill="%s"/>' % lg([(0, tone), (1, "#000000")])]
            lamp("#fff3b0")
            lamp("#9fc3d3")  # drawn again under the same name: the file is the last drawing
            with open(os.path.join(folder, "lamp.svg"), encoding="utf-8") as fh:
                root = ET.fromstring(fh.read())
        self.assertEqual(str(before.defs), "")
        self.assertEqual(root.get("viewBox"), "-20 -20 40 40")
        ns = "{http://www.w3.org/2000/svg}"
        grads = root.findall(ns + "defs/*")
        self.assertEqual([el.get("id") for el in grads], ["d1"])
        self.assertEqual(grads[0][0].get("stop-color"), "#9fc3d3")
        self.assertEqual(root.find(ns + "circle").get("fill"), "url(#d1)")
        self.assertEqual([it["name"] for it in book.items], ["lamp", "lamp"])


class PenTest(unittest.TestCase):
    def test_automatic_outline(self):
        pen = Pen(outline_k=0.72, gradient_outline="#3d3d3d")
        plain = Pen()
        cases = [  # pen, fill, asked stroke, drawn stroke
            (pen, "#a0704b", "auto", darker("#a0704b", 0.72)),
            (pen, "url(#p1)", "auto", "#3d3d3d"),
            (plain, "url(#p1)", "auto", None),
            (pen, "none", "auto", None),
            (pen, "#a0704b", "#112233", "#112233"),
            (pen, "#a0704b", None, None),
        ]
        for p, fill, asked, drawn in cases:
            el = ET.fromstring(p.R(0, 0, 10, 10, fill, stroke=asked))
            self.assertEqual(el.get("stroke"), drawn, (fill, asked))
            self.assertEqual(el.get("stroke-width") is not None, drawn is not None, (fill, asked))


class SurfacesTest(unittest.TestCase):
    def test_stones_stay_in_their_box_and_do_not_overlap(self):
        cases = [  # box, rows, keyword arguments
            ((0, 40, 710, 400), 8, dict(seed=38)),
            ((100, 120, 400, 300), 6, dict(width=(80, 1), offset=40, gap=0, rx=0)),
            ((13, 7, 333, 97), 3, dict(width=(20, 60), offset=55, gap=3, seed=5)),
        ]
        for (x, y, w, h), rows, kw in cases:
            stones = rects(surfaces.stones(x, y, w, h, rows, ["#8c8479", "#aaa295"], "#6f675d", **kw))[1:]
            self.assertTrue(stones)
            for sx, sy, sw, sh in stones:
                self.assertTrue(x <= sx and sx + sw <= x + w + 1e-9 and y <= sy and sy + sh <= y + h + 1e-9, (kw, sx, sw))
            by_row = {}
            for s in stones:
                by_row.setdefault(s[1], []).append(s)
            self.assertEqual(len(by_row), rows)
            for row in by_row.values():
                row.sort()
                for (ax, _, aw, _), (bx, _, _, _) in zip(row, row[1:]):
                    self.assertLessEqual(ax + aw, bx + 1e-9, kw)

    def test_planks_tile_their_box(self):
        for vertical in (True, False):
            for tones in ("#a0704b", ["#a87650", "#9c6b46", "#ae7d55"]):
                boards = rects(surfaces.planks(8, 150, 250, 212, tones, 9, vertical, nails=True, knots=True, joints=2))
                self.assertEqual(len(boards), 9)
                lo, size = (0, 2) if vertical else (1, 3)
                edge = boards[0][lo]
                for b in boards:
                    self.assertAlmostEqual(b[lo], edge, delta=0.011)  # written with two decimals
                    edge = b[lo] + b[size]
                self.assertAlmostEqual(edge, 8 + 250 if vertical else 150 + 212, delta=0.011)

    def test_joints_lie_on_long_boards_only(self):
        def joints(w):
            return [f for f in surfaces.planks(0, 0, w, 120, ["#a0704b"], 4, vertical=False, joints=1, seed=3)
                    if f.startswith("<line")]
        self.assertEqual(joints(180), [])
        long_ = joints(800)
        self.assertEqual(len(long_), 4)
        for j in long_:
            x = float(ET.fromstring(j).get("x1"))
            self.assertTrue(0.3 * 800 <= x <= 0.7 * 800, x)


def card_parts(fragment):
    """The box a card's outline spans, and its words' x, baseline, size and text."""
    outline, words = ET.fromstring("<g>%s</g>" % fragment)
    d = re.sub(r"A(\S+ ){5}", "A", outline.get("d"))  # an arc's end point is all that moves the pen
    xs, ys, x, y = [], [], 0.0, 0.0
    for op in re.findall(r"[MHVA][^MHVAZ]*", d):
        v = [float(n) for n in op[1:].split()]
        if op[0] == "H":
            x = v[0]
        elif op[0] == "V":
            y = v[0]
        else:
            x, y = v
        xs.append(x)
        ys.append(y)
    box = (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))
    return box, (float(words.get("x")), float(words.get("y")), float(words.get("font-size")), words.text)


class CardTest(unittest.TestCase):
    def test_words_sit_inside_their_card(self):
        cap = 0.73  # the height of the face's figures, in ems
        cases = [  # what is drawn, the box it fills (None: sized to its words)
            (card(0, 0, 70, 90, "7", 62), (0, 0, 70, 90)),
            (card(220, 100, 170, 110, "5093", 44, r=10), (220, 100, 170, 110)),
            (card(-148, -38, 296, 76, "3 · 5 · 10 · 5", 40), (-148, -38, 296, 76)),
            (tag(150, 30, "6", 34), None),
            (tag(350, 384, "1 → 2 → 3 → 4", 34, w=340), (180, 384 - 24, 340, 48)),
            (tag(375, 250, "3 4 2 1", 60), None),
        ]
        for fragment, want in cases:
            (bx, by, bw, bh), (tx, base, size, words) = card_parts(fragment)
            if want:
                for got, wanted in zip((bx, by, bw, bh), want):
                    self.assertAlmostEqual(got, wanted, delta=0.011, msg=words)
            self.assertAlmostEqual(tx, bx + bw / 2, delta=0.011, msg=words)
            room = bh - cap * size
            self.assertGreaterEqual(room, 0, words)
            self.assertAlmostEqual(base - cap * size - by, room / 2, delta=0.1 * size, msg=words)
            if not want:  # sized by its words: wide enough for them
                self.assertLessEqual(len(words) * size * 0.55, bw, words)

    def test_a_tag_is_centred_on_its_point(self):
        for cx, cy, words, size in ((150, 30, "6", 34), (0, 0, "KT37", 36), (400.5, 12, "1 → 2", 20)):
            (bx, by, bw, bh), _ = card_parts(tag(cx, cy, words, size))
            self.assertAlmostEqual(bx + bw / 2, cx, delta=0.011)
            self.assertAlmostEqual(by + bh / 2, cy, delta=0.011)

    def test_a_baseline_of_its_own(self):
        _, (_, base, _, _) = card_parts(card(0, 0, 70, 90, "3", 62, base=70))
        self.assertEqual(base, 70)


if __name__ == "__main__":
    unittest.main()
