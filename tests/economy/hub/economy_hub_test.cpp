// The economy inside the real hub: the earn button, the gift without a server, a hint request,
// the full-screen ad's pause and a free walkthrough.
#include <gtest/gtest.h>

#include "mv/hub/hub_root.hpp"
#include "mv/hub/testing/hub_driver.hpp"
#include "mv/stage/clip.hpp"
#include "mv/testing/driver.hpp"
#include "mv/testing/pump.hpp"

namespace mv::hub {
namespace {

// Runs the real hub on the headless driver and brings it to the level select screen. The browser
// opener and the ad service are shared with the hub, so a test can read what was opened and raise
// the ad's reports itself.
class EconomyInHub : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::HubDriverOptions o;
    o.browser = browser;
    o.services.ads = ads;
    o.settings.economy.timeServer = "https://127.0.0.1:1/";  // nothing listens there
    o.settings.economy.timeRequestTimeoutMs = 60000;
    // The options are moved away here, so every setting has to be made above this line.
    d.start(testing::hubSetup(std::move(o)));
    d.tap("Titlecontinue34");  // first run: "lang"
    d.tap("Titlecontinue");    // "levelselect"
  }
  HubRoot& hub() { return testing::hubRoot(d); }
  template <class F>
  bool pumpUntil(F done) {
    // The refused connection is reported at no fixed frame, so tests wait for its effect instead
    // of counting frames.
    return mv::testing::pumpUntil(d, done);
  }

  mv::testing::Driver d;
  std::shared_ptr<services::RecordingBrowserOpener> browser = std::make_shared<services::RecordingBrowserOpener>();
  std::shared_ptr<services::NullAdService> ads = std::make_shared<services::NullAdService>();
};

TEST_F(EconomyInHub, OfflineGiftFromTheEarnButtonPaysAndIsSaved) {
  ASSERT_EQ(hub().currentLabel(), "levelselect");
  d.tap("earnbtn");
  ASSERT_TRUE(d.visible("mcEarnCoins"));
  EXPECT_EQ(d.currentFrame("mcEarnCoins.mcGiftBox"), 1);
  // Fixes the draw before the box is tapped. From 0 coins, a draw of 100 pays 150.
  hub().economy()->gift().setDraw([] { return 100; });
  d.tap("mcEarnCoins.mcGiftBox");
  ASSERT_TRUE(pumpUntil([&] { return d.currentFrame("mcEarnCoins.mcGiftBox") == 3; }));
  // Lets the opening on frame 3 play out; the coins are checked after it.
  d.frames(160);
  EXPECT_EQ(hub().totalCoins, 150);
  EXPECT_EQ(d.text("mcEarnCoins.txtCoins"), "150");
  EXPECT_EQ(d.text("coinTxt"), "150");
  // Reads the saved data in the driver's data directory, not the hub's memory, so it proves that
  // the payment was stored.
  EXPECT_EQ(testing::describe(testing::savedValue(d.dataDir(), "tcoin")), "150");
  EXPECT_EQ(testing::describe(testing::savedValue(d.dataDir(), "isGiftBoxAvaiable")), "false");
  EXPECT_EQ(testing::describe(testing::savedValue(d.dataDir(), "numLastGiftOpenTime")), "1505280714");
  // The check after the payment cannot reach the server either.
  ASSERT_TRUE(pumpUntil([&] { return d.visible("mcEarnCoins.mcSeverNotConnect"); }));
}

// The player starts with 0 coins, so the hint panel shows frame 2 and its confirm button leads to
// the earn panel. One video brings 10 coins, enough for the hint, and the earn panel closes by
// itself. The second confirm takes 5, leaving 10 - 5 = 5, and the callback is answered once, with
// true.
TEST_F(EconomyInHub, HintRequestWithoutCoinsLeadsToTheEarnPanel) {
  std::vector<bool> answers;
  hub().deductHintPuzzleCoins(1, 1, [&](bool ok) { answers.push_back(ok); });
  ASSERT_TRUE(d.visible("mcHintPuzzleContainer.mcHintPuzzle"));
  EXPECT_EQ(d.currentFrame("mcHintPuzzleContainer.mcHintPuzzle"), 2);
  d.tap("mcHintPuzzleContainer.mcHintPuzzle.btnConfirm");
  EXPECT_TRUE(d.visible("mcEarnCoins"));
  ads->raiseRewarded();
  EXPECT_EQ(hub().totalCoins, 10);
  EXPECT_FALSE(d.visible("mcEarnCoins"));
  d.tap("mcHintPuzzleContainer.mcHintPuzzle.btnConfirm");
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(hub().totalCoins, 5);
  EXPECT_EQ(testing::describe(testing::savedValue(d.dataDir(), "tcoin")), "5");
}

TEST_F(EconomyInHub, FullScreenAdPausesUntilItCloses) {
  ads->raisePresented();
  EXPECT_TRUE(d.visible("popupMc"));
  ads->raiseDismissed();
  EXPECT_FALSE(d.visible("popupMc"));
}

// Works with 0 coins and no confirmation. The page is the last argument given to the opener, and
// the unlock is saved under a key that ends in the level's number.
TEST_F(EconomyInHub, FreeWalkthroughOpensInTheBrowser) {
  hub().walkthroughFun(22);
  ASSERT_EQ(browser->opened.size(), 1u);
  EXPECT_EQ(browser->opened[0].back(), hub().economy()->walkthrough().pageOf(22));
  EXPECT_EQ(testing::describe(testing::savedValue(d.dataDir(), "isWalkthroughEnabled_level_id_22")), "true");
}

}  // namespace
}  // namespace mv::hub
