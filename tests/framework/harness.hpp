#pragma once
// The fixture game on the headless driver, bound to a hub stand-in that keeps the records the
// way the hub does (filed by reference) and counts what the module asked of it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "fixture/fixture_game.hpp"
#include "mv/contract/hub.hpp"
#include "mv/framework/ui_clips.hpp"
#include "mv/stage/geometry.hpp"
#include "mv/testing/driver.hpp"

namespace fwtest {

class FakeHub : public mv::contract::Hub {
 public:
  void responseFun() override { ++responses; }
  mv::amf::ObjectPtr Game(int n) override;
  void storeData1(mv::amf::ObjectPtr record) override {
    records[playing] = record;
    ++stores;
  }
  std::int32_t getTotalCoins() const override { return coins; }
  void setTotalCoins(std::int32_t c) override { coins = c; }
  bool getDontshowHintvar() const override { return dontshow; }
  bool getEffectsoundoff() const override { return soundOn; }
  void deductHintPuzzleCoins(int, int, mv::contract::PaymentCallback cb) override {
    ++hintPanels;
    hintCallback = std::move(cb);
  }
  void deductSkipPuzzleCoins(int, int, mv::contract::PaymentCallback) override {}
  void walkthroughFun(int n) override { walkthroughs.push_back(n); }
  void mutefun() override {
    soundOn = !soundOn;
    ++mutes;
  }
  void main_langfun() override { ++langPanels; }
  void checkRFun() override { ++ratings; }
  void rFun() override { ++rates; }
  void shared_object(int n) override { completed.push_back(n); }
  void MainMenu() override { ++mainMenus; }

  int playing = fixture::kGameNumber;
  std::map<int, mv::amf::ObjectPtr> records;
  int responses = 0, stores = 0, hintPanels = 0, mutes = 0, langPanels = 0, ratings = 0, rates = 0, mainMenus = 0;
  std::int32_t coins = 30;
  bool dontshow = false, soundOn = true;
  std::vector<int> walkthroughs, completed;
  mv::contract::PaymentCallback hintCallback;  // the hint panel's, held until answered
};

// One running fixture module. `column` picks the switches of a shipped game.
class Game {
 public:
  explicit Game(int column = 21, std::function<void(mv::framework::ModuleSettings&)> tweak = {});
  ~Game();

  // A fresh stage with the module, then getAccess (as the hub does after the load).
  void open();
  // The hub's restart: a new module instance on a new stage; the hub's records stay.
  void reopen() { open(); }
  void getAccess(const std::string& language = "english");

  // Play, the instructions' button, the 5 ms start: the game stands in "main1".
  void newGame();
  void continueGame();
  // Taps a controller pick-up and waits for the flight and the pop-in.
  void pick(const std::string& path);
  void go(const std::string& path);  // a tap on a hotspot or button of the controller
  std::string slotPath(int k) const { return "gameMc.mcContent.mcContainer.i" + std::to_string(k); }
  void drop(int slot, const std::string& to);
  void drop(int slot, mv::stage::Point to);

  mv::testing::Driver& d() { return *driver_; }
  fixture::GameMc_2& mc();
  fixture::Data_2& data() { return mc().stateAs<fixture::Data_2>(); }
  mv::framework::ModuleRoot& root();
  mv::amf::Object& record() { return mc().record(); }
  std::string label() { return std::string(mc().currentLabel()); }
  int soundCount(const std::string& name) { return driver_->soundCount(name); }
  // The item each filled slot shows, from slot 1 on, and the record's entries likewise.
  std::vector<int> slots();
  std::vector<int> recordSlots();

  FakeHub hub;
  mv::framework::GameDefinition def;

 private:
  std::unique_ptr<mv::testing::Driver> driver_;
};

}  // namespace fwtest
