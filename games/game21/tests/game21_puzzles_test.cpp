// The ring puzzle, the button sequence, the holders and the dial locks, played on the real module.
#include <string>
#include <vector>

#include "game21/ring_puzzle.hpp"
#include "game21_harness.hpp"

namespace g21test {
namespace {

// Frames of i1..i20, as the player sees the marks.
std::vector<int> cells(Game& g) {
  std::vector<int> out;
  for (int k = 1; k <= 20; ++k) out.push_back(g.d().currentFrame("gameMc.ring.i" + std::to_string(k)));
  return out;
}

bool glows(Game& g, int k) { return g.d().get("gameMc.ring.i" + std::to_string(k)).glow().has_value(); }

// The wait after a press is shorter than the 300 ms before the solved ring starts to play, so
// right after a solving turn the cells and glows can still be read.
void turn(Game& g, const char* button, int times) {
  for (int i = 0; i < times; ++i) {
    g.d().tap(std::string("gameMc.ring.") + button);
    g.wait(150);
  }
}

// A new game holding Puzzle 16, inside its inner view.
void atRing(Game& g) {
  // Item 16 is what innerViewTable() maps to iner2, the ring's view.
  g.resume("main1", {"puzzle_taken2"}, {16});
  g.open(16);
  ASSERT_EQ(g.label(), "iner2");
}

// The two marks of a ring lie opposite each other, six apart among 12 cells and four apart among
// 8. Half a round therefore swaps them and looks like the start.
TEST(Ring, SixAndFourTurnsBringEachRingBackToItsStart) {
  Game g;
  atRing(g);
  const std::vector<int> start = cells(g);
  turn(g, "n1", 6);
  EXPECT_EQ(cells(g), start);
  turn(g, "n2", 4);
  EXPECT_EQ(cells(g), start);
  turn(g, "n1", 1);
  EXPECT_EQ(g.d().currentFrame("gameMc.ring.i3"), 2) << "the mark on i2 moves to i3";
  EXPECT_EQ(g.d().currentFrame("gameMc.ring.i9"), 2);
  EXPECT_FALSE(g.flag("clue_seen3"));
}

// Three n2 turns carry the marks from i16 and i20 to i19 and i15. The first ring still has its
// marks on i2 and i8, so i1 and i7 stay dark and nothing is saved.
TEST(Ring, TheRightPairGlowsAndLosesItsGlowOnTheNextTurn) {
  Game g;
  atRing(g);
  turn(g, "n2", 3);
  EXPECT_TRUE(glows(g, 15) && glows(g, 19));
  EXPECT_FALSE(glows(g, 1) || glows(g, 7));
  turn(g, "n2", 1);
  EXPECT_FALSE(glows(g, 15) || glows(g, 19));
  EXPECT_FALSE(g.flag("clue_seen3"));
}

// The turn counts include a needless half round on the first ring: 11 is 5 + 6 for n1, and 7 is 3
// + 4 for n2. This shows that the look of the rings decides, not the number of presses.
TEST(Ring, SolvedAtTheFirstPressWithBothRingsRightInEitherOrder) {
  struct Case {
    const char* first;
    int firstTurns;
    const char* second;
    int secondTurns;
  };
  for (const Case& c : {Case{"n1", 11, "n2", 3}, Case{"n2", 7, "n1", 5}}) {
    Game g;
    atRing(g);
    turn(g, c.first, c.firstTurns);
    // Stops one press short, to prove that the flag comes with the very press that completes the
    // second pair.
    turn(g, c.second, c.secondTurns - 1);
    EXPECT_FALSE(g.flag("clue_seen3")) << c.first;
    turn(g, c.second, 1);
    EXPECT_TRUE(g.flag("clue_seen3")) << c.first;
    EXPECT_TRUE(glows(g, 1) && glows(g, 7) && glows(g, 15) && glows(g, 19));
    // The hint may still show while the ring waits on frame 1; it must be gone once the animation
    // has begun.
    EXPECT_FALSE(g.d().visible("gameMc.hint15") && g.d().currentFrame("gameMc.ring") > 1);
    // The 300 ms pause, twelve frames at 34 ms and a margin, enough to reach a2.
    g.wait(300 + 12 * 34 + 100);
    EXPECT_EQ(g.d().currentLabel("gameMc.ring"), "a2");
    EXPECT_FALSE(g.d().visible("gameMc.hint15"));
  }
}

TEST(Ring, AReopenedSolvedRingShowsItsCodeAndTakesNoTurn) {
  Game g;
  g.resume("main1", {"puzzle_taken2", "clue_seen3"}, {16});
  g.open(16);
  EXPECT_EQ(g.d().currentLabel("gameMc.ring"), "a2");
  EXPECT_TRUE(g.mc().mouseChildren()) << "no input lock on entry";
  EXPECT_FALSE(g.d().exists("gameMc.ring.n1")) << "the done picture has no buttons";
  const int before = g.clicks();
  // Tapped by stage position, because the button no longer exists and has no path to tap.
  g.d().tap(mv::stage::Point{600, 170});  // where n1 stood
  g.wait(100);
  EXPECT_EQ(g.clicks(), before);
  EXPECT_EQ(g.d().currentLabel("gameMc.ring"), "a2");
}

// The panel's frame is its step: 1 before the hand, 2 after it, then one more for each button in
// order. The flag is saved at the tap and the picture follows 200 ms later, so leaving in between
// must still count the step.
TEST(Sequence, OnlyTheLiveButtonAnswersAndAPressLeftWithin200msKeepsItsStep) {
  Game g;
  g.resume("zoom17", {"readyhand_taken"}, {18});
  EXPECT_EQ(g.d().currentFrame("gameMc.cmc"), 1);
  EXPECT_TRUE(g.d().visible("gameMc.hint5"));
  g.dropItem(18, "cmc.hhit");
  EXPECT_EQ(g.d().currentFrame("gameMc.cmc"), 2) << "the hand sets the first step at once";
  EXPECT_FALSE(g.d().visible("gameMc.hint5"));
  EXPECT_TRUE(g.flag("hand_hitted"));
  // At frame 2 mc1 is the live button; the other three must change neither frame nor flag.
  for (const char* wrong : {"mc3", "mc4", "mc2"}) {
    g.d().tap(std::string("gameMc.cmc.") + wrong);
    g.wait(300);
    EXPECT_EQ(g.d().currentFrame("gameMc.cmc"), 2) << wrong;
  }
  EXPECT_FALSE(g.flag("mc2_click") || g.flag("mc3_click") || g.flag("mc4_click"));
  g.d().tap("gameMc.cmc.mc1");
  // Well inside the 200 ms delay, so the view is left before the panel itself moves on.
  g.wait(50);
  g.go("downbtn");
  EXPECT_TRUE(g.flag("mc1_click"));
  g.go("zoom17");
  EXPECT_EQ(g.d().currentFrame("gameMc.cmc"), 3);
  // The hint's own condition, !mc4_click, still holds here, so it is the hideHint effect on the
  // panel that removes it.
  EXPECT_FALSE(g.d().visible("gameMc.hint5")) << "the panel passes frame 2 on entry and hides the hint";
  // The close-up shows the same step and advances the panel too.
  g.go("cmc.zoom18");
  ASSERT_EQ(g.label(), "zoom18");
  EXPECT_EQ(g.d().currentFrame("gameMc.cmc"), 3);
  // The row for zoom18 is built with an empty sound name, unlike the copies in zoom17 and main1.
  const int before = g.clicks();
  g.d().tap("gameMc.cmc.mc2");
  g.wait(300);
  EXPECT_EQ(g.clicks(), before) << "the close-up's buttons are silent";
  g.go("downbtn");
  EXPECT_EQ(g.d().currentFrame("gameMc.cmc"), 4);
}

// All flags are set, so the three copies stand at frame 6. Those in zoom17 and main1 merely show
// pt14 while clip_taken is clear; the one in zoom18 holds the reward.
TEST(Sequence, TheClipIsTakenInTheCloseUpOnly) {
  Game g;
  g.resume("zoom17", {"hand_hitted", "mc1_click", "mc2_click", "mc3_click", "mc4_click"});
  EXPECT_EQ(g.d().currentFrame("gameMc.cmc"), 6);
  EXPECT_TRUE(g.d().visible("gameMc.cmc.pt14"));
  g.go("downbtn");
  g.go("main1");
  EXPECT_EQ(g.d().currentFrame("gameMc.cmc"), 6) << "the study's copy shows the same step";
  g.go("cmc.zoom18");
  ASSERT_EQ(g.label(), "zoom18");
  g.pick("cmc.pt14");
  EXPECT_TRUE(g.flag("clip_taken"));
  EXPECT_EQ(g.items(), std::vector<int>{14});
  g.go("downbtn");
  // Back in zoom17, whose panel tests !clip_taken when it is shown again.
  EXPECT_FALSE(g.d().visible("gameMc.cmc.pt14"));
}

// The rule for item 18 names zoom17, so the same drop in the close-up matches nothing and the hand
// is kept.
TEST(Sequence, TheHandFitsOnlyThePanelInZoom17) {
  Game g;
  g.resume("zoom18", {"readyhand_taken"}, {18});
  EXPECT_EQ(g.d().currentFrame("gameMc.cmc"), 1);
  g.dropItem(18, "cmc.hhit");
  EXPECT_FALSE(g.flag("hand_hitted"));
  EXPECT_EQ(g.items(), std::vector<int>{18});
}

// The cups share one gate, the four cup_taken flags. The first game lacks cup_taken4, so a tap on
// a visible cup does nothing; the second has them all and taps the cups out of order.
TEST(CupSet, ThreeCupsShowAndAreSilentTheFourthMakesThemLiveInAnyOrder) {
  Game g;
  g.resume("main1", {"cup_taken1", "cup_taken2", "cup_taken3"}, {3, 5, 6});
  g.open(5);
  ASSERT_EQ(g.label(), "iner5");
  EXPECT_TRUE(g.d().visible("gameMc.cupset_mc.c1") && g.d().visible("gameMc.cupset_mc.c3"));
  EXPECT_FALSE(g.d().visible("gameMc.cupset_mc.c4"));
  const int before = g.clicks();
  g.d().tap("gameMc.cupset_mc.c2.cup2");
  g.wait(600);
  EXPECT_EQ(g.clicks(), before);
  EXPECT_FALSE(g.flag("cup2_click"));

  Game h;
  h.resume("main1", {"cup_taken1", "cup_taken2", "cup_taken3", "cup_taken4"}, {3, 5, 6, 7});
  h.open(7);
  for (int k : {3, 1, 4, 2}) {
    h.d().tap("gameMc.cupset_mc.c" + std::to_string(k) + ".cup" + std::to_string(k));
    // At 100 ms the cup's flag is already saved, but its animation has not started. The holder is
    // asked at the end of that animation, so allcup_click has to stay clear even after the fourth
    // tap.
    h.wait(100);
    EXPECT_TRUE(h.flag("cup" + std::to_string(k) + "_click"));
    EXPECT_FALSE(h.flag("allcup_click")) << "the set moves on only when the last cup's animation ends";
    h.wait(600);
  }
  EXPECT_TRUE(h.flag("allcup_click"));
  EXPECT_EQ(h.d().currentFrame("gameMc.cupset_mc"), 2);
  h.d().tap("gameMc.cupset_mc.cupset");
  h.wait(300);
  EXPECT_TRUE(h.flag("cupset_click"));
  EXPECT_EQ(h.d().currentLabel("gameMc.cupset_mc"), "a3");
  h.go("closeBtn");
  // The used-up row for the cups waits for puzzlesolved6, not for cupset_click.
  EXPECT_EQ(h.items(), (std::vector<int>{3, 5, 6, 7})) << "the button keeps the cups";
}

// Covers a game left after the last item was tapped but before the holder moved on: the item flags
// are saved, the holder's own flag is not. Showing the holder again must catch up.
TEST(Holders, AllItemFlagsSavedCompleteTheHolderOnItsNextShowing) {
  Game g;
  g.resume("main1", {"cup_taken1", "cup_taken2", "cup_taken3", "cup_taken4", "cup1_click", "cup2_click", "cup3_click",
                     "cup4_click"},
           {3, 5, 6, 7});
  g.open(3);
  EXPECT_TRUE(g.flag("allcup_click"));
  EXPECT_EQ(g.d().currentFrame("gameMc.cupset_mc"), 2);

  Game h;
  h.resume("main1", {"pad_taken", "clip_click", "clipa_click"}, {2});
  h.open(2);
  EXPECT_TRUE(h.flag("allclip_click"));
  // The cup set jumps to frame 2 at once, but the clip holder plays from frame 2 to a2 and needs
  // this time.
  h.wait(12 * 34 + 100);
  EXPECT_EQ(h.d().currentLabel("gameMc.holder"), "a2");
  EXPECT_TRUE(h.mc().mouseChildren());
}

// The lock compares its dials when one of them steps. A gate that comes true later does not open
// it by itself, even with the right code standing, so the code is dialled afresh after a return.
TEST(DialLocks, ACombinationSetBeforeTheGateNeedsALaterStep) {
  Game g;
  g.resume("zoom3", {});
  g.dial("lock1", {7, 3, 8});
  g.wait(600);
  EXPECT_FALSE(g.flag("puzzlesolved1"));
  g.data().clue_seen1 = true;  // the gate comes true while the view stands
  g.wait(600);
  EXPECT_FALSE(g.flag("puzzlesolved1"));
  g.go("downbtn");
  g.go("zoom3");
  g.dial("lock1", {7, 3, 8});
  EXPECT_TRUE(g.flag("puzzlesolved1"));
  g.wait(300 + 12 * 34 + 100);
  EXPECT_EQ(g.d().currentFrame("gameMc.lock1"), 12);
  g.pick("lock1.pt2");
  EXPECT_EQ(g.items(), std::vector<int>{2});
}

// Lock 8 stands in zoom19 and in iner11, the inner view of item 10. Both copies go by
// puzzlesolved8 and obj_taken, so a reward taken in either one is gone from the other.
TEST(DialLocks, LockEightsCopiesShareTheirStateAndGiveTheRewardOnce) {
  Game g;
  g.resume("zoom19", {});
  g.dial("lock8", {5, 4, 3, 7});
  EXPECT_TRUE(g.flag("puzzlesolved8")) << "lock 8 has no gate";
  g.wait(300 + 12 * 34 + 100);
  g.pick("lock8.pt11");
  EXPECT_TRUE(g.flag("obj_taken"));
  g.data().puzzle_taken1 = true;
  g.go("downbtn");
  g.go("zoom19");
  EXPECT_EQ(g.d().currentFrame("gameMc.lock8"), 12);
  EXPECT_FALSE(g.d().visible("gameMc.lock8.pt11"));

  Game h;
  h.resume("main1", {"puzzle_taken1", "puzzlesolved8"}, {10});
  h.open(10);
  ASSERT_EQ(h.label(), "iner11");
  EXPECT_EQ(h.d().currentFrame("gameMc.lock8"), 12);
  h.pick("lock8.pt11");
  EXPECT_EQ(h.items(), std::vector<int>{11}) << "item 10's slot stays hidden until the view closes";
  h.go("closeBtn");
  // The used-up row for obj_taken removes item 10 when the view closes.
  EXPECT_EQ(h.items(), std::vector<int>{11}) << "closing removes item 10 for good";
  h.go("main2");
  h.go("zoom19");
  EXPECT_FALSE(h.d().visible("gameMc.lock8.pt11"));
}

// The first dial is set to 2 instead of 1 and the other nine are right. After the view is reopened
// the correct code leaves that dial untouched, since 1 takes no taps.
TEST(DialLocks, LockElevenStaysShutWithNineOfItsTenDialsRight) {
  Game g;
  g.resume("zoom21", {"clue_seen11", "clip_taken"}, {14});
  g.dial("lock11", {2, 2, 1, 7, 1, 5, 4, 8, 3, 3});  // the first dial one off
  g.wait(800);
  EXPECT_FALSE(g.flag("puzzlesolved11"));
  g.go("downbtn");
  g.go("zoom21");
  g.dial("lock11", {1, 2, 1, 7, 1, 5, 4, 8, 3, 3});
  EXPECT_TRUE(g.flag("puzzlesolved11"));
  EXPECT_TRUE(g.items().empty()) << "the check takes the Clip";
}

TEST(DialLocks, EachLockOpensOnItsCodeWithItsSoundTakesItsClueItemsAndOffersItsReward) {
  // One lock with its code and gate flags. held is the inventory on entry, and left is what
  // remains once the code is accepted: lock 3 starts with {16, 4} and uses up 16 alone. Lock 8 has
  // a test of its own above and no row here.
  struct Case {
    int lock;
    const char* view;
    std::vector<std::string> gate;
    std::vector<int> held, left;
    std::vector<int> code;
    const char* sound;
    std::vector<int> rewards;
  };
  const std::vector<Case> cases{
      {1, "zoom3", {"clue_seen1"}, {}, {}, {7, 3, 8}, "dopen_21", {2}},
      {2, "zoom4", {"allclip_click"}, {2}, {}, {9, 5, 4}, "dopen_21", {16}},
      {3, "zoom5", {"clue_seen3"}, {16, 4}, {4}, {2, 3, 1, 4}, "copen_21", {3}},
      {4, "zoom7", {"clue1", "clue2", "clue3"}, {}, {}, {6, 3, 8}, "dopen_21", {4, 5}},
      {5, "zoom8", {"clue_seen5"}, {17}, {}, {3, 4, 2, 1}, "copen_21", {6}},
      {6, "zoom10", {"cupset_click"}, {3, 5, 6, 7}, {}, {2, 4, 1, 3}, "slide_21", {8}},
      {7, "zoom13", {"clue_seen7", "leaf1_click", "leaf4_click", "leaf5_click", "leaf6_click"}, {9}, {}, {3, 1, 5, 2},
       "slide_21", {10}},
      {9, "zoom14", {"obj1_click", "obj2_click", "obj3_click", "obj4_click"}, {11}, {}, {3, 4, 2, 1}, "dopen_21", {12}},
      {10, "zoom16", {"clue_seen10"}, {}, {}, {3, 2, 1}, "copen_21", {13}},
      {11, "zoom21", {"clue_seen11"}, {14}, {}, {1, 2, 1, 7, 1, 5, 4, 8, 3, 3}, "slide_21", {15}},
  };
  for (const Case& c : cases) {
    Game g;
    g.resume(c.view, c.gate, c.held);
    const std::string lock = "lock" + std::to_string(c.lock);
    g.dial(lock, c.code);
    EXPECT_TRUE(g.flag("puzzlesolved" + std::to_string(c.lock))) << lock;
    EXPECT_EQ(g.items(), c.left) << lock << ": the check takes the clue items";
    // Past the 300 ms pause and into the opening, while the input is locked.
    g.wait(300 + 40);
    EXPECT_FALSE(g.mc().mouseChildren()) << lock << " locks the input while it opens";
    // Long enough for the opening to end and release the input, which the pick-ups below need.
    g.wait(16 * 34);
    EXPECT_TRUE(g.mc().mouseChildren()) << lock;
    EXPECT_EQ(g.d().soundCount(c.sound), 1) << lock;
    for (int item : c.rewards) g.pick(lock + ".pt" + std::to_string(item));
    // Rewards join behind the items that were left, in the order picked: lock 3 ends with {4, 3}.
    std::vector<int> expected = c.left;
    expected.insert(expected.end(), c.rewards.begin(), c.rewards.end());
    EXPECT_EQ(g.items(), expected) << lock;
  }
}

}  // namespace
}  // namespace g21test
