// Start, instructions, game start, clock, pause, sound, end and the record's lifecycle.
#include <gtest/gtest.h>

#include "harness.hpp"
#include "mv/stage/stage.hpp"

namespace {

using fwtest::Game;

mv::amf::ObjectPtr savedRecord(const char* label = "zoom1", int seconds = 30) {
  auto r = mv::amf::Object::create({{"saved", "saved"}, {"labelname", label}, {"timeCount", seconds},
                                    {"key_taken", true}});
  auto a = mv::amf::Array::create({true, true, 1, "i1"});
  r->set("inven1", a);
  return r;
}

TEST(Screens, NewGameClockReadsZeroUntilTheFirstTick) {
  Game g;
  g.newGame();
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(g.d().text("gameMc.timeText"), "0:0");
  g.d().advance(1000);
  EXPECT_EQ(g.d().text("gameMc.timeText"), "00:01");
  EXPECT_EQ(g.record().getInt("timeCount"), 1);
}

TEST(Screens, ContinueResumesTheSavedViewAndTime) {
  Game g;
  g.hub.records[2] = savedRecord("zoom1", 30);
  g.open();
  EXPECT_TRUE(g.d().visible("gameMc.continuebtn"));
  g.continueGame();
  EXPECT_EQ(g.label(), "zoom1");
  EXPECT_EQ(g.slots(), std::vector<int>{1});
  g.d().advance(1000);
  EXPECT_EQ(g.d().text("gameMc.timeText"), "00:31");
}

// Play and Continue with a saved game, per column.
TEST(Screens, PlayAndContinuePerSetting) {
  struct Case {
    int column;
    bool popup;
    bool playSounds;
    bool continueDelayed;
  } cases[] = {{1, false, false, false}, {21, true, false, false}, {38, true, true, true}, {71, true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    {
      Game g(c.column);
      auto saved = savedRecord();
      g.hub.records[2] = saved;
      g.open();
      g.d().tap("gameMc.playbtn");
      EXPECT_EQ(g.soundCount("arrowsnd_2"), c.playSounds ? 1 : 0);
      if (c.popup) {
        EXPECT_EQ(g.label(), "start");
        EXPECT_TRUE(g.d().visible("gameMc.sharedPopup"));
        EXPECT_EQ(g.hub.records[2], saved);  // nothing cleared yet
      } else {
        EXPECT_EQ(g.label(), "inst");
        EXPECT_NE(g.hub.records[2], saved);
        EXPECT_EQ(g.hub.records[2].get(), &g.record());
        EXPECT_FALSE(g.record().has("saved"));
      }
    }
    {
      Game g(c.column);
      g.hub.records[2] = savedRecord();
      g.open();
      g.d().tap("gameMc.continuebtn");
      if (c.continueDelayed) {
        EXPECT_EQ(g.label(), "start");
        EXPECT_EQ(g.soundCount("arrowsnd_2"), 1);
        g.d().advance(199);
        EXPECT_EQ(g.label(), "start");
        g.d().advance(1);
      }
      EXPECT_EQ(g.label(), "game");
      g.d().advance(5);
      EXPECT_EQ(g.label(), "zoom1");
    }
  }
}

TEST(Screens, GameOneContinueIsTheOnlyWayBack) {
  Game g(1);
  g.hub.records[2] = savedRecord();
  g.open();
  g.newGame();
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(g.slots(), std::vector<int>{});
}

TEST(Screens, PopupStartsOverOrContinuesInTheCurrentLanguage) {
  {
    Game g(21);
    g.hub.records[2] = savedRecord();
    g.open();
    g.getAccess("french");
    g.d().tap("gameMc.playbtn");
    for (const char* child : {"lang1", "btnContinue", "btnPlay"})
      EXPECT_EQ(g.d().currentLabel(std::string("gameMc.sharedPopup.") + child), "french") << child;
    g.d().tap("gameMc.sharedPopup.btnPlay");
    EXPECT_EQ(g.label(), "inst");
    EXPECT_EQ(g.hub.records[2].get(), &g.record());
    EXPECT_FALSE(g.record().has("saved"));
    EXPECT_FALSE(g.data().key_taken);
  }
  {
    Game g(21);
    g.hub.records[2] = savedRecord();
    g.open();
    g.d().tap("gameMc.playbtn");
    g.d().tap("gameMc.sharedPopup.btnContinue");
    EXPECT_EQ(g.label(), "game");
    g.d().advance(10);
    EXPECT_EQ(g.label(), "zoom1");
    EXPECT_TRUE(g.data().key_taken);
  }
}

// A 200 ms entry scheduled from "start" is dropped once the popup's Continue entered the game.
TEST(Screens, DelayedEntryHappensOncePerVisit) {
  Game g(38);
  g.hub.records[2] = savedRecord();
  g.open();
  g.d().tap("gameMc.continuebtn");
  g.d().tap("gameMc.continuebtn");  // its listener is gone: nothing more
  g.d().tap("gameMc.playbtn");
  g.d().tap("gameMc.sharedPopup.btnContinue");
  g.d().advance(10);
  EXPECT_EQ(g.label(), "zoom1");
  g.d().advance(300);
  EXPECT_EQ(g.label(), "zoom1");
  EXPECT_EQ(g.mc().viewVisit(), 3u);  // start, game, zoom1

  Game h(71);
  h.open();
  h.d().tap("gameMc.playbtn");
  h.d().tap("gameMc.backbtn");
  h.d().tap("gameMc.backbtn");
  h.d().advance(199);
  EXPECT_EQ(h.label(), "inst");
  h.d().advance(20);
  EXPECT_EQ(h.label(), "main1");
  h.d().advance(400);
  EXPECT_EQ(h.label(), "main1");
}

TEST(Screens, PauseSourcesAndSoundreset) {
  Game g;
  g.newGame();
  g.d().advance(2000);
  EXPECT_EQ(g.data().timeCount, 2);
  g.d().press("gameMc.pausebut");
  g.d().release();
  EXPECT_TRUE(g.mc().pausevar);
  EXPECT_EQ(g.d().currentFrame("gameMc.pauseMc"), 2);
  g.d().advance(3000);
  EXPECT_EQ(g.data().timeCount, 2);
  // The hub pauses and continues while the panel is open: still paused.
  g.mc().pausevar = true;
  g.mc().soundreset();
  EXPECT_TRUE(g.mc().pausevar);
  g.d().advance(2000);
  EXPECT_EQ(g.data().timeCount, 2);
  g.d().tap("gameMc.pauseMc.MC");
  EXPECT_FALSE(g.mc().pausevar);
  EXPECT_EQ(g.d().currentFrame("gameMc.pauseMc"), 1);
  g.d().advance(1000);
  EXPECT_EQ(g.data().timeCount, 3);
  // Pause again: the panel wires its button anew.
  g.d().tap("gameMc.pausebut");
  g.d().tap("gameMc.pauseMc.MC");
  EXPECT_FALSE(g.mc().pausevar);
  // The hub alone: its Continue resumes.
  g.mc().pausevar = true;
  g.d().advance(1000);
  EXPECT_EQ(g.data().timeCount, 3);
  g.mc().soundreset();
  g.d().advance(1000);
  EXPECT_EQ(g.data().timeCount, 4);
}

TEST(Screens, HubPauseOnTheStartScreen) {
  Game g;
  g.mc().pausevar = true;
  g.mc().soundreset();
  EXPECT_FALSE(g.mc().pausevar);
}

TEST(Screens, MuteFlipsTheButtonAndTheHubSwitch) {
  Game g;
  g.newGame();
  EXPECT_EQ(g.d().currentFrame("gameMc.btnMute"), 1);
  g.d().tap("gameMc.btnMute");
  EXPECT_EQ(g.d().currentFrame("gameMc.btnMute"), 2);
  EXPECT_FALSE(g.hub.soundOn);
  g.go("gameMc.zoom1");
  EXPECT_EQ(g.soundCount("arrowsnd_2"), 0);
  g.hub.records.erase(2);
  g.reopen();
  g.newGame();
  EXPECT_EQ(g.d().currentFrame("gameMc.btnMute"), 2);
}

// The record M and the hub's H through every step of the lifecycle.
TEST(Screens, RecordAttachedAndDetachedThroughTheLifecycle) {
  Game g;
  auto attached = [&] { return g.hub.Game(2).get() == &g.record(); };
  // Created, then call() with a record that holds flags but no saved: not adopted.
  g.hub.records[2] = mv::amf::Object::create({{"key_taken", true}});
  g.open();
  EXPECT_FALSE(attached());
  EXPECT_FALSE(g.d().visible("gameMc.continuebtn"));
  EXPECT_TRUE(g.hub.Game(2)->getBool("key_taken"));
  EXPECT_FALSE(g.data().key_taken);
  // New game: attached, empty.
  g.newGame();
  EXPECT_TRUE(attached());
  EXPECT_FALSE(g.hub.Game(2)->has("key_taken"));
  // Play writes into the hub's object.
  g.pick("gameMc.pt1");
  EXPECT_TRUE(g.hub.Game(2)->getBool("key_taken"));
  // A language change during play changes nothing else.
  auto before = g.hub.Game(2);
  int seconds = g.data().timeCount;
  g.getAccess("german");
  EXPECT_EQ(g.root().languge, "german");
  EXPECT_TRUE(attached());
  EXPECT_EQ(g.hub.Game(2), before);
  EXPECT_TRUE(g.data().key_taken);
  EXPECT_EQ(g.data().timeCount, seconds);
  // The hub files it (pause): still the same object.
  g.hub.storeData1(g.mc().sharedobj.data);
  EXPECT_TRUE(attached());
  // The end: an empty record handed over.
  g.mc().removel();
  g.mc().gotoView("cong");
  EXPECT_TRUE(attached());
  EXPECT_FALSE(g.record().has("saved"));
  EXPECT_EQ(g.hub.completed, std::vector<int>{2});
  EXPECT_EQ(g.hub.ratings, 1);
  // Play again: "start" with a detached empty record, Continue hidden.
  g.d().tap("gameMc.playagnbtn");
  EXPECT_EQ(g.label(), "start");
  EXPECT_FALSE(attached());
  EXPECT_FALSE(g.d().visible("gameMc.continuebtn"));
  // A saved game continued: the hub's very object.
  g.hub.records[2] = savedRecord();
  g.getAccess();
  EXPECT_TRUE(attached());
  g.getAccess();  // twice on the start view: the same record, Continue once
  g.continueGame();
  EXPECT_TRUE(attached());
  EXPECT_EQ(g.label(), "zoom1");
}

TEST(Screens, LanguageChangeOnTheInstructionsKeepsTheNewRecord) {
  Game g;
  g.d().tap("gameMc.playbtn");
  auto handed = g.hub.Game(2);
  g.getAccess("dutch");
  EXPECT_EQ(g.hub.Game(2), handed);
  EXPECT_EQ(&g.record(), handed.get());
}

TEST(Screens, EndViewShowsTheScoreAndClearsTheRecord) {
  Game g(38);
  g.newGame();
  g.data().timeCount = 600;
  g.mc().removel();
  g.mc().gotoView("cong");
  EXPECT_EQ(g.d().text("gameMc.score"), "2667");
  EXPECT_EQ(g.data().timeCount, 0);
  EXPECT_EQ(g.mc().id, 0u);
  g.d().tap("gameMc.MainMeneumc");
  EXPECT_EQ(g.hub.mainMenus, 1);
}

TEST(Screens, MainMenuDuringPlayStopsTheClockFirst) {
  Game g;
  g.newGame();
  g.d().advance(3000);
  g.d().tap("gameMc.menuBtn.MainMeneumc");
  EXPECT_EQ(g.hub.mainMenus, 1);
  g.d().advance(3000);
  EXPECT_EQ(g.record().getInt("timeCount"), 3);
}

TEST(Screens, HubButtonsReachTheHub) {
  Game g;
  g.newGame();
  g.d().tap("gameMc.langBtn.lan_btn");
  g.d().tap("gameMc.walkBtn.mcc");
  g.d().tap("gameMc.rateBtn");
  g.d().tap("gameMc.shareBtn");
  EXPECT_EQ(g.hub.langPanels, 1);
  EXPECT_EQ(g.hub.walkthroughs, std::vector<int>{2});
  EXPECT_EQ(g.hub.rates, 1);
  EXPECT_EQ(g.label(), "main1");
}

}  // namespace

namespace {

// The final clip's end frame: "cong" at once, 200 ms or 500 ms later (the clock counting on),
// and game 71 clears the record before it.
TEST(Screens, EndDelayPerSetting) {
  struct Case {
    int column;
    int delay;
    bool clears;
  } cases[] = {{1, 0, false}, {21, 0, false}, {38, 200, false}, {71, 500, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    Game g(c.column);
    g.newGame();
    g.mc().saveFlag("door_open");
    g.mc().saveFlag("board_done");  // a resumed final: the board ends the game on entry
    int stores = g.hub.stores;
    g.go("gameMc.zoom2");
    if (c.delay > 0) {
      EXPECT_EQ(g.label(), "zoom2");
      EXPECT_NE(g.mc().id, 0u);
      g.d().advance(c.delay - 40 - 2);
      EXPECT_EQ(g.label(), "zoom2");
      g.d().advance(4);
    }
    EXPECT_EQ(g.label(), "cong");
    EXPECT_EQ(g.mc().id, 0u);
    EXPECT_TRUE(g.mc().mouseEnabled());
    EXPECT_EQ(g.hub.stores - stores, c.clears ? 2 : 1);
  }
}

}  // namespace

namespace {

// Effect sounds follow the hub's switch at the game's volume; the start-screen button sound
// plays whatever the switch says.
TEST(Screens, SoundsPerSetting) {
  struct Case {
    int column;
    double volume;
    int buttonSounds;  // Continue with the switch off
  } cases[] = {{1, 0.8, 0}, {21, 1.0, 0}, {38, 0.8, 1}, {71, 1.0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    Game g(c.column);
    g.newGame();
    g.pick("gameMc.pt1");
    ASSERT_EQ(g.soundCount("itemcollect_2"), 1);
    for (const auto& p : g.d().sounds()) {
      if (p.name == "itemcollect_2") {
        EXPECT_DOUBLE_EQ(p.volume, c.volume);
      }
    }
    g.hub.storeData1(g.mc().sharedobj.data);
    g.hub.soundOn = false;
    g.reopen();
    g.d().tap("gameMc.continuebtn");
    g.d().advance(300);
    EXPECT_EQ(g.soundCount("arrowsnd_2"), c.buttonSounds);
    g.pick("gameMc.zoom1");
    g.pick("gameMc.pt2");
    EXPECT_EQ(g.soundCount("itemcollect_2"), 0);
  }
}

}  // namespace
