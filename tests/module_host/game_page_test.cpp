// The game page with the test modules: loading display, refusals and retry, hand-over,
// completion, the in-game language change and the way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixture.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/text_field.hpp"

namespace fs = std::filesystem;

namespace mv::testing {
namespace {

// The module root is the first child of MC. In its probe text, access counts the hand-overs so
// far: 1 after loading, 2 after a language change.
std::string probe(Driver& d) { return d.text("MC.[0].probe"); }

TEST_F(GamePageTest, ShippedGameLoadsAtFrame110OfTheAnimatedBar) {
  hub->openGame(21);
  EXPECT_TRUE(visible("LoaderBar1"));
  EXPECT_FALSE(visible("LoaderBar"));
  EXPECT_TRUE(visible("loadTxt"));
  EXPECT_EQ(hub->adRequests, 1);
  auto& bar1 = driver.clip("LoaderBar1");
  EXPECT_EQ(bar1.currentFrame(), 2);
  // Stops at frame 109 with nothing loaded yet, so the single frame run after the loop is the one
  // that must start the load.
  while (bar1.currentFrame() < 109) {
    driver.frames(1);
    EXPECT_FALSE(visible("LoaderBar"));
  }
  EXPECT_EQ(hub->page.loader()->loadCount(), 0);
  driver.frames(1);
  EXPECT_EQ(bar1.currentFrame(), 110);
  EXPECT_EQ(hub->page.loader()->loadCount(), 1);
  EXPECT_EQ(hub->page.loader()->lastAddress(), "Game21.mvm");
  ASSERT_TRUE(waitLoaded());
  EXPECT_EQ(hub->responses, 1);
  EXPECT_EQ(label(), "start");
  EXPECT_TRUE(hub->page.obj()->getBool("ycon"));
  EXPECT_EQ(probe(driver), "lang=english access=1 options=1 ycon=1");
  // The load ends before the animation does: the bar plays on to frame 130, where it stops and
  // hides.
  ASSERT_TRUE(runUntil([&] { return !visible("LoaderBar1"); }));
  EXPECT_EQ(driver.clip("LoaderBar1").currentFrame(), 130);
  EXPECT_FALSE(driver.clip("LoaderBar1").isPlaying());
  EXPECT_FALSE(visible("LoaderBar"));
}

TEST_F(GamePageTest, FetchedGameShowsItsPercentageAndTheBarHidesAt100) {
  remote.start(MV_TEST_REMOTE_MODULES);
  // The URL is read after start, because port 0 lets the host pick a free port.
  hub->remoteFolder = remote.host.moduleFolderUrl();
  // The digest must be registered before the game is opened; a fetched module without one is
  // refused.
  trust(22, std::string(MV_TEST_REMOTE_MODULES) + "/Game22.mvm");
  hub->openGame(22);
  EXPECT_FALSE(visible("LoaderBar1"));
  EXPECT_TRUE(visible("LoaderBar"));
  EXPECT_EQ(driver.currentFrame("LoaderBar"), 1);
  std::vector<int> frames;
  ASSERT_TRUE(runUntil([&] {
    // runUntil can call this twice per frame, so a bar frame is noted only when it differs from
    // the last one. The sorted check below then shows that the bar never ran backwards.
    if (driver.exists("LoaderBar") && (frames.empty() || frames.back() != driver.currentFrame("LoaderBar")))
      frames.push_back(driver.currentFrame("LoaderBar"));
    return hub->page.moduleLoaded();
  }));
  EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
  EXPECT_EQ(frames.back(), 100);
  EXPECT_EQ(driver.text("LoaderBar.pctTxt"), "100%");
  EXPECT_FALSE(visible("LoaderBar"));
  EXPECT_FALSE(visible("LoaderBar1"));
  EXPECT_EQ(hub->responses, 1);
  EXPECT_EQ(label(), "start");
  EXPECT_EQ(remote.host.requests(), std::vector<std::string>{"/mirevault/modules/Game22.mvm?123"});

  // Opened again: fetched and checked again, and a new instance of the module starts.
  stage::Weak<contract::ModuleRoot> first = hub->page.MainRefMc();
  hub->page.MainMenu();
  hub->openGame(22);
  ASSERT_TRUE(waitLoaded());
  // The empty weak pointer shows that the first root was destroyed rather than reused, and the
  // second request shows that the bytes were fetched anew.
  EXPECT_FALSE(first);
  EXPECT_EQ(remote.host.requests().size(), 2u);
  EXPECT_EQ(hub->responses, 2);
  EXPECT_EQ(label(), "start");
}

TEST_F(GamePageTest, UnknownTotalLeavesTheBarOnItsFirstFrame) {
  // A chunked reply announces no length, so there is no total from which to work out a percentage.
  remote.start(MV_TEST_REMOTE_MODULES, 0, /*chunked=*/true);
  hub->remoteFolder = remote.host.moduleFolderUrl();
  trust(22, std::string(MV_TEST_REMOTE_MODULES) + "/Game22.mvm");
  hub->openGame(22);
  bool stayed = true;
  ASSERT_TRUE(runUntil([&] {
    // The flag can only turn false, so one frame away from 1 fails the test even if the bar
    // returns to it.
    stayed = stayed && driver.currentFrame("LoaderBar") == 1;
    return hub->page.moduleLoaded();
  }));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(label(), "start");
}

TEST_F(GamePageTest, OfflineShowsTheErrorAndEachRetryLoadsTheSameAddress) {
  remote.start(MV_TEST_REMOTE_MODULES);
  // The port is kept before the host stops, so that it can come back on the same one and the
  // page's unchanged address works again.
  const int port = remote.host.port();
  hub->remoteFolder = remote.host.moduleFolderUrl();
  remote.host.stop();  // the network is gone
  trust(22, std::string(MV_TEST_REMOTE_MODULES) + "/Game22.mvm");
  hub->openGame(22);
  const std::string address = hub->page.strUrl();
  EXPECT_TRUE(address.ends_with("/mirevault/modules/Game22.mvm?123"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(waitError());
    EXPECT_TRUE(visible("refresBtn"));
    EXPECT_FALSE(visible("loadTxt"));
    // The hub hears responseFun only for a module that was handed over, so failed attempts must
    // leave the count at 0.
    EXPECT_EQ(hub->responses, 0);
    driver.tap("refresBtn");
    EXPECT_FALSE(visible("txtInfo1"));
    EXPECT_FALSE(visible("refresBtn"));
    EXPECT_TRUE(visible("loadTxt"));
    EXPECT_EQ(hub->page.loader()->lastAddress(), address);
  }
  ASSERT_TRUE(waitError());
  remote.start(MV_TEST_REMOTE_MODULES, port);  // back online
  driver.tap("refresBtn");
  ASSERT_TRUE(waitLoaded());
  // One load from openGame, two retries in the loop and one after the host came back make 4. Only
  // the last reached a running host, hence the single request below.
  EXPECT_EQ(hub->page.loader()->loadCount(), 4);
  EXPECT_EQ(remote.host.requests(), std::vector<std::string>{"/mirevault/modules/Game22.mvm?123"});
  EXPECT_EQ(hub->responses, 1);
  EXPECT_EQ(label(), "start");
  EXPECT_FALSE(visible("txtInfo1"));
}

// Every way a fetched module can be refused: never started, error and retry shown, and a retry
// refused again.
TEST_F(GamePageTest, RefusedFetchedModulesNeverReachGetAccess) {
  const fs::path folder = driver.dataDir() / "served";
  fs::create_directories(folder);
  const fs::path good = std::string(MV_TEST_REMOTE_MODULES) + "/Game22.mvm";
  fs::copy_file(good, folder / "Game22.mvm");
  fs::copy_file(std::string(MV_TEST_REMOTE_MODULES) + "/Game23.mvm", folder / "Game23.mvm");
  // Another game's module is served under the name Game24. Address and digest both fit, so only
  // what the module says of itself can get it refused.
  fs::copy_file(std::string(MV_TEST_MISNAMED_MODULES) + "/Game25.mvm", folder / "Game24.mvm");
  std::ofstream(folder / "Game26.mvm") << "not a shared library";
  fs::copy_file(std::string(MV_TEST_REMOTE_MODULES) + "/Game27.mvm", folder / "Game27.mvm");
  remote.start(folder);
  hub->remoteFolder = remote.host.moduleFolderUrl();

  struct Case {
    const char* what;
    int game;
    bool digest;        // a digest is held for the game
    bool rightDigest;   // and it matches the served bytes
  };
  const Case cases[] = {
      {"a digest that does not match", 22, true, false},
      {"no digest for the game", 22, false, false},
      {"another contract version", 23, true, true},
      {"a module that is another game", 24, true, true},
      {"bytes that are no module", 26, true, true},
      {"a module that cannot create its root", 27, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the digest of the case before. Without this the second case would still hold an entry
    // for game 22 from the first.
    hub->digests = {};
    if (c.digest) {
      // The digest is taken from the very bytes being served, so cases with a right digest pass
      // that check and must be refused at a later one.
      auto d = hub::sha256(readBytes(folder / ("Game" + std::to_string(c.game) + ".mvm")));
      // One flipped bit keeps the digest well formed but makes it differ from the served bytes.
      if (!c.rightDigest) d[0] ^= 1;
      hub->digests.set(c.game, d);
    }
    hub->responses = 0;
    hub->openGame(c.game);
    ASSERT_TRUE(waitError());
    EXPECT_FALSE(hub->page.lastError().empty());
    driver.tap("refresBtn");
    // The tap hides the old error, as the offline test checks, so this wait ends only on a second
    // refusal.
    ASSERT_TRUE(waitError());
    EXPECT_EQ(hub->responses, 0);
    EXPECT_FALSE(hub->page.moduleLoaded());
    // A refused module must leave nothing behind in the container, not even a root that was never
    // started.
    EXPECT_EQ(driver.get("MC").asContainer()->numChildren(), 0);
  }
}

TEST_F(GamePageTest, MissingOrBrokenShippedModuleIsAFailedLoad) {
  hub->moduleDir = driver.dataDir() / "modules";
  fs::create_directories(hub->moduleDir);
  // The literal is split because E is a hex digit: written in one piece, the escape would read on
  // as \x7fE. The file starts like a shared library but cannot be loaded as one.
  std::ofstream(hub->moduleDir / "Game38.mvm") << "\x7f" "ELF but nothing else";
  // The new folder has no file at all for 71 and a broken one for 38, which covers both ways a
  // local load can fail.
  for (int game : {71, 38}) {
    hub->openGame(game);
    ASSERT_TRUE(waitError()) << game;
    EXPECT_EQ(hub->responses, 0);
  }
}

TEST_F(GamePageTest, CompletionMarksTheGameAndShowsTheMoreGamesPanelUntilStart) {
  hub->openGame(1);
  ASSERT_TRUE(waitLoaded());
  playNewGame();
  driver.tap("gameMc.winBtn");
  EXPECT_EQ(label(), "cong");
  EXPECT_TRUE(hub->completed->getBool("Game1"));
  // Read back from disk, so the mark is shown to be written out and not just held in memory.
  auto file = hub->savedFile();
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->getObject("completed"));
  EXPECT_TRUE(file->getObject("completed")->getBool("Game1"));
  EXPECT_TRUE(visible("socialPopUps"));
  EXPECT_EQ(hub->ratingPrompts, 2);  // the end view asks, and so does the completion
  stage::Clip* more = hub->page.More();
  ASSERT_TRUE(more);
  EXPECT_EQ(more->parent(), &gameMc());
  // The last child index is the top of the stacking, so the panel lies over everything else in the
  // game.
  EXPECT_EQ(gameMc().getChildIndex(*more), gameMc().numChildren() - 1);
  EXPECT_EQ(more->x(), 45);
  EXPECT_EQ(more->y(), 320);
  driver.frames(3);
  EXPECT_TRUE(hub->page.More());  // stays over the end screen

  driver.get("socialPopUps").setVisible(false);  // the player closes the popup
  driver.tap("gameMc.againBtn");
  EXPECT_EQ(label(), "start");
  // The panel gets one frame to react to the game's return to its start view.
  driver.frames(1);
  EXPECT_FALSE(hub->page.More());
  // A null More() could also mean that the page merely forgot the panel. Walking the children
  // shows that the clip itself is gone; children that are not clips give null and are passed over.
  for (int i = 0; i < gameMc().numChildren(); ++i) {
    auto* c = gameMc().childAt(i)->asClip();
    EXPECT_FALSE(c && c->symbolName() == "MoreGames");
  }
}

TEST_F(GamePageTest, MainMenuAfterCompletionTakesThePanelAwayWithTheModule) {
  hub->openGame(21);
  ASSERT_TRUE(waitLoaded());
  playNewGame();
  driver.tap("gameMc.winBtn");
  // Held weakly, so it turns empty once the panel is destroyed along with the module.
  stage::Weak<stage::Clip> more = hub->page.More();
  ASSERT_TRUE(more);
  driver.get("socialPopUps").setVisible(false);
  driver.tap("gameMc.menuBtn");
  driver.frames(1);
  EXPECT_FALSE(more);
  EXPECT_EQ(driver.get("MC").asContainer()->numChildren(), 0);
  // The way back leads to the screen named by the hub's currentLevel_, which the fixture sets to
  // g2.
  EXPECT_EQ(hub->screens, std::vector<std::string>{"g2"});
  // A late completion without a module makes no panel anywhere.
  hub->page.shared_object(21);
  EXPECT_FALSE(hub->page.More());
}

TEST_F(GamePageTest, LanguageChangeHidesTheRunningGameAndHandsOverAgain) {
  hub->openGame(21);
  ASSERT_TRUE(waitLoaded());
  playNewGame();
  amf::ObjectPtr record = gameMc().sharedobj.data;
  // Compares pointers: the module works on the hub's own record object, so the hub sees changes to
  // it at once.
  ASSERT_EQ(record, hub->Game(21));
  driver.advance(1000);
  const int before = record->getInt("timeCount");
  driver.tap("gameMc.langBtn");
  EXPECT_FALSE(gameMc().visible());
  EXPECT_TRUE(visible("languagePanel"));
  EXPECT_TRUE(visible("Titlecontinue5"));
  EXPECT_GE(hub->soundStops, 1);
  driver.advance(3000);
  EXPECT_EQ(record->getInt("timeCount"), before + 3);  // the clock keeps counting while hidden
  // The language changes while the game is hidden and must be picked up when the continue button
  // hands over again.
  hub->languge_ = "french";
  driver.tap("Titlecontinue5");
  EXPECT_TRUE(gameMc().visible());
  EXPECT_FALSE(visible("languagePanel"));
  EXPECT_FALSE(visible("Titlecontinue5"));
  // access=2 shows a second hand-over to the same running module; a reload would have started
  // again at 1.
  EXPECT_EQ(probe(driver), "lang=french access=2 options=1 ycon=1");
  EXPECT_EQ(label(), "game");
  EXPECT_EQ(gameMc().sharedobj.data, record);
  EXPECT_EQ(record->getString("saved"), "saved");
  driver.advance(1000);
  // One more second adds exactly one to the 3 counted while hidden. A second clock started by the
  // repeated hand-over would give more than before + 4.
  EXPECT_EQ(record->getInt("timeCount"), before + 4);
}

TEST_F(GamePageTest, MainMenuFilesTheRecordAndTheGameResumesFromIt) {
  hub->openGame(21);
  ASSERT_TRUE(waitLoaded());
  playNewGame();
  driver.advance(2000);
  driver.tap("gameMc.menuBtn");
  EXPECT_EQ(hub->screens, std::vector<std::string>{"g2"});
  EXPECT_EQ(driver.get("MC").asContainer()->numChildren(), 0);
  auto file = hub->savedFile();
  ASSERT_TRUE(file && file->getObject("Game21"));
  EXPECT_EQ(file->getObject("Game21")->getString("saved"), "saved");
  // The 2000 ms advanced above count as 2; the 10 ms from playNewGame do not make a further
  // second.
  EXPECT_EQ(file->getObject("Game21")->getInt("timeCount"), 2);

  // Another game in between keeps its own record.
  hub->openGame(1);
  ASSERT_TRUE(waitLoaded());
  EXPECT_FALSE(visible("gameMc.continueBtn"));
  // Game 1 is left from its instructions, before it reaches the game view, which is why its record
  // is still empty at the end of this test.
  driver.tap("gameMc.playBtn");
  hub->page.MainMenu();

  // The record filed by game 21 comes back to game 21.
  hub->openGame(21);
  ASSERT_TRUE(waitLoaded());
  EXPECT_TRUE(visible("gameMc.continueBtn"));
  EXPECT_EQ(gameMc().sharedobj.data, hub->Game(21));
  driver.tap("gameMc.continueBtn");
  EXPECT_EQ(label(), "game");
  // The clock goes on from the filed value of 2 instead of starting over at 0.
  EXPECT_EQ(gameMc().sharedobj.data->getInt("timeCount"), 2);
  EXPECT_TRUE(hub->Game(1)->empty());
}

TEST_F(GamePageTest, RepeatedGetAccessOnTheStartViewOffersTheSavedGameAgain) {
  // The record has to be in its slot before the game is opened, since the module receives it with
  // the first hand-over.
  hub->games[21] = amf::Object::create({{"saved", "saved"}, {"labelname", "game"}, {"timeCount", 7}});
  hub->openGame(21);
  ASSERT_TRUE(waitLoaded());
  EXPECT_TRUE(visible("gameMc.continueBtn"));
  hub->main_langfun();
  driver.tap("Titlecontinue5");
  EXPECT_EQ(probe(driver), "lang=english access=2 options=1 ycon=1");
  EXPECT_EQ(label(), "start");
  EXPECT_TRUE(visible("gameMc.continueBtn"));
  EXPECT_EQ(gameMc().sharedobj.data, hub->Game(21));
  driver.tap("gameMc.continueBtn");
  EXPECT_EQ(label(), "game");
  driver.advance(1010);  // the clock starts 5 ms after the view
  // The saved 7 plus one counted second gives 8. The 1010 ms cover the start delay of 5 ms and one
  // full second.
  EXPECT_EQ(hub->Game(21)->getInt("timeCount"), 8);
}

TEST_F(GamePageTest, GetAccessOnTheInstructionsKeepsTheNewRecord) {
  hub->games[21] = amf::Object::create({{"saved", "saved"}, {"timeCount", 7}});
  hub->openGame(21);
  ASSERT_TRUE(waitLoaded());
  driver.tap("gameMc.playBtn");
  ASSERT_EQ(label(), "inst");
  // Starting a new game puts an empty record in the hub's slot in place of the saved one, so the
  // old count of 7 can no longer be handed over.
  amf::ObjectPtr fresh = gameMc().sharedobj.data;
  EXPECT_EQ(fresh, hub->Game(21));
  EXPECT_TRUE(fresh->empty());
  hub->main_langfun();
  driver.tap("Titlecontinue5");
  EXPECT_EQ(label(), "inst");
  // The second hand-over must keep this very object; a different record here would cut the module
  // off from the one the hub files.
  EXPECT_EQ(gameMc().sharedobj.data, fresh);
  driver.tap("gameMc.goBtn");
  driver.advance(1010);
  EXPECT_EQ(fresh->getString("saved"), "saved");
  EXPECT_EQ(fresh->getInt("timeCount"), 1);  // a new game, not the old 7
}

TEST_F(GamePageTest, PauseStopsTheClockAndFilesTheRecord) {
  hub->openGame(21);
  ASSERT_TRUE(waitLoaded());
  playNewGame();
  driver.advance(1000);
  hub->page.pauseModule();
  EXPECT_TRUE(gameMc().pausevar);
  // The file already holds the record while the module is still loaded, so pausing alone is enough
  // to save it.
  EXPECT_EQ(hub->savedFile()->getObject("Game21")->getInt("timeCount"), 1);
  driver.advance(3000);
  // Three seconds pass while paused and none is counted; after resuming, one second brings the
  // count from 1 to 2.
  EXPECT_EQ(hub->Game(21)->getInt("timeCount"), 1);
  hub->page.resumeModule();
  driver.advance(1000);
  EXPECT_EQ(hub->Game(21)->getInt("timeCount"), 2);
}

TEST_F(GamePageTest, NothingOfTheHubReachesARemovedModule) {
  hub->openGame(21);
  ASSERT_TRUE(waitLoaded());
  playNewGame();
  driver.tap("gameMc.hintBtn");
  driver.tap("gameMc.hintBtn");
  // The fake hub only stores the callbacks, so the test decides when each payment is answered,
  // even after the game has gone.
  ASSERT_EQ(hub->payments.size(), 2u);
  hub->payments[0](true);  // paid while the game runs
  EXPECT_TRUE(hub->Game(21)->getBool("roll1"));
  hub->payments[0](false);  // a second answer is dropped
  EXPECT_TRUE(hub->Game(21)->getBool("roll1"));
  contract::ModuleRoot* root = hub->page.MainRefMc();
  // The weak pointer is the one to test later, because the raw root must not be used once the
  // module is removed.
  stage::Weak<contract::ModuleRoot> alive = root;
  driver.tap("gameMc.menuBtn");
  driver.frames(2);
  EXPECT_FALSE(alive);
  hub->payments[1](false);  // the panel answers after the game is gone
  // The record outlives the module in the hub's slot, so a late answer that still got through
  // could show up here.
  EXPECT_TRUE(hub->Game(21)->getBool("roll1"));
  // With no module loaded these calls must simply return; pauseModule, resumeModule and the
  // continue handler have nothing to act on.
  hub->page.Titlecontinuefun15();
  hub->page.pauseModule();
  hub->page.resumeModule();
  hub->page.MainMenu();  // without a module: only the screen changes
  // One screen change came from the menu button and one from the direct MainMenu call, which makes
  // 2.
  EXPECT_EQ(hub->screens.size(), 2u);
}

}  // namespace
}  // namespace mv::testing
