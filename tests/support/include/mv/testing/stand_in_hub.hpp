#pragma once
// A hub stand-in for the games' tests: it files records by reference as the hub does, under the
// game's own number, and pays or refuses as configured.
#include <cstdint>
#include <map>
#include <vector>

#include "mv/contract/hub.hpp"

namespace mv::testing {

class StandInHub : public mv::contract::Hub {
 public:
  explicit StandInHub(int filedUnder, bool hintsGranted = true, bool skipsGranted = true)
      : game(filedUnder), hintGranted(hintsGranted), skipGranted(skipsGranted) {}

  void responseFun() override {}
  mv::amf::ObjectPtr Game(int n) override {
    auto& r = records[n];
    if (!r) r = mv::amf::Object::create();
    return r;
  }
  void storeData1(mv::amf::ObjectPtr record) override { records[game] = record; }
  std::int32_t getTotalCoins() const override { return coins; }
  void setTotalCoins(std::int32_t c) override { coins = c; }
  bool getDontshowHintvar() const override { return dontShow; }
  bool getEffectsoundoff() const override { return soundOn; }
  void deductHintPuzzleCoins(int, int, mv::contract::PaymentCallback cb) override {
    ++hintPayments;
    if (cb) cb(hintGranted);
  }
  void deductSkipPuzzleCoins(int, int, mv::contract::PaymentCallback cb) override {
    if (cb) cb(skipGranted);
  }
  void walkthroughFun(int) override {}
  void mutefun() override {}
  void main_langfun() override {}
  void checkRFun() override {}
  void rFun() override {}
  void shared_object(int n) override { completed.push_back(n); }
  void MainMenu() override {}

  int game;  // the record storeData1 files under
  bool hintGranted;
  bool skipGranted;
  std::map<int, mv::amf::ObjectPtr> records;
  std::int32_t coins = 100;
  bool dontShow = false;
  bool soundOn = true;  // the hub's effectsoundoff: true while sound effects are on
  int hintPayments = 0;
  std::vector<int> completed;
};

}  // namespace mv::testing
