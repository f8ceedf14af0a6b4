// The language changed from inside game 1: the in-game panel, the game's return and the hub's
// panels afterwards all speak the language chosen.
#include <vector>

#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

TEST_F(PlayerTest, InGameLanguagePanelAndEarnPanelFollowTheChosenLanguage) {
  amf::ObjectPtr save = returningPlayer(0, "japanese");
  save->set("str3", std::string("8"));
  startHub(save);
  toSection1();
  // The earn panel exists (in Japanese) before the game.
  d.tap("earnbtn");
  d.tap("mcEarnCoins.btnClose");
  d.tap("TotalLevel.L1");
  d.advance(4500);
  d.tap("gameMc.playbtn");
  d.advance(250);
  d.tap("gameMc.backbtn");
  d.advance(270);

  d.tap("gameMc.langbtn.lan_btn");
  ASSERT_TRUE(d.visible("languagePanel"));
  EXPECT_EQ(d.currentFrame("languagePanel.l8"), 2);
  EXPECT_EQ(d.currentLabel("languagePanel.lang_btn"), "japanese");
  EXPECT_EQ(d.currentFrame("Titlecontinue5"), 8);
  EXPECT_EQ(textsNotIn("languagePanel", "japanese"), std::vector<std::string>{});

  d.tap("languagePanel.l2");
  EXPECT_EQ(d.currentLabel("languagePanel.lang_btn"), "arabic");
  EXPECT_EQ(d.currentFrame("Titlecontinue5"), 2);
  EXPECT_EQ(textsNotIn("languagePanel", "arabic"), std::vector<std::string>{});
  d.tap("Titlecontinue5");
  EXPECT_TRUE(d.visible("gameMc"));

  d.tap("gameMc.menubtn.MainMeneumc");
  d.tap("earnbtn");
  EXPECT_EQ(textsNotIn("mcEarnCoins", "arabic"), std::vector<std::string>{});
}

}  // namespace
}  // namespace mv::hub::player
