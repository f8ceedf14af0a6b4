#!/usr/bin/env python3
"""Writes the game-screen furniture of every game module (assets/framework/art/*.svg) and PICTURES.md.

Deterministic. Usage:
    python3 assets/framework/tools/make_framework_art.py [--out assets/framework/art] [--mockup /tmp/mock.svg]
The mock-up (optional) is a full game screen with every fixed piece in place, for checking the layout.
"""
import argparse
import math
import os
import sys
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
sys.path.insert(0, HERE)
from mvkit.palette import (BRASS, FRAME_WOOD, GREEN, INK, PAPER, RED, SAND, SEA_D, SEA_L, SEA_M,  # noqa: E402
                           WOOD_D)
from mvkit.svg import (Book, circle, darker, ellipse, f, lighter, line, path, poly, rect, rrect,  # noqa: E402
                       rrect_path, shadow, star_pts, text)
from artkit import (arrow_icon, bulb, close_icon, coin, dark_well, header_band, house_icon, panel,  # noqa: E402
                    paper_well, pill_button, play_icon, restart_icon, round_button, speaker, sq_button, waves)

# ---------------------------------------------------------------- the fixed layout (stage units)
HUD_H = 40
COL_X, COL_Y, COL_W, COL_H = 710, 40, 90, 440
SLOT = 70
SLOT_CX = 749                      # slot centres on the stage: x 749, y 111 + 74 (k - 1)
SLOT_Y0, SLOT_PITCH = 111, 74
CONTENT_X, CONTENT_Y = 679, 70     # mcContent, so that (mcContent.x + 70, nums + slot.y + 70) is a slot centre
TRACK_X, TRACK_Y, TRACK_W, TRACK_H = 787, 76, 10, 366
BTN = 36
HUD_BTN_Y = 2
HUB_BTNS = [("language", 604), ("walkthrough", 643), ("rate", 682), ("share", 721), ("main-menu", 760)]
VIEW_CX = 355                      # centre of the view area x 0..710, y 40..480
VIEW_CY = 260


def hud(book):
    # the strip
    b = rect(0, 0, 800, HUD_H, FRAME_WOOD, stroke=None)
    for k, y in enumerate((0, 13, 26)):
        b += rect(0, y, 800, 13, ("#5d4232", "#563d2e", "#5a4030")[k], stroke=None)
        b += line(0, y + 0.5, 800, y + 0.5, "#47322a", sw=1, opacity=0.8)
    for x in (150, 395, 560, 705):
        b += line(x, 1, x, 38, "#47322a", sw=1.2, opacity=0.7)
    b += line(0, 1.2, 800, 1.2, "#7a5a44", sw=1.5, opacity=0.8)
    b += rect(0, HUD_H - 4, 800, 4, BRASS, stroke=None)
    b += line(0, HUD_H - 4, 800, HUD_H - 4, "#f0d77a", sw=1, opacity=0.8)
    b += line(0, HUD_H - 0.5, 800, HUD_H - 0.5, "#6e560c", sw=1)
    for x in (6, 170, 402, 594, 794):
        b += circle(x, HUD_H - 2, 1.3, "#8d7212", stroke=None)
    book.add("hud-bar", 800, HUD_H, b, shows="The top strip: dark wooden planks with a brass trim along its lower edge",
             use="game views, bottom layer of the fixed frame", at="0, 0", place=(0, 0))

    # pause
    b = sq_button(0, 0, BTN, BTN)
    b += rrect(11, 10, 5, 15, 1.5, PAPER, stroke=darker(PAPER, 0.7), sw=1.2)
    b += rrect(20, 10, 5, 15, 1.5, PAPER, stroke=darker(PAPER, 0.7), sw=1.2)
    book.add("button-pause", BTN, BTN, b, shows="Blue square button with two pause bars",
             use="pausebut", at="4, 2", place=(4, HUD_BTN_Y))

    # sound switch
    for state in ("on", "off"):
        b = sq_button(0, 0, BTN, BTN)
        b += speaker(13.5, 17.5, 7.5)
        if state == "on":
            b += waves(16.5, 17.5, 8.5)
        else:
            b += circle(25, 23, 6.6, RED, stroke="#7e241b", sw=1.2) + close_icon(25, 23, 2.8, sw=2.2)
        book.add("button-sound-%s" % state, BTN, BTN, b,
                 shows="Blue square button: speaker %s" % ("with sound waves" if state == "on" else "with a red cross badge"),
                 use="btnMute frame %d (sound %s)" % (1 if state == "on" else 2, state), at="44, 2",
                 place=(44, HUD_BTN_Y) if state == "on" else None)

    # clock field
    w, h = 98, 30
    b = shadow(rrect_path(0, 0, w, h, 15), 1, 2, 0.25)
    b += rrect(0, 0, w, h, 15, WOOD_D, stroke="#4d3120", sw=1.8)
    b += dark_well(26, 4, w - 31, h - 8, 8)
    # a small brass clock face
    b += circle(14, 15, 10.5, BRASS, stroke="#7d6410", sw=1.5)
    b += circle(14, 15, 7.8, PAPER, stroke="#a4851a", sw=1)
    for k in range(12):
        a = math.radians(k * 30)
        b += line(14 + 6.2 * math.cos(a), 15 + 6.2 * math.sin(a), 14 + 7 * math.cos(a), 15 + 7 * math.sin(a), INK, sw=0.8)
    b += line(14, 15, 14, 10, INK, sw=1.6) + line(14, 15, 17.5, 16.5, INK, sw=1.6) + circle(14, 15, 1.2, RED, stroke=None)
    book.add("clock-field", w, h, b, shows="Wooden plate with a small brass clock at the left and a dark well for the time",
             use="behind timeText (light text, 16 bold, centred in the well x 26..93, y 4..26 of the plate; "
                 "fits \"100:00\")", at="88, 5", place=(88, 5))

    # coin counter
    w, h = 98, 30
    b = shadow(rrect_path(0, 0, w, h, 15), 1, 2, 0.25)
    b += rrect(0, 0, w, h, 15, WOOD_D, stroke="#4d3120", sw=1.8)
    b += dark_well(26, 4, w - 31, h - 8, 8)
    b += coin(14, 15, 11)
    book.add("coin-counter", w, h, b, shows="Wooden plate with a brass coin at the left and a dark well for the balance",
             use="behind txtCoins (light text, 16 bold, in the well x 26..93, y 4..26 of the plate)", at="192, 5",
             place=(192, 5))

    # hover name field
    w, h = 290, 30
    b = shadow(rrect_path(0, 0, w, h, 8), 1, 2, 0.25)
    b += rrect(0, 0, w, h, 8, WOOD_D, stroke="#4d3120", sw=1.8)
    b += paper_well(4, 4, w - 8, h - 8, 5)
    # small brass tacks
    for x in (9, w - 9):
        b += circle(x, 15, 1.6, BRASS, stroke="#7d6410", sw=0.6)
    book.add("name-field", w, h, b, shows="Wooden frame with a paper label for the name of the hovered item",
             use="behind txtObject (dark text, 15 bold, centred in x 14..276, y 4..26 of the frame); show and hide it "
                 "together with txtObject in games 1 and 21", at="300, 5", place=(300, 5))

    # the buttons that reach the hub
    # language: a globe
    b = sq_button(0, 0, BTN, BTN)
    cx, cy, r = 18, 17.5, 10
    b += circle(cx, cy, r, SEA_L, stroke=PAPER, sw=2)
    b += path("M{a} {b} A{r} {r} 0 0 1 {a} {c}".format(a=cx, b=cy - r, r=r, c=cy + r), "none", stroke=PAPER, sw=1)
    b += ellipse(cx, cy, 4.5, r, "none", stroke=PAPER, sw=1.5)
    b += line(cx, cy - r, cx, cy + r, PAPER, sw=1.5)
    b += line(cx - r, cy, cx + r, cy, PAPER, sw=1.5)
    b += path("M{a} {b} Q{cx} {c} {d} {b}".format(a=cx - 8.6, b=cy - 5, cx=cx, c=cy - 3, d=cx + 8.6), "none", stroke=PAPER, sw=1.2)
    b += path("M{a} {b} Q{cx} {c} {d} {b}".format(a=cx - 8.6, b=cy + 5, cx=cx, c=cy + 7, d=cx + 8.6), "none", stroke=PAPER, sw=1.2)
    b += path("M12 14 L15 12 L17 15 L14 19 Z M21 19 L24 18 L25 22 L22 24 Z", GREEN, stroke=None, opacity=0.9)
    book.add("button-language", BTN, BTN, b, shows="Blue square button with a globe",
             use="lan_btn inside LangButtonMc", at="%d, 2" % HUB_BTNS[0][1], place=(HUB_BTNS[0][1], HUD_BTN_Y))

    # walkthrough: an open guide book with a route and a flag
    b = sq_button(0, 0, BTN, BTN, face=GREEN)
    b += path("M18 11 C14 9 9 9 6.5 10.5 L6.5 26 C9 24.5 14 24.5 18 26.5 Z", PAPER, stroke="#6d6450", sw=1.3)
    b += path("M18 11 C22 9 27 9 29.5 10.5 L29.5 26 C27 24.5 22 24.5 18 26.5 Z", SAND, stroke="#6d6450", sw=1.3)
    b += path("M9 22 C11 18 13 21 15 16", "none", stroke=RED, sw=1.4, stroke_dasharray="1.6 1.6", stroke_linecap="round")
    b += path("M21 21 C23 15 25 19 27 14", "none", stroke=RED, sw=1.4, stroke_dasharray="1.6 1.6", stroke_linecap="round")
    b += line(27, 14, 27, 9.5, INK, sw=1.1) + poly([(27, 9.5), (30.5, 10.8), (27, 12.2)], RED, stroke=None)
    book.add("button-walkthrough", BTN, BTN, b,
             shows="Green square button with an open guide book showing a dotted route and a flag",
             use="mcc inside WalkthroughButtonMc", at="%d, 2" % HUB_BTNS[1][1], place=(HUB_BTNS[1][1], HUD_BTN_Y))

    # rate: a gold star
    b = sq_button(0, 0, BTN, BTN)
    b += poly(star_pts(18, 18.5, 11, 4.8), "#f2c94c", stroke="#8d6d10", sw=1.4)
    b += path("M14.5 14.5 L18 8.5", "none", stroke="#fff3c4", sw=1.3, stroke_linecap="round", opacity=0.9)
    book.add("button-rate", BTN, BTN, b, shows="Blue square button with a gold star",
             use="RatingButtonMc, every language frame the same picture", at="%d, 2" % HUB_BTNS[2][1],
             place=(HUB_BTNS[2][1], HUD_BTN_Y))

    # share: three joined dots
    b = sq_button(0, 0, BTN, BTN)
    pts = [(24.5, 10.5), (11, 17.5), (24.5, 24.5)]
    b += line(pts[0][0], pts[0][1], pts[1][0], pts[1][1], PAPER, sw=2.2)
    b += line(pts[2][0], pts[2][1], pts[1][0], pts[1][1], PAPER, sw=2.2)
    for (x, y) in pts:
        b += circle(x, y, 4.2, PAPER, stroke=darker(PAPER, 0.7), sw=1.2)
    book.add("button-share", BTN, BTN, b, shows="Blue square button with the share mark (three joined dots)",
             use="ShareButtonMc", at="%d, 2" % HUB_BTNS[3][1], place=(HUB_BTNS[3][1], HUD_BTN_Y))

    # main menu: a house on red
    b = sq_button(0, 0, BTN, BTN, face=RED)
    b += house_icon(18, 17, 10.5)
    book.add("button-main-menu", BTN, BTN, b, shows="Red square button with a house",
             use="MainMeneumc inside MainMenuButtonMc (on the game views)", at="%d, 2" % HUB_BTNS[4][1],
             place=(HUB_BTNS[4][1], HUD_BTN_Y))


def inventory(book):
    # column panel
    w, h = COL_W, COL_H
    b = rect(0, 0, w, h, FRAME_WOOD, stroke=None)
    for k in range(3):
        b += rect(k * 30, 0, 30, h, ("#5d4232", "#563d2e", "#5a4030")[k], stroke=None)
        b += line(k * 30 + 0.5, 0, k * 30 + 0.5, h, "#47322a", sw=1, opacity=0.8)
    b += line(1.5, 0, 1.5, h, "#2f2119", sw=3)           # edge against the view
    b += line(4, 0, 4, h, "#7a5a44", sw=1, opacity=0.7)
    # recessed bed for the slots and the track
    b += rrect(2.5, 34, 85.5, 374, 7, "#3b2a20", stroke="#2a1d15", sw=1.5)
    b += line(8, 36, 84, 36, "#20160f", sw=2, opacity=0.8)
    b += line(8, 406.5, 84, 406.5, "#6e5443", sw=1, opacity=0.7)
    for y in (4, h - 4):
        for x in (8, 82):
            b += circle(x, y, 1.6, "#8d7212", stroke=None)
    book.add("inventory-panel", w, h, b,
             shows="The inventory column: dark wooden planks with a recessed bed for the slots and the scroll track",
             use="game views, under mcContent and mcScrollbar", at="710, 40", place=(COL_X, COL_Y))

    # slot frame (around its centre)
    s = SLOT / 2.0
    b = rrect(-s, -s, SLOT, SLOT, 9, "#d9c49a", stroke="#6e5443", sw=2)
    b += rrect(-s + 3, -s + 3, SLOT - 6, SLOT - 6, 7, "#e8d8b4", stroke="#b89c6c", sw=1.2)
    b += path("M{a} {b} V{c} Q{a} {c0} {d} {c0} H{e}".format(a=f(-s + 4.5), b=f(s - 10), c=f(-s + 11),
                                                            c0=f(-s + 4.5), d=f(-s + 11), e=f(s - 10)),
              "none", stroke="#c7b089", sw=3, opacity=0.9)
    b += path("M{a} {b} H{c} Q{d} {b} {d} {e} V{h}".format(a=f(-s + 12), b=f(s - 4.5), c=f(s - 11), d=f(s - 4.5),
                                                          e=f(s - 11), h=f(-s + 12)),
              "none", stroke="#f7ecd2", sw=2, opacity=0.9)
    for (x, y) in ((-s + 6, -s + 6), (s - 6, -s + 6), (-s + 6, s - 6), (s - 6, s - 6)):
        b += circle(x, y, 1.8, BRASS, stroke="#7d6410", sw=0.6)
    book.add("slot-frame", SLOT, SLOT, b, ox=-s, oy=-s,
             shows="One inventory slot: a sand-coloured recessed tile with a wooden rim and brass corner pins",
             use="every slot i1..i53 (i1..i66): in every frame of the slot clip, under that frame's item picture (both centred)",
             at="centre 749, 111 + 74 (k - 1) for slot k (container: 70, 41 + 74 (k - 1) inside mcContainer; "
                "mcContent at 679, 70)",
             place=None)
    # highlight ring (hover / just landed)
    b = rrect(-s - 1, -s - 1, SLOT + 2, SLOT + 2, 10, "none", stroke="#ffd75e", sw=3.5)
    b += rrect(-s + 2, -s + 2, SLOT - 4, SLOT - 4, 8, "none", stroke="#fff1b8", sw=1.2, opacity=0.8)
    book.add("slot-highlight", SLOT + 4, SLOT + 4, b, ox=-s - 2, oy=-s - 2,
             shows="Gold ring around a slot (optional: hover, or a flash when a pick-up lands)",
             use="optional overlay on a slot, centred on it", at="on a slot's centre", place=None)

    # scroll arrows
    for name, d in (("up", -1), ("down", 1)):
        w, h = 72, 32
        b = shadow(rrect_path(0, 0, w, h, 8), 1, 2, 0.28)
        b += rrect(0, 0, w, h, 8, BRASS, stroke="#6e560c", sw=1.8)
        b += rrect(3.5, 3.5, w - 7, h - 7, 5.5, WOOD_D, stroke="#4d3120", sw=1.4)
        b += line(10, 7, w - 10, 7, lighter(WOOD_D, 0.25), sw=1.6, opacity=0.7)
        cy = 16.5
        b += poly([(36, cy + d * 7.5), (24, cy - d * 6.5), (48, cy - d * 6.5)], PAPER, stroke="#9d8a66", sw=1.4)
        book.add("button-scroll-%s" % name, w, h, b,
                 shows="Brass-rimmed wooden tab with %s-pointing triangle" % ("an up" if d < 0 else "a down"),
                 use="the scrollbar's %s button (scrolls the slots %s)" % (name, "towards slot 1" if d < 0 else "towards the last slots"),
                 at="713, 42" if d < 0 else "713, 446", place=(713, 42) if d < 0 else (713, 446))

    # track and thumb
    b = rrect(0, 0, TRACK_W, TRACK_H, 5, "#1f150f", stroke="#4d3120", sw=1.2)
    b += line(3.5, 5, 3.5, TRACK_H - 5, "#120c08", sw=1.5, opacity=0.8)
    book.add("scroll-track", TRACK_W, TRACK_H, b, shows="Slim dark groove for the scroll thumb",
             use="mcScrollbar, track (the thumb runs from y 0 to %d of the track)" % (TRACK_H - 56),
             at="787, 76", place=(TRACK_X, TRACK_Y))
    th = 56
    b = rrect(0, 0, TRACK_W, th, 5, BRASS, stroke="#6e560c", sw=1.2)
    b += line(3.3, 6, 3.3, th - 6, "#f0d77a", sw=1.4, opacity=0.9)
    for y in (th / 2 - 5, th / 2, th / 2 + 5):
        b += line(3, y, 7, y, "#8d7212", sw=1.2)
    book.add("scroll-thumb", TRACK_W, th, b, shows="Brass capsule with grip lines, the scroll thumb",
             use="mcScrollbar, thumb (drag); y = 76 + fraction x 310 on the stage", at="787, 76 (fraction 0)",
             place=(TRACK_X, TRACK_Y))


def navigation(book):
    # back arrow: bottom centre of every close-up
    w, h = 84, 40
    b = shadow(rrect_path(0, 0, w, h, 14), 1.2, 2.5, 0.3)
    b += rrect(0, 0, w, h, 14, BRASS, stroke="#6e560c", sw=2)
    b += rrect(4, 4, w - 8, h - 8, 10, SEA_D, stroke="#1d3c52", sw=1.5)
    b += line(14, 8.5, w - 14, 8.5, lighter(SEA_D, 0.3), sw=2, opacity=0.7)
    b += poly([(42, 31), (27, 15), (35, 15), (35, 10), (49, 10), (49, 15), (57, 15)], PAPER, stroke="#9d8a66", sw=1.5)
    book.add("button-back-arrow", w, h, b, shows="Wide blue button with a downward arrow: step back out of a close-up",
             use="downbtn on every close-up (zoom) view", at="313, 436 (centre 355, 456)", place=(313, 436))

    # close button: top right of every inner view (drawn around its centre)
    r = 20
    b = round_button(0, 0, r, face=RED)
    b += close_icon(0, 0, 6.5, sw=4)
    book.add("button-close", 2 * r + 4, 2 * r + 5, b, ox=-r - 1, oy=-r - 1,
             shows="Round red button with a brass rim and a white cross",
             use="closeBtn on every inner (iner) view", at="centre 682, 68", place=(682, 68))

    # room-to-room arrows
    for name, d in (("left", -1), ("right", 1)):
        w, h = 44, 84
        b = shadow(rrect_path(0, 0, w, h, 14), 1.5, 2.5, 0.28)
        b += rrect(0, 0, w, h, 14, BRASS, stroke="#6e560c", sw=2)
        b += rrect(4, 4, w - 8, h - 8, 10, SEA_D, stroke="#1d3c52", sw=1.5)
        b += line(12, 9, w - 12, 9, lighter(SEA_D, 0.3), sw=2, opacity=0.7)
        b += poly([(22 + d * 11, 42), (22 - d * 7, 25), (22 - d * 7, 59)], PAPER, stroke="#9d8a66", sw=1.5)
        book.add("arrow-room-%s" % name, w, h, b,
                 shows="Tall brass-rimmed blue tab with a %s-pointing triangle" % name,
                 use="a room button (main<k>) at the %s edge of a room" % name,
                 at="4, 218" if d < 0 else "662, 218", place=(4, 218) if d < 0 else (662, 218))

    # fly-in glow
    defs = ('<radialGradient id="glow" cx="0" cy="0" r="50" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#fff6c8" stop-opacity="0.95"/>'
            '<stop offset="0.45" stop-color="#ffd75e" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#ffb52e" stop-opacity="0"/></radialGradient>')
    b = circle(0, 0, 50, "url(#glow)", stroke=None)
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        b += line(math.cos(a) * 26, math.sin(a) * 26, math.cos(a) * 40, math.sin(a) * 40, "#fff1b8", sw=2.5, opacity=0.7)
    book.add("flyin-glow", 100, 100, b, ox=-50, oy=-50, defs=defs,
             shows="Soft gold glow with short rays, drawn around its centre",
             use="under the item picture in every frame of tweenMc_<n> (the fly-in); also usable on a landing slot",
             at="follows the fly-in (centred on the item)", place=None)


def hints(book):
    r = 22
    for state in ("closed", "open"):
        b = round_button(0, 0, r, face=("#3f6f8f" if state == "closed" else "#e0a526"),
                         ring=BRASS if state == "closed" else "#f2d26b")
        b += bulb(0, 0.5, 11.5, lit=(state == "open"))
        book.add("hint-%s" % state, 2 * r + 4, 2 * r + 5, b, ox=-r - 1, oy=-r - 1,
                 shows=("Round blue button with an unlit light bulb" if state == "closed"
                        else "Round golden button with a lit bulb and rays"),
                 use="HintButtonMc frame %d (%s)" % ((1, "closed") if state == "closed" else (2, "open")),
                 at="per view, drawn around its centre; suggested centre 630, 70 (top right of the view, clear of an "
                    "inner view's close button at 682, 68 and of game 1's hotspots)",
                 place=(630, 70) if state == "closed" else None)
    # the open hint's card
    w, h = 300, 150
    b = shadow(rrect_path(0, 0, w, h, 10), 2.5, 4, 0.3)
    b += rrect(0, 0, w, h, 10, PAPER, stroke="#9d8a66", sw=2)
    b += rrect(6, 6, w - 12, h - 12, 7, "none", stroke="#d9c9a4", sw=1.5, stroke_dasharray="5 4")
    b += circle(28, 28, 15, "#e0a526", stroke="#8d6d10", sw=1.5)
    b += bulb(28, 28.5, 8, lit=True)
    book.add("hint-card", w, h, b,
             shows="Paper card with a dashed border and a small lit bulb at the top left",
             use="HintButtonMc frame 2, behind the hint's picture or baked hint text (content area x 48..288, "
                 "y 14..138 of the card); beside the button: for a button at 630, 70 the card's top-left corner at "
                 "302, 48 (its right edge 28 left of the button's centre); for a button in the left half, 28 right of it",
             at="per view", place=None)
    # the badge of a closed hint: its price where hints are paid, "0" where they are free
    w, h = 34, 20
    for name, face, rim, price, shows in (
            ("hint-price-badge", RED, "#7e241b", "5", "Red price badge reading 5 beside a small coin"),
            ("hint-free-badge", GREEN, darker(GREEN, 0.6), "0", "Green badge reading 0 beside a small coin")):
        b = shadow(rrect_path(-w / 2, -h / 2, w, h, 10), 1, 1.5, 0.3)
        b += rrect(-w / 2, -h / 2, w, h, 10, face, stroke=rim, sw=1.5)
        b += text(-6.5, 5.5, price, 15, PAPER)
        b += coin(8, 0, 6.5, shine=False)
        book.add(name, w + 3, h + 3, b, ox=-w / 2 - 1, oy=-h / 2 - 1,
                 shows=shows + " (drawn around its centre)",
                 use="reduced, the child of HintButtonMc, on frames 1 and 2 (FwHintBadge frame %s)"
                     % ("1, where hints are paid" if price == "5" else "2, where hints are free"),
                 at="centre 17, -17 from the hint button's centre",
                 place=(630 + 17, 70 - 17) if price == "5" else None)


def panels(book):
    # dim veil
    b = rect(0, 0, 800, 480, "#0d141c", stroke=None, opacity=0.6)
    book.add("overlay-dim", 800, 480, b, shows="Translucent dark veil over the whole stage",
             use="PausePanelMc frame 2 (bottom layer), under the saved-game popup", at="0, 0", place=None)

    # pause panel
    W, H = 300, 232
    b = panel(0, 0, W, H)
    b += header_band(50, 14, 200, 36)
    # stopped pocket watch with pause bars
    cx, cy = 150, 100
    b += circle(cx, cy - 31, 5, "none", stroke="#8d7212", sw=3)
    b += rect(cx - 5, cy - 30, 10, 6, BRASS, stroke="#6e560c", sw=1.2)
    b += circle(cx, cy, 27, BRASS, stroke="#6e560c", sw=2)
    b += circle(cx, cy, 21, PAPER, stroke="#a4851a", sw=1.5)
    b += rrect(cx - 8, cy - 10, 6, 20, 1.5, SEA_D, stroke="#1d3c52", sw=1.2)
    b += rrect(cx + 2, cy - 10, 6, 20, 1.5, SEA_D, stroke="#1d3c52", sw=1.2)
    book.add("pause-panel", W, H, b,
             shows="Wooden panel with a title ribbon and a brass pocket watch showing the pause mark",
             use="PausePanelMc frame 2, over overlay-dim; optional title (pause_title) on the ribbon, centre 150, 32",
             at="205, 128 (centre 355, 244)", place=None)
    r = 34
    b = round_button(0, 0, r, face=GREEN)
    b += play_icon(3, 0, 14)
    book.add("button-resume", 2 * r + 4, 2 * r + 5, b, ox=-r - 1, oy=-r - 1,
             shows="Round green button with a play triangle", use="MC, the pause panel's resume button",
             at="centre 355, 300 (150, 172 inside the panel)", place=None)

    # saved-game popup
    W, H = 440, 270
    b = panel(0, 0, W, H)
    b += paper_well(36, 30, W - 72, 104, 8)
    # a small bookmark ribbon on the well: a saved place
    b += path("M386 26 H404 V58 L395 51 L386 58 Z", RED, stroke="#7e241b", sw=1.5)
    book.add("popup-panel", W, H, b,
             shows="Wooden panel with a paper well for the message and a red bookmark",
             use="StartPopupMc, bottom layer; lang1 (the message, dark text) in the well x 36..404, y 30..134",
             at="180, 100", place=None)
    bw, bh = 180, 56
    for name, face, icon in (("continue", GREEN, "play"), ("start-over", RED, "restart")):
        b = pill_button(0, 0, bw, bh - 4, face=face)
        b += circle(28, 26, 17, PAPER, stroke="#b8a27a", sw=1.5)
        if icon == "play":
            b += play_icon(30, 26, 8.5, col=GREEN)
        else:
            b += restart_icon(28, 26.5, 8.5, col=RED, sw=3.2)
        book.add("button-%s" % name, bw, bh, b,
                 shows="%s pill button with a %s disc at the left and room for a word" % (
                     "Green" if face == GREEN else "Red", "play" if icon == "play" else "circular-arrow"),
                 use=("btnContinue of StartPopupMc (word 'Continue' baked at centre 108, 25); also continuebtn on "
                      "\"start\"" if name == "continue" else
                      "btnPlay of StartPopupMc (words 'Start over' baked at centre 108, 25)"),
                 at=("in the popup 34, 180 (stage 214, 280); continuebtn on \"start\", game 1: 180, 326" if name == "continue"
                     else "in the popup 226, 180 (stage 406, 280)"), place=None)

    # language frame
    W, H = 600, 340
    b = panel(0, 0, W, H)
    b += header_band(170, 16, 260, 38)
    gx, gy = 138, 35
    b += circle(gx, gy, 17, SEA_M, stroke="#1d3c52", sw=1.5)
    b += ellipse(gx, gy, 7.5, 17, "none", stroke=PAPER, sw=1.4)
    b += line(gx - 17, gy, gx + 17, gy, PAPER, sw=1.4) + line(gx, gy - 17, gx, gy + 17, PAPER, sw=1.4)
    b += paper_well(28, 66, W - 56, H - 94, 8)
    book.add("language-frame", W, H, b,
             shows="Wide wooden panel with a title ribbon, a globe and a paper bed for the language list",
             use="the frame the hub's language list shows on over a game (title on the ribbon, centre 300, 35; "
                 "list area x 28..572, y 66..312)", at="100, 70", place=None)


def screens(book):
    # start: Play
    r = 56
    b = round_button(0, 0, r, face=RED)
    b += play_icon(4, 0, 24)
    book.add("button-play", 2 * r + 4, 2 * r + 5, b, ox=-r - 1, oy=-r - 1,
             shows="Big round red button with a brass rim and a play triangle (may pulse: drawn around its centre)",
             use="playbtn on \"start\"",
             at="game 1: centre 270, 232 (below the title band, over the sea)", place=None)
    # instructions: go
    r = 36
    b = round_button(0, 0, r, face=GREEN)
    b += arrow_icon(1, 0, 17, 1)
    book.add("button-go", 2 * r + 4, 2 * r + 5, b, ox=-r - 1, oy=-r - 1,
             shows="Round green button with a right arrow", use="backbtn on \"inst\" (into the game)",
             at="centre 724, 424 (bottom right, beside the instructions' paper)", place=None)
    # instructions board
    W, H = 620, 380
    b = panel(0, 0, W, H)
    b += header_band(180, 16, 260, 38)
    b += paper_well(28, 68, W - 56, H - 96, 8)
    book.add("instructions-panel", W, H, b,
             shows="Large wooden board with a title ribbon and a paper bed for the instructions",
             use="\"inst\", under the baked instructions (title on the ribbon, centre 310, 35; text x 40..580, y 76..340)",
             at="40, 40", place=None)
    # end: score panel (compact, to sit in a band of the end screen's background)
    W, H = 330, 150
    b = panel(0, 0, W, H)
    b += header_band(75, 12, 180, 34)
    mx, my = 62, 94
    b += path("M%d %d L%d %d L%d %d L%d %d L%d %d Z" % (mx - 14, my + 12, mx - 22, my + 42, mx - 12, my + 37, mx - 7, my + 47, mx - 2, my + 16),
              SEA_D, stroke="#1d3c52", sw=1.5)
    b += path("M%d %d L%d %d L%d %d L%d %d L%d %d Z" % (mx + 14, my + 12, mx + 22, my + 42, mx + 12, my + 37, mx + 7, my + 47, mx + 2, my + 16),
              RED, stroke="#7e241b", sw=1.5)
    b += circle(mx, my, 24, BRASS, stroke="#6e560c", sw=2)
    b += circle(mx, my, 18, "#dcb73a", stroke="#a4851a", sw=1.2)
    b += poly(star_pts(mx, my + 1, 13, 5.6), "#fff1b8", stroke="#a4851a", sw=1.2)
    b += dark_well(100, 60, 206, 64, 12)
    book.add("score-panel", W, H, b,
             shows="Compact wooden panel with a title ribbon, a brass star medal and a dark well for the score",
             use="\"cong\": a word (e.g. 'Score') on the ribbon, centre 165, 29, light; score text (light, 40 bold, "
                 "up to 7 digits) centred in the well x 100..306, y 60..124",
             at="game 1: 425, 70 (in the end screen's score band); elsewhere where the end screen leaves room",
             place=None)
    r = 34
    b = round_button(0, 0, r, face=GREEN)
    b += restart_icon(0, 1, 15, sw=5)
    book.add("button-play-again", 2 * r + 4, 2 * r + 5, b, ox=-r - 1, oy=-r - 1,
             shows="Round green button with a circular arrow", use="playagnbtn on \"cong\"",
             at="game 1: centre 530, 290 (under the score panel)", place=None)
    b = round_button(0, 0, r, face=RED)
    b += house_icon(0, 0, 16)
    book.add("button-menu-big", 2 * r + 4, 2 * r + 5, b, ox=-r - 1, oy=-r - 1,
             shows="Round red button with a house", use="MainMeneumc on \"cong\" (back to the hub's menu)",
             at="game 1: centre 660, 290", place=None)
    # the plaque the word "Play" sits on under the button, legible over any start screen
    b = rrect(-49, 1, 98, 26, 13, WOOD_D, stroke="#4d3120", sw=1.8)
    b += line(-38, 5, 38, 5, lighter(WOOD_D, 0.25), sw=1.4, opacity=0.7)
    book.add("word-plaque", 100, 28, b, ox=-50, oy=0, shows="Small dark wooden plaque for a word",
             use="FwPlayButton, under the play button (the word play on it)", at="0, 58 of the button", place=None)


def write_table(book, fn):
    rows = ["# Game-screen furniture",
            "",
            "Written by `../tools/make_framework_art.py` (change the generator and run it again rather than editing the",
            "SVGs). The same pictures in all four games. Units are stage units (800 x 480). \"Origin\" is the",
            "registration point: 0, 0 is the top-left corner; a negative origin means the picture is drawn around its",
            "centre, and \"at\" then gives where that centre stands. \"At\" is the place on the 800 x 480 screen unless",
            "said otherwise. No picture carries a word: the words listed under \"Words\" are baked per language and",
            "laid over the label areas given.",
            "",
            "## Layout of a game screen",
            "",
            "- Top strip (y 0..40, the whole width): pause 4, 2; sound 44, 2; clock 88, 5; coins 192, 5; hover name",
            "  300, 5; then the buttons that reach the hub, each 36 x 36 at y 2: language 604, walkthrough 643, rate",
            "  682, share 721, main menu 760.",
            "- Inventory column (x 710..800, y 40..480): scroll-up tab 713, 42; slots 70 x 70 centred at x 749, y 111,",
            "  185, 259, 333, 407 (five show; pitch 74); scroll-down tab 713, 446; track 787, 76 (10 x 366) with the",
            "  thumb (10 x 56) running y 76..386. Put `mcContent` at 679, 70 and slot k of `mcContainer` (centre",
            "  origin) at 70, 41 + 74 (k - 1): then the fly-in's target (mcContent.x + 70, nums + slot.y + 70) is the",
            "  slot's centre. Mask the slots to y 76..444. The scroll window of the scroll rule is 410 high (y 70..480",
            "  at this mcContent), so its lowest 36 units lie under the down tab: give mcContainer an empty spacer 36",
            "  units high below its last slot (or count the container's height that way), and the last slot scrolls",
            "  fully into view above the tab at fraction 1.",
            "- Views use x 0..710, y 40..480 (centre 355, 260): back arrow bottom centre, close button top right,",
            "  room arrows at the left and right edges, hint buttons where a view needs them.",
            "",
            "| file | size | origin | what it shows | clip / instance | at (x, y) |",
            "|---|---|---|---|---|---|"]
    for it in book.items:
        rows.append("| %s.svg | %s x %s | %s, %s | %s | %s | %s |" % (
            it["name"], f(it["w"]), f(it["h"]), f(it["ox"]), f(it["oy"]), it["shows"], it["use"], it["at"]))
    rows += ["",
             "## Words (baked per language into texts.json, laid over the pictures)",
             "",
             "| picture | word | where |",
             "|---|---|---|",
             "| button-continue | Continue | centre 108, 25 of the button, light text, 20 bold, width up to 130 |",
             "| button-start-over | Start over | centre 108, 25 of the button, light text, 20 bold, width up to 130 |",
             "| popup-panel | the saved-game message (lang1), e.g. 'Continue your saved game?' | the paper well |",
             "| pause-panel | (optional) Paused | the ribbon, centre 150, 32, light text |",
             "| score-panel | Score | ribbon centre 165, 29 (light) |",
             "| instructions-panel | the title and the instructions | ribbon and paper bed |",
             "| language-frame | the language panel's title | ribbon, centre 300, 35 |",
             "",
             "Every other button is an icon and needs no word (play, go, resume, play again, main menu, pause, sound,",
             "language, walkthrough, rate, share, scroll, back, close, room arrows, hints).",
             ""]
    with open(fn, "w", encoding="utf-8") as fh:
        fh.write("\n".join(rows))


def write_mockup(book, fn, extra=()):
    """A full game screen: a plain view background plus every piece that has a place."""
    parts = ['<rect x="0" y="0" width="800" height="480" fill="#6d8a96"/>',
             '<rect x="0" y="300" width="710" height="180" fill="#b59a72"/>']
    by = {it["name"]: it for it in book.items}

    def put(name, x, y):
        it = by[name]
        parts.append('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s %s %s %s" overflow="visible">%s%s</svg>' % (
            f(x + it["ox"]), f(y + it["oy"]), f(it["w"]), f(it["h"]), f(it["ox"]), f(it["oy"]), f(it["w"]), f(it["h"]),
            ("<defs>%s</defs>" % it["defs"]) if it["defs"] else "", it["body"]))

    for it in book.items:
        if it["place"] is not None and it["name"] not in ("scroll-thumb", "hint-price-badge"):
            put(it["name"], *it["place"])
    for k in range(5):
        put("slot-frame", SLOT_CX, SLOT_Y0 + SLOT_PITCH * k)
    for (name, x, y) in extra:
        put(name, x, y)
    put("scroll-thumb", TRACK_X, TRACK_Y)
    put("hint-price-badge", 630 + 17, 70 - 17)
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="800" height="480" viewBox="0 0 800 480">%s</svg>' % "".join(parts)
    with open(fn, "w", encoding="utf-8") as fh:
        fh.write(svg)
    return put


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "art")))
    ap.add_argument("--mockup", default=None)
    a = ap.parse_args()
    book = Book(a.out)
    for step in (hud, inventory, navigation, hints, panels, screens):
        step(book)
    write_table(book, os.path.join(a.out, "PICTURES.md"))
    if a.mockup:
        write_mockup(book, a.mockup, extra=())
    print("wrote %d pictures to %s" % (len(book.items), a.out))


if __name__ == "__main__":
    main()
