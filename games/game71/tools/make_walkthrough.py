#!/usr/bin/env python3
"""Writes ../walkthrough.mvs: game 71 played in the hub from its title to the end screen.

The script names inventory slots by number (mcContainer.i<k>); this generator keeps the inventory
as the game does (a pick-up takes the first free slot, a used item frees its slot and the later
ones move down), so the solution is written by item and the slots come out right.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SLOT = "gameMc.mcContent.mcContainer.i%d"


# The inventory column: slot k stands at 41 + 74 (k - 1) in a window of stage y 76..444; the scroll
# bar's tabs move it one slot at a time, by a fraction of how far the filled slots reach below it.
PITCH, FIRST_Y, COLUMN_Y, WINDOW, BELOW = 74, 41, 70, 410, 71


class Walk:
    def __init__(self):
        self.lines = []
        self.inv = []  # item numbers in slot order
        self.fraction = 0.0  # the scroll bar's
        self.offset = 0      # how far the column is scrolled up

    def overflow(self):
        if not self.inv:
            return 0
        return max(0, FIRST_Y + PITCH * (len(self.inv) - 1) + BELOW - WINDOW)

    def show_slot(self, k):
        """Taps the scroll tabs until slot k is whole in the window (the framework's own arithmetic)."""
        taps = 0
        while True:
            y = COLUMN_Y + FIRST_Y + PITCH * (k - 1) - self.offset
            if 111 <= y <= 409 or taps > 70:
                break
            direction = -1 if y < 111 else 1
            over = self.overflow()
            step = PITCH / over if over > 0 else 1.0
            before = self.fraction
            self.fraction = min(1.0, max(0.0, self.fraction + direction * step))
            self.say("tap gameMc.mcScrollbar.%s" % ("upTab" if direction < 0 else "downTab"), "wait 20")
            if self.fraction != before:
                self.offset = int(over * self.fraction + 0.5)
            taps += 1
        if taps:
            self.say("wait 600")

    def say(self, *lines):
        self.lines += list(lines)

    def note(self, text):
        self.lines += ["", "# " + text]

    def tap(self, path, wait=40):
        self.say("tap gameMc.%s" % path, "wait %d" % wait)

    def go(self, *views):
        for v in views:
            self.tap(v)
            self.say("expect label gameMc %s" % v)

    def back(self, to=None):
        self.tap("downbtn")
        if to:
            self.say("expect label gameMc %s" % to)

    def take(self, path, item):
        self.tap(path, 900)
        self.inv.append(item)
        self.say("expect frame %s %d" % (SLOT % len(self.inv), item))

    def slot(self, item):
        k = self.inv.index(item) + 1
        self.show_slot(k)
        return SLOT % k

    def use(self, item, target, wait=100, keep=False):
        self.say("drag %s gameMc.%s" % (self.slot(item), target), "wait %d" % wait)
        if not keep:
            self.inv.remove(item)

    def refuse(self, item, target):
        """A drop the target does not take: the item flies back to its slot."""
        slot = self.slot(item)
        self.say("drag %s gameMc.%s" % (slot, target), "wait 100", "expect visible %s" % slot,
                 "expect frame %s %d" % (slot, item))

    def open_inner(self, item, label):
        self.say("press %s" % self.slot(item), "release", "wait 40", "expect label gameMc %s" % label)

    def used_up(self, item):
        self.inv.remove(item)

    def collect(self, parent, finds):
        """Each (view, item...) of `finds`: into the close-up, take its items (pick-up pt<item>), back."""
        for view, *items in finds:
            self.go(view)
            for item in items:
                self.take("pt%d.oc" % item, item)
            self.back(parent)

    def lamp_room(self):
        """From the landing up to the lamp room through the two opened doors."""
        self.go("zoom6")
        self.tap("HAnim.zoom2")
        self.go("zoom8")
        self.tap("KAnim.zoom3")

    def clicks(self, path, n, wait=20):
        for _ in range(n):
            self.say("tap gameMc.%s" % path, "wait %d" % wait)


def script(power_first=False):
    """The whole game; with power_first, the computer is switched on before the good signal comes and
    the script ends on its login form, shown the first time after the signal."""
    w = Walk()
    if power_first:
        w.say("# Game 71 in the hub, written by tools/make_walkthrough.py: the computer switched on as soon as",
              "# the power comes, before the good signal; it boots and waits, and shows its login form on the",
              "# first showing after the signal.")
    else:
        w.say("# Game 71 in the hub, written by tools/make_walkthrough.py: the title, the fourth section's page,",
              "# Play, the instructions and the whole solution in the order of its chain, a restart of the hub",
              "# with Continue midway, the computer (a wrong login first, a wrong option first) and the end.")
    w.say(
          "expect frame HubRoot 1", "tap Titlecontinue34", "expect label HubRoot lang", "tap Titlecontinue",
          "expect label HubRoot levelselect", "tap b4", "expect label HubRoot g4", "tap TotalLevel.L71", "wait 4500",
          "expect label gameMc start", "shot game71-start.png", "tap gameMc.playbtn", "wait 50",
          "expect label gameMc inst", "shot game71-inst.png", "tap gameMc.backbtn", "wait 270",
          "expect label gameMc main1", "expect sound arrowsnd_71 1", "shot game71-main1.png")

    w.note("The landing: the Hammer Head in the lobster pots; the beach: the Hammer Stick in the driftwood.")
    w.go("zoom19")
    w.take("pt1.oc", 1)
    w.back("main1")
    w.say("expect hidden gameMc.vi1")
    w.go("main2")
    w.say("shot game71-main2.png")
    w.go("zoom5")
    w.take("pt2.oc", 2)
    w.back("main2")
    w.note("The Hammer Head opens its inner view; the Stick fits it and the Hammer can be taken.")
    w.open_inner(1, "iner1")
    w.say("expect visible gameMc.hint13")
    w.use(2, "HAnim.f", 500)
    w.say("expect hidden gameMc.hint13")
    w.take("HAnim.oc", 39)
    w.say("shot game71-iner1.png")
    w.tap("closeBtn")
    w.used_up(1)
    w.say("expect label gameMc main2", "expect frame %s 39" % w.slot(39))
    w.go("main1", "zoom6")
    w.note("The lighthouse door: the Hammer breaks the padlock and comes back to the same slot.")
    w.say("expect visible gameMc.hint1")
    w.use(39, "HAnim.f", 100, keep=True)
    w.say("expect hidden %s" % w.slot(39), "wait 2600", "expect sound hammerlock_71 1", "expect sound dooropen_71 1",
          "expect visible %s" % w.slot(39), "expect frame %s 39" % w.slot(39), "shot game71-zoom6-open.png")
    w.tap("HAnim.zoom2")
    w.say("expect label gameMc zoom2", "shot game71-zoom2.png")
    w.note("The glass case: the Hammer's second use leaves the inventory; the Key lay behind the glass.")
    w.go("zoom7")
    w.use(39, "HAnim.f", 1500)
    w.say("expect sound hammerglass_71 1", "expect hidden %s" % (SLOT % 1))
    w.take("HAnim.oc", 3)
    w.back("zoom2")
    w.go("zoom8")
    w.use(3, "KAnim.f", 1400)
    w.say("expect sound keyinsert_71 1")
    w.tap("KAnim.zoom3")
    w.say("expect label gameMc zoom3", "shot game71-zoom3.png")

    w.note("The lamp room and the lighthouse floor: Wheels, Ivory, the Magnet, the Screwdriver, two clues.")
    w.collect("zoom3", (("zoom46", 11), ("zoom28", 32)))
    w.go("zoom34")
    w.back("zoom3")
    w.back("zoom2")
    w.collect("zoom2", (("zoom9", 10), ("zoom18", 36), ("zoom26", 29), ("zoom27", 30), ("zoom45", 31)))
    w.go("zoom32")
    w.back("zoom2")
    w.back("zoom6")
    w.back("main1")

    w.note("Sticks on the landing, then the cottage; the Magnet draws the second Key from under the stove.")
    w.collect("main1", (("zoom13", 19), ("zoom20", 20), ("zoom53", 21)))
    w.go("zoom1")
    w.say("shot game71-zoom1.png")
    w.collect("zoom1", (("zoom10", 12), ("zoom11", 22), ("zoom16", 15), ("zoom17", 23), ("zoom24", 24),
                        ("zoom25", 25), ("zoom39", 26), ("zoom43", 16)))
    w.go("zoom51")
    w.back("zoom1")
    w.go("zoom49")
    w.use(36, "MAnim.f", 1800)
    w.take("MAnim.oc", 37)
    w.back("zoom1")
    w.back("main1")

    w.note("The beach: the Rope, a Wheel, a Stone and a Stick; the cliff path: the rest.")
    w.go("main2")
    w.collect("main2", (("zoom21", 17), ("zoom22", 4), ("zoom36", 13, 28)))
    w.go("main1", "main3")
    w.say("shot game71-main3.png")
    w.collect("main3", (("zoom12", 5), ("zoom23", 14), ("zoom4", 27), ("zoom37", 18)))
    w.note("The well: the Bowl's water floats the bucket up, with a Wheel on it.")
    w.go("zoom15")
    w.use(15, "BAnim.f", 1900)
    w.take("BAnim.reveal.oc", 6)
    w.back("main3")

    w.note("The Stone scale on the beach: either Stone, the other, then the Empty Bowl.")
    w.go("main1", "main2", "zoom14")
    w.say("expect visible gameMc.hint3")
    w.refuse(12, "SAnim.f")
    w.say("expect frame gameMc.SAnim 1")
    w.use(14, "SAnim.f", 200)
    w.say("expect label gameMc.SAnim a", "expect visible gameMc.hint3")
    w.use(13, "SAnim.f", 1300)
    w.say("expect label gameMc.SAnim b")
    w.use(12, "SAnim.f", 900)
    w.say("expect label gameMc.SAnim c", "expect hidden gameMc.hint3")
    w.back("main2")
    w.go("main1", "main3")

    w.note("The rope view: the second Rope, then the ten Sticks make the Ladder.")
    w.open_inner(17, "iner2")
    w.say("wait 400", "expect visible gameMc.closeBtn", "expect hidden gameMc.clstn")
    w.use(18, "RAnim.f", 400)
    w.say("expect label gameMc.RAnim b")
    for stick in range(19, 29):
        w.use(stick, "RAnim.f", 60)
        if stick == 23:
            w.say("shot game71-iner2-rack.png")
    w.say("wait 600", "expect label gameMc.RAnim b1", "shot game71-iner2.png")
    w.take("RAnim.oc", 40)
    w.tap("closeBtn")
    w.used_up(17)
    w.say("expect label gameMc main3")
    w.go("zoom29")
    w.use(40, "LAnim.f", 1300)
    w.tap("LAnim.main4")
    w.say("expect label gameMc main4", "shot game71-main4.png")

    w.note("The hilltop: two clues with Ivory, more Ivory and a Wheel; the Broom sweeps the leaves.")
    w.collect("main4", (("zoom31", 35), ("zoom33", 34), ("zoom41", 33), ("zoom42", 9)))
    w.go("zoom30")
    w.use(16, "BAnim.f", 2100)
    w.take("BAnim.oc", 7)
    w.back("main4")
    w.go("main3", "main1")

    w.note("The cottage safe opens with the four clues: 2 4 1 3.")
    w.go("zoom1", "zoom35")
    w.say("expect visible gameMc.hint7", "shot game71-zoom35.png")
    for dial, n in (("N1", 2), ("N2", 4), ("N3", 1), ("N4", 3)):
        w.clicks("lock." + dial, n)
    w.say("wait 1200", "expect sound slide_71 1")
    w.take("lock.oc", 8)
    w.back("zoom1")
    w.back("main1")

    w.note("The generator: the Screwdriver opens it, each Wheel goes to a peg of its colour; it turns and the lamp lights.")
    w.lamp_room()
    w.go("zoom40")
    w.use(29, "SAnim.f", 3100)
    w.say("expect label gameMc.SAnim a", "shot game71-zoom40.png")
    for item, socket in ((5, 1), (6, 6), (8, 7), (10, 8), (4, 2), (7, 3), (9, 4), (11, 5)):
        w.use(item, "SAnim.i%d" % socket, 60)
    w.say("wait 2600", "expect label gameMc zoom3", "expect frame gameMc.power 2", "shot game71-zoom3-power.png")
    if power_first:
        w.note("The computer before the good signal: it boots, then waits on every later showing.")
        w.go("zoom54")
        w.tap("computer.btn", 600)
        w.say("expect frame gameMc.computer 11")
        w.back("zoom3")
        w.go("zoom54")
        w.say("wait 500", "expect label gameMc.computer a", "expect stopped gameMc.computer")
        w.back("zoom3")

    w.note("The receiver opens with the second Key: the bad signal.")
    w.go("zoom50")
    w.use(37, "KAnim.f", 1300)
    w.say("expect frame gameMc.KAnim 37")
    w.back("zoom3")
    w.back("zoom2")

    w.note("The ivory board: six pieces make the tune; the chime board plays it and the wall opens.")
    w.go("zoom47")
    for k, item in enumerate(range(30, 36), start=1):
        w.use(item, "pinkAnim.i%d" % k, 60)
    w.say("wait 600", "expect frame gameMc.pinkAnim 2", "shot game71-zoom47.png")
    w.back("zoom2")
    w.go("zoom44")
    w.tap("wall.board.btn1")
    for dial, n in (("N1", 1), ("N2", 3), ("N3", 3), ("N4", 1), ("N5", 3), ("N6", 3)):
        w.clicks("wall.board." + dial, n)
    w.say("wait 1400", "expect label gameMc.wall b", "expect frame gameMc.wall.reveal 23", "shot game71-zoom44.png")
    w.back("zoom2")
    w.back("zoom6")
    w.back("main1")

    w.note("The dish dial: 90 degrees, three clicks; the dish turns.")
    w.go("main3", "zoom29")
    w.tap("LAnim.main4")
    w.go("zoom38")
    w.clicks("dish.N1", 3)
    w.say("wait 1400", "expect frame gameMc.dish 26")

    w.note("The hub files the record when the application goes inactive; a restart, and Continue resumes at the dish.")
    w.say("lifecycle inactive", "restart", "expect frame HubRoot 1", "tap Titlecontinue34", "expect label HubRoot levelselect", "tap b4",
          "tap TotalLevel.L71", "wait 4500", "expect label gameMc start", "expect visible gameMc.continuebtn",
          "tap gameMc.continuebtn", "wait 270", "expect label gameMc zoom38", "expect frame gameMc.dish 26",
          "expect hidden %s" % (SLOT % 1))
    w.back("main4")

    w.note("The chest's three wheels: the calendar's 11, 4 and 7; the Clue Paper.")
    w.go("zoom52")
    w.say("shot game71-zoom52.png")
    for button, n in (("s1", 10), ("s2", 3), ("s3", 6)):
        w.clicks("lock." + button, n)
    w.say("wait 1200")
    w.take("lock.oc", 38)
    w.back("main4")
    w.go("main3", "main1")

    w.note("The receiver again: the good signal now that the dish has turned.")
    w.lamp_room()
    w.go("zoom50")
    w.say("wait 400", "expect frame gameMc.KAnim 44")
    w.back("zoom3")
    if power_first:
        w.note("Back at the computer after the good signal: the login screen, then its form.")
        w.go("zoom54")
        w.say("wait 500", "expect label gameMc.computer d", "expect visible gameMc.computer.password_txt",
              "shot game71-computer-after-signal.png")
        return w

    w.note("The Clue Paper: the mail code, the address and the helicopter to choose.")
    w.open_inner(38, "iner3")
    w.say("shot game71-iner3.png")
    w.tap("closeBtn")
    w.say("expect label gameMc zoom3")

    w.note("The computer: power on (it boots and stays on its desk screen); back again, the login form.")
    w.go("zoom54")
    w.say("expect visible gameMc.hint12", "expect frame gameMc.computer 1")
    w.tap("computer.btn", 600)
    w.say("expect frame gameMc.computer 11")
    w.back("zoom3")
    w.go("zoom54")
    w.say("wait 500", "expect label gameMc.computer d")
    w.note("A wrong login first: \"Incorrect.\", then the code from the hidden panel.")
    w.tap("computer.password_txt")
    w.say("type 5039", "key enter", "wait 40", "expect text gameMc.computer.feedback_txt Incorrect.",
          "expect label gameMc.computer d", "shot game71-computer-login.png",
          "key backspace", "key backspace", "key backspace", "key backspace", "type 5093")
    w.tap("computer.btn_submit")
    w.say("expect text gameMc.computer.feedback_txt Correct.", "wait 300", "expect label gameMc.computer e")
    w.tap("computer.btn2")
    w.say("expect label gameMc.computer f")
    w.note("The mail form with a wrong choice first: the wrong-choice screen, then the form again.")
    w.tap("computer.password_txt")
    w.say("type KT37")
    w.tap("computer.password_txt1")
    w.say("type keeper@lighthouse.example")
    w.tap("computer.N3")
    w.tap("computer.password_txt1")
    w.say("key enter", "wait 300", "expect label gameMc.computer g", "wait 600", "expect label gameMc.computer f",
          "expect text gameMc.computer.password_txt \"\"")
    w.tap("computer.password_txt")
    w.say("type KT37")
    w.tap("computer.password_txt1")
    w.say("type keeper@lighthouse.example")
    w.tap("computer.N2")
    w.say("shot game71-computer-mail.png")
    w.tap("computer.btn_submit1", 300)
    w.used_up(38)
    w.say("expect label gameMc zoom55", "wait 1500", "expect sound helicopter_71 1", "expect playing gameMc.escape.heli.rotor",
          "shot game71-escape.png",
          "wait 3500", "expect label gameMc cong", "shot game71-cong.png")
    return w


def main():
    for power_first, path in ((False, "walkthrough.mvs"), (True, os.path.join("tests", "power_first.mvs"))):
        w = script(power_first)
        with open(os.path.join(HERE, "..", path), "w") as fh:
            fh.write("\n".join(w.lines) + "\n")
        print("wrote %s (%d lines)" % (path, len(w.lines)))


if __name__ == "__main__":
    main()
