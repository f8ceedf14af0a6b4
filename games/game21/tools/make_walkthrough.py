#!/usr/bin/env python3
"""Writes ../walkthrough.mvs: game 21 played in the hub from its title to "cong", in the order of
its chain of puzzles, with a restart and Continue midway. The inventory is tracked here, so each
step taps the slot that holds the item it needs."""
import os

from layout import LOCKS

lines = []
inventory = []  # item numbers, slot i1 first


def say(*steps):
    lines.extend(steps)


def comment(text):
    say("", "# " + text)


def slot(item):
    return "gameMc.mcContent.mcContainer.i%d" % (inventory.index(item) + 1)


def take(path, item):
    say("tap " + path, "wait 900")
    inventory.append(item)


def remove(item):
    inventory.remove(item)


def go(*names):
    for n in names:
        say("tap gameMc." + n, "wait 60")


def back():
    say("tap gameMc.downbtn", "wait 60")


def open_item(item):
    say("press " + slot(item), "release", "wait 60")


def close():
    say("tap gameMc.closeBtn", "wait 60")


def drop(item, zone):
    say("drag %s gameMc.%s" % (slot(item), zone), "wait 60")
    remove(item)


def dial(k, instance=None):
    """Sets lock k's dials to its code; the lock opens 300 ms after the last step."""
    view, style, code, unlock, rewards = LOCKS[k]
    inst = instance or "lock%d" % k
    for i, ch in enumerate(code):
        for _ in range(int(ch) - 1):
            say("tap gameMc.%s.N%d" % (inst, i + 1))
    say("wait %d" % (300 + 34 * (unlock + 1) + 200), "expect frame gameMc.%s %d" % (inst, unlock + 1))


def reward(k, item, instance=None):
    take("gameMc.%s.pt%d" % (instance or "lock%d" % k, item), item)


say("# Game 21 in the hub: the title, the second section's page, Play, the instructions, the whole",
    "# solution in the order of its chain of puzzles, a restart with Continue, and the end screen.",
    "# Written by tools/make_walkthrough.py.",
    "expect frame HubRoot 1", "tap Titlecontinue34", "expect label HubRoot lang", "tap Titlecontinue",
    "expect label HubRoot levelselect", "tap b2", "expect label HubRoot g2", "tap TotalLevel.L21",
    "# the loader bar starts the load at its frame 110 and hides at 130", "wait 4500", "expect label gameMc start",
    "shot game21-start.png", "tap gameMc.playbtn", "wait 250", "expect label gameMc inst", "shot game21-inst.png",
    "tap gameMc.backbtn", "wait 270", "expect label gameMc main1", "shot game21-main1.png")

comment("The study: the lever from the desk; the kitchen's lever device shows 738 for the wall safe.")
go("zoom1")
take("gameMc.pt1", 1)
back()
say("expect hidden gameMc.pt1")
go("main4")
say("expect label gameMc main4", "expect frame gameMc.cmc 1", "shot game21-main4.png")
go("main1")
go("main2")
say("expect label gameMc main2", "shot game21-main2.png")
go("zoom2")
drop(1, "lmc.lhit")
say("wait 400", "expect label gameMc.lmc a2", "tap gameMc.lmc.lever", "expect sound click_21 1", "wait 600",
    "expect label gameMc.lmc a3",
    "shot game21-lever-device.png")
back()
go("main1", "zoom3")
say("shot game21-lock1.png")
dial(1)
reward(1, 2)
back()

comment("The note pad's clips give 954 for the kitchen cupboard; its puzzle disc turns to 2314.")
open_item(2)
say("expect label gameMc iner1", "shot game21-notepad.png", "tap gameMc.holder.c1.clip", "wait 700", "tap gameMc.holder.c2.clipa", "wait 1200",
    "expect label gameMc.holder a2")
close()
go("main2", "zoom4")
dial(2)
remove(2)
reward(2, 16)
back()
open_item(16)
say("expect label gameMc iner2", "shot game21-ring.png")
for _ in range(5):
    say("tap gameMc.ring.n1", "wait 150")
for _ in range(3):
    say("tap gameMc.ring.n2", "wait 150")
say("wait 800", "expect label gameMc.ring a2", "expect sound slide_21 1", "shot game21-ring-solved.png")
close()


comment("Lock 3 in the study's casket gives the first cup; the drawers show 638 for the dresser's drawer.")
go("main1", "zoom5")
say("shot game21-lock3.png")
dial(3)
remove(16)
reward(3, 3)
back()
go("zoom23")
for k in range(1, 4):
    say("tap gameMc.drawer%d.dr%d" % (k, k), "wait 300")
say("expect label gameMc.drawer3 a2", "shot game21-drawers.png")
back()
go("main2", "zoom7")
dial(4)
reward(4, 5)
reward(4, 4)
back()

comment("The jewel box: the chain on its hasp, the cap opens it on 3421 for the workshop's toolbox.")
take("gameMc.pt17", 17)
open_item(17)
say("expect label gameMc iner4")
drop(4, "cmc.chit")
say("wait 500", "expect label gameMc.cmc a2", "tap gameMc.cmc.cap", "wait 300", "expect label gameMc.cmc a3",
    "shot game21-jewel-box.png")
close()
go("main3")
say("expect label gameMc main3", "shot game21-main3.png")
go("zoom8")
dial(5)
remove(17)
say("shot game21-lock5.png")
go("downbtn", "zoom20")
say("expect frame gameMc.smc 2", "expect visible gameMc.smc.pt6", "shot game21-lock5-afar.png")
back()
go("zoom8")
reward(5, 6)
back()
go("zoom9")
take("gameMc.pt7", 7)
back()

comment("The hub files the record when it pauses and is closed; started again, Continue resumes in the workshop, four cups held.")
say("lifecycle inactive", "restart", "expect frame HubRoot 1", "tap Titlecontinue34", "expect label HubRoot levelselect", "tap b2",
    "expect label HubRoot g2", "tap TotalLevel.L21", "wait 4500", "expect label gameMc start", "tap gameMc.continuebtn",
    "wait 300", "expect label gameMc main3", "expect hidden gameMc.pt7")
for k in range(1, 5):
    say("expect visible gameMc.mcContent.mcContainer.i%d" % k)

comment("Hints are free: a tap opens and closes one, no coins change, and its badge is back next time.")
go("zoom17")
say("expect visible gameMc.hint5", "expect visible gameMc.hint5.reduced", "expect label gameMc.hint5.reduced free",
    "expect text gameMc.txtCoins 0",
    "tap gameMc.hint5", "wait 60", "expect frame gameMc.hint5 2", "expect hidden gameMc.hint5.reduced",
    "expect hidden mcHintPuzzleContainer", "expect visible gameMc.hint5.card", "expect visible gameMc.hint5.card.words",
    "shot game21-hint.png", "tap gameMc.hint5", "wait 60", "expect frame gameMc.hint5 1", "expect hidden gameMc.hint5.card",
    "expect text gameMc.txtCoins 0")
back()
go("zoom17")
say("expect visible gameMc.hint5.reduced", "expect label gameMc.hint5.reduced free")
back()
comment("The walkthrough page of game 21 opens without coins: no payment panel.")
say("tap gameMc.walkbtn.mcc", "wait 100", "expect hidden mcWalkthrough", "expect text gameMc.txtCoins 0")

comment("The cup set: all four cups tapped, its button shows 2413 for the study's strongbox.")
open_item(3)
say("expect label gameMc iner5")
for k in range(1, 5):
    say("tap gameMc.cupset_mc.c%d.cup%d" % (k, k), "wait 800")
say("expect frame gameMc.cupset_mc 2", "tap gameMc.cupset_mc.cupset", "wait 300", "expect label gameMc.cupset_mc a3",
    "shot game21-cups.png")
close()
go("main1", "zoom10")
dial(6)
for n in (3, 5, 6, 7):
    remove(n)
reward(6, 8)
back()

comment("The box key opens the kitchen's key box; the clue paper shows 3152 and the leaves to turn.")
go("main2", "zoom11")
drop(8, "dmc.khit")
say("wait 1300", "expect label gameMc.dmc a2")
take("gameMc.dmc.pt9", 9)
back()
open_item(9)
say("expect label gameMc iner10", "shot game21-clue-paper.png")
close()
go("zoom24")
for k in (1, 4):
    say("tap gameMc.leafmc%d.leaf%d" % (k, k), "wait 300")
say("shot game21-leaves.png")
back()
go("zoom26")
for k in (5, 6):
    say("tap gameMc.leafmc%d.leaf%d" % (k, k), "wait 300")
back()
go("zoom13")
dial(7)
remove(9)
reward(7, 10)
back()

comment("Puzzle 10 holds lock 8 and its code 5437; closing its view leaves Puzzle 11 with 3421.")
open_item(10)
say("expect label gameMc iner11", "shot game21-lock8.png")
dial(8)
reward(8, 11)
close()
remove(10)
say("expect hidden gameMc.mcContent.mcContainer.i2")
open_item(11)
say("expect label gameMc iner6", "shot game21-puzzle11.png")
close()
go("main3", "zoom27")
for k in range(1, 5):
    say("tap gameMc.objmc%d.obj%d" % (k, k), "wait 300")
say("shot game21-jars.png")
back()
go("zoom14")
dial(9)
remove(11)
reward(9, 12)
back()

comment("The knob on the stove shows 321 for the workshop's locker.")
go("main1", "main2", "zoom15")
drop(12, "dmc.khit")
say("wait 500", "expect label gameMc.dmc a2", "tap gameMc.dmc.knob", "wait 400", "expect label gameMc.dmc a3",
    "shot game21-stove.png")
back()
go("main3", "zoom12")
say("shot game21-toolwall.png")
back()
go("zoom16")
dial(10)
reward(10, 13)
back()

comment("The stickers come off the study's picture; the glove then gives the wooden hand.")
go("main1", "zoom25")
say("tap gameMc.stickermc1.sticker1", "wait 800", "tap gameMc.stickermc2.sticker2", "wait 800",
    "expect label gameMc.stickermc2 a2")
back()
open_item(13)
say("expect label gameMc iner7", "tap gameMc.handmc.hand", "wait 300", "shot game21-glove.png")
take("gameMc.handmc.pt18", 18)
close()
remove(13)

comment("The wooden hand in the workshop's panel, its buttons 1 to 4, and the Clip in its drawer.")
go("main3", "zoom17")
drop(18, "cmc.hhit")
for k in range(1, 5):
    say("expect frame gameMc.cmc %d" % (k + 1), "tap gameMc.cmc.mc%d" % k, "wait 300")
say("expect frame gameMc.cmc 6", "shot game21-panel.png", "tap gameMc.cmc.zoom18", "wait 60", "expect label gameMc zoom18")
take("gameMc.cmc.pt14", 14)
back()
back()
open_item(14)
say("expect label gameMc iner8", "tap gameMc.clipmc.clip", "wait 300", "expect label gameMc.clipmc a2", "shot game21-clip-note.png")
close()

comment("Lock 11's ten dials give the front door's key.")
go("main1", "main2", "zoom21")
say("shot game21-lock11.png")
dial(11)
remove(14)
reward(11, 15)
back()

comment("The front door opens; the end screen shows the score.")
go("main1", "zoom22")
say("shot game21-door.png", "expect text gameMc.timeText 00:49")
drop(15, "dmc.khit")
say("wait 1600", "expect label gameMc cong", "expect sound dooropen_21 1", "expect visible gameMc.score",
    "# 50 seconds played in all (the door takes one more): 1000 + 1,000,000 / 50", "expect text gameMc.score 21000",
    "# the hub's social popup comes over the end screen; close it first",
    "expect visible socialPopUps", "tap socialPopUps.mcClose", "wait 100", "shot game21-cong.png",
    "tap gameMc.MainMeneumc", "wait 1000", "expect label HubRoot g2", "expect frame TotalLevel.L21.Mc 2",
    "expect save completed.Game21 true", "expect save Game21.saved undefined")
lines_done = len(lines)
path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "walkthrough.mvs")
with open(path, "w") as f:
    f.write("\n".join(lines) + "\n")
print("wrote walkthrough.mvs (%d lines); inventory at the end: %s" % (len(lines), inventory))
