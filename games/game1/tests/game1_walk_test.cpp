// Game 1 played through from its start screen to its end screen in the order of its chain of
// puzzles, with the hub's restart in the middle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "game1_harness.hpp"

namespace {

using g1test::Game;

// Opens the inner view of a held item.
void open(Game& g, int item) {
  int k = g.slotOf(item);
  ASSERT_GT(k, 0) << "item " << item;
  g.steps.push_back("press gameMc.mcContent.mcContainer.i" + std::to_string(k));
  g.steps.push_back("release");
  g.d().press("gameMc.mcContent.mcContainer.i" + std::to_string(k));
  g.d().release();
  g.wait(40);
}

void press(Game& g, const std::string& button, int times) {
  for (int i = 0; i < times; ++i) {
    g.go(button);
  }
}

TEST(Game1Walk, FromTheBeachToTheDoorWithARestartInTheMiddle) {
  Game g;
  g.newGame();
  ASSERT_EQ(g.label(), "main1");

  // The cup shows clue 1, which opens the box from the pier.
  g.go("zoom3");
  g.pick("pt2");
  g.go("downbtn");
  open(g, 2);
  ASSERT_EQ(g.label(), "iner1");
  EXPECT_TRUE(g.data().clue1_seen);
  g.go("closeBtn");
  g.go("zoom11");
  g.pick("boxmc.pt3");
  g.go("downbtn");
  open(g, 3);
  ASSERT_EQ(g.label(), "iner2");
  g.dial("lock1", {4, 2, 5, 6});
  g.wait(1500);
  ASSERT_TRUE(g.data().puzzlesolved1);
  EXPECT_EQ(g.slotOf(2), 0) << "the cup goes as the box opens";
  g.pick("lock1.pt4");
  g.go("closeBtn");
  EXPECT_EQ(g.items(), std::vector<int>{4}) << "the emptied box is used up";

  // Bottle, ladder, match box: the contraption and the launch.
  g.go("zoom4");
  g.pick("pt5");
  g.go("downbtn");
  g.go("zoom10");
  g.go("cavemc.cave");
  g.wait(1500);
  g.pick("cavemc.pt1");
  g.go("downbtn");
  g.go("zoom30");
  g.dropItem(1, "lhit");
  ASSERT_TRUE(g.data().ladder_hitted);
  EXPECT_TRUE(g.d().visible("gameMc.ladder"));
  g.go("downbtn");
  g.go("zoom1");
  ASSERT_EQ(g.label(), "zoom1");
  g.go("shelfmc.shelf");
  g.wait(1200);
  g.pick("shelfmc.pt6");
  g.go("downbtn");
  g.go("zoom5");
  g.dropItem(4, "bmc.bhit");  // the rocket before the bottle does nothing
  EXPECT_FALSE(g.data().rocket_hitted);
  g.dropItem(5, "bmc.bhit");
  g.wait(600);
  g.dropItem(4, "bmc.rhit");
  g.wait(800);
  g.dropItem(6, "bmc.mhit");
  g.wait(600);
  ASSERT_EQ(g.d().currentLabel("gameMc.bmc"), "a3");
  g.go("bmc.mat");
  g.wait(400);
  ASSERT_EQ(g.label(), "main1") << "the strike sends the player to the launch";
  g.wait(2500);
  ASSERT_TRUE(g.data().blasted);
  EXPECT_EQ(g.d().currentLabel("gameMc.bmc"), "a5");

  // Clue 3 on the kite the rocket brought down, clue 2 on the boat.
  g.go("bmc.zoom6");
  ASSERT_EQ(g.label(), "zoom6");
  EXPECT_TRUE(g.data().clue3_seen);
  g.go("downbtn");
  g.go("zoom7");
  g.go("downbtn");
  g.go("zoom9");
  g.pick("pt7");
  g.go("downbtn");
  open(g, 7);
  g.dial("lock2", {3, 5, 2, 1, 4, 3});
  g.wait(1500);
  g.pick("lock2.pt8");
  g.go("closeBtn");
  g.go("zoom27");
  g.go("doormc.door");
  g.wait(1200);
  g.pick("doormc.pt9");
  g.go("downbtn");
  EXPECT_EQ(g.items(), (std::vector<int>{8, 9}));

  // The hub is closed and started again; Continue resumes where the player stood.
  g.hub.storeData1(g.mc().sharedobj.data);
  const std::int32_t seconds = g.data().timeCount;
  g.open();
  ASSERT_TRUE(g.d().visible("gameMc.continuebtn"));
  g.continueGame();
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(g.items(), (std::vector<int>{8, 9}));
  EXPECT_EQ(g.data().timeCount, seconds);
  EXPECT_TRUE(g.data().blasted && g.data().clue3_seen && g.data().puzzlesolved2);

  // Lock 3 gives the cylinder and the dive to the sea bed.
  g.go("zoom26");
  g.dial("lock3", {2, 4, 6});
  g.wait(1500);
  g.steps.push_back("tap gameMc.lock3.pt10");
  g.d().tap("gameMc.lock3.pt10");
  g.wait(100);
  EXPECT_EQ(g.label(), "zoom12");
  g.wait(2500);
  ASSERT_EQ(g.label(), "main2");
  ASSERT_TRUE(g.data().oxygen_taken);
  g.dropItem(10, "cylinder_hit");
  g.wait(2000);
  ASSERT_TRUE(g.data().cylinder_hitted);

  // Anchor and brush show clue 4; lock 4 takes the anchor and gives a shell.
  g.go("zoom16");
  g.pick("pt11");
  g.go("downbtn");
  open(g, 11);
  ASSERT_EQ(g.label(), "iner4");
  // The opener's release fell where nothing takes the pointer, so the controller still holds
  // that press; a tap on the anchor lets go of it.
  g.go("amc");
  g.dropItem(9, "amc.bhit");
  g.wait(2000);
  ASSERT_TRUE(g.data().clue4_seen);
  g.go("closeBtn");
  g.go("zoom18");
  g.dial("lock4", {7, 6, 4, 5, 2});
  g.wait(1500);
  EXPECT_EQ(g.slotOf(11), 0);
  g.pick("lock4.pt12");
  g.go("downbtn");
  g.go("zoom19");
  g.go("fishmc.fish");
  g.wait(1600);
  g.pick("fishmc.pt16");
  g.go("downbtn");
  g.go("zoom24");
  g.go("downbtn");
  g.go("zoom20");
  g.dropItem(8, "fmc.fhit");
  g.wait(1800);
  ASSERT_TRUE(g.data().food_hitted);
  g.go("fmc.main3");
  ASSERT_EQ(g.label(), "main3");

  // Lock 5's key opens the strongbox: the horn, the clam, a star.
  g.go("zoom29");
  g.dial("lock5", {3, 5, 6, 4, 6});
  g.wait(1800);
  g.pick("lock5.pt13");
  g.go("downbtn");
  g.go("main1");
  g.go("zoom11");
  ASSERT_EQ(g.label(), "main2");
  g.go("zoom21");
  g.dropItem(13, "dmc.khit");
  g.wait(2000);
  g.pick("dmc.pt14");
  g.go("downbtn");
  g.go("zoom23");
  g.dropItem(14, "gmc.hhit");
  g.wait(2500);
  g.pick("gmc.pt15");
  g.go("downbtn");
  g.go("fmc.main3");
  ASSERT_EQ(g.label(), "main3");

  // The mirror throws clue 7 for lock 6; clue 6 opens the counter lock.
  g.go("zoom31");
  g.pick("pt17");
  g.go("downbtn");
  g.go("zoom32");
  g.dropItem(17, "mmc.fhit");
  g.wait(2000);
  ASSERT_TRUE(g.data().clue7_seen);
  g.go("downbtn");
  g.go("zoom33");
  g.dial("lock6", {9, 8, 6, 5});
  g.wait(1500);
  g.pick("lock6.pt18");
  g.go("downbtn");
  g.go("zoom34");
  press(g, "lock7.a1", 4);
  press(g, "lock7.a2", 5);
  g.wait(1500);
  ASSERT_TRUE(g.data().puzzlesolved7);
  g.pick("lock7.pt19");
  g.pick("lock7.pt20");
  g.go("downbtn");
  open(g, 19);
  ASSERT_EQ(g.label(), "iner5");
  g.go("closeBtn");

  // The papers' pieces, then the board: stars and shells in any order.
  g.go("zoom40");
  g.wait(1500);
  ASSERT_TRUE(g.data().anim_over);
  g.go("zoom37");
  ASSERT_EQ(g.label(), "zoom37");
  for (int item : {16, 15, 12, 18}) {
    g.dropItem(item, "smc.shit");
    g.wait(1200);
  }
  ASSERT_TRUE(g.data().shellstar_hitted);
  ASSERT_EQ(g.label(), "zoom40");
  g.wait(1500);
  EXPECT_EQ(g.slotOf(19), 0);
  EXPECT_EQ(g.slotOf(20), 0);
  g.pick("keymc.pt21");
  EXPECT_EQ(g.items(), std::vector<int>{21});
  g.go("downbtn");
  g.go("zoom38");
  g.dropItem(21, "fdoor.fhit");
  g.wait(3000);
  ASSERT_EQ(g.label(), "cong");
  EXPECT_EQ(g.hub.completed, std::vector<int>{1});
  EXPECT_FALSE(g.hub.Game(1)->has("saved"));
  EXPECT_FALSE(g.d().text("gameMc.score").empty());
  if (const char* out = std::getenv("GAME1_WALK_STEPS")) {
    std::ofstream f(out);
    for (const std::string& s : g.steps) f << s << "\n";
  }
}

}  // namespace
