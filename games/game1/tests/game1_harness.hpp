#pragma once
// Game 1 on the headless driver, bound to a hub stand-in that files records the way the hub
// does (by reference), with the game's pack and the framework's pack as the module carries them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game1/game1.hpp"
#include "mv/contract/hub.hpp"
#include "mv/testing/driver.hpp"

namespace g1test {

class Hub : public mv::contract::Hub {
 public:
  void responseFun() override {}
  mv::amf::ObjectPtr Game(int n) override {
    auto& r = records[n];
    if (!r) r = mv::amf::Object::create();
    return r;
  }
  void storeData1(mv::amf::ObjectPtr record) override { records[1] = record; }
  std::int32_t getTotalCoins() const override { return coins; }
  void setTotalCoins(std::int32_t c) override { coins = c; }
  bool getDontshowHintvar() const override { return false; }
  bool getEffectsoundoff() const override { return true; }
  void deductHintPuzzleCoins(int, int, mv::contract::PaymentCallback cb) override {
    if (cb) cb(true);
  }
  void deductSkipPuzzleCoins(int, int, mv::contract::PaymentCallback cb) override {
    if (cb) cb(true);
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
  std::vector<int> completed;
};

class Game {
 public:
  Game();
  ~Game();
  // A new module on a new stage, then getAccess; the hub's records stay.
  void open();
  void newGame();
  void continueGame();
  void go(const std::string& name);    // a tap on a controller hotspot or button, by name
  void pick(const std::string& path);  // a tap on a pick-up, then its flight
  void drop(int slot, const std::string& to);
  void dropItem(int item, const std::string& to);
  void dial(const std::string& lock, const std::vector<int>& targets);
  void wait(std::int64_t ms) {
    steps.push_back("wait " + std::to_string(ms));
    driver_->advance(ms);
  }
  int slotOf(int item);  // 0 when no slot shows it

  mv::testing::Driver& d() { return *driver_; }
  game1::GameMc_20& mc();
  game1::Data_1& data() { return mc().stateAs<game1::Data_1>(); }
  std::string label() { return std::string(mc().currentLabel()); }
  std::vector<int> items();  // the items the filled slots show, from slot 1 on

  Hub hub;
  // The steps taken, as runner script lines.
  std::vector<std::string> steps;

 private:
  std::unique_ptr<mv::testing::Driver> driver_;
};

}  // namespace g1test
