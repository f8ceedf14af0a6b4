// Links, locks and scenery as a player meets them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game38_harness.hpp"
#include "mv/stage/trace.hpp"

namespace {

using g38test::Game;

TEST(Game38Nav, DeadLinksStayStillAndSilent) {
  struct Case {
    const char* view;
    const char* link;
    std::vector<std::string> flags;
    const char* lands;
  };
  const std::vector<Case> cases{
      {"main2", "bzoom3", {}, "main2"},
      {"main2", "bzoom3", {"i35_Hit"}, "main2"},
      {"main1", "zoom1", {}, "main1"},
      {"main1", "bmain3", {}, "main1"},
      {"main1", "zoom1", {"i35_Hit"}, "zoom1"},
      {"main1", "bmain3", {"i35_Hit"}, "main3"},
      {"main2", "bzoom9", {}, "zoom9"},
      {"main3", "bmain2", {}, "main2"},
  };
  for (const Case& c : cases) {
    Game g;
    g.at(c.view, c.flags);
    const int sounds = g.d().soundCount("arrowsnd_38");
    g.tap(c.link);
    EXPECT_EQ(g.label(), c.lands) << c.view << " " << c.link;
    EXPECT_EQ(g.d().soundCount("arrowsnd_38"), sounds + (std::string(c.lands) == c.view ? 0 : 1)) << c.link;
  }
}

TEST(Game38Locks, ALockOpensOnlyWithItsClueAndItsTwinFollows) {
  Game g;
  g.at("zoom19");
  // the code before the plate has turned: the dials move, the lock stays shut
  g.dial("lock", {1, 3, 4, 2});
  g.wait(600);
  EXPECT_EQ(g.frame("lock"), 1);
  EXPECT_FALSE(g.data().num7_Corrected);
  for (int i = 0; i < 4; ++i) g.tap("plate.plat", 100);
  EXPECT_EQ(g.clipLabel("plate"), "e");
  EXPECT_TRUE(g.data().Clue_saw7);
  EXPECT_EQ(g.record().get("platlabel").asString(), "e");
  g.tap("plate.plat", 100);  // the last stop stays
  EXPECT_EQ(g.clipLabel("plate"), "e");
  // shown again: dials back on 1; the code opens it 500 ms after the last tap
  g.tap("downbtn");
  g.tap("zoom19");
  EXPECT_EQ(g.frame("lock.N3"), 1);
  g.dial("lock", {1, 3, 4, 2});
  EXPECT_TRUE(g.data().num7_Corrected);
  EXPECT_EQ(g.frame("lock"), 1);
  g.wait(520);
  EXPECT_EQ(g.frame("lock"), 2);
  // the twin in zoom20 stands open with the same reward; its plate shows the same stop
  g.tap("downbtn");
  g.tap("zoom20");
  EXPECT_EQ(g.frame("lock"), 2);
  EXPECT_TRUE(g.shown("lock.oc"));
  EXPECT_EQ(g.clipLabel("plate"), "e");
  EXPECT_FALSE(g.shown("hint16"));
  g.tap("lock.oc", 900);
  EXPECT_EQ(g.slotOf(24), 1);
}

TEST(Game38Locks, SolvingLocksOneFourAndEightTakesTheirOpeners) {
  struct Case {
    const char* view;
    const char* clue;
    std::vector<int> code;
    int opener;
    const char* openerFlag;
  };
  const std::vector<Case> cases{
      {"zoom4", "Clue_saw1", {4, 2, 5, 3, 1}, 6, "box_taken1"},
      {"zoom8", "Clue_saw4", {1, 4, 3, 2}, 12, "book_taken1"},
      {"zoom25", "Clue_saw8", {3, 5, 10, 5}, 42, "scroll_taken2"},
  };
  for (const Case& c : cases) {
    Game g;
    g.at(c.view, {c.clue});
    g.give(c.opener, c.openerFlag);
    g.give(15, "hammer_taken1");
    g.dial("lock", c.code);
    EXPECT_EQ(g.items(), std::vector<int>{15}) << c.view;
    g.wait(1000);
    EXPECT_TRUE(g.shown("lock.oc")) << c.view;
  }
}

TEST(Game38Scenery, TheBearsRockLeadsToTheBearUntilItIsOut) {
  Game g;
  g.at("zoom32", {"i34_Hit"});
  EXPECT_EQ(g.label(), "zoom33");  // the fish lies there and the bear has not come yet
  g.wait(1500);
  EXPECT_TRUE(g.data().bear_out);
  EXPECT_TRUE(g.mc().mouseEnabled());
  g.tap("downbtn");
  EXPECT_EQ(g.frame("scene"), 2);
  g.tap("scene.zoom32");
  EXPECT_EQ(g.label(), "zoom32");
  EXPECT_EQ(g.frame("NAnim"), 16);
  g.tap("downbtn");
  g.tap("scene.zoom34");
  EXPECT_EQ(g.label(), "zoom34");
}

TEST(Game38Scenery, ClickOpensSetTheirFlagAtTheTapAndStandOpenAfterwards) {
  Game g;
  g.at("zoom24");
  g.tap("chest.mc", 0);
  EXPECT_TRUE(g.data().puzzle_solvd8);
  EXPECT_FALSE(g.data().Clue_saw8);
  EXPECT_FALSE(g.mc().mouseEnabled());
  g.wait(500);
  EXPECT_TRUE(g.data().Clue_saw8);
  EXPECT_TRUE(g.mc().mouseEnabled());
  g.tap("downbtn");
  g.tap("zoom24");
  EXPECT_EQ(g.frame("chest"), 11);
}

}  // namespace

namespace {

TEST(Game38Hints, WithTheBoxTickedAHintIsPaidAtOnceWhenTheBalanceSuffices) {
  struct Case {
    int coins;
    int asked;  // times the hub's panel was asked
    int left;
  };
  for (const Case& c : std::vector<Case>{{5, 0, 0}, {12, 0, 7}, {4, 1, 4}}) {
    g38test::Game g;
    g.hub.dontShow = true;
    g.hub.coins = c.coins;
    g.at("zoom15");
    ASSERT_TRUE(g.shown("hint4"));
    std::vector<std::string> traces;
    auto old = mv::stage::setTraceSink([&](std::string_view m) { traces.emplace_back(m); });
    g.tap("hint4");
    g.wait(2);  // the open frame's script makes the card
    mv::stage::setTraceSink(std::move(old));
    for (const std::string& t : traces) EXPECT_EQ(t.find("HintCard"), std::string::npos) << t;
    EXPECT_EQ(g.hub.hintPayments, c.asked) << c.coins;
    EXPECT_EQ(g.hub.coins, c.left) << c.coins;
    if (c.asked == 0) {
      EXPECT_EQ(g.frame("hint4"), 2);
      EXPECT_TRUE(g.data().roll[4]);
      EXPECT_FALSE(g.shown("hint4.reduced"));
      // The open button shows this game's card: its three pictures and its words.
      ASSERT_TRUE(g.shown("hint4.card")) << c.coins;
      EXPECT_EQ(g.d().clip("gameMc.hint4.card").numChildren(), 4) << c.coins;
    }
  }
}

}  // namespace

namespace {

TEST(Game38Hints, ALocksHintShowsFromItsClueUntilItOpens) {
  struct Case {
    const char* clueView;  // entering it sees the clue ("" : the flag is set by a clip)
    const char* clue;
    const char* lockView;
    const char* hint;
    const char* solved;
  };
  const std::vector<Case> cases{
      {"zoom5", "Clue_saw2", "zoom6", "hint11", "num2_Corrected"},
      {"bzoom9", "Clue_saw10", "", "", ""},
      {"", "Clue_saw1", "zoom4", "hint2", "num1_Corrected"},
      {"", "Clue_saw4", "zoom8", "hint12", "num4_Corrected"},
  };
  for (const Case& c : cases) {
    g38test::Game g;
    g.at("main2");
    if (*c.lockView) {
      g.tap(c.lockView);
      EXPECT_FALSE(g.shown(c.hint)) << c.hint << " before the clue";
      g.tap("downbtn");
    }
    if (*c.clueView) {
      g.tap(c.clueView);
      g.tap("downbtn");
    } else {
      g.mc().saveFlag(c.clue);
    }
    EXPECT_TRUE(*g.data().flag(c.clue)) << c.clue;
    if (!*c.lockView) continue;
    g.tap(c.lockView);
    EXPECT_TRUE(g.shown(c.hint)) << c.hint << " after the clue";
    g.tap("downbtn");
    g.mc().saveFlag(c.solved);
    g.tap(c.lockView);
    EXPECT_FALSE(g.shown(c.hint)) << c.hint << " once open";
  }
  // The clay box's hint goes once its clue is out; lock 1's comes then.
  g38test::Game g;
  g.at("main2");
  g.give(6, "box_taken1");
  g.d().press("gameMc.mcContent.mcContainer.i1");
  g.d().release();
  g.wait(40);
  EXPECT_TRUE(g.shown("hint1"));
  g.tap("closeBtn");
  g.mc().saveFlag("Clue_saw1");
  g.d().press("gameMc.mcContent.mcContainer.i1");
  g.d().release();
  g.wait(40);
  EXPECT_FALSE(g.shown("hint1"));
}

}  // namespace
