#pragma once
// Game 1 on the headless driver, bound to the hub stand-in, with the game's pack as the module
// carries it; the helpers record the steps taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game1/game1.hpp"
#include "mv/testing/module_harness.hpp"

namespace g1test {

class Game : public mv::testing::ModuleHarness<game1::GameMc_20, game1::Data_1> {
 public:
  Game();
  void go(const std::string& name);    // a tap on a controller hotspot or button, by name
  void pick(const std::string& path);  // a tap on a pick-up, then its flight
  void drop(int slot, const std::string& to);
  void dropItem(int item, const std::string& to);
  void dial(const std::string& lock, const std::vector<int>& targets);
  void wait(std::int64_t ms) {
    steps.push_back("wait " + std::to_string(ms));
    driver_->advance(ms);
  }

  // The steps taken, as runner script lines.
  std::vector<std::string> steps;
};

}  // namespace g1test
