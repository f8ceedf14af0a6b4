#pragma once
// Game 38 on the headless driver, bound to the hub stand-in, which pays hints at once and refuses
// skips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game38/game38.hpp"
#include "mv/testing/module_harness.hpp"

namespace g38test {

class Game : public mv::testing::ModuleHarness<game38::GameMc_38, game38::Data_38> {
 public:
  Game();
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

  mv::amf::Object& record() { return mc().record(); }
  int frame(const std::string& path) { return driver_->currentFrame("gameMc." + path); }
  std::string clipLabel(const std::string& path) { return driver_->currentLabel("gameMc." + path); }
  bool shown(const std::string& path) { return driver_->visible("gameMc." + path); }
  // Game 38 looks past unplaced slots and lists hidden ones too, so it keeps its own.
  int slotOf(int item);        // 0 when no shown slot holds it
  std::vector<int> items();    // the items the placed slots show, from slot 1 on (hidden ones too)
};

}  // namespace g38test
