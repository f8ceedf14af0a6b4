// The pause popup on inactivity, focus loss and full-screen ads; Continue, Quit and closing.
#include "hub_fixture.hpp"

namespace mv::hub::test {
namespace {

// Starts each test with a returning player's save and an ad service the test can reach. The save
// must be written, and the service put into the options, before startHub, because the hub takes
// both up as it starts.
class PauseTest : public HubTest {
 protected:
  void SetUp() override {
    writeSave(returningPlayer());
    o.services.ads = ads;
    startHub(o);
  }
  // Compared before and after a step, never as an absolute number, since start-up writes the file
  // too.
  int writes() { return hub().saves().saveWrites(); }

  // Shared with the hub, so a test can call the handlers registered on it and play the part of an
  // ad opening or closing.
  std::shared_ptr<services::NullAdService> ads = std::make_shared<services::NullAdService>();
  testing::HubDriverOptions o;
};

TEST_F(PauseTest, FortySecondsIdleOnTheTitleShowThePopupAndWriteNothing) {
  int before = writes();
  int stops = d.soundBackend().stops;
  // 39.9 seconds stay just under the threshold of 40; the next 200 ms bring the idle time to 40.1
  // and open the popup.
  d.advance(39'900);
  EXPECT_FALSE(d.visible("popupMc"));
  d.advance(200);
  EXPECT_TRUE(d.visible("popupMc"));
  EXPECT_EQ(d.currentLabel("popupMc.lanMc"), "english");
  EXPECT_GT(d.soundBackend().stops, stops);
  // No game is loaded, so there is no record to file and opening the popup writes nothing.
  EXPECT_EQ(writes(), before);
  d.tap("popupMc.continu");
  EXPECT_FALSE(d.visible("popupMc"));
  EXPECT_EQ(hub().currentFrame(), 1);
}

TEST_F(PauseTest, ThePopupStaysWhenTheApplicationComesBack) {
  toLevelSelect();
  d.lifecycle().raiseFocusLost();
  EXPECT_TRUE(d.visible("popupMc"));
  // Regaining the focus does not count as Continue: the popup waits for the player.
  d.lifecycle().raiseFocusGained();
  d.advance(1000);
  EXPECT_TRUE(d.visible("popupMc"));
  // It covers the screen: the section buttons cannot be reached.
  EXPECT_THROW(d.tap("b1"), mv::testing::DriverError);
}

// Opening the popup pauses the loaded game, takes its record, files it under the tapped number and
// saves. Continue then resets the game once.
TEST_F(PauseTest, AGameIsPausedAndItsRecordWrittenWhenThePopupOpens) {
  FakeModule game;
  toSection(1);
  d.tap("TotalLevel.L3");
  hub().setLoadedModule(&game);
  d.advance(40'000);
  ASSERT_TRUE(d.visible("popupMc"));
  EXPECT_TRUE(game.paused);
  EXPECT_EQ(savedText("Game3.labelname"), "main2");
  // The hub keeps the very object the game handed over, not a copy.
  EXPECT_EQ(hub().gameRecord(3), game.rec);
  // Another interruption runs the steps again.
  game.rec->set("timeCount", 43);
  d.lifecycle().raiseFocusLost();
  // The popup is already open, yet the second interruption saves the changed record again.
  EXPECT_EQ(savedText("Game3.timeCount"), "43");
  d.tap("popupMc.continu");
  EXPECT_EQ(game.resets, 1);
  // The game is a local of this test, so the hub must let go of its pointer before the test
  // returns.
  hub().setLoadedModule(nullptr);
}

TEST_F(PauseTest, AFullScreenAdPausesAndItsClosingContinues) {
  FakeModule game;
  // Setting ssst by hand files the record under Game21 without a walk through the section screens.
  hub().ssst = 21;
  hub().setLoadedModule(&game);
  ads->handlers.screenPresented();
  EXPECT_TRUE(d.visible("popupMc"));
  EXPECT_TRUE(game.paused);
  EXPECT_EQ(savedText("Game21.saved"), "saved");
  ads->handlers.screenDismissed();
  EXPECT_FALSE(d.visible("popupMc"));
  EXPECT_EQ(game.resets, 1);
  // Dismissed without a popup: the continuing steps run all the same.
  ads->handlers.screenDismissed();
  EXPECT_EQ(game.resets, 2);
  hub().setLoadedModule(nullptr);
}

TEST_F(PauseTest, QuitWritesTheFileOnceMoreAndExits) {
  toLevelSelect();
  d.lifecycle().raiseFocusLost();
  hub().totalCoins = 9;  // a game paid a hint without the panel: only in memory so far
  // Taken after the focus loss, so only the write made by Quit is counted.
  int before = writes();
  d.tap("popupMc.quit");
  EXPECT_EQ(writes(), before + 1);
  EXPECT_EQ(savedText("tcoin"), "9");
  // The driver's lifecycle records the exit code instead of ending the process, so the test can go
  // on and read it.
  ASSERT_TRUE(d.lifecycle().exitCode.has_value());
  EXPECT_EQ(*d.lifecycle().exitCode, 0);
}

// Closing the window skips the popup but must still file the running game's record and save the
// coins, both of which may exist only in memory until then. The restart proves that they reached
// the file.
TEST_F(PauseTest, ClosingTheWindowFilesTheRunningGameAndWritesTheFile) {
  FakeModule game;
  toSection(4);
  d.tap("TotalLevel.L75");
  hub().setLoadedModule(&game);
  hub().totalCoins = 4;
  d.lifecycle().raiseCloseRequested();
  EXPECT_EQ(savedText("Game75.labelname"), "main2");
  EXPECT_EQ(savedText("tcoin"), "4");
  ASSERT_TRUE(d.lifecycle().exitCode.has_value());
  hub().setLoadedModule(nullptr);

  d.restart();
  EXPECT_EQ(hub().gameRecord(75)->getInt("timeCount"), 42);
  EXPECT_EQ(hub().totalCoins, 4);
}

}  // namespace
}  // namespace mv::hub::test
