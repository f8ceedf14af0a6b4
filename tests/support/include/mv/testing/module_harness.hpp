#pragma once
// A game's module on the headless driver, built from its definition and its own pack and bound
// to a stand-in hub; the games' harnesses add their own helpers on top.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "mv/contract/entry.hpp"
#include "mv/framework/controller.hpp"
#include "mv/framework/game_module.hpp"
#include "mv/framework/module_root.hpp"
#include "mv/framework/ui_clips.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/driver.hpp"
#include "mv/testing/game_steps.hpp"
#include "mv/testing/stand_in_hub.hpp"

namespace mv::testing {

template <class Mc, class Data>
class ModuleHarness {
 public:
  // `packFile` is the game's baked pack (<LIB>_PACK_FILE).
  ModuleHarness(const mv::framework::GameModule& module, std::string packFile, bool hintsGranted = true,
                bool skipsGranted = true)
      : hub(module.number(), hintsGranted, skipsGranted),
        module_(module),
        packFile_(std::move(packFile)),
        driver_(std::make_unique<mv::testing::Driver>()) {
    open();
  }

  // A new module on a new stage, then getAccess; the hub's records stay.
  void open() {
    driver_->start([this](mv::testing::Driver& d) -> std::shared_ptr<void> {
      mv::contract::ModuleContext ctx{&d.stage(), d.stage().openScope()};
      auto root = module_.create(ctx, module_.defaultDefinition(), {pack(packFile_)});
      if (!root) throw std::runtime_error("game " + std::to_string(module_.number()) + " did not build");
      mv::framework::ModuleRoot* raw = root.get();
      d.stage().root().addChild(std::move(root));
      raw->getAccess(hub, mv::amf::Object::create({{"ycon", true}}), language);
      return nullptr;
    });
  }
  void newGame() { mv::testing::newGame(*driver_); }
  void continueGame() { mv::testing::continueGame(*driver_); }
  void wait(std::int64_t ms) { driver_->advance(ms); }

  mv::testing::Driver& d() { return *driver_; }
  Mc& mc() {
    for (int i = 0; i < driver_->stage().root().numChildren(); ++i) {
      if (auto* r = dynamic_cast<mv::framework::ModuleRoot*>(driver_->stage().root().childAt(i))) {
        if (auto* c = dynamic_cast<Mc*>(r->controller())) return *c;
      }
    }
    throw std::runtime_error("no gameMc");
  }
  Data& data() { return mc().template stateAs<Data>(); }
  std::string label() { return std::string(mc().currentLabel()); }

  // The inventory as it shows, stopping at the first slot not yet placed.
  int slotOf(int item) {  // 0 when no shown slot holds it
    for (int k = 1; k <= mc().slotCount(); ++k) {
      if (!mc().placed(k)) break;
      auto* s = mc().slot(k);
      if (s && s->visible() && s->currentFrame() == item) return k;
    }
    return 0;
  }
  std::vector<int> items() {  // the items the shown slots hold, from slot 1 on
    std::vector<int> out;
    for (int k = 1; k <= mc().slotCount(); ++k) {
      if (!mc().placed(k)) break;
      auto* s = mc().slot(k);
      if (s && s->visible()) out.push_back(s->currentFrame());
    }
    return out;
  }

  // Declared before the driver so the module goes first.
  StandInHub hub;
  std::string language = "english";  // handed to getAccess

 protected:
  const mv::framework::GameModule& module_;
  std::string packFile_;
  std::unique_ptr<mv::testing::Driver> driver_;

 private:
  // Each pack is read once for the whole run.
  static std::shared_ptr<const mv::stage::SymbolSource> pack(const std::string& file) {
    static std::map<std::string, std::shared_ptr<const mv::stage::SymbolSource>> packs;
    auto& p = packs[file];
    if (!p) p = mv::testing::Driver::loadPack(file);
    return p;
  }
};

}  // namespace mv::testing
