#include "game21_harness.hpp"

#include <stdexcept>

#include "mv/framework/ui_clips.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/game_steps.hpp"

namespace g21test {

namespace fw = mv::framework;

Game::Game() : driver_(std::make_unique<mv::testing::Driver>()) { open(); }

Game::~Game() { driver_.reset(); }

void Game::open() {
  driver_->start([this](mv::testing::Driver& d) -> std::shared_ptr<void> {
    static auto pack = mv::testing::Driver::loadPack(GAME21_PACK_FILE);
    mv::contract::ModuleContext ctx{&d.stage(), d.stage().openScope()};
    auto root = game21::createGame21Module(ctx, game21::defaultDefinition(), {pack});
    if (!root) throw std::runtime_error("game 21 did not build");
    fw::ModuleRoot* raw = root.get();
    d.stage().root().addChild(std::move(root));
    raw->getAccess(hub, mv::amf::Object::create({{"ycon", true}}), language);
    return nullptr;
  });
}

game21::GameMc_21& Game::mc() {
  for (int i = 0; i < driver_->stage().root().numChildren(); ++i) {
    if (auto* r = dynamic_cast<fw::ModuleRoot*>(driver_->stage().root().childAt(i))) {
      if (auto* c = dynamic_cast<game21::GameMc_21*>(r->controller())) return *c;
    }
  }
  throw std::runtime_error("no gameMc");
}

void Game::newGame() { mv::testing::newGame(*driver_); }

void Game::continueGame() { mv::testing::continueGame(*driver_); }

void Game::resume(const std::string& label, const std::vector<std::string>& flags, const std::vector<int>& items) {
  auto record = mv::amf::Object::create();
  record->set("saved", "saved");
  record->set("labelname", label);
  for (const std::string& f : flags) record->set(f, true);
  for (std::size_t k = 0; k < items.size(); ++k) {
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

int Game::slotOf(int item) {
  for (int k = 1; k <= mc().slotCount(); ++k) {
    if (!mc().placed(k)) break;
    auto* s = mc().slot(k);
    if (s && s->visible() && s->currentFrame() == item) return k;
  }
  return 0;
}

std::vector<int> Game::items() {
  std::vector<int> out;
  for (int k = 1; k <= mc().slotCount(); ++k) {
    if (!mc().placed(k)) break;
    auto* s = mc().slot(k);
    if (s && s->visible()) out.push_back(s->currentFrame());
  }
  return out;
}

void Game::dial(const std::string& lock, const std::vector<int>& targets) {
  for (std::size_t k = 0; k < targets.size(); ++k) {
    for (int i = 1; i < targets[k]; ++i) {
      driver_->tap("gameMc." + lock + ".N" + std::to_string(k + 1));
      driver_->advance(20);
    }
  }
}

}  // namespace g21test
