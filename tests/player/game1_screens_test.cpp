// Game 1's own screens in the player's language: the start title, Play and Continue, the
// instructions, the pause panel, the end screen's ribbon, and a bought hint's card.
#include "mv/stage/stage.hpp"
#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

struct Language {
  const char* name;
  const char* str3;
};

class Game1Screens : public PlayerTest, public ::testing::WithParamInterface<Language> {
 protected:
  std::string lang() const { return GetParam().name; }
  amf::ObjectPtr save(int coins = 0) const {
    amf::ObjectPtr s = returningPlayer(coins, GetParam().name);
    s->set("str3", std::string(GetParam().str3));
    return s;
  }
  void expectIn(const std::string& path, int atLeast) {
    EXPECT_EQ(textsNotIn(path, lang()), std::vector<std::string>{}) << path;
    EXPECT_GE(textsIn(path, lang()), atLeast) << path;
  }
};

TEST_P(Game1Screens, StartInstructionsAndPauseSpeakThePlayersLanguage) {
  startHub(save());
  openGame1();
  ASSERT_TRUE(d.visible("gameMc.title"));
  expectIn("gameMc", 2);  // the title and Play
  d.shot("game1-start-" + lang() + ".png");
  d.tap("gameMc.playbtn");
  d.advance(250);
  ASSERT_TRUE(d.visible("gameMc.lines"));
  expectIn("gameMc", 2);  // the ribbon's title and the instructions
  d.shot("game1-instructions-" + lang() + ".png");
  d.tap("gameMc.backbtn");
  d.advance(270);
  d.tap("gameMc.pausebut");
  ASSERT_EQ(d.currentFrame("gameMc.pauseMc"), 2);
  expectIn("gameMc.pauseMc", 1);
  d.tap("gameMc.pauseMc.MC");
}

TEST_P(Game1Screens, ContinueAndTheEndScreenSpeakThePlayersLanguage) {
  startHub(atTheDoor(save()));
  openGame1();
  ASSERT_TRUE(d.visible("gameMc.continuebtn"));
  expectIn("gameMc.continuebtn", 1);
  finishGame1();
  d.tap("socialPopUps.mcClose");
  expectIn("gameMc", 1);  // the score panel's ribbon
  d.shot("game1-end-" + lang() + ".png");
}

TEST_P(Game1Screens, ABoughtHintShowsItsPictureAndWords) {
  startHub(save(10));
  playGame1();
  d.tap("gameMc.zoom5");
  d.advance(40);
  d.tap("gameMc.hint1");
  d.tap("mcHintPuzzleContainer.mcHintPuzzle.btnConfirm");
  ASSERT_EQ(d.currentFrame("gameMc.hint1"), 2);
  ASSERT_TRUE(d.visible("gameMc.hint1.card"));
  expectIn("gameMc.hint1.card", 1);
  d.shot("game1-hint1-" + lang() + ".png");
  // A bought hint closes and opens again with its card.
  d.tap("gameMc.hint1");
  EXPECT_FALSE(d.visible("gameMc.hint1.card"));
  d.tap("gameMc.hint1");
  EXPECT_TRUE(d.visible("gameMc.hint1.card"));
}

INSTANTIATE_TEST_SUITE_P(Languages, Game1Screens,
                         ::testing::Values(Language{"english", "1"}, Language{"russian", "13"},
                                           Language{"japanese", "8"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace mv::hub::player

namespace mv::hub::player {
namespace {

// Every one of game 1's fifteen hints has its card: a picture and its words; a sheet of all of
// them is written for looking at.
TEST_F(PlayerTest, EveryHintOfGame1HasItsCard) {
  startHub(returningPlayer(0, "german"));
  playGame1();
  stage::Stage& st = d.stage();
  const int hints[] = {1, 2, 3, 4, 5, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  auto sheet = std::make_unique<stage::Container>();
  sheet->setName("sheet");
  stage::Container* s = st.root().addChild(std::move(sheet));
  int k = 0;
  for (int n : hints) {
    std::unique_ptr<stage::Clip> card = st.createSymbol("HintCard" + std::to_string(n));
    ASSERT_NE(card, nullptr) << "hint " << n;
    card->setName("card" + std::to_string(n));
    card->setPosition(4 + 266 * (k % 3), 4 + 96 * (k / 3));
    card->setScale(0.85);
    s->addChild(std::move(card));
    ++k;
  }
  d.frames(1);
  for (int n : hints) {
    std::string path = "sheet.card" + std::to_string(n);
    EXPECT_GE(d.clip(path).numChildren(), 3) << path;  // what, the arrow, where, the words
  }
  d.shot("game1-hint-cards.png");
}

}  // namespace
}  // namespace mv::hub::player
