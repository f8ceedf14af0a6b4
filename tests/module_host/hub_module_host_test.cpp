// The module host inside the real hub: a game chosen on its section page, played, paused by the
// hub and left through its main menu.
#include <gtest/gtest.h>

#include "mv/hub/hub_root.hpp"
#include "mv/hub/module_host/hub_module_host.hpp"
#include "mv/hub/testing/hub_driver.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/testing/driver.hpp"

namespace mv::testing {
namespace {

// Plays a test module through the hub with taps and checks the hub's page, the module's state and
// the saved data at each stage. A test first goes through openGame21, which returns once the
// module is loaded and shows its start view. Saved values are read from the data directory, so
// they show what has been written out and not what the game holds in memory.
class HubModuleHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hub::testing::HubDriverOptions o;
    o.settings.setAssetHost("https://127.0.0.1:9/");  // nothing leaves the machine
    d.start(hub::testing::hubSetup(o));
    root().moduleHost().setModuleDir(MV_TEST_LOCAL_MODULES);
  }
  hub::HubRoot& root() { return hub::testing::hubRoot(d); }
  std::string label() { return std::string(root().currentLabel()); }
  // Starts from the title or from the section page, where leaving a game ends, so a test can call
  // it twice.
  void openGame21() {
    if (label() != "g2") {
      d.tap("Titlecontinue34");
      if (label() == "lang") d.tap("Titlecontinue");
      d.tap("b2");
    }
    ASSERT_EQ(label(), "g2");
    d.tap("TotalLevel.L21");
    ASSERT_EQ(label(), "gamepage");
    // Loading takes an unknown number of frames, so this waits up to 300 of them.
    for (int i = 0; i < 300 && !root().moduleHost().page().moduleLoaded(); ++i) d.frames(1);
    ASSERT_TRUE(root().moduleHost().page().moduleLoaded());
    ASSERT_EQ(d.currentLabel("gameMc"), "start");
  }
  std::string saved(std::string_view key) {
    return hub::testing::describe(hub::testing::savedValue(d.dataDir(), key));
  }

  Driver d;
};

TEST_F(HubModuleHostTest, ChosenPlayedPausedAndLeft) {
  openGame21();
  EXPECT_EQ(root().ssst, 21);
  d.tap("gameMc.playBtn");
  d.tap("gameMc.goBtn");
  // The game starts its one-second clock 5 ms after its view opens, so ticks fall at about 1005
  // and 2005 and the count is 2.
  d.advance(2010);
  EXPECT_EQ(saved("Game21.timeCount"), "undefined");  // only in memory so far

  d.lifecycle().raiseFocusLost();
  EXPECT_TRUE(root().moduleHost().page().gameMc()->pausevar);
  EXPECT_EQ(saved("Game21.timeCount"), "2");
  d.tap("popupMc.continu");
  EXPECT_FALSE(root().moduleHost().page().gameMc()->pausevar);

  // One more tick, at about 3005, makes the count 3.
  d.advance(1000);
  d.tap("gameMc.menuBtn");
  EXPECT_EQ(label(), "g2");
  EXPECT_EQ(saved("Game21.timeCount"), "3");
  EXPECT_EQ(saved("Game21.saved"), "saved");

  openGame21();
  EXPECT_TRUE(d.visible("gameMc.continueBtn"));
}

TEST_F(HubModuleHostTest, FinishedGameIsMarkedAndItsPanelGoesWithTheModule) {
  openGame21();
  d.tap("gameMc.playBtn");
  d.tap("gameMc.goBtn");
  // Lets the 5 ms delay pass, so the clock is running when the game is won.
  d.advance(10);
  d.tap("gameMc.winBtn");
  EXPECT_EQ(saved("completed.Game21"), "true");
  ASSERT_TRUE(root().moduleHost().page().More());
  EXPECT_EQ(root().moduleHost().page().More()->parent(), root().moduleHost().page().gameMc());
  root().MainMenu();
  d.frames(1);
  EXPECT_FALSE(root().moduleHost().page().More());
  EXPECT_EQ(label(), "g2");
  EXPECT_EQ(d.currentFrame("TotalLevel.L21.Mc"), 2);
}

}  // namespace
}  // namespace mv::testing
