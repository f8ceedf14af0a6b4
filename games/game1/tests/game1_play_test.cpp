// Game 1's behaviours on the driver: the pier's redirect, the gated sea-bed close-ups, the
// used-up cup and the clue flags across a resume.
#include <gtest/gtest.h>

#include "game1_harness.hpp"

namespace {

using g1test::Game;

TEST(Game1Start, NewGameStandsInTheBeachWithNothing) {
  Game g;
  g.newGame();
  EXPECT_EQ(g.label(), "main1");
  EXPECT_TRUE(g.items().empty());
  for (const std::string& f : game1::Data_1::flagNames()) EXPECT_FALSE(*g.data().flag(f)) << f;
}

TEST(Game1Nav, ThePierLeadsToItsCloseUpUntilTheCylinderIsTaken) {
  Game g;
  g.newGame();
  g.go("zoom11");
  EXPECT_EQ(g.label(), "zoom11");
  g.go("downbtn");
  EXPECT_EQ(g.label(), "main1");
  g.mc().saveFlag("oxygen_taken");
  g.go("zoom11");
  EXPECT_EQ(g.label(), "main2");
}

TEST(Game1Nav, SeaBedCloseUpsAreSilentUntilTheCylinderIsPlaced) {
  Game g;
  g.newGame();
  g.mc().saveFlag("oxygen_taken");
  g.go("zoom11");
  ASSERT_EQ(g.label(), "main2");
  const int sounds = g.d().soundCount("arrowsnd_20");
  for (const char* z : {"zoom16", "zoom18", "zoom19", "zoom20", "zoom21", "zoom23", "zoom24"}) {
    g.go(z);
    EXPECT_EQ(g.label(), "main2") << z;
  }
  EXPECT_EQ(g.d().soundCount("arrowsnd_20"), sounds);
  g.mc().saveFlag("cylinder_hitted");
  for (const char* z : {"zoom16", "zoom18", "zoom19", "zoom20", "zoom21", "zoom23", "zoom24"}) {
    g.go(z);
    EXPECT_EQ(g.label(), z);
    g.go("downbtn");
    ASSERT_EQ(g.label(), "main2");
  }
}

TEST(Game1Nav, TheShelfOpensOnlyOnceTheLadderStands) {
  Game g;
  g.newGame();
  g.go("zoom1");
  EXPECT_EQ(g.label(), "main1");
  g.mc().saveFlag("ladder_hitted");
  g.go("zoom30");  // main1 shown again: the ladder stands under the shelf
  g.go("downbtn");
  g.go("zoom1");
  EXPECT_EQ(g.label(), "zoom1");
}

TEST(Game1Resume, CupStillHeldAfterLockOneLeavesAtGameStart) {
  Game g;
  g.newGame();
  g.go("zoom3");
  g.pick("pt2");
  ASSERT_EQ(g.items(), std::vector<int>{2});
  g.mc().saveFlag("puzzlesolved1");
  g.hub.storeData1(g.mc().sharedobj.data);
  g.open();
  g.continueGame();
  EXPECT_TRUE(g.items().empty());
}

TEST(Game1Resume, ClueFlagsSurviveAndStillOpenTheirLock) {
  Game g;
  g.newGame();
  g.go("zoom7");  // clue 2 on the boat
  ASSERT_TRUE(g.data().clue2_seen);
  g.go("downbtn");
  g.go("zoom9");
  g.pick("pt7");
  g.hub.storeData1(g.mc().sharedobj.data);
  g.open();
  g.continueGame();
  EXPECT_TRUE(g.data().clue2_seen);
  // The second box opens on its code without the boat being seen again.
  g.d().press("gameMc.mcContent.mcContainer.i" + std::to_string(g.slotOf(7)));
  g.d().release();
  g.wait(40);
  ASSERT_EQ(g.label(), "iner3");
  g.dial("lock2", {3, 5, 2, 1, 4, 3});
  g.wait(2000);
  EXPECT_TRUE(g.data().puzzlesolved2);
}

}  // namespace
