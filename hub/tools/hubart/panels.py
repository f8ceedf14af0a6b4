"""Economy and service panels: earn-coins panel and daily gift, payment panels, version and social popups,
more-games panel and app icons, ad and video stand-ins, rating and share dialogs, push notice."""
import math
from .common import (BRASS, GREEN, INK, NIGHT_M, PAPER, RED, SAND, SEA_D, SEA_M, WOOD_D, WOOD_M, check_icon,
                     circle, close_icon, coin, darker, ellipse, f, g, header_band, lighter, line, panel, path,
                     pill_button, play_icon, poly, rect, round_button, shadow_ellipse, text, paper_well)
from .common import rrect_path, star_pts
from . import screens
from .furniture import sq_button, key_item


# ---------------------------------------------------------------- icons

def bird(cx, cy, s, col=PAPER):
    """A generic songbird mark."""
    d = ("M{a} {b} C{c} {d} {e} {g_} {h} {i} C{j} {k} {l} {m} {n} {o} L{p} {q} C{r} {t} {u} {v} {a} {b} Z").format(
        a=f(cx - s), b=f(cy + s * 0.2), c=f(cx - s * 0.6), d=f(cy + s * 0.9), e=f(cx + s * 0.5), g_=f(cy + s * 0.8),
        h=f(cx + s * 0.7), i=f(cy - s * 0.2), j=f(cx + s * 0.8), k=f(cy - s * 0.5), l=f(cx + s * 0.9),
        m=f(cy - s * 0.6), n=f(cx + s * 1.1), o=f(cy - s * 0.7), p=f(cx + s * 0.75), q=f(cy - s * 0.85),
        r=f(cx + s * 0.3), t=f(cy - s * 0.9), u=f(cx + s * 0.2), v=f(cy - s * 0.2))
    o_ = path(d, col, stroke=None)
    o_ += path("M{a} {b} C{c} {d} {e} {g_} {h} {i} Z".format(a=f(cx - s * 0.5), b=f(cy - s * 0.1),
                                                           c=f(cx - s * 0.6), d=f(cy - s * 0.8),
                                                           e=f(cx + s * 0.1), g_=f(cy - s * 0.6),
                                                           h=f(cx + s * 0.25), i=f(cy - s * 0.1)),
               col, stroke=None, opacity=0.85)
    return o_


def letter_mark(cx, cy, ch, size, col=PAPER):
    return text(cx, cy + size * 0.36, ch, size, col)


def share_icon(cx, cy, s, col=PAPER):
    o_ = line(cx - s * 0.6, cy, cx + s * 0.6, cy - s * 0.6, col, sw=s * 0.2)
    o_ += line(cx - s * 0.6, cy, cx + s * 0.6, cy + s * 0.6, col, sw=s * 0.2)
    for (x, y) in ((cx - s * 0.6, cy), (cx + s * 0.6, cy - s * 0.6), (cx + s * 0.6, cy + s * 0.6)):
        o_ += circle(x, y, s * 0.3, col, stroke=None)
    return o_


def film_icon(cx, cy, s, col=PAPER):
    o_ = rect(cx - s, cy - s * 0.7, s * 2, s * 1.4, col, stroke=None, rx=s * 0.2)
    o_ += poly([(cx - s * 0.3, cy - s * 0.4), (cx + s * 0.5, cy), (cx - s * 0.3, cy + s * 0.4)], SEA_D, stroke=None)
    for i in range(4):
        x = cx - s * 0.8 + i * s * 0.5
        o_ += rect(x, cy - s * 0.62, s * 0.22, s * 0.16, SEA_D, stroke=None)
        o_ += rect(x, cy + s * 0.46, s * 0.22, s * 0.16, SEA_D, stroke=None)
    return o_


def ticket_icon(cx, cy, s, col=PAPER, ink=WOOD_D):
    d = ("M{a} {b} H{c} V{d} A{r} {r} 0 0 0 {c} {e} V{g_} H{a} V{e} A{r} {r} 0 0 0 {a} {d} Z").format(
        a=f(cx - s), b=f(cy - s * 0.6), c=f(cx + s), d=f(cy - s * 0.2), e=f(cy + s * 0.2), g_=f(cy + s * 0.6),
        r=f(s * 0.2))
    o_ = path(d, col, stroke=darker(col, 0.7), sw=1.5)
    o_ += line(cx + s * 0.35, cy - s * 0.5, cx + s * 0.35, cy + s * 0.5, ink, sw=1.5, stroke_dasharray="2 2")
    o_ += poly(star_pts(cx - s * 0.25, cy, s * 0.38, s * 0.16), RED, stroke=None)
    return o_


def bulb(cx, cy, s):
    o_ = circle(cx, cy - s * 0.15, s * 0.62, "#ffe27a", stroke="#a4851a", sw=2)
    o_ += rect(cx - s * 0.28, cy + s * 0.42, s * 0.56, s * 0.32, "#8a90a0", stroke="#4a5060", sw=1.5, rx=2)
    o_ += path("M{a} {b} L{c} {d} L{e} {b}".format(a=f(cx - s * 0.2), b=f(cy + s * 0.38), c=f(cx), d=f(cy - s * 0.1),
                                                 e=f(cx + s * 0.2)), "none", stroke="#c98a1a", sw=1.6)
    o_ += path("M{a} {b} A{r} {r} 0 0 1 {c} {d}".format(a=f(cx - s * 0.42), b=f(cy - s * 0.2), r=f(s * 0.42),
                                                      c=f(cx - s * 0.1), d=f(cy - s * 0.55)), "none",
               stroke="#fff6c8", sw=2.5, stroke_linecap="round")
    for a in (-150, -110, -70, -30):
        r = math.radians(a)
        o_ += line(cx + s * 0.78 * math.cos(r), cy - s * 0.15 + s * 0.78 * math.sin(r), cx + s * 0.98 * math.cos(r),
                   cy - s * 0.15 + s * 0.98 * math.sin(r), "#ffe27a", sw=2.5)
    return o_


def book_icon(cx, cy, s):
    o_ = path("M{a} {b} Q{c} {d} {x} {b} V{e} Q{c} {g_} {a} {e} Z".format(
        a=f(cx - s), b=f(cy - s * 0.55), c=f(cx - s * 0.5), d=f(cy - s * 0.75), x=f(cx), e=f(cy + s * 0.6),
        g_=f(cy + s * 0.4)), PAPER, stroke="#8a6d4a", sw=1.8)
    o_ += path("M{a} {b} Q{c} {d} {x} {b} V{e} Q{c} {g_} {a} {e} Z".format(
        a=f(cx + s), b=f(cy - s * 0.55), c=f(cx + s * 0.5), d=f(cy - s * 0.75), x=f(cx), e=f(cy + s * 0.6),
        g_=f(cy + s * 0.4)), PAPER, stroke="#8a6d4a", sw=1.8)
    for i in range(3):
        y = cy - s * 0.3 + i * s * 0.25
        o_ += line(cx - s * 0.8, y, cx - s * 0.2, y - s * 0.05, "#b8a27a", sw=1.5)
    o_ += path("M{a} {b} q{c} -{d} {e} 0".format(a=f(cx + s * 0.2), b=f(cy), c=f(s * 0.15), d=f(s * 0.3),
                                               e=f(s * 0.3)), "none", stroke=RED, sw=2, stroke_dasharray="3 2")
    o_ += close_icon(cx + s * 0.7, cy - s * 0.15, s * 0.1, col=RED, sw=2)
    return o_


def skip_icon(cx, cy, s, col=PAPER):
    o_ = poly([(cx - s, cy - s * 0.6), (cx - s * 0.1, cy), (cx - s, cy + s * 0.6)], col, stroke=None)
    o_ += poly([(cx - s * 0.15, cy - s * 0.6), (cx + s * 0.75, cy), (cx - s * 0.15, cy + s * 0.6)], col, stroke=None)
    o_ += rect(cx + s * 0.75, cy - s * 0.6, s * 0.22, s * 1.2, col, stroke=None)
    return o_


def hourglass(cx, cy, s):
    o_ = rect(cx - s * 0.6, cy - s, s * 1.2, s * 0.16, WOOD_D, stroke="#4d3120", sw=1.5)
    o_ += rect(cx - s * 0.6, cy + s * 0.84, s * 1.2, s * 0.16, WOOD_D, stroke="#4d3120", sw=1.5)
    o_ += path("M{a} {b} L{c} {b} L{x} {y} Z M{a} {d} L{c} {d} L{x} {y} Z".format(
        a=f(cx - s * 0.45), b=f(cy - s * 0.84), c=f(cx + s * 0.45), x=f(cx), y=f(cy), d=f(cy + s * 0.84)),
        "#dcecf2", stroke="#5a6f7d", sw=1.5)
    o_ += poly([(cx - s * 0.25, cy - s * 0.45), (cx + s * 0.25, cy - s * 0.45), (cx, cy - s * 0.05)], BRASS,
               stroke=None)
    o_ += poly([(cx - s * 0.4, cy + s * 0.8), (cx + s * 0.4, cy + s * 0.8), (cx, cy + s * 0.45)], BRASS, stroke=None)
    return o_


def cloud_off(cx, cy, s):
    d = ("M{a} {b} A{r1} {r1} 0 0 1 {c} {d} A{r2} {r2} 0 0 1 {e} {g_} A{r1} {r1} 0 0 1 {h} {b} Z").format(
        a=f(cx - s * 0.8), b=f(cy + s * 0.4), r1=f(s * 0.38), c=f(cx - s * 0.5), d=f(cy - s * 0.15),
        r2=f(s * 0.5), e=f(cx + s * 0.45), g_=f(cy - s * 0.1), h=f(cx + s * 0.8))
    o_ = path(d, "#dcecf2", stroke="#5a6f7d", sw=2)
    o_ += line(cx - s * 0.8, cy - s * 0.7, cx + s * 0.8, cy + s * 0.8, RED, sw=s * 0.16)
    return o_


def bell(cx, cy, s):
    o_ = path("M{a} {b} C{a} {c} {d} {e} {x} {e} C{g_} {e} {h} {c} {h} {b} L{i} {j} H{k} Z".format(
        a=f(cx - s * 0.6), b=f(cy + s * 0.3), c=f(cy - s * 0.4), d=f(cx - s * 0.4), e=f(cy - s * 0.75), x=f(cx),
        g_=f(cx + s * 0.4), h=f(cx + s * 0.6), i=f(cx + s * 0.8), j=f(cy + s * 0.6), k=f(cx - s * 0.8)),
        BRASS, stroke="#7d6410", sw=2)
    o_ += circle(cx, cy + s * 0.72, s * 0.16, BRASS, stroke="#7d6410", sw=1.5)
    o_ += path("M{a} {b} C{a} {c} {d} {e} {x} {e}".format(a=f(cx - s * 0.4), b=f(cy + s * 0.1), c=f(cy - s * 0.3),
                                                        d=f(cx - s * 0.2), e=f(cy - s * 0.55), x=f(cx)),
               "none", stroke="#f6e39a", sw=2)
    return o_


def arrow_up(cx, cy, s, col=PAPER):
    return poly([(cx, cy - s), (cx + s * 0.8, cy - s * 0.1), (cx + s * 0.35, cy - s * 0.1), (cx + s * 0.35, cy + s),
                 (cx - s * 0.35, cy + s), (cx - s * 0.35, cy - s * 0.1), (cx - s * 0.8, cy - s * 0.1)], col,
                stroke=darker(col, 0.7), sw=1.5)


def bag_icon(cx, cy, s, col=PAPER):
    o_ = path("M{a} {b} a{r} {r} 0 0 1 {d} 0".format(a=f(cx - s * 0.35), b=f(cy - s * 0.35), r=f(s * 0.35),
                                                    d=f(s * 0.7)), "none", stroke=col, sw=s * 0.14)
    o_ += path(rrect_path(cx - s * 0.7, cy - s * 0.4, s * 1.4, s * 1.2, s * 0.15), col, stroke=darker(col, 0.7), sw=1.5)
    o_ += poly(star_pts(cx, cy + s * 0.2, s * 0.38, s * 0.16), BRASS, stroke=None)
    return o_


# ---------------------------------------------------------------- pieces

def wide_button(book, name, face, desc, use, at, w=150, h=52, icon=None):
    b = pill_button(0, 0, w, h - 4, face=face)
    if icon:
        b += circle(26, 24, 15, PAPER, stroke="#b8a27a", sw=1.5) + icon(26, 24)
    book.add(name, w, h, b, shows=desc, use=use, at=at)


def gift_box(lid=True, body=True, dim=False, ribbon=RED, box="#4f8fb3"):
    """Gift box drawn with its bottom centre at 0, 0 (box 84 wide, 62 high, lid 94 x 22 on top)."""
    bx = box if not dim else "#8c98a0"
    rb = ribbon if not dim else "#a08c88"
    s = ""
    if body:
        s += shadow_ellipse(0, 1, 50, 6, 0.25)
        s += rect(-42, -62, 84, 62, bx, stroke=darker(bx, 0.55), sw=2.2)
        s += rect(-42, -62, 26, 62, lighter(bx, 0.15), stroke=None, opacity=0.6)
        s += rect(-8, -62, 16, 62, rb, stroke=darker(rb, 0.6), sw=1.5)
    if lid:
        s += rect(-47, -84, 94, 22, darker(bx, 0.9), stroke=darker(bx, 0.55), sw=2.2, rx=3)
        s += rect(-9, -84, 18, 22, rb, stroke=darker(rb, 0.6), sw=1.5)
        s += path("M0 -84 C-10 -104 -34 -104 -26 -90 C-22 -84 -10 -84 0 -84 Z", rb, stroke=darker(rb, 0.6), sw=1.8)
        s += path("M0 -84 C10 -104 34 -104 26 -90 C22 -84 10 -84 0 -84 Z", rb, stroke=darker(rb, 0.6), sw=1.8)
        s += circle(0, -85, 5, rb, stroke=darker(rb, 0.6), sw=1.5)
        s += line(-40, -80, -12, -80, lighter(bx, 0.35), sw=2, opacity=0.8)
    return s


def earn_panel(book):
    W, H = 600, 400
    b = panel(0, 0, W, H)
    b += header_band(170, 14, 260, 40)
    # gift alcove on the left
    b += path(rrect_path(28, 96, 228, 262, 14), "#e6d6b4", stroke="#b8a27a", sw=2)
    b += path("M40 340 H244", "none", stroke="#cdbb94", sw=3)
    for i in range(7):
        a = math.radians(-90 + (i - 3) * 22)
        b += line(142 + 40 * math.cos(a), 230 + 40 * math.sin(a), 142 + 110 * math.cos(a), 230 + 110 * math.sin(a),
                  "#f2e6c8", sw=10, opacity=0.9)
    book.add("earn-panel", W, H, b,
             shows="Earn-coins panel: wooden frame, title ribbon, a paper alcove with light rays on the left for "
                   "the gift box, room on the right for the offers",
             use="mcEarnCoins background (dtxt = earn_title on the ribbon, centre 300, 34; coin_btn at 24, 14; "
                 "balance: coin-counter at 426, 52 with txtCoins in its well; gift box at 142, 300 (bottom centre); "
                 "offer_gift caption centred at 142, 344; offers at 276 / 436, 116 / 196 / 276; btnClose centre "
                 "588, 12)", at="100, 40")
    for look, face in (("green", GREEN), ("yellow", BRASS)):
        w, h = 120, 40
        b = path("M2 %d V14 A12 12 0 0 1 14 2 H%d A12 12 0 0 1 %d 14 V%d Z" % (h, w - 14, w - 2, h), face,
                 stroke=darker(face, 0.55), sw=2)
        b += line(14, 7, w - 14, 7, lighter(face, 0.3), sw=2)
        b += coin(20, 22, 10, shine=False)
        book.add("tab-coins-%s" % look, w, h, b,
                 shows="%s tab with a coin" % ("Green (selected)" if look == "green" else "Yellow (not selected)"),
                 use="coin_btn's look child %s (caption coin_tab centred at 68, 22)" % look,
                 at="in mcEarnCoins at 24, 14")
    # gift box frames
    W2, H2 = 156, 160
    book.add("gift-box-closed", W2, H2, g(gift_box() + poly(star_pts(40, -96, 7, 3, 4), "#fff6c8", stroke=None)
             + poly(star_pts(-44, -40, 5, 2, 4), "#fff6c8", stroke=None), transform="scale(1.3)"), ox=-78, oy=-150,
             shows="Blue gift box tied with a red bow, two sparkles: the gift is due",
             use="mcGiftBox frame 1", at="bottom centre at 142, 300 of mcEarnCoins (pivot = bottom centre)")
    wb = gift_box(dim=True) + circle(30, -30, 18, PAPER, stroke="#8a6d4a", sw=2)
    wb += circle(30, -30, 14, "none", stroke="#c8b894", sw=1.5) + line(30, -30, 30, -40, INK, sw=2.2)
    wb += line(30, -30, 37, -26, INK, sw=2.2) + circle(30, -30, 1.8, INK, stroke=None)
    book.add("gift-box-waiting", W2, H2, g(wb, transform="scale(1.3)"), ox=-78, oy=-150,
             shows="The gift box greyed, with a clock badge: not due yet", use="mcGiftBox frame 2",
             at="bottom centre at 142, 300 of mcEarnCoins")
    book.add("gift-box-base", W2, H2, g(gift_box(lid=False) + rect(-38, -60, 76, 8, "#1d3c52", stroke=None,
                                                                 opacity=0.5), transform="scale(1.3)"),
             ox=-78, oy=-150, shows="The open gift box without its lid",
             use="mcGiftBox frame 3: the opening animation's box", at="bottom centre at 142, 300 of mcEarnCoins")
    lid = gift_box(body=False)
    book.add("gift-box-lid", 156, 78, g(lid, transform="scale(1.3) translate(0 73)"), ox=-78, oy=-52,
             shows="The gift box's lid with its bow (pivot at the lid's centre)",
             use="opening animation: frames 1-20 shake (rotation +-6), 20-40 lift to y -60 and turn 25 degrees, "
                 "then fade", at="pivot at 142, 205 of mcEarnCoins at rest")
    burst = ""
    for i in range(16):
        a = math.radians(i * 22.5)
        a2 = math.radians(i * 22.5 + 8)
        burst += poly([(0, 0), (90 * math.cos(a), 90 * math.sin(a)), (90 * math.cos(a2), 90 * math.sin(a2))],
                      "#ffe27a", stroke=None, opacity=0.55 if i % 2 else 0.35)
    burst += circle(0, 0, 30, "#fff6c8", stroke=None, opacity=0.6)
    book.add("gift-burst", 180, 180, burst, ox=-90, oy=-90,
             shows="Golden light rays (turn and scale them)", use="opening animation: grows from 0.2 to 1 while "
             "the lid lifts, turns slowly", at="pivot at 142, 240 of mcEarnCoins")
    cs = ""
    for (x, y, r) in ((-30, -10, 11), (0, -30, 13), (28, -8, 11), (-12, 14, 10), (16, 16, 10)):
        cs += coin(x, y, r)
    book.add("gift-coins", 90, 80, cs, ox=-45, oy=-46, shows="A cluster of five coins",
             use="opening animation: rises out of the box (y 280 -> 190 of mcEarnCoins) and scales 0.5 -> 1",
             at="pivot travels 142, 280 -> 142, 190")
    for i, amount in enumerate((100, 110, 120, 130, 140, 145, 150), 1):
        w, h = 150, 56
        b = path(rrect_path(2, 4, w - 3, h - 4, 26), "#000", stroke=None, opacity=0.3)
        b += path(rrect_path(1, 1, w - 4, h - 5, 25), RED, stroke="#7e241b", sw=2)
        b += path(rrect_path(5, 5, w - 12, h - 13, 21), "#fbe9a6", stroke="#a4851a", sw=1.5)
        b += coin(28, 25, 17)
        b += text(94, 35, "+%d" % amount, 28, "#7e241b")
        # drawn from its top-left corner, registered at its pivot
        book.add("gift-amount-%d" % amount, w, h, g(b, transform="translate(-75 -28)"), ox=-75, oy=-28,
                 shows="Plate reading +%d with a coin" % amount,
                 use="coinNo frame %d (the gift's amount, %d coins)" % (i, amount),
                 at="pivot at 142, 170 of mcEarnCoins (pops in at frame 72: scale 0 -> 1.1 -> 1)")
    # offers: 150 x 64 buttons with a round icon and a label area
    offers = [
        ("offer-share-f", "#3b5b98", lambda: letter_mark(30, 30, "f", 30), "the f-mark share offer, open",
         "mcFBShare frame 1 (btnFBShare; label offer_share, badge +50)", "+50"),
        ("offer-share-bird", "#3f9bd1", lambda: bird(29, 31, 12), "the bird-mark share entry, open",
         "mcTwitterShare frame 1 (btnTwitterShare; label offer_share, badge +50)", "+50"),
        ("offer-share-gplus", "#c4513f", lambda: letter_mark(26, 30, "g", 26) + text(40, 27, "+", 16, PAPER),
         "the g+ share entry, open", "mcGoogleShare frame 1 (btnGoogleShare; label offer_share, badge +50)", "+50"),
        ("offer-video", SEA_D, lambda: film_icon(30, 30, 13), "the rewarded-video offer",
         "mcWatchVideo (label offer_video, badge +10)", "+10"),
        ("offer-promo", WOOD_M, lambda: ticket_icon(30, 30, 14), "the promotion offer",
         "btnGetPromoCode (label offer_promo)", None),
    ]
    for name, face, icon, desc, use, badge in offers:
        for taken in ((False, True) if name.startswith("offer-share") else (False,)):
            w, h = 150, 64
            fc = face if not taken else "#9a9288"
            b = path(rrect_path(2, 4, w - 3, h - 4, 14), "#000", stroke=None, opacity=0.25)
            b += path(rrect_path(1, 1, w - 4, h - 5, 14), BRASS, stroke="#6e560c", sw=2)
            b += path(rrect_path(5, 5, w - 12, h - 13, 10), fc, stroke=darker(fc, 0.6), sw=1.5)
            b += circle(30, 30, 20, darker(fc, 0.8), stroke=darker(fc, 0.55), sw=1.5)
            b += icon()
            if badge and not taken:
                b += path(rrect_path(104, -2, 44, 22, 11), RED, stroke="#7e241b", sw=1.5)
                b += text(126, 14, badge, 14, PAPER)
            if taken:
                b += circle(128, 12, 11, GREEN, stroke="#3b5a27", sw=1.5) + check_icon(128, 12.5, 5.5, sw=2.5)
            book.add(name + ("-taken" if taken else ""), w, h, b,
                     shows="Offer button: %s%s" % (desc, " — taken: greyed with a green check" if taken else ""),
                     use=use.replace("frame 1", "frame 2").replace("label offer_share", "label offer_taken")
                     if taken else use,
                     at="in mcEarnCoins; label (92 wide) centred at 100, 30 of the button")
    # notices
    for name, icon, desc, use in (
            ("notice-offline", lambda: cloud_off(62, 100, 34), "a cloud struck through: the gift clock is out of reach",
             "mcSeverNotConnect (txt = offline_title centred at 200, 48; dtxt1 = offline_text centred at 222, 104; "
             "reconnectBtn at 126, 150; btnClose centre 394, 8)"),
            ("notice-not-due", lambda: hourglass(62, 100, 36), "an hourglass: the next gift is not due yet",
             "mcGiftNotFound (txt = gift_not_due centred at 222, 100; btnClose centre 394, 8)"),
            ("notice-thanks", lambda: circle(62, 100, 30, GREEN, stroke="#3b5a27", sw=2)
             + share_icon(60, 100, 14), "a green share disc: thanks for sharing",
             "twitterMc, the panel's share notice (txt = share_thanks centred at 222, 100; btnClose centre 394, 8)")):
        W, H = 400, 214
        b = panel(0, 0, W, H, paper="#fbf3e2")
        if name == "notice-offline":  # the only notice with a heading over its text
            b += line(120, 72, 372, 72, "#e3d3b0", sw=2)
        b += icon()
        book.add(name, W, H, b, shows="Notice: paper panel with %s" % desc, use=use,
                 at="100, 90 of mcEarnCoins (screen 200, 130)")
    wide_button(book, "button-reconnect", SEA_D, "Blue pill button with a retry arrow disc",
                "reconnectBtn of mcSeverNotConnect (label reconnect centred at 104, 24)", "126, 150 of the notice",
                w=170, icon=lambda cx, cy: path("M{a} {b} A8 8 0 1 1 {c} {d}".format(a=f(cx - 7), b=f(cy - 2),
                                                                                  c=f(cx - 3), d=f(cy + 7)),
                                                "none", stroke=SEA_D, sw=3.5, stroke_linecap="round")
                + poly([(cx - 12, cy - 4), (cx - 2, cy - 6), (cx - 7, cy + 2)], SEA_D, stroke=None))


def pay_panels(book):
    W, H = 440, 310
    b = panel(0, 0, W, H)
    b += header_band(110, 14, 220, 38)
    b += circle(78, 126, 50, "#e6d6b4", stroke="#b8a27a", sw=2)   # icon medallion
    b += paper_well(142, 76, 270, 102)
    b += paper_well(28, 196, 150, 40)                               # balance well
    b += coin(48, 216, 14)
    book.add("pay-panel", W, H, b,
             shows="Payment panel: title ribbon, a medallion for the kind's icon, a paper well for the message, "
                   "a balance well with a coin",
             use="CoinPanelMc background for mcHintPuzzle, mcSkipPuzzle and mcWalkthrough (title centred at 220, 33; "
                 "message (dark, 250 wide) centred at 277, 127; txtCoins (dark text) in the balance well x 68..172, y 202..230; pay-icon-* at "
                 "38, 86; chk_box at 28, 246 with dont_ask (left-aligned, 200 wide) from x 82, centred on y 270; btnConfirm at 266, 216; btnClose "
                 "centre 428, 12)", at="180, 95")
    for name, icon, desc in (("hint", lambda: bulb(40, 42, 30), "a glowing light bulb"),
                             ("walkthrough", lambda: book_icon(40, 40, 30), "an open book with a dotted route"),
                             ("skip", lambda: circle(40, 40, 30, SEA_D, stroke="#1d3c52", sw=2) + skip_icon(42, 40, 18),
                              "a blue disc with a skip-forward mark")):
        book.add("pay-icon-%s" % name, 80, 80, icon(), shows="Payment icon: %s" % desc,
                 use="in the medallion of the %s panel (both pages)" % name, at="38, 86 of the panel")
    for price in (5, 25):
        w, h = 64, 40
        b = poly([(2, 20), (16, 3), (62, 3), (62, 37), (16, 37)], BRASS, stroke="#6e560c", sw=2)
        b += circle(15, 20, 3.5, "#fbf3e2", stroke="#6e560c", sw=1)
        b += text(40, 28, str(price), 20, "#4a3608")
        book.add("pay-price-%d" % price, w, h, b, shows="Brass price tag reading %d" % price,
                 use="on the medallion of the %s (both pages)" % ("hint panel" if price == 5 else
                                                                  "skip and walkthrough panels"),
                 at="86, 150 of the panel")
    b = sq_button(48, 48, face=PAPER, ring=WOOD_M, r=8)
    book.add("checkbox-box", 48, 48, b, shows="An empty paper tick box in a wooden rim",
             use="chk_box frame 1 (unticked); frame 2 = this with checkbox-tick over it", at="28, 246 of the panel")
    b = path("M9 24 L19 34 L40 6", "none", stroke=GREEN, sw=7, stroke_linecap="round", stroke_linejoin="round")
    b += path("M9 24 L19 34 L40 6", "none", stroke="#8fc26a", sw=2.5, stroke_linecap="round", stroke_linejoin="round")
    book.add("checkbox-tick", 48, 48, b, shows="A green tick that overshoots the box a little",
             use="chk_box frame 2, over checkbox-box at the same place", at="28, 246 of the panel")
    wide_button(book, "button-confirm", GREEN, "Green pill button with a check disc",
                "btnConfirm on the enough page (label pay_yes centred at 99, 24)", "266, 216 of the panel",
                w=160, icon=lambda cx, cy: check_icon(cx, cy, 7, col=GREEN, sw=3.5))
    wide_button(book, "button-earn", BRASS, "Brass pill button with a coin disc",
                "btnConfirm on the not-enough page (label pay_earn centred at 99, 24)", "266, 216 of the panel",
                w=160, icon=lambda cx, cy: coin(cx, cy, 11))


def popups(book):
    # version popup
    W, H = 400, 250
    b = panel(0, 0, W, H)
    b += header_band(90, 14, 220, 38)
    b += circle(70, 118, 40, GREEN, stroke="#3b5a27", sw=2) + arrow_up(70, 118, 22)
    b += paper_well(124, 74, 250, 88)
    book.add("version-panel", W, H, b, shows="Version popup: title ribbon, a green up-arrow medallion, a message well",
             use="version popup (txt1 = version_title centred at 200, 33; txt2 = version_text centred at 249, 118; "
                 "goStoreBtn at 105, 178; closeBtn centre 388, 12)", at="200, 110")
    wide_button(book, "button-store", GREEN, "Green pill button with a shopping-bag disc",
                "goStoreBtn (label version_update centred at 114, 24)", "105, 178 of the version popup", w=190,
                icon=lambda cx, cy: bag_icon(cx, cy + 1, 12, col=GREEN))
    # social popup
    W, H = 420, 240
    b = panel(0, 0, W, H)
    b += paper_well(30, 28, 360, 74)
    for x in (105, 210, 315):
        b += ellipse(x, 194, 36, 6, "#000", opacity=0.15)
    book.add("social-panel", W, H, b, shows="Social popup: paper message well above three button places",
             use="socialPopUps (txt = social_text centred at 210, 65; twitter_btn centre 105, 160, google_btn 210, 160, "
                 "facebook_btn 315, 160; mcClose centre 408, 12)", at="190, 50 (clear of the more-games panel)")
    for name, face, icon, what, inst in (
            ("bird", "#3f9bd1", lambda: bird(-2, 2, 16), "a bird mark", "twitter_btn (S1)"),
            ("gplus", "#c4513f", lambda: letter_mark(-5, 0, "g", 30) + text(13, -2, "+", 20, PAPER), "a g+ mark",
             "google_btn (S2)"),
            ("f", "#3b5b98", lambda: letter_mark(0, 1, "f", 36), "an f mark", "facebook_btn (S3)")):
        b = round_button(0, 0, 30, face=face) + icon()
        book.add("button-social-%s" % name, 68, 68, b, ox=-34, oy=-34,
                 shows="Round brass-rimmed button with %s (generic, not a company logo)" % what,
                 use="%s of socialPopUps" % inst, at="see social-panel")
    # more games panel and app icons: the top 20 units stay clear, so a game's buttons just above
    # the panel's place (y 320 in gameMc) are not covered by it
    W, H = 710, 150
    b = path(rrect_path(3, 24, W - 4, H - 25, 16), "#000", stroke=None, opacity=0.3)
    b += path(rrect_path(1, 20, W - 4, H - 24, 16), WOOD_D, stroke="#4d3120", sw=2.5)
    b += path(rrect_path(8, 50, W - 18, H - 60, 10), "#2a1d15", stroke="#4d3120", sw=1.5)
    b += header_band(235, 14, 240, 32, SEA_D)
    book.add("more-games-panel", W, H, b,
             shows="Wooden shelf with a title ribbon for seven app buttons, clear along its top 20 units",
             use="MoreGames (placed in gameMc at 45, 320; title more_games centred at 355, 30; app buttons "
                 "A1..A6 and the store button O2 scaled 0.8 at 25 + 98 k, 58 for k = 0..6)",
             at="45, 320 (inside gameMc)")
    marks = ["key", "compass", "ship", "shell", "lighthouse", "star", "puzzle", "map", "lock", "anchor", "fish",
             "moon", "gem", "book", "lantern", "bottle"]
    faces = [RED, SEA_D, "#2f6b66", WOOD_M, "#6b4a7a", "#a4851a", GREEN, "#8e3a2e", SEA_M, "#a9d3e6", "#c26a2a",
             "#2a3550", "#3f6863", "#7a5f56", "#5a6f7d", "#6b8a3c"]
    for i, mk in enumerate(marks, 1):
        face = faces[i - 1]
        b = path(rrect_path(3, 5, 86, 86, 20), "#000", stroke=None, opacity=0.3)
        b += path(rrect_path(1, 1, 86, 86, 20), face, stroke=darker(face, 0.55), sw=2)
        b += path(rrect_path(6, 6, 76, 40, 16), lighter(face, 0.18), stroke=None, opacity=0.6)
        b += app_mark(mk, 44, 46)
        b += path(rrect_path(1, 1, 86, 86, 20), "none", stroke=BRASS, sw=2.5)
        book.add("app-icon-%02d" % i, 90, 92, b, shows="App-icon style link button: %s on a rounded tile" % mk,
                 use="link button A%d (another app of the maker)" % i, at="on MoreGames: 25 + 98 k, 58 (scaled 0.8)")
    b = path(rrect_path(3, 5, 86, 86, 20), "#000", stroke=None, opacity=0.3)
    b += path(rrect_path(1, 1, 86, 86, 20), PAPER, stroke="#8a6d4a", sw=2)
    b += bag_icon(44, 40, 24, col=GREEN)
    for k in range(5):
        b += poly(star_pts(16 + k * 14, 74, 6, 2.6), BRASS, stroke="#7d6410", sw=0.8)
    b += path(rrect_path(1, 1, 86, 86, 20), "none", stroke=BRASS, sw=2.5)
    book.add("button-store-page", 90, 92, b, shows="Paper tile with a green shopping bag and five stars",
             use="link buttons O1 and O2 (the application's own store page)",
             at="O1 on the section choice at 738, 418 (scaled 0.6); O2 on MoreGames at 613, 58 (scaled 0.8)")


def app_mark(mk, cx, cy):
    P = PAPER
    if mk == "key":
        return key_item(cx, cy, 26)
    if mk == "compass":
        return (circle(cx, cy, 24, P, stroke="#8a6d4a", sw=2) + poly([(cx, cy - 20), (cx + 6, cy), (cx, cy + 20),
                                                                    (cx - 6, cy)], RED, stroke=None)
                + poly([(cx, cy + 20), (cx + 6, cy), (cx - 6, cy)], SEA_D, stroke=None) + circle(cx, cy, 3, BRASS))
    if mk == "ship":
        return (path("M{a} {b} H{c} L{d} {e} H{g_} Z".format(a=f(cx - 26), b=f(cy + 8), c=f(cx + 26), d=f(cx + 18),
                                                             e=f(cy + 22), g_=f(cx - 18)), WOOD_M, sw=2)
                + line(cx, cy + 8, cx, cy - 24, WOOD_D, sw=3)
                + poly([(cx + 2, cy - 22), (cx + 22, cy + 4), (cx + 2, cy + 4)], P, sw=1.5)
                + poly([(cx - 2, cy - 14), (cx - 18, cy + 4), (cx - 2, cy + 4)], P, sw=1.5))
    if mk == "shell":
        o_ = path("M{a} {b} A26 26 0 0 1 {c} {b} L{x} {d} Z".format(a=f(cx - 26), b=f(cy + 2), c=f(cx + 26),
                                                                  x=f(cx), d=f(cy + 22)), "#f2b8a0", sw=2)
        for k in range(-2, 3):
            o_ += line(cx, cy + 20, cx + k * 11, cy - 18 + abs(k) * 6, "#c07a60", sw=1.5)
        return o_
    if mk == "lighthouse":
        return screens.lighthouse(cx, cy + 24, 40)
    if mk == "star":
        return poly(star_pts(cx, cy, 26, 11), BRASS, stroke="#7d6410", sw=2)
    if mk == "puzzle":
        return path("M{a} {b} h14 a6 6 0 1 1 12 0 h14 v14 a6 6 0 1 0 0 12 v14 h-40 Z".format(a=f(cx - 20),
                                                                                       b=f(cy - 20)), P,
                    stroke="#8a6d4a", sw=2)
    if mk == "map":
        return (poly([(cx - 26, cy - 18), (cx - 9, cy - 24), (cx + 9, cy - 18), (cx + 26, cy - 24), (cx + 26, cy + 18),
                      (cx + 9, cy + 24), (cx - 9, cy + 18), (cx - 26, cy + 24)], SAND, stroke="#8a6d4a", sw=2)
                + path("M{a} {b} q10 -16 20 -4 t18 -10".format(a=f(cx - 18), b=f(cy + 10)), "none", stroke=RED, sw=2,
                       stroke_dasharray="3 3") + close_icon(cx + 20, cy - 8, 3.5, col=RED, sw=2.5))
    if mk == "lock":
        return (path("M{a} {b} V{c} a12 12 0 0 1 24 0 V{b}".format(a=f(cx - 12), b=f(cy), c=f(cy - 10)), "none",
                     stroke="#c9ccd4", sw=6) + rect(cx - 20, cy - 2, 40, 28, BRASS, sw=2, rx=4)
                + circle(cx, cy + 10, 4, INK, stroke=None) + rect(cx - 1.5, cy + 10, 3, 9, INK, stroke=None))
    if mk == "anchor":
        return g(gamebuttons_anchor(), transform="translate(%s %s)" % (f(cx), f(cy)))
    if mk == "fish":
        return (path("M{a} {b} q22 -20 40 0 q-18 20 -40 0 Z".format(a=f(cx - 24), b=f(cy)), "#f0932b", sw=2)
                + poly([(cx + 14, cy), (cx + 28, cy - 12), (cx + 28, cy + 12)], "#f0932b", sw=2)
                + circle(cx - 12, cy - 3, 2.5, INK, stroke=None))
    if mk == "moon":
        return path("M{a} {b} A24 24 0 1 0 {c} {d} A18 18 0 1 1 {a} {b} Z".format(a=f(cx + 6), b=f(cy - 24),
                                                                                 c=f(cx + 22), d=f(cy + 12)),
                    "#f3e7c4", sw=2)
    if mk == "gem":
        return (poly([(cx - 22, cy - 8), (cx - 10, cy - 22), (cx + 10, cy - 22), (cx + 22, cy - 8), (cx, cy + 24)],
                     "#6fc3d8", stroke="#2f6b7c", sw=2)
                + path("M{a} {b} H{c} M{d} {e} L{x} {g_} L{h} {e}".format(a=f(cx - 22), b=f(cy - 8), c=f(cx + 22),
                                                                           d=f(cx - 10), e=f(cy - 22), x=f(cx),
                                                                           g_=f(cy - 8), h=f(cx + 10)),
                       "none", stroke="#2f6b7c", sw=1.5))
    if mk == "book":
        return book_icon(cx, cy, 26)
    if mk == "lantern":
        return (rect(cx - 12, cy - 14, 24, 30, "#ffe3a0", stroke="#5a4a1a", sw=2, rx=3)
                + poly([(cx - 15, cy - 14), (cx, cy - 26), (cx + 15, cy - 14)], INK, stroke=None)
                + rect(cx - 14, cy + 16, 28, 5, INK, stroke=None) + line(cx, cy - 14, cx, cy + 16, "#5a4a1a", sw=1.5))
    if mk == "bottle":
        return (path("M{a} {b} V{c} H{d} V{b} a18 18 0 0 1 -6 -4 Z".format(a=f(cx - 6), b=f(cy - 10), c=f(cy - 24),
                                                                          d=f(cx + 6)), "none", stroke=None)
                + rect(cx - 5, cy - 26, 10, 14, "#a9d3e6", stroke="#2f5d7c", sw=1.5)
                + ellipse(cx, cy + 6, 20, 18, "#a9d3e6", stroke="#2f5d7c", sw=2)
                + path("M{a} {b} L{c} {b} L{x} {d} Z".format(a=f(cx - 10), b=f(cy + 12), c=f(cx + 10), x=f(cx),
                                                            d=f(cy - 4)), P, stroke=None)
                + rect(cx - 4, cy - 30, 8, 6, WOOD_M, stroke=None))
    return ""


def gamebuttons_anchor():
    from .gamebuttons import m_anchor, FY
    return g(m_anchor(0), transform="translate(0 %s)" % f(38 - FY))


def stand_ins(book):
    # full-screen ad stand-in
    W, H = 800, 480
    b = rect(0, 0, W, H, "#0d141c", stroke=None, opacity=0.9)
    b += path(rrect_path(100, 44, 600, 392, 18), "#1d2a38", stroke=BRASS, sw=3)
    b += rect(100, 44, 600, 36, "none", stroke=None)
    b += path("M118 62 H682", "none", stroke="#33475c", sw=24, stroke_linecap="round")
    # the stand-in poster: a ship in a bottle on a warm ground
    b += path(rrect_path(130, 96, 540, 316, 12), "#e9a77a", stroke="#8a5a3b", sw=2)
    b += rect(130, 300, 540, 112, "#d9a66b", stroke=None)
    b += ellipse(400, 300, 200, 70, "#a9d3e6", stroke="#2f5d7c", sw=3, opacity=0.9)
    b += rect(590, 270, 60, 60, "#a9d3e6", stroke="#2f5d7c", sw=3, rx=8)
    b += rect(646, 284, 18, 32, WOOD_M, stroke="#5e3b25", sw=2, rx=3)
    b += path("M300 330 Q400 320 500 330 L480 350 H320 Z", WOOD_M, stroke="#5e3b25", sw=2)
    b += line(400, 330, 400, 250, WOOD_D, sw=4)
    b += poly([(404, 254), (460, 320), (404, 320)], PAPER, stroke="#b8a27a", sw=2)
    b += poly([(396, 266), (350, 320), (396, 320)], PAPER, stroke="#b8a27a", sw=2)
    b += path("M250 300 q20 -8 40 0 t40 0 t40 0 t40 0 t40 0 t40 0 t40 0", "none", stroke=SEA_M, sw=4)
    book.add("ad-frame", W, H, b,
             shows="Full-screen ad stand-in: dark veil, a brass-edged frame with a header strip and a stand-in "
                   "poster (a ship in a bottle)",
             use="desktop full-screen ad overlay (ad_label centred at 400, 62; button-close centre 684, 60)", at="0, 0")
    b = rect(0, 0, W, H, "#05080c", stroke=None, opacity=0.94)
    b += path(rrect_path(80, 40, 640, 400, 16), "#101820", stroke=SEA_M, sw=3)
    b += path("M98 60 H702", "none", stroke="#24384d", sw=24, stroke_linecap="round")
    b += rect(100, 82, 600, 300, "#24384d", stroke="#0d141c", sw=2)
    b += screens.vault_door_small(400, 232, 70)
    b += circle(400, 232, 30, "#0d141c", stroke=None, opacity=0.5) + play_icon(404, 232, 16)
    b += path(rrect_path(110, 398, 580, 22, 11), "#0d141c", stroke="#33475c", sw=1.5)
    book.add("video-frame", W, H, b,
             shows="Rewarded video stand-in: a dark screen frame showing a vault door with a play mark and a "
                   "progress groove",
             use="desktop rewarded video overlay (video_label centred at 400, 60; progress: loaderbar-fill at "
                 "114, 400 scaled 580/240 in x times the watched share; button-close centre 704, 56)", at="0, 0")
    # rating dialog
    W, H = 420, 270
    b = panel(0, 0, W, H)
    b += header_band(90, 14, 240, 38)
    b += paper_well(30, 64, 360, 70)
    for k in range(5):
        b += poly(star_pts(110 + k * 50, 168, 20, 8.5), BRASS, stroke="#7d6410", sw=2)
        b += poly(star_pts(108 + k * 50, 165, 8, 3.5), "#f6e39a", stroke=None, opacity=0.8)
    book.add("rating-dialog", W, H, b, shows="Rating dialog: title ribbon, message well, five brass stars",
             use="desktop rating prompt (rate_title centred at 210, 33; rate_text or rate_text_start centred at "
                 "210, 99; Rate: button-wide-green at 50, 206; Later: button-wide-blue at 220, 206)", at="190, 105")
    # share dialog
    W, H = 460, 290
    b = panel(0, 0, W, H)
    b += header_band(110, 14, 240, 38)
    b += path(rrect_path(30, 64, 120, 136, 8), NIGHT_M, stroke="#121c26", sw=2)
    b += screens.vault_door_small(90, 132, 34)
    b += paper_well(166, 64, 264, 136)
    book.add("share-dialog", W, H, b, shows="Share dialog: title ribbon, a picture card with the vault door, a text well",
             use="desktop share dialog (share_title centred at 230, 33; share_text centred at 298, 132; Share: "
                 "button-wide-green at 20, 218; Cancel: button-wide-blue at 160, 218; Fail: button-wide-red at "
                 "300, 218)", at="170, 95")
    for name, face in (("green", GREEN), ("blue", SEA_D), ("red", RED), ("brass", BRASS)):
        wide_button(book, "button-wide-%s" % name, face, "Plain %s pill button" % name,
                    "labelled buttons of the stand-in dialogs (label centred at 70, 24)", "see the dialogs",
                    w=140)
    # push notice
    W, H = 380, 64
    b = path(rrect_path(2, 4, W - 3, H - 4, 14), "#000", stroke=None, opacity=0.3)
    b += path(rrect_path(1, 1, W - 4, H - 5, 14), NIGHT_M, stroke=BRASS, sw=2)
    b += bell(34, 30, 18)
    book.add("push-notice", W, H, b, shows="Dark banner with a brass bell",
             use="push registration notice (push_text from 64, 30, left-aligned); slides in from y -64",
             at="210, 8")


def build(book):
    earn_panel(book)
    pay_panels(book)
    popups(book)
    stand_ins(book)
