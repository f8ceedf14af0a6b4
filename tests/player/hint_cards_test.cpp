// An open hint in each shipped game, as a player meets it in the hub: one button, one card and
// the game's picture and words on it, paid through the hub's panel or free with a badge that
// announces no price.
#include <cmath>
#include <string>
#include <vector>

#include "mv/stage/clip.hpp"
#include "mv/stage/picture.hpp"
#include "player_fixture.hpp"

namespace mv::hub::player {
namespace {

struct HintCase {
  int game;
  const char* section;  // the section button that lists the game
  const char* view;     // where the saved game resumes, a view with the hint
  int hint;
  bool paid;
  const char* language;
  const char* str3;  // the hub's number of that language
};

class HintCards : public PlayerTest, public ::testing::WithParamInterface<HintCase> {
 protected:
  std::string button() const { return "gameMc.hint" + std::to_string(GetParam().hint); }

  // The game saved in the hint's view, continued from its page in the hub.
  void continueInTheHintsView(int coins) {
    const HintCase& c = GetParam();
    amf::ObjectPtr save = returningPlayer(coins, c.language);
    save->set("str3", std::string(c.str3));
    save->set("Game" + std::to_string(c.game),
              amf::Object::create({{"saved", std::string("saved")}, {"labelname", std::string(c.view)}}));
    startHub(save);
    d.tap("Titlecontinue34");
    d.tap(c.section);
    d.tap("TotalLevel.L" + std::to_string(c.game));
    d.advance(4500);
    ASSERT_EQ(d.currentLabel("gameMc"), "start");
    d.tap("gameMc.continuebtn");
    d.advance(300);
    ASSERT_EQ(d.currentLabel("gameMc"), c.view);
  }

  // Pictures at or below `path` drawn at the card's size: the open card itself.
  int cardsIn(const std::string& path) {
    const stage::Rect card = d.bounds(button() + ".[0]");
    int n = 0;
    walkShown(path, [&](stage::DisplayObject& o) {
      if (dynamic_cast<stage::Picture*>(&o)) {
        const stage::Rect r = d.bounds(d.pathOf(o));
        if (std::abs(r.width - card.width) < 1 && std::abs(r.height - card.height) < 1) ++n;
      }
      return true;
    });
    return n;
  }
};

TEST_P(HintCards, AnOpenHintShowsOneCardWithTheGamesPictureAndWords) {
  const HintCase& c = GetParam();
  continueInTheHintsView(10);
  const std::string b = button();
  ASSERT_TRUE(d.visible(b));
  ASSERT_TRUE(d.visible(b + ".reduced"));
  EXPECT_EQ(d.currentLabel(b + ".reduced"), c.paid ? "price" : "free") << "the badge";
  d.shot("hint-closed-game" + std::to_string(c.game) + ".png");

  d.tap(b);
  if (c.paid) {
    ASSERT_TRUE(d.visible("mcHintPuzzleContainer")) << "the hub asks for the price";
    EXPECT_EQ(d.currentFrame(b), 1);
    d.shot("hint-panel-game" + std::to_string(c.game) + ".png");
    d.tap("mcHintPuzzleContainer.mcHintPuzzle.btnConfirm");
    EXPECT_EQ(d.text("gameMc.txtCoins"), "5");
  } else {
    EXPECT_FALSE(d.visible("mcHintPuzzleContainer")) << "a free hint asks for nothing";
    EXPECT_EQ(d.text("gameMc.txtCoins"), "10");
  }
  d.advance(40);
  ASSERT_EQ(d.currentFrame(b), 2);
  EXPECT_FALSE(d.visible(b + ".reduced"));
  ASSERT_TRUE(d.visible(b + ".card"));

  // The card is drawn once, by the button; the game's picture and words lie on it, in the
  // player's language.
  const stage::Rect card = d.bounds(b + ".[0]");
  ASSERT_NEAR(card.width, 300, 1) << "the button's first child is its card";
  EXPECT_EQ(cardsIn(b), 1);
  const stage::Rect content = d.bounds(b + ".card");
  EXPECT_GE(content.x, card.x);
  EXPECT_GE(content.y, card.y);
  EXPECT_LE(content.right(), card.right());
  EXPECT_LE(content.bottom(), card.bottom());
  EXPECT_EQ(textsNotIn(b + ".card", c.language), std::vector<std::string>{});
  EXPECT_GE(textsIn(b + ".card", c.language), 1);
  d.shot("hint-card-game" + std::to_string(c.game) + "-" + c.language + ".png");

  // Closed and opened again: no second payment, the same card.
  d.tap(b);
  EXPECT_EQ(d.currentFrame(b), 1);
  EXPECT_FALSE(d.visible(b + ".card"));
  d.tap(b);
  EXPECT_FALSE(d.visible("mcHintPuzzleContainer"));
  EXPECT_EQ(d.currentFrame(b), 2);
  EXPECT_EQ(cardsIn(b), 1);
  EXPECT_EQ(d.text("gameMc.txtCoins"), c.paid ? "5" : "10");
}

INSTANTIATE_TEST_SUITE_P(Games, HintCards,
                         ::testing::Values(HintCase{1, "b1", "zoom5", 1, true, "english", "1"},
                                           HintCase{21, "b2", "zoom2", 1, false, "japanese", "8"},
                                           HintCase{38, "b3", "zoom15", 4, true, "russian", "13"},
                                           HintCase{71, "b4", "zoom6", 1, true, "arabic", "2"}),
                         [](const auto& test) { return "Game" + std::to_string(test.param.game); });

}  // namespace
}  // namespace mv::hub::player
