// Game 1's puzzles at their edges: the contraption's order, the locks' gates and dials, the
// counter lock's orders, the board, the door.
#include <gtest/gtest.h>

#include "game1_harness.hpp"

namespace {

using g1test::Game;

// A game in `view` with the given flags set and items held.
void setUp(Game& g, const std::vector<std::string>& flags, const std::vector<std::pair<int, std::string>>& items,
           const std::string& view) {
  // Flags and items go in before the view is entered, so the view comes up in the state they
  // describe. A failed ASSERT in this helper returns from the helper alone; the calling test
  // carries on.
  g.newGame();
  for (const std::string& f : flags) g.mc().saveFlag(f);
  for (const auto& [item, flag] : items) {
    ASSERT_TRUE(g.mc().clickFunction(item, flag));
    g.wait(900);
  }
  ASSERT_TRUE(g.mc().gotoView(view));
  g.wait(40);
}

// Each wrong item is dropped on a target that another item is due at, and must leave its flag
// unset. The right item then moves the contraption on one label, a1 after the bottle and a2 after
// the rocket.
TEST(Game1Contraption, TakesBottleRocketMatchInThatOrderAndComesBackAtItsStage) {
  Game g;
  setUp(g, {}, {{5, "bottle_taken"}, {4, "rocket_taken"}, {6, "matchbox_taken"}}, "zoom5");
  g.dropItem(6, "bmc.bhit");
  g.dropItem(4, "bmc.bhit");
  EXPECT_FALSE(g.data().matchbox_hitted || g.data().rocket_hitted);
  // A refused drop must not use the item up: all three are still held and can be dropped again
  // later.
  EXPECT_EQ(g.items().size(), 3u);
  g.dropItem(5, "bmc.bhit");
  g.wait(600);
  ASSERT_EQ(g.d().currentLabel("gameMc.bmc"), "a1");
  g.dropItem(6, "bmc.rhit");  // the match box before the rocket
  EXPECT_FALSE(g.data().matchbox_hitted);
  g.dropItem(4, "bmc.rhit");
  g.wait(800);
  // Leaving and coming back shows the stage is restored from the saved flags, not from where the
  // clip happened to stand.
  g.go("downbtn");
  g.go("zoom5");
  EXPECT_EQ(g.d().currentLabel("gameMc.bmc"), "a2") << "shown again, ready for the match box";
  EXPECT_TRUE(g.d().exists("gameMc.bmc.mhit"));
}

// The three flags stand in for the three drops, so the contraption comes up at a3, ready to
// strike, with no items held.
TEST(Game1Contraption, StrikeLocksInputUntilTheLaunchEnds) {
  Game g;
  setUp(g, {"bottle_hitted", "rocket_hitted", "matchbox_hitted"}, {}, "zoom5");
  ASSERT_EQ(g.d().currentLabel("gameMc.bmc"), "a3");
  g.go("bmc.mat");
  EXPECT_TRUE(g.data().matchbox_click);
  g.wait(300);
  ASSERT_EQ(g.label(), "main1");
  EXPECT_FALSE(g.mc().mouseChildren()) << "locked from the strike";
  g.wait(2000);
  EXPECT_TRUE(g.mc().mouseChildren());
  EXPECT_TRUE(g.data().blasted);
  // The view is now main1, so this path names the contraption as seen from there, at a5. Its
  // close-up in zoom5 ends on a label of its own, a4, checked below.
  EXPECT_EQ(g.d().currentLabel("gameMc.bmc"), "a5");
  EXPECT_TRUE(g.d().visible("gameMc.bmc.zoom6"));
  g.go("zoom5");
  EXPECT_EQ(g.d().currentLabel("gameMc.bmc"), "a4");
}

// One row per dial lock: the view it stands in, the flag that makes its dials live, the target of
// each dial in order, and the flag saved on opening.
struct DialCase {
  const char* name;
  const char* lock;
  const char* view;
  const char* clue;
  std::vector<int> code;
  const char* solved;
};

class Game1DialLocks : public ::testing::TestWithParam<DialCase> {};

// Dead before the clue was seen; live and opening on the code once it was; a dial stepped past
// its target leaves the lock shut for the visit.
TEST_P(Game1DialLocks, OpenOnlyOnTheirCodeOnceTheClueWasSeen) {
  const DialCase& c = GetParam();
  {
    // Each block has its own Game, so nothing set in the gated half can leak into the live half.
    Game g;
    setUp(g, {}, {}, c.view);
    g.dial(c.lock, c.code);
    g.wait(1500);
    EXPECT_FALSE(*g.data().flag(c.solved)) << "dead dials";
    EXPECT_EQ(g.d().currentFrame(std::string("gameMc.") + c.lock + ".N1"), 1);
  }
  {
    Game g;
    setUp(g, {c.clue}, {}, c.view);
    std::vector<int> past = c.code;
    // For the box, {4, 2, 5, 6} becomes {5, 2, 5, 6}: the first dial passes through 4 on its way,
    // and that must not count once the others are set.
    past.front() += 1;  // the first dial steps past its target before the others are set
    g.dial(c.lock, past);
    g.wait(1500);
    EXPECT_FALSE(*g.data().flag(c.solved)) << "past the target";
    // Going out to main1 and back gives fresh dials, so the same lock now opens on the plain code.
    g.mc().gotoView("main1");
    g.wait(40);
    ASSERT_TRUE(g.mc().gotoView(c.view));
    g.wait(40);
    g.dial(c.lock, c.code);
    g.wait(1500);
    EXPECT_TRUE(*g.data().flag(c.solved));
    EXPECT_EQ(g.d().currentFrame(std::string("gameMc.") + c.lock), g.d().totalFrames(std::string("gameMc.") + c.lock));
  }
}

// Clue numbers don't follow lock numbers to the end: lock6 waits for clue7_seen, because
// clue6_seen belongs to the counter lock tested further down.
INSTANTIATE_TEST_SUITE_P(All, Game1DialLocks,
                         ::testing::Values(DialCase{"Box", "lock1", "iner2", "clue1_seen", {4, 2, 5, 6}, "puzzlesolved1"},
                                           DialCase{"Box7", "lock2", "iner3", "clue2_seen", {3, 5, 2, 1, 4, 3}, "puzzlesolved2"},
                                           DialCase{"Chest", "lock3", "zoom26", "clue3_seen", {2, 4, 6}, "puzzlesolved3"},
                                           DialCase{"Safe", "lock4", "zoom18", "clue4_seen", {7, 6, 4, 5, 2}, "puzzlesolved4"},
                                           DialCase{"Panel", "lock5", "zoom29", "clue5_seen", {3, 5, 6, 4, 6}, "puzzlesolved5"},
                                           DialCase{"Cabinet", "lock6", "zoom33", "clue7_seen", {9, 8, 6, 5}, "puzzlesolved6"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Game1Locks, SecondBoxStaysShutOnceItsOneDialWasStepped) {
  Game g;
  setUp(g, {"clue2_seen"}, {}, "iner3");
  // The target of N4 is 1, the frame a dial starts on, so it needs no step at all. A single tap
  // takes it off its target, and the full code dialled afterwards no longer opens the box.
  g.d().tap("gameMc.lock2.N4");
  g.wait(20);
  g.dial("lock2", {3, 5, 2, 1, 4, 3});
  g.wait(1500);
  EXPECT_FALSE(g.data().puzzlesolved2);
}

TEST(Game1Locks, BoxTakesTheCupAsItStartsToOpen) {
  Game g;
  setUp(g, {"clue1_seen"}, {{2, "cup_taken"}, {3, "box_taken"}}, "iner2");
  g.dial("lock1", {4, 2, 5, 6});
  // The two waits bracket the removal: the cup is still held 200 ms after the last dial and gone
  // by 500 ms. A slot of 0 means the item is not held.
  g.wait(200);
  EXPECT_GT(g.slotOf(2), 0) << "300 ms before it opens";
  g.wait(300);
  EXPECT_EQ(g.slotOf(2), 0);
}

// The presses are runs played in the order listed, so one button may appear more than once.
struct CounterCase {
  const char* name;
  std::vector<std::pair<const char*, int>> presses;
  bool clue;
  bool opens;
};

class Game1CounterLock : public ::testing::TestWithParam<CounterCase> {};

TEST_P(Game1CounterLock, OpensOnFourAndFiveInEitherOrder) {
  const CounterCase& c = GetParam();
  Game g;
  setUp(g, c.clue ? std::vector<std::string>{"clue6_seen"} : std::vector<std::string>{}, {}, "zoom34");
  for (const auto& [button, times] : c.presses) {
    for (int i = 0; i < times; ++i) g.go(std::string("lock7.") + button);
  }
  g.wait(1500);
  EXPECT_EQ(g.data().puzzlesolved7, c.opens);
  if (c.opens) {
    EXPECT_TRUE(g.d().visible("gameMc.lock7.pt19"));
    EXPECT_TRUE(g.d().visible("gameMc.lock7.pt20"));
  }
}

// Interleaved presses a1 2 + 2 = 4 times and a2 1 + 4 = 5 times, the same totals as the opening
// cases, yet must stay shut: the runs have to be unbroken. FiveOfTheFirst shows that one press too
// many also spoils it.
INSTANTIATE_TEST_SUITE_P(All, Game1CounterLock,
                         ::testing::Values(CounterCase{"FourThenFive", {{"a1", 4}, {"a2", 5}}, true, true},
                                           CounterCase{"FiveThenFour", {{"a2", 5}, {"a1", 4}}, true, true},
                                           CounterCase{"FiveOfTheFirst", {{"a1", 5}, {"a2", 5}}, true, false},
                                           CounterCase{"Interleaved", {{"a1", 2}, {"a2", 1}, {"a1", 2}, {"a2", 4}}, true, false},
                                           CounterCase{"WithoutTheClue", {{"a1", 4}, {"a2", 5}}, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Game1Board, TakesStarsAndShellsOnlyAfterThePapersJoinedThenLeadsOn) {
  Game g;
  setUp(g, {"cylinder_hitted"},
        {{15, "star1_taken"}, {18, "star2_taken"}, {12, "shell1_taken"}, {16, "shell2_taken"}}, "zoom37");
  // This early drop is refused and the star stays held, which is why item 15 can be dropped again
  // in the loop.
  g.dropItem(15, "smc.shit");
  EXPECT_FALSE(g.data().a1_hitted) << "before the clue papers' animation";
  g.mc().saveFlag("anim_over");
  for (int item : {12, 18, 15}) {
    g.dropItem(item, "smc.shit");
    g.wait(1200);
  }
  EXPECT_TRUE(g.data().a1_hitted && g.data().a2_hitted && g.data().a3_hitted);
  EXPECT_EQ(g.d().currentFrame("gameMc.smc.a2"), 20);
  EXPECT_EQ(g.label(), "zoom37");
  // The fourth piece completes the board, whatever the order of the first three, and only then
  // does the view change to zoom40.
  g.dropItem(16, "smc.shit");
  g.wait(1200);
  EXPECT_TRUE(g.data().shellstar_hitted);
  EXPECT_EQ(g.label(), "zoom40");
  g.wait(1500);
  g.mc().gotoView("zoom37");  // the complete board cannot be stayed in
  g.wait(40);
  EXPECT_EQ(g.label(), "zoom40");
  EXPECT_EQ(g.d().currentFrame("gameMc.zoom37"), 2);
}

TEST(Game1Door, AGameLeftWhileTheDoorOpenedEndsOnItsReturn) {
  Game g;
  setUp(g, {}, {{21, "finalkey_taken"}}, "zoom38");
  g.dropItem(21, "fdoor.fhit");
  EXPECT_FALSE(g.mc().mouseChildren()) << "input locked at once";
  // The record is stored while the door is still opening, before the end screen is reached. After
  // the restart the ending must follow without a second drop, and completion must be reported
  // exactly once.
  g.hub.storeData1(g.mc().sharedobj.data);
  g.open();
  g.continueGame();
  EXPECT_EQ(g.label(), "zoom38");
  g.wait(2000);
  EXPECT_EQ(g.label(), "cong");
  EXPECT_EQ(g.hub.completed, std::vector<int>{1});
}

TEST(Game1Props, OpenersActOnceAndTheirRewardsWait) {
  Game g;
  setUp(g, {"ladder_hitted"}, {}, "zoom1");
  g.go("shelfmc.shelf");
  g.wait(1200);
  ASSERT_TRUE(g.data().shelf_open);
  // Coming back after the shelf was opened must not lose an untaken reward, nor offer it again
  // once item 6 has been picked up.
  g.go("downbtn");
  g.go("zoom1");
  EXPECT_EQ(g.d().currentLabel("gameMc.shelfmc"), "a1");
  EXPECT_TRUE(g.d().visible("gameMc.shelfmc.pt6")) << "the reward stays until taken";
  g.pick("shelfmc.pt6");
  EXPECT_EQ(g.items(), std::vector<int>{6});
  g.go("downbtn");
  g.go("zoom1");
  EXPECT_FALSE(g.d().visible("gameMc.shelfmc.pt6"));
}

TEST(Game1Hints, LockHintsShowOnlyOnceTheirClueWasSeen) {
  Game g;
  setUp(g, {}, {}, "zoom26");
  EXPECT_FALSE(g.d().visible("gameMc.hint20"));
  // The flag is saved while the lock's view is showing, so the test leaves and enters again before
  // it looks for the hint. Solving the lock then hides it without leaving.
  g.mc().saveFlag("clue3_seen");
  g.mc().gotoView("zoom6");
  g.wait(40);
  g.mc().gotoView("zoom26");
  g.wait(40);
  EXPECT_TRUE(g.d().visible("gameMc.hint20"));
  g.dial("lock3", {2, 4, 6});
  g.wait(1500);
  EXPECT_FALSE(g.d().visible("gameMc.hint20"));
}

}  // namespace
