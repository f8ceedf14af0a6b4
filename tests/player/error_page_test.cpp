// A game that cannot be loaded leaves the player a way back to the section page.
#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

TEST_F(PlayerTest, FailedLoadOffersRetryAndTheWayBack) {
  startHub();
  toSection1();
  d.tap("nextBtn");  // page 2: games 9-16, all fetched
  ASSERT_EQ(d.currentFrame("TotalLevel"), 2);
  d.tap("TotalLevel.L9");
  ASSERT_EQ(hub().currentLabel(), "gamepage");
  EXPECT_FALSE(d.visible("backBtn"));  // not while loading
  ASSERT_TRUE(pumpUntil([&] { return d.visible("refresBtn"); }));
  EXPECT_TRUE(d.visible("txtInfo1"));
  d.shot("error-page-way-back.png");
  d.tap("refresBtn");
  EXPECT_FALSE(d.visible("backBtn"));
  ASSERT_TRUE(pumpUntil([&] { return d.visible("refresBtn"); }));
  d.tap("backBtn.MainMeneumc");
  EXPECT_EQ(hub().currentLabel(), "g1");
  EXPECT_EQ(d.currentFrame("TotalLevel"), 2);
  // The section page works as before: its own back button leads to the sections.
  d.tap("backBtn.MainMeneumc");
  EXPECT_EQ(hub().currentLabel(), "levelselect");
}

}  // namespace
}  // namespace mv::hub::player
