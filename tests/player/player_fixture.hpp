#pragma once
// The real hub on the headless driver, played as a player plays it: taps on what is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mv/amf/object.hpp"
#include "mv/amf/value_file.hpp"
#include "mv/hub/hub_root.hpp"
#include "mv/hub/testing/hub_driver.hpp"
#include "mv/stage/clip.hpp"
#include "mv/testing/driver.hpp"
#include "mv/testing/pump.hpp"

namespace mv::hub::player {

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() : d(shotOptions()) {}

  static mv::testing::DriverOptions shotOptions() {
    mv::testing::DriverOptions o;
    o.shotDir = PLAYER_SHOT_DIR;
    std::filesystem::create_directories(o.shotDir);
    return o;
  }

  // A returning player's save file (language already chosen), then the hub on its title.
  void startHub(amf::ObjectPtr save = nullptr, testing::HubDriverOptions options = {}) {
    if (!save) save = returningPlayer();
    std::filesystem::create_directories(d.dataDir());
    ASSERT_TRUE(amf::writeValueFile(d.dataDir() / kSaveFileName, amf::Value(save)).ok());
    options.browser = browser;
    d.start(testing::hubSetup(std::move(options)));
  }
  static amf::ObjectPtr returningPlayer(int coins = 0, const char* language = "english") {
    return amf::Object::create({{"tcoin", coins},
                                {"lang_var", true},
                                {"odladded", true},
                                {"giftBox", true},
                                {"languge", std::string(language)}});
  }
  HubRoot& hub() { return testing::hubRoot(d); }

  // Game 1 saved in front of the exit door with the final key in slot 1.
  static amf::ObjectPtr atTheDoor(amf::ObjectPtr save) {
    amf::ObjectPtr record = amf::Object::create({{"saved", std::string("saved")},
                                                 {"labelname", std::string("zoom38")},
                                                 {"timeCount", 70},
                                                 {"finalkey_taken", true}});
    record->set("inven1", amf::Array::create({true, true, 21, std::string("i21")}));
    save->set("Game1", record);
    return save;
  }
  // From game 1's start screen with a saved game at the door: Continue, the key on the door, the end.
  void finishGame1() {
    d.tap("gameMc.continuebtn");
    d.advance(300);
    ASSERT_EQ(d.currentLabel("gameMc"), "zoom38");
    d.drag("gameMc.mcContent.mcContainer.i1", "gameMc.fdoor.fhit");
    d.advance(3100);
    ASSERT_EQ(d.currentLabel("gameMc"), "cong");
  }

  // Title -> "levelselect" -> section 1.
  void toSection1() {
    d.tap("Titlecontinue34");
    ASSERT_EQ(hub().currentLabel(), "levelselect");
    d.tap("b1");
    ASSERT_EQ(hub().currentLabel(), "g1");
  }
  // Section 1 -> game 1's start screen.
  void openGame1() {
    toSection1();
    d.tap("TotalLevel.L1");
    d.advance(4500);  // the loader bar starts the load at its frame 110
    ASSERT_EQ(d.currentLabel("gameMc"), "start");
  }
  // Game 1 from its start screen into "main1".
  void playGame1() {
    openGame1();
    d.tap("gameMc.playbtn");
    d.advance(250);
    ASSERT_EQ(d.currentLabel("gameMc"), "inst");
    d.tap("gameMc.backbtn");
    d.advance(270);
    ASSERT_EQ(d.currentLabel("gameMc"), "main1");
  }

  template <class F>
  bool pumpUntil(F done) {
    return mv::testing::pumpUntil(d, done);
  }

  // Every shown object at or below `path`; `visit` returns false to skip what lies below the object.
  template <class Visit>
  void walkShown(const std::string& path, Visit visit) {
    std::vector<stage::DisplayObject*> todo{&d.get(path)};
    while (!todo.empty()) {
      stage::DisplayObject* o = todo.back();
      todo.pop_back();
      if (!o->visible() || !visit(*o)) continue;
      if (auto* k = o->asContainer())
        for (int i = 0; i < k->numChildren(); ++i) todo.push_back(k->childAt(i));
    }
  }
  // The language-framed clips at or below `path` (hub texts, module LangFrameMc clips: frames
  // labelled with the language names) that do not show `language`.
  std::vector<std::string> textsNotIn(const std::string& path, const std::string& language) {
    std::vector<std::string> wrong;
    walkShown(path, [&](stage::DisplayObject& o) {
      stage::Clip* c = o.asClip();
      if (!c || !c->frameOfLabel("english") || !c->frameOfLabel("arabic")) return true;
      if (c->currentLabel() != language) wrong.push_back(c->symbolName() + " in " + std::string(c->currentLabel()));
      return false;
    });
    return wrong;
  }
  // How many language-framed clips showing `language` lie at or below `path`.
  int textsIn(const std::string& path, const std::string& language) {
    int n = 0;
    walkShown(path, [&](stage::DisplayObject& o) {
      stage::Clip* c = o.asClip();
      if (!c || !c->frameOfLabel("english") || c->currentLabel() != language) return true;
      ++n;
      return false;
    });
    return n;
  }

  mv::testing::Driver d;
  std::shared_ptr<services::RecordingBrowserOpener> browser = std::make_shared<services::RecordingBrowserOpener>();
};

}  // namespace mv::hub::player
