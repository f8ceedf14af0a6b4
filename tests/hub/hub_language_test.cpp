// The two language panels and the texts that follow the chosen language.
#include "hub_fixture.hpp"

namespace mv::hub::test {
namespace {

// Buttons, str3 and the frames of Titlecontinue and lang_btn share one numbering: a tap on l19
// gives str3 "19" and puts both clips on frame 19. The test checks memory, clips and file after
// the same tap.
TEST_F(HubTest, FirstRunPanelSelectsAndSavesTheTappedLanguage) {
  startHub();
  d.tap("Titlecontinue34");
  ASSERT_EQ(label(), "lang");
  // Frame 2 marks the selected button and frame 1 the others. With nothing saved, button 1 starts
  // as the selected one.
  EXPECT_EQ(d.currentFrame("langPanel.l1"), 2);
  EXPECT_EQ(d.currentFrame("Titlecontinue"), 1);
  EXPECT_EQ(d.currentFrame("lang_btn"), 1);

  d.tap("langPanel.l19");
  EXPECT_EQ(hub().languge, "Chinesetraditional");
  EXPECT_EQ(hub().str3, "19");
  EXPECT_EQ(d.currentFrame("langPanel.l19"), 2);
  EXPECT_EQ(d.currentFrame("langPanel.l1"), 1);
  EXPECT_EQ(d.currentFrame("Titlecontinue"), 19);
  EXPECT_EQ(d.currentFrame("lang_btn"), 19);
  EXPECT_EQ(savedText("languge"), "Chinesetraditional");
  EXPECT_EQ(savedText("str3"), "19");
  // An exact list, so a lost or stray key fails here. The tap adds languge and str3; the other six
  // keys are there once the lang screen has been entered.
  EXPECT_EQ(savedKeys(), (std::vector<std::string>{"data", "giftBox", "isGiftBoxAvaiable", "lang_var", "languge",
                                                   "odladded", "str3", "tcoin"}));

  // The close button hides the panel only; continue still leads on.
  d.tap("langPanel.mcClose");
  EXPECT_FALSE(d.visible("langPanel"));
  d.tap("Titlecontinue");
  EXPECT_EQ(label(), "levelselect");
  EXPECT_EQ(textClip("levelselect_title")->currentFrameLabel(), "Chinesetraditional");
}

// After the restart, "french" can only come from the file the tap wrote. It has to reach the
// title, the level screen and the pause popup.
TEST_F(HubTest, TheChosenLanguageOpensTheNextRun) {
  startHub();
  d.tap("Titlecontinue34");
  d.tap("langPanel.l4");
  d.restart();
  EXPECT_EQ(hub().languge, "french");
  EXPECT_EQ(textClip("title_tap")->currentFrameLabel(), "french");
  toLevelSelect();
  EXPECT_EQ(textClip("levelselect_title")->currentFrameLabel(), "french");
  // Losing the focus opens the pause popup, which brings its own language label into view.
  d.lifecycle().raiseFocusLost();
  EXPECT_EQ(d.currentLabel("popupMc.lanMc"), "french");
}

TEST_F(HubTest, InGamePanelSelectsSavesAndWaitsForContinue) {
  ObjectPtr save = returningPlayer();
  save->set("languge", "french");
  save->set("str3", "4");
  writeSave(save);
  startHub();
  toSection(1);
  d.tap("TotalLevel.L1");
  ASSERT_EQ(label(), "gamepage");
  EXPECT_FALSE(d.visible("languagePanel"));
  EXPECT_EQ(d.currentFrame("languagePanel.l4"), 2);
  EXPECT_EQ(d.currentFrame("languagePanel.l1"), 1);

  // What a game's language button opens.
  hub().child("languagePanel")->setVisible(true);
  // Titlecontinue5 is a child of the hub and not of the panel, so it has to be shown separately.
  hub().child("Titlecontinue5")->setVisible(true);
  d.tap("languagePanel.l20");
  EXPECT_EQ(hub().languge, "dutch");
  EXPECT_EQ(hub().str3, "20");
  EXPECT_EQ(d.currentLabel("languagePanel.lang_btn"), "dutch");
  EXPECT_EQ(d.currentFrame("Titlecontinue5"), 20);
  EXPECT_EQ(savedText("languge"), "dutch");
  EXPECT_EQ(savedText("str3"), "20");

  d.tap("languagePanel.mcClose");
  EXPECT_FALSE(d.visible("languagePanel"));
  // Closing the panel leaves the continue button up; it goes only with its own tap.
  EXPECT_TRUE(d.visible("Titlecontinue5"));
  d.tap("Titlecontinue5");
  EXPECT_FALSE(d.visible("Titlecontinue5"));
}

// With no str3 in the save, the panel falls back to marking button 1, while str3 itself stays
// empty until a button is tapped.
TEST_F(HubTest, ANeverChosenLanguageSelectsTheFirstButton) {
  writeSave(returningPlayer());
  startHub();
  toSection(2);
  d.tap("TotalLevel.L21");
  EXPECT_EQ(hub().str3, "");
  EXPECT_EQ(d.currentFrame("languagePanel.l1"), 2);
  for (int k = 2; k <= 20; ++k) EXPECT_EQ(d.currentFrame("languagePanel.l" + std::to_string(k)), 1) << k;
}

}  // namespace
}  // namespace mv::hub::test
