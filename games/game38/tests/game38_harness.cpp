/*
 * Plays Game 38 for the tests by tapping and dragging on the driver and letting its clock run on
 * after each step. Paths given to tap and drop are relative to gameMc. A test names an item by
 * number, and slotOf turns it into the slot whose clip stands on that frame, which is what drop
 * drags.
 */
#include "game38_harness.hpp"

#include "mv/framework/ui_clips.hpp"

namespace g38test {

Game::Game() : ModuleHarness(game38::gameModule(), GAME38_PACK_FILE, true, false) {}

void Game::at(const std::string& view, const std::vector<std::string>& flags) {
  newGame();
  for (const std::string& f : flags) mc().saveFlag(f);
  mc().gotoView(view);
  driver_->advance(40);
}

void Game::tap(const std::string& path, std::int64_t ms) {
  driver_->tap("gameMc." + path);
  driver_->advance(ms);
}

bool Game::drop(int item, const std::string& to, std::int64_t ms) {
  int k = slotOf(item);
  if (k == 0) return false;
  driver_->drag("gameMc.mcContent.mcContainer.i" + std::to_string(k), "gameMc." + to);
  driver_->advance(ms);
  // True means only that the drag was made; a refused item gives true as well, so tests look at
  // the clip or the slots afterwards.
  return true;
}

void Game::dial(const std::string& lock, const std::vector<int>& targets) {
  for (std::size_t k = 0; k < targets.size(); ++k) {
    // Counts from a dial showing 1: target 3 takes two taps, target 1 none. A dial already turned
    // would end elsewhere.
    for (int i = 1; i < targets[k]; ++i) tap(lock + ".N" + std::to_string(k + 1), 20);
  }
}

void Game::give(int item, const std::string& flag) {
  ASSERT_TRUE(mc().clickFunction(item, flag));
  driver_->advance(900);
}

int Game::slotOf(int item) {
  for (int k = 1; k <= mc().slotCount(); ++k) {
    auto* s = mc().slot(k);
    if (mc().placed(k) && s && s->visible() && s->currentFrame() == item) return k;
  }
  return 0;
}

std::vector<int> Game::items() {
  std::vector<int> out;
  for (int k = 1; k <= mc().slotCount() && mc().placed(k); ++k) out.push_back(mc().slot(k)->currentFrame());
  return out;
}

}  // namespace g38test
