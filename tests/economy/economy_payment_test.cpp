// The hint, skip and walkthrough payment panels and the detour through the earn-coins panel.
#include "economy_fixture.hpp"

namespace mv::hub::economy::testing {
namespace {

// Hint and skip have a container with the panel inside it, while the walkthrough panel is a single
// clip. On each panel frame 1 offers the payment and frame 2 says that the coins are not enough.
constexpr const char* kHint = "mcHintPuzzleContainer";
constexpr const char* kHintPanel = "mcHintPuzzleContainer.mcHintPuzzle";
constexpr const char* kSkip = "mcSkipPuzzleContainer";
constexpr const char* kSkipPanel = "mcSkipPuzzleContainer.mcSkipPuzzle";
constexpr const char* kWalk = "mcWalkthrough";

using Payments = EconomyTest;

TEST_F(Payments, EveryPanelStartsHidden) {
  for (const char* p : {kHint, kSkip, kWalk, "mcEarnCoins", "versionPopup"}) EXPECT_FALSE(visible(p)) << p;
}

// One request for a hint: the balance and the box before it, the page expected and the balance
// afterwards.
struct HintCase {
  std::int32_t coins;
  bool ticked;
  int page;  // 0: paid at once without the panel
  std::int32_t after;
};

// A hint costs 5. With the box ticked and enough coins it is paid without asking, so 12 becomes 7.
// A ticked box does not help with 4 coins: the not-enough page shows just the same.
TEST_F(Payments, HintRequestByBalanceAndBox) {
  const HintCase cases[] = {{5, false, 1, 5}, {4, false, 2, 4}, {0, false, 2, 0},
                            {5, true, 0, 0},  {4, true, 2, 4},  {12, true, 0, 7}};
  for (const HintCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.coins << " coins, ticked " << c.ticked);
    host().coins = c.coins;
    host().flag(Flag::dontshow_hintvar) = c.ticked;
    answers.clear();
    int writes = host().writes;
    economy().deductHintPuzzleCoins(1, 1, hintCallback());
    EXPECT_EQ(host().coins, c.after);
    if (c.page == 0) {
      // Comparing the whole list also rules out a second answer to the same request.
      EXPECT_EQ(answers, std::vector<bool>{true});  // before the call returned
      EXPECT_FALSE(visible(kHint));
      EXPECT_EQ(host().save->getInt("tcoin"), c.after);
      EXPECT_GT(host().writes, writes);
    } else {
      EXPECT_TRUE(answers.empty());
      EXPECT_TRUE(visible(kHintPanel));
      EXPECT_EQ(clip(kHintPanel).currentFrame(), c.page);
      EXPECT_EQ(text(std::string(kHintPanel) + ".txtCoins"), std::to_string(c.coins));
      tap(std::string(kHintPanel) + ".btnClose");
      // Closing the panel is an answer too: the module is told false and the balance stays.
      EXPECT_EQ(answers, std::vector<bool>{false});
      EXPECT_EQ(host().coins, c.coins);
    }
  }
}

// A balance equal to the price is enough, so the comparison must include 5 itself.
TEST_F(Payments, ExactlyFiveCoinsConfirmedLeavesZero) {
  host().coins = 5;
  economy().deductHintPuzzleCoins(1, 1, hintCallback());
  tap(std::string(kHintPanel) + ".btnConfirm");
  EXPECT_EQ(host().coins, 0);
  EXPECT_EQ(host().save->getInt("tcoin"), 0);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(visible(kHint));
}

// The panel opened on page 1 with 5 coins, but what counts is the balance at the press. The press
// turns the panel to page 2 and gives no answer, as the request is still open.
TEST_F(Payments, BalanceIsTestedAgainAtConfirmation) {
  host().coins = 5;
  economy().deductHintPuzzleCoins(1, 1, hintCallback());
  host().coins = 0;  // the game paid another hint itself meanwhile
  tap(std::string(kHintPanel) + ".btnConfirm");
  EXPECT_EQ(host().coins, 0);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(clip(kHintPanel).currentFrame(), 2);
  EXPECT_EQ(text(std::string(kHintPanel) + ".txtCoins"), "0");
}

TEST_F(Payments, BoxTogglesItsFlagAndSavesEachTime) {
  host().coins = 0;
  economy().deductHintPuzzleCoins(1, 1, hintCallback());
  std::string box = std::string(kHintPanel) + ".chk_box";
  int writes = host().writes;
  // The flag starts false, so odd presses tick the box and even ones clear it. Flag, saved value
  // and frame must agree after each press.
  for (int press = 1; press <= 4; ++press) {
    tap(box);
    bool ticked = press % 2 == 1;
    EXPECT_EQ(host().flag(Flag::dontshow_hintvar), ticked);
    EXPECT_EQ(host().save->getBool("dontshow_hintvar", !ticked), ticked);
    EXPECT_EQ(clip(box).currentFrame(), ticked ? 2 : 1);
  }
  EXPECT_EQ(host().writes, writes + 4);
}

// The not-enough page leads to the earn-coins panel; a gain that reaches the price brings the
// hint panel back with the same callback.
TEST_F(Payments, HintDetourThroughEarnPanelAndBack) {
  host().coins = 3;
  economy().deductHintPuzzleCoins(1, 1, hintCallback());
  // With 3 coins the panel is on page 2, where this button leads to the earn-coins panel instead
  // of paying.
  tap(std::string(kHintPanel) + ".btnConfirm");
  EXPECT_FALSE(visible(kHint));
  EXPECT_TRUE(visible("mcEarnCoins"));
  // The state records which panel the detour came from, so that a gain can bring the right one
  // back.
  EXPECT_EQ(host().state, HINT_PUZZLE_EARN_COINS);
  EXPECT_TRUE(answers.empty());

  // A rewarded video adds 10 coins: 3 becomes 13, which covers the price of 5, and confirming
  // leaves 8.
  app().ads->raiseRewarded();
  EXPECT_EQ(host().coins, 13);
  EXPECT_FALSE(visible("mcEarnCoins"));
  ASSERT_TRUE(visible(kHintPanel));
  EXPECT_EQ(clip(kHintPanel).currentFrame(), 1);
  EXPECT_EQ(text(std::string(kHintPanel) + ".txtCoins"), "13");
  tap(std::string(kHintPanel) + ".btnConfirm");
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(host().coins, 8);
}

// The box was ticked before the detour, so the gain from 0 to 10 pays the waiting hint straight
// away and leaves 5 without showing the panel again.
TEST_F(Payments, DetourWithTickedBoxPaysOnTheGain) {
  host().coins = 0;
  economy().deductHintPuzzleCoins(1, 1, hintCallback());
  tap(std::string(kHintPanel) + ".chk_box");
  tap(std::string(kHintPanel) + ".btnConfirm");
  app().ads->raiseRewarded();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(host().coins, 5);
  EXPECT_FALSE(visible(kHint));
  EXPECT_FALSE(visible("mcEarnCoins"));
}

// Skipping costs 25, and two gains of 10 reach just 20. Closing the earn-coins panel then gives
// the module no answer at all, unlike closing the hint panel, which answers false.
TEST_F(Payments, LeavingTheEarnPanelShortLeavesTheCallbackUncalled) {
  host().coins = 0;
  economy().deductSkipPuzzleCoins(1, 1, hintCallback());
  tap(std::string(kSkipPanel) + ".btnConfirm");
  EXPECT_EQ(host().state, SKIP_PUZZLE_EARN_COINS);
  app().ads->raiseRewarded();
  app().ads->raiseRewarded();
  EXPECT_EQ(host().coins, 20);
  EXPECT_TRUE(visible("mcEarnCoins"));  // 20 < 25: nothing comes back
  tap("mcEarnCoins.btnClose");
  EXPECT_FALSE(visible("mcEarnCoins"));
  EXPECT_FALSE(visible(kSkip));
  EXPECT_TRUE(answers.empty());
}

TEST_F(Payments, RemovedModuleIsNeverCalledNorCharged) {
  host().coins = 3;
  economy().deductHintPuzzleCoins(1, 1, hintCallback());
  tap(std::string(kHintPanel) + ".btnConfirm");  // to the earn-coins panel, state 7
  // The held callback belongs to the module and must go with it. The gain below reaches 13 coins,
  // enough for the hint, and would otherwise bring the panel back for a module that is gone.
  economy().onModuleRemoved();
  app().ads->raiseRewarded();
  EXPECT_EQ(host().coins, 13);
  EXPECT_FALSE(visible(kHint));
  EXPECT_TRUE(answers.empty());

  // A panel shown when the module goes is closed with it.
  economy().deductHintPuzzleCoins(1, 1, hintCallback());
  ASSERT_TRUE(visible(kHintPanel));
  economy().onModuleRemoved();
  EXPECT_FALSE(visible(kHint));
  economy().hint().reopen();  // nothing held any more
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(host().coins, 13);
}

// The language change puts the container on its frame 2. The panel inside must still open on page
// 1 with a working button, which takes 25 of the 30 coins.
TEST_F(Payments, SkipPanelComesBackWholeAfterLanguageChange) {
  host().coins = 30;
  economy().onLanguageChanged();
  EXPECT_EQ(clip(kSkip).currentFrame(), 2);
  economy().deductSkipPuzzleCoins(1, 1, hintCallback());
  ASSERT_TRUE(visible(kSkipPanel));
  EXPECT_EQ(clip(kSkipPanel).currentFrame(), 1);
  tap(std::string(kSkipPanel) + ".btnConfirm");
  EXPECT_EQ(host().coins, 5);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

// One request for the walkthrough of game n; paidBefore is the game's own mark, ticked the box
// shared by all games.
struct WalkCase {
  int n;
  std::int32_t coins;
  bool paidBefore, ticked;
  int page;  // 0: opened at once
  std::int32_t after;
};

// Games 21 and 25 open free with no coins, while 26 asks for payment. The price is 25 and is not
// asked again for a marked game, such as 20 here. With the box ticked, game 100 takes 25 of 40
// coins at once and leaves 15.
TEST_F(Payments, WalkthroughByGameBalanceAndBox) {
  const WalkCase cases[] = {
      {21, 0, false, false, 0, 0},   {25, 0, false, false, 0, 0},  {26, 0, false, false, 2, 0},
      {20, 0, true, false, 0, 0},    {30, 25, false, false, 1, 25}, {30, 25, false, true, 0, 0},
      {30, 24, false, true, 2, 24},  {100, 40, false, true, 0, 15}, {1, 24, false, false, 2, 24},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "game " << c.n << ", " << c.coins << " coins");
    host().coins = c.coins;
    // Opening a page marks its game, and game 30 comes up three times, so the mark is set afresh
    // in each round.
    host().walk[c.n] = c.paidBefore;
    host().flag(Flag::dontshow_videovar) = c.ticked;
    host().browser.opened.clear();
    host().gameCoinTexts.clear();
    economy().walkthroughFun(c.n);
    EXPECT_EQ(host().coins, c.after);
    if (c.page == 0) {
      EXPECT_EQ(host().opened(), std::vector<std::string>{"https://walk.test/pages/game" + std::to_string(c.n) + ".html"});
      EXPECT_TRUE(host().walk[c.n]);
      EXPECT_TRUE(host().save->getBool("isWalkthroughEnabled_level_id_" + std::to_string(c.n)));
      EXPECT_FALSE(visible(kWalk));
      // The balance text in the game is checked where coins were taken; for free openings nothing
      // is claimed about it.
      if (c.after != c.coins) {
        EXPECT_EQ(host().gameCoinTexts, std::vector<std::string>{std::to_string(c.after)});
      }
    } else {
      EXPECT_TRUE(host().opened().empty());
      ASSERT_TRUE(visible(kWalk));
      EXPECT_EQ(clip(kWalk).currentFrame(), c.page);
      tap(std::string(kWalk) + ".btnClose");
      EXPECT_FALSE(visible(kWalk));
      EXPECT_EQ(host().coins, c.coins);
    }
  }
}

TEST_F(Payments, WalkthroughConfirmedPaysOpensAndSetsGameText) {
  host().coins = 25;
  economy().walkthroughFun(30);
  tap(std::string(kWalk) + ".btnConfirm");
  EXPECT_EQ(host().coins, 0);
  EXPECT_EQ(host().opened(), std::vector<std::string>{"https://walk.test/pages/game30.html"});
  EXPECT_EQ(host().gameCoinTexts, std::vector<std::string>{"0"});
  EXPECT_FALSE(visible(kWalk));
  // Paid once: the next request opens at once, free.
  economy().walkthroughFun(30);
  // The balance is 0 by now, so this second opening rests on the game's mark alone.
  EXPECT_EQ(host().opened().size(), 2u);
  EXPECT_EQ(host().coins, 0);
}

// With 100 coins and the box ticked, a number let through would be paid at once and show in the
// balance. The host's marks have indices 0 to 100, so 101 and -1 must be refused before the mark
// is looked up.
TEST_F(Payments, WalkthroughNumbersOutsideTheGamesDoNothing) {
  host().coins = 100;
  host().flag(Flag::dontshow_videovar) = true;
  for (int n : {0, -1, 101, 108}) {
    economy().walkthroughFun(n);
    EXPECT_FALSE(visible(kWalk)) << n;
  }
  EXPECT_TRUE(host().browser.opened.empty());
  EXPECT_EQ(host().coins, 100);
  EXPECT_EQ(host().writes, 0);
}

TEST_F(Payments, WalkthroughDetourKeepsPanelBeneathAndTurnsToEnoughPage) {
  host().coins = 24;
  economy().walkthroughFun(40);
  tap(std::string(kWalk) + ".btnConfirm");
  EXPECT_TRUE(visible("mcEarnCoins"));
  // Unlike the hint panel, this one stays visible under the earn-coins panel and is not opened
  // anew. The gain turns it from page 2 to page 1: 24 becomes 34, and confirming leaves 9.
  EXPECT_TRUE(visible(kWalk));
  EXPECT_EQ(host().state, ENABLE_WALKTHROUGH_COINS);
  app().ads->raiseRewarded();
  EXPECT_FALSE(visible("mcEarnCoins"));
  ASSERT_TRUE(visible(kWalk));
  EXPECT_EQ(clip(kWalk).currentFrame(), 1);
  EXPECT_EQ(text(std::string(kWalk) + ".txtCoins"), "34");
  tap(std::string(kWalk) + ".btnConfirm");
  EXPECT_EQ(host().coins, 9);
  EXPECT_EQ(host().opened(), std::vector<std::string>{"https://walk.test/pages/game40.html"});
}

// With 0 coins the panel opened on page 2. The language change puts it back on page 1 although the
// balance is still 0, and the tick has to be restored from the flag.
TEST_F(Payments, WalkthroughLanguageChangeRebuildsPageOne) {
  host().coins = 0;
  economy().walkthroughFun(40);
  tap(std::string(kWalk) + ".chk_box");
  economy().onLanguageChanged();
  EXPECT_EQ(clip(kWalk).currentFrame(), 1);
  EXPECT_EQ(clip(std::string(kWalk) + ".chk_box").currentFrame(), 2);  // the box keeps its tick
  EXPECT_TRUE(host().flag(Flag::dontshow_videovar));
}

}  // namespace
}  // namespace mv::hub::economy::testing
