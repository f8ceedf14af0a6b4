#include "harness.hpp"

#include "mv/stage/library.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/game_steps.hpp"

namespace fwtest {

namespace fw = mv::framework;

mv::amf::ObjectPtr FakeHub::Game(int n) {
  // A reference into the map, so a record created on first request is filed at once and later
  // calls return the same object.
  auto& r = records[n];
  if (!r) r = mv::amf::Object::create();
  return r;
}

namespace {

std::vector<std::shared_ptr<const mv::stage::SymbolSource>> libraries() {
  // Static, so the pack is loaded once and shared by every Game in the process.
  static std::shared_ptr<mv::stage::Library> game = mv::testing::Driver::loadPack(FIXTURE_PACK_FILE);
  return {game};
}

}  // namespace

Game::Game(int column, std::function<void(fw::ModuleSettings&)> tweak) {
  fw::ModuleSettings s = fixture::fixtureSettings(column);
  // Must run before the definition is made from these settings.
  if (tweak) tweak(s);
  def = fixture::gameModule().definition(s);
  driver_ = std::make_unique<mv::testing::Driver>();
  open();
}

Game::~Game() { driver_.reset(); }

void Game::open() {
  driver_->start([this](mv::testing::Driver& d) -> std::shared_ptr<void> {
    mv::contract::ModuleContext ctx{&d.stage(), d.stage().openScope()};
    auto root = fixture::gameModule().create(ctx, def, libraries());
    if (!root) throw std::runtime_error("fixture module did not build");
    // Taken before the move below empties root.
    fw::ModuleRoot* raw = root.get();
    d.stage().root().addChild(std::move(root));
    raw->getAccess(hub, mv::amf::Object::create({{"ycon", true}}), "english");
    return nullptr;
  });
}

void Game::getAccess(const std::string& language) {
  root().getAccess(hub, mv::amf::Object::create({{"ycon", true}}), language);
}

fixture::GameMc_2& Game::mc() {
  auto* c = dynamic_cast<fixture::GameMc_2*>(root().controller());
  if (!c) throw std::runtime_error("no gameMc");
  return *c;
}

fw::ModuleRoot& Game::root() {
  fw::ModuleRoot* r = nullptr;
  for (int i = 0; i < driver_->stage().root().numChildren() && !r; ++i)
    r = dynamic_cast<fw::ModuleRoot*>(driver_->stage().root().childAt(i));
  if (!r) throw std::runtime_error("no module root");
  return *r;
}

void Game::newGame() { mv::testing::newGame(*driver_); }

void Game::continueGame() { mv::testing::continueGame(*driver_); }

void Game::pick(const std::string& path) {
  driver_->tap(path);
  driver_->advance(800);
}

void Game::go(const std::string& path) {
  driver_->tap(path);
  driver_->advance(40);
}

void Game::drop(int slot, const std::string& to) {
  driver_->drag(slotPath(slot), to);
  driver_->advance(40);
}

void Game::drop(int slot, mv::stage::Point to) {
  driver_->drag(slotPath(slot), to);
  driver_->advance(40);
}

std::vector<int> Game::slots() {
  std::vector<int> out;
  for (int k = 1; k <= mc().slotCount(); ++k) {
    // Stops at the first empty slot: with 1, 2 and 4 filled, two items are returned.
    if (!mc().placed(k)) break;
    out.push_back(mc().slot(k)->currentFrame());
  }
  return out;
}

std::vector<int> Game::recordSlots() {
  std::vector<int> out;
  for (int k = 1; k <= mc().slotCount(); ++k) {
    auto a = record().getArray("inven" + std::to_string(k));
    // A missing or short entry ends the list; the item is the entry's third value.
    if (!a || a->size() < 4) break;
    out.push_back(a->at(2).asInt());
  }
  return out;
}

}  // namespace fwtest
