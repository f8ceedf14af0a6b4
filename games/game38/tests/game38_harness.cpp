#include "game38_harness.hpp"

#include <stdexcept>

#include "mv/framework/ui_clips.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/game_steps.hpp"

namespace g38test {

namespace fw = mv::framework;

Game::Game() : driver_(std::make_unique<mv::testing::Driver>()) { open(); }

void Game::open() {
  driver_->start([this](mv::testing::Driver& d) -> std::shared_ptr<void> {
    static auto pack = mv::testing::Driver::loadPack(GAME38_PACK_FILE);
    mv::contract::ModuleContext ctx{&d.stage(), d.stage().openScope()};
    auto root = game38::createGame38Module(ctx, game38::defaultDefinition(), {pack});
    if (!root) throw std::runtime_error("game 38 did not build");
    fw::ModuleRoot* raw = root.get();
    d.stage().root().addChild(std::move(root));
    raw->getAccess(hub, mv::amf::Object::create({{"ycon", true}}), "english");
    return nullptr;
  });
}

game38::GameMc_38& Game::mc() {
  for (int i = 0; i < driver_->stage().root().numChildren(); ++i) {
    if (auto* r = dynamic_cast<fw::ModuleRoot*>(driver_->stage().root().childAt(i))) {
      if (auto* c = dynamic_cast<game38::GameMc_38*>(r->controller())) return *c;
    }
  }
  throw std::runtime_error("no gameMc");
}

void Game::newGame() { mv::testing::newGame(*driver_); }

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
  return true;
}

void Game::dial(const std::string& lock, const std::vector<int>& targets) {
  for (std::size_t k = 0; k < targets.size(); ++k) {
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
