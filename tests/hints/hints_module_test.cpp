// The hint buttons in the fixture game on the real controller (hint1 in "zoom1", shown until the
// box is taken).
#include <gtest/gtest.h>

#include "harness.hpp"
#include "mv/framework/hints.hpp"

namespace {

using fwtest::Game;
using mv::framework::HintButtonMc;

constexpr const char* kHint = "gameMc.hint1";

int hintFrame(Game& g) { return g.d().clip(kHint).currentFrame(); }
bool badge(Game& g) { return HintButtonMc::badgeShown(g.d().clip(kHint)); }
std::string coinText(Game& g) {
  auto* t = g.mc().textAt("txtCoins");
  return t ? std::string(t->text()) : std::string();
}

TEST(HintsModule, ChargedHintBoughtAndRestoredInTheContinuedGame) {
  Game g(1);
  g.newGame();
  g.go("gameMc.zoom1");
  ASSERT_NE(dynamic_cast<HintButtonMc*>(&g.d().clip(kHint)), nullptr);
  EXPECT_TRUE(badge(g));
  g.go(kHint);
  ASSERT_EQ(g.hub.hintPanels, 1);
  ASSERT_TRUE(g.hub.hintCallback);
  EXPECT_EQ(hintFrame(g), 1);

  g.hub.coins -= mv::contract::Hub::REQUIRED_HINT_PUZZLE_COINS;  // the hub takes the price
  g.hub.hintCallback(true);
  EXPECT_EQ(hintFrame(g), 2);
  EXPECT_FALSE(badge(g));
  EXPECT_TRUE(g.record().getBool("roll1"));
  EXPECT_EQ(coinText(g), "25");

  // The hub keeps the record; the next opening continues the game.
  g.reopen();
  g.continueGame();
  ASSERT_EQ(g.label(), "zoom1");
  EXPECT_FALSE(badge(g));
  EXPECT_EQ(hintFrame(g), 1);
  g.go(kHint);
  EXPECT_EQ(hintFrame(g), 2);
  EXPECT_EQ(g.hub.hintPanels, 1);
  EXPECT_EQ(g.hub.coins, 25);
}

TEST(HintsModule, BoxTickedWithEnoughCoinsPaysWithoutThePanel) {
  Game g(1);
  g.hub.dontshow = true;
  g.hub.coins = 5;
  g.newGame();
  g.go("gameMc.zoom1");
  g.go(kHint);
  EXPECT_EQ(g.hub.hintPanels, 0);
  EXPECT_EQ(g.hub.coins, 0);
  EXPECT_EQ(coinText(g), "0");
  EXPECT_EQ(hintFrame(g), 2);
  EXPECT_TRUE(g.record().getBool("roll1"));
}

TEST(HintsModule, FreeHintsInGame21Settings) {
  Game g(21);
  g.newGame();
  g.go("gameMc.zoom1");
  g.go(kHint);
  EXPECT_EQ(hintFrame(g), 2);
  EXPECT_FALSE(badge(g));
  EXPECT_EQ(g.hub.hintPanels, 0);
  EXPECT_FALSE(g.record().has("roll1"));
  g.go("gameMc.downbtn");
  g.go("gameMc.zoom1");
  EXPECT_TRUE(badge(g));
  EXPECT_EQ(hintFrame(g), 1);
}

TEST(HintsModule, HiddenOnceItsStepIsDone) {
  Game g(1);
  g.newGame();
  g.go("gameMc.zoom1");
  g.pick("gameMc.pt2");
  g.go("gameMc.downbtn");
  g.go("gameMc.zoom1");
  EXPECT_FALSE(g.d().visible(kHint));
}

TEST(HintsModule, PaymentAnsweredAfterTheModuleWasRemovedChangesNothing) {
  Game g(1);
  g.newGame();
  g.go("gameMc.zoom1");
  g.go(kHint);
  ASSERT_TRUE(g.hub.hintCallback);
  mv::amf::ObjectPtr filed = g.hub.Game(g.hub.playing);
  // The hub removes the module (a new one is loaded in its place) and then answers.
  g.reopen();
  g.hub.hintCallback(true);
  EXPECT_FALSE(filed->has("roll1"));
  EXPECT_EQ(g.hub.hintPanels, 1);
}

}  // namespace
