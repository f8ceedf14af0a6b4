#pragma once
// Game 38 on the headless driver, bound to a hub stand-in that keeps records by reference as the
// hub does and pays hints at once.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game38/game38.hpp"
#include "mv/contract/hub.hpp"
#include "mv/testing/driver.hpp"

namespace g38test {

class Hub : public mv::contract::Hub {
 public:
  void responseFun() override {}
  mv::amf::ObjectPtr Game(int n) override {
    auto& r = records[n];
    if (!r) r = mv::amf::Object::create();
    return r;
  }
  void storeData1(mv::amf::ObjectPtr record) override { records[38] = record; }
  std::int32_t getTotalCoins() const override { return coins; }
  void setTotalCoins(std::int32_t c) override { coins = c; }
  bool getDontshowHintvar() const override { return dontShow; }
  bool getEffectsoundoff() const override { return soundOn; }
  void deductHintPuzzleCoins(int, int, mv::contract::PaymentCallback cb) override {
    ++asked;
    if (cb) cb(true);
  }
  void deductSkipPuzzleCoins(int, int, mv::contract::PaymentCallback cb) override {
    if (cb) cb(false);
  }
  void walkthroughFun(int) override {}
  void mutefun() override {}
  void main_langfun() override {}
  void checkRFun() override {}
  void rFun() override {}
  void shared_object(int n) override { completed.push_back(n); }
  void MainMenu() override {}

  std::map<int, mv::amf::ObjectPtr> records;
  std::int32_t coins = 100;
  bool dontShow = false;
  bool soundOn = true;  // the hub's effectsoundoff: true while sound effects are on
  int asked = 0;
  std::vector<int> completed;
};

class Game {
 public:
  Game();
  // A new module on a new stage, then getAccess; the hub's records stay.
  void open();
  // Play (and the instructions' button) into "main1".
  void newGame();
  // A new game standing in `view` with `flags` set, as a saved game would.
  void at(const std::string& view, const std::vector<std::string>& flags = {});
  void tap(const std::string& path, std::int64_t ms = 40);
  void pick(const std::string& path) { tap(path, 900); }
  // Drags the slot showing `item` onto `to` (a path under gameMc); false when no slot shows it.
  bool drop(int item, const std::string& to, std::int64_t ms = 40);
  // Taps each dial of `lock` until it shows its target.
  void dial(const std::string& lock, const std::vector<int>& targets);
  // Gives the player an item as a pick-up would.
  void give(int item, const std::string& flag);
  void wait(std::int64_t ms) { driver_->advance(ms); }

  mv::testing::Driver& d() { return *driver_; }
  game38::GameMc_38& mc();
  game38::Data_38& data() { return mc().stateAs<game38::Data_38>(); }
  mv::amf::Object& record() { return mc().record(); }
  std::string label() { return std::string(mc().currentLabel()); }
  int frame(const std::string& path) { return driver_->currentFrame("gameMc." + path); }
  std::string clipLabel(const std::string& path) { return driver_->currentLabel("gameMc." + path); }
  bool shown(const std::string& path) { return driver_->visible("gameMc." + path); }
  int slotOf(int item);        // 0 when no shown slot holds it
  std::vector<int> items();    // the items the placed slots show, from slot 1 on (hidden ones too)

  Hub hub;

 private:
  std::unique_ptr<mv::testing::Driver> driver_;
};

}  // namespace g38test
