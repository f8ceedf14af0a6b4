// The hub's panels lie above every screen, the game page's module included, however often the
// screens change: each one opened is tapped through to its end.
#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

class Panels : public PlayerTest {
 protected:
  void earnPanelOpensAndCloses(const char* where) {
    SCOPED_TRACE(where);
    d.tap("earnbtn");
    ASSERT_TRUE(d.visible("mcEarnCoins"));
    d.tap("mcEarnCoins.btnClose");
    EXPECT_FALSE(d.visible("mcEarnCoins"));
  }
};

TEST_F(Panels, EarnPanelTakesTapsOnEveryLevelScreenBeforeAndAfterAGame) {
  startHub();
  d.tap("Titlecontinue34");
  earnPanelOpensAndCloses("levelselect");
  d.tap("b1");
  earnPanelOpensAndCloses("g1");
  d.tap("TotalLevel.L1");
  d.advance(4500);
  ASSERT_EQ(d.currentLabel("gameMc"), "start");
  d.tap("gameMc.playbtn");
  d.advance(250);
  d.tap("gameMc.backbtn");
  d.advance(270);
  d.tap("gameMc.menubtn.MainMeneumc");
  ASSERT_EQ(hub().currentLabel(), "g1");
  earnPanelOpensAndCloses("g1 after the game");
  d.tap("backBtn.MainMeneumc");
  ASSERT_EQ(hub().currentLabel(), "levelselect");
  earnPanelOpensAndCloses("levelselect after the game");
  d.tap("b3");
  earnPanelOpensAndCloses("g3 after the game");
}

TEST_F(Panels, HintAndWalkthroughPanelsOverTheRunningGame) {
  startHub(returningPlayer(10));
  playGame1();
  d.tap("gameMc.zoom5");
  d.advance(40);
  ASSERT_TRUE(d.visible("gameMc.hint1"));
  d.tap("gameMc.hint1");
  ASSERT_TRUE(d.visible("mcHintPuzzleContainer.mcHintPuzzle"));
  d.tap("mcHintPuzzleContainer.mcHintPuzzle.btnConfirm");
  EXPECT_FALSE(d.visible("mcHintPuzzleContainer"));
  EXPECT_EQ(d.currentFrame("gameMc.hint1"), 2);
  EXPECT_EQ(d.text("gameMc.txtCoins"), "5");
  d.shot("bought-hint-zoom5.png");

  // 5 coins do not buy the walkthrough: the not-enough page leads to the earn panel.
  d.tap("gameMc.walkbtn.mcc");
  ASSERT_TRUE(d.visible("mcWalkthrough"));
  EXPECT_EQ(d.currentFrame("mcWalkthrough"), 2);
  d.tap("mcWalkthrough.btnConfirm");
  ASSERT_TRUE(d.visible("mcEarnCoins"));
  d.tap("mcEarnCoins.btnClose");
  d.tap("mcWalkthrough.btnClose");
  EXPECT_FALSE(d.visible("mcWalkthrough"));
  EXPECT_TRUE(browser->opened.empty());
}

}  // namespace
}  // namespace mv::hub::player
