/*
 * Plays the module through taps, presses and drags on object paths, moving the clock on after each
 * so that the result can be read. resume() puts the saved record into the hub before it opens the
 * module, so that Continue finds it. The steps that use a held item look up its current slot
 * first, because slots depend on what else is held.
 */
#include "game21_harness.hpp"

namespace g21test {

Game::Game() : ModuleHarness(game21::gameModule(), GAME21_PACK_FILE) {}

void Game::resume(const std::string& label, const std::vector<std::string>& flags, const std::vector<int>& items) {
  auto record = mv::amf::Object::create();
  record->set("saved", "saved");
  record->set("labelname", label);
  for (const std::string& f : flags) record->set(f, true);
  for (std::size_t k = 0; k < items.size(); ++k) {
    // Slots count from 1 in list order: items {3, 5} become inven1 and inven2.
    record->set("inven" + std::to_string(k + 1),
                mv::amf::Array::create({true, true, static_cast<std::int32_t>(items[k]), "i" + std::to_string(items[k])}));
  }
  hub.records[21] = record;
  open();
  continueGame();
}

void Game::go(const std::string& name) {
  driver_->tap("gameMc." + name);
  driver_->advance(40);
}

void Game::pick(const std::string& path) {
  driver_->tap("gameMc." + path);
  driver_->advance(900);
}

void Game::open(int item) {
  const int k = slotOf(item);
  ASSERT_GT(k, 0) << "item " << item << " is not held";
  driver_->press("gameMc.mcContent.mcContainer.i" + std::to_string(k));
  driver_->release();
  driver_->advance(40);
}

void Game::dropItem(int item, const std::string& to) {
  const int k = slotOf(item);
  ASSERT_GT(k, 0) << "item " << item << " is not held";
  driver_->drag("gameMc.mcContent.mcContainer.i" + std::to_string(k), "gameMc." + to);
  driver_->advance(40);
}

// Expects the dials to stand at 1, since a target n takes n - 1 taps: {7, 3, 8} gives 6, 2 and 7
// taps. To dial again, the tests first leave the view and return.
void Game::dial(const std::string& lock, const std::vector<int>& targets) {
  for (std::size_t k = 0; k < targets.size(); ++k) {
    for (int i = 1; i < targets[k]; ++i) {
      driver_->tap("gameMc." + lock + ".N" + std::to_string(k + 1));
      driver_->advance(20);
    }
  }
}

}  // namespace g21test
