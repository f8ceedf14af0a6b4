#pragma once
// Game 21 on the headless driver, bound to a hub stand-in that keeps records by reference as the
// hub does, with the module's own pack.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game21/game21.hpp"
#include "mv/contract/hub.hpp"
#include "mv/testing/driver.hpp"

namespace g21test {

class Hub : public mv::contract::Hub {
 public:
  void responseFun() override {}
  mv::amf::ObjectPtr Game(int n) override {
    auto& r = records[n];
    if (!r) r = mv::amf::Object::create();
    return r;
  }
  void storeData1(mv::amf::ObjectPtr record) override { records[21] = record; }
  std::int32_t getTotalCoins() const override { return coins; }
  void setTotalCoins(std::int32_t c) override { coins = c; }
  bool getDontshowHintvar() const override { return false; }
  bool getEffectsoundoff() const override { return true; }
  void deductHintPuzzleCoins(int, int, mv::contract::PaymentCallback cb) override {
    ++hintPayments;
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
  int hintPayments = 0;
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
  // A saved game in the hub's record at `label` with these flags set, then Continue.
  void resume(const std::string& label, const std::vector<std::string>& flags, const std::vector<int>& items = {});
  void go(const std::string& name);    // a tap on a controller object by path
  void pick(const std::string& path);  // a tap on a pick-up, then its flight
  void open(int item);                 // a press on the slot of an item: its inner view
  void dropItem(int item, const std::string& to);
  void dial(const std::string& lock, const std::vector<int>& targets);
  void wait(std::int64_t ms) { driver_->advance(ms); }
  int slotOf(int item);  // 0 when no shown slot holds it

  mv::testing::Driver& d() { return *driver_; }
  game21::GameMc_21& mc();
  game21::Data_21& data() { return mc().stateAs<game21::Data_21>(); }
  bool flag(const std::string& name) { return mc().getFlag(name); }
  std::string label() { return std::string(mc().currentLabel()); }
  std::vector<int> items();  // the items the shown slots hold, from slot 1 on
  int clicks() { return driver_->soundCount("click_21"); }

  Hub hub;
  std::string language = "english";  // handed to getAccess

 private:
  std::unique_ptr<mv::testing::Driver> driver_;
};

}  // namespace g21test
