// The item-use rules as a player meets them: orders refused, sockets that take only their own item,
// the knife kept in the Ornament's view and spent on the boat, any mooring knot once.
#include <gtest/gtest.h>

#include "game38_harness.hpp"

namespace {

using g38test::Game;

struct Give {
  int item;
  const char* flag;
};

void give(Game& g, const std::vector<Give>& items) {
  for (const Give& i : items) g.give(i.item, i.flag);
}

TEST(Game38Rules, TheFootbridgeTakesPiecesThenTheHammerThenTheNails) {
  Game g;
  g.at("zoom15");
  give(g, {{15, "hammer_taken1"}, {35, "nails_taken1"}, {20, "crowbar_taken3"}});
  // refused: the hammer and the nails before the pieces
  EXPECT_TRUE(g.drop(15, "WAnim.f"));
  EXPECT_TRUE(g.drop(35, "WAnim.f"));
  EXPECT_EQ(g.frame("WAnim"), 1);
  EXPECT_EQ(g.items(), (std::vector<int>{15, 35, 20}));
  // any piece starts it, whichever its number
  EXPECT_TRUE(g.drop(20, "WAnim.f", 400));
  EXPECT_EQ(g.clipLabel("WAnim"), "a");
  EXPECT_TRUE(g.data().i18_Hit);
  EXPECT_FALSE(g.data().i20_Hit);
  give(g, {{18, "crowbar_taken1"}, {22, "crowbar_taken5"}, {19, "crowbar_taken2"}});
  for (int piece : {22, 18, 19}) EXPECT_TRUE(g.drop(piece, "WAnim.f", 400));
  EXPECT_EQ(g.clipLabel("WAnim"), "d");
  EXPECT_TRUE(g.drop(15, "WAnim.f"));  // the hammer before the fifth piece: refused
  EXPECT_EQ(g.clipLabel("WAnim"), "d");
  // shown again, the structure stands at its stage without a run or a lock
  g.tap("downbtn");
  g.tap("bridge.zoom15");
  EXPECT_EQ(g.clipLabel("WAnim"), "d");
  EXPECT_TRUE(g.mc().mouseEnabled());
  give(g, {{21, "crowbar_taken4"}});
  EXPECT_TRUE(g.drop(35, "WAnim.f"));  // the nails before the hammer: refused
  EXPECT_TRUE(g.drop(21, "WAnim.f"));
  EXPECT_EQ(g.clipLabel("WAnim"), "e");
  EXPECT_TRUE(g.drop(35, "WAnim.f"));
  EXPECT_EQ(g.clipLabel("WAnim"), "e");
  EXPECT_TRUE(g.drop(15, "WAnim.f"));
  EXPECT_EQ(g.clipLabel("WAnim"), "f");
  EXPECT_TRUE(g.drop(35, "WAnim.f", 3000));
  EXPECT_EQ(g.frame("WAnim"), 115);
  EXPECT_TRUE(g.data().i35_Hit);
  EXPECT_TRUE(g.items().empty());
}

TEST(Game38Rules, TheSocketTakes29Then31Then30) {
  Game g;
  g.at("zoom28");
  give(g, {{31, "circle_taken3"}, {30, "circle_taken2"}, {29, "circle_taken1"}});
  EXPECT_TRUE(g.drop(31, "SAnim.SA.f"));
  EXPECT_TRUE(g.drop(30, "SAnim.SA.f"));
  EXPECT_EQ(g.frame("SAnim.SA"), 1);
  EXPECT_TRUE(g.drop(29, "SAnim.SA.f", 400));
  EXPECT_EQ(g.clipLabel("SAnim.SA"), "a");
  EXPECT_TRUE(g.drop(30, "SAnim.SA.f", 400));  // 30 after 29 alone: refused
  EXPECT_EQ(g.clipLabel("SAnim.SA"), "a");
  EXPECT_TRUE(g.drop(31, "SAnim.SA.f", 400));
  EXPECT_TRUE(g.drop(30, "SAnim.SA.f", 500));
  EXPECT_EQ(g.frame("SAnim"), 2);
  EXPECT_TRUE(g.shown("SAnim.oc"));
}

TEST(Game38Rules, EachSymbolKeyAndCoinFitsOnlyItsOwnSocket) {
  struct Case {
    const char* view;
    int item;
    const char* flag;
    const char* wrong;  // a socket of another item
    const char* right;
    const char* socketFlag;
  };
  const std::vector<Case> cases{
      {"zoom13", 7, "symbol_taken1", "pinkAnim.i2", "pinkAnim.i1", "dinkhit1"},
      {"zoom13", 9, "symbol_taken3", "pinkAnim.i1", "pinkAnim.i5", "dinkhit5"},
      {"zoom29", 40, "key_taken4", "pinkAnim.i1", "pinkAnim.i2", "kinkhit2"},
      {"zoom29", 24, "key_taken2", "pinkAnim.i2", "pinkAnim.i3", "kinkhit3"},
  };
  for (const Case& c : cases) {
    Game g;
    g.at(c.view);
    g.give(c.item, c.flag);
    EXPECT_TRUE(g.drop(c.item, c.wrong, 400));
    EXPECT_EQ(g.slotOf(c.item), 1) << c.view << " " << c.item;
    EXPECT_FALSE(*g.data().flag(c.socketFlag));
    EXPECT_TRUE(g.drop(c.item, c.right, 400));
    EXPECT_EQ(g.slotOf(c.item), 0);
    EXPECT_TRUE(*g.data().flag(c.socketFlag)) << c.view << " " << c.item;
  }
  // The coin board: coin 38 over the recess of coin 36 is refused; on its own it shows.
  Game g;
  g.at("main2");
  g.give(26, "kuduvai_taken2");
  g.give(38, "coin_taken3");
  g.d().press("gameMc.mcContent.mcContainer.i1");
  g.d().release();
  g.wait(40);
  ASSERT_EQ(g.label(), "iner7");
  g.d().drag("gameMc.mcContent.mcContainer.i2", mv::stage::Point{205, 210});
  g.wait(40);
  EXPECT_FALSE(g.data().binkhit1);
  EXPECT_FALSE(g.data().binkhit3);
  g.d().drag("gameMc.mcContent.mcContainer.i2", mv::stage::Point{405, 210});
  g.wait(40);
  EXPECT_TRUE(g.data().binkhit3);
  EXPECT_TRUE(g.shown("pinkAnim.i3"));
  EXPECT_FALSE(g.shown("pinkAnim.i1"));
}

TEST(Game38Rules, ClayWaitsForTheOpenBoxAndFillsTheFirstFreeSocketHit) {
  Game g;
  g.at("main2");
  g.give(6, "box_taken1");
  g.give(3, "clay_taken3");
  g.d().press("gameMc.mcContent.mcContainer.i1");
  g.d().release();
  g.wait(40);
  ASSERT_EQ(g.label(), "iner1");
  EXPECT_TRUE(g.drop(3, "pinkAnim.mc"));  // the shut box refuses it
  EXPECT_EQ(g.slotOf(3), 2);
  g.tap("pinkAnim.mc");
  EXPECT_EQ(g.clipLabel("pinkAnim"), "a");
  EXPECT_TRUE(g.drop(3, "pinkAnim.i2", 400));
  EXPECT_TRUE(g.data().cinkhit2);
  EXPECT_FALSE(g.data().cinkhit1);
}

TEST(Game38Rules, TheKnifeIsKeptByTheOrnamentAndSpentOnTheBoat) {
  Game g;
  g.at("main4");
  give(g, {{28, "knifepouch_taken2"}, {41, "knife_taken2"}, {25, "kuduvai_taken1"}});
  g.d().press("gameMc.mcContent.mcContainer.i1");
  g.d().release();
  g.wait(40);
  ASSERT_EQ(g.label(), "iner9");
  EXPECT_TRUE(g.drop(41, "KAnim.f", 100));
  // hidden, still in its slot; the others do not move
  EXPECT_TRUE(g.mc().placed(2));
  EXPECT_FALSE(g.shown("mcContent.mcContainer.i2"));
  EXPECT_EQ(g.slotOf(25), 3);
  g.wait(600);
  EXPECT_EQ(g.slotOf(41), 2);
  g.tap("KAnim.oc", 900);
  g.tap("closeBtn");
  EXPECT_EQ(g.items(), (std::vector<int>{41, 25, 42}));
  // the boat: a drop off the four knots does nothing; on a knot it ends the game, once
  g.mc().gotoView("zoom34");
  g.wait(40);
  g.d().drag("gameMc.mcContent.mcContainer.i1", mv::stage::Point{360, 120});
  g.wait(40);
  EXPECT_EQ(g.frame("KAnim"), 1);
  EXPECT_EQ(g.slotOf(41), 1);
  EXPECT_TRUE(g.drop(41, "KAnim.f4", 100));
  EXPECT_TRUE(g.data().i41_Hit);
  EXPECT_EQ(g.slotOf(41), 0);
  EXPECT_EQ(g.items(), (std::vector<int>{25, 42}));
}

TEST(Game38Rules, AnyMooringKnotCountsOnce) {
  for (const char* knot : {"KAnim.f1", "KAnim.f2", "KAnim.f3", "KAnim.f4"}) {
    Game g;
    g.at("zoom34");
    g.give(41, "knife_taken2");
    EXPECT_TRUE(g.drop(41, knot, 100)) << knot;
    EXPECT_GT(g.frame("KAnim"), 1) << knot;
    g.wait(2500);
    EXPECT_EQ(g.label(), "cong") << knot;
    EXPECT_EQ(g.hub.completed, std::vector<int>{38});
  }
}

}  // namespace

namespace {

TEST(Game38UsedUp, AnOpenerLeavesWhenItsViewClosesEmpty) {
  Game g;
  g.at("main4");
  g.give(25, "kuduvai_taken1");
  g.give(15, "hammer_taken1");
  auto open = [&g] {
    g.d().press("gameMc.mcContent.mcContainer.i1");
    g.d().release();
    g.wait(40);
  };
  open();
  ASSERT_EQ(g.label(), "iner6");
  for (const char* coin : {"pick36.oc", "pick38.oc", "pick39.oc"}) g.pick(coin);
  g.tap("closeBtn");
  EXPECT_EQ(g.items(), (std::vector<int>{25, 15, 36, 38, 39}));  // three coins taken: the box stays
  open();
  g.pick("pick37.oc");
  g.tap("closeBtn");
  // the fourth: the box goes and every later item moves down one slot
  EXPECT_EQ(g.items(), (std::vector<int>{15, 36, 38, 39, 37}));
  EXPECT_EQ(g.label(), "main4");
}

}  // namespace
