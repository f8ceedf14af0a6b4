// Game 1's end screen with the hub's more-games panel over it: both its buttons stay tappable
// and the panel lies wholly on the stage.
#include "mv/hub/module_host/hub_module_host.hpp"
#include "mv/stage/clip.hpp"
#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

TEST_F(PlayerTest, EndScreenButtonsStayTappableUnderTheMoreGamesPanel) {
  startHub(atTheDoor(returningPlayer()));
  openGame1();
  finishGame1();
  ASSERT_TRUE(d.visible("socialPopUps"));
  d.tap("socialPopUps.mcClose");
  ASSERT_NE(hub().moduleHost().page().More(), nullptr);
  stage::Rect more = d.bounds("gameMc.[" + std::to_string(d.clip("gameMc").numChildren() - 1) + "]");
  EXPECT_GE(more.x, 0);
  EXPECT_LE(more.right(), 800);
  EXPECT_LE(more.bottom(), 480);
  d.shot("end-screen-english.png");
  // Every point of both buttons is theirs: the panel covers none of it.
  for (const char* button : {"gameMc.MainMeneumc", "gameMc.playagnbtn"}) {
    stage::Rect b = d.bounds(button);
    for (double fy : {0.15, 0.5, 0.85}) {
      stage::DisplayObject* t = d.targetAt({b.x + b.width / 2, b.y + b.height * fy});
      EXPECT_TRUE(t && d.pathOf(*t).find(std::string(button).substr(7)) != std::string::npos)
          << button << " at " << fy << " of its height: " << (t ? d.pathOf(*t) : "nothing");
    }
  }
  d.tap("gameMc.playagnbtn");
  d.advance(100);
  EXPECT_EQ(d.currentLabel("gameMc"), "start");
  EXPECT_EQ(hub().moduleHost().page().More(), nullptr);
}

}  // namespace
}  // namespace mv::hub::player
