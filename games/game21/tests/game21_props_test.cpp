// The props that gate the hand, and the door's end after a resume.
#include <string>
#include <vector>

#include "game21_harness.hpp"

namespace g21test {
namespace {

TEST(Stickers, OneLeftWithin200msSavesNothingAndPeelsAgainOnTheNextVisit) {
  Game g;
  g.resume("zoom25", {});
  g.d().tap("gameMc.stickermc1.sticker1");
  // Half of the 200 ms delay, so the view is left before the peeling starts.
  g.wait(100);
  g.go("downbtn");
  EXPECT_FALSE(g.flag("sticker1_click"));
  EXPECT_TRUE(g.mc().mouseChildren()) << "no lock was left standing";
  g.go("zoom25");
  EXPECT_EQ(g.d().currentFrame("gameMc.stickermc1"), 1);
  g.d().tap("gameMc.stickermc1.sticker1");
  // Just past the 200 ms delay: the peeling runs and holds the input lock, but its done frame is
  // still ahead.
  g.wait(260);
  EXPECT_FALSE(g.mc().mouseChildren()) << "the peeling locks the input";
  EXPECT_FALSE(g.flag("sticker1_click")) << "saved only on the done frame";
  g.wait(600);
  EXPECT_TRUE(g.flag("sticker1_click"));
  EXPECT_TRUE(g.mc().mouseChildren());
  EXPECT_EQ(g.d().currentLabel("gameMc.stickermc1"), "a2");
}

// Starts with one sticker off and the glove already open at a2, so the missing sticker2_click is
// what holds the pick-up back.
TEST(HandClip, TheReadyHandIsSilentUntilBothStickersAreOff) {
  Game g;
  g.resume("main1", {"hand_taken", "hand_click", "sticker1_click"}, {13});
  g.open(13);
  ASSERT_EQ(g.label(), "iner7");
  EXPECT_EQ(g.d().currentLabel("gameMc.handmc"), "a2");
  // A baseline, so that the check below counts sounds from the refused tap alone.
  const int sounds = g.d().soundCount("itemcollect_21");
  g.d().tap("gameMc.handmc.pt18");
  g.wait(900);
  EXPECT_EQ(g.d().soundCount("itemcollect_21"), sounds);
  EXPECT_FALSE(g.flag("readyhand_taken"));
  EXPECT_TRUE(g.d().visible("gameMc.handmc.pt18"));
  // Set directly while the view stands: the pick-up tests its condition at the tap, not when the
  // view was entered.
  g.data().sticker2_click = true;
  g.pick("handmc.pt18");
  EXPECT_TRUE(g.flag("readyhand_taken")) << "the same pick-up gives it at the first tap";
  g.go("closeBtn");
  // The used-up row for readyhand_taken lists item 13, which leaves 18 alone in the inventory.
  EXPECT_EQ(g.items(), std::vector<int>{18}) << "closing the glove's view removes it";
}

// Two flags with different timing: dr2_click is saved by the tap itself, clue2 when the drawer is
// shown open. Leaving after 100 ms separates the two.
TEST(Props, ClueFlagsComeWithTheOpenLookAndAPropClicksOnce) {
  Game g;
  g.resume("zoom23", {});
  const int before = g.clicks();
  g.d().tap("gameMc.drawer2.dr2");
  g.wait(100);
  g.go("downbtn");
  EXPECT_TRUE(g.flag("dr2_click"));
  EXPECT_FALSE(g.flag("clue2")) << "the clue comes with the open look, on the next visit";
  g.go("zoom23");
  EXPECT_TRUE(g.flag("clue2"));
  EXPECT_EQ(g.d().currentLabel("gameMc.drawer2"), "a2");
  // One click in total: coming back to an open drawer plays no second one.
  EXPECT_EQ(g.clicks(), before + 1);
}

// Taps leaves 2, 3 and 7 first, which are not part of the gate, so the right code must fail. The
// four gate flags are then set directly, and the same code opens the lock.
TEST(Leaves, OnlyLeavesOneFourFiveAndSixOpenLockSeven) {
  Game g;
  g.resume("zoom24", {"clue_seen7", "paper_taken"}, {9});
  for (int k : {2, 3}) g.d().tap("gameMc.leafmc" + std::to_string(k) + ".leaf" + std::to_string(k));
  g.wait(300);
  g.go("downbtn");
  g.go("zoom26");
  g.d().tap("gameMc.leafmc7.leaf7");
  g.wait(300);
  g.go("downbtn");
  g.go("zoom13");
  g.dial("lock7", {3, 1, 5, 2});
  g.wait(800);
  EXPECT_FALSE(g.flag("puzzlesolved7"));
  for (const char* f : {"leaf1_click", "leaf4_click", "leaf5_click", "leaf6_click"}) g.data().setFlag(f, true);
  // Leaving and returning puts the dials back to 1, which dial() counts from.
  g.go("downbtn");
  g.go("zoom13");
  g.dial("lock7", {3, 1, 5, 2});
  EXPECT_TRUE(g.flag("puzzlesolved7"));
}

// Resumes with the final key already used, the state left behind when the player quits during the
// door animation. The door then stops at its end frame on entry, and the game must still finish
// from there.
TEST(Door, AGameLeftWhileTheDoorOpenedEndsWhenItsViewIsShown) {
  Game g;
  g.resume("zoom22", {"finalkey_taken", "finalkey_hitted"});
  g.wait(100);
  EXPECT_EQ(g.label(), "cong");
  EXPECT_EQ(g.hub.completed, std::vector<int>{21});
  // Without the saved mark there is no game left for Continue.
  EXPECT_FALSE(g.hub.records[21]->has("saved"));
  EXPECT_TRUE(g.mc().mouseChildren());
  // Play again starts over: no saved game to offer, every flag cleared, the study empty-handed.
  g.go("playagnbtn");
  EXPECT_EQ(g.label(), "start");
  g.newGame();
  EXPECT_EQ(g.label(), "main1");
  EXPECT_FALSE(g.flag("finalkey_hitted") || g.flag("finalkey_taken"));
  EXPECT_TRUE(g.items().empty());
  // pt1 is hidden by lever_taken on entry to main1, so seeing it shows that the flag was cleared.
  EXPECT_TRUE(g.d().visible("gameMc.pt1"));
}

TEST(Hints, FreeHintsOpenAndCloseWithoutPaymentAndTheirBadgeComesBack) {
  Game g;
  g.resume("zoom2", {});
  ASSERT_TRUE(g.d().visible("gameMc.hint1"));
  EXPECT_TRUE(g.d().visible("gameMc.hint1.reduced"));
  // Opened, closed and opened again; the card is left open for the checks that follow.
  for (int frame : {2, 1, 2}) {
    g.go("hint1");
    EXPECT_EQ(g.d().currentFrame("gameMc.hint1"), frame);
  }
  EXPECT_FALSE(g.d().visible("gameMc.hint1.reduced"));
  EXPECT_EQ(g.hub.hintPayments, 0);
  EXPECT_EQ(g.hub.coins, 100);
  EXPECT_FALSE(g.hub.records[21]->has("roll1"));
  g.go("downbtn");
  g.go("zoom2");
  EXPECT_TRUE(g.d().visible("gameMc.hint1.reduced"));
}

// Row 6 of hintTable() needs clue_seen1 set and puzzlesolved1 clear. The test follows both: the
// first has no effect until the view is shown again, the second keeps the hint away after the lock
// is solved.
TEST(Hints, AConditionIsTestedWhenTheViewIsShownAndTheHintGoesWhenTheLockStartsOpening) {
  Game g;
  g.resume("zoom3", {});
  EXPECT_FALSE(g.d().visible("gameMc.hint6"));
  g.data().clue_seen1 = true;
  g.wait(100);
  EXPECT_FALSE(g.d().visible("gameMc.hint6")) << "not before the view is shown again";
  g.go("downbtn");
  g.go("zoom3");
  EXPECT_TRUE(g.d().visible("gameMc.hint6"));
  g.dial("lock1", {7, 3, 8});
  // The lock waits 300 ms after the right code; the other 40 ms carry it onto frame 2, where the
  // hint goes.
  g.wait(300 + 40);
  EXPECT_FALSE(g.d().visible("gameMc.hint6")) << "hidden on the lock's frame 2";
  // Lets the opening animation run out before the view is left.
  g.wait(12 * 34);
  g.go("downbtn");
  g.go("zoom3");
  EXPECT_FALSE(g.d().visible("gameMc.hint6")) << "a solved lock's view shows no hint";
}

TEST(Texts, TheTitleInstructionsAndHintCardsSpeakTheHubsLanguage) {
  for (const char* language : {"arabic", "japanese", "german"}) {
    Game g;
    g.language = language;
    g.open();
    // Time for the delayed second look at the language, such as the 1 ms timeout in StartWordsMc,
    // to run.
    g.wait(20);
    EXPECT_EQ(g.d().currentLabel("gameMc.gametitle.[0]"), language) << "the start screen stood before the language came";
    g.newGame();
    g.resume("zoom2", {});
    g.go("hint1");
    EXPECT_EQ(g.d().currentLabel("gameMc.hint1.card.words.[0]"), language) << "the open card's words";
  }
}

}  // namespace
}  // namespace g21test
