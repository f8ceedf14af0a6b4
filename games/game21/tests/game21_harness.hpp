#pragma once
// Game 21 on the headless driver, bound to the hub stand-in, with the module's own pack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game21/game21.hpp"
#include "mv/testing/module_harness.hpp"

namespace g21test {

class Game : public mv::testing::ModuleHarness<game21::GameMc_21, game21::Data_21> {
 public:
  Game();
  using ModuleHarness::open;
  // A saved game in the hub's record at `label` with these flags set, then Continue.
  void resume(const std::string& label, const std::vector<std::string>& flags, const std::vector<int>& items = {});
  void go(const std::string& name);    // a tap on a controller object by path
  void pick(const std::string& path);  // a tap on a pick-up, then its flight
  void open(int item);                 // a press on the slot of an item: its inner view
  void dropItem(int item, const std::string& to);
  void dial(const std::string& lock, const std::vector<int>& targets);

  bool flag(const std::string& name) { return mc().getFlag(name); }
  int clicks() { return driver_->soundCount("click_21"); }
};

}  // namespace g21test
