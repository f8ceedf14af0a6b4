#include "game1_harness.hpp"

#include <stdexcept>

#include "mv/framework/ui_clips.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/game_steps.hpp"

namespace g1test {

namespace fw = mv::framework;

namespace {

std::vector<std::shared_ptr<const mv::stage::SymbolSource>> libraries() {
  static auto game = mv::testing::Driver::loadPack(GAME1_PACK_FILE);
  return {game};
}

}  // namespace

Game::Game() : driver_(std::make_unique<mv::testing::Driver>()) { open(); }

Game::~Game() { driver_.reset(); }

void Game::open() {
  driver_->start([this](mv::testing::Driver& d) -> std::shared_ptr<void> {
    mv::contract::ModuleContext ctx{&d.stage(), d.stage().openScope()};
    auto root = game1::createGame1Module(ctx, game1::defaultDefinition(), libraries());
    if (!root) throw std::runtime_error("game 1 did not build");
    fw::ModuleRoot* raw = root.get();
    d.stage().root().addChild(std::move(root));
    raw->getAccess(hub, mv::amf::Object::create({{"ycon", true}}), "english");
    return nullptr;
  });
}

game1::GameMc_20& Game::mc() {
  for (int i = 0; i < driver_->stage().root().numChildren(); ++i) {
    if (auto* r = dynamic_cast<fw::ModuleRoot*>(driver_->stage().root().childAt(i))) {
      if (auto* c = dynamic_cast<game1::GameMc_20*>(r->controller())) return *c;
    }
  }
  throw std::runtime_error("no gameMc");
}

void Game::newGame() { mv::testing::newGame(*driver_); }

void Game::continueGame() { mv::testing::continueGame(*driver_); }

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
  ASSERT_GT(k, 0) << "item " << item << " is not held";
  drop(k, to);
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
      steps.push_back("tap gameMc." + lock + ".N" + std::to_string(k + 1));
      steps.push_back("wait 20");
      driver_->tap("gameMc." + lock + ".N" + std::to_string(k + 1));
      driver_->advance(20);
    }
  }
}

}  // namespace g1test
