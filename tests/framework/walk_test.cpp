// The fixture game played through from its start screen to its end screen, with a save, a
// restart of the hub (a new module on a new stage, the hub's records kept) and a resume.
#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

using fwtest::Game;

TEST(Walk, FromStartToTheEndScreenWithARestartInTheMiddle) {
  Game g(21);
  g.newGame();
  g.pick("gameMc.pt1");
  g.go("gameMc.zoom1");
  g.pick("gameMc.pt2");
  g.go("gameMc.downbtn");
  g.drop(1, "gameMc.door");
  g.d().advance(400);
  ASSERT_TRUE(g.data().door_open);
  g.d().advance(4000);

  // The hub files the record and restarts; the module is loaded anew.
  g.hub.storeData1(g.mc().sharedobj.data);
  int seconds = g.data().timeCount;
  g.reopen();
  ASSERT_TRUE(g.d().visible("gameMc.continuebtn"));
  g.continueGame();
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(g.slots(), std::vector<int>{2});
  EXPECT_EQ(g.data().timeCount, seconds);
  EXPECT_EQ(g.d().currentFrame("gameMc.door"), 8);

  g.go("gameMc.main2");
  g.go("gameMc.zoom3");
  g.pick("gameMc.pt3");
  g.go("gameMc.downbtn");
  g.drop(2, "gameMc.lamp");
  ASSERT_TRUE(g.data().lamp_lit);
  g.go("gameMc.zoom4");  // now leads to the first room
  EXPECT_EQ(g.label(), "main1");
  g.go("gameMc.main2");   // the lamp gives the gem back
  EXPECT_EQ(g.slots(), (std::vector<int>{2, 3}));
  g.go("gameMc.main1");
  g.d().press(g.slotPath(1));
  g.d().release();
  ASSERT_EQ(g.label(), "iner1");
  g.pick("gameMc.pt4");
  g.go("gameMc.closeBtn");
  EXPECT_EQ(g.slots(), (std::vector<int>{3, 4}));
  g.go("gameMc.zoom2");
  ASSERT_EQ(g.label(), "zoom2");
  g.drop(1, "gameMc.board.f");
  g.drop(1, "gameMc.board.f");
  g.d().advance(1200);
  ASSERT_EQ(g.label(), "cong");
  EXPECT_EQ(g.hub.completed, std::vector<int>{2});
  EXPECT_FALSE(g.hub.Game(2)->has("saved"));
  EXPECT_FALSE(g.d().text("gameMc.score").empty());
  g.d().tap("gameMc.playagnbtn");
  EXPECT_EQ(g.label(), "start");
  EXPECT_FALSE(g.d().visible("gameMc.continuebtn"));
}

}  // namespace
