// The start screen's two Continues, the instructions' button, and resuming saved games.
#include <gtest/gtest.h>

#include "game38_harness.hpp"

namespace {

using g38test::Game;

// Three seconds in main1 write the label to the record but not "saved", and without "saved" the
// start screen offers no Continue and Play asks nothing.
TEST(Game38Start, AGameThatNeverLeftTheYardIsNotContinued) {
  Game g;
  g.newGame();
  EXPECT_EQ(g.label(), "main1");
  g.wait(3000);
  EXPECT_FALSE(g.record().has("saved"));
  EXPECT_EQ(g.record().get("labelname").asString(), "main1");
  g.open();
  EXPECT_FALSE(g.shown("continuebtn"));
  g.tap("playbtn");
  EXPECT_EQ(g.label(), "inst");  // no popup
}

// The taps come at 0 and 0 ms with 150 ms after the second, so the label is still "start" at 150;
// the next 60 ms bring the clock to 210, past the 200. One more sound, not two, shows that the
// second tap was ignored.
TEST(Game38Start, ContinueActsOnce200MsAfterItsSoundThePopupsAtOnce) {
  Game g;
  g.at("main2");
  g.open();
  ASSERT_TRUE(g.shown("continuebtn"));
  const int sounds = g.d().soundCount("arrowsnd_38");
  g.tap("continuebtn", 0);
  g.tap("continuebtn", 150);
  EXPECT_EQ(g.label(), "start");
  g.wait(60);
  EXPECT_EQ(g.label(), "main2");
  EXPECT_EQ(g.d().soundCount("arrowsnd_38"), sounds + 1);

  // Play on a saved game: the sound and the popup; its Continue goes at once, without sound.
  g.open();
  g.tap("playbtn", 0);
  EXPECT_TRUE(g.shown("sharedPopup"));
  // Counted after Play has made its own sound, so an unchanged count proves the popup's Continue
  // silent.
  const int before = g.d().soundCount("arrowsnd_38");
  g.tap("sharedPopup.btnContinue", 10);
  EXPECT_EQ(g.label(), "main2");
  EXPECT_EQ(g.d().soundCount("arrowsnd_38"), before);
}

TEST(Game38Start, OnlyTheStartButtonsSoundWithEffectsSwitchedOff) {
  Game g;
  // Switched off before the new game starts, so the two sounds counted below were made with
  // effects already off.
  g.hub.soundOn = false;
  g.at("zoom2");
  EXPECT_EQ(g.d().soundCount("arrowsnd_38"), 2);  // Play and the instructions' button
  g.pick("pick15.oc");
  g.tap("downbtn");
  EXPECT_EQ(g.d().soundCount("itemcollect_38"), 0);
  EXPECT_EQ(g.d().soundCount("arrowsnd_38"), 2);
}

// Each case taps two ways into the game within one visit to the start screen. Only one may take
// effect, and it must start a single clock.
TEST(Game38Start, TheGameIsEnteredOncePerVisitWithOneClock) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;  // on the start screen or the instructions
    const char* lands;
  };
  const std::vector<Case> cases{
      {"Back tapped twice", {"playbtn", "sharedPopup.btnPlay", "backbtn", "backbtn"}, "main1"},
      {"Continue, Play, the popup's Continue", {"continuebtn", "playbtn", "sharedPopup.btnContinue"}, "main2"},
  };
  for (const Case& c : cases) {
    Game g;
    g.at("main2");
    g.open();
    for (const char* t : c.taps) g.tap(t, 20);
    // Long enough for the first Continue's 200 ms to run out: in the second case it was tapped 40
    // ms before the popup's, and its jump must not enter the game again.
    g.wait(300);
    EXPECT_EQ(g.label(), c.lands) << c.name;
    const int t0 = g.data().timeCount;
    g.wait(10000);
    // timeCount rises by one a second, so 10000 ms add exactly 10; a second clock running beside
    // the first would add more.
    EXPECT_EQ(g.data().timeCount, t0 + 10) << c.name;
  }
}

// Each case puts a new game into some state, goes back to the start screen and continues. The 260
// ms after the tap cover the 200 ms Continue waits, so the view and the check are read after the
// jump.
TEST(Game38Resume, SavedStatesComeBackAsTheyWere) {
  struct Case {
    const char* name;
    std::function<void(Game&)> play;   // in a new game
    const char* resumesIn;
    std::function<void(Game&)> check;  // after Continue
  };
  const std::vector<Case> cases{
      {"pen_count \"2\" without platlabel",
       [](Game& g) {
         // The count goes in as text and platlabel is taken out, so the resumed game has to read
         // "2" as the number 2 and fall back to "a" for the label.
         g.record().set("pen_count", "2");
         g.record().set("pen_clk1", true);
         g.record().set("pen_clk3", true);
         g.record().remove("platlabel");
       },
       "main2",
       [](Game& g) {
         EXPECT_EQ(g.data().pen_count, 2);
         EXPECT_EQ(g.data().platlabel, "a");
         g.give(14, "bowl_taken2");
         g.d().press("gameMc.mcContent.mcContainer.i1");
         g.d().release();
         g.wait(40);
         ASSERT_EQ(g.label(), "iner4");
         EXPECT_EQ(g.frame("press.N1"), 2);
         EXPECT_EQ(g.frame("press.N2"), 1);
         // N1 and N3 were pressed before the save, so N2 is the third press: the count goes from 2
         // to 3, the press moves to frame 2, and the record holds the count as text again.
         g.tap("press.N2", 250);
         EXPECT_EQ(g.frame("press"), 2);
         EXPECT_EQ(g.record().get("pen_count").asString(), "3");
       }},
      {"left in an inner view",
       [](Game& g) {
         // The item's view iner7 is opened from zoom29, and the game resumes in zoom29 with the
         // item still in slot 1, not in the inner view.
         g.give(26, "kuduvai_taken2");
         g.mc().gotoView("zoom29");
         g.wait(40);
         g.d().press("gameMc.mcContent.mcContainer.i1");
         g.d().release();
         g.wait(40);
         ASSERT_EQ(g.label(), "iner7");
       },
       "zoom29", [](Game& g) { EXPECT_EQ(g.slotOf(26), 1); }},
      {"left in Box 13's view after its Symbol was taken",
       [](Game& g) {
         g.give(13, "bowl_taken1");
         g.d().press("gameMc.mcContent.mcContainer.i1");
         g.d().release();
         g.wait(40);
         ASSERT_EQ(g.label(), "iner3");
         // The Symbol is taken but closeBtn is never tapped, so the box is still held when the
         // game is left. On resuming it must be gone, with item 10 alone in the slots.
         g.give(10, "symbol_taken4");
       },
       "main2", [](Game& g) { EXPECT_EQ(g.items(), std::vector<int>{10}); }},
      {"a lock solved and left within 500 ms",
       [](Game& g) {
         g.mc().saveFlag("Clue_saw2");
         g.mc().gotoView("zoom6");
         g.wait(40);
         // Two taps on N1, one on N2 and none on N3. The last tap solves the lock, and the view is
         // left 120 ms later (20 from the tap, 100 from the wait), well before the 500 ms are
         // over.
         g.dial("lock", {3, 2, 1});
         g.wait(100);
         g.tap("downbtn");
       },
       "main2",
       [](Game& g) {
         g.tap("zoom6");
         EXPECT_EQ(g.frame("lock"), 4);
         EXPECT_TRUE(g.shown("lock.oc"));
       }},
  };
  for (const Case& c : cases) {
    Game g;
    g.at("main2");
    c.play(g);
    g.open();
    g.tap("continuebtn", 260);
    EXPECT_EQ(g.label(), c.resumesIn) << c.name;
    c.check(g);
  }
}

// The jump comes 200 ms after the tap, so at 210 the view has stood for about 10 ms with its clip
// on frame 62. After 150 more it is at 160 and still there; after another 100 it is at 260, and
// the game has ended, reported to the hub once.
TEST(Game38Resume, AGameResumedInTheBoatsViewAfterTheKnifeEndsAt200Ms) {
  Game g;
  g.at("zoom34", {"i41_Hit"});
  g.open();
  g.tap("continuebtn", 210);
  ASSERT_EQ(g.label(), "zoom34");
  EXPECT_EQ(g.frame("KAnim"), 62);
  g.wait(150);
  EXPECT_EQ(g.label(), "zoom34");
  g.wait(100);
  EXPECT_EQ(g.label(), "cong");
  EXPECT_EQ(g.hub.completed, std::vector<int>{38});
}

}  // namespace
