/*
 * Plays game 1 through simulated taps and drags under gameMc. Each helper records its action and
 * wait in steps before performing them, so the recorded script and the driver's run must be
 * changed together.
 */
#include "game1_harness.hpp"

namespace g1test {

Game::Game() : ModuleHarness(game1::gameModule(), GAME1_PACK_FILE) {}

void Game::go(const std::string& name) {
  steps.push_back("tap gameMc." + name);
  steps.push_back("wait 40");
  driver_->tap("gameMc." + name);
  driver_->advance(40);
}

void Game::pick(const std::string& path) {
  steps.push_back("tap gameMc." + path);
  steps.push_back("wait 900");
  driver_->tap("gameMc." + path);
  driver_->advance(900);
}

void Game::drop(int slot, const std::string& to) {
  steps.push_back("drag gameMc.mcContent.mcContainer.i" + std::to_string(slot) + " gameMc." + to);
  steps.push_back("wait 40");
  driver_->drag("gameMc.mcContent.mcContainer.i" + std::to_string(slot), "gameMc." + to);
  driver_->advance(40);
}

void Game::dropItem(int item, const std::string& to) {
  int k = slotOf(item);
  // A failed assert returns from this helper only; the calling test runs on.
  ASSERT_GT(k, 0) << "item " << item << " is not held";
  drop(k, to);
}

void Game::dial(const std::string& lock, const std::vector<int>& targets) {
  for (std::size_t k = 0; k < targets.size(); ++k) {
    // Dials are taken to start at 1, so a target of 4 needs three taps and a target of 1 none.
    for (int i = 1; i < targets[k]; ++i) {
      steps.push_back("tap gameMc." + lock + ".N" + std::to_string(k + 1));
      steps.push_back("wait 20");
      driver_->tap("gameMc." + lock + ".N" + std::to_string(k + 1));
      driver_->advance(20);
    }
  }
}

}  // namespace g1test
